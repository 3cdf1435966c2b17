/*
 * Checks the sales order rules in two layers. The plain cases pass fixed figures to satis
 * functions and compare the results. The fixture cases create an order with siparis, change it
 * through SQL statements or satis calls, then read the tables back to see what followed in the
 * header, lines, inbox, plan and loading rows. Steps inside a fixture case build on each other:
 * subscriptions, the S2 setting and flags left by one block decide what the next block expects, so
 * blocks cannot be reordered freely.
 */
#include "SatisTest.h"

#include "commercial/rules/SatisKurallari.h"

#include <QSqlError>
#include <QSqlQuery>

using satis::Fizik;
using satis::Miktarlar;
using satis::Surucu;

// The five quantities of a line follow the field typed into, through the unit-II quantity.
TEST(SatisKurallariTest, QuantitiesFollowTheFieldTypedInto)
{
    // Figures per unit II, in the order ratio, net, gross, volume. Three units II therefore give
    // quantity 3 * 4 = 12, net 3 * 2.5 = 7.5, gross 3 * 3 = 9 and volume 3 * 0.02 = 0.06, the
    // result most rows below expect.
    const Fizik f{4, 2.5, 3, 0.02};
    // One row per case: the figures before the call, the field typed into, and the expected return
    // value and figures afterwards.
    struct Durum {
        const char* ad;
        Surucu surucu;
        // Ordered as quantity, unit-II quantity, net, gross, volume. The zeros stand for fields
        // not yet filled, which turet has to overwrite.
        Miktarlar once;
        // Asks for a whole quantity. The 1.1 row passes false, so 1.1 * 4 stays 4.4; rounding
        // would have made it 4.
        bool tam;
        // The expected return value of turet: false means nothing was derived and the figures must
        // stay as they were.
        bool turer;
        Miktarlar sonra;
    };
    // Net, gross and volume are worked backwards first: gross 9 / 3 gives 3 units II, and from
    // there quantity 12, net 7.5 and volume 0.06 follow. The last two rows carry unrelated figures
    // such as 5, 1, 2, 3, so an unwanted overwrite after a typed zero would show.
    const Durum durumlar[] = {
        {"quantity 12, ratio 4", Surucu::Miktar, {12, 0, 0, 0, 0}, true, true, {12, 3, 7.5, 9, 0.06}},
        {"unit II 2.5 gives 10",
         Surucu::BirimIIMiktari,
         {0, 2.5, 0, 0, 0},
         true,
         true,
         {10, 2.5, 6.25, 7.5, 0.05}},
        {"gross 9 on a fresh line", Surucu::Brut, {0, 0, 0, 9, 0}, false, true, {12, 3, 7.5, 9, 0.06}},
        {"net 7.5", Surucu::Net, {0, 0, 7.5, 0, 0}, false, true, {12, 3, 7.5, 9, 0.06}},
        {"volume 0.06", Surucu::Hacim, {0, 0, 0, 0, 0.06}, false, true, {12, 3, 7.5, 9, 0.06}},
        {"unit II 1.1 unrounded",
         Surucu::BirimIIMiktari,
         {0, 1.1, 0, 0, 0},
         false,
         true,
         {4.4, 1.1, 2.75, 3.3, 0.022}},
        {"quantity 0 keeps the rest", Surucu::Miktar, {0, 5, 1, 2, 3}, true, false, {0, 5, 1, 2, 3}},
        {"unit II 0 keeps the rest", Surucu::BirimIIMiktari, {7, 0, 1, 2, 3}, true, false, {7, 0, 1, 2, 3}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // turet changes its argument in place, so each case works on a copy of the const row.
        Miktarlar m = d.once;
        EXPECT_EQ(satis::turet(m, d.surucu, f, d.tam), d.turer);
        EXPECT_DOUBLE_EQ(m.miktar, d.sonra.miktar);
        EXPECT_DOUBLE_EQ(m.birimIIMiktari, d.sonra.birimIIMiktari);
        // Net, gross and volume may come out of a division and a multiplication by decimal
        // fractions, so they get an absolute tolerance.
        EXPECT_NEAR(m.net, d.sonra.net, 1e-9);
        EXPECT_NEAR(m.brut, d.sonra.brut, 1e-9);
        EXPECT_NEAR(m.hacim, d.sonra.hacim, 1e-9);
    }
}

// Whole quantities round halves to the even neighbour; zero ratios and figures divide nothing.
TEST(SatisKurallariTest, WholeQuantitiesAndZeroFigures)
{
    // 2.2 * 3 is 6.6, which the whole-quantity flag turns into 7. The zero net, gross and volume
    // figures do not stop the derivation, because here they are factors and not divisors.
    Miktarlar yedi{0, 2.2, 0, 0, 0};
    ASSERT_TRUE(satis::turet(yedi, Surucu::BirimIIMiktari, {3, 0, 0, 0}, true));
    EXPECT_EQ(yedi.miktar, 7); // 6.6
    // Ties go to the even side in both directions: 12.5 falls to 12 while 13.5 rises to 14, and
    // -2.5 becomes -2. The product 0.3 * 5 is a tie at 1.5 and gives 2. A value that is no tie,
    // such as 6.6, goes to the nearest whole number.
    for (const auto& [deger, beklenen] : {std::pair{12.5, 12.0},
                                          {13.5, 14.0},
                                          {2.5, 2.0},
                                          {-2.5, -2.0},
                                          {0.3 * 5, 2.0},
                                          {6.6000000000000005, 7.0}})
        EXPECT_EQ(satis::tamSayiyaYuvarla(deger), beklenen) << deger;

    // Distinct non-zero figures, so that a partial write before the refusal would be noticed.
    const Miktarlar once{12, 1, 2, 3, 4};
    // Each pair zeroes exactly the figure its driver has to divide by or depends on; the unit-II
    // row uses -1 to show that a negative ratio is refused like a zero one.
    for (const auto& [surucu, f] : {std::pair{Surucu::Miktar, Fizik{0, 1, 1, 1}},
                                    {Surucu::BirimIIMiktari, Fizik{-1, 1, 1, 1}},
                                    {Surucu::Net, Fizik{4, 0, 1, 1}},
                                    {Surucu::Brut, Fizik{4, 1, 0, 1}},
                                    {Surucu::Hacim, Fizik{4, 1, 1, 0}}}) {
        Miktarlar m = once;
        EXPECT_FALSE(satis::turet(m, surucu, f, true));
        EXPECT_EQ(m.miktar, 12);
        EXPECT_EQ(m.birimIIMiktari, 1);
        EXPECT_EQ(m.net, 2);
    }
    // A zero figure that is only multiplied gives zero.
    Miktarlar sifir{12, 0, 0, 0, 0};
    // 12 / 4 gives 3 units II, so net is 3 * 0 = 0 and gross 3 * 3 = 9. Compare the loop above,
    // where a zero net is refused because net itself is the driver.
    ASSERT_TRUE(satis::turet(sifir, Surucu::Miktar, {4, 0, 3, 0}, true));
    EXPECT_EQ(sifir.net, 0);
    EXPECT_EQ(sifir.brut, 9);
}

// Covers line amounts with and without tax, and the warnings for a load that exceeds its
// container.
TEST(SatisKurallariTest, AmountsAndContainerCheck)
{
    // 10 * 10 is 100, and the rate is a fraction, so 0.18 adds 18 for a total of 118. With the
    // last argument true the same rate is ignored and the total stays 100.
    const auto yurtici = satis::tutarlar(10, 10, 0.18, false);
    EXPECT_DOUBLE_EQ(yurtici.tutar, 100);
    EXPECT_DOUBLE_EQ(yurtici.kdv, 18);
    EXPECT_DOUBLE_EQ(yurtici.kdvli, 118);
    const auto ihracat = satis::tutarlar(10, 10, 0.18, true);
    EXPECT_EQ(ihracat.kdv, 0);
    EXPECT_EQ(ihracat.kdvli, 100);

    // The load's volume and weight come first, then the container's limits. 60 fits into 67 but
    // 26000 exceeds 24000, so one warning results.
    EXPECT_EQ(satis::konteynerUyarilari(60, 26000, 67, 24000), QStringList{satis::kYukYetmez});
    // When both limits are exceeded the volume warning precedes the weight warning; the list
    // comparison depends on that order.
    EXPECT_EQ(satis::konteynerUyarilari(70, 26000, 67, 24000),
              QStringList({satis::kHacimYetmez, satis::kYukYetmez}));
    // A load exactly at both limits still fits, so the comparison must stay strict.
    EXPECT_TRUE(satis::konteynerUyarilari(67, 24000, 67, 24000).isEmpty());
}

// New orders and their lines: numbers, copies from the header, the inbox rows of events 50 and 60.
TEST_F(SatisTest, NewOrderNotifiesAndLinesCopyTheHeader)
{
    // Subscriptions come before the order, since the inbox rows are expected to exist once siparis
    // returns.
    abone(50, "P1");
    abone(60, "P2");
    const int id = siparis({{"A1", 10}, {"B1", 5}});
    const QString no =
        deger(QStringLiteral("SELECT SIPARISNO FROM SIPARIS WHERE ID = %1").arg(id)).toString();
    EXPECT_FALSE(no.isEmpty());
    EXPECT_FALSE(deger(QStringLiteral("SELECT KAYITZAMANI FROM SIPARIS WHERE ID = %1").arg(id)).isNull());
    // The count reaches 2 only if both lines carry the header's number, dates and currency and
    // start unapproved; a single wrong copy lowers it.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM SIPARISLER WHERE SIPARISID = %1 AND SIPARISNO = '%2' AND "
                             "TERMINTARIHI = '2026-03-01' AND TARIH = '2026-01-10' AND PARABIRIMI = 'TL' "
                             "AND OK = 0")
                  .arg(id)
                  .arg(no))
            .toInt(),
        2);
    // Joining with || yields NULL as soon as one part is NULL, so this also proves that each
    // column is filled. The text is compared exactly, including the two spaces after the number.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ACIKLAMA || '|' || BILGI || '|' || BILGIGRUP || '|' || SICILNO FROM "
                             "BILGILENDIRME WHERE SIPARIS_GELDI_ID = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("Yeni Sipariş :%1  no'lu Yeni Sipariş Açılmıştır...|Siparis Bilgisi|Siparis|P1")
            .arg(no));
    // Each kind of notice keeps the order's ID in its own column: SIPARIS_GELDI_ID for event 50,
    // SIPARIS_ONAY_ISTE_ID for 60 and, in the approval test, SIPARIS_ONAY_OK_ID for 70.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ACIKLAMA || '|' || BILGI || '|' || SICILNO FROM BILGILENDIRME WHERE "
                             "SIPARIS_ONAY_ISTE_ID = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("Sipariş Onayı :%1  no'lu Sipariş için Onay Beklenmektedir...|Siparis Onayi Isteme|P2")
            .arg(no));

    // Header dates reach the lines.
    sql(QStringLiteral(
            "UPDATE SIPARIS SET SONTESLIMTARIHI = '2026-04-01', SIPARISTARIHI = '2026-01-12' WHERE ID = %1")
            .arg(id));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SIPARISLER WHERE SIPARISID = %1 AND TERMINTARIHI = "
                                   "'2026-04-01' AND TARIH = '2026-01-12'")
                        .arg(id))
                  .toInt(),
              2);
}

