/*
 * Offers earlier training requests from PR_EGIMLISTEKLON and hands the chosen one back as TalepID.
 * The caller fills the training code, location and excluded request before showing the window,
 * because the query takes them as parameters at that moment.
 */
#include "TfrmEgitimKlonlama.h"

#include "platform/widgets/DataGrid.h"

TfrmEgitimKlonlama::TfrmEgitimKlonlama(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmEgitimKlonlama"));
    setWindowTitle(QStringLiteral("Eğitim Listesi"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    // With HaricTalepID left at 0, the condition leaves out only rows whose ID is 0 or NULL.
    liste()->setSelectSql(QStringLiteral("SELECT * FROM PR_EGIMLISTEKLON(:EK, :LK) WHERE ID <> :HARIC"));
    izgara()->setColumns({{QStringLiteral("EGITIMKODU"), QStringLiteral("Eğitim Kodu")},
                          {QStringLiteral("EGITIMTANIMI"), QStringLiteral("Eğitim Tanımı")},
                          {QStringLiteral("BASLAMATARIHI"), QStringLiteral("Başlama Tarihi")},
                          {QStringLiteral("BITISTARIHI"), QStringLiteral("Bitiş Tarihi")},
                          {QStringLiteral("ADISOYADI"), QStringLiteral("Talepde Bulunanın Adı Soyadı")}});
    seciciModu(true);
    araVeBulEkle();
    resize(820, 440);
}

void TfrmEgitimKlonlama::gosterilirken()
{
    // Reset first, so a window left without a choice does not keep the ID of an earlier showing.
    TalepID = 0;
    liste()->setParam(QStringLiteral("EK"), EgitimKodu);
    liste()->setParam(QStringLiteral("LK"), LokasyonKodu);
    liste()->setParam(QStringLiteral("HARIC"), HaricTalepID);
    liste()->open();
}

void TfrmEgitimKlonlama::kapanirken()
{
    liste()->close();
}

void TfrmEgitimKlonlama::secimiAl()
{
    TalepID = liste()->value(QStringLiteral("ID")).toInt();
}
