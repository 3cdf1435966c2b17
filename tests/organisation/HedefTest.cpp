/*
 * Tests yearly goals and their month values on three levels: the plain range arithmetic, the goal
 * windows, and the constraints of the database. HedefTest seeds two units, two goal definitions
 * and four goals, and keeps the ids of the units and of the three 2026 goals in fields that the
 * tests use to find rows again. Window tests register their steps by class name first and then
 * call showModal, which runs them; what was saved is read back with SQL afterwards. The expected
 * figures follow from the seeded months 10, empty, 30 and 20.
 */
#include "BildirimTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/TfrmHedefAylar.h"
#include "organisation/TfrmHedefTanimlari.h"
#include "organisation/TfrmHedefTespiti.h"
#include "organisation/TfrmHedefler.h"
#include "organisation/rules/HedefKurallari.h"
#include "platform/db/DbErrors.h"
#include "platform/widgets/DataNavigator.h"

#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

// The value of a range is the sum of its filled months, and kind 2 divides that sum by the length
// of the range, not by the number of filled months. With January to April holding 10, 20, 30 and
// nothing, kind 1 gives 60 and kind 2 gives 60 / 4 = 15. A range with nothing in it still sums to
// 0, while a backwards range, a month outside 1 to 12 or kind 0 gives no value at all.
TEST(HedefKurallari, GoalMonthRangeValue)
{
    hedef::Aylar aylar;
    // A zero in this list means "leave the month empty": the loop below skips it, so the month
    // stays unset instead of holding 0.
    const double degerler[] = {10, 0, 30, 0, 5, 0, 0, 0, 0, 0, 0, 12};
    for (int i = 0; i < 12; ++i)
        if (degerler[i] != 0) aylar[size_t(i)] = degerler[i];
    aylar[1] = 20; // February set; April, June .. November empty
    // ilk and son count months from 1 and are both included, while aylar is indexed from 0. An
    // empty beklenen means that the request has to be refused.
    const struct {
        int ilk, son, tur;
        std::optional<double> beklenen;
    } durumlar[] = {
        {1, 4, 1, 60},         // sum with an empty month
        {1, 4, 2, 15},         // average over every month of the range, empty ones too
        {4, 4, 1, 0},          // one empty month
        {5, 5, 2, 5},          // one month
        {1, 12, 1, 77},        // whole year
        {1, 12, 2, 77.0 / 12}, // whole year's average
        {6, 4, 1, std::nullopt},
        {0, 4, 1, std::nullopt},
        {1, 13, 1, std::nullopt},
        {1, 4, 0, std::nullopt}, // neither "Toplama" nor "Ortalama"
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.ilk << ".." << d.son << " kind " << d.tur);
        const auto v = hedef::GoalMonthRangeValue(aylar, d.ilk, d.son, d.tur);
        // This must be an ASSERT: once both sides agree on having a value, the check below can
        // read d.beklenen without finding it empty.
        ASSERT_EQ(v.has_value(), d.beklenen.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *d.beklenen);
        }
    }
    // Turns the tracking text into the kind used above. A trailing blank does not matter, and
    // "Yıllık" becomes 0, the kind for which no value is computed.
    EXPECT_EQ(hedef::takipTuru(QStringLiteral("Toplama")), 1);
    EXPECT_EQ(hedef::takipTuru(QStringLiteral("Ortalama ")), 2);
    EXPECT_EQ(hedef::takipTuru(QStringLiteral("Yıllık")), 0);
}

// The range starts in January and ends with the month before today's: 20 May gives 1 to 4 and 31
// December gives 1 to 11. January has no earlier month in its year, so the end stays at 1 instead
// of becoming 0 or reaching back into the old year.
TEST(HedefKurallari, DefaultRangeEndsWithTheMonthBeforeToday)
{
    const struct {
        QDate bugun;
        int son;
    } durumlar[] = {
        {QDate(2026, 1, 15), 1}, {QDate(2026, 2, 1), 1}, {QDate(2026, 5, 20), 4}, {QDate(2026, 12, 31), 11}};
    for (const auto& d : durumlar) {
        const auto a = hedef::varsayilanAralik(d.bugun);
        EXPECT_EQ(a.ilk, 1);
        EXPECT_EQ(a.son, d.son) << d.bugun.toString(Qt::ISODate).toStdString();
    }
}

