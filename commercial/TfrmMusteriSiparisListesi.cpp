/*
 * Lets the user pick from the open orders of one customer, either a single line or a whole order.
 * The caller sets MusteriKodu before showing the window and reads the result from the public
 * fields afterwards. SecimTuru tells which kind of pick was made: 0 for none, 1 for a line, 2 for
 * an order.
 */
#include "TfrmMusteriSiparisListesi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/KivraListeForm.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QStyle>

TfrmMusteriSiparisListesi::TfrmMusteriSiparisListesi(QWidget* parent)
    : SiparisListesi(FormKodu, "frmMusteriSiparisListesi", "Müşteri Bazında Bakiye Sipariş Listesi", parent)
{
    girisSerbest(this);
    // Only accepted orders that are not finished are listed, and of those only lines that are not
    // closed. :MK is supplied on each showing.
    kosullar(QStringLiteral("S.MUSTERIKODU = :MK AND S.OK = 0 AND S.KABULEDILDI = 1"),
             QStringLiteral("L.KAPAT = 0"));
    siparisKutusu->setTitle(QStringLiteral("Bakiye Siparişler"));
    araVeBulEkle(siparisIzgarasi);
    connect(
        dugmeEkle(QStringLiteral("Tüm Siparişi Seç..."), style()->standardIcon(QStyle::SP_DialogApplyButton)),
        &QAction::triggered, this, &TfrmMusteriSiparisListesi::tumSiparisiSec);
    yaziciEkle({dtSiparis, dtSatir});
    siparisIzgarasi->setLayoutKey(QStringLiteral("MusteriSiparisListesi"));
    satirIzgarasi->setLayoutKey(QStringLiteral("MusteriSiparisListesi1"));
    resize(1200, 620);
}

void TfrmMusteriSiparisListesi::gosterilirken()
{
    // The result of an earlier pick is reset, so that leaving without a choice is not taken for
    // one.
    SecimOK = 0;
    SecimTuru = 0;
    // The customer is set before the base class shows the list, because the order condition
    // depends on it.
    parametre(QStringLiteral("MK"), MusteriKodu.trimmed());
    SiparisListesi::gosterilirken();
}

// Choosing an order row is not a pick here: the window closes as rejected and SecimTuru stays 0.
void TfrmMusteriSiparisListesi::siparisSecildi()
{
    reject();
}

void TfrmMusteriSiparisListesi::satirSecildi()
{
    auto* d = dtSatir;
    SiparisNo = KivraListeForm::sabit(d->value(QStringLiteral("SIPARISNO")), 15);
    StokKodu = KivraListeForm::sabit(d->value(QStringLiteral("STOKKODU")), 25);
    GrupKodu = KivraListeForm::sabit(d->value(QStringLiteral("GRUPKODU")), 25);
    Birim = KivraListeForm::sabit(d->value(QStringLiteral("BIRIM")), 5);
    ParaBirimi = KivraListeForm::sabit(d->value(QStringLiteral("PARABIRIMI")), 5);
    SiparislerID = d->value(QStringLiteral("ID")).toInt();
    // SIPARISID points to the line's order, so SiparisBaslikID means the same here as in
    // tumSiparisiSec.
    SiparisBaslikID = d->value(QStringLiteral("SIPARISID")).toInt();
    Miktar = d->value(QStringLiteral("MIKTAR")).toDouble();
    BirimFiyat = d->value(QStringLiteral("BIRIMFIYAT")).toDouble();
    UretimdenKalan = d->value(QStringLiteral("URETIMDENKALAN")).toDouble();
    KalanMiktar = d->value(QStringLiteral("KALANMIKTAR")).toDouble();
    SecimTuru = 1;
    secimTamam();
}

// Picks the current order as a whole. Only SiparisBaslikID is filled in; the line fields keep
// their former values and must not be read when SecimTuru is 2.
void TfrmMusteriSiparisListesi::tumSiparisiSec()
{
    if (dtSiparis->currentRow() < 0) return;
    SiparisBaslikID = dtSiparis->value(QStringLiteral("ID")).toInt();
    SecimTuru = 2;
    secimTamam();
}
