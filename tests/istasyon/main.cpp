// One workstation for the many-user tests and benchmarks: connects to a server path and runs one job,
// printing what happened line by line.
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"

#include <QCoreApplication>
#include <QDate>
#include <QThread>

#include <cstdio>

using kivra::db::DataSet;

namespace
{
// Writes one UTF-8 line and flushes it at once. Output to a pipe is otherwise held back in a
// buffer, so a waiting reader would not see the line in time, and a killed process would lose it.
void yaz(const QString& satir)
{
    std::printf("%s\n", satir.toUtf8().constData());
    std::fflush(stdout);
}

// Builds a data set on the "pData" connection that main opens. A generator name is needed by the
// jobs that append rows, to fill ID; the job that edits an existing row leaves it out. The jobs
// learn of failures through return values and lastError.
DataSet* kume(const QString& select, const QString& tablo, const QString& uretec = {})
{
    auto* ds = new DataSet(nullptr, QStringLiteral("pData"));
    ds->setSelectSql(select);
    ds->setUpdateTable(tablo);
    if (!uretec.isEmpty()) ds->setGenerator(QStringLiteral("ID"), uretec);
    ds->setSilent(true);
    return ds;
}
} // namespace

// Exit code 2 means too few arguments, 1 that the connection, a data set or a needed row failed, 0
// that the job ran through. Rows refused in "numara" and "yaz" still end with 0, so the caller has
// to read the HATA lines.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5) {
        yaz(QStringLiteral("kullanım: kivra_istasyon numara|yaz|oldur YOL KULLANICI PAROLA [...]"));
        return 2;
    }
    kivra::db::ConnectionSettings s;
    s.path = a[2];
    s.user = a[3];
    s.password = a[4];
    if (!kivra::db::openConnection(QStringLiteral("pData"), s).isOpen()) {
        yaz(QStringLiteral("HATA bağlanılamadı"));
        return 1;
    }
    const QString is = a[1];
    if (is == QLatin1String("numara")) {
        // Orders saved one after another, each taking its number from the series.
        DataSet* ds = kume(QStringLiteral("SELECT * FROM SIPARIS WHERE ID = -1"), QStringLiteral("SIPARIS"),
                           QStringLiteral("GEN_SIPARIS_ID"));
        if (!ds->open()) return 1;
        // A missing count reads as an empty string and so as 0, which makes the loop do nothing.
        for (int i = 0, n = a.value(5).toInt(); i < n; ++i) {
            ds->append();
            ds->setValue(QStringLiteral("SIPARISTARIHI"), QDate::currentDate());
            // SIPARISNO is not set here; it is read after the post, when the saved row carries its
            // number.
            if (ds->post())
                yaz(QStringLiteral("NO ") + ds->text(QStringLiteral("SIPARISNO")));
            else {
                yaz(QStringLiteral("HATA ") + ds->lastError());
                // Drops the refused row so that the next append starts from a clean state.
                ds->cancel();
            }
        }
    } else if (is == QLatin1String("yaz")) {
        // Edits of one row of its own, again and again.
        DataSet* ds =
            kume(QStringLiteral("SELECT * FROM LOKASYON WHERE ID = ") + QString::number(a.value(5).toInt()),
                 QStringLiteral("LOKASYON"));
        if (!ds->open()) return 1;
        int tamam = 0, hata = 0;
        for (int i = 0, n = a.value(6).toInt(); i < n; ++i) {
            // The steps stop at the first failure, so a round counts once, as done or as failed.
            // The text contains the round number, so successive rounds write different values.
            if (ds->edit() &&
                ds->setValue(QStringLiteral("LOKASYONTANIMI"), QStringLiteral("yazım %1").arg(i)) &&
                ds->post()) {
                ++tamam;
            } else {
                ++hata;
                yaz(QStringLiteral("HATA ") + ds->lastError());
                ds->cancel();
                // Reads the row again after a failure so that the next round edits what the
                // database holds now.
                ds->refresh();
            }
        }
        yaz(QStringLiteral("BITTI %1 %2").arg(tamam).arg(hata));
    } else if (is == QLatin1String("oldur")) {
        // Commits three rows, then holds an open unit of work until it is killed.
        DataSet* ds = kume(QStringLiteral("SELECT * FROM LOKASYON"), QStringLiteral("LOKASYON"),
                           QStringLiteral("GEN_LOKASYON_ID"));
        if (!ds->open()) return 1;
        auto ekle = [ds](const QString& kod) {
            ds->append();
            ds->setValue(QStringLiteral("LOKASYONKODU"), kod);
            return ds->post();
        };
        for (const char* kod : {"K1", "K2", "K3"})
            if (!ekle(QLatin1String(kod))) return 1;
        yaz(QStringLiteral("KAYITLI"));
        // K1 to K3 were posted before this scope began. K4 is posted inside it and nothing commits
        // it, so a kill during the sleep leaves K4 pending. "ACIK" is printed after that post,
        // which tells the reader when the unit of work is really open.
        kivra::db::TransactionScope birim;
        if (!ekle(QStringLiteral("K4"))) return 1;
        yaz(QStringLiteral("ACIK"));
        QThread::sleep(120);
    }
    return 0;
}
