// Times the stock lists on 50,000 items and 1,000,000 ledger rows in an embedded company database built
// from the real scripts: the balance list (its window reads every row when it opens), one item's balance,
// and the critical-stock list (a tenth of the items take part in it).
#include "BenchVeritabani.h"
#include "commercial/TicariServisleri.h"
#include "platform/db/FbStatement.h"
#include "shell/Dmo.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

// Generates items, opening balances and ledger rows in one transaction, then times the list
// queries through sorguSuresi and single balances through StokBakiye. sorguSuresi returns
// milliseconds and puts the number of rows in n, which is reused from one query to the next. The
// shared engine is set up before the database is made. Goals are printed only, and a missed one
// leaves the exit code at 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    kivra::db::useSharedEmbeddedEngine(dir.path() + QStringLiteral("/firebird"));
    TDmo dmo;
    if (!benchVeritabani(dmo, dir.path())) return 1;
    constexpr int kalemler = 50000, hareketler = 1000000;
    QElapsedTimer t;
    t.start();
    QSqlQuery q(dmo.pData());
    for (const char* s : {"INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')",
                          "INSERT INTO DEPOTANIMLARI VALUES ('D1', 'Ana Depo')",
                          "INSERT INTO DEPOTANIMLARI VALUES ('D2', 'Üretim Depo')"})
        q.exec(QString::fromUtf8(s));
    dmo.pData().transaction();
    // 7919 shares no factor with 50,000, so each item gets 1,000,000 / 50,000 = 20 ledger rows. As
    // 50,000 is even, an item's number has the parity of I: even items only receive, odd ones only
    // issue. The flagged items end in 5, so they lose 20 * 2 = 40 from an opening of at most 69
    // and land at 29 or less, under the critical level of 50. Item 15, for example, goes from 15
    // to -25.
    const bool dolu =
        q.exec(QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                   "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM, SEVIYEUYARISI, KRITIKSEVIYE) VALUES "
                   "('S' || LPAD(:I, 6, '0'), 'Kalem ' || :I, 'AD', IIF(MOD(:I, 10) = 5, 1, 0), 50); "
                   "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('S' || LPAD(:I, 6, '0'), "
                   "'D1', MOD(:I, 70)); I = I + 1; END END")
                   .arg(kalemler)) &&
        q.exec(QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                   "INSERT INTO STOKHAREKET (STOKKODU, DEPOKODU, ISLEM, GIRENMIKTAR, CIKANMIKTAR, TARIH, "
                   "KAYNAK) VALUES ('S' || LPAD(MOD(:I * 7919, %2), 6, '0'), IIF(MOD(:I, 3) = 0, 'D2', "
                   "'D1'), IIF(MOD(:I, 2) = 0, 'G', 'C'), IIF(MOD(:I, 2) = 0, 3, 0), IIF(MOD(:I, 2) = 0, "
                   "0, 2), DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), 'Satinalma'); I = I + 1; END END")
                   .arg(hareketler)
                   .arg(kalemler));
    dmo.pData().commit();
    if (!dolu) {
        std::fprintf(stderr, "data could not be made\n");
        return 1;
    }
    std::printf("%d items, %d ledger rows made in %.1f s\n", kalemler, hareketler, t.nsecsElapsed() / 1e9);

    int n = 0;
    const QString liste = QStringLiteral("SELECT SK, SC, BR, DV, GM, CM, DV + GM - CM FROM PR_STOKBAKLISTE");
    sorguSuresi(liste, 100, &n); // warm the cache once
    double ms = sorguSuresi(liste, 100, &n);
    std::printf("stock balance list, first page (%d rows): %.1f ms\n", n, ms);
    // A limit of 0 reads the whole list, where 100 stops after the first page.
    ms = sorguSuresi(liste, 0, &n);
    std::printf("stock balance list, all %d rows, as its window opens: %.1f ms (goal < 2 s)\n", n, ms);
    ms = sorguSuresi(QStringLiteral("SELECT SK, DV + GM - CM FROM PR_STOKBAKDEPOLISTE('D2')"), 100, &n);
    std::printf("one warehouse's list, first page (%d rows): %.1f ms\n", n, ms);

    constexpr int adet = 2000;
    double toplam = 0;
    t.restart();
    // Steps of 23 pick 2,000 different items, from S000000 to S045977 (1999 * 23), so no balance
    // is asked for twice. The modulo would wrap only past item 49,999.
    for (int i = 0; i < adet; ++i)
        toplam += ticariAramalari().StokBakiye(
            QStringLiteral("S%1").arg(i * 23 % kalemler, 6, 10, QLatin1Char('0')));
    std::printf("one item's balance: %.3f ms each over %d items (goal < 5 ms; sum %.0f)\n",
                t.nsecsElapsed() / 1e6 / adet, adet, toplam);

    ms = sorguSuresi(
        QStringLiteral(
            "SELECT K.SK, K.DEVIR + K.GMIKTAR - K.CMIKTAR - K.KRITIKSEVIYE FROM SP_STOKKRITIKKONTOL K "
            "WHERE K.DEVIR + K.GMIKTAR - K.CMIKTAR < K.KRITIKSEVIYE"),
        0, &n);
    std::printf("critical-stock list (%d rows of %d flagged items): %.1f ms (goal < 1 s)\n", n, kalemler / 10,
                ms);
    return 0;
}
