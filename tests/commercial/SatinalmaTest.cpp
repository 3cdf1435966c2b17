/*
 * Runs the purchasing rules against a real database and drives the purchasing windows as a user
 * would. The fixture's helpers write orders and receipts with plain SQL, so numbers, closing
 * flags, ledger rows and notices seen afterwards come from the database itself. Window tests first
 * register what is to happen inside a window with ui_->ekran, then call showModal, which runs that
 * callback; results are carried out in captured variables and checked with the tables once the
 * window has closed. Where one window opens another, both callbacks must be registered before the
 * outer one is shown.
 */
#include "StokTest.h"

#include "tests/support/EkranGoruntusu.h"

#include "commercial/TfrmCariListe.h"
#include "commercial/TfrmCariMusteriFiyatListesi.h"
#include "commercial/TfrmSatinalmaHareket.h"
#include "commercial/TfrmSatinalmaParametreleri.h"
#include "commercial/TfrmSatinalmaSiparisListesi.h"
#include "commercial/TfrmStokListesi.h"
#include "commercial/TfrmTalepler.h"
#include "commercial/TfrmTedarikPerformansHesap.h"
#include "commercial/TfrmTedarikciFiyat.h"
#include "commercial/TfrmTedarikciPerformansi.h"
#include "commercial/TfrmTedarikciStokListe.h"
#include "commercial/TicariServisleri.h"
#include "commercial/rules/SatinalmaKurallari.h"
#include "commercial/rules/StokKurallari.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QSqlError>

// Purchase orders, receipts and price lists over the stock fixture: P1 logged in, order 300 of C1 with
// line 900 (A1, 100 at 1 TL).
class SatinalmaTest : public StokTest
{
protected:
    // The base set-up has to come first: dmo_ is used right after it. P1 is also the user whom
    // abone() subscribes by default and under whom siparis() writes its orders.
    void SetUp() override
    {
        StokTest::SetUp();
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    }
    // Subscribes a user to an action by its number. The INSERT takes the action's ID through a
    // SELECT, so a number missing from KIVRAAKSIYON inserts no row and raises no error. For action
    // 20 the subscription also serves as the approval right.
    void abone(int olay, const char* sicil = "P1")
    {
        sql(QStringLiteral(
                "INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) SELECT ID, '%1' FROM KIVRAAKSIYON "
                "WHERE AKSIYONNO = %2")
                .arg(QLatin1String(sicil))
                .arg(olay));
    }
    // An order of C1 with lines (item, quantity); returns its id.
    int siparis(const QList<QPair<const char*, double>>& satirlar, const char* termin = "2026-02-01")
    {
        // The id is drawn before the insert because the lines below need it as their TALEPID and
        // the caller needs it for its queries.
        const int id = yeniId("GEN_TALEP_ID");
        sql(QStringLiteral(
                "INSERT INTO TALEP (ID, TALEPTARIHI, SICILNO, TEDARIKCIKODU) VALUES (%1, '2026-01-10', "
                "'P1', 'C1')")
                .arg(id));
        // Each line gets unit AD, price 2 TL and the same deadline. An empty list leaves a header
        // without lines, which the supplier price test uses as its starting point.
        for (const auto& [stok, miktar] : satirlar)
            sql(QStringLiteral(
                    "INSERT INTO TALEPLER (TALEPID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI, "
                    "TERMINTARIHI) VALUES (%1, '%2', 'AD', %3, 2, 'TL', '%4')")
                    .arg(id)
                    .arg(QLatin1String(stok))
                    .arg(miktar)
                    .arg(QLatin1String(termin)));
        return id;
    }
    // Finds the line of an item within an order. If the item occurs twice, MIN picks the line with
    // the lowest ID; if it does not occur, the NULL result becomes 0.
    int satir(int talepId, const char* stok)
    {
        return deger(QStringLiteral("SELECT MIN(ID) FROM TALEPLER WHERE TALEPID = %1 AND STOKKODU = '%2'")
                         .arg(talepId)
                         .arg(QLatin1String(stok)))
            .toInt();
    }
    // Writes a receipt header for C1 into warehouse D1. ISLEM "G" is a receipt and "C" a return;
    // the lines carry their own copy of it, so a return must pass "C" both here and to gelen().
    int fis(const char* islem = "G", const char* tarih = "2026-01-20")
    {
        const int id = yeniId("GEN_TALEPGELEN_ID");
        sql(QStringLiteral(
                "INSERT INTO TALEPGELEN (ID, MUSTERIKODU, TARIH, ISLEM, DEPOKODU) VALUES (%1, 'C1', "
                "'%2', '%3', 'D1')")
                .arg(id)
                .arg(QLatin1String(tarih), QLatin1String(islem)));
        return id;
    }
    // Adds a receipt line whose item, account, unit, price and currency are copied from the order
    // line it refers to. If siparisSatiri does not exist, the SELECT yields no row: nothing is
    // inserted, yet an id is still returned.
    int gelen(int fisId, int siparisSatiri, double miktar, int kapat = 0, const char* islem = "G",
              const char* tarih = "2026-01-20", const char* sonuc = "KABUL")
    {
        const int id = yeniId("GEN_TALEPGELENLER_ID");
        // Each arg() call fills the lowest numbered markers still left, not the next ones in the
        // text. The four numbers therefore take %1 to %4, the three strings %5 to %7 (islem,
        // tarih, sonuc), and the order line %8, so the order of the calls must stay as it is.
        sql(QStringLiteral(
                "INSERT INTO TALEPGELENLER (ID, TALEPGELENID, TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, "
                "BIRIMFIYAT, PARABIRIMI, SONUC, ISLEM, DEPOKODU, SATINALINANID, KAPATILDI) SELECT %1, %2, "
                "'%6', STOKKODU, CARIKOD, BIRIM, %3, BIRIMFIYAT, PARABIRIMI, '%7', '%5', 'D1', ID, %4 "
                "FROM TALEPLER WHERE ID = %8")
                .arg(id)
                .arg(fisId)
                .arg(miktar)
                .arg(kapat)
                .arg(QLatin1String(islem), QLatin1String(tarih), QString::fromUtf8(sonuc))
                .arg(siparisSatiri));
        return id;
    }
};

// The approval is written only for holders of the right, checked where it is written; a withdrawal
// clears approver and time; the subscribers of event 30 are told once.
TEST_F(SatinalmaTest, ApprovalIsWrittenOnlyWithTheRight)
{
    const int t = siparis({{"A1", 10}, {"B1", 5}});
    // A subscription to event 30 makes P1 a receiver of the approval notice but gives no right to
    // approve, so the next call has to fail.
    abone(30, "P1");
    QString hata;
    EXPECT_FALSE(satinalma::onayYaz(QStringLiteral("pData"), t, true, QStringLiteral("P1"), &hata));
    EXPECT_EQ(hata, satinalma::kOnayYetkisiYok);
    // The refusal must leave no half-written approval: neither a line nor the header may be
    // marked. This count runs over the lines of all orders, including order 300.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TALEPLER WHERE TALEPOK = 1")), 0.0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT TALEPOK FROM TALEP WHERE ID = %1").arg(t)), 0.0);

    // Action 20 is the one that carries the approval right; from here on the same call succeeds.
    abone(20, "P1");
    // The second round approves an order that was approved and withdrawn before. That repetition
    // is what lets the last check tell one rewritten notice from two separate ones.
    for (int tur = 0; tur < 2; ++tur) {
        ASSERT_TRUE(satinalma::onayYaz(QStringLiteral("pData"), t, true, QStringLiteral("P1"), &hata))
            << hata.toStdString();
        EXPECT_EQ(deger(QStringLiteral("SELECT ONAYSICILNO FROM TALEP WHERE ID = %1").arg(t)).toString(),
                  QStringLiteral("P1"));
        EXPECT_FALSE(deger(QStringLiteral("SELECT ONAYZAMANI FROM TALEP WHERE ID = %1").arg(t)).isNull());
        // The approval goes down to the lines: both lines of the order are marked, and the
        // withdrawal below brings the count back to 0.
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM TALEPLER WHERE TALEPID = %1 AND TALEPOK = 1").arg(t)),
            2.0);
        ASSERT_TRUE(satinalma::onayYaz(QStringLiteral("pData"), t, false, QStringLiteral("P1"), &hata));
        EXPECT_TRUE(deger(QStringLiteral("SELECT ONAYSICILNO FROM TALEP WHERE ID = %1").arg(t)).isNull());
        EXPECT_TRUE(deger(QStringLiteral("SELECT ONAYZAMANI FROM TALEP WHERE ID = %1").arg(t)).isNull());
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM TALEPLER WHERE TALEPID = %1 AND TALEPOK = 1").arg(t)),
            0.0);
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE SATIN_ONAY_OK_ID = %1").arg(t)),
              1.0)
        << "a second approval rewrites the notice";
}

