// Times the equipment work on an embedded company database built from the real scripts: a year's maintenance
// plan for 1,000 machines with 10 periods each (one unit of work with prepared inserts), the same run again
// (it writes nothing), and the lists the equipment windows open on 20,000 requests and 20,000 calibrations.
#include "BenchVeritabani.h"
#include "platform/db/FbStatement.h"
#include "quality/rules/BakimPlani.h"
#include "shell/Dmo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    // No window is opened, so the application object without the GUI is enough.
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    kivra::db::useSharedEmbeddedEngine(dir.path() + QStringLiteral("/firebird"));
    TDmo dmo;
    if (!benchVeritabani(dmo, dir.path())) return 1;
    constexpr int makinalar = 1000, talepler = 20000;
    QSqlQuery q(dmo.pData());
    // One transaction spans all the inserts, so the rows reach other transactions together at the
    // commit and not statement by statement.
    dmo.pData().transaction();
    // The chain stops at the first statement that fails, which leaves its error in q. Machines get
    // the codes M00000 to M00999, and RETURNING ID ties each one's ten periods to it, with GUN
    // running 7, 47, 87 up to 367. Requests and calibrations pick their machine or device with
    // MOD(I, 1000), so each gets 20 of both; request 1,001 goes to M00001. Calibration dates
    // spread over 700 days from 2025-01-01. The person, department and device type come first
    // because later rows name their codes.
    const bool dolu =
        q.exec(QStringLiteral("INSERT INTO PERSONEL (SICILNO, ADI, SOYADI, DOGUMTARIHI, BASLAMATARIHI) "
                              "VALUES ('P1', 'Ali', 'Şahin', '1980-01-01', '2020-01-01')")) &&
        q.exec(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('KK', "
                              "'Kalite', 'P1')")) &&
        q.exec(
            QStringLiteral("INSERT INTO CIHAZTIPLERI (CIHAZTIPI, CIHAZTANIMI, TAKIPSORUMLU) VALUES ('OLCU', "
                           "'Ölçü', 'P1')")) &&
        q.exec(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; DECLARE J INTEGER; BEGIN "
                "WHILE (I < %1) DO BEGIN "
                "INSERT INTO BAKIMMAKINALARI (MAKINAKODU, MAKINATANIMI, URETIMPARABIRIMI) VALUES ('M' || "
                "LPAD(:I, 5, '0'), 'Makina ' || :I, 'TL') RETURNING ID INTO :K; J = 0; "
                "WHILE (J < 10) DO BEGIN INSERT INTO BAKIMPERIYODIKTANIMLARI (KARTID, PERIYODKODU, GUN) "
                "VALUES (:K, 'P' || :J, 7 + :J * 40); J = J + 1; END "
                "INSERT INTO CIHAZKARTI (CIHAZKODU, CIHAZTANIMI, CIHAZTIPI, KULLANILDIGIDEPARTMAN, "
                "KALIBRASYONSIKLIGI, SONKALIBRASYONTARIHI) VALUES ('C' || LPAD(:I, 5, '0'), 'Cihaz ' || :I, "
                "'OLCU', 'KK', 180, DATE '2026-01-01'); I = I + 1; END END")
                .arg(makinalar)) &&
        q.exec(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                "INSERT INTO BAKIMTALEP (TALEPSICILNO, MAKINAKODU) VALUES ('P1', 'M' || LPAD(MOD(:I, %2), 5, "
                "'0')); INSERT INTO KALIBRASYONLAR (CIHAZKODU, KALIBRASYONTARIHI, KALIBRASYONSONUCU, "
                "SICILNO) "
                "VALUES ('C' || LPAD(MOD(:I, %2), 5, '0'), DATEADD(MOD(:I, 700) DAY TO DATE '2025-01-01'), "
                "'Aktif', 'P1'); I = I + 1; END END")
                .arg(talepler)
                .arg(makinalar));
    // Ends the transaction whether or not the inserts worked. The error is still in q, because the
    // commit goes through the connection and not through this query.
    dmo.pData().commit();
    if (!dolu) {
        std::fprintf(stderr, "data could not be made: %s\n", qPrintable(q.lastError().text()));
        return 1;
    }

    // The range covers the whole year: it starts at midnight on 1 January and ends in the last
    // millisecond of 31 December, so times during the last day still fall inside it.
    const QDateTime bas(QDate(2027, 1, 1), QTime(0, 0));
    const QDateTime bit(QDate(2027, 12, 31), QTime(23, 59, 59, 999));
    QElapsedTimer t;
    t.start();
    auto sonuc = bakimPlaniOlustur(QStringLiteral("pData"), 0, bas, bit, 2027);
    std::printf("a year's plan, %d machines x 10 periods: %d rows in %.2f s (goal < 5 s)%s\n", makinalar,
                sonuc.yazilan, t.nsecsElapsed() / 1e9, sonuc.tamam ? "" : " FAILED");
    // Restarting drops the first run's time. The second call has the same arguments and meets the
    // rows the first one wrote, so it measures the cost of finding that they exist.
    t.restart();
    sonuc = bakimPlaniOlustur(QStringLiteral("pData"), 0, bas, bit, 2027);
    std::printf("the same run again: %d rows in %.2f s\n", sonuc.yazilan, t.nsecsElapsed() / 1e9);

    int n = 0;
    // The lists are read after the planning runs because the last one reads BAKIMPLANI. The
    // inserts above give no BAKIMSICILNO or FIRMAKODU; LEFT JOIN keeps such rows in the lists,
    // where an inner join would drop those without a partner. Sorting by ID after the date gives
    // rows with equal dates a fixed order.
    const struct {
        const char* ad;
        const char* sorgu;
    } listeler[] = {
        {"failure list",
         "SELECT T.ID, T.TALEPNO, T.MAKINAKODU, M.MAKINATANIMI, A.ADI, B.ADI FROM BAKIMTALEP T LEFT JOIN "
         "BAKIMMAKINALARI M ON M.MAKINAKODU = T.MAKINAKODU LEFT JOIN PERSONEL A ON A.SICILNO = "
         "T.TALEPSICILNO "
         "LEFT JOIN PERSONEL B ON B.SICILNO = T.BAKIMSICILNO ORDER BY T.TALEPZAMANI DESC, T.ID DESC"},
        {"calibration list", "SELECT K.ID, K.CIHAZKODU, C.CIHAZTANIMI, F.UNVANI, P.ADI FROM KALIBRASYONLAR K "
                             "LEFT JOIN CIHAZKARTI C "
                             "ON C.CIHAZKODU = K.CIHAZKODU LEFT JOIN CARIKART F ON F.HESAPKODU = K.FIRMAKODU "
                             "LEFT JOIN PERSONEL P ON "
                             "P.SICILNO = K.SICILNO ORDER BY K.KALIBRASYONTARIHI DESC, K.ID DESC"},
        {"device list", "SELECT * FROM PR_CIHAZTKARTLISTESI"},
        {"plan rows of all machines", "SELECT * FROM BAKIMPLANI ORDER BY MAKINAID, BASLAMA"},
    };
    for (const auto& l : listeler) {
        // The 0 asks for every row, so the time includes fetching to the end of the result and not
        // just the first screenful.
        const double ms = sorguSuresi(QString::fromUtf8(l.sorgu), 0, &n);
        std::printf("%s: %d rows in %.0f ms\n", l.ad, n, ms);
    }
    // Reaching this point gives 0 however long the lists took; the times are for reading, not for
    // pass or fail.
    return 0;
}
