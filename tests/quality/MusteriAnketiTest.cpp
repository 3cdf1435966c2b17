/*
 * Tests customer surveys at two levels: plain SQL that must run into the database's own checks and
 * triggers, and the survey and results windows working on the same tables. SetUp() adds two
 * question groups to what MusteriTest prepares, anket() inserts a survey row directly, and
 * anketPenceresi() opens the survey window on such a row. In the windows, sorulariAktar() copies
 * the group's questions into answer rows, which are then edited through the data sets and read
 * back with SQL. Window handlers run inside goster(), so the database checks that follow it see
 * what the window really stored.
 */
#include "MusteriTest.h"

#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "quality/AnketCevaplari.h"
#include "quality/TfrmAnketSonuclari.h"
#include "quality/TfrmMusteriAnketi.h"

#include <QComboBox>
#include <QLabel>

using kivra::db::DataSet;

// A scored group G1 of four questions and a yes/no group G2 of two.
class MusteriAnketiTest : public MusteriTest
{
protected:
    // The base set-up runs first, because the inserts need the connection and tables it prepares.
    // Groups go in before the questions that name them by GRUPKODU.
    void SetUp() override
    {
        MusteriTest::SetUp();
        // No sequence number is given for the questions, yet a later test expects Teslimat,
        // Kalite, Fiyat, İletişim as 1 to 4, so the order of this list matters. The texts hold
        // Turkish letters and must therefore go through fromUtf8.
        for (const char* s :
             {"INSERT INTO ANKETGRUPLARI VALUES ('G1', 'Memnuniyet', 0)",
              "INSERT INTO ANKETGRUPLARI VALUES ('G2', 'Evet Hayır', 1)",
              "INSERT INTO ANKETSORULARI (GRUPKODU, ANKETSORUSU) VALUES ('G1', 'Teslimat')",
              "INSERT INTO ANKETSORULARI (GRUPKODU, ANKETSORUSU) VALUES ('G1', 'Kalite')",
              "INSERT INTO ANKETSORULARI (GRUPKODU, ANKETSORUSU) VALUES ('G1', 'Fiyat')",
              "INSERT INTO ANKETSORULARI (GRUPKODU, ANKETSORUSU) VALUES ('G1', 'İletişim')",
              "INSERT INTO ANKETSORULARI (GRUPKODU, ANKETSORUSU) VALUES ('G2', 'Tavsiye eder mi?')",
              "INSERT INTO ANKETSORULARI (GRUPKODU, ANKETSORUSU) VALUES ('G2', 'Yine alır mı?')"})
            sql(QString::fromUtf8(s));
    }
    // Inserts a survey for customer C1 dated 2026-02-01 and returns its id. Tests compare with
    // both values literally, so changing them here breaks expectations such as "C1|2026-02-01|5".
    int anket(const char* grup)
    {
        // The id is drawn from the generator before the insert, so it can be both written and
        // returned without reading the row back.
        const int id = yeniId("GEN_ANKETMUSTERI_ID");
        sql(QStringLiteral(
                "INSERT INTO ANKETMUSTERI (ID, MUSTERIKODU, TARIH, ANKETGRUPKODU) VALUES (%1, 'C1', "
                "'2026-02-01', '%2')")
                .arg(id)
                .arg(QLatin1String(grup)));
        return id;
    }
    // The survey's window on survey `id`, acting in it.
    void anketPenceresi(int id, const std::function<void(TfrmMusteriAnketi*)>& act)
    {
        // KayitID has to be set before goster() opens the window, because mode 2 looks up the
        // survey with this id while opening.
        dmo_->form<TfrmMusteriAnketi>()->KayitID = id;
        goster<TfrmMusteriAnketi>(QStringLiteral("TfrmMusteriAnketi"), 2, act);
    }
};

