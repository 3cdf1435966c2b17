#include "TfrmCariListe.h"

#include "platform/widgets/DataGrid.h"

TfrmCariListe::TfrmCariListe(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmCariListe"));
    setWindowTitle(QStringLiteral("Cari Hesap Listesi"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    araVeBulEkle();
    liste()->setSelectSql(QStringLiteral(
        "SELECT HESAPKODU, UNVANI, YETKILIKISI, IL, ULKE, TELNO1 FROM CARIKART ORDER BY HESAPKODU"));
    izgara()->setColumns({{QStringLiteral("HESAPKODU"), QStringLiteral("Hesap Kodu")},
                          {QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")},
                          {QStringLiteral("YETKILIKISI"), QStringLiteral("Yetkili Kişi")},
                          {QStringLiteral("IL"), QStringLiteral("İl")},
                          {QStringLiteral("ULKE"), QStringLiteral("Ülke")},
                          {QStringLiteral("TELNO1"), QStringLiteral("Telefon")}});
    seciciModu(true);
    resize(820, 480);
}

void TfrmCariListe::gosterilirken()
{
    seciciModu(true);
    liste()->open();
}

void TfrmCariListe::kapanirken()
{
    liste()->close();
}

void TfrmCariListe::secimiAl()
{
    HesapKodu = sabit(liste()->value(QStringLiteral("HESAPKODU")), 30);
    Unvani = sabit(liste()->value(QStringLiteral("UNVANI")), 50);
}