// A unit with three goals of 2026 (sum, average, neither) and one of 2025.
class HedefTest : public BildirimTest
{
protected:
    // The base SetUp comes first because the statements after it need its database. Within this
    // method, units and definitions are inserted before the goals, which refer to both.
    void SetUp() override
    {
        BildirimTest::SetUp();
        // GEN_ID advances the generator and returns the new number, and RDB$DATABASE has one row,
        // so exactly one id comes back. Fetching it beforehand lets the test name the row later.
        birim_ = deger(QStringLiteral("SELECT GEN_ID(GEN_ORGANIGRAM_ID, 1) FROM RDB$DATABASE")).toInt();
        sql(QStringLiteral("INSERT INTO ORGANIGRAM (ID, NAME, SICILNO) VALUES (%1, 'Üretim', 'P2')")
                .arg(birim_));
        // This unit gets no goals, for the test that expects an empty list.
        bos_ = deger(QStringLiteral("SELECT GEN_ID(GEN_ORGANIGRAM_ID, 1) FROM RDB$DATABASE")).toInt();
        sql(QStringLiteral("INSERT INTO ORGANIGRAM (ID, NAME) VALUES (%1, 'Satış')").arg(bos_));
        sql(QStringLiteral(
            "INSERT INTO SURECHEDEFTANIMLARI (HEDEFKODU, HEDEFTANIMI) VALUES ('FIRE', 'Fire Oranı')"));
        sql(QStringLiteral(
            "INSERT INTO SURECHEDEFTANIMLARI (HEDEFKODU, HEDEFTANIMI) VALUES ('MM', 'Memnuniyet')"));
        // The empty month is February. January to April therefore sum to 60 and average 15, and
        // the figures in the overview test build on this.
        toplama_ = hedef(QStringLiteral("FIRE"), 2026, QStringLiteral("Toplama"),
                         QStringLiteral("10, NULL, 30, 20"));
        ortalama_ =
            hedef(QStringLiteral("MM"), 2026, QStringLiteral("Ortalama"), QStringLiteral("10, NULL, 30, 20"));
        diger_ = hedef(QStringLiteral("MM"), 2026, QStringLiteral("Yıllık"), QStringLiteral("1, 2, 3, 4"));
        // The id is not kept: this goal is there to show that the year filter leaves it out, and
        // to be counted when code FIRE is renamed.
        hedef(QStringLiteral("FIRE"), 2025, QStringLiteral("Toplama"), QStringLiteral("1, 1, 1, 1"));
    }
    // Inserts one goal for birim_ and returns its id. ilkDortAy is pasted into the statement as it
    // stands, so it must be exactly four SQL values separated by commas; that is also how NULL
    // gets in for an empty month. The month columns are named by numbers and need the double
    // quotes in SQL.
    int hedef(const QString& kod, int yil, const QString& takip, const QString& ilkDortAy)
    {
        const int id =
            deger(QStringLiteral("SELECT GEN_ID(GEN_HEDEFYILLIK_ID, 1) FROM RDB$DATABASE")).toInt();
        sql(QStringLiteral(
                "INSERT INTO HEDEFYILLIK (ID, HEDEFGRUPKODU, YIL, HEDEF, HEDEFBIRIMI, AYLIKTAKIP, "
                "SURECID, \"1\", \"2\", \"3\", \"4\") VALUES (%1, '%2', %3, 100, 'Adet', '%4', %5, %6)")
                .arg(id)
                .arg(kod)
                .arg(yil)
                .arg(takip)
                .arg(birim_)
                .arg(ilkDortAy));
        return id;
    }
    // Finds the goal by id in the window's own list and returns the achievement the window
    // computes for that row. A goal that is not listed is reported as a failure here, because the
    // invalid value returned for it would otherwise look the same as a goal with no achievement.
    QVariant durum(TfrmHedefler* w, int id)
    {
        for (int r = 0; r < w->dtHedefler->rowCount(); ++r)
            if (w->dtHedefler->value(r, w->dtHedefler->fieldIndex(QStringLiteral("ID"))).toInt() == id)
                return w->mevcutDurum(r);
        ADD_FAILURE() << "goal not listed: " << id;
        return {};
    }
    int birim_ = 0, bos_ = 0, toplama_ = 0, ortalama_ = 0, diger_ = 0;
};