// Scores lie between 1 and 5, yes and no exclude each other, answers belong to a survey, and a scored
// answer takes its survey's customer and date whatever was written into it.
TEST_F(MusteriAnketiTest, AnswersAreCheckedAndCarryTheirSurveysCustomer)
{
    const int id = anket("G1");
    // 0 and 6 are the nearest values outside the range of 1 to 5, so a limit that is off by one
    // would show here.
    for (const char* sonuc : {"0", "6", "-1"})
        EXPECT_TRUE(
            reddedilir(QStringLiteral("INSERT INTO ANKETMUSTERISORULARI (ANKETID, SIRANO, SONUC) VALUES "
                                      "(%1, 1, %2)")
                           .arg(id)
                           .arg(QLatin1String(sonuc)))
                .contains(QLatin1String("CHK2_ANKETMUSTERISORULARI")))
            << sonuc;
    // The score 3 is valid on purpose: the missing ANKETID is then what the database objects to,
    // and the constraint name proves it.
    EXPECT_TRUE(reddedilir(QStringLiteral("INSERT INTO ANKETMUSTERISORULARI (SIRANO, SONUC) VALUES (1, 3)"))
                    .contains(QLatin1String("CHK1_ANKETMUSTERISORULARI")));
    EXPECT_TRUE(reddedilir(QStringLiteral("INSERT INTO ANKETMUSTERIEVETHAYIR (ANKETID, EVET, HAYIR) VALUES "
                                          "(%1, 1, 1)")
                               .arg(id))
                    .contains(QLatin1String("CHK2_ANKETMUSTERIEVETHAYIR")));
    // The row claims customer C2 and gives no date. Reading back C1 and 2026-02-01 shows that both
    // were taken from the survey, one overwritten and one filled in.
    sql(QStringLiteral("INSERT INTO ANKETMUSTERISORULARI (ANKETID, SIRANO, SONUC, CARIKOD) VALUES (%1, 1, 5, "
                       "'C2')")
            .arg(id));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT CARIKOD, TARIH, SONUC FROM ANKETMUSTERISORULARI")),
              QStringList{QStringLiteral("C1|2026-02-01|5")});
    // The survey's customer and date follow to the scored answers only.
    sql(QStringLiteral(
            "INSERT INTO ANKETMUSTERIEVETHAYIR (ANKETID, SIRANO, TARIH) VALUES (%1, 1, '2026-02-01')")
            .arg(id));
    // Both columns change in one statement, so the scored row has to pick up the new customer and
    // the new date from a single update.
    sql(QStringLiteral("UPDATE ANKETMUSTERI SET TARIH = '2026-02-09', MUSTERIKODU = 'C2' WHERE ID = %1")
            .arg(id));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT CARIKOD, TARIH FROM ANKETMUSTERISORULARI")),
              QStringList{QStringLiteral("C2|2026-02-09")});
    // The yes/no row was stored with the survey's old date, so 1 February still standing here
    // means the change did not reach it.
    EXPECT_EQ(deger(QStringLiteral("SELECT TARIH FROM ANKETMUSTERIEVETHAYIR")).toDate(), QDate(2026, 2, 1));
    sql(QStringLiteral("DELETE FROM ANKETMUSTERI WHERE ID = %1").arg(id));
    // The two counts are added, and counts cannot be negative, so a sum of 0 means both answer
    // tables are empty. RDB$DATABASE serves as Firebird's one-row table for a SELECT without a
    // table of its own.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT (SELECT COUNT(*) FROM ANKETMUSTERISORULARI) + (SELECT COUNT(*) FROM "
                             "ANKETMUSTERIEVETHAYIR) FROM RDB$DATABASE"))
            .toInt(),
        0);
}