// New orders tell the subscribers of events 10 and 20 with the order's number.
TEST_F(SatinalmaTest, NewOrderNotifiesEventsTenAndTwenty)
{
    // The subscriptions must exist before the order, because the notices are written when the
    // order is inserted.
    abone(10, "P1");
    abone(20, "P1");
    const int t = siparis({{"A1", 1}});
    // siparis() gives no EMIRNO, so a number found here was assigned by the database at the
    // insert.
    const QString no = deger(QStringLiteral("SELECT EMIRNO FROM TALEP WHERE ID = %1").arg(t)).toString();
    EXPECT_FALSE(no.isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT ACIKLAMA FROM BILGILENDIRME WHERE SATIN_TALEP_ID = %1").arg(t))
                  .toString(),
              QStringLiteral("Satınalma Talep Bilgilendirme:") + no +
                  QStringLiteral("  no'lu Satınalma Talebi Yapılmıştır..."));
    // The two notices are linked by different columns: event 10 through SATIN_TALEP_ID, event 20
    // through SATIN_ONAY_ID.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT BILGI FROM BILGILENDIRME WHERE SATIN_ONAY_ID = %1").arg(t)).toString(),
        QStringLiteral("Satinalma Onayi"));
    EXPECT_EQ(deger(QStringLiteral("SELECT EMIRNO FROM TALEPLER WHERE TALEPID = %1").arg(t)).toString(), no)
        << "lines carry their header's number";
}

// Two workstations saving an order at once both save, each with a number of its own.
TEST_F(SatinalmaTest, TwoWorkstationsSavingOrdersAtOnceGetDifferentNumbers)
{
    // Inserts an order on the given connection and reads its number back in the same statement
    // through RETURNING. A failure comes back as text starting with "hata", so the checks below
    // can show the database's message instead of an empty number.
    auto ekle = [](QSqlDatabase db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral(
                "INSERT INTO TALEP (TALEPTARIHI, SICILNO, TEDARIKCIKODU) VALUES (CURRENT_DATE, "
                "'P1', 'C1') RETURNING EMIRNO")) ||
            !q.next())
            return QStringLiteral("hata: ") + q.lastError().text();
        return q.value(0).toString();
    };
    QString birinci, ikinci;
    ASSERT_NO_FATAL_FAILURE(
        ikiIstasyon([&](QSqlDatabase a) { birinci = ekle(a); }, [&](QSqlDatabase b) { ikinci = ekle(b); }));
    EXPECT_FALSE(birinci.startsWith(QLatin1String("hata"))) << birinci.toStdString();
    EXPECT_FALSE(ikinci.startsWith(QLatin1String("hata"))) << ikinci.toStdString();
    EXPECT_NE(birinci, ikinci);
    // COUNT(DISTINCT) skips NULL, so this equality fails for a repeated number and also for an
    // order left without one.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT EMIRNO) FROM TALEP")),
              sayi(QStringLiteral("SELECT COUNT(*) FROM TALEP")));
}

// A closing receipt line closes its order line and the order; unticking it reopens nothing; deleting it
// reopens the line only when no other receipt line closes it; the close box closes and reopens all.
TEST_F(SatinalmaTest, ReceiptLinesCloseAndReopenOrderLines)
{
    const int t = siparis({{"A1", 10}, {"B1", 5}});
    const int a = satir(t, "A1"), b = satir(t, "B1");
    // Returns the flag as a number, so that the two lines can be checked with one sum further
    // down: 2 means both closed, 0 both open.
    auto kapali = [&](int id) {
        return sayi(QStringLiteral("SELECT KAPATILDI FROM TALEPLER WHERE ID = %1").arg(id));
    };
    auto baslik = [&] { return sayi(QStringLiteral("SELECT KAPAT FROM TALEP WHERE ID = %1").arg(t)); };
    const int f = fis();
    // Only 4 of the 10 ordered pieces arrive, but the line is marked as closing. The order line
    // closes on that mark, not on the quantity received.
    const int g1 = gelen(f, a, 4, 1);
    EXPECT_EQ(kapali(a), 1.0);
    EXPECT_EQ(baslik(), 0.0) << "B1 is still open";
    const int g2 = gelen(f, b, 5, 1);
    EXPECT_EQ(baslik(), 1.0);
    // g2 loses its mark but its order line stays closed. Only a deletion, tested next, can reopen
    // a line from the receipt side.
    sql(QStringLiteral("UPDATE TALEPGELENLER SET KAPATILDI = 0 WHERE ID = %1").arg(g2));
    EXPECT_EQ(kapali(b), 1.0) << "unticking does not reopen";
    // A1's line now has two closing receipt lines, g1 and g3. Deleting g1 must leave it closed,
    // and deleting g3, the last one, must open it.
    const int g3 = gelen(f, a, 6, 1);
    sql(QStringLiteral("DELETE FROM TALEPGELENLER WHERE ID = %1").arg(g1));
    EXPECT_EQ(kapali(a), 1.0) << "another receipt line still closes it";
    sql(QStringLiteral("DELETE FROM TALEPGELENLER WHERE ID = %1").arg(g3));
    EXPECT_EQ(kapali(a), 0.0);
    // The header follows its lines: B1 is still closed here, but one open line is enough to open
    // the order again.
    EXPECT_EQ(baslik(), 0.0);

    QString hata;
    // Closing by the box works on lines in mixed states, A1 open and B1 closed, and brings them
    // and the header to the same value.
    ASSERT_TRUE(satinalma::kapatYaz(QStringLiteral("pData"), t, true, &hata));
    EXPECT_EQ(kapali(a) + kapali(b), 2.0);
    EXPECT_EQ(baslik(), 1.0);
    ASSERT_TRUE(satinalma::kapatYaz(QStringLiteral("pData"), t, false, &hata));
    EXPECT_EQ(kapali(a) + kapali(b), 0.0);
    EXPECT_EQ(baslik(), 0.0);
}

