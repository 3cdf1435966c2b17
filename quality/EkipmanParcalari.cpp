#include "EkipmanParcalari.h"
#include "KodListesiPenceresi.h"
#include "TfrmMakinaListesi.h"
#include "TfrmProsesParametre.h"

#include "commercial/TfrmCariListe.h"
#include "commercial/TfrmStokListesi.h"
#include "organisation/TfrmDepartmanlar.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

using kivra::db::DataSet;

namespace ekipman
{

DataSet* tabloVerisi(QObject* parent, const QString& select, const QString& tablo, const QString& yenile)
{
    auto* ds = new DataSet(parent);
    ds->setSelectSql(select);
    ds->setUpdateTable(tablo, {QStringLiteral("ID")});
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(tablo));
    if (!yenile.isEmpty()) ds->setRefreshSql(yenile);
    return ds;
}

bool satiraYaz(DataSet* ds, const QList<QPair<QString, QVariant>>& degerler)
{
    if (degerler.isEmpty() || ds->isReadOnly()) return false;
    if (!ds->isEditing() && (ds->currentRow() < 0 || !ds->edit())) return false;
    for (const auto& [alan, deger] : degerler)
        if (ds->hasField(alan)) ds->setValue(alan, deger);
    return true;
}

MakinaSecimi makinaSec()
{
    auto* w = Dmo->form<TfrmMakinaListesi>();
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    return {w->MakinaKodu, w->MakinaTanimi, w->MakinaID};
}

QString kodListesindenSec(const char* pencere, int liste)
{
    auto* w = qobject_cast<KodListesiPenceresi*>(Dmo->formlar().instance(QLatin1String(pencere)));
    if (!w) return {};
    w->GirisModu = liste;
    w->SecimOK = 0;
    yetkiyleAc(w);
    return w->SecimOK == 1 ? w->SecilenKod : QString();
}

QString cariSec(QString* unvan)
{
    auto* w = Dmo->form<TfrmCariListe>();
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    if (unvan) *unvan = w->Unvani;
    return w->HesapKodu.left(15);
}

QString stokSec(const QString& onceki, QString* cinsi)
{
    auto* w = Dmo->form<TfrmStokListesi>();
    w->StokKodu = onceki;
    w->CokluSecim = 0;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    if (cinsi) *cinsi = w->StokCinsi;
    return w->StokKodu.left(30);
}

QString departmanSec(QString* tanim)
{
    auto* w = Dmo->form<TfrmDepartmanlar>();
    w->GirisModu = TfrmDepartmanlar::Secici;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    if (tanim) *tanim = w->DepartmanTanimi;
    return w->DepartmanKodu;
}

QString parametreSec()
{
    auto* w = Dmo->form<TfrmProsesParametre>();
    w->GirisModu = TfrmProsesParametre::Secici;
    // The pick is read-only: no entry right of the definitions is asked for it.
    yetkiyleAc(w, 0);
    return w->SecimOK == 1 ? w->ParametreKodu : QString();
}

void hucreSecici(kivra::widgets::DataGrid* izgara, const QString& alan, std::function<QString()> sec)
{
    izgara->setFieldDelegate(
        alan, new kivra::widgets::EllipsisDelegate([sec](const QModelIndex&) { return sec(); }, izgara));
}

QWidget* seciciKutu(QLineEdit* kutu, QObject* alici, const std::function<void()>& sec)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(kutu, 1);
    auto* dugme = ucNoktaDugmesi(w);
    QObject::connect(dugme, &QToolButton::clicked, alici, sec);
    l->addWidget(dugme);
    return w;
}

} // namespace ekipman
