/*
 * Offers a picker over open order lines in two tabs: one by order, built on the base's order and
 * line grids, and one flat by item with its own data set. A choice takes one of three routes, and
 * each ends in secimTamam(). A single line fills the plain result fields, a multi-selection fills
 * the Secilen arrays up to SonSecilen, and a whole order leaves dtTumSiparis open. gosterilirken()
 * resets TumSiparis and SonSecilen before data is read, so a caller can tell from them which route
 * was taken.
 */
#include "TfrmMusteriSiparisPlani.h"
#include "SiparisSorgulari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/KivraListeForm.h"
#include "shell/PencereAcici.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
QString planSabit(const DataSet* d, const char* alan, int genislik)
{
    return KivraListeForm::sabit(d->value(QLatin1String(alan)), genislik);
}
} // namespace

TfrmMusteriSiparisPlani::TfrmMusteriSiparisPlani(QWidget* parent)
    : SiparisListesi(FormKodu, "frmMusteriSiparisPlani", "Müşteri Bazında Bakiye Sipariş Listesi", parent)
{
    girisSerbest(this);
    // The first condition filters orders through alias S, the second filters their lines through
    // alias L. They apply to the first tab; the flat tab carries its own condition below.
    kosullar(QStringLiteral("S.OK = 0 AND S.KABULEDILDI = 1"), QStringLiteral("L.KAPAT = 0"));
    siparisKutusu->setTitle(QStringLiteral("Bakiye Siparişler"));
    satirIzgarasi->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                               {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                               {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                               {QStringLiteral("SEVKMIKTARI"), QStringLiteral("Sevk Miktarı")},
                               {QStringLiteral("KALANMIKTAR"), QStringLiteral("Kalan Miktar")},
                               {QStringLiteral("PLANLANANMIKTAR"), QStringLiteral("Üretim Planlanan Miktar")},
                               {QStringLiteral("BIRIMORANI"), QStringLiteral("Birim Oranı")},
                               {QStringLiteral("BIRIMII"), QStringLiteral("Birim II")},
                               {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")}});
    araVeBulEkle(siparisIzgarasi);
    connect(
        dugmeEkle(QStringLiteral("Tüm Siparişi Seç"), style()->standardIcon(QStyle::SP_DialogApplyButton)),
        &QAction::triggered, this, &TfrmMusteriSiparisPlani::tumSiparisiSec);
    yaziciEkle({dtSatir, dtSiparis});

    dtStok = new DataSet(this);
    TDmo::SaltOkunur(dtStok);
    // Sorting by STOKKODU and then ID keeps the lines of one item together and in a stable order.
    // The condition also asks for L.OK = 1, because this list has no order grid above it to filter
    // by approval.
    dtStok->setSelectSql(
        satis::satirSorgusu(QStringLiteral("L.KAPAT = 0 AND L.OK = 1"), QStringLiteral("STOKKODU, ID")));
    dtTumSiparis = new DataSet(this);
    TDmo::SaltOkunur(dtTumSiparis);
    // :ID is the ID of the order header, matched against SIPARISID, so the result is that order's
    // lines. The query stays closed until tumSiparisiSec() sets the parameter and opens it.
    dtTumSiparis->setSelectSql(QStringLiteral(
        "SELECT * FROM SIPARISLER WHERE SIPARISID = :ID AND KAPAT = 0 AND OK = 1 ORDER BY ID"));

    sayfalar = new QTabWidget(this);
    // The base has already placed listeAlani in the body. It leaves that layout before it becomes
    // a tab page, so that the tab widget alone decides its size and visibility.
    govde()->removeWidget(listeAlani);
    sayfalar->addTab(listeAlani, QStringLiteral("Bakiye Siparişler(Sipariş No)"));
    auto* ikinci = new QWidget(sayfalar);
    auto* v = new QVBoxLayout(ikinci);
    stokIzgarasi = new DataGrid(ikinci);
    stokIzgarasi->setDataSet(dtStok);
    stokIzgarasi->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                              {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                              {QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                              {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                              {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı")},
                              {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                              {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                              {QStringLiteral("SEVKMIKTARI"), QStringLiteral("Sevk Miktarı")},
                              {QStringLiteral("KALANMIKTAR"), QStringLiteral("Kalan Miktar")},
                              {QStringLiteral("PLANLANANMIKTAR"), QStringLiteral("Sevkiyat Plan Miktarı")},
                              {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")}});
    stokIzgarasi->setEditable(false);
    stokIzgarasi->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The three grids have separate layout keys because their columns differ; a shared key would
    // let one grid's stored layout be applied to another.
    stokIzgarasi->setLayoutKey(QStringLiteral("MusteriSiparisPlani2"));
    v->addWidget(stokIzgarasi, 1);
    auto* panel = new QHBoxLayout;
    cbCoklu = new QCheckBox(QStringLiteral("Çoklu Seçime İzin Ver"), ikinci);
    cbCoklu->setToolTip(QStringLiteral("Ctrl veya Shift ile birden çok satır seçilebilir"));
    btnAktar = new QPushButton(QStringLiteral("Çoklu Seçimi Aktar...."), ikinci);
    panel->addWidget(cbCoklu);
    panel->addStretch(1);
    panel->addWidget(btnAktar);
    v->addLayout(panel);
    sayfalar->addTab(ikinci, QStringLiteral("Bakiye Siparişler(Stok Kodu)"));
    govde()->addWidget(sayfalar, 1);
    connect(cbCoklu, &QCheckBox::toggled, this, &TfrmMusteriSiparisPlani::cokluSecimModu);
    connect(btnAktar, &QPushButton::clicked, this, &TfrmMusteriSiparisPlani::cokluSecimiAktar);
    // With multiple selection on, activating a row is ignored, since it would end the dialog while
    // the user is still collecting lines. The data set must be moved to the row first because
    // stokSatiriSecildi() reads the current record; if the move fails, nothing is chosen.
    connect(stokIzgarasi, &DataGrid::rowActivated, this, [this](int row) {
        if (row >= 0 && !cbCoklu->isChecked() && dtStok->setCurrentRow(row)) stokSatiriSecildi();
    });
    siparisIzgarasi->setLayoutKey(QStringLiteral("MusteriSiparisPlani"));
    satirIzgarasi->setLayoutKey(QStringLiteral("MusteriSiparisPlani1"));
}

// Clears what an earlier showing may have left, including a dtTumSiparis that was left open for
// the caller, and returns to the first tab before the lists are read.
void TfrmMusteriSiparisPlani::gosterilirken()
{
    SecimOK = 0;
    TumSiparis = 0;
    SonSecilen = -1;
    dtTumSiparis->close();
    cbCoklu->setChecked(false);
    // setChecked(false) emits no signal when the box is already clear, so the mode is applied
    // directly; otherwise the first showing would keep the grid's default selection mode and an
    // enabled transfer button.
    cokluSecimModu();
    sayfalar->setCurrentIndex(0);
    SiparisListesi::gosterilirken();
    dtStok->open();
}

void TfrmMusteriSiparisPlani::kapanirken()
{
    stokIzgarasi->saveLayout();
    // Closing the flat list is harmless to the results, because the single and multiple choices
    // have already been copied into members.
    dtStok->close();
    // After "Tüm Siparişi Seç" the caller walks the chosen order's lines and closes them and the orders.
    if (TumSiparis == 1) return;
    SiparisListesi::kapanirken();
}

// Keeps the selection mode and the transfer button in step with the check box: extended selection
// allows Ctrl and Shift, single selection leaves the button disabled.
void TfrmMusteriSiparisPlani::cokluSecimModu()
{
    const bool coklu = cbCoklu->isChecked();
    stokIzgarasi->setSelectionMode(coklu ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
    btnAktar->setEnabled(coklu);
}

void TfrmMusteriSiparisPlani::siparisSecildi()
{
    // A double click on an order makes no choice.
}

void TfrmMusteriSiparisPlani::satirSecildi()
{
    auto* d = dtSatir;
    const double planlanan = d->value(QStringLiteral("PLANLANANMIKTAR")).toDouble();
    // Asks when the planned quantity covers the ordered one: 100 ordered and 100 planned asks, 100
    // ordered and 60 planned goes straight on. A null reads as 0, so a line with both values empty
    // asks too. The default answer is No.
    if (d->value(QStringLiteral("MIKTAR")).toDouble() <= planlanan &&
        Dmo->ui().question(
            QStringLiteral(
                "Üretim Planına Alındığı Görülmektedir. Devam Etmek İstediğinizden Eminmisiniz..?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    stokSatiriSecildi();
}

// The single-choice fields from the current line of either tab.
void TfrmMusteriSiparisPlani::stokSatiriSecildi()
{
    // The visible tab decides the source, index 1 being the flat list. Both queries must therefore
    // supply the field names read below.
    const DataSet* d = sayfalar->currentIndex() == 1 ? dtStok : dtSatir;
    SiparisNo = planSabit(d, "SIPARISNO", 30);
    MusteriKodu = planSabit(d, "MUSTERIKODU", 30);
    StokKodu = planSabit(d, "STOKKODU", 30);
    GrupKodu = planSabit(d, "GRUPKODU", 30);
    Birim = planSabit(d, "BIRIM", 5);
    ParaBirimi = planSabit(d, "PARABIRIMI", 5);
    SiparislerID = d->value(QStringLiteral("ID")).toInt();
    SiparisBaslikID = d->value(QStringLiteral("SIPARISID")).toInt();
    Miktar = d->value(QStringLiteral("MIKTAR")).toDouble();
    BirimFiyat = d->value(QStringLiteral("BIRIMFIYAT")).toDouble();
    // 100 ordered with 30 planned gives 70. The difference isn't clamped, so it turns negative
    // when more is planned than ordered. KalanMiktar is a separate figure that comes ready from
    // the query.
    UretimdenKalan = Miktar - d->value(QStringLiteral("PLANLANANMIKTAR")).toDouble();
    KalanMiktar = d->value(QStringLiteral("KALANMIKTAR")).toDouble();
    secimTamam();
}

void TfrmMusteriSiparisPlani::cokluSecimiAktar()
{
    if (!cbCoklu->isChecked()) return;
    const QList<int> satirlar = stokIzgarasi->selectedDataSetRows();
    // The result arrays hold Kapasite entries, so the size is checked before anything is written.
    // A selection of 51 rows is refused whole, not cut to 50, and the user stays in the dialog.
    if (satirlar.size() > Kapasite) {
        Dmo->Mesaj(QStringLiteral("En Fazla %1 Sipariş Satırı Aktarılabilir. Lütfen Seçimi Azaltınız...")
                       .arg(Kapasite));
        return;
    }
    if (satirlar.isEmpty()) return;
    // Reads a field by row number, so collecting the selection doesn't move the current record of
    // the flat list.
    auto alan = [&](int satir, const char* ad) {
        return KivraListeForm::sabit(dtStok->value(satir, dtStok->fieldIndex(QLatin1String(ad))), 30);
    };
    for (int i = 0; i < satirlar.size(); ++i) {
        const int r = satirlar[i];
        SecilenSiparislerID[size_t(i)] = alan(r, "ID");
        SecilenStokKodu[size_t(i)] = alan(r, "STOKKODU");
        SecilenBirim[size_t(i)] = alan(r, "BIRIM");
        SecilenSiparisNo[size_t(i)] = alan(r, "SIPARISNO");
        // The transferred amount is the remaining quantity, not the ordered MIKTAR, and it is kept
        // as text like the other arrays.
        SecilenMiktar[size_t(i)] = alan(r, "KALANMIKTAR");
        SecilenMusteriKodu[size_t(i)] = alan(r, "MUSTERIKODU");
    }
    // This is the last valid index, not a count: three rows give 2. Entries above it may still
    // hold values of an earlier, longer selection and must not be read.
    SonSecilen = int(satirlar.size()) - 1;
    secimTamam();
}

void TfrmMusteriSiparisPlani::tumSiparisiSec()
{
    // A whole order can be taken from the first tab alone, since the flat tab has no current order
    // to go by.
    if (sayfalar->currentIndex() != 0 || dtSiparis->currentRow() < 0) return;
    dtTumSiparis->setParam(QStringLiteral("ID"), dtSiparis->value(QStringLiteral("ID")));
    if (!dtTumSiparis->open()) return;
    // Set once the lines are open and before secimTamam(), because kapanirken() reads it to decide
    // whether the order data sets stay open.
    TumSiparis = 1;
    secimTamam();
}
