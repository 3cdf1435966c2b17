/*
 * Lists orders that wait for approval by giving the common order list its conditions, and opens
 * the activated order through siparisiAc().
 */
#include "TfrmOnayBekleyenSiparis.h"

#include "platform/widgets/DataGrid.h"

#include <QGroupBox>

TfrmOnayBekleyenSiparis::TfrmOnayBekleyenSiparis(QWidget* parent)
    : SiparisListesi(FormKodu, "frmOnayBekleyenSiparis", "Onay Bekleyen Siparişlerin Listesi", parent)
{
    // Orders are filtered by KABULEDILDI and their lines by OK, each 0 here.
    kosullar(QStringLiteral("S.KABULEDILDI = 0"), QStringLiteral("L.OK = 0"));
    siparisKutusu->setTitle(QStringLiteral("Onay Bekleyen Siparişler"));
    araVeBulEkle(siparisIzgarasi);
    listeDugmeleri();
    yaziciEkle({dtSiparis, dtSatir});
    siparisIzgarasi->setLayoutKey(QStringLiteral("OnayBekleyenSiparis"));
    satirIzgarasi->setLayoutKey(QStringLiteral("OnayBekleyenSiparis1"));
}

void TfrmOnayBekleyenSiparis::siparisSecildi()
{
    siparisiAc(3);
}