// Approval: only through the approval road, only for the entitled, with the server's stamps.
TEST_F(SatisTest, ApprovalStampsOnlyForTheEntitled)
{
    abone(70, "P1");
    const int id = siparis({{"A1", 10}, {"B1", 5}});

    // A plain save of the header cannot approve.
    sql(QStringLiteral(
            "UPDATE SIPARIS SET KABULEDILDI = 1, ONAYSICILNO = 'P2', ONAYZAMANI = CURRENT_TIMESTAMP "
            "WHERE ID = %1")
            .arg(id));
    sql(QStringLiteral("UPDATE SIPARISLER SET OK = 1 WHERE SIPARISID = %1").arg(id));
    // COALESCE turns the NULL approver into '-', since a NULL would otherwise swallow the whole
    // joined string.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT KABULEDILDI || '|' || COALESCE(ONAYSICILNO, '-') FROM SIPARIS WHERE "
                             "ID = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("0|-"));
    EXPECT_EQ(deger(QStringLiteral("SELECT SUM(OK) FROM SIPARISLER WHERE SIPARISID = %1").arg(id)).toInt(),
              0);

    // With S2 set an unsubscribed person is refused and nothing changes.
    sql(QStringLiteral("UPDATE YAZPARAMETRE SET S2 = 1"));
    // P2 has no subscription to event 60 yet, and P1's subscription is to 70, which concerns the
    // notice and not the right to approve.
    EXPECT_FALSE(satis::onayVerebilir(QStringLiteral("pData"), QStringLiteral("P2")));
    QString hata;
    EXPECT_FALSE(satis::onayYaz(QStringLiteral("pData"), id, true, QStringLiteral("P2"), &hata));
    EXPECT_EQ(hata, satis::kOnayYetkisiYok);
    EXPECT_EQ(deger(QStringLiteral("SELECT KABULEDILDI FROM SIPARIS WHERE ID = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE SIPARIS_ONAY_OK_ID = %1").arg(id))
            .toInt(),
        0);

    // A subscriber of event 60 approves: server stamps, every line's copy, one notice per subscriber of 70.
    abone(60, "P2");
    EXPECT_TRUE(satis::onayVerebilir(QStringLiteral("pData"), QStringLiteral("P2")));
    ASSERT_TRUE(satis::onayYaz(QStringLiteral("pData"), id, true, QStringLiteral("P2"), &hata))
        << hata.toStdString();
    // The exact approval time cannot be known here, so the stamps are reduced to T or F inside the
    // query.
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT KABULEDILDI || '|' || ONAYSICILNO || '|' || IIF(ONAYTARIHI = CURRENT_DATE "
                        "AND ONAYZAMANI IS NOT NULL, 'T', 'F') FROM SIPARIS WHERE ID = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("1|P2|T"));
    // A minimum of 1 means no line was left unapproved; after the withdrawal a maximum of 0 proves
    // the opposite.
    EXPECT_EQ(deger(QStringLiteral("SELECT MIN(OK) FROM SIPARISLER WHERE SIPARISID = %1").arg(id)).toInt(),
              1);
    const QString no =
        deger(QStringLiteral("SELECT SIPARISNO FROM SIPARIS WHERE ID = %1").arg(id)).toString();
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ACIKLAMA FROM BILGILENDIRME WHERE SIPARIS_ONAY_OK_ID = %1").arg(id))
            .toString(),
        QStringLiteral("Sipariş Onaylandı %1  no'lu Siparişi Onaylandı....").arg(no));

    // A later update rewrites the notice instead of adding one; a stale save keeps the approval.
    sql(QStringLiteral("UPDATE SIPARIS SET YETKILI = 'X', KABULEDILDI = 0, ONAYSICILNO = NULL WHERE ID = %1")
            .arg(id));
    // The rewritten text differs from the first one in spacing and dots: three spaces and three
    // dots instead of two and four. That difference, together with the filled REVIZYONZAMANI,
    // shows the row was updated.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) || '|' || MIN(ACIKLAMA) || '|' || IIF(MIN(REVIZYONZAMANI) IS "
                             "NULL, 'F', 'T') FROM BILGILENDIRME WHERE SIPARIS_ONAY_OK_ID = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("1|Sipariş Onaylandı %1   no'lu Siparişi Onaylandı...|T").arg(no));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT KABULEDILDI || '|' || ONAYSICILNO FROM SIPARIS WHERE ID = %1").arg(id))
            .toString(),
        QStringLiteral("1|P2"));

    // An approved order refuses new lines, new payments and a change of a line's item.
    EXPECT_TRUE(satis::degistirebilir(QStringLiteral("pData"), id, QStringLiteral("P2")));
    // S2 is still 1: P2 subscribes to event 60 and may change the approved order, while P1 holds
    // just event 70 and may not.
    EXPECT_FALSE(satis::degistirebilir(QStringLiteral("pData"), id, QStringLiteral("P1")));
    QSqlQuery q(dmo_->pData());
    for (const QString& s :
         {QStringLiteral(
              "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (%1, 'A1', 'AD', 1)"),
          QStringLiteral("INSERT INTO SIPARISODEMELERI (SIPARSID, TUTAR) VALUES (%1, 5)"),
          QStringLiteral("UPDATE SIPARISLER SET STOKKODU = 'B1' WHERE SIPARISID = %1 AND STOKKODU = 'A1'")}) {
        QString e;
        // These are bare SQL statements with no satis check in front, so the refusal has to come
        // from below that layer.
        EXPECT_FALSE(kivra::db::execInUnit(QStringLiteral("pData"), s.arg(id), {}, &e)) << s.toStdString();
    }

    // Withdrawal clears the stamps and the lines' copies.
    ASSERT_TRUE(satis::onayYaz(QStringLiteral("pData"), id, false, QStringLiteral("P2"), &hata));
    EXPECT_EQ(deger(QStringLiteral("SELECT KABULEDILDI || '|' || COALESCE(ONAYSICILNO, '-') || '|' || "
                                   "COALESCE(ONAYZAMANI, '-') FROM SIPARIS WHERE ID = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("0|-|-"));
    EXPECT_EQ(deger(QStringLiteral("SELECT MAX(OK) FROM SIPARISLER WHERE SIPARISID = %1").arg(id)).toInt(),
              0);

    // Without S2 anyone of the login may approve; an unknown order says so.
    sql(QStringLiteral("UPDATE YAZPARAMETRE SET S2 = 0"));
    // P1 never subscribed to event 60, so this success rests on S2 being 0.
    EXPECT_TRUE(satis::onayYaz(QStringLiteral("pData"), id, true, QStringLiteral("P1"), &hata));
    EXPECT_FALSE(satis::onayYaz(QStringLiteral("pData"), 999999, true, QStringLiteral("P1"), &hata));
    EXPECT_EQ(hata, satis::kSiparisBulunamadi);
}

// The header's closed flag follows its lines; closing the order closes every line.
TEST_F(SatisTest, HeaderClosesWithItsLastLine)
{
    const int id = siparis({{"A1", 10}, {"B1", 5}});
    // Reads the header's flag afresh on each call. It is bound to the first order; the second one
    // below is queried separately.
    auto ok = [&] { return deger(QStringLiteral("SELECT OK FROM SIPARIS WHERE ID = %1").arg(id)).toInt(); };
    const int a = satir(id, "A1");
    const int b = satir(id, "B1");
    // One closed line out of two must leave the header open.
    sql(QStringLiteral("UPDATE SIPARISLER SET KAPAT = 1 WHERE ID = %1").arg(a));
    EXPECT_EQ(ok(), 0);
    sql(QStringLiteral("UPDATE SIPARISLER SET KAPAT = 1 WHERE ID = %1").arg(b));
    EXPECT_EQ(ok(), 1);
    // Reopening a line has to reopen the header too, so the flag works in both directions.
    sql(QStringLiteral("UPDATE SIPARISLER SET KAPAT = 0 WHERE ID = %1").arg(a));
    EXPECT_EQ(ok(), 0);
    // Deleting the open line leaves only closed ones.
    sql(QStringLiteral("DELETE FROM SIPARISLER WHERE ID = %1").arg(a));
    // The remaining line B1 is closed, so the header must be re-evaluated on a delete as well as
    // on an update.
    EXPECT_EQ(ok(), 1);

    const int id2 = siparis({{"A1", 10}, {"B1", 5}});
    QString hata;
    // Closing through kapatYaz must reach both levels: a minimum KAPAT of 1 covers the lines, and
    // the header's OK follows.
    ASSERT_TRUE(satis::kapatYaz(QStringLiteral("pData"), id2, true, &hata)) << hata.toStdString();
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MIN(KAPAT) FROM SIPARISLER WHERE SIPARISID = %1").arg(id2)).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT OK FROM SIPARIS WHERE ID = %1").arg(id2)).toInt(), 1);
    ASSERT_TRUE(satis::kapatYaz(QStringLiteral("pData"), id2, false, &hata));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MAX(KAPAT) || '|' || MAX(S.OK) FROM SIPARISLER L JOIN SIPARIS S ON S.ID "
                             "= L.SIPARISID WHERE SIPARISID = %1")
                  .arg(id2))
            .toString(),
        QStringLiteral("0|0"));
}