// A receipt line reaches the stock ledger and the supplier's account; a return takes both back; the
// inspection rows of the item's criteria are made; the received quantity counts returns off.
TEST_F(SatinalmaTest, ReceiptReachesStockAndAccountLedgers)
{
    // The criterion and its link to A1 must be in place before the receipt line, because the
    // inspection rows are created when that line is inserted.
    sql(QStringLiteral("INSERT INTO GIRISKONTROLTANIMLARI (KRITERKODU, KRITERTANIMI) VALUES ('K1', 'Ölçü')"));
    sql(QStringLiteral("INSERT INTO KONTROLSTOKTANIMLARI (STOKKODU, KONTROLKODU) VALUES ('A1', 'K1')"));
    const int f = fis();
    const int g = gelen(f, 900, 10);
    EXPECT_EQ(depoBakiye("D1", "A1"), 10.0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT H.ALACAK FROM CARITICARIHAREKET H JOIN STOKHAREKET S ON S.ID = "
                                  "H.STOKHAREKETID WHERE S.SATINALINANID = %1")
                       .arg(g)),
              10.0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM GIRISKONTROLSONUCLARI WHERE HAREKETID = %1").arg(g)),
              1.0);
    // A return is given with a positive quantity; "C" decides its direction. The 3 pieces lower
    // the stock from 10 to 7 and appear on the account as BORC instead of ALACAK.
    const int iade = gelen(fis("C"), 900, 3, 0, "C");
    EXPECT_EQ(depoBakiye("D1", "A1"), 7.0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT H.BORC FROM CARITICARIHAREKET H JOIN STOKHAREKET S ON S.ID = "
                                  "H.STOKHAREKETID WHERE S.SATINALINANID = %1")
                       .arg(iade)),
              3.0);
    kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_SATINALMATOPLAMGELEN"),
                            {QStringLiteral("SATINALMAID")}, true);
    p.setParam(QStringLiteral("SATINALMAID"), 900);
    ASSERT_TRUE(p.exec());
    EXPECT_EQ(p.out(QStringLiteral("TOPLAMGELEN")).toDouble(), 7.0) << "a return never raises what came in";
    // Deleting the receipt header removes its 10 pieces from the ledger while the return of 3
    // stays, so the balance becomes -3. No lower limit of zero applies on this path.
    sql(QStringLiteral("DELETE FROM TALEPGELEN WHERE ID = %1").arg(f));
    EXPECT_EQ(depoBakiye("D1", "A1"), -3.0) << "the receipt's lines and ledger rows go with it";
}

// The performance measures of one line, case by case.
TEST(SatinalmaPerformans, FormulaTable)
{
    using namespace satinalma;
    // gecikenGun answers in days: -1 stands for a line without a delivery date, and a delivery
    // before the deadline counts as 0, not as a negative number. Keeping -1 free for the missing
    // date depends on that.
    const QDate termin(2026, 2, 10);
    EXPECT_EQ(gecikenGun(termin, {}), -1);
    EXPECT_EQ(gecikenGun(termin, termin), 0);
    EXPECT_EQ(gecikenGun(termin, termin.addDays(-1)), 0);
    EXPECT_EQ(gecikenGun(termin, termin.addDays(3)), 3);
    struct Miktar {
        double m, g, beklenen;
    };
    // With a tolerance of 5, 96 of 100 still scores 100, while 90 falls outside it and scores 90.
    // Too much is penalised too: 250 of 100 is 150 over and scores 0, not a negative value.
    for (const Miktar& c : {Miktar{100, 96, 100}, Miktar{100, 90, 90}, Miktar{100, 100, 100},
                            Miktar{100, 0, 0}, Miktar{100, 250, 0}})
        EXPECT_DOUBLE_EQ(miktarPerformansi(c.m, c.g, 5), c.beklenen) << c.g;
    // A line that was not delivered (-1) scores 0, not better than one in time. With the limits 1
    // and 5 the scores fit a loss of 100 / (5 - 1) = 25 points a day: 100 in time, 75 after one
    // day, 0 after four.
    EXPECT_DOUBLE_EQ(gecikmePerformansi(-1, 1, 5), 0);
    EXPECT_DOUBLE_EQ(gecikmePerformansi(0, 1, 5), 100);
    EXPECT_DOUBLE_EQ(gecikmePerformansi(1, 1, 5), 75);
    EXPECT_DOUBLE_EQ(gecikmePerformansi(4, 1, 5), 0);
    // Equal limits leave no span to divide the points over, so the result is all or nothing: 100
    // in time, 0 from the first late day.
    EXPECT_DOUBLE_EQ(gecikmePerformansi(0, 3, 3), 100) << "no scale: in time";
    EXPECT_DOUBLE_EQ(gecikmePerformansi(1, 3, 3), 0) << "no scale: late";
    EXPECT_DOUBLE_EQ(terminPerformansi(0, 5), 0);
    EXPECT_DOUBLE_EQ(terminPerformansi(100, 96), 96);
    PerformansAyarlari varsayilan;
    // The default weights add up to 75, so four perfect scores give 75 and not 100.
    EXPECT_DOUBLE_EQ(ortalamaPerformans(varsayilan, 100, 100, 100, 100), 75);
    // A missing last score drops out with its weight, and the others are not scaled up to make up
    // for it: 75 - 45 = 30 points are lost.
    EXPECT_DOUBLE_EQ(ortalamaPerformans(varsayilan, 100, 100, 100, std::nullopt), 45);
    PerformansAyarlari yuz;
    // Here the weights are 20 + 40 + 30 + 10 = 100, so four perfect scores reach the full 100.
    yuz.miktar = 20;
    yuz.kalite = 40;
    yuz.teslimat = 30;
    yuz.gecikme = 10;
    EXPECT_DOUBLE_EQ(ortalamaPerformans(yuz, 100, 100, 100, 100), 100);
}

// The lowest and highest supplier price in lira: lira has rate 1, another currency its rate of the day,
// and no value without one.
TEST_F(SatinalmaTest, SupplierMinMaxPriceWithAndWithoutRates)
{
    sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C2', 'Beta')"));
    // Adds one supplier's price for A1; only supplier, currency and price vary between the calls.
    auto fiyat = [&](const char* cari, const char* pb, double f) {
        sql(QStringLiteral(
                "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
                "SONFIYATTARIHI, BIRIM, VADEGUN, TESLIMATGUN) VALUES ('%1', 'A1', '%2', %3, '2026-01-01', "
                "'AD', 15, 7)")
                .arg(QLatin1String(cari), QLatin1String(pb))
                .arg(f));
    };
    fiyat("C1", "TL", 30);
    auto minmax = [&](const QDate& t) { return ticariAramalari().TedarikciFiyat(QStringLiteral("A1"), t); };
    // With a single price in lira both ends are that price, and no rate row is needed for it.
    EXPECT_DOUBLE_EQ(minmax(QDate(2026, 3, 1)).MINFIYAT, 30);
    EXPECT_DOUBLE_EQ(minmax(QDate(2026, 3, 1)).MAXFIYAT, 30);
    fiyat("C2", "USD", 2);
    // The 2 USD price is left out rather than counted as 0 or as 2 lira; either of those would
    // have pulled the minimum below 30.
    const auto yok = minmax(QDate(2026, 3, 1));
    EXPECT_DOUBLE_EQ(yok.MINFIYAT, 30) << "a currency without a rate gives no value";
    sql(QStringLiteral(
        "INSERT INTO DOVIZKURLARI (TARIH, KURKODU, ALIS, SATIS) VALUES ('2026-03-01', 'USD', 10, 20)"));
    const auto var = minmax(QDate(2026, 3, 1));
    // The minimum uses the ALIS rate and the maximum the SATIS rate: 2 x 10 = 20 and 2 x 20 = 40.
    // The lira price of 30 lies between them, so both ends must come from the converted price.
    EXPECT_DOUBLE_EQ(var.MINFIYAT, 20);
    EXPECT_DOUBLE_EQ(var.MAXFIYAT, 40);
}