// In May the overview computes January to April; a backwards range is refused and leaves the figures;
// the month editor changes a month and the achievement follows.
TEST_F(HedefTest, OverviewComputesTheAchievementOverTheMonthRange)
{
    auto* w = dmo_->form<TfrmHedefler>();
    // Today is replaced before the window opens, because the default month range is taken from it
    // on opening. With the real date the expected figures would shift from month to month.
    w->bugun = [] { return QDate(2026, 5, 20); };
    // The month editor opens from inside the goal window, through aylariAc further down, so its
    // steps have to be registered before the outer window runs.
    ui_->ekran(QStringLiteral("TfrmHedefAylar"), [&](QDialog* d) {
        auto* a = static_cast<TfrmHedefAylar*>(d);
        // A month that is NULL in the database appears as empty text, not as 0.
        EXPECT_EQ(a->ay(2)->text(), QString());
        EXPECT_FALSE(a->ay(2)->isReadOnly());
        // Selecting first makes the typed 50 replace the 30 instead of being added to its digits.
        a->ay(3)->selectAll();
        QTest::keyClicks(a->ay(3), QStringLiteral("50"));
        a->kaydetVeKapat();
    });
    ui_->ekran(QStringLiteral("TfrmHedefler"), [&](QDialog*) {
        w->yil()->setValue(2026);
        // Three of the unit's four goals are of 2026; the one of 2025 stays out.
        EXPECT_EQ(w->dtHedefler->rowCount(), 3);
        EXPECT_EQ(w->ilkAy()->value(), 1);
        EXPECT_EQ(w->sonAy()->value(), 4);
        // 10 + 30 + 20 = 60, and the average is 60 / 4 = 15 because the empty February counts as a
        // month.
        EXPECT_EQ(durum(w, toplama_), QVariant(60.0));
        EXPECT_EQ(durum(w, ortalama_), QVariant(15.0));
        // This goal has its four months filled but is tracked as "Yıllık", which is neither sum
        // nor average, so it has no figure.
        EXPECT_FALSE(durum(w, diger_).isValid());
        EXPECT_EQ(w->dtHedefler->text(QStringLiteral("DEPARTMAN")), QStringLiteral("Üretim"));

        // Backwards: said so, and the range and figures stay.
        w->ilkAy()->setValue(6);
        // The range in use and the number shown in the box are separate, and both must be back at
        // 1 after the refusal.
        EXPECT_EQ(w->aralik().ilk, 1);
        EXPECT_EQ(w->ilkAy()->value(), 1);
        EXPECT_EQ(durum(w, toplama_), QVariant(60.0));
        w->ilkAy()->setValue(3);
        // March and April only: 30 + 20 = 50, and 50 / 2 = 25.
        EXPECT_EQ(durum(w, toplama_), QVariant(50.0));
        EXPECT_EQ(durum(w, ortalama_), QVariant(25.0));

        // aylariAc works on the current row, so the goal has to be located first.
        ASSERT_TRUE(w->dtHedefler->locate(QStringLiteral("ID"), ortalama_));
        w->aylariAc();
        // March is now 50, so the average is (50 + 20) / 2 = 35 without the list being reopened.
        EXPECT_EQ(durum(w, ortalama_), QVariant(35.0));
    });
    dmo_->ui().showModal(w);
    // Comparing the whole list shows that the user was told once: putting the box back from 6 to 1
    // did not raise a second message.
    EXPECT_EQ(
        ui_->gosterilenler.filter(QStringLiteral("mesaj:")),
        QStringList{QStringLiteral("mesaj: İlk Ay, Son Aydan Büyük Olamaz, Güncelleme Gerçekleşmedi||")});
    EXPECT_EQ(deger(QStringLiteral("SELECT \"3\" FROM HEDEFYILLIK WHERE ID = %1").arg(ortalama_)).toDouble(),
              50.0);
    // The other goal's empty February is still NULL; displaying and summing it did not store a 0.
    EXPECT_TRUE(deger(QStringLiteral("SELECT \"2\" FROM HEDEFYILLIK WHERE ID = %1").arg(toplama_)).isNull());

    // In January the range is January to January.
    w->bugun = [] { return QDate(2026, 1, 5); };
    // The month editor is not opened in this second round, so its steps are taken out.
    ui_->pencereler.remove(QStringLiteral("TfrmHedefAylar"));
    ui_->ekran(QStringLiteral("TfrmHedefler"), [&](QDialog*) {
        EXPECT_EQ(w->sonAy()->value(), 1);
        // Only January is in the range, so the sum is its 10 alone.
        EXPECT_EQ(durum(w, toplama_), QVariant(10.0));
    });
    dmo_->ui().showModal(w);
}

