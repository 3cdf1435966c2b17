// Eight workstations saving at once over a private Firebird server: prints the share of saves that fail.
// Each writer edits a row of its own (no real conflict), so the goal is 0 %.
#include "tests/support/OzelSunucu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <functional>

#include <cstdio>

// Starts a private server with a copy of the company database, gives each writer a row, and runs
// eight station processes twice: once editing those rows, once taking order numbers. The stations
// report by lines on their standard output, which calistir counts into successes and failures. The
// failure share is only printed; the exit code is 1 just when the server or the copy cannot be
// had.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString neden;
    OzelSunucu* sunucu = OzelSunucu::ortak(&neden);
    if (!sunucu) {
        std::printf("sunucu yok: %s\n", neden.toUtf8().constData());
        return 1;
    }
    QString hata;
    if (sunucu->sirketKopyasi(QStringLiteral("BENCH.FDB"), &hata).isEmpty()) {
        std::printf("%s\n", hata.toUtf8().constData());
        return 1;
    }
    const auto ayarlar = sunucu->ayarlar(QStringLiteral("BENCH.FDB"));
    constexpr int kYazici = 8, kKayit = 100, kNumara = 25;
    {
        // Row i belongs to writer i, whose number is passed to the station as an argument. The
        // connection is closed before any station starts.
        QSqlDatabase db = kivra::db::openConnection(QStringLiteral("hazirlik"), ayarlar);
        QSqlQuery q(db);
        for (int i = 1; i <= kYazici; ++i)
            q.exec(QStringLiteral("INSERT INTO LOKASYON (ID, LOKASYONKODU) VALUES (%1, 'Y%1')").arg(i));
        db.close();
    }
    auto calistir = [&](const char* baslik, const QString& is, const std::function<QStringList(int)>& ek) {
        std::vector<std::unique_ptr<QProcess>> yazicilar;
        QElapsedTimer t;
        t.start();
        // All the stations are started before the first one is waited for, otherwise they would
        // run one after another and not compete.
        for (int i = 1; i <= kYazici; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral(KIVRA_ISTASYON),
                     QStringList{is, ayarlar.path, ayarlar.user, ayarlar.password} + ek(i));
            yazicilar.push_back(std::move(p));
        }
        int tamam = 0, basarisiz = 0;
        for (auto& p : yazicilar) {
            p->waitForFinished(600000);
            for (const QString& satir :
                 QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'))) {
                // NO and HATA lines count one each, while a BITTI line carries its own count:
                // BITTI 97 with three HATA lines makes 97 + 3 = 100 saves, 3.0 % failed.
                if (satir.startsWith(QLatin1String("NO "))) ++tamam;
                if (satir.startsWith(QLatin1String("HATA"))) ++basarisiz;
                if (satir.startsWith(QLatin1String("BITTI ")))
                    tamam += satir.section(QLatin1Char(' '), 1, 1).toInt();
            }
        }
        const int toplam = tamam + basarisiz;
        std::printf("%-40s %5d kayıt, %4d başarısız: %%%.1f  (%lld ms)\n", baslik, toplam, basarisiz,
                    toplam ? 100.0 * basarisiz / toplam : 0.0, qint64(t.elapsed()));
    };
    std::printf("Sekiz eşzamanlı yazıcı, Firebird sunucusu 127.0.0.1:%d\n", sunucu->port());
    calistir("Her biri kendi satırını düzenleyen", QStringLiteral("yaz"), [&](int i) {
        return QStringList{QString::number(i), QString::number(kKayit)};
    });
    calistir("Sipariş numarası alan", QStringLiteral("numara"),
             [&](int) { return QStringList{QString::number(kNumara)}; });
    return 0;
}
