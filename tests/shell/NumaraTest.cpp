/*
 * Checks the automatic numbers from two sides: the formatter used for the preview, and the
 * database that gives the number when a row is inserted. The examples built by ornekler() go
 * through both, so a change of the format on one side alone makes a test fail. The remaining tests
 * change the series definitions, insert orders and productions, and read back what was stored.
 * They hold to one rule: a preview leaves SONNO as it is, while an insert moves it on, also when
 * several connections save.
 */
#include "tests/support/TestDb.h"

#include "platform/db/DbErrors.h"
#include "platform/widgets/DataGrid.h"
#include "shell/TfrmOtomatik.h"
#include "shell/rules/OtomatikNumara.h"

#include <QSqlError>
#include <QSqlQuery>

namespace
{

// A definition with the seed's common shape: separators "\" and the year.
OtomatikTanim tanim(int boyut, qint64 sonNo)
{
    // Only width, last number and separators are set. The switches for prefixes and date parts
    // keep their defaults, so a part appears only when an example turns it on: tanim(3, 999) alone
    // gives a plain "1000".
    OtomatikTanim t;
    t.BOYUT = boyut;
    t.SONNO = sonNo;
    t.PREFIXIAYRAC = t.PREFIXIIAYRAC = t.YILAYRAC = t.AYAYRAC = t.GUNAYRAC = QStringLiteral("\\");
    return t;
}

// One example for both sides. SONNO in t is the last number already given, so beklenen shows the
// number after it.
struct Ornek {
    const char* ad;
    OtomatikTanim t;
    QDate tarih;
    const char* beklenen;
};

std::vector<Ornek> ornekler()
{
    const QDate mart(2024, 3, 15);
    std::vector<Ornek> v;
    {
        // The last number 41 becomes 42, padded to five digits as "00042". The year follows with
        // its separator in front; the doubled backslash in the source is a single one in the text.
        OtomatikTanim t = tanim(5, 41);
        t.YIL = 1;
        v.push_back({"series 1", t, mart, "00042\\2024"});
    }
    OtomatikTanim lot;
    lot.BOYUT = 7;
    lot.SONNO = 41;
    // Every part is on, and each brings its own separator in front of it. Month and day are
    // written without leading zeros, as in ".3.15".
    lot.PREI = lot.PREII = lot.YIL = lot.AY = lot.GUN = 1;
    lot.PREFIXI = QStringLiteral("U");
    lot.PREFIXII = QStringLiteral("II");
    lot.PREFIXIAYRAC = lot.PREFIXIIAYRAC = lot.YILAYRAC = lot.AYAYRAC = lot.GUNAYRAC = QStringLiteral(".");
    v.push_back({"series 20", lot, mart, "0000042.U.II.2024.3.15"});
    {
        OtomatikTanim t = lot;
        t.BOYUT = 3;
        t.PREI = t.PREII = 0;
        // Reversed, the number goes to the end. The separator before it is PREFIXIAYRAC, even when
        // the first prefix is switched off: changing that one to "-" turns ".15.042" into
        // ".15-042". The separators of the other parts stay in front of them.
        t.TERS = 1;
        v.push_back({"series 28, reversed", t, mart, ".2024.3.15.042"});
        t.PREFIXIAYRAC = QStringLiteral("-");
        v.push_back({"reversed without the first prefix", t, mart, ".2024.3.15-042"});
        t.PREI = 1;
        v.push_back({"reversed with the first prefix alone", t, mart, "U.2024.3.15-042"});
    }
    {
        OtomatikTanim t = lot;
        t.PREFIXI = QStringLiteral("ABCDEF");
        t.PREFIXIAYRAC = QStringLiteral("/");
        t.GUN = 0;
        v.push_back({"january has no leading zero", t, QDate(2025, 1, 5), "0000042/ABCDEF.II.2025.1"});
    }
    {
        // 999 + 1 needs four digits in a width of three and is kept as "1000". With width 0 the
        // number disappears altogether and only "\2024" is left. TERS = 2 is neither of the two
        // orders, so the text is empty.
        OtomatikTanim t = tanim(3, 999);
        v.push_back({"a number wider than the width is kept whole", t, mart, "1000"});
        t.BOYUT = 0;
        t.YIL = 1;
        v.push_back({"width 0 gives no running number", t, mart, "\\2024"});
        t.TERS = 2;
        v.push_back({"unknown order gives nothing", t, mart, ""});
    }
    return v;
}

} // namespace

