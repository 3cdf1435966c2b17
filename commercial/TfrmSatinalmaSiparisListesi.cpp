/*
 * Lets the user pick open purchase order lines of one supplier and leaves the result in public
 * fields for the caller. The caller sets MusteriKodu before showing; gosterilirken clears the old
 * multi pick, binds the supplier and opens the list. The check box switches between two ways out:
 * a double click that copies one row through secimiAl, or the transfer button that collects row
 * IDs in secilenleriAktar.
 */
#include "TfrmSatinalmaSiparisListesi.h"
#include "SatinalmaSorgulari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>

TfrmSatinalmaSiparisListesi::TfrmSatinalmaSiparisListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSatinalmaSiparisListesi"));
    setWindowTitle(QStringLiteral("Satınalma Sipariş Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    auto* panel = new QWidget(this);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    cbSecKullan = new QCheckBox(QStringLiteral("Seç Kullan"), panel);
    cbSecKullan->setToolTip(QStringLiteral("Ctrl veya Shift ile birden çok satır seçilebilir"));
    btnAktar = new QPushButton(QStringLiteral("Seçilenleri Aktar"), panel);
    h->addWidget(cbSecKullan);
    h->addStretch(1);
    h->addWidget(btnAktar);
    govde()->insertWidget(0, panel);
    connect(cbSecKullan, &QCheckBox::toggled, this, &TfrmSatinalmaSiparisListesi::secimModu);
    connect(btnAktar, &QPushButton::clicked, this, &TfrmSatinalmaSiparisListesi::secilenleriAktar);
    // A null KAPATILDI counts as open because of the COALESCE. The supplier parameter is still
    // unbound here; gosterilirken sets it before opening the list.
    liste()->setSelectSql(
        satinalma::satirSorgusu(QStringLiteral("L.CARIKOD = :MUSTERIKODU AND COALESCE(L.KAPATILDI, 0) = 0")));
    izgara()->setColumns(satinalma::satirSutunlari());
    izgara()->setCheckFields({QStringLiteral("TALEPOK"), QStringLiteral("KAPATILDI")});
    seciciModu(true);
    resize(1180, 560);
}

void TfrmSatinalmaSiparisListesi::gosterilirken()
{
    // SecimOK and the multi pick are reset at each showing, so closing without a choice does not
    // leave the previous one standing.
    SecimOK = 0;
    SecilenSayisi = 0;
    SecilenIDler.fill(0);
    cbSecKullan->setChecked(false);
    // Called directly because setChecked emits toggled only when the state changes; with the box
    // already off, the mode would not be set.
    secimModu();
    liste()->setParam(QStringLiteral("MUSTERIKODU"), MusteriKodu.trimmed());
    liste()->open();
    if (liste()->isEmpty())
        Dmo->Mesaj(MusteriKodu.trimmed() + QStringLiteral(" : Cari Kodlu Tedarikçi ile ilgili Açık Sipariş "
                                                          "Bulunmamaktadır."));
}

void TfrmSatinalmaSiparisListesi::kapanirken()
{
    liste()->close();
}

void TfrmSatinalmaSiparisListesi::secimModu()
{
    const bool coklu = cbSecKullan->isChecked();
    // A double click picks only while "Seç Kullan" is off.
    seciciModu(!coklu);
    // The list and its grid are made read-only again at each change of mode, as this window picks
    // rows and does not edit them.
    TDmo::SaltOkunur(liste());
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgara()->setSelectionMode(coklu ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    btnAktar->setEnabled(coklu);
}

void TfrmSatinalmaSiparisListesi::secimiAl()
{
    auto* d = liste();
    StokKodu = sabit(d->value(QStringLiteral("STOKKODU")), 33);
    KalanMiktar = d->value(QStringLiteral("KALANMIKTAR")).toDouble();
    Miktar = d->value(QStringLiteral("MIKTAR")).toDouble();
    StokCinsi = sabit(d->value(QStringLiteral("STOKCINSI")), 66);
    CariKod = sabit(d->value(QStringLiteral("CARIKOD")), 33);
    CariUnvan = sabit(d->value(QStringLiteral("CARIUNVAN")), 66);
    Birim = sabit(d->value(QStringLiteral("BIRIM")), 11);
    EmirNo = sabit(d->value(QStringLiteral("EMIRNO")), 20);
    BirimFiyat = d->value(QStringLiteral("BIRIMFIYAT")).toDouble();
    ParaBirimi = sabit(d->value(QStringLiteral("PARABIRIMI")), 7);
    ID = d->value(QStringLiteral("ID")).toInt();
}

void TfrmSatinalmaSiparisListesi::secilenleriAktar()
{
    if (!cbSecKullan->isChecked()) return;
    // From the top of the list as it is shown.
    QList<int> satirlar = izgara()->selectedDataSetRows();
    // Checked before anything is written: SecilenIDler holds Kapasite entries, and a sixteenth ID
    // would run past its end. On refusal the earlier result is left untouched.
    if (satirlar.size() > Kapasite) {
        Dmo->Mesaj(QStringLiteral("En Fazla 15 Adet Seçebilirsiniz. İşlem iptal edilmiştir.."));
        return;
    }
    SecilenIDler.fill(0);
    SecilenSayisi = 0;
    // The column index is looked up once, so the loop can read rows by number without moving the
    // current row.
    const int id = liste()->fieldIndex(QStringLiteral("ID"));
    for (int r : satirlar)
        SecilenIDler[size_t(SecilenSayisi++)] = liste()->value(r, id).toInt();
    // Pressing the button with no row selected closes the window as a cancel, not as an empty
    // pick.
    if (SecilenSayisi == 0) {
        reject();
        return;
    }
    secimTamam();
}