// One supplier lists an item: SP_ILKTEDARIKCI (and SP_TEDARIKCIBUL over it) names it; two: none.
// SP_TEDARIKCIFIYAT gives the supplier's price, currency and terms.
TEST_F(SatinalmaTest, SingleSupplierOfAnItem)
{
    sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C2', 'Beta')"));
    auto ekle = [&](const char* cari) {
        sql(QStringLiteral(
                "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
                "SONFIYATTARIHI, BIRIM, VADEGUN, TESLIMATGUN) VALUES ('%1', 'A1', 'TL', 3, '2026-01-01', "
                "'AD', 15, 7)")
                .arg(QLatin1String(cari)));
    };
    // Returns the number of suppliers and hands out the name through mk. The name is trimmed, so
    // padding can neither spoil the comparison nor make an empty name look filled.
    auto ilk = [&](QString* mk) {
        kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_ILKTEDARIKCI"),
                                {QStringLiteral("SK")}, true);
        p.setParam(QStringLiteral("SK"), QStringLiteral("A1"));
        EXPECT_TRUE(p.exec());
        *mk = p.out(QStringLiteral("MK")).toString().trimmed();
        return p.out(QStringLiteral("V4")).toInt();
    };
    // Asks the same question through SP_TEDARIKCIBUL, whose outputs are TKOD and SAYI. Both
    // helpers run before and after the second supplier is added, so the two procedures have to
    // agree.
    auto bul = [&](QString* tkod) {
        kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_TEDARIKCIBUL"),
                                {QStringLiteral("STOKKODU")}, true);
        p.setParam(QStringLiteral("STOKKODU"), QStringLiteral("A1"));
        EXPECT_TRUE(p.exec());
        *tkod = p.out(QStringLiteral("TKOD")).toString().trimmed();
        return p.out(QStringLiteral("SAYI")).toInt();
    };
    QString mk, tkod;
    ekle("C1");
    EXPECT_EQ(ilk(&mk), 1);
    EXPECT_EQ(mk, QStringLiteral("C1"));
    EXPECT_EQ(bul(&tkod), 1);
    EXPECT_EQ(tkod, QStringLiteral("C1"));
    // Unlike the two lookups above, this one takes the supplier as well as the item, so its answer
    // does not depend on how many suppliers list the item.
    kivra::db::StoredProc fiyat(QStringLiteral("pData"), QStringLiteral("SP_TEDARIKCIFIYAT"),
                                {QStringLiteral("TK"), QStringLiteral("SK")}, true);
    fiyat.setParam(QStringLiteral("TK"), QStringLiteral("C1"));
    fiyat.setParam(QStringLiteral("SK"), QStringLiteral("A1"));
    ASSERT_TRUE(fiyat.exec());
    EXPECT_DOUBLE_EQ(fiyat.out(QStringLiteral("BFIYAT")).toDouble(), 3);
    EXPECT_EQ(fiyat.out(QStringLiteral("PBIRIM")).toString().trimmed(), QStringLiteral("TL"));
    EXPECT_EQ(fiyat.out(QStringLiteral("VADE")).toInt(), 15);
    EXPECT_EQ(fiyat.out(QStringLiteral("GUN")).toInt(), 7);
    // With a second supplier the choice is open: the count of 2 tells this apart from an item
    // nobody lists, and the name stays empty instead of being one of the two.
    ekle("C2");
    EXPECT_EQ(ilk(&mk), 2);
    EXPECT_TRUE(mk.isEmpty());
    EXPECT_EQ(bul(&tkod), 2);
    EXPECT_TRUE(tkod.isEmpty());
}

// The approval box: enabled only in mode 3 for a holder of the right; a click approves the order and
// its lines. With S4 on, an approved order is not changed by a user without the right.
TEST_F(SatinalmaTest, ApprovalBoxFollowsModeAndRight)
{
    const int t = siparis({{"A1", 10}});
    auto* w = dmo_->form<TfrmTalepler>();
    // One case: the mode the window opens in, whether P1 holds the right, and whether the box is
    // then expected to be enabled.
    struct Durum {
        int mod;
        bool yetki;
        bool acik;
    };
    // The same order serves the three cases, so the two refused ones must come first; the last one
    // approves it, and the S4 part below needs it approved.
    for (const Durum& d : {Durum{3, false, false}, Durum{2, true, false}, Durum{3, true, true}}) {
        SCOPED_TRACE(d.mod * 10 + d.yetki);
        if (d.yetki) abone(20, "P1");
        w->GirisModu = d.mod;
        w->KayitID = t;
        bool etkin = false;
        // The box state is only noted inside the window and compared after it closes. The click is
        // made wherever the box is enabled, so a wrongly enabled box would also show up as an
        // approval in the tables.
        ui_->ekran(QStringLiteral("TfrmTalepler"), [&](QDialog*) {
            EXPECT_EQ(w->dtTalep->value(QStringLiteral("ID")).toInt(), t);
            etkin = w->cbOnay->isEnabled();
            if (etkin) w->cbOnay->click();
        });
        dmo_->ui().showModal(w);
        EXPECT_EQ(etkin, d.acik);
        EXPECT_EQ(sayi(QStringLiteral("SELECT TALEPOK FROM TALEP WHERE ID = %1").arg(t)), d.acik ? 1.0 : 0.0);
        // MIN is 1 only if each line of the order is approved; a single line left out would give
        // 0.
        EXPECT_EQ(sayi(QStringLiteral("SELECT MIN(TALEPOK) FROM TALEPLER WHERE TALEPID = %1").arg(t)),
                  d.acik ? 1.0 : 0.0);
        // Taking the right away keeps the cases apart, and after the last case it leaves P1
        // without it, which the S4 check relies on.
        if (d.yetki) sql(QStringLiteral("DELETE FROM KIVRAAKSIYONLISTESI"));
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT ONAYSICILNO FROM TALEP WHERE ID = %1").arg(t)).toString(),
              QStringLiteral("P1"));

    // S4: the approved order is locked for P1, who no longer holds the right.
    sql(QStringLiteral("UPDATE YAZPARAMETRE SET S4 = 1 WHERE ID = 1"));
    // Mode 2 opens an existing order. KayitID still points to the order approved above.
    w->GirisModu = 2;
    ui_->temizle();
    // Starts as true so that the test also fails if the window's callback never runs. Neither the
    // header nor a line may enter edit.
    bool duzenlendi = true;
    ui_->ekran(QStringLiteral("TfrmTalepler"), [&](QDialog*) {
        duzenlendi = w->dtTalep->edit();
        if (w->dtSatir->edit()) duzenlendi = true;
    });
    dmo_->ui().showModal(w);
    EXPECT_FALSE(duzenlendi);
    EXPECT_TRUE(ui_->gosterilenler.join('|').contains(satinalma::kOnayliDegismez));
}

