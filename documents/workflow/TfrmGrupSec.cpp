/*
 * Lists the document groups by code and lets secimiAl copy the current row's code into DokumanGrup
 * for the caller, which has to happen before kapanirken closes the list.
 */
#include "TfrmGrupSec.h"

#include "platform/widgets/DataGrid.h"

TfrmGrupSec::TfrmGrupSec(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmGrupSec"));
    setWindowTitle(QStringLiteral("Dokuman Grubunu Seçiniz..."));
    yetkiDenetimiYok();
    konumSaklanmaz();
    liste()->setSelectSql(
        QStringLiteral("SELECT DOKUMANGRUP, ACIKLAMA FROM DOKUMANGRUP ORDER BY DOKUMANGRUP"));
    izgara()->setColumns({{QStringLiteral("DOKUMANGRUP"), QStringLiteral("Dokuman Grubu")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Dokuman Grup Tanımı")}});
    resize(520, 420);
}

void TfrmGrupSec::gosterilirken()
{
    // Cleared on each show, so that a pick from an earlier showing is not taken for a new one.
    SecimOK = 0;
    seciciModu(true);
    liste()->open();
}

void TfrmGrupSec::kapanirken()
{
    liste()->close();
}

void TfrmGrupSec::secimiAl()
{
    DokumanGrup = sabit(liste()->value(QStringLiteral("DOKUMANGRUP")), 10);
}
