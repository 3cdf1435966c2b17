/*
 * Shows the rows of CARIKART in code order in a grid that cannot be edited, and opens the card of
 * the row the user activates. Showing the window opens the query and closing it closes the query
 * again. The card window is fetched from the shell's form registry by class name, receives its
 * entry values through public fields, and the list is reloaded when control comes back from it.
 */
#include "TfrmCariKartListesi.h"
#include "TfrmCariKart.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

TfrmCariKartListesi::TfrmCariKartListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmCariKartListesi"));
    setWindowTitle(QStringLiteral("Cari Kart Listesi"));
    araVeBulEkle();
    excelEkle();
    rapor_ = yaziciEkle(false);
    liste()->setSelectSql(QStringLiteral(
        "SELECT HESAPKODU, UNVANI, KARTTIPI, YETKILIKISI, TELNO1, EMAIL, IL, ULKE, PARABIRIMI, "
        "PASIF FROM CARIKART ORDER BY HESAPKODU"));
    izgara()->setColumns({{QStringLiteral("HESAPKODU"), QStringLiteral("Cari Kart Kodu")},
                          {QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")},
                          {QStringLiteral("KARTTIPI"), QStringLiteral("Kart Tipi")},
                          {QStringLiteral("YETKILIKISI"), QStringLiteral("Yetkili Kişi")},
                          {QStringLiteral("TELNO1"), QStringLiteral("Telefon")},
                          {QStringLiteral("EMAIL"), QStringLiteral("Email")},
                          {QStringLiteral("IL"), QStringLiteral("İl")},
                          {QStringLiteral("ULKE"), QStringLiteral("Ülke")},
                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                          {QStringLiteral("PASIF"), QStringLiteral("Pasif")}});
    izgara()->setCheckFields({QStringLiteral("PASIF")});
    izgara()->setLayoutKey(QStringLiteral("CariKartListesi"));
    seciciModu(false);
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste()->setReadOnly(true);
    // The activated row is made current first, because kartAc reads the code from the current row;
    // if the move is refused, no card opens.
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        if (liste()->setCurrentRow(row)) kartAc();
    });
    resize(1200, 620);
}

void TfrmCariKartListesi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    liste()->open();
}

void TfrmCariKartListesi::kapanirken()
{
    liste()->close();
}

void TfrmCariKartListesi::kartAc()
{
    if (liste()->currentRow() < 0) return;
    auto* w = qobject_cast<TfrmCariKart*>(Dmo->formlar().instance(QStringLiteral("TfrmCariKart")));
    if (!w) return;
    w->GirisModu = 1;
    // Blanks go before the cut to the 15 characters of the card's HesapKodu; in the other order
    // leading blanks would use up places and the end of the code could be lost.
    w->HesapKodu = liste()->text(QStringLiteral("HESAPKODU")).trimmed().left(15);
    yetkiyleAc(w);
    liste()->refresh();
}
