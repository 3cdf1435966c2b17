/*
 * Fills a grid with machines from MAKINALISTESIVIEW in code order and turns the chosen row into
 * public fields for the caller. Each showing first clears the fields and then opens the list;
 * secimiAl copies the current row into them, so they hold a result only after a selection, and
 * kapanirken closes the list.
 */
#include "TfrmMakinaListesi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"

TfrmMakinaListesi::TfrmMakinaListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMakinaListesi"));
    setWindowTitle(QStringLiteral("Makina Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    liste()->setSelectSql(QStringLiteral("SELECT MAKINAKODU, MAKINATANIMI, MAKINATURU, KULLANILANPROSES, ID "
                                         "FROM MAKINALISTESIVIEW ORDER BY MAKINAKODU"));
    izgara()->setColumns({{QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                          {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
                          {QStringLiteral("MAKINATURU"), QStringLiteral("Makina Türü")},
                          {QStringLiteral("KULLANILANPROSES"), QStringLiteral("Kullanılan Proses")}});
    seciciModu(true);
    resize(720, 520);
}

void TfrmMakinaListesi::gosterilirken()
{
    // Cleared before the list opens, so a showing that never reaches secimiAl leaves empty texts
    // and ID 0, not the values of an earlier pick.
    SecimOK = 0;
    MakinaKodu.clear();
    MakinaTanimi.clear();
    MakinaID = 0;
    seciciModu(true);
    liste()->open();
}

void TfrmMakinaListesi::kapanirken()
{
    liste()->close();
}

void TfrmMakinaListesi::secimiAl()
{
    MakinaKodu = sabit(liste()->value(QStringLiteral("MAKINAKODU")), 50);
    MakinaTanimi = sabit(liste()->value(QStringLiteral("MAKINATANIMI")), 50);
    // ID is in the SELECT but has no grid column, because only this line needs it. A null value
    // becomes 0, the same as no pick.
    MakinaID = liste()->value(QStringLiteral("ID")).toInt();
}
