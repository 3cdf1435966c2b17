/*
 * Checks how topluTalepAc turns worksheet rows into purchase orders, grouped by supplier. The
 * fixture adds a second supplier, a third item and plan 7 to the stock data; tablo() gives the
 * rows and plan7() the settings of a run. The tests compare the returned status and order numbers
 * with the TALEP and TALEPLER rows actually written. The plan's SATINALMA column ties the cases
 * together: a successful run sets it to 1, a failed one leaves it at 0, and a plan that already
 * has it opens no further orders.
 */
#include "StokTest.h"

#include "commercial/rules/TopluSatinalma.h"

using satinalma::IsTablosuSatiri;
using satinalma::TopluTalep;
using satinalma::TopluTalepSonucu;

// Bulk purchase orders from a requirement worksheet over the stock fixture: suppliers C1 and C2, items
// A1, B1 and K1, P1 the requester, plan 7 of P1 not yet purchased.
class TopluSatinalmaTest : public StokTest
{
protected:
    void SetUp() override
    {
        // The rows below build on the stock fixture: plan 7 belongs to P1 and item K1 uses the
        // unit AD, both inserted there.
        StokTest::SetUp();
        for (const char* s :
             {"INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C2', 'Beta')",
              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('K1', 'Kapak', 'AD')",
              "INSERT INTO PLANANA (ID, SICILNO) VALUES (7, 'P1')"})
            sql(QString::fromUtf8(s));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        // The stock fixture already holds order 300, so later counts are taken as the difference
        // from this one.
        talepSayisi_ = sayi(QStringLiteral("SELECT COUNT(*) FROM TALEP"));
    }
    // The defaults make a row that can be ordered; a test changes only what it is about. The term
    // of 30 days is filled in on each row, but reaches the order line only when the run asks for
    // it with vadeYaz.
    static IsTablosuSatiri satir(const char* stok, const char* tedarikci, double miktar, double fiyat = 2)
    {
        IsTablosuSatiri s;
        s.stokKodu = QLatin1String(stok);
        s.tedarikciKodu = QLatin1String(tedarikci);
        s.birim = QStringLiteral("AD");
        s.tarih = QDate(2026, 3, 2);
        s.miktar = miktar;
        s.paraBirimi = QStringLiteral("TL");
        s.birimFiyat = fiyat;
        s.terminTarihi = QDate(2026, 3, 9);
        s.vade = 30;
        return s;
    }
    std::vector<IsTablosuSatiri> tablo()
    {
        // Yields two orders with three lines: A1 and K1 for C1, B1 for C2. The K1 row without a
        // supplier is only listed, and the row with quantity 0 is dropped. C2 stands first on
        // purpose of the check: the order of C1 still gets the lower number.
        return {satir("B1", "C2", 3), satir("A1", "C1", 5), satir("K1", "", 4), satir("K1", "C1", 1),
                satir("B1", "C1", 0)};
    }
    TopluTalep plan7() const
    {
        TopluTalep t;
        t.sicilNo = QStringLiteral("P1");
        t.ozelKod = QStringLiteral("YM.Pl.");
        t.planId = 7;
        return t;
    }
    double yeniTalepler() { return sayi(QStringLiteral("SELECT COUNT(*) FROM TALEP")) - talepSayisi_; }
    QStringList satirlar(const QString& sorgu)
    {
        // Each row becomes one text with its columns joined by a bar. A NULL turns into empty
        // text, so a query that must show it replaces it with COALESCE or IIF.
        QSqlQuery q(dmo_->pData());
        EXPECT_TRUE(q.exec(sorgu)) << q.lastError().text().toStdString();
        QStringList l;
        while (q.next()) {
            QStringList s;
            for (int i = 0; i < q.record().count(); ++i)
                s << q.value(i).toString();
            l << s.join(QLatin1Char('|'));
        }
        return l;
    }
    double talepSayisi_ = 0;
};

