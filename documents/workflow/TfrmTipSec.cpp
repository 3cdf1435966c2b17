/*
 * Lists the document types for a single pick: the query is opened on showing and closed on
 * leaving, and secimiAl copies the code of the chosen row into DokumanTipi for the caller.
 */
#include "TfrmTipSec.h"

#include "platform/widgets/DataGrid.h"

TfrmTipSec::TfrmTipSec(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmTipSec"));
    setWindowTitle(QStringLiteral("Doküman Tipini Seçiniz"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    liste()->setSelectSql(
        QStringLiteral("SELECT DOKUMANTIPI, ACIKLAMA FROM DOKUMANTIPI ORDER BY DOKUMANTIPI"));
    izgara()->setColumns({{QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Dokuman Tip Tanımı")}});
    resize(520, 420);
}

void TfrmTipSec::gosterilirken()
{
    // Cleared before the list opens, since a 1 left from an earlier showing would pass for a new
    // pick.
    SecimOK = 0;
    seciciModu(true);
    liste()->open();
}

void TfrmTipSec::kapanirken()
{
    liste()->close();
}

void TfrmTipSec::secimiAl()
{
    DokumanTipi = sabit(liste()->value(QStringLiteral("DOKUMANTIPI")), 10);
}
