// Times the grid's filter over 50,000 rows of a dataset read from an embedded database.
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    kivra::db::ConnectionSettings ayar;
    ayar.path = dir.path() + QStringLiteral("/BENCH.FDB");
    // olustur returns an empty text on success and the reason otherwise.
    if (const QString hata = VeritabaniOlusturucu::olustur(ayar, VeritabaniOlusturucu::Tur::Config);
        !hata.isEmpty()) {
        std::fprintf(stderr, "database could not be built: %s\n", qPrintable(hata));
        return 1;
    }
    QSqlDatabase db = kivra::db::openConnection(QStringLiteral("pData"), ayar);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE TABLE SATIR (KOD VARCHAR(15), ADI VARCHAR(40), SEHIR VARCHAR(25))")) ||
        !q.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 50000) DO BEGIN "
                               "INSERT INTO SATIR VALUES ('K' || :I, 'Kişi ' || :I || ' Öztürk', "
                               "IIF(MOD(:I, 3) = 0, 'İstanbul', IIF(MOD(:I, 3) = 1, 'Iğdır', 'Ankara'))); I "
                               "= I + 1; END END"))) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    db.commit();
    q.exec(QStringLiteral("SELECT COUNT(*) FROM SATIR"));
    q.next();
    std::printf("rows in table: %d\n", q.value(0).toInt());
    // Declared before the grid so that it is destroyed after it; the grid is given only a pointer
    // to this dataset.
    kivra::db::DataSet ds(nullptr);
    ds.setSelectSql(QStringLiteral("SELECT KOD, ADI, SEHIR FROM SATIR"));
    if (!ds.open()) return 1;
    kivra::widgets::DataGrid grid;
    grid.setDataSet(&ds);
    auto* filtre = grid.filterModel();
    // Column 1 is ADI and column 2 is SEHIR, in the order of the SELECT. The texts range from a
    // plain word and a pattern with wildcards to terms joined with or and and.
    const struct {
        int sutun;
        const char* metin;
    } filtreler[] = {{2, "ist"}, {1, "%123%"}, {1, "kişi 1% or kişi 2% and %türk"}, {2, "null or ığ%"}};
    double enKotu = 0;
    for (const auto& f : filtreler) {
        QElapsedTimer t;
        t.start();
        // Only this call is timed; counting the rows left and printing come afterwards.
        filtre->setColumnFilter(f.sutun, QString::fromUtf8(f.metin));
        const double ms = t.nsecsElapsed() / 1e6;
        enKotu = qMax(enKotu, ms);
        std::printf("filter %-32s %6d of %d rows  %7.1f ms\n", f.metin, int(filtre->rowCount()),
                    ds.rowCount(), ms);
        // Without this the next filter would work together with the previous one, since they may
        // be on different columns.
        filtre->clearFilters();
    }
    std::printf("grid filter, 50000 rows: worst %.1f ms (target < 100 ms)\n", enKotu);
    // The slowest filter decides: 0 under 100 ms, otherwise 2, which keeps a missed target apart
    // from the 1 of a failed setup.
    return enKotu < 100 ? 0 : 2;
}
