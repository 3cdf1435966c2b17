/*
 * Opens the pickers and editors that the register windows share and turns a choice into plain
 * values. The pickers built here fetch a form, set its mode where one is needed, show it with
 * yetkiyleAc and read its fields if SecimOK is 1. They read SecimOK right after that call and so
 * count on it lasting until the window is done. A cancelled pick comes back as an empty text or
 * with secildi false.
 */
#include "KayitYardimcisi.h"

#include "documents/content/TfrmBagla.h"
#include "documents/workflow/EditorAcma.h"
#include "documents/workflow/KartParcalari.h"
#include "documents/workflow/TfrmDokumanGrup.h"
#include "documents/workflow/TfrmDokumanTip.h"
#include "documents/workflow/rules/DokumanFormati.h"
#include "organisation/TfrmDepartmanlar.h"
#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace kayitlar
{

bool secileniYaz(kivra::db::DataSet* d, kivra::widgets::CardBinding* kart, const QString& alan,
                 const QString& secilen)
{
    // The empty test comes first so that a cancelled pick doesn't put the record into edit state.
    if (secilen.isEmpty() || !d->edit()) return false;
    d->setValue(alan, secilen);
    kart->setModified(true);
    return true;
}

SecilenBelge belgeSec()
{
    SecilenBelge s;
    auto* w = Dmo->form<TfrmBagla>();
    w->GirisModu = 1;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return s;
    s.secildi = true;
    s.kodu = w->DokumanKodu;
    s.adi = w->DokumanAdi;
    s.revizyonNo = w->RevizyonNo;
    // Keeps the date without its time; an invalid one becomes a null QVariant, which stands for no
    // date.
    s.revizyonTarihi = w->RevizyonTarihi.isValid() ? QVariant(w->RevizyonTarihi.date()) : QVariant();
    s.yayinTarihi = w->YayinTarihi.isValid() ? QVariant(w->YayinTarihi.date()) : QVariant();
    return s;
}

QString kisiSec()
{
    auto* w = Dmo->form<TfrmPersonelListe>();
    w->CokluSecim = 0;
    yetkiyleAc(w);
    return w->SecimOK == 1 ? w->SicilNo : QString();
}

SecilenDepartman departmanSec()
{
    SecilenDepartman s;
    auto* w = Dmo->form<TfrmDepartmanlar>();
    w->GirisModu = TfrmDepartmanlar::Secici;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return s;
    s.secildi = true;
    s.kodu = w->DepartmanKodu;
    s.tanimi = w->DepartmanTanimi;
    s.sicilNo = w->SicilNo;
    s.adi = w->Adi;
    s.soyadi = w->Soyadi;
    return s;
}

QString tipListesindenSec()
{
    auto* w = Dmo->form<TfrmDokumanGrup>();
    w->GirisModu = 11;
    yetkiyleAc(w);
    return w->SecimOK == 1 ? w->DokumanTipi : QString();
}

QString grupListesindenSec()
{
    auto* w = Dmo->form<TfrmDokumanTip>();
    w->GirisModu = 11;
    yetkiyleAc(w);
    // Read by property name, unlike the member access in tipListesindenSec. A name the form
    // doesn't know raises no error and gives an empty text.
    return w->SecimOK == 1 ? w->property("DokumanGrup").toString() : QString();
}

QString tipSec()
{
    // The namespace is needed, since a bare tipSec() would call this function again. A pick
    // without a value becomes an empty text; grupSec works alike.
    return dokuman::tipSec().value_or(QString());
}

QString grupSec()
{
    return dokuman::grupSec().value_or(QString());
}

QString hesapSec()
{
    // Looked up by class name, so this code doesn't depend on the form's header. When no such form
    // is available the cast gives null and the result is empty.
    auto* w = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmCariListe")));
    if (!w) return {};
    yetkiyleAc(w);
    return w->SecimOK == 1 ? w->property("HesapKodu").toString() : QString();
}

kivra::widgets::DataGrid* izgaraKutusu(QWidget* parent, const QString& baslik, kivra::db::DataSet* d,
                                       const QList<QPair<QString, QString>>& sutunlar, QWidget** kutu)
{
    // The box is the grid's parent and holds it in its layout, so the caller has to place the box
    // from kutu, not the returned grid.
    auto* k = new QGroupBox(baslik, parent);
    auto* l = new QVBoxLayout(k);
    auto* g = new kivra::widgets::DataGrid(k);
    g->setDataSet(d);
    g->setColumns(sutunlar);
    l->addWidget(g);
    if (kutu) *kutu = k;
    return g;
}

QList<QPair<int, QString>> formatSecenekleri()
{
    QList<QPair<int, QString>> secenekler;
    // Counts from Metin to Pdf inclusive and so relies on the format codes in between having no
    // gaps.
    for (int kod = dokuman::Metin; kod <= dokuman::Pdf; ++kod)
        secenekler.append({kod, dokuman::formatMetni(kod)});
    return secenekler;
}

bool ilkNesilEditorAc(int format, int mod, int id)
{
    // The format's own entry names the editor window; the mode and row id are passed along as name
    // and value pairs.
    return dokuman::pencereAc(dokuman::formatBilgisi(format).ilkNesilEditor,
                              {{"GirisModu", mod}, {"KayitID", id}});
}

} // namespace kayitlar
