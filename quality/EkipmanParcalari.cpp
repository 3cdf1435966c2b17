/*
 * Builds the datasets, pickers and card layouts that the equipment windows share. A picker gets
 * its window through Dmo, opens it with yetkiyleAc and reads the window's result fields straight
 * afterwards, so it relies on that call returning only once the choice is over. satiraYaz can put
 * such a result into a dataset row, and kayitAc loads a record together with its details. Alanlar
 * keeps a running grid position, so the order in which its controls are added is their order on
 * the card.
 */
#include "EkipmanParcalari.h"
#include "KodListesiPenceresi.h"
#include "TfrmCihazListesi.h"
#include "TfrmKalibrasyonCihazTipleri.h"
#include "TfrmMakinaListesi.h"
#include "TfrmProsesParametre.h"

#include "commercial/TfrmCariListe.h"
#include "commercial/TfrmStokListesi.h"
#include "organisation/TfrmDepartmanlar.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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
    // A dataset already in edit skips both checks, so the values join the pending change. Nothing
    // is posted here; that stays with the caller.
    if (!ds->isEditing() && (ds->currentRow() < 0 || !ds->edit())) return false;
    // A field the dataset lacks is passed over, so true means that the row was in edit, not that
    // each value was written.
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
    // A null instance or a window of another class ends here, and the caller sees the same empty
    // text as for a cancelled pick.
    auto* w = qobject_cast<KodListesiPenceresi*>(Dmo->formlar().instance(QLatin1String(pencere)));
    if (!w) return {};
    w->GirisModu = liste;
    // Cleared before opening, so a 1 read afterwards was set during this opening.
    w->SecimOK = 0;
    yetkiyleAc(w);
    return w->SecimOK == 1 ? w->SecilenKod : QString();
}

QString cariSec(QString* unvan)
{
    auto* w = Dmo->form<TfrmCariListe>();
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    // Written only after an accepted pick; on cancel the caller's variable keeps its old text.
    if (unvan) *unvan = w->Unvani;
    // A code of 18 characters comes back as its first 15, a shorter one unchanged.
    return w->HesapKodu.left(15);
}

QString stokSec(const QString& onceki, QString* cinsi)
{
    auto* w = Dmo->form<TfrmStokListesi>();
    // StokKodu carries the old code in and the picked one out. A cancelled pick returns empty
    // text, not `onceki`.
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

QString cihazSec(QString* kalibrasyonYeri)
{
    auto* w = Dmo->form<TfrmCihazListesi>();
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    if (kalibrasyonYeri) *kalibrasyonYeri = w->KalibrasyonYeri;
    return w->CihazKodu.left(20);
}

QString cihazTipiSec()
{
    auto* w = Dmo->form<TfrmKalibrasyonCihazTipleri>();
    w->GirisModu = TfrmKalibrasyonCihazTipleri::Secici;
    // The pick is read-only: no entry right of the type definitions is asked for it.
    yetkiyleAc(w, 0);
    return w->SecimOK == 1 ? w->CihazTipi : QString();
}

void hucreSecici(kivra::widgets::DataGrid* izgara, const QString& alan, std::function<QString()> sec)
{
    // The grid is the delegate's parent and deletes it. `sec` is copied into the lambda because it
    // is called long after this function returns, and it gets no row index, so it must find the
    // row itself.
    izgara->setFieldDelegate(
        alan, new kivra::widgets::EllipsisDelegate([sec](const QModelIndex&) { return sec(); }, izgara));
}

void kayitAc(QDialog* pencere, DataSet* ust, const QList<DataSet*>& detaylar, bool goster, int id)
{
    // Details close before the master and open after it, so they are never open while the master
    // changes to another record.
    for (DataSet* ds : detaylar)
        ds->close();
    ust->close();
    // A new record asks for -1 whatever `id` holds, so a leftover id cannot load an old record.
    ust->setParam(QStringLiteral("ID"), goster ? id : -1);
    ust->open();
    for (DataSet* ds : detaylar)
        ds->open();
    if (!goster) {
        ust->append();
    } else if (ust->isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        // Queued, so the window closes from the event loop. A direct reject() made before the
        // dialog's exec() would have no effect, as exec() would still show it.
        QMetaObject::invokeMethod(pencere, "reject", Qt::QueuedConnection);
    }
}

kivra::widgets::CardBinding::Codes metinKodlari(const QStringList& metinler)
{
    kivra::widgets::CardBinding::Codes kodlar;
    for (const QString& m : metinler)
        kodlar.append({m, m});
    return kodlar;
}

Alanlar::Alanlar(QWidget* kutu, kivra::widgets::CardBinding* kart)
    : kart_(kart), izgara_(new QGridLayout(kutu))
{
    izgara_->setVerticalSpacing(3);
}

void Alanlar::sutun(int sutun)
{
    // Each pair takes a caption and a control column: pair 0 uses grid columns 0 and 1, pair 1
    // uses 2 and 3.
    sutun_ = sutun * 2;
    satir_ = 0;
}

QWidget* Alanlar::ekle(const QString& etiket, QWidget* kontrol, const QString& alan)
{
    if (!etiket.isEmpty()) izgara_->addWidget(new QLabel(etiket), satir_, sutun_);
    // The row advances even without a caption, and the control stays in the second column, in line
    // with the others.
    izgara_->addWidget(kontrol, satir_++, sutun_ + 1);
    if (!alan.isEmpty()) kart_->bind(kontrol, alan);
    return kontrol;
}

QLineEdit* Alanlar::yazi(const QString& etiket, const QString& alan, bool saltOkunur)
{
    auto* k = new QLineEdit;
    k->setReadOnly(saltOkunur);
    ekle(etiket, k, alan);
    return k;
}

kivra::widgets::DateBox* Alanlar::tarih(const QString& etiket, const QString& alan, bool saatli)
{
    auto* d = new kivra::widgets::DateBox;
    d->setWithTime(saatli);
    ekle(etiket, d, alan);
    return d;
}

QLineEdit* Alanlar::secici(const QString& etiket, const QString& alan, QObject* alici,
                           const std::function<void()>& sec)
{
    auto* k = new QLineEdit;
    // Bound here and not through ekle, which receives the surrounding box and would bind that
    // instead of the text box.
    kart_->bind(k, alan);
    ekle(etiket, seciciKutu(k, alici, sec));
    return k;
}

QWidget* seciciKutu(QLineEdit* kutu, QObject* alici, const std::function<void()>& sec)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(kutu, 1);
    auto* dugme = ucNoktaDugmesi(w);
    // With `alici` as context, Qt drops the connection when that object is destroyed, so `sec`
    // cannot run after it.
    QObject::connect(dugme, &QToolButton::clicked, alici, sec);
    l->addWidget(dugme);
    return w;
}

} // namespace ekipman