// Month values are written only with the edit right of the goal setting.
TEST_F(HedefTest, MonthValuesNeedTheEditRightOfTheGoalSetting)
{
    // The UPDATE below changes only rights rows that already exist, so it has to come after this
    // call.
    hesap();
    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET OK = 1, DUZELT = 0 WHERE SICILNO = 'P1' AND FORMID IN (2800, 2810)"));
    auto* w = dmo_->form<TfrmHedefler>();
    w->bugun = [] { return QDate(2026, 5, 20); };
    // The check inside runs only when the editor opens, which aylariAc brings about from the goal
    // window below.
    ui_->ekran(QStringLiteral("TfrmHedefAylar"),
               [&](QDialog* d) { EXPECT_TRUE(static_cast<TfrmHedefAylar*>(d)->ay(1)->isReadOnly()); });
    ui_->ekran(QStringLiteral("TfrmHedefler"), [&](QDialog*) {
        ASSERT_TRUE(w->dtHedefler->locate(QStringLiteral("ID"), toplama_));
        w->aylariAc();
        // The data set itself refuses, so the right does not rest on the read-only boxes alone.
        EXPECT_FALSE(w->dtHedefler->edit());
        EXPECT_FALSE(w->dtHedefler->append());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT \"1\" FROM HEDEFYILLIK WHERE ID = %1").arg(toplama_)).toDouble(),
              10.0);
}

// A new goal belongs to the chosen unit and year and sums its months; its code comes from the
// definitions picker. A unit without goals shows none.
TEST_F(HedefTest, GoalSettingAddsAGoalToTheUnitAndYear)
{
    auto* w = dmo_->form<TfrmHedefTespiti>();
    ui_->ekran(QStringLiteral("TfrmHedefTanimlari"), [](QDialog* d) {
        auto* t = static_cast<TfrmHedefTanimlari*>(d);
        // In picker mode the definitions can be chosen but not added to.
        EXPECT_FALSE(t->liste()->append());
        enter(t->izgara(), QStringLiteral("MM"));
    });
    ui_->ekran(QStringLiteral("TfrmHedefTespiti"), [&](QDialog*) {
        w->yil()->setValue(2026);
        ASSERT_TRUE(w->dtSurecler->locate(QStringLiteral("ID"), birim_));
        EXPECT_EQ(w->dtHedefler->rowCount(), 3);
        w->yil()->setValue(2025);
        EXPECT_EQ(w->dtHedefler->rowCount(), 1);
        ASSERT_TRUE(w->dtSurecler->locate(QStringLiteral("ID"), bos_));
        EXPECT_EQ(w->dtHedefler->rowCount(), 0);
        // No seeded goal is of 2027, so the query at the end of this test finds the new goal and
        // nothing else.
        w->yil()->setValue(2027);
        w->hedefGezgin()->trigger(DataNavigator::Insert);
        ASSERT_EQ(w->dtHedefler->state(), DataSet::Insert);
        // The call opens the picker scripted above and returns its choice. The definition's text
        // arrives in the same row with the code.
        EXPECT_EQ(w->hedefKoduSec(), QStringLiteral("MM"));
        EXPECT_EQ(w->dtHedefler->text(QStringLiteral("HEDEFTANIMI")), QStringLiteral("Memnuniyet"));
        w->dtHedefler->setValue(QStringLiteral("HEDEF"), 90);
        // Without a unit of the target the row stays unposted with the database's message.
        EXPECT_FALSE(kivra::db::postAlone(w->dtHedefler));
        // The refused row is still being inserted, so what was typed is kept and the missing field
        // can be filled in and posted again.
        EXPECT_EQ(w->dtHedefler->state(), DataSet::Insert);
        w->dtHedefler->setValue(QStringLiteral("HEDEFBIRIMI"), QStringLiteral("%"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtHedefler)) << w->dtHedefler->lastError().toStdString();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->gosterilenler.join(QLatin1Char('|'))
                    .contains(QStringLiteral("Hedef Birimi Geçerli Bir Değer Olmalıdır..")));
    // Unit, year and "Toplama" were not set by the test, so they must come from the window's
    // choices and defaults. In SQL, joining text with a NULL gives NULL, so a single missing part
    // would make the comparison fail.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SURECID || ' ' || YIL || ' ' || AYLIKTAKIP || ' ' || HEDEFGRUPKODU FROM "
                             "HEDEFYILLIK WHERE YIL = 2027"))
            .toString(),
        QStringLiteral("%1 2027 Toplama MM").arg(bos_));
}

