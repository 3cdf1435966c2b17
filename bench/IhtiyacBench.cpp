// Times a material requirement run end to end on the generated recipe book (2,000 recipes in four tiers)
// with 1,000 demands (approved open order lines of 1,000 items with a recipe), 1,000,000 stock ledger rows
// and 2,000 open purchase-order lines, in an embedded company database built from the real scripts:
// loading the book, the balances and awaited purchases by item and the order demand, exploding and
// writing the plan, its netted totals and the semi-finished inclusion, against the goal.
#include "BenchVeritabani.h"
#include "ReceteVerisi.h"
#include "production/rules/IhtiyacPlaniDeposu.h"
#include "production/rules/ReceteDeposu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace kivra::uretim;

namespace
{
// Fills a company database once, then runs the same chain of planning calls three times and prints
// the time of each step. receteVerisiUret has to come before ihtiyacVerisi, since the order lines,
// purchase lines and ledger rows name item codes it makes. Inside a round each result feeds a
// later call: the book and the order demand become a plan, and that plan's id leads to its totals
// and to the inclusion. The first step that fails ends the program with exit code 1.
bool ihtiyacVerisi(TDmo& dmo, int talepler, int hareketler, int alinanlar, int receteler)
{
    QSqlQuery q(dmo.pData());
    // Parent rows that the blocks below point at with fixed keys: order 1, request 1, warehouse
    // D1. They run before transaction(), so the rollback further down does not take them back.
    for (const char* s :
         {"INSERT INTO DEPOTANIMLARI VALUES ('D1', 'Ana Depo')",
          "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Alfa')",
          "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, DURUM) VALUES "
          "('1980-01-01', 'P1', 'Ayşe', 'Çelik', '2020-01-01', 0)",
          "INSERT INTO SIPARIS (ID, SIPARISNO, MUSTERIKODU, SIPARISTARIHI) VALUES (1, 'S1', 'C1', "
          "'2026-01-01')",
          "INSERT INTO TALEP (ID, TALEPTARIHI, SICILNO, TEDARIKCIKODU) VALUES (1, '2026-01-01', "
          "'P1', 'C1')"})
        if (!q.exec(QString::fromUtf8(s))) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    dmo.pData().transaction();
    const bool dolu =
        // Order lines of items R0000.. with a quantity beyond any stock, then the order approved.
        q.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                              "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (1, 'R' || "
                              "LPAD(:I, 4, '0'), 'AD', 100000 + :I); I = I + 1; END "
                              "RDB$SET_CONTEXT('USER_TRANSACTION', 'SIPARISONAY', '1'); "
                              "UPDATE SIPARIS SET KABULEDILDI = 1 WHERE ID = 1; "
                              "UPDATE SIPARISLER SET OK = 1 WHERE SIPARISID = 1; END")
                   .arg(talepler)) &&
        // Open purchase-order lines of bought-in items.
        q.exec(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                           "INSERT INTO TALEPLER (TALEPID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI) "
                           "VALUES (1, 'B' || LPAD(MOD(:I * 7, %1), 5, '0'), 'AD', 10, 1, 'TL'); I = I + 1; "
                           "END END")
                .arg(alinanlar)) &&
        // Ledger rows over every item of the book.
        q.exec(QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN WHILE (I < %1) DO BEGIN "
                   "K = MOD(:I * 7919, %2 + %3); "
                   "INSERT INTO STOKHAREKET (STOKKODU, DEPOKODU, ISLEM, GIRENMIKTAR, CIKANMIKTAR, TARIH, "
                   "KAYNAK) "
                   "VALUES (IIF(:K < %2, 'B' || LPAD(:K, 5, '0'), 'R' || LPAD(:K - %2, 4, '0')), 'D1', "
                   "IIF(MOD(:I, 2) = 0, 'G', 'C'), IIF(MOD(:I, 2) = 0, 3, 0), IIF(MOD(:I, 2) = 0, 0, 2), "
                   "DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), 'Satinalma'); I = I + 1; END END")
                   .arg(hareketler)
                   .arg(alinanlar)
                   .arg(receteler));
    if (!dolu) {
        std::fprintf(stderr, "data could not be made: %s\n", qPrintable(q.lastError().text()));
        dmo.pData().rollback();
        return false;
    }
    dmo.pData().commit();
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    kivra::db::useSharedEmbeddedEngine(dir.path() + QStringLiteral("/firebird"));
    TDmo dmo;
    // katman cuts the 2,000 recipes into four tiers, so the 1,000 demands, R0000 to R0999, cover
    // the first two. talepSayisi must not exceed receteler, and receteler must stay within 10,000
    // because the codes have four digits.
    constexpr int receteler = 2000, katman = 500, alinanlar = 5000, talepSayisi = 1000, hareketler = 1000000;
    // A folder given on the command line keeps the database made there for the next run.
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.path();
    // A database found here is measured as it stands and nothing is generated, so delete it after
    // changing the counts above.
    if (QFile::exists(klasor + QStringLiteral("/SIRKET.FDB"))) {
        dmo.pDataAyarlari.path = klasor + QStringLiteral("/SIRKET.FDB");
        if (!dmo.pDataBaglan()) return 1;
    } else {
        if (!benchVeritabani(dmo, klasor)) return 1;
        QElapsedTimer t;
        t.start();
        if (!receteVerisiUret(dmo, receteler, katman, alinanlar) ||
            !ihtiyacVerisi(dmo, talepSayisi, hareketler, alinanlar, receteler))
            return 1;
        std::printf("%d recipes, %d order lines, %d ledger rows made in %.1f s\n", receteler, talepSayisi,
                    hareketler, t.nsecsElapsed() / 1e9);
    }

    const QString b = QStringLiteral("pData");
    for (int tur = 0; tur < 3; ++tur) {
        QString hata;
        QElapsedTimer adim, toplam;
        toplam.start();
        adim.start();
        // The time is read before printing and the timer restarts after it, so the printing counts
        // in toplam but in no step.
        const auto yaz = [&](const char* ne, size_t satir) {
            std::printf("  %-44s %7zu rows %8.1f ms\n", ne, satir, adim.nsecsElapsed() / 1e6);
            adim.restart();
        };
        ReceteKitabi kitap;
        StokDurumu durum;
        std::vector<SiparisBakiyesi> bakiyeler;
        std::vector<PlanToplami> toplamlar, ym;
        // hata is captured by reference and read when dur is called, so it must hold the message
        // by then. malzemePlaniOlustur reports through its result instead, which is why y.hata is
        // copied first.
        const auto dur = [&] {
            std::fprintf(stderr, "run failed: %s\n", qPrintable(hata));
            return 1;
        };
        std::printf("run %d:\n", tur + 1);
        if (!receteKitabiYukle(b, kitap, &hata)) return dur();
        yaz("recipe book", size_t(kitap.receteSayisi()));
        if (!stokDurumuOku(b, durum, &hata)) return dur();
        yaz("balances and awaited purchases by item", size_t(durum.stok.size() + durum.bekleyen.size()));
        // durum from the step before is needed here and again for both netted totals.
        if (!siparisBakiyeleriOku(b, durum, bakiyeler, &hata)) return dur();
        yaz("order demand by item", bakiyeler.size());
        const IhtiyacYazimi y =
            malzemePlaniOlustur(b, QStringLiteral("P1"), kitap, siparisTalepleri(bakiyeler));
        if (!y.tamam) {
            hata = y.hata;
            return dur();
        }
        yaz("explosion written as a new plan", size_t(y.satirSayisi));
        if (!planToplamlariOku(b, y.planId, durum, toplamlar, &hata)) return dur();
        yaz("plan totals netted", toplamlar.size());
        if (!yariMamulDahilEt(b, kitap, y.planId, toplamlar, &hata)) return dur();
        yaz("semi-finished inclusion written", toplamlar.size());
        if (!planYmToplamlariOku(b, y.planId, durum, ym, &hata)) return dur();
        yaz("inclusion totals netted", ym.size());
        // The goal is only printed: a slower run still ends with exit code 0.
        std::printf("material requirement run end to end: %.2f s (goal < 3 s)\n",
                    toplam.nsecsElapsed() / 1e9);
    }
    return 0;
}
