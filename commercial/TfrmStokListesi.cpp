#include "TfrmStokListesi.h"

#include "platform/widgets/DataGrid.h"

TfrmStokListesi::TfrmStokListesi(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmStokListesi"));
    setWindowTitle(QStringLiteral("Stok Listesi"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    araVeBulEkle();
    liste()->setSelectSql(QStringLiteral(
        "SELECT STOKKODU, STOKCINSI, BIRIM, GRUPKODU, STOKTIPI FROM STOKKART ORDER BY STOKKODU"));
    izgara()->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                          {QStringLiteral("STOKTIPI"), QStringLiteral("Stok Tipi")}});
    seciciModu(true);
    resize(820, 480);
}

void TfrmStokListesi::gosterilirken()
{
    seciciModu(true);
    liste()->open();
}

void TfrmStokListesi::kapanirken()
{
    liste()->close();
}

void TfrmStokListesi::secimiAl()
{
    StokKodu = sabit(liste()->value(QStringLiteral("STOKKODU")), 30);
    StokCinsi = sabit(liste()->value(QStringLiteral("STOKCINSI")), 60);
}