// The limited plan holds one row per marked line: added on marking, kept through other changes, gone
// on unmarking.
TEST_F(SatisTest, LimitedPlanRowOnlyWhenALineBecomesMarked)
{
    // A1 appears twice, so three plan rows later prove that the plan counts lines and not items.
    const int id = siparis({{"A1", 10}, {"B1", 5}, {"A1", 3}});
    auto satirlar = [&] { return deger(QStringLiteral("SELECT COUNT(*) FROM SINIRLIPLAN")).toInt(); };
    // Marking the header spreads to its lines, and each line newly marked adds its plan row.
    sql(QStringLiteral("UPDATE SIPARIS SET MALZEMEPLANI = 1 WHERE ID = %1").arg(id));
    EXPECT_EQ(satirlar(), 3);
    const int a = satir(id, "B1");
    sql(QStringLiteral("UPDATE SIPARISLER SET KAPAT = 1, MIKTAR = 50 WHERE ID = %1").arg(a));
    // The line is already marked, so setting the same value again must not add a fourth row.
    sql(QStringLiteral("UPDATE SIPARISLER SET MALZEMEPLANI = 1 WHERE ID = %1").arg(a));
    EXPECT_EQ(satirlar(), 3);
    // The line now says 50, but its plan row keeps the 5 it had when it was marked.
    EXPECT_EQ(deger(QStringLiteral("SELECT MIKTAR FROM SINIRLIPLAN WHERE SIPARISLERID = %1").arg(a)).toInt(),
              5);
    sql(QStringLiteral("UPDATE SIPARISLER SET MALZEMEPLANI = 0 WHERE ID = %1").arg(a));
    EXPECT_EQ(satirlar(), 2);
    sql(QStringLiteral("UPDATE SIPARIS SET MALZEMEPLANI = 0 WHERE ID = %1").arg(id));
    EXPECT_EQ(satirlar(), 0);
}