// An order saved in the window gets its number from the series at the save, and the window shows it;
// a missing order in mode 2 is told and opens nothing.
TEST_F(SatinalmaTest, OrderWindowShowsTheNumberTakenAtTheSave)
{
    auto* w = dmo_->form<TfrmTalepler>();
    w->GirisModu = 1;
    QString gosterilen, onizleme;
    ui_->ekran(QStringLiteral("TfrmTalepler"), [&](QDialog*) {
        ASSERT_TRUE(w->dtTalep->append());
        // The number shown while the order is new is only a preview; nothing reserves it, so
        // another order can take it before the save.
        onizleme = w->dtTalep->text(QStringLiteral("EMIRNO"));
        // Another workstation takes the previewed number meanwhile.
        sql(QStringLiteral(
            "INSERT INTO TALEP (TALEPTARIHI, SICILNO, TEDARIKCIKODU) VALUES (CURRENT_DATE, 'P1', 'C1')"));
        w->dtTalep->setValue(QStringLiteral("TEDARIKCIKODU"), QStringLiteral("C1"));
        // The save draws the final number. The window's dataset must take it over, or the user
        // would go on seeing the preview.
        ASSERT_TRUE(kivra::db::postAlone(w->dtTalep));
        gosterilen = w->dtTalep->text(QStringLiteral("EMIRNO"));
    });
    dmo_->ui().showModal(w);
    EXPECT_FALSE(gosterilen.isEmpty());
    EXPECT_NE(gosterilen, onizleme);
    // The number shown belongs to exactly one order, so the window shows its own saved order and
    // not the one inserted in between.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TALEP WHERE EMIRNO = '%1'").arg(gosterilen)), 1.0);

    w->GirisModu = 2;
    w->KayitID = 99999;
    ui_->temizle();
    // -1 means the handler was never called. The expected 0 therefore proves both that the window
    // was asked to open and that it was not visible afterwards.
    int gorundu = -1;
    // A handler of its own replaces ekran() here because the visibility itself is tested: the
    // dialog is shown, the event loop gets 50 ms to let the window withdraw, and only then is the
    // state read.
    ui_->pencereler[QStringLiteral("TfrmTalepler")] = [&](QDialog* d) {
        d->show();
        QTest::qWait(50);
        gorundu = d->isVisible();
        d->close();
        return 0;
    };
    dmo_->ui().showModal(w);
    EXPECT_EQ(gorundu, 0);
    EXPECT_TRUE(ui_->gosterilenler.join('|').contains(
        QStringLiteral("Dikkat..Satınalma Siparişi Bulunamamıştır...!")));
}

// Single and multi pick both take what remains of the order line; the picker refuses a sixteenth line
// and writes nothing into the order lines.
TEST_F(SatinalmaTest, ReceiptPicksTakeTheRemainingQuantity)
{
    const int t = siparis({{"A1", 10}, {"B1", 8}});
    const int a = satir(t, "A1"), b = satir(t, "B1");
    // After these receipts 10 - 4 = 6 pieces of A1 and 8 - 3 = 5 of B1 remain to be picked.
    gelen(fis(), a, 4);
    gelen(fis(), b, 3);
    auto* w = dmo_->form<TfrmSatinalmaHareket>();
    auto* p = dmo_->form<TfrmSatinalmaSiparisListesi>();
    // The order of the passes matters. The single pick takes the 6 remaining pieces of A1, so in
    // the multi pick A1 has nothing left and is reported, while B1 still yields its 5.
    for (bool coklu : {false, true}) {
        SCOPED_TRACE(coklu);
        w->GirisModu = 1;
        ui_->temizle();
        // The picker is opened from inside the receipt window by siparisSec(), so its callback has
        // to be waiting before the receipt window is shown.
        ui_->ekran(QStringLiteral("TfrmSatinalmaSiparisListesi"), [&](QDialog*) {
            // Order 300's line and the two of this order.
            ASSERT_EQ(p->liste()->rowCount(), 3);
            if (!coklu) {
                p->liste()->locate(QStringLiteral("ID"), a);
                // Stands in for the user's double click on the row; the row must be made current
                // first because the signal carries its number.
                emit p->izgara()->rowActivated(p->liste()->currentRow());
                return;
            }
            // Ticking the box switches the picker to multiple selection. Three lines are listed in
            // this pass too, so the used-up A1 line can still be selected, which is what leads to
            // the message checked below.
            p->cbSecKullan->setChecked(true);
            auto* sm = p->izgara()->selectionModel();
            sm->clearSelection();
            for (int r = 0; r < p->liste()->rowCount(); ++r) {
                // The rows are found by their ID, not by position, so the order in which the
                // picker sorts them does not matter.
                const int id = p->liste()->value(r, p->liste()->fieldIndex(QStringLiteral("ID"))).toInt();
                if (id == a || id == b)
                    sm->select(p->izgara()->model()->index(r, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            p->secilenleriAktar();
        });
        ui_->ekran(QStringLiteral("TfrmSatinalmaHareket"), [&](QDialog*) {
            w->dtGelen->setValue(QStringLiteral("MUSTERIKODU"), QStringLiteral("C1"));
            w->dtGelen->setValue(QStringLiteral("DEPOKODU"), QStringLiteral("D1"));
            w->siparisSec();
            // A pick can leave the new line in edit, and it must then be posted to reach the
            // table; lines that were already saved need nothing more.
            if (w->dtSatir->isEditing()) {
                ASSERT_TRUE(kivra::db::postAlone(w->dtSatir)) << ui_->gosterilenler.join('\n').toStdString();
            }
        });
        dmo_->ui().showModal(w);
        // The window has just saved its receipt, so the highest ID is the one of this pass.
        const int f = deger(QStringLiteral("SELECT MAX(ID) FROM TALEPGELEN")).toInt();
        EXPECT_EQ(sayi(QStringLiteral("SELECT COALESCE(SUM(MIKTAR), 0) FROM TALEPGELENLER WHERE TALEPGELENID "
                                      "= %1 AND SATINALINANID = %2")
                           .arg(f)
                           .arg(a)),
                  coklu ? 0.0 : 6.0)
            << "nothing remains of A1 after the single pick";
        if (coklu) {
            // One message for A1 alone: the used-up line is skipped and does not stop B1 from
            // being taken over.
            EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Kalan Miktarı Olmayan")).size(), 1);
            EXPECT_EQ(sayi(QStringLiteral("SELECT COALESCE(SUM(MIKTAR), 0) FROM TALEPGELENLER WHERE "
                                          "TALEPGELENID = %1 AND SATINALINANID = %2")
                               .arg(f)
                               .arg(b)),
                      5.0);
        }
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TALEPLER WHERE SEC <> 0")), 0.0)
        << "no marks left behind";

    // Sixteen selected lines are refused and the picker stays open.
    for (int i = 0; i < 16; ++i)
        siparis({{"A1", 1}});
    // The picker is opened directly here, so the supplier that siparisSec() would have provided
    // must be set by hand.
    p->MusteriKodu = QStringLiteral("C1");
    bool acik = false;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmSatinalmaSiparisListesi"), [&](QDialog*) {
        p->cbSecKullan->setChecked(true);
        auto* sm = p->izgara()->selectionModel();
        // Sixteen rows is one above the limit of 15, the smallest selection that must be refused.
        for (int r = 0; r < 16; ++r)
            sm->select(p->izgara()->model()->index(r, 0),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        p->secilenleriAktar();
        acik = p->isVisible();
    });
    dmo_->ui().showModal(p);
    EXPECT_TRUE(acik);
    // SecimOK stays 0, so a caller would not take the refused selection for a finished one.
    EXPECT_EQ(p->SecimOK, 0);
    EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("En Fazla 15 Adet Seçebilirsiniz.")));
}

// A return may take the warehouse to zero but not below; an edited return counts only its change.
TEST_F(SatinalmaTest, ReturnCannotTakeTheWarehouseBelowZero)
{
    // Puts 5 pieces of A1 into D1: a return of 6 must be refused and one of 5 must pass.
    gelen(fis(), 900, 5);
    auto* w = dmo_->form<TfrmSatinalmaHareket>();
    w->GirisModu = 1;
    // Each flag starts opposite to the expected result, so a callback that stops early or never
    // runs cannot let the test pass.
    bool fazla = true, tam = false, duzeltme = false;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmSatinalmaHareket"), [&](QDialog*) {
        w->dtGelen->setValue(QStringLiteral("MUSTERIKODU"), QStringLiteral("C1"));
        w->dtGelen->setValue(QStringLiteral("DEPOKODU"), QStringLiteral("D1"));
        w->dtGelen->setValue(QStringLiteral("ISLEM"), QStringLiteral("C"));
        // The header is saved before a line is added, so the line belongs to a receipt that
        // already exists and is known as a return.
        ASSERT_TRUE(kivra::db::postAlone(w->dtGelen));
        ASSERT_TRUE(w->dtSatir->append());
        for (auto [a, v] : {std::pair{"STOKKODU", QVariant("A1")},
                            {"BIRIM", "AD"},
                            {"PARABIRIMI", "TL"},
                            {"BIRIMFIYAT", 1},
                            {"SATINALINANID", 900},
                            {"MIKTAR", 6}})
            w->dtSatir->setValue(QLatin1String(a), v);
        // 5 - 6 = -1, so the save is refused. The line keeps its values, and correcting the
        // quantity to 5 is enough to save it.
        fazla = kivra::db::postAlone(w->dtSatir);
        EXPECT_TRUE(w->dtSatir->isEditing()) << "the refused line stays in edit";
        w->dtSatir->setValue(QStringLiteral("MIKTAR"), 5);
        tam = kivra::db::postAlone(w->dtSatir);
        // Edited to the same quantity it passes: its own 5 are counted back.
        if (w->dtSatir->edit()) {
            w->dtSatir->setValue(QStringLiteral("LOTNO"), QStringLiteral("L1"));
            // The warehouse is at 0 by now. The check passes only if the line's own 5 are first
            // added back: 0 + 5 - 5 = 0.
            duzeltme = kivra::db::postAlone(w->dtSatir);
        }
    });
    dmo_->ui().showModal(w);
    EXPECT_FALSE(fazla);
    EXPECT_TRUE(tam);
    EXPECT_TRUE(duzeltme);
    EXPECT_EQ(depoBakiye("D1", "A1"), 0.0);
    // The message appears once, for the line of 6; neither the exact return nor its edit may raise
    // it again.
    EXPECT_EQ(ui_->gosterilenler.filter(stok::kEksiBakiye).size(), 1);
}