// A new survey is recorded by the login at the server's time; its questions are copied once in the view of
// its group's type, and the results window totals the scores.
TEST_F(MusteriAnketiTest, QuestionsAreCopiedOnceAndTheScoresTotal)
{
    goster<TfrmMusteriAnketi>(QStringLiteral("TfrmMusteriAnketi"), 1, [&](TfrmMusteriAnketi* w) {
        // An ASSERT inside the handler leaves the handler alone, not the test; the SQL checks
        // after goster() still run and may report follow-up failures.
        ASSERT_TRUE(w->dtAnket->append());
        EXPECT_TRUE(w->cbGrup->isEnabled());
        EXPECT_EQ(w->dtAnket->text(QStringLiteral("KAYITSICILNO")), QStringLiteral("P1"));
        w->dtAnket->setValue(QStringLiteral("MUSTERIKODU"), QStringLiteral("C1"));
        w->dtAnket->setValue(QStringLiteral("ANKETGRUPKODU"), QStringLiteral("G1"));
        // The second call must leave the four rows as they are; copying again would give eight. It
        // still reports to the user, which is why two messages are expected further down.
        for (int kez = 0; kez < 2; ++kez)
            w->sorulariAktar();
        // The test does not post dtAnket itself, so the locked group list shows that copying the
        // questions took the survey out of its new state.
        EXPECT_FALSE(w->cbGrup->isEnabled()) << "the group is chosen while the survey is new only";
        ASSERT_EQ(w->cevaplar->dtPuan->rowCount(), 4);
        EXPECT_FALSE(w->cevaplar->evetHayirGorunuyor());
        // The scores add up to 5 + 4 + 3 + 5 = 17, the total the results window must show later.
        const int puanlar[] = {5, 4, 3, 5};
        for (int r = 0; r < 4; ++r) {
            ASSERT_TRUE(w->cevaplar->dtPuan->setCurrentRow(r));
            ASSERT_TRUE(w->cevaplar->dtPuan->edit());
            w->cevaplar->dtPuan->setValue(QStringLiteral("SONUC"), puanlar[r]);
            // Each answer is posted before the loop moves to the next row, so four separate saves
            // are tested and no edit is left open.
            ASSERT_TRUE(kivra::db::postAlone(w->cevaplar->dtPuan));
        }
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SIRANO, SORU, SONUC, CARIKOD, ANKETGRUPKODU FROM "
                                      "ANKETMUSTERISORULARI ORDER BY SIRANO")),
              (QStringList{QStringLiteral("1|Teslimat|5|C1|G1"), QStringLiteral("2|Kalite|4|C1|G1"),
                           QStringLiteral("3|Fiyat|3|C1|G1"), QStringLiteral("4|İletişim|5|C1|G1")}));
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Soruları Aktarmak")).size(), 2);
    // Recorder and time are tested in the same WHERE, so the count is 1 only if the one survey
    // carries both.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ANKETMUSTERI WHERE KAYITZAMANI IS NOT NULL AND "
                                   "KAYITSICILNO = 'P1'"))
                  .toInt(),
              1);

    // The window gets no survey id from the test. It opens on the single survey stored above and
    // must compute the total from the saved rows.
    goster<TfrmAnketSonuclari>(QStringLiteral("TfrmAnketSonuclari"), 0, [&](TfrmAnketSonuclari* w) {
        ASSERT_EQ(w->dtAnketler->rowCount(), 1);
        EXPECT_EQ(w->cevaplar->toplam(), 17);
        EXPECT_EQ(w->cevaplar->lblToplam->text(), QStringLiteral("Toplam: 17"));
        EXPECT_FALSE(w->cevaplar->dtPuan->append()) << "the results allow no new rows";
    });
}

// A yes/no survey shows the yes/no answers; ticking "Evet" on a question answered "Hayır" leaves only
// "Evet".
TEST_F(MusteriAnketiTest, YesNoSurveyTicksOneAnswerOnly)
{
    const int id = anket("G2");
    anketPenceresi(id, [&](TfrmMusteriAnketi* w) {
        w->sorulariAktar();
        ASSERT_TRUE(w->cevaplar->evetHayirGorunuyor());
        DataSet* ds = w->cevaplar->dtEvetHayir;
        ASSERT_EQ(ds->rowCount(), 2);
        // No row is chosen first: the data set stands on question 1, as the stored result
        // "1|Tavsiye eder mi?|1|0" confirms.
        ASSERT_TRUE(ds->edit());
        // HAYIR is set before EVET so that the later tick has something to clear. The clearing is
        // checked before the post, so it must happen in the data set and not wait for the
        // database.
        ds->setValue(QStringLiteral("HAYIR"), 1);
        ds->setValue(QStringLiteral("EVET"), 1);
        EXPECT_EQ(ds->value(QStringLiteral("HAYIR")).toInt(), 0);
        ASSERT_TRUE(kivra::db::postAlone(ds));
    });
    // Question 2 was not touched and reads 0|0, so copied questions start with zeros; a NULL would
    // come back as an empty field.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SIRANO, SORU, EVET, HAYIR FROM ANKETMUSTERIEVETHAYIR ORDER BY "
                                      "SIRANO")),
              (QStringList{QStringLiteral("1|Tavsiye eder mi?|1|0"), QStringLiteral("2|Yine alır mı?|0|0")}));
}

// A survey that is not there is told and nothing opens; without the insert right of 1710 no answer is
// added.
TEST_F(MusteriAnketiTest, MissingSurveyIsToldAndAnswersKeepTheRecordGuards)
{
    // Messages recorded so far are dropped, so the text found below must come from this opening.
    ui_->temizle();
    auto* w = dmo_->form<TfrmMusteriAnketi>();
    w->GirisModu = 2;
    w->KayitID = 777;
    yetkiyleAc(w);
    EXPECT_TRUE(
        ui_->gosterilenler.join('\n').contains(QStringLiteral("Anket ile ilgili Kayıtlar Bulunamıştır...")));

    // The survey is stored before the user changes, so the refused appends below come from P2's
    // rights and not from a missing survey.
    const int id = anket("G1");
    kullaniciP2({1710}, 1710, {QStringLiteral("EKLE")});
    anketPenceresi(id, [&](TfrmMusteriAnketi* a) {
        EXPECT_FALSE(a->cevaplar->dtPuan->append());
        EXPECT_FALSE(a->dtAnket->append());
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ANKETMUSTERISORULARI")).toInt(), 0);
}