// The procedures the lists and the order window read.
TEST_F(SatisTest, OrderProceduresSumTheLines)
{
    sql(QStringLiteral("UPDATE STOKKART SET SATISKDVORANI = 0.18"));
    sql(QStringLiteral("UPDATE CARIKART SET FIYATGRUBU = 'G1' WHERE HESAPKODU = 'C1'"));
    const int id = siparis({{"A1", 10}, {"B1", 5}});
    sql(QStringLiteral("UPDATE SIPARISLER SET NETAGIRLIK = 2.5, BIRIMIIMIKTARI = 1.5 WHERE SIPARISID = %1")
            .arg(id));
    // cikti is given a procedure, its parameter names, their values and the output to read. 10 + 5
    // units at 2 make 30, and 18 percent of that is 5.4.
    EXPECT_DOUBLE_EQ(cikti("SP_SIPARISDETAYLARI", {"IDX"}, {id}, "TOPLAMTUTAR"), 30); // at 2 TL
    EXPECT_DOUBLE_EQ(cikti("SP_SIPARISDETAYLARI", {"IDX"}, {id}, "KDVTUTARI"), 5.4);
    // Both lines were set to the same figures, so the sums are 2 * 2.5 = 5 and 2 * 1.5 = 3.
    EXPECT_DOUBLE_EQ(cikti("SP_SIPARISTOPLAMTOPLAMI", {"IDX"}, {id}, "TOPLAMNETAGIRLIK"), 5);
    EXPECT_DOUBLE_EQ(cikti("SP_SIPARISTOPLAMTOPLAMI", {"IDX"}, {id}, "TOPLAMBIRIMIIMIKTARI"), 3);
    EXPECT_DOUBLE_EQ(cikti("SP_SIPARISTOPLAMTOPLAMI", {"IDX"}, {id}, "TOPLAMMIKTAR"), 15);
    sql(QStringLiteral("UPDATE SIPARIS SET YURTDISI = 1 WHERE ID = %1").arg(id));
    // An order marked YURTDISI carries no tax, matching what tutarlar does when its last argument
    // is true.
    EXPECT_EQ(cikti("SP_SIPARISDETAYLARI", {"IDX"}, {id}, "KDVTUTARI"), 0);

    // From here the procedures are keyed by the line's ID. SEVKIYATPLANLAMA stores that line ID in
    // SIPARISID, despite the column's name, and PLANOD is given the same value.
    const int a = satir(id, "A1");
    sql(QStringLiteral(
            "INSERT INTO SEVKIYATPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMRARIHI, PLANSEVKTARIHI, "
            "SIPARISID) VALUES ('A1', 'AD', 4, '2026-02-01', '2026-02-02', %1)")
            .arg(a));
    EXPECT_EQ(cikti("SP_PLANLANANSEVKIYAT", {"PLANOD"}, {a}, "MIKTAR"), 4);
    EXPECT_EQ(cikti("SP_URETIMMIKTARI", {"SIPARISLERID"}, {a}, "URETIMMIKTARI"), 0);
    kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_SIPARIS_DETAY"),
                            {QStringLiteral("SID")}, true);
    // SID takes a line ID as well; the customer code C1 is reached from the line through its
    // order.
    p.setParam(QStringLiteral("SID"), a);
    ASSERT_TRUE(p.exec());
    EXPECT_EQ(p.out(QStringLiteral("MKOD")).toString(), QStringLiteral("C1"));
    kivra::db::StoredProc g(QStringLiteral("pData"), QStringLiteral("PR_CARIFIYATGRUP"),
                            {QStringLiteral("MK")}, true);
    g.setParam(QStringLiteral("MK"), QStringLiteral("C1"));
    ASSERT_TRUE(g.exec());
    EXPECT_EQ(g.out(QStringLiteral("FIYATGRUP")).toString(), QStringLiteral("G1"));

    QString hata;
    ASSERT_TRUE(satis::yuklemeSatiriHazirla(QStringLiteral("pData"), id, &hata)) << hata.toStdString();
    // The second call must succeed without adding a row, so preparing the same order repeatedly
    // leaves a single loading row.
    ASSERT_TRUE(satis::yuklemeSatiriHazirla(QStringLiteral("pData"), id, &hata));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM SIPARISYUKLEME WHERE SIPARISID = %1").arg(id)).toInt(), 1);
}