// Group sync rebuilds the lists of the leader's group only; a copy into a non-empty list is refused.
TEST_F(SatinalmaTest, CustomerPriceGroupSyncAndCopy)
{
    // FIYATGRUBU names the leader of a customer's group: M1 and M2 follow L, while X follows C1
    // and serves as the outsider that a sync of L must not touch.
    for (const char* s : {"INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('L', 'Lider')",
                          "INSERT INTO CARIKART (HESAPKODU, UNVANI, FIYATGRUBU) VALUES ('M1', 'Üye 1', 'L')",
                          "INSERT INTO CARIKART (HESAPKODU, UNVANI, FIYATGRUBU) VALUES ('M2', 'Üye 2', 'L')",
                          "INSERT INTO CARIKART (HESAPKODU, UNVANI, FIYATGRUBU) VALUES ('X', 'Başka', 'C1')"})
        sql(QString::fromUtf8(s));
    auto fiyat = [&](const char* cari, const char* stok, double f) {
        sql(QStringLiteral(
                "INSERT INTO CARIFIYATLISTESI (MUSTERIKODU, STOKKODU, PARABIRIMI, FIYAT, SONFIYATTARIHI, "
                "BIRIM, VADEGUN) VALUES ('%1', '%2', 'TL', %3, '2026-01-01', 'AD', 30)")
                .arg(QLatin1String(cari), QLatin1String(stok))
                .arg(f));
    };
    // Puts a customer's price list into one string such as "A1:5,B1:6". The inner query sorts by
    // item so that the text can be compared, and a customer without rows gives an empty string.
    auto liste = [&](const char* cari) {
        return deger(QStringLiteral(
                         "SELECT LIST(STOKKODU || ':' || CAST(FIYAT AS INTEGER), ',') FROM (SELECT STOKKODU, "
                         "FIYAT FROM CARIFIYATLISTESI WHERE MUSTERIKODU = '%1' ORDER BY STOKKODU)")
                         .arg(QLatin1String(cari)))
            .toString();
    };
    fiyat("M1", "B1", 9);
    fiyat("X", "B1", 7);
    QString hata;
    // The result counts the members handled, M1 and M2, and not the price rows: it is 2 here
    // although the leader has nothing to copy.
    EXPECT_EQ(satinalma::grupFiyatSenkronize(QStringLiteral("pData"), QStringLiteral("L"), &hata), 2);
    EXPECT_TRUE(liste("M1").isEmpty()) << "a leader without rows empties its group";
    fiyat("L", "A1", 5);
    fiyat("L", "B1", 6);
    // The lists are rebuilt from the leader's rows, so a second sync after the leader gets prices
    // fills both members with the same two items.
    EXPECT_EQ(satinalma::grupFiyatSenkronize(QStringLiteral("pData"), QStringLiteral("L"), &hata), 2);
    EXPECT_EQ(liste("M1"), QStringLiteral("A1:5,B1:6"));
    EXPECT_EQ(liste("M2"), QStringLiteral("A1:5,B1:6"));
    EXPECT_EQ(liste("L"), QStringLiteral("A1:5,B1:6"));
    EXPECT_EQ(liste("X"), QStringLiteral("B1:7"));

    // "Diğer Müşteriden Aktar" into a list that is not empty changes nothing.
    auto* w = dmo_->form<TfrmCariMusteriFiyatListesi>();
    w->GirisModu = 1;
    ui_->temizle();
    // The refusal must come before the customer picker opens; if the picker appears at all, this
    // handler fails the test.
    ui_->ekran(QStringLiteral("TfrmCariListe"),
               [&](QDialog*) { ADD_FAILURE() << "no picker for a full list"; });
    ui_->ekran(QStringLiteral("TfrmCariMusteriFiyatListesi"), [&](QDialog*) {
        ASSERT_TRUE(w->dtCari->locate(QStringLiteral("HESAPKODU"), QStringLiteral("X")));
        w->digerMusteridenAktar();
    });
    dmo_->ui().showModal(w);
    // The one row of X is still there with its price, so the refused copy neither added to the
    // list nor cleared it.
    EXPECT_EQ(liste("X"), QStringLiteral("B1:7"));
    EXPECT_TRUE(ui_->gosterilenler.join('|').contains(
        QStringLiteral("Fiyat Listesi Dolu. Lütfen Listeyi Temizleyiniz..")));
}