// Each statement breaks one rule: a duplicate code, one required column left out, an unknown code,
// or the deletion of a code that is in use. The message shown to the user is compared letter by
// letter, so the wording here must match the database's. The last two cases share one message
// because the same link between goal and definition is broken from either end.
TEST_F(HedefTest, ConstraintMessages)
{
    const struct {
        const char* sql;
        const char* mesaj;
    } durumlar[] = {
        {"INSERT INTO SURECHEDEFTANIMLARI (HEDEFKODU) VALUES ('FIRE')",
         "Hedef Kodu Alanı Tekil Değer Olmalıdır. Farklı Bir Hedef Kodu Tanımlayınız..."},
        {"INSERT INTO HEDEFYILLIK (YIL, HEDEF, HEDEFBIRIMI, AYLIKTAKIP) VALUES (2026, 1, 'a', 'Toplama')",
         "Hedef Kodu için Geçerli Bir Değer Olmalıdır..."},
        {"INSERT INTO HEDEFYILLIK (HEDEFGRUPKODU, HEDEF, HEDEFBIRIMI, AYLIKTAKIP) VALUES ('MM', 1, 'a', "
         "'Toplama')",
         "YIL için Geçeli Bir Değer Olmalıdır..."},
        {"INSERT INTO HEDEFYILLIK (HEDEFGRUPKODU, YIL, HEDEFBIRIMI, AYLIKTAKIP) VALUES ('MM', 2026, 'a', "
         "'Toplama')",
         "Hedef için Geçerli Bir Değer Olmalıdır..."},
        {"INSERT INTO HEDEFYILLIK (HEDEFGRUPKODU, YIL, HEDEF, AYLIKTAKIP) VALUES ('MM', 2026, 1, 'Toplama')",
         "Hedef Birimi Geçerli Bir Değer Olmalıdır.."},
        {"INSERT INTO HEDEFYILLIK (HEDEFGRUPKODU, YIL, HEDEF, HEDEFBIRIMI) VALUES ('MM', 2026, 1, 'a')",
         "Aylık Takip için Geçerli Bir Değer Tanımlı Olmalıdır..."},
        {"INSERT INTO HEDEFYILLIK (HEDEFGRUPKODU, YIL, HEDEF, HEDEFBIRIMI, AYLIKTAKIP) VALUES ('YOK', 2026, "
         "1, "
         "'a', 'Toplama')",
         "Hedef Kodu, Hedef Tanımlarında Tanımlı Geçerli Bir Değer Olmalıdır.Eğer Hedef Kod Tanımlarında "
         "Silme "
         "İşlemini Gerçekleştiriyorsanız Öncelikle Hedefler Bölümündeki İlgili Kaydı Siliniz."},
        {"DELETE FROM SURECHEDEFTANIMLARI WHERE HEDEFKODU = 'MM'",
         "Hedef Kodu, Hedef Tanımlarında Tanımlı Geçerli Bir Değer Olmalıdır.Eğer Hedef Kod Tanımlarında "
         "Silme "
         "İşlemini Gerçekleştiriyorsanız Öncelikle Hedefler Bölümündeki İlgili Kaydı Siliniz."},
    };
    for (const auto& d : durumlar) {
        QSqlQuery q(dmo_->pData());
        // The query is new in each round and its error is read straight after exec, so a message
        // cannot come from an earlier case.
        EXPECT_FALSE(q.exec(QString::fromUtf8(d.sql))) << d.sql;
        EXPECT_EQ(kivra::db::userMessage(q.lastError(), dmo_->pData()), QString::fromUtf8(d.mesaj)) << d.sql;
    }
    // A renamed code follows into its goals; a deleted unit takes its goals along.
    sql(QStringLiteral("UPDATE SURECHEDEFTANIMLARI SET HEDEFKODU = 'FIRE2' WHERE HEDEFKODU = 'FIRE'"));
    // Two goals carried FIRE, the ones of 2026 and 2025.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM HEDEFYILLIK WHERE HEDEFGRUPKODU = 'FIRE2'")).toInt(),
              2);
    // The four seeded goals belong to this unit and the inserts above were refused, so nothing
    // remains afterwards.
    sql(QStringLiteral("DELETE FROM ORGANIGRAM WHERE ID = %1").arg(birim_));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM HEDEFYILLIK")).toInt(), 0);
}

