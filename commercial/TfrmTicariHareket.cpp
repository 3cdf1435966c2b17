/*
 * The constructor fixes the query, the columns and the read-only state once. Rows are held only
 * while the window is in use: the list is opened when the window is shown and closed when it
 * closes.
 */
#include "TfrmTicariHareket.h"
#include "CariIzgaralari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

TfrmTicariHareket::TfrmTicariHareket(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTicariHareket"));
    setWindowTitle(QStringLiteral("Ticari Hareket"));
    araVeBulEkle();
    excelEkle();
    rapor_ = yaziciEkle(false);
    // The LEFT JOIN keeps movements whose account code has no card; their title is then null. ID
    // comes last in the order so that movements of one account on one day keep a stable sequence.
    liste()->setSelectSql(
        QStringLiteral("SELECT H.*, C.UNVANI FROM CARITICARIHAREKET H LEFT JOIN CARIKART C ON C.HESAPKODU = "
                       "H.CARIKOD ORDER BY H.CARIKOD, H.TARIH, H.ID"));
    QList<QPair<QString, QString>> sutunlar = {{QStringLiteral("CARIKOD"), QStringLiteral("Cari Kod")},
                                               {QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")}};
    izgara()->setColumns(sutunlar + cari::hareketSutunlari());
    izgara()->setLayoutKey(QStringLiteral("TicariHareket"));
    seciciModu(false);
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste()->setReadOnly(true);
    resize(1200, 620);
}

void TfrmTicariHareket::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    liste()->setReadOnly(true);
    liste()->open();
}

void TfrmTicariHareket::kapanirken()
{
    liste()->close();
}