// The purchasing windows as a user sees them.
TEST_F(SatinalmaTest, PurchasingWindowsArePictured)
{
    const int t = siparis({{"A1", 10}, {"B1", 5}});
    gelen(fis(), satir(t, "A1"), 4);
    sql(QStringLiteral(
        "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, SONFIYATTARIHI, "
        "BIRIM, VADEGUN, TESLIMATGUN, TEDARIKCIMALZEMEKODU) VALUES ('C1', 'A1', 'TL', 3.5, '2026-01-01', "
        "'AD', 15, 7, 'ACM-8')"));
    sql(QStringLiteral(
        "INSERT INTO CARIFIYATLISTESI (MUSTERIKODU, STOKKODU, PARABIRIMI, FIYAT, SONFIYATTARIHI, BIRIM, "
        "VADEGUN) VALUES ('C1', 'B1', 'EUR', 1.25, '2026-01-01', 'AD', 30)"));
    // Each entry holds the window's class, the name of its picture and the mode it opens in. Mode
    // 2 needs an existing record, the others start without one.
    for (auto [sinif, ad, mod] : {std::tuple{"TfrmTalepler", "satinalma-talebi", 2},
                                  std::tuple{"TfrmTedarikciFiyat", "tedarikci-fiyat", 1},
                                  std::tuple{"TfrmCariMusteriFiyatListesi", "musteri-fiyat", 1},
                                  std::tuple{"TfrmSatinalmaHareket", "satinalma-hareket", 2},
                                  std::tuple{"TfrmSatinalmaSiparisleri", "satinalma-siparisleri", 0},
                                  std::tuple{"TfrmSatinalmaSiparisListesi", "satinalma-siparis-listesi", 0},
                                  std::tuple{"TfrmTedarikPerformansHesap", "tedarik-performans-hesap", 0},
                                  std::tuple{"TfrmTedarikciPerformansi", "tedarikci-performansi", 0},
                                  std::tuple{"TfrmSatinalmaParametreleri", "satinalma-parametreleri", 0}}) {
        // The windows are taken by class name from the form registry, so one loop can serve
        // different classes. The cast gives null for an object that is not a KivraForm, which ends
        // the test at once.
        auto* w = qobject_cast<KivraForm*>(dmo_->formlar().instance(QLatin1String(sinif)));
        ASSERT_TRUE(w) << sinif;
        w->GirisModu = mod;
        // In mode 2 the order window opens the order made above and the receipt window opens
        // record 1; the other windows get 0.
        w->KayitID = mod == 2 ? (QLatin1String(sinif) == QLatin1String("TfrmTalepler") ? t : 1) : 0;
        // Set by name because the common base type is all that is known here. On a class without
        // such a property Qt merely stores it as a dynamic one, so the call can be made for each
        // window.
        w->setProperty("MusteriKodu", QStringLiteral("C1"));
        ui_->ekran(QLatin1String(sinif), [&](QDialog* d) {
            // The launcher keeps its own size; the other windows are brought to one size so that
            // their pictures are comparable.
            if (QLatin1String(sinif) != QLatin1String("TfrmTedarikPerformansHesap")) d->resize(1366, 740);
            EXPECT_TRUE(ekranGoruntusu(d, QLatin1String(ad)));
        });
        dmo_->ui().showModal(w);
    }
}

// The performance list: lines due between the launcher's dates, measured from their receipts; the
// weights of the parameters row replace the defaults.
TEST_F(SatinalmaTest, PerformanceListMeasuresLinesDueInTheDates)
{
    const int t = siparis({{"A1", 100}, {"B1", 50}}, "2026-02-10");
    // This order is due in 2025, before the launcher's first date, and must not appear in the
    // list.
    const int disarida = siparis({{"A1", 5}}, "2025-06-01");
    // A1 arrives complete and on the day it is due, the perfect case. B1 gets no receipt and is
    // the opposite one.
    gelen(fis("G", "2026-02-10"), satir(t, "A1"), 100, 0, "G", "2026-02-10");
    auto* h = dmo_->form<TfrmTedarikPerformansHesap>();
    auto* l = dmo_->form<TfrmTedarikciPerformansi>();
    // Finds a line's measures by its ID. It relies on satirlar() having the same row order as
    // liste(), since the row found in one is used as the index into the other.
    auto oku = [&](int id) {
        for (int r = 0; r < l->liste()->rowCount(); ++r)
            if (l->liste()->value(r, l->liste()->fieldIndex(QStringLiteral("ID"))).toInt() == id)
                return l->satirlar().value(r);
        ADD_FAILURE() << "line " << id << " not listed";
        return TfrmTedarikciPerformansi::Satir{};
    };
    // The first pass runs without a parameters row and so uses the default weights; the second
    // adds the row. The other measures must be equal in both passes, only the average changes.
    for (bool dbAgirlik : {false, true}) {
        SCOPED_TRACE(dbAgirlik);
        if (dbAgirlik)
            sql(QStringLiteral("INSERT INTO TEDARIKCIPERFORMAN (ID, MIKTARPERFORMANS, KALITEPERFORMANS, "
                               "TESLIMATPERFORMANS, GECIKMEPERFORMANS) VALUES (1, 20, 40, 30, 10)"));
        TfrmTedarikciPerformansi::Satir tam, yok;
        int satirSayisi = 0;
        // tamam() in the launcher opens the list, so the list's callback is registered before the
        // launcher is shown.
        ui_->ekran(QStringLiteral("TfrmTedarikciPerformansi"), [&](QDialog*) {
            satirSayisi = l->liste()->rowCount();
            tam = oku(satir(t, "A1"));
            yok = oku(satir(t, "B1"));
        });
        ui_->ekran(QStringLiteral("TfrmTedarikPerformansHesap"), [&](QDialog*) {
            h->baslama->setDate(QDate(2026, 1, 1));
            h->bitis->setDate(QDate(2026, 12, 31));
            h->tamam();
        });
        dmo_->ui().showModal(h);
        EXPECT_EQ(satirSayisi, 3) << "order 300's line, A1 and B1; not the line due in 2025 (" << disarida
                                  << ")";
        EXPECT_EQ(tam.gecikenGun, 0);
        EXPECT_DOUBLE_EQ(tam.miktar, 100);
        EXPECT_DOUBLE_EQ(tam.gecikme, 100);
        EXPECT_DOUBLE_EQ(tam.termin, 100);
        // The quality score is optional; -1 as the fallback makes sure that a missing score cannot
        // be taken for 100.
        EXPECT_DOUBLE_EQ(tam.kalite.value_or(-1), 100);
        // Four scores of 100 give 75 with the defaults, whose weights add up to 75, and 100 with
        // the row's 20 + 40 + 30 + 10.
        EXPECT_DOUBLE_EQ(tam.ortalama, dbAgirlik ? 100 : 75);
        EXPECT_EQ(yok.gecikenGun, -1);
        // The sum is 0 only if a quality score is present as well, because a missing one would add
        // -1.
        EXPECT_DOUBLE_EQ(yok.miktar + yok.gecikme + yok.termin + yok.kalite.value_or(-1) + yok.ortalama, 0);
    }
    // The parameters row keeps its weights at 100.
    QSqlQuery q(dmo_->pData());
    // 21 + 40 + 30 + 10 = 101, so the database itself refuses the update, whichever window or
    // program sends it.
    EXPECT_FALSE(q.exec(QStringLiteral("UPDATE TEDARIKCIPERFORMAN SET MIKTARPERFORMANS = 21")));
}

