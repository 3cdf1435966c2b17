/*
 * Fills the shared list window with the rows of a stored procedure and opens the card of the row
 * that is picked. The constructor hands form code, title, query, columns and a layout name to
 * SatirAcanListe. kayitPenceresi then prepares a TfrmKalCihazKarti for the current row, passing
 * mode and ID through its public members.
 */
#include "TfrmKalCihazRapor.h"
#include "TfrmKalCihazKarti.h"

#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

// The query names no columns, so each field listed here has to come from the procedure under
// exactly this name. ID is read in kayitPenceresi but has no column of its own.
TfrmKalCihazRapor::TfrmKalCihazRapor(QWidget* parent)
    : SatirAcanListe(
          FormKodu, QStringLiteral("Cihaz Listesi"), QStringLiteral("SELECT * FROM PR_CIHAZTKARTLISTESI"),

          {{QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")},
           {QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Lokasyon Tanımı")},
           {QStringLiteral("CIHAZKODU"), QStringLiteral("Cihaz Kodu")},
           {QStringLiteral("CIHAZTANIMI"), QStringLiteral("Cihaz Tanımı")},
           {QStringLiteral("CIHAZTIPI"), QStringLiteral("Cihaz Tipi")},
           {QStringLiteral("CIHAZMODELI"), QStringLiteral("Cihaz Modeli")},
           {QStringLiteral("CIHAZSERINO"), QStringLiteral("Cihaz Seri No")},
           {QStringLiteral("OLCUMBIRIM"), QStringLiteral("Ölç. Birimi")},
           {QStringLiteral("MINUMUMOLCUMDEGERI"), QStringLiteral("Min. Ölçüm Değeri")},
           {QStringLiteral("MAXIMUMOLCUMDEGERI"), QStringLiteral("Max. Ölçüm Değeri")},
           {QStringLiteral("KALIBRASYONSIKLIGI"), QStringLiteral("Kal. Periyodu (Gün)")},
           {QStringLiteral("SONKALIBRASYONTARIHI"), QStringLiteral("Son Kalibre Tarihi")},
           {QStringLiteral("GELECEKKALIBRASYONTARIHI"), QStringLiteral("Gelecek Kalibre Tarihi")},
           {QStringLiteral("KALIBRASYONYERI"), QStringLiteral("Kalibre Yeri")},
           {QStringLiteral("CIHAZKULLANIMYERI"), QStringLiteral("Cihaz Kullanım")},
           {QStringLiteral("CIHAZKULLANIMSEKLI"), QStringLiteral("Cihaz Kullanım Şekli")},
           {QStringLiteral("KALIBRASYONTIPI"), QStringLiteral("Kalibre Tipi")},
           {QStringLiteral("KULLANILDIGIDEPARTMAN"), QStringLiteral("Kullanıldığı Departman")},
           {QStringLiteral("CIHAZDURUMU"), QStringLiteral("Cihaz Durumu")},
           {QStringLiteral("KALIBRSYONTAKIPSORUMLUSU"), QStringLiteral("Kalibrasyon Takip Sicil No")},
           {QStringLiteral("SORUMLUADISOYADI"), QStringLiteral("Kalibrasyon Takip Sorumlu Adı Soyadı")},
           {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
           {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")}},
          QStringLiteral("KalCihazRapor"), parent)
{
    setObjectName(QStringLiteral("frmKalCihazRapor"));
    // Position 0 puts the heading above what the base class has already laid out.
    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Ölçü Aletleri Listesi"), this));
    resize(1340, 640);
}

QDialog* TfrmKalCihazRapor::kayitPenceresi()
{
    // Mode and ID are set before the window is returned, so they are in place when it is shown.
    auto* w = Dmo->form<TfrmKalCihazKarti>();
    w->GirisModu = TfrmKalCihazKarti::KartGoster;
    // A null ID turns into 0 through toInt().
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    return w;
}
