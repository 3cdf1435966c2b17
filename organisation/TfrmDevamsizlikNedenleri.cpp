/*
 * Edits the absence reasons in a plain list with code, description and weight; the query is opened
 * at each showing and closed with the window, so every showing reads the table anew.
 */
#include "TfrmDevamsizlikNedenleri.h"
#include "TfrmPersonelKarti01.h"

#include "platform/widgets/DataGrid.h"

TfrmDevamsizlikNedenleri::TfrmDevamsizlikNedenleri(QWidget* parent)
    : KivraListeForm(TfrmPersonelKarti01::FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDevamsizlikNedenleri"));
    setWindowTitle(QStringLiteral("Devamsızlık Nedenleri"));
    konumSaklanmaz();
    gezgin_ = gezginEkle();
    liste()->setSelectSql(QStringLiteral(
        "SELECT DEVAMSIZLIKKODU, DEVAMSIZLIKTANIMI, AGIRLIK FROM PERDEVAMSIZLIK ORDER BY DEVAMSIZLIKKODU"));
    // DEVAMSIZLIKKODU is the key that ties an edited row to its record in the table.
    liste()->setUpdateTable(QStringLiteral("PERDEVAMSIZLIK"), {QStringLiteral("DEVAMSIZLIKKODU")});
    izgara()->setColumns({{QStringLiteral("DEVAMSIZLIKKODU"), QStringLiteral("Devamsızlık Kodu")},
                          {QStringLiteral("DEVAMSIZLIKTANIMI"), QStringLiteral("Devamsızlık Tanımı")},
                          {QStringLiteral("AGIRLIK"), QStringLiteral("Ağırlık")}});
    resize(620, 460);
}

void TfrmDevamsizlikNedenleri::gosterilirken()
{
    // This window has no picker use, so the mode is fixed here.
    seciciModu(false);
    liste()->open();
}

void TfrmDevamsizlikNedenleri::kapanirken()
{
    liste()->close();
}
