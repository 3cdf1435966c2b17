/*
 * Lists the calibration records with device, firm and person names, and opens the chosen one in
 * TfrmKalDeger. The constructor supplies query and columns to SatirAcanListe. kayitPenceresi
 * passes the row's ID on to the record window.
 */
#include "TfrmKalibrasyonRaporListesi.h"
#include "TfrmKalDeger.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

// Newest calibrations come first, and the higher ID wins within a date: of records 11 and 12 on
// the same day, 12 is listed above 11. K.ID is selected without being a column because
// kayitPenceresi needs it. The left joins keep records whose codes have no match.
TfrmKalibrasyonRaporListesi::TfrmKalibrasyonRaporListesi(QWidget* parent)
    : SatirAcanListe(
          FormKodu, QStringLiteral("Kalibrasyon Rapor Listesi"),
          QStringLiteral(
              "SELECT K.ID, K.CIHAZKODU, C.CIHAZTANIMI, K.KALIBRASYONTARIHI, K.KALIBRASYONSONUCU, K.RAPORNO, "
              "K.KALIBRASYONYERI, K.FIRMAKODU, F.UNVANI AS FIRMATANIMI, K.MAALIYET, K.SICILNO, K.ACIKLAMA, "
              "P.ADI, P.SOYADI, K.ZAMAN FROM KALIBRASYONLAR K LEFT JOIN CIHAZKARTI C ON C.CIHAZKODU = "
              "K.CIHAZKODU LEFT JOIN CARIKART F ON F.HESAPKODU = K.FIRMAKODU LEFT JOIN PERSONEL P ON "
              "P.SICILNO = K.SICILNO ORDER BY K.KALIBRASYONTARIHI DESC, K.ID DESC"),
          {{QStringLiteral("CIHAZKODU"), QStringLiteral("Cihaz Kodu")},
           {QStringLiteral("CIHAZTANIMI"), QStringLiteral("Cihaz Tanımı")},
           {QStringLiteral("KALIBRASYONTARIHI"), QStringLiteral("Kalibrasyon Tarihi")},
           {QStringLiteral("KALIBRASYONSONUCU"), QStringLiteral("Kalibrasyon Sonucu")},
           {QStringLiteral("RAPORNO"), QStringLiteral("Rapor No")},
           {QStringLiteral("KALIBRASYONYERI"), QStringLiteral("Kalibrasyon Yeri")},
           {QStringLiteral("FIRMAKODU"), QStringLiteral("Firma Kodu")},
           {QStringLiteral("FIRMATANIMI"), QStringLiteral("Frma Tanımı")},
           {QStringLiteral("MAALIYET"), QStringLiteral("Maaliyet")},
           {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
           {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
           {QStringLiteral("ADI"), QStringLiteral("Adı")},
           {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
           {QStringLiteral("ZAMAN"), QStringLiteral("Zaman")}},
          QStringLiteral("KalibrasyonRaporListesi"), parent)
{
    setObjectName(QStringLiteral("frmKalibrasyonRaporListesi"));
}

QDialog* TfrmKalibrasyonRaporListesi::kayitPenceresi()
{
    auto* w = Dmo->form<TfrmKalDeger>();
    // Without this mode TfrmKalDeger would start a new record and not show the chosen one.
    w->GirisModu = TfrmKalDeger::KayitGoster;
    // Must be set before the window is shown, as its gosterilirken reads KayitID.
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    return w;
}
