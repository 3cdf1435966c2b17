/*
 * Lists the device cards and keeps the code and calibration place of the chosen one for the
 * caller. Each showing clears the last choice and reads the cards anew, and secimiAl() copies the
 * current row into the public fields.
 */
#include "TfrmCihazListesi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"

TfrmCihazListesi::TfrmCihazListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmCihazListesi"));
    setWindowTitle(QStringLiteral("Cihaz Kart Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    liste()->setSelectSql(
        QStringLiteral("SELECT CIHAZKODU, CIHAZTANIMI, CIHAZTIPI, CIHAZSERINO, KALIBRASYONSIKLIGI, "
                       "KALIBRASYONYERI FROM CIHAZKARTI ORDER BY CIHAZKODU"));
    izgara()->setColumns({{QStringLiteral("CIHAZKODU"), QStringLiteral("Cihaz Kodu")},
                          {QStringLiteral("CIHAZTANIMI"), QStringLiteral("Cihaz Tanımı")},
                          {QStringLiteral("CIHAZTIPI"), QStringLiteral("Cihaz Tipi")},
                          {QStringLiteral("CIHAZSERINO"), QStringLiteral("Cihaz Seri No")},
                          {QStringLiteral("KALIBRASYONSIKLIGI"), QStringLiteral("Periyod (Gün)")},
                          {QStringLiteral("KALIBRASYONYERI"), QStringLiteral("Kalibrasyon Yeri")}});
    seciciModu(true);
    resize(820, 520);
}

void TfrmCihazListesi::gosterilirken()
{
    // Cleared before the list opens, so a window closed without a choice cannot hand back the
    // device of an earlier showing.
    SecimOK = 0;
    CihazKodu.clear();
    KalibrasyonYeri.clear();
    seciciModu(true);
    liste()->open();
}

void TfrmCihazListesi::kapanirken()
{
    liste()->close();
}

void TfrmCihazListesi::secimiAl()
{
    // Cut to 30 characters, the length noted beside both fields.
    CihazKodu = sabit(liste()->value(QStringLiteral("CIHAZKODU")), 30);
    KalibrasyonYeri = sabit(liste()->value(QStringLiteral("KALIBRASYONYERI")), 30);
}
