/*
 * Offers the steps of one document type and group for picking. Each show takes that pair from the
 * step and rights window and passes it to the procedure SP_DOKUMANSUREC, whose rows fill the grid.
 */
#include "TfrmDokumanImza.h"
#include "TfrmDokumanYetki1.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

TfrmDokumanImza::TfrmDokumanImza(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmDokumanImza"));
    setWindowTitle(QStringLiteral("Dokuman Süreçleri"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    liste()->setSelectSql(QStringLiteral("SELECT SNO, S, DK, SIC FROM SP_DOKUMANSUREC(:DT, :DG)"));
    izgara()->setColumns({{QStringLiteral("DK"), QStringLiteral("Departman Kodu")},
                          {QStringLiteral("SIC"), QStringLiteral("Sicil No")},
                          {QStringLiteral("SNO"), QStringLiteral("Süreç No")},
                          {QStringLiteral("S"), QStringLiteral("Süreç Tanımı")}});
    resize(600, 400);
}

void TfrmDokumanImza::gosterilirken()
{
    SecimOK = 0;
    seciciModu(true);
    // The variation selected in the step and rights window at this moment.
    QString tip, grup;
    // If that window does not exist, the cast gives null and both texts stay empty; they are bound
    // all the same.
    if (auto* yetki =
            qobject_cast<TfrmDokumanYetki1*>(Dmo->formlar().existing(QStringLiteral("TfrmDokumanYetki1"))))
        yetki->seciliVaryasyon(&tip, &grup);
    liste()->setParam(QStringLiteral("DT"), tip);
    liste()->setParam(QStringLiteral("DG"), grup);
    liste()->open();
}

void TfrmDokumanImza::kapanirken()
{
    liste()->close();
}

void TfrmDokumanImza::secimiAl()
{
    // A null SNO reads as 0, which is also the starting value, so SecimOK and not SurecNo tells
    // whether a step was picked.
    SurecNo = liste()->value(QStringLiteral("SNO")).toInt();
}
