/*
 * Supplies a ready-made list window with its query over BAKIMMAKINALARI and its captions, and
 * prepares the card for a chosen row. The constructor passes everything as data to SatirAcanListe.
 * kayitPenceresi then turns the current row into a card window carrying that row's ID and returns
 * it without showing it, which is left to the caller.
 */
#include "TfrmMakinaTumListesi.h"
#include "TfrmMakinaKarti.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

TfrmMakinaTumListesi::TfrmMakinaTumListesi(QWidget* parent)
    : SatirAcanListe(
          FormKodu, QStringLiteral("Makina Listesi"),
          QStringLiteral("SELECT M.ID, M.MAKINAKODU, M.MAKINATANIMI, M.MAKINATURU, M.KULLANILANBOLUM, "
                         "M.KULLANILANPROSES, M.GRUPI, M.GRUPII, M.GRUPIII, M.OZELKODI, M.SAATLIKKAPASITE, "
                         "M.URETIMMALIYETI, M.URETIMPARABIRIMI, M.TEDARIKCIKODU, M.TEDARIKCI, M.KALIBRASYON, "
                         "M.AKTIFPASIF FROM BAKIMMAKINALARI M ORDER BY M.MAKINAKODU"),
          {{QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
           {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
           {QStringLiteral("MAKINATURU"), QStringLiteral("Makina/Ekipman Türü")},
           {QStringLiteral("KULLANILANBOLUM"), QStringLiteral("Kullanıldığı Bölüm")},
           {QStringLiteral("KULLANILANPROSES"), QStringLiteral("Kullanılan Proses")},
           {QStringLiteral("GRUPI"), QStringLiteral("Grup I")},
           {QStringLiteral("GRUPII"), QStringLiteral("Grup II")},
           {QStringLiteral("GRUPIII"), QStringLiteral("Grup III")},
           {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod")},
           {QStringLiteral("SAATLIKKAPASITE"), QStringLiteral("Saatlik Kapasite")},
           {QStringLiteral("URETIMMALIYETI"), QStringLiteral("Saatlik Maliyet")},
           {QStringLiteral("URETIMPARABIRIMI"), QStringLiteral("Para Birimi")},
           {QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
           {QStringLiteral("TEDARIKCI"), QStringLiteral("Tedarikçi")},
           {QStringLiteral("KALIBRASYON"), QStringLiteral("Kalibrasyon")},
           {QStringLiteral("AKTIFPASIF"), QStringLiteral("Pasif")}},
          QStringLiteral("MakinaTumListesi"), parent)
{
    setObjectName(QStringLiteral("frmMakinaTumListesi"));
    // These names must match fields of the SELECT. AKTIFPASIF has the caption "Pasif", so a tick
    // there reads as passive; the query does not filter on it, so passive machines are listed with
    // the others.
    izgara()->setCheckFields({QStringLiteral("KALIBRASYON"), QStringLiteral("AKTIFPASIF")});
}

QDialog* TfrmMakinaTumListesi::kayitPenceresi()
{
    // The ID comes from the list's current row, so the wanted row must be current before this is
    // called. ID has no grid column but has to stay in the SELECT for this line. KayitID is set
    // before the window is returned, so the card has it by the time it is shown.
    auto* w = Dmo->form<TfrmMakinaKarti>();
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    return w;
}
