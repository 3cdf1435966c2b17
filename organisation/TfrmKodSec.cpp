/*
 * Offers one of two code tables for picking and hands back the chosen code in SecilenKod.
 * GirisModu must be set before the window is shown, because the query is chosen at that moment.
 */
#include "TfrmKodSec.h"

#include "platform/widgets/DataGrid.h"

TfrmKodSec::TfrmKodSec(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmKodSec"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    araVeBulEkle();
    seciciModu(true);
    resize(520, 440);
}

void TfrmKodSec::gosterilirken()
{
    // Closed first, as the list may still hold the other table's rows from an earlier showing.
    liste()->close();
    // Tables and columns come from this fixed list only.
    if (GirisModu == GorevGruplari) {
        setWindowTitle(QStringLiteral("Personel Görev Grup Tanımları.."));
        // Both queries rename their columns to KOD and TANIM, so the grid and secimiAl work
        // unchanged for either table.
        liste()->setSelectSql(QStringLiteral("SELECT GOREVGRUPKODU AS KOD, GOREVGRUPTANIMI AS TANIM FROM "
                                             "PERSONELGOREVGRUP ORDER BY GOREVGRUPKODU"));
    } else {
        setWindowTitle(QStringLiteral("Lokasyon Tanımları"));
        liste()->setSelectSql(QStringLiteral(
            "SELECT LOKASYONKODU AS KOD, LOKASYONTANIMI AS TANIM FROM LOKASYON ORDER BY LOKASYONKODU"));
    }
    izgara()->setColumns(
        {{QStringLiteral("KOD"), QStringLiteral("Kod")}, {QStringLiteral("TANIM"), QStringLiteral("Tanım")}});
    seciciModu(true);
    liste()->open();
}

void TfrmKodSec::secimiAl()
{
    SecilenKod = sabit(liste()->value(QStringLiteral("KOD")), 30);
}
