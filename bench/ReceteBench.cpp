// Times the recipe book on 2,000 generated recipes in an embedded company database built from the real
// scripts: four tiers of 500 (finished products, then three tiers of semi-finished items), ten lines a
// recipe, every third line a semi-finished item of the next tier and the rest bought-in items. Prints
// loading the book and exploding 1,000 demands in memory, against their goals.
#include "BenchVeritabani.h"
#include "production/rules/ReceteDeposu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace kivra::uretim;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    kivra::db::useSharedEmbeddedEngine(dir.path() + QStringLiteral("/firebird"));
    TDmo dmo;
    if (!benchVeritabani(dmo, dir.path())) return 1;
    constexpr int receteler = 2000, katman = 500, alinanlar = 5000, talepSayisi = 1000;
    QElapsedTimer t;
    t.start();
    QSqlQuery q(dmo.pData());
    q.exec(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')"));
    dmo.pData().transaction();
    bool dolu =
        q.exec(QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                   "WHILE (I < %1) DO BEGIN INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES "
                   "('B' || LPAD(:I, 5, '0'), 'Alınan ' || :I, 'AD'); I = I + 1; END I = 0; "
                   "WHILE (I < %2) DO BEGIN INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES "
                   "('R' || LPAD(:I, 4, '0'), 'Reçeteli ' || :I, 'AD'); "
                   "INSERT INTO URETIMRECETESI (ID, STOKKODU, MIKTAR, BIRIM, URUNTIPI) VALUES (:I + 1, "
                   "'R' || LPAD(:I, 4, '0'), 1 + MOD(:I, 3), 'AD', IIF(:I < %3, 0, 1)); I = I + 1; END END")
                   .arg(alinanlar)
                   .arg(receteler)
                   .arg(katman));
    std::printf("items and headers made in %.1f s\n", t.nsecsElapsed() / 1e9);
    dolu =
        dolu &&
        // Lines from the lowest tier up, so that each cycle check walks a finished subtree.
        q.exec(QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE I INTEGER; DECLARE J INTEGER; DECLARE K INTEGER; BEGIN "
                   "I = %1 - 1; WHILE (I >= 0) DO BEGIN J = 0; WHILE (J < 10) DO BEGIN "
                   "IF (I < %1 - %2 AND MOD(J, 3) = 0) THEN "
                   "  K = %2 * (I / %2 + 1) + MOD(I * 7 + J * 13, %2); ELSE K = -1; "
                   "INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (:I + 1, "
                   "IIF(:K >= 0, 'R' || LPAD(:K, 4, '0'), 'B' || LPAD(MOD(:I * 31 + :J * 17, %3), 5, '0')), "
                   "'AD', 1 + MOD(:I + :J, 5)); J = J + 1; END I = I - 1; END END")
                   .arg(receteler)
                   .arg(katman)
                   .arg(alinanlar));
    dmo.pData().commit();
    if (!dolu) {
        std::fprintf(stderr, "data could not be made: %s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    std::printf("%d recipes, %d lines made in %.1f s\n", receteler, receteler * 10, t.nsecsElapsed() / 1e9);

    ReceteKitabi kitap;
    double enIyi = 1e9, ilk = 0;
    for (int i = 0; i < 5; ++i) {
        t.restart();
        QString hata;
        if (!receteKitabiYukle(QStringLiteral("pData"), kitap, &hata)) {
            std::fprintf(stderr, "book could not be loaded: %s\n", qPrintable(hata));
            return 1;
        }
        const double ms = t.nsecsElapsed() / 1e6;
        if (i == 0) ilk = ms;
        enIyi = std::min(enIyi, ms);
    }
    std::printf("loading the book (%d recipes): first %.1f ms, best %.1f ms (goal < 500 ms)\n",
                kitap.receteSayisi(), ilk, enIyi);

    std::vector<Talep> talepler;
    for (int k = 0; k < talepSayisi; ++k)
        talepler.push_back(
            {QStringLiteral("R%1").arg((k * 7) % katman, 4, 10, QLatin1Char('0')), double(1 + k % 10)});
    for (int sinir : {6, 5}) {
        enIyi = 1e9;
        size_t satir = 0, uyari = 0;
        for (int i = 0; i < 5; ++i) {
            t.restart();
            const Patlatma p = patlat(kitap, talepler, sinir);
            enIyi = std::min(enIyi, t.nsecsElapsed() / 1e6);
            satir = p.satirlar.size();
            uyari = p.uyarilar.size();
        }
        std::printf(
            "exploding %d demands, level cap %d: %zu rows, %zu warnings, best %.1f ms (goal < 100 ms)\n",
            talepSayisi, sinir, satir, uyari, enIyi);
    }
    return 0;
}
