// Times the recipe book on 2,000 generated recipes in an embedded company database built from the real
// scripts: four tiers of 500 (finished products, then three tiers of semi-finished items), ten lines a
// recipe, every third line a semi-finished item of the next tier and the rest bought-in items. Prints
// loading the book and exploding 1,000 demands in memory, against their goals.
#include "BenchVeritabani.h"
#include "ReceteVerisi.h"
#include "production/rules/ReceteDeposu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
    if (!receteVerisiUret(dmo, receteler, katman, alinanlar)) return 1;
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
