/*
 * Lists the currency codes in an editable grid with a navigator, over a single data set on
 * DOVIZKODLARI. The constructor only wires things up; the rows are read each time the window is
 * shown and released when it closes.
 */
#include "TfrmDovizGunlukKayit.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmDovizGunlukKayit::TfrmDovizGunlukKayit(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDovizGunlukKayit"));
    setWindowTitle(QStringLiteral("Günlük Döviz Girişleri"));
    dtDoviz = new DataSet(this);
    dtDoviz->setSelectSql(
        QStringLiteral("SELECT DOVIZKODU, DOVIZTANIMI, SIMGE FROM DOVIZKODLARI ORDER BY DOVIZKODU"));
    // DOVIZKODU is the key by which a row is found for saving. No generator is set for it, so the
    // code of a new currency has to be entered.
    dtDoviz->setUpdateTable(QStringLiteral("DOVIZKODLARI"), {QStringLiteral("DOVIZKODU")});
    const auto g = gezginliIzgara(QStringLiteral("Para Tip Tanımları"), dtDoviz,
                                  {{QStringLiteral("DOVIZKODU"), QStringLiteral("Döviz Kodu")},
                                   {QStringLiteral("DOVIZTANIMI"), QStringLiteral("Döviz Tanımı")},
                                   {QStringLiteral("SIMGE"), QStringLiteral("Simge")}},
                                  this, 1);
    gezgin_ = g.gezgin;
    izgara_ = g.izgara;
    silmeSorusu(gezgin_);
    govde()->addWidget(g.kutu, 1);
    resize(620, 520);
}

void TfrmDovizGunlukKayit::gosterilirken()
{
    dtDoviz->open();
}

void TfrmDovizGunlukKayit::kapanirken()
{
    dtDoviz->close();
}