TEST(OtomatikNumara, SifirDoldurPadsAndNeverCuts)
{
    EXPECT_EQ(sifirDoldur(5, 42), QStringLiteral("00042"));
    EXPECT_EQ(sifirDoldur(2, 7), QStringLiteral("07"));
    EXPECT_EQ(sifirDoldur(3, 1000), QStringLiteral("1000"));
    // Width 0 gives an empty text and not "5". The example with width 0 rests on this.
    EXPECT_EQ(sifirDoldur(0, 5), QString());
    EXPECT_EQ(TDmo::SifirDoldur(4, 12), QStringLiteral("0012"));
}

TEST(OtomatikNumara, FormatsTheNextNumberOfASeries)
{
    for (const Ornek& o : ornekler()) {
        SCOPED_TRACE(o.ad);
        // The formatter is given the number to print and does not add 1 itself, so the caller
        // passes SONNO + 1.
        EXPECT_EQ(o.t.bicimle(o.t.SONNO + 1, o.tarih), QString::fromUtf8(o.beklenen));
    }
}

class NumaraTest : public DbTest
{
protected:
    // Stores an example as a series in the database. The values are bound by position, so their
    // order has to follow the column list exactly; a new column needs a place in the list, the
    // marks and the values.
    void seriEkle(int fileId, const OtomatikTanim& t)
    {
        QSqlQuery q(dmo_->pData());
        q.prepare(QStringLiteral("INSERT INTO OTOMATIKSAYILANDIRMA (FILEID, BOYUT, SONNO, PREI, PREII, "
                                 "PREFIXI, PREFIXII, YIL, AY, GUN, "
                                 "PREFIXIAYRAC, PREFIXIIAYRAC, YILAYRAC, AYAYRAC, GUNAYRAC, TERS) VALUES "
                                 "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        const QVariantList values = {
            fileId, t.BOYUT, t.SONNO,        t.PREI,          t.PREII,    t.PREFIXI, t.PREFIXII, t.YIL,
            t.AY,   t.GUN,   t.PREFIXIAYRAC, t.PREFIXIIAYRAC, t.YILAYRAC, t.AYAYRAC, t.GUNAYRAC, t.TERS};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // Saves an order without a number and returns the one the database gave it. On failure it
    // returns the error text after "hata: ", so a comparison with the expected number fails and
    // shows the reason.
    QString siparisEkle(QSqlDatabase db)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral(
                "INSERT INTO SIPARIS (SIPARISTARIHI) VALUES (CURRENT_DATE) RETURNING SIPARISNO")) ||
            !q.next())
            return QStringLiteral("hata: ") + q.lastError().text();
        return q.value(0).toString();
    }
    QString yil() const { return QString::number(QDate::currentDate().year()); }
};

TEST_F(NumaraTest, TheDatabaseBuildsTheSameNumbersAsThePreview)
{
    int fileId = 900;
    for (const Ornek& o : ornekler()) {
        SCOPED_TRACE(o.ad);
        // Each example gets a FILEID of its own, from 901 upwards, well away from the numbers of
        // the seeded series used in these tests.
        seriEkle(++fileId, o.t);
        QSqlQuery q(dmo_->pData());
        ASSERT_TRUE(q.prepare(QStringLiteral("SELECT NUMARA FROM SP_OTOMATIKNO_BICIM(?, ?, ?)")));
        q.bindValue(0, fileId);
        q.bindValue(1, o.tarih);
        q.bindValue(2, o.t.SONNO + 1);
        ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(o.beklenen));
    }
}

TEST_F(NumaraTest, SeedHoldsTheTwentyOneSeries)
{
    // Nineteen series of the numbering definitions, the complaint numbers (12) and the audit numbers (105).
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM OTOMATIKSAYILANDIRMA WHERE SONNO = 0")).toInt(), 21);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ACIKLAMA FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 105")).toString(),
        QStringLiteral("Denetim No"));
    EXPECT_EQ(deger(QStringLiteral("SELECT CHAR_LENGTH(ACIKLAMA) FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 4"))
                  .toInt(),
              35);
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(FILEID) FROM (SELECT FILEID FROM OTOMATIKSAYILANDIRMA "
                                   "WHERE BOLUM = 'UR' ORDER BY FILEID)"))
                  .toString(),
              QStringLiteral("19,20,21,22,23,24,25,26,27,28"));
}

