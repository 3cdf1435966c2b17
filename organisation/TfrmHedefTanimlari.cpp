/*
 * Maintains the goal codes and also serves as the picker for them. GirisModu, set by the caller
 * before showing, decides which: the picker disables the navigator and leaves the chosen code in
 * HedefKodu.
 */
#include "TfrmHedefTanimlari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

TfrmHedefTanimlari::TfrmHedefTanimlari(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmHedefTanimlari"));
    setWindowTitle(QStringLiteral("Hedef Tanımları"));
    yalnizCikistaSor();
    gezgin_ = gezginEkle();
    liste()->setSelectSql(
        QStringLiteral("SELECT ID, HEDEFKODU, HEDEFTANIMI FROM SURECHEDEFTANIMLARI ORDER BY HEDEFKODU"));
    liste()->setUpdateTable(QStringLiteral("SURECHEDEFTANIMLARI"), {QStringLiteral("ID")});
    // The grid does not show ID; new rows take it from the generator.
    liste()->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SURECHEDEFTANIMLARI_ID"));
    izgara()->setColumns({{QStringLiteral("HEDEFKODU"), QStringLiteral("Hedef Kodu")},
                          {QStringLiteral("HEDEFTANIMI"), QStringLiteral("Hedef Tanımı")}});
    raporMenusu = yaziciEkle();
    resize(560, 480);
}

void TfrmHedefTanimlari::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    seciciModu(GirisModu == Secici);
    gezgin_->setEnabled(GirisModu != Secici);
    liste()->open();
}

void TfrmHedefTanimlari::kapanirken()
{
    liste()->close();
}

void TfrmHedefTanimlari::secimiAl()
{
    // The code is copied into a member because kapanirken closes the list, while the caller reads
    // the result afterwards.
    HedefKodu = sabit(liste()->value(QStringLiteral("HEDEFKODU")), 21);
}