// Double-clicking a definition in maintenance mode neither closes the window nor returns a code.
TEST_F(HedefTest, DefinitionsPickOnlyInPickerMode)
{
    auto* t = dmo_->form<TfrmHedefTanimlari>();
    t->GirisModu = TfrmHedefTanimlari::Bakim;
    ui_->ekran(QStringLiteral("TfrmHedefTanimlari"), [&](QDialog*) {
        enter(t->izgara(), QStringLiteral("FIRE"));
        // Still visible after the choice: picking closes the window only in picker mode.
        EXPECT_TRUE(t->isVisible());
    });
    dmo_->ui().showModal(t);
    EXPECT_EQ(t->SecimOK, 0);
    EXPECT_TRUE(t->HedefKodu.isEmpty());
}

// Pictures of the goal windows, kept in build/test/artifacts for a look.
TEST_F(HedefTest, Screenshots)
{
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    // Registers the steps for a window under its own class name and shows it at once. hazirla runs
    // after the resize and before the events are processed, so its changes are in the picture;
    // left out, it is an empty function and is skipped. Capturing it by reference works because
    // showModal returns only after the steps have run.
    auto resim = [&](KivraForm* w, const QString& ad, QSize boyut, std::function<void()> hazirla = {}) {
        ui_->ekran(QString::fromLatin1(w->metaObject()->className()), [&](QDialog*) {
            w->resize(boyut);
            if (hazirla) hazirla();
            QCoreApplication::processEvents();
            EXPECT_TRUE(w->grab().toImage().save(dir + QLatin1Char('/') + ad + QStringLiteral(".png")));
        });
        dmo_->ui().showModal(w);
    };
    auto* h = dmo_->form<TfrmHedefler>();
    h->bugun = [] { return QDate(2026, 5, 20); };
    auto* a = dmo_->form<TfrmHedefAylar>();
    resim(h, QStringLiteral("hedef-hedefler"), QSize(1366, 600), [&] {
        h->yil()->setValue(2026);
        ASSERT_TRUE(h->dtHedefler->locate(QStringLiteral("ID"), toplama_));
        // The month editor reads its goal from the data set it is handed, so the wanted row must
        // be current by now. Its picture is taken by a nested call while the goal window is still
        // open.
        a->Hedef = h->dtHedefler;
        resim(a, QStringLiteral("hedef-aylar"), QSize(420, 260));
    });
    auto* t = dmo_->form<TfrmHedefTespiti>();
    resim(t, QStringLiteral("hedef-tespiti"), QSize(1366, 600), [&] {
        t->yil()->setValue(2026);
        t->dtSurecler->locate(QStringLiteral("ID"), birim_);
    });
    auto* d = dmo_->form<TfrmHedefTanimlari>();
    d->GirisModu = TfrmHedefTanimlari::Bakim;
    resim(d, QStringLiteral("hedef-tanimlari"), QSize(560, 420));
}