TEST_F(NumaraTest, OtomatikNoPreviewsWithoutTakingTheNumber)
{
    sql(QStringLiteral("UPDATE OTOMATIKSAYILANDIRMA SET SONNO = 41 WHERE FILEID = 1"));
    // Asked twice on purpose: both calls show 42, and SONNO is still 41 afterwards. Looking at the
    // number does not reserve it.
    EXPECT_EQ(dmo_->OtomatikNo(1), QStringLiteral("00042\\") + yil());
    EXPECT_EQ(dmo_->OtomatikNo(1), QStringLiteral("00042\\") + yil());
    EXPECT_EQ(deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 1")).toInt(), 41);

    // A number given on another workstation is seen at the next call.
    {
        // The inner block ends the life of the connection object before removeDatabase() is
        // called; Qt warns about a connection still in use otherwise.
        auto other = kivra::db::openConnection(QStringLiteral("baska"), dmo_->pDataAyarlari);
        ASSERT_TRUE(other.isOpen());
        QSqlQuery(other).exec(QStringLiteral("UPDATE OTOMATIKSAYILANDIRMA SET SONNO = 99 WHERE FILEID = 1"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("baska"));
    EXPECT_EQ(dmo_->OtomatikNo(1), QStringLiteral("00100\\") + yil());

    // Series 13 has no definition. The caller gets an empty text, and the user is told by a
    // message.
    EXPECT_TRUE(dmo_->OtomatikNo(13).isEmpty());
    EXPECT_EQ(ui_->gosterilenler.last(),
              QStringLiteral("mesaj: Otomatik Sayılandırma ile İlgili Bilgi Bulunamamıştır||"));
}

TEST_F(NumaraTest, InsertsTakeTheNextNumberOfTheirSeries)
{
    // The preview is taken first and must match the number of the order saved next, as long as
    // nobody else saves in between. Series 9 is the one for orders.
    const QString onizleme = dmo_->OtomatikNo(9);
    EXPECT_EQ(siparisEkle(dmo_->pData()), onizleme);
    EXPECT_EQ(siparisEkle(dmo_->pData()), QStringLiteral("00002\\") + yil());
    EXPECT_EQ(deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 9")).toInt(), 2);

    // A production of a numbered series gets its batch number; one without keeps what was typed.
    sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')"));
    sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, BIRIM) VALUES ('U1', 'AD')"));
    sql(QStringLiteral("INSERT INTO URETIMRECETESI (STOKKODU, MIKTAR, BIRIM) VALUES ('U1', 1, 'AD')"));
    const QString lot = dmo_->OtomatikNo(20);
    // OTOLOTNO names the series. With 20 the typed 'ONIZLEME' is replaced by the next batch
    // number; with 0 in the second row, 'EL-1' stays as typed.
    sql(QStringLiteral("INSERT INTO URETIM (ID, LOTNO, OTOLOTNO, TARIH, URUNKODU, BIRIM, MIKTAR) "
                       "VALUES (1, 'ONIZLEME', 20, CURRENT_DATE, 'U1', 'AD', 5)"));
    sql(QStringLiteral("INSERT INTO URETIM (ID, LOTNO, OTOLOTNO, TARIH, URUNKODU, BIRIM, MIKTAR) "
                       "VALUES (2, 'EL-1', 0, CURRENT_DATE, 'U1', 'AD', 5)"));
    EXPECT_EQ(deger(QStringLiteral("SELECT LOTNO FROM URETIM WHERE ID = 1")).toString(), lot);
    EXPECT_EQ(deger(QStringLiteral("SELECT LOTNO FROM URETIM WHERE ID = 2")).toString(),
              QStringLiteral("EL-1"));
}

TEST_F(NumaraTest, TwoWorkstationsSavingAtOnceNeverShareANumber)
{
    QString birinci;
    QString ikinci;
    // The second workstation saves while the first one's transaction is still open: each gets a number
    // of its own and both orders are saved.
    ASSERT_NO_FATAL_FAILURE(ikiIstasyon([&](QSqlDatabase a) { birinci = siparisEkle(a); },
                                        [&](QSqlDatabase b) { ikinci = siparisEkle(b); }));

    // The order of the two numbers is fixed, because the second save starts while the first is
    // still open. The order saved afterwards gets 3, so the overlap has neither repeated nor
    // skipped a number.
    EXPECT_EQ(birinci, QStringLiteral("00001\\") + yil());
    EXPECT_EQ(ikinci, QStringLiteral("00002\\") + yil());
    EXPECT_EQ(siparisEkle(dmo_->pData()), QStringLiteral("00003\\") + yil());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(DISTINCT SIPARISNO) FROM SIPARIS")).toInt(), 3);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SIPARIS")).toInt(), 3);
}