// One order per supplier with its rows as lines, numbered from series 1; rows without a supplier are
// listed, not ordered; without the approval right the orders wait for approval; the plan is marked.
TEST_F(TopluSatinalmaTest, GroupsBySupplierListsSupplierlessAndApprovesOnlyWithTheRight)
{
    const TopluTalepSonucu s = satinalma::topluTalepAc(QStringLiteral("pData"), tablo(), plan7());
    ASSERT_EQ(s.durum, TopluTalepSonucu::Acildi) << s.hata.toStdString();
    // The fixture's SuperKullanici is 1, yet the orders are not approved: that flag does not stand
    // in for the right, which P1 receives further down.
    EXPECT_FALSE(s.onayli);
    ASSERT_EQ(s.emirNolari.size(), 2);
    // K1 is listed for its row of 4 without a supplier, although its other row, with quantity 1,
    // is ordered from C1.
    EXPECT_EQ(s.tedarikcisizler, QStringList{QStringLiteral("K1")});
    // The -1 stands for a NULL term: the rows carry 30, but vadeYaz is not set. The last column is
    // true when the line bears the same order number as its header.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT T.TEDARIKCIKODU, T.OZELKOD, T.TALEPOK, T.PLANLAMADANGELENID, L.STOKKODU, L.MIKTAR, "
                  "L.TALEPOK, COALESCE(L.VADE, -1), L.TERMINTARIHI, L.EMIRNO = T.EMIRNO FROM TALEP T JOIN "
                  "TALEPLER L ON "
                  "L.TALEPID = T.ID WHERE T.PLANLAMADANGELENID = 7 ORDER BY T.EMIRNO, L.ID")),
              (QStringList{QStringLiteral("C1|YM.Pl.|0|7|A1|5|0|-1|2026-03-09|true"),
                           QStringLiteral("C1|YM.Pl.|0|7|K1|1|0|-1|2026-03-09|true"),
                           QStringLiteral("C2|YM.Pl.|0|7|B1|3|0|-1|2026-03-09|true")}));
    // Sorted by ID, so the numbers must be returned in the order in which the orders were written.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT EMIRNO FROM TALEP WHERE PLANLAMADANGELENID = 7 ORDER BY ID")),
              s.emirNolari);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SATINALMA FROM PLANANA WHERE ID = 7")), 1.0);
    const QString metin = satinalma::topluTalepMetni(s);
    EXPECT_TRUE(metin.startsWith(satinalma::kTalepAcildi + QLatin1Char('\n'))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Onayını Beklemektedir")));
    EXPECT_TRUE(metin.endsWith(QStringLiteral("Sipariş Edilmeyen Kalemler: K1")));

    // A second confirmation for the plan finds it purchased and opens nothing.
    const TopluTalepSonucu ikinci = satinalma::topluTalepAc(QStringLiteral("pData"), tablo(), plan7());
    EXPECT_EQ(ikinci.durum, TopluTalepSonucu::PlanAlinmis);
    EXPECT_EQ(satinalma::topluTalepMetni(ikinci), satinalma::kPlanSatinAlinmis);
    // The count is still that of the first run, so the second call added none.
    EXPECT_EQ(yeniTalepler(), 2.0);

    // A holder of the approval right opens them approved, with approver and server time.
    sql(QStringLiteral(
        "INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) SELECT ID, 'P1' FROM KIVRAAKSIYON "
        "WHERE AKSIYONNO = 20"));
    TopluTalep t = plan7();
    // Plan 7 is marked as purchased by now and would stop the run; with 0 the run belongs to no
    // plan.
    t.planId = 0;
    t.vadeYaz = true;
    const TopluTalepSonucu onayli = satinalma::topluTalepAc(QStringLiteral("pData"), tablo(), t);
    ASSERT_EQ(onayli.durum, TopluTalepSonucu::Acildi) << onayli.hata.toStdString();
    EXPECT_TRUE(onayli.onayli);
    // The first number is the order of C1, whose two lines give two equal rows. The approval time
    // comes from the server and varies, so only its presence is checked.
    EXPECT_EQ(satirlar(QStringLiteral(
                           "SELECT T.TALEPOK, T.ONAYSICILNO, IIF(T.ONAYZAMANI IS NULL, 0, 1), L.TALEPOK, "
                           "L.VADE FROM TALEP T JOIN TALEPLER L ON L.TALEPID = T.ID WHERE T.EMIRNO = '%1'")
                           .arg(onayli.emirNolari.first())),
              (QStringList{QStringLiteral("1|P1|1|1|30"), QStringLiteral("1|P1|1|1|30")}));
}

// Nothing to order writes nothing; a refused line rolls the whole run back, plan mark included.
TEST_F(TopluSatinalmaTest, NothingToOrderAndAFailedLineWriteNothing)
{
    // None of the three rows can be ordered: one has quantity 0, one is negative and one has no
    // supplier. Only the last is named in the message.
    const TopluTalepSonucu bos = satinalma::topluTalepAc(
        QStringLiteral("pData"), {satir("A1", "C1", 0), satir("B1", "C1", -2), satir("K1", "", 5)}, plan7());
    EXPECT_EQ(bos.durum, TopluTalepSonucu::AcilacakYok);
    EXPECT_EQ(satinalma::topluTalepMetni(bos),
              satinalma::kAcilacakTalepYok +
                  QStringLiteral("\nTedarikçisi Belirlenmediği İçin Sipariş Edilmeyen Kalemler: K1"));

    // This local vector hides the helper satirlar() for the rest of the test.
    std::vector<IsTablosuSatiri> satirlar = tablo();
    satirlar.push_back(satir("A1", "C2", 1, 0)); // no price: the line is refused
    // The bad row belongs to C2, whose order is written after that of C1, so the rollback has to
    // take back an order that was already complete.
    const TopluTalepSonucu hata = satinalma::topluTalepAc(QStringLiteral("pData"), satirlar, plan7());
    EXPECT_EQ(hata.durum, TopluTalepSonucu::Hata);
    EXPECT_FALSE(hata.hata.isEmpty());
    EXPECT_TRUE(hata.emirNolari.isEmpty());
    EXPECT_EQ(yeniTalepler(), 0.0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SATINALMA FROM PLANANA WHERE ID = 7")), 0.0);
}

// Two workstations purchasing one plan: while the first holds the plan's mark, the second opens nothing.
TEST_F(TopluSatinalmaTest, TwoWorkstationsPurchasingOnePlanOneWins)
{
    TopluTalepSonucu ikinci;
    // An ASSERT inside a lambda only leaves that lambda; this wrapper makes such a failure end the
    // test.
    ASSERT_NO_FATAL_FAILURE(ikiIstasyon(
        [&](QSqlDatabase a) {
            QSqlQuery q(a);
            // The condition on SATINALMA = 0 lets a station take the mark only while nobody else
            // has it.
            ASSERT_TRUE(
                q.exec(QStringLiteral("UPDATE PLANANA SET SATINALMA = 1 WHERE ID = 7 AND SATINALMA = 0")));
        },
        [&](QSqlDatabase b) { ikinci = satinalma::topluTalepAc(b.connectionName(), tablo(), plan7()); }));
    // The exact status is left open, because the second station may find the plan purchased or run
    // into the first one's lock. What counts is that it opens nothing.
    EXPECT_NE(ikinci.durum, TopluTalepSonucu::Acildi);
    EXPECT_EQ(yeniTalepler(), 0.0);
    // The 1 comes from the first station's update, since the second opened no orders.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SATINALMA FROM PLANANA WHERE ID = 7")), 1.0);
}