// A goal typed in the lower list is saved when the user moves to another unit or year; a goal the
// database refuses keeps the unit and the year where they were, the goal typed and the user told.
TEST_F(HedefTest, AGoalTypedIsSavedBeforeTheUnitOrTheYearChangesOrKeepsThemWhenRefused)
{
    dmo_->Oturum.SuperKullanici = 1;
    auto* w = dmo_->form<TfrmHedefTespiti>();
    // Two ways of leaving a goal that is still being typed. Both pick a target that differs from
    // the present one, so a real change happens whatever the round before left behind.
    const struct {
        const char* ne;
        std::function<void()> git;
    } yollar[] = {
        {"another unit",
         [&] {
             auto* g = w->surecIzgara();
             // Row 0 leads to row 1 and any other row leads to row 0, which is why at least two
             // units are required below.
             const int r = w->dtSurecler->currentRow() == 0 ? 1 : 0;
             g->setCurrentIndex(g->model()->index(r, 0));
         }},
        {"another year", [&] { w->yil()->setValue(w->yil()->value() == 2026 ? 2027 : 2026); }},
    };
    ui_->ekran(QStringLiteral("TfrmHedefTespiti"), [&](QDialog*) {
        w->yil()->setValue(2026);
        ASSERT_GE(w->dtSurecler->rowCount(), 2);
        // Counts the goals that should have been saved. The seeded goals have a target of 100, so
        // a target of 5 marks the typed ones.
        int kayitli = 0;
        for (const auto& y : yollar) {
            SCOPED_TRACE(y.ne);
            // Types a goal without posting it. With birimli false the unit of the target is
            // missing, and the database refuses the row.
            const auto yaz = [&](bool birimli) {
                ASSERT_TRUE(w->dtHedefler->append());
                w->dtHedefler->setValue(QStringLiteral("HEDEFGRUPKODU"), QStringLiteral("MM"));
                w->dtHedefler->setValue(QStringLiteral("HEDEF"), 5);
                if (birimli) w->dtHedefler->setValue(QStringLiteral("HEDEFBIRIMI"), QStringLiteral("Adet"));
            };
            yaz(true);
            y.git();
            EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM HEDEFYILLIK WHERE HEDEF = 5")).toInt(),
                      ++kayitli);
            EXPECT_EQ(w->dtHedefler->state(), DataSet::Browse);

            // Earlier messages are dropped so that a message found below belongs to the refused
            // goal.
            ui_->temizle();
            const int birim = w->dtSurecler->currentRow();
            const int yil = w->yil()->value();
            yaz(false);
            y.git();
            EXPECT_EQ(w->dtSurecler->currentRow(), birim);
            // The grid's own selection is checked as well as the data set's row: the click had
            // already moved the grid, and it must be brought back.
            EXPECT_EQ(w->surecIzgara()->currentIndex().row(), birim);
            EXPECT_EQ(w->yil()->value(), yil);
            EXPECT_EQ(w->dtHedefler->state(), DataSet::Insert);
            EXPECT_EQ(w->dtHedefler->value(QStringLiteral("HEDEF")).toInt(), 5);
            EXPECT_FALSE(ui_->gosterilenler.isEmpty());
            // Drops the refused row so that the next round starts from a list that is not being
            // edited.
            w->dtHedefler->cancel();
        }
    });
    dmo_->ui().showModal(w);
    // One saved goal for each of the two ways; the two refused ones left nothing behind.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM HEDEFYILLIK WHERE HEDEF = 5")).toInt(), 2);
}