TEST_F(NumaraTest, SavingOneAfterTheOtherGivesConsecutiveNumbers)
{
    QStringList numaralar;
    // Every save opens a connection and closes it again, and the first station comes back for the
    // third one. The count has to live in the database, since nothing of a connection survives
    // between two saves.
    for (const char* ad : {"istasyonA", "istasyonB", "istasyonA"}) {
        {
            auto db = kivra::db::openConnection(QLatin1String(ad), dmo_->pDataAyarlari);
            numaralar << siparisEkle(db);
            kivra::db::closeConnection(db.connectionName());
        }
        QSqlDatabase::removeDatabase(QLatin1String(ad));
    }
    EXPECT_EQ(numaralar, QStringList({QStringLiteral("00001\\") + yil(), QStringLiteral("00002\\") + yil(),
                                      QStringLiteral("00003\\") + yil()}));
}

TEST_F(NumaraTest, LongNumbersAreNeverCutAndOrderNumbersStayUnique)
{
    // A series of 18 digits: every number is stored whole (cut to 15 characters both would read
    // "000000000000000"), so no two orders share one.
    sql(QStringLiteral("UPDATE OTOMATIKSAYILANDIRMA SET BOYUT = 18, SONNO = 8 WHERE FILEID = 9"));
    const QString a = siparisEkle(dmo_->pData());
    const QString b = siparisEkle(dmo_->pData());
    EXPECT_EQ(a, QStringLiteral("000000000000000009\\") + yil());
    EXPECT_EQ(b, QStringLiteral("000000000000000010\\") + yil());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(DISTINCT SIPARISNO) FROM SIPARIS")).toInt(), 2);

    // A number given by hand (no series) may not repeat one already used.
    sql(QStringLiteral("DELETE FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 9"));
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO SIPARIS (SIPARISNO, SIPARISTARIHI) VALUES ('") + a +
                        QStringLiteral("', CURRENT_DATE)")));
    EXPECT_EQ(kivra::db::userMessage(q.lastError(), dmo_->pData()),
              QStringLiteral("Bu Sipariş No Başka Bir Siparişte Kullanılmıştır..."));

    // A batch number longer than its column is refused, not cut into a duplicate.
    sql(QStringLiteral("UPDATE OTOMATIKSAYILANDIRMA SET BOYUT = 18, SONNO = 7, PREI = 1, PREFIXI = 'ABCDEF', "
                       "PREII = 1, PREFIXII = 'GHIJKL' WHERE FILEID = 20"));
    sql(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')"));
    sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, BIRIM) VALUES ('U1', 'AD')"));
    sql(QStringLiteral("INSERT INTO URETIMRECETESI (STOKKODU, MIKTAR, BIRIM) VALUES ('U1', 1, 'AD')"));
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO URETIM (LOTNO, OTOLOTNO, TARIH, URUNKODU, BIRIM, MIKTAR) "
                                       "VALUES ('X', 20, CURRENT_DATE, 'U1', 'AD', 5)")));
    // The error is read from the same query object that ran the insert above, so it belongs to
    // this refusal and not to the earlier one about the repeated order number.
    EXPECT_TRUE(kivra::db::userMessage(q.lastError(), dmo_->pData()).contains(QStringLiteral("uzun")))
        << q.lastError().text().toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIM")).toInt(), 0);
}
