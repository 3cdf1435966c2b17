/*
 * Sets up two editable master-detail datasets and a grid for each, and hands all of them back in
 * one struct. A tick travels from the grid to its dataset, whose fieldChanged signal queues a post
 * on the event loop; once an order is posted, its lines are read again. Posting a line has no such
 * effect on the orders. No open() is called here, so reading the data is left to the caller.
 */
#include "AcikSiparisSekmesi.h"

#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"

#include <QSplitter>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

AcikSiparisSekmesi acikSiparisSekmesiKur(QObject* sahip, QWidget* ebeveyn)
{
    // The WHERE clause is left off so that the list and the single-row refresh share one column
    // list; a column added here reaches both. The left join keeps an order whose customer code has
    // no CARIKART row, with MUSTERIADI null.
    const QString siparis =
        QStringLiteral("SELECT S.ID, S.MALZEMEPLANI, S.SIPARISNO, S.MUSTERIKODU, C.UNVANI AS MUSTERIADI, "
                       "S.SIPARISTARIHI, S.OZELKOD, "
                       "S.KABULEDILDI, S.ONAYTARIHI, S.SONTESLIMTARIHI, S.BASLAMATARIHI, S.BITISTARIHI, "
                       "S.ONAYZAMANI, S.KAYITZAMANI "
                       "FROM SIPARIS S LEFT JOIN CARIKART C ON C.HESAPKODU = S.MUSTERIKODU");
    auto* dtSiparisler = new DataSet(sahip);
    dtSiparisler->setObjectName(QStringLiteral("dtSiparisler"));
    // The conditions on KABULEDILDI and OK belong to the list only. The refresh below goes by ID
    // alone, so it still finds a row that has since stopped meeting them.
    dtSiparisler->setSelectSql(siparis +
                               QStringLiteral(" WHERE S.KABULEDILDI = 1 AND S.OK = 0 ORDER BY S.ID"));
    // Changes go to SIPARIS, found by ID; MUSTERIADI comes from the join and is no column of that
    // table.
    dtSiparisler->setUpdateTable(QStringLiteral("SIPARIS"), {QStringLiteral("ID")});
    dtSiparisler->setRefreshSql(siparis + QStringLiteral(" WHERE S.ID = :ID"));
    const QString satir = QStringLiteral("SELECT L.ID, L.SIPARISID, L.MALZEMEPLANI, L.STOKKODU, L.GRUPKODU, "
                                         "K.STOKCINSI, L.BIRIM, L.MIKTAR, L.OZELKOD "
                                         "FROM SIPARISLER L LEFT JOIN STOKKART K ON K.STOKKODU = L.STOKKODU");
    auto* dtSatirlar = new DataSet(sahip);
    dtSatirlar->setObjectName(QStringLiteral("dtSatirlar"));
    // The :SIPARIS parameter is filled from the current order through setMaster() below, so the
    // two names must stay the same.
    dtSatirlar->setSelectSql(satir + QStringLiteral(" WHERE L.SIPARISID = :SIPARIS ORDER BY L.ID"));
    dtSatirlar->setUpdateTable(QStringLiteral("SIPARISLER"), {QStringLiteral("ID")});
    dtSatirlar->setRefreshSql(satir + QStringLiteral(" WHERE L.ID = :ID"));
    dtSatirlar->setMaster(dtSiparisler, {{QStringLiteral("SIPARIS"), QStringLiteral("ID")}});
    // An order's mark reaches its lines in the database; the lines are read again to show it.
    QObject::connect(dtSiparisler, &DataSet::posted, dtSatirlar, [dtSatirlar] { dtSatirlar->refresh(); });
    // A splitter lays out its children in the order they are created, so the orders grid has to be
    // made before the lines grid to stand on top.
    auto* bolme = new QSplitter(Qt::Vertical, ebeveyn);
    auto* gridSiparisler = new DataGrid(bolme);
    gridSiparisler->setDataSet(dtSiparisler);
    gridSiparisler->setColumns({{QStringLiteral("MALZEMEPLANI"), QStringLiteral("Malz. Planı")},
                                {QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                                {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                                {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Tanımı")},
                                {QStringLiteral("SIPARISTARIHI"), QStringLiteral("Tarih")},
                                {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                                {QStringLiteral("KABULEDILDI"), QStringLiteral("Onay")},
                                {QStringLiteral("ONAYTARIHI"), QStringLiteral("Onay Tarihi")},
                                {QStringLiteral("SONTESLIMTARIHI"), QStringLiteral("Termin/Teslim Tarihi")},
                                {QStringLiteral("BASLAMATARIHI"), QStringLiteral("Teslimata Başlama")},
                                {QStringLiteral("BITISTARIHI"), QStringLiteral("Teslimat Bitişi")},
                                {QStringLiteral("ONAYZAMANI"), QStringLiteral("Onay Zamanı")},
                                {QStringLiteral("KAYITZAMANI"), QStringLiteral("Kayıt Zamanı")}});
    auto* gridSatirlar = new DataGrid(bolme);
    gridSatirlar->setDataSet(dtSatirlar);
    gridSatirlar->setColumns({{QStringLiteral("MALZEMEPLANI"), QStringLiteral("Malz. Planı")},
                              {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                              {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                              {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                              {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                              {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                              {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")}});
    // Both grids get the same editing rules, each paired with its own dataset so that a tick posts
    // the dataset it was made in.
    for (auto [g, ds] : {std::pair{gridSiparisler, dtSiparisler}, std::pair{gridSatirlar, dtSatirlar}}) {
        g->setEditable(true);
        // One list serves both grids, although the lines query selects no KABULEDILDI.
        g->setCheckFields({QStringLiteral("MALZEMEPLANI"), QStringLiteral("KABULEDILDI")});
        // Only the mark is written here; each tick is saved at once.
        auto* model = g->dataModel();
        // The row number is ignored: the mark can be edited in every row, and any other column is
        // refused even though the grid is editable.
        model->setCellEditable(
            [](int, const QString& alan) { return alan == QStringLiteral("MALZEMEPLANI"); });
        // The signal arrives while the field is still being changed, so the post is queued and
        // runs after control is back in the event loop. With `sahip` as context, a call still
        // waiting when the window is destroyed is dropped.
        QObject::connect(ds, &DataSet::fieldChanged, sahip, [sahip, ds](const QString& alan) {
            if (alan == QStringLiteral("MALZEMEPLANI"))
                QMetaObject::invokeMethod(
                    sahip,
                    [ds] {
                        // The row may have been posted or cancelled before the queued call runs.
                        // Ticking and unticking quickly queues two calls: the first posts the row,
                        // and the second finds nothing being edited.
                        if (ds->isEditing()) kivra::db::postAlone(ds);
                    },
                    Qt::QueuedConnection);
        });
    }
    // The values follow the field order of the struct; swapping two of the same type would compile
    // unnoticed.
    return {dtSiparisler, dtSatirlar, gridSiparisler, gridSatirlar, bolme};
}
