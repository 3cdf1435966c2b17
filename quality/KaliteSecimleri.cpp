/*
 * Offers the pickers and small widgets that the audit windows share. A picker opens its window
 * with yetkiyleAc and turns the outcome into a Secim with trimmed texts; a cancelled pick gives an
 * empty one. adlaSec works on a window known only by its class name, through Qt properties, and
 * kodListesi and one branch of lokasyon build on it.
 */
#include "KaliteSecimleri.h"

#include "organisation/TfrmDepartmanlar.h"
#include "organisation/TfrmKodSec.h"
#include "organisation/TfrmPersonelListe.h"
#include "platform/db/DataSet.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QPushButton>

namespace denetim
{

Secim adlaSec(const QString& sinif, int girisModu, const char* alan, const char* ikinciAlan)
{
    auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(sinif));
    if (!w) return {};
    // The window must declare GirisModu as a property; for an undeclared name Qt would only attach
    // a dynamic property that sets no member.
    w->setProperty("GirisModu", girisModu);
    yetkiyleAc(w);
    // An undeclared SecimOK reads as 0 and so counts as no pick.
    if (w->property("SecimOK").toInt() != 1) return {};
    Secim s;
    s.kod = w->property(alan).toString().trimmed();
    if (ikinciAlan) s.ikinci = w->property(ikinciAlan).toString().trimmed();
    // A code of blanks only is trimmed to nothing and counts as not picked.
    s.secildi = !s.kod.isEmpty();
    return s;
}

Secim kodListesi(int listeKodu, const char* alan)
{
    return adlaSec(QStringLiteral("TfrmDuzelticiServis"), listeKodu, alan);
}

Secim lokasyon()
{
    // The class-name window is preferred when it is registered; otherwise the general code picker
    // takes over.
    if (Dmo->formlar().contains(QStringLiteral("TfrmServisGirisleri")))
        return adlaSec(QStringLiteral("TfrmServisGirisleri"), 11, "SecilenKod");
    auto* w = Dmo->form<TfrmKodSec>();
    w->GirisModu = TfrmKodSec::Lokasyonlar;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    return {true, w->SecilenKod.trimmed(), {}};
}

Secim departman()
{
    auto* w = Dmo->form<TfrmDepartmanlar>();
    w->GirisModu = TfrmDepartmanlar::Secici;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    return {true, w->DepartmanKodu.trimmed(), w->SicilNo.trimmed()};
}

Secim personel()
{
    auto* w = Dmo->form<TfrmPersonelListe>();
    w->CokluSecim = 0;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    return {true, w->SicilNo.trimmed(), w->Adi.trimmed() + QLatin1Char(' ') + w->Soyadi.trimmed()};
}

bool duzenlemeyeAl(kivra::db::DataSet* ds)
{
    if (!ds || ds->isReadOnly()) return false;
    // Leaves a running edit alone instead of calling edit() again.
    if (ds->isEditing()) return true;
    if (ds->currentRow() < 0) return false;
    return ds->edit();
}

QWidget* ekSekmesi(kivra::db::DataSet* ekler, kivra::pdf::PdfAttachmentPane** pane, std::function<void()> ac)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* dugme = new QPushButton(QStringLiteral("Ekleri Dosyalarını Aç..."));
    QObject::connect(dugme, &QPushButton::clicked, w, std::move(ac));
    *pane = new kivra::pdf::PdfAttachmentPane(ekler, QStringLiteral("EKTANIMI"), QStringLiteral("EK"));
    (*pane)->showError = [](const QString& m) { Dmo->ui().error(m); };
    (*pane)->showDialog = [](QDialog* d) { return Dmo->ui().showModal(d); };
    // Needs the pane created above, whose navigator it receives. The caller's `*pane` stays owned
    // by the page.
    silmeSorusu((*pane)->navigator());
    l->addWidget(dugme, 0, Qt::AlignLeft);
    l->addWidget(*pane, 1);
    return w;
}

QGroupBox* kutu(const QString& baslik, QWidget* ust, QWidget* ic)
{
    auto* k = new QGroupBox(baslik);
    auto* l = new QVBoxLayout(k);
    l->setContentsMargins(4, 4, 4, 4);
    // A null `ust` is simply left out; `ic` is required and takes the remaining height.
    if (ust) l->addWidget(ust);
    l->addWidget(ic, 1);
    return k;
}

} // namespace denetim