// The parameters window closes only while the criteria weigh 100 together; the row is added when missing.
TEST_F(SatinalmaTest, ParametersWindowClosesOnlyWithCriteriaOfOneHundred)
{
    sql(QStringLiteral(
        "INSERT INTO TEDDEGKRIT (KRITERKODU, KRITERTANIMI, AGIRLIK) VALUES ('K1', 'Kalite', 60)"));
    sql(QStringLiteral(
        "INSERT INTO TEDDEGKRIT (KRITERKODU, KRITERTANIMI, AGIRLIK) VALUES ('K2', 'Fiyat', 39)"));
    auto* w = dmo_->form<TfrmSatinalmaParametreleri>();
    // Together with K1's 60 the criteria weigh 99, 101 and 100. The valid case must come last: it
    // saves the parameters row, after which the window would no longer start with an insert.
    for (int k2 : {39, 41, 40}) {
        SCOPED_TRACE(k2);
        sql(QStringLiteral("UPDATE TEDDEGKRIT SET AGIRLIK = %1 WHERE KRITERKODU = 'K2'").arg(k2));
        bool acik = false;
        ui_->temizle();
        ui_->ekran(QStringLiteral("TfrmSatinalmaParametreleri"), [&](QDialog*) {
            // The table is still empty, so the window has already begun a new row by itself when
            // it opens.
            EXPECT_EQ(w->dtPerformans->state(), kivra::db::DataSet::Insert);
            w->dtPerformans->setValue(QStringLiteral("MIKTARPERFORMANS"), 20);
            w->dtPerformans->setValue(QStringLiteral("KALITEPERFORMANS"), 40);
            w->dtPerformans->setValue(QStringLiteral("TESLIMATPERFORMANS"), 30);
            // The row adds up to 100 with 10 and to 101 with 11, so the passes that must not close
            // the window carry an unbalanced row as well.
            w->dtPerformans->setValue(QStringLiteral("GECIKMEPERFORMANS"), k2 == 40 ? 10 : 11);
            w->tamam();
            acik = w->isVisible();
            if (acik) {
                // Cancelling is held to the same rule; the test then lets the window go.
                w->iptal();
                EXPECT_TRUE(w->isVisible());
                // Brings the criteria to 60 + 40 = 100 from outside, so the second cancel can
                // close the window and the loop can go on.
                sql(QStringLiteral("UPDATE TEDDEGKRIT SET AGIRLIK = 40 WHERE KRITERKODU = 'K2'"));
                w->iptal();
            }
        });
        dmo_->ui().showModal(w);
        EXPECT_EQ(acik, k2 != 40);
        // Two messages in the refused passes: one from tamam() and one from the first iptal(). The
        // cancel after the correction adds none.
        EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Ağırlıkların Toplamı 100 Olmalıdır")).size(),
                  k2 == 40 ? 0 : 2);
        // A refused pass ends in a cancel, so it must leave no parameters row behind.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TEDARIKCIPERFORMAN")), k2 == 40 ? 1.0 : 0.0);
    }
}

// Lines priced from the supplier list take price, currency, unit, term and the deadline of order date +
// delivery days; several picked items become lines of quantity 1, saved together.
TEST_F(SatinalmaTest, OrderLinesPricedFromTheSupplierList)
{
    for (const char* s : {"A1", "B1"})
        sql(QStringLiteral(
                "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
                "SONFIYATTARIHI, BIRIM, VADEGUN, TESLIMATGUN) VALUES ('C1', '%1', 'EUR', 4.5, '2026-01-01', "
                "'KG', 30, 12)")
                .arg(QLatin1String(s)));
    // The order starts without lines, so the lines read at the end are those added by the pick.
    // Its date of 2026-01-10 is the base for the deadline.
    const int t = siparis({});
    auto* w = dmo_->form<TfrmTalepler>();
    auto* p = dmo_->form<TfrmTedarikciStokListe>();
    w->GirisModu = 2;
    w->KayitID = t;
    ui_->ekran(QStringLiteral("TfrmTedarikciStokListe"), [&](QDialog*) {
        ASSERT_EQ(p->liste()->rowCount(), 2) << "the supplier's items";
        p->cbCoklu->setChecked(true);
        auto* sm = p->izgara()->selectionModel();
        for (int r = 0; r < 2; ++r)
            sm->select(p->izgara()->model()->index(r, 0),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        p->cokluSecimiAktar();
    });
    ui_->ekran(QStringLiteral("TfrmTalepler"), [&](QDialog*) {
        // With this box ticked stokSec() opens the supplier's own item list, the picker whose
        // callback is registered above, instead of the general one.
        w->cbTedarikci->setChecked(true);
        w->stokSec();
    });
    dmo_->ui().showModal(w);
    // Writes each line as one text. The price is multiplied by 10 so that 4.5 appears as the whole
    // number 45, and the deadline is 2026-01-10 + 12 delivery days = 2026-01-22.
    EXPECT_EQ(
        deger(QStringLiteral(
                  "SELECT LIST(STOKKODU || '|' || CAST(MIKTAR AS INTEGER) || '|' || CAST(BIRIMFIYAT * 10 AS "
                  "INTEGER) || '|' || "
                  "PARABIRIMI || '|' || BIRIM || '|' || VADE || '|' || TERMINTARIHI, ',') FROM (SELECT * "
                  "FROM TALEPLER WHERE TALEPID = %1 ORDER BY STOKKODU)")
                  .arg(t))
            .toString(),
        QStringLiteral("A1|1|45|EUR|KG|30|2026-01-22,B1|1|45|EUR|KG|30|2026-01-22"));
}

// Items picked into a price list together get the placeholder price 1, and the user is told which.
TEST_F(SatinalmaTest, PriceRowsAddedTogetherAreMarked)
{
    auto* w = dmo_->form<TfrmTedarikciFiyat>();
    auto* p = dmo_->form<TfrmStokListesi>();
    w->GirisModu = 1;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmStokListesi"), [&](QDialog*) {
        p->cbCoklu->setChecked(true);
        auto* sm = p->izgara()->selectionModel();
        // Takes the first two items of the list, whichever they are; the checks below look at the
        // number of rows and their values, not at the items.
        for (int r = 0; r < 2; ++r)
            sm->select(p->izgara()->model()->index(r, 0),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        p->cokluSecimiAktar();
    });
    ui_->ekran(QStringLiteral("TfrmTedarikciFiyat"), [&](QDialog*) {
        // The picked items go into the list of the current supplier, so the window must stand on
        // C1 before the pick.
        ASSERT_TRUE(w->dtCari->locate(QStringLiteral("HESAPKODU"), QStringLiteral("C1")));
        w->stokSec();
        EXPECT_EQ(w->dtFiyat->rowCount(), 2);
    });
    dmo_->ui().showModal(w);
    // Neither the price of 1 nor the terms of 15 and 7 days are entered by the test; they are what
    // the window fills in for items picked together.
    EXPECT_EQ(sayi(QStringLiteral(
                  "SELECT COUNT(*) FROM TEDARIKCIFIYATLISTESI WHERE TEDARIKCIKODU = 'C1' AND FIYAT = 1 "
                  "AND VADEGUN = 15 AND TESLIMATGUN = 7")),
              2.0);
    // One message covers both items, so a larger pick does not bring up one box per row.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Geçici 1 Birim Fiyat")).size(), 1)
        << ui_->gosterilenler.join('\n').toStdString();
}

// "Stok Dokumanı" of an item without a linked document tells so and opens nothing.
TEST_F(SatinalmaTest, StockDocumentButtonWithoutADocument)
{
    const int f = fis();
    gelen(f, 900, 2);
    auto* w = dmo_->form<TfrmSatinalmaHareket>();
    w->GirisModu = 2;
    w->KayitID = f;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmSatinalmaHareket"), [&](QDialog*) {
        // The button works on the current line, so the test first makes sure that the window
        // stands on the line with A1.
        ASSERT_EQ(w->dtSatir->text(QStringLiteral("STOKKODU")), QStringLiteral("A1"));
        w->stokDokumani();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->gosterilenler.join('|').contains(
        QStringLiteral("Stok Kartında Dokuman Bağlantısı Bulunamamıştır...")));
    // The single "pencere:" entry is the receipt window itself; a document viewer would have added
    // a second one.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("pencere:")).size(), 1) << "no viewer";
}
