/*
 * Runs SQL and the three meeting windows against the test database and checks the triggers, the
 * constraint messages and the group right. The fixture gives two groups and one meeting in each,
 * so that a case that is allowed can be set beside one that is refused. A window test fetches the
 * form from dmo_, sets its entry fields, registers a handler under the window's name with
 * ui_->ekran and then calls showModal, during which the handler acts as the user. Assertions after
 * showModal read the database or what ui_ recorded. The handler must be registered before the
 * window is shown.
 */
#include "BildirimTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/TfrmPersonelListe.h"
#include "organisation/TfrmToplantiSonuc.h"
#include "organisation/TfrmToplantiYetkilendirme.h"
#include "organisation/TfrmYGG.h"
#include "organisation/rules/ToplantiKurallari.h"
#include "platform/db/DataSet.h"
#include "platform/db/DbErrors.h"
#include "platform/widgets/DataNavigator.h"

#include <QDir>
#include <QGroupBox>

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

// Groups A (P1 authorised) and B (only P2), a meeting of each with one agenda item and one attendee.
class ToplantiTest : public BildirimTest
{
protected:
    // P1, P2 and P3 are used here but not inserted, so the base SetUp has to run first and leave
    // them in place. Meeting A is created before B and gets the lower ID; later tests rely on that
    // order, both for the first notification and for the first row of the meeting window.
    void SetUp() override
    {
        BildirimTest::SetUp();
        sql(QStringLiteral("INSERT INTO TOPGRUP (TOPLANTIGRUP, TOPLANTITANIM) VALUES ('A', 'Yönetim')"));
        sql(QStringLiteral("INSERT INTO TOPGRUP (TOPLANTIGRUP, TOPLANTITANIM) VALUES ('B', 'Kalite')"));
        sql(QStringLiteral(
            "INSERT INTO TOPLANTIYETKI (TOPLANTIGRUP, TOPLANTIYETKISICILNO) VALUES ('A', 'P1')"));
        sql(QStringLiteral(
            "INSERT INTO TOPLANTIYETKI (TOPLANTIGRUP, TOPLANTIYETKISICILNO) VALUES ('B', 'P2')"));
        toplantiA_ = toplanti(QStringLiteral("A"), QStringLiteral("Bütçe"));
        toplantiB_ = toplanti(QStringLiteral("B"), QStringLiteral("Şikâyetler"));
    }
    // Creates a meeting with its agenda item and attendee and returns its ID. The ID is drawn from
    // the generator beforehand, because the two child rows and the caller need it. Chair,
    // responsible and attendee are three different persons, so a mixed-up column shows in the
    // results.
    int toplanti(const QString& grup, const QString& konu)
    {
        const int id = deger(QStringLiteral("SELECT GEN_ID(GEN_YGG_ID, 1) FROM RDB$DATABASE")).toInt();
        // P1 chairs both meetings, also the one of group B. When P1 is later refused meeting B,
        // this shows that chairing a meeting does not give the right to see it.
        sql(QStringLiteral(
                "INSERT INTO YGG (ID, TARIH, BASKAN, TOPLANTIGRUP, NOTU, DEGERLENDIRME) VALUES (%1, "
                "'2026-03-02', 'P1', '%2', 'not', 'gizli değerlendirme')")
                .arg(id)
                .arg(grup));
        sql(QStringLiteral("INSERT INTO YGGTOPLANTILARI (YGGID, SORUMLU, TARIH, KONU) VALUES (%1, 'P2', "
                           "'2026-03-09', '%2')")
                .arg(id)
                .arg(konu));
        sql(QStringLiteral("INSERT INTO TOPLANTIKATILANLAR (YGGID, SICILNO) VALUES (%1, 'P3')").arg(id));
        return id;
    }
    // Reads the notifications straight from the table, one string per row, with seven fields
    // joined by a bar. Rows without a TOPLANTI_ID come from elsewhere and are left out. The last
    // field tells whether REVIZYONZAMANI is still null: "true" after the insert, "false" once the
    // row has been revised.
    QStringList bildirimler()
    {
        QSqlQuery q(dmo_->pData());
        q.exec(QStringLiteral("SELECT SICILNO, BILGIGRUP, BILGI, ACIKLAMA, TARIH, ANA_YGG_ID, "
                              "REVIZYONZAMANI IS NULL FROM BILGILENDIRME WHERE TOPLANTI_ID IS NOT NULL "
                              "ORDER BY ID"));
        QStringList satirlar;
        // The fields go into one call of arg with several arguments, which replaces the markers in
        // a single pass. With chained calls a percent sign and digit inside a description would be
        // taken for a marker.
        while (q.next())
            satirlar << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString(), q.value(4).toDate().toString(Qt::ISODate),
                                 q.value(5).toString(), q.value(6).toString());
        return satirlar;
    }
    int toplantiA_ = 0;
    int toplantiB_ = 0;
};

// Each agenda item notifies its responsible; a change of responsible moves the notification, a deleted
// item takes it along, and a deleted meeting takes its items, attendees and notifications.
TEST_F(ToplantiTest, AgendaTriggersKeepTheResponsiblesNotification)
{
    const QString a = QStringLiteral("%1").arg(toplantiA_), b = QStringLiteral("%1").arg(toplantiB_);
    // The date expected is that of the agenda item, 9 March, and not that of the meeting, 2 March.
    // The sixth field is the ID of the meeting.
    EXPECT_EQ(bildirimler(),
              (QStringList{QStringLiteral("P2|Toplanti|Toplantı Faaliyeti|ToplantıdakiBütçe ile ilgili "
                                          "görevlendirme..|2026-03-09|%1|true")
                               .arg(a),
                           QStringLiteral("P2|Toplanti|Toplantı Faaliyeti|ToplantıdakiŞikâyetler ile ilgili "
                                          "görevlendirme..|2026-03-09|%1|true")
                               .arg(b)}));

    // Responsible and subject change in one statement. The notification is expected to be
    // rewritten in place: the count stays at 2, the row keeps its position as the first by ID, and
    // its last field turns to false.
    sql(QStringLiteral("UPDATE YGGTOPLANTILARI SET SORUMLU = 'P3', KONU = 'Yatırım' WHERE YGGID = %1")
            .arg(a));
    EXPECT_EQ(bildirimler().value(0), QStringLiteral("P3|Toplanti|Toplantı Faaliyeti|ToplantıdakiYatırım ile "
                                                     "ilgili görevlendirme..|2026-03-09|%1|false")
                                          .arg(a));
    EXPECT_EQ(bildirimler().size(), 2);

    // This item has no date and still has to produce a notification. Deleting it by its subject
    // must leave meeting B's first item and that item's notification alone.
    sql(QStringLiteral("INSERT INTO YGGTOPLANTILARI (YGGID, SORUMLU, KONU) VALUES (%1, 'P1', 'Ek')").arg(b));
    EXPECT_EQ(bildirimler().size(), 3);
    sql(QStringLiteral("DELETE FROM YGGTOPLANTILARI WHERE YGGID = %1 AND KONU = 'Ek'").arg(b));
    EXPECT_EQ(bildirimler().size(), 2);

    // One statement on the parent row has to clear three child tables. The notification that
    // remains is that of meeting B.
    sql(QStringLiteral("DELETE FROM YGG WHERE ID = %1").arg(a));
    EXPECT_EQ(bildirimler().size(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM YGGTOPLANTILARI WHERE YGGID = %1").arg(a)).toInt(),
              0);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM TOPLANTIKATILANLAR WHERE YGGID = %1").arg(a)).toInt(), 0);
    // Counted over the whole table: the one attendee left belongs to meeting B, so the delete did
    // not reach beyond its own meeting.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TOPLANTIKATILANLAR")).toInt(), 1);
}

// What the database refuses, with the messages the user sees.
TEST_F(ToplantiTest, ConstraintMessages)
{
    // A missing value and an unknown one give different messages: a meeting without a chair gets
    // the short text, the chair 'YOK' the long one. The long text also appears when a person who
    // chairs a meeting is deleted, since both break the same reference. The statements are
    // expected to fail, so no case changes the data for the next.
    const struct {
        const char* sql;
        const char* mesaj;
    } durumlar[] = {
        {"INSERT INTO YGG (BASKAN) VALUES ('P1')", "Tarih Alanı için Geçerli Bir Değer Giriniz..."},
        {"INSERT INTO YGG (TARIH) VALUES (CURRENT_DATE)",
         "Başkan Alanı Personel Kartında Tanımlanmış Geçerli Bir Değer Olmalıdır..."},
        {"INSERT INTO YGG (TARIH, BASKAN) VALUES (CURRENT_DATE, 'YOK')",
         "BAŞKAN Alanı Personel Kartında Tanımlanmış Geçerli Bir Değer Olmalıdır.Eğer Personel Kartında "
         "Silme "
         "İşlemi Gerçekleştiriyorsanız Öncelikle Toplantı Bölümünde İlgili Kaydı Siliniz."},
        {"DELETE FROM PERSONEL WHERE SICILNO = 'P4'",
         "BAŞKAN Alanı Personel Kartında Tanımlanmış Geçerli Bir Değer Olmalıdır.Eğer Personel Kartında "
         "Silme "
         "İşlemi Gerçekleştiriyorsanız Öncelikle Toplantı Bölümünde İlgili Kaydı Siliniz."},
        {"INSERT INTO YGGTOPLANTILARI (YGGID, KONU) VALUES (1, 'x')",
         "Sorumlu Alanı Personel Kartında Tanımlı Geçerli Bir Değer Olmalıdır..."},
        {"UPDATE YGGTOPLANTILARI SET SORUMLU = 'YOK'",
         "Sorumlu Alanı Personel Kartında Tanımlanmış Geçerli Bir Değer Olmalıdır.Eğer Personel Kartında "
         "Silme "
         "İşlemi Gerçekleştiriyorsanız Öncelikle Toplantı Bölümümde İlgili Kaydı Siliniz."},
        {"INSERT INTO SURECHEDEFTANIMLARI (HEDEFTANIMI) VALUES ('x')",
         "Hedef Kodu Alanı için Geçerli Bir Değer Olmalıdır..."},
    };
    // P4 chairs a meeting and is nothing else.
    kisiEkle(QStringLiteral("P4"), QStringLiteral("Can"), QStringLiteral("Ekin"));
    // Without this meeting the DELETE case above would succeed. P1, P2 and P3 are named in other
    // meeting tables as well, so deleting one of them could run into a different constraint and
    // message.
    sql(QStringLiteral("INSERT INTO YGG (TARIH, BASKAN) VALUES (CURRENT_DATE, 'P4')"));
    // The error is read from the same query object that failed. The texts pass through fromUtf8
    // because they hold Turkish letters.
    for (const auto& d : durumlar) {
        QSqlQuery q(dmo_->pData());
        EXPECT_FALSE(q.exec(QString::fromUtf8(d.sql))) << d.sql;
        EXPECT_EQ(kivra::db::userMessage(q.lastError(), dmo_->pData()), QString::fromUtf8(d.mesaj)) << d.sql;
    }
}

// The meeting window shows card, agenda and attendees of a meeting only to a person authorised for its
// group, and to anyone while a new meeting is typed in; delete and edit follow.
TEST_F(ToplantiTest, MeetingVisibilityFollowsTheGroupRight)
{
    auto* w = dmo_->form<TfrmYGG>();
    // With GirisModu 0 the window opens without being asked for a particular record; with 2, as in
    // later tests, it goes to the meeting in KayitID.
    w->GirisModu = 0;
    ui_->ekran(QStringLiteral("TfrmYGG"), [&](QDialog*) {
        // The id -1 stands for a meeting being typed in. It comes last because it leaves the
        // dataset in Insert, which is cancelled after the loop.
        const struct {
            int id;
            bool gorunur;
        } durumlar[] = {{toplantiA_, true}, {toplantiB_, false}, {-1, true}};
        for (const auto& d : durumlar) {
            if (d.id > 0) {
                // ASSERT inside the handler leaves only the lambda. The window then closes and the
                // checks after showModal still run.
                ASSERT_TRUE(w->dtYGG->locate(QStringLiteral("ID"), d.id));
            } else {
                w->toplantiGezgin()->trigger(DataNavigator::Insert);
                ASSERT_EQ(w->dtYGG->state(), DataSet::Insert);
            }
            SCOPED_TRACE(d.id);
            EXPECT_EQ(w->HasMeetingRight(), d.gorunur);
            EXPECT_EQ(w->kartKutusu()->isHidden(), !d.gorunur);
            EXPECT_EQ(w->gundemKutusu()->isHidden(), !d.gorunur);
            EXPECT_EQ(w->katilanKutusu()->isHidden(), !d.gorunur);
            EXPECT_EQ(w->toplantiGezgin()->action(DataNavigator::Delete)->isEnabled(), d.gorunur);
            if (d.id > 0) {
                // The rows themselves are read only for the authorised.
                EXPECT_EQ(w->dtGundem->rowCount(), d.gorunur ? 1 : 0);
                EXPECT_EQ(w->dtKatilanlar->rowCount(), d.gorunur ? 1 : 0);
                // Both meetings were created with a text in DEGERLENDIRME, so an empty value for
                // group B means it was withheld, not that there was none.
                EXPECT_EQ(w->dtYGG->text(QStringLiteral("DEGERLENDIRME")).isEmpty(), !d.gorunur);
            }
        }
        // Drops the unsaved meeting before moving to another row. The count of 2 after the window
        // closes confirms that it was not stored.
        w->dtYGG->cancel();
        // The meeting of group B can be neither changed nor deleted, whatever the buttons say.
        ASSERT_TRUE(w->dtYGG->locate(QStringLiteral("ID"), toplantiB_));
        // These calls go to the datasets directly and pass by the navigator, so they test the
        // guard on the data itself rather than the disabled buttons.
        EXPECT_FALSE(w->dtYGG->edit());
        EXPECT_FALSE(kivra::db::removeAlone(w->dtYGG));
        EXPECT_FALSE(w->dtGundem->append());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM YGG")).toInt(), 2);

    // The results list reads the same way, and opens only an authorised meeting.
    auto* s = dmo_->form<TfrmToplantiSonuc>();
    // Empties the record of windows and messages, since the comparison at the end expects exactly
    // one message from this part.
    ui_->temizle();
    // Opening a meeting from the list shows TfrmYGG while the list's own handler is still running,
    // so this inner handler has to be registered beforehand.
    ui_->ekran(QStringLiteral("TfrmYGG"),
               [&](QDialog*) { EXPECT_EQ(w->dtYGG->value(QStringLiteral("ID")).toInt(), toplantiA_); });
    ui_->ekran(QStringLiteral("TfrmToplantiSonuc"), [&](QDialog*) {
        // The list shows a row for both meetings; it is the agenda and attendees that depend on
        // the right. The first toplantiAc, on meeting B, gives the message, and the second, on A,
        // opens the window.
        EXPECT_EQ(s->dtYGG->rowCount(), 2);
        ASSERT_TRUE(s->dtYGG->locate(QStringLiteral("ID"), toplantiB_));
        EXPECT_TRUE(s->gundemKutusu()->isHidden());
        EXPECT_EQ(s->dtGundem->rowCount(), 0);
        EXPECT_FALSE(s->dtKatilanlar->append());
        s->toplantiAc();
        ASSERT_TRUE(s->dtYGG->locate(QStringLiteral("ID"), toplantiA_));
        EXPECT_FALSE(s->gundemKutusu()->isHidden());
        EXPECT_EQ(s->dtGundem->rowCount(), 1);
        s->toplantiAc();
    });
    dmo_->ui().showModal(s);
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("mesaj:")),
              QStringList{QStringLiteral("mesaj: Toplantı Detaylarını Görmek İçin Yetkiniz Yok...||")});
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("pencere: TfrmYGG")));
}

// A new meeting takes the server's date; an agenda item on it saves the meeting first and notifies its
// responsible; the author keeps seeing the meeting though not authorised for its (empty) group. A
// meeting id that finds nothing says so.
TEST_F(ToplantiTest, NewMeetingWithAnAgendaItemAndAMeetingNotFound)
{
    auto* w = dmo_->form<TfrmYGG>();
    w->GirisModu = 0;
    int yeni = 0;
    // Answers the person list by choosing P3. It serves two calls in this test, baskanSec for the
    // chair and sorumluSec for the responsible. The cast relies on the handler being run for the
    // window of that name.
    ui_->ekran(QStringLiteral("TfrmPersonelListe"),
               [](QDialog* d) { enter(static_cast<TfrmPersonelListe*>(d)->izgara(), QStringLiteral("P3")); });
    ui_->ekran(QStringLiteral("TfrmYGG"), [&](QDialog*) {
        w->toplantiGezgin()->trigger(DataNavigator::Insert);
        EXPECT_EQ(w->dtYGG->value(QStringLiteral("TARIH")).toDate(), dmo_->SunucuZamani().date());
        w->baskanSec();
        EXPECT_EQ(w->dtYGG->text(QStringLiteral("BASKAN")), QStringLiteral("P3"));
        // The agenda row needs the ID of a stored meeting. Browse shows that the meeting was
        // posted and is not still pending, and yeni is read only after that; the new row must
        // already carry it in YGGID.
        w->gundemGezgin()->trigger(DataNavigator::Insert);
        EXPECT_EQ(w->dtYGG->state(), DataSet::Browse);
        yeni = w->dtYGG->value(QStringLiteral("ID")).toInt();
        ASSERT_EQ(w->dtGundem->state(), DataSet::Insert);
        EXPECT_EQ(w->dtGundem->value(QStringLiteral("YGGID")).toInt(), yeni);
        EXPECT_EQ(w->sorumluSec(), QStringLiteral("P3"));
        w->dtGundem->setValue(QStringLiteral("KONU"), QStringLiteral("Hedefler"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtGundem)) << w->dtGundem->lastError().toStdString();
        EXPECT_FALSE(w->gundemKutusu()->isHidden());
        EXPECT_EQ(w->dtGundem->rowCount(), 1);
        EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('|')).toStdString();
    });
    dmo_->ui().showModal(w);
    // yeni is set inside the handler and stays 0 if an assertion there returned early, in which
    // case the query below would look for a meeting that does not exist.
    ASSERT_GT(yeni, 0);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SICILNO FROM BILGILENDIRME WHERE ANA_YGG_ID = %1").arg(yeni)).toString(),
        QStringLiteral("P3"));

    // A meeting id that finds nothing: the message, and the window stays usable on the first meeting.
    // The next opening (the ribbon's) does not inherit the id.
    for (bool bildirimden : {true, false}) {
        ui_->temizle();
        // The first round opens the window as a notification does, with an ID that no meeting has.
        // The second sets nothing on purpose: the form still holds whatever the first left, so the
        // message stays away only if the window itself put GirisModu back to 0.
        if (bildirimden) {
            w->GirisModu = 2;
            w->KayitID = 987654;
        }
        ui_->ekran(QStringLiteral("TfrmYGG"), [&](QDialog*) {
            // Lets the event loop run for 50 ms, so that something the window put off until after
            // opening has happened before its state is checked.
            QTest::qWait(50);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->dtYGG->currentRow(), 0);
            EXPECT_EQ(w->dtYGG->value(QStringLiteral("ID")).toInt(), toplantiA_);
            EXPECT_FALSE(w->kartKutusu()->isHidden());
            // Shows that the rows can still be moved through, and leaves the second row current.
            // The next round expects row 0 again, so opening has to start from the first meeting.
            EXPECT_TRUE(w->dtYGG->setCurrentRow(1));
        });
        dmo_->ui().showModal(w);
        EXPECT_EQ(ui_->gosterilenler.contains(
                      QStringLiteral("mesaj: Dikkat Aradığınız Toplantı Kayıdı Bulunamamıştır...||")),
                  bildirimden);
        EXPECT_EQ(w->GirisModu, 0);
    }
}

// The group picker is read-only and returns a group only to a person authorised for it; maintenance
// writes under the guards of 1611.
TEST_F(ToplantiTest, GroupPickerAndItsGuards)
{
    auto* g = dmo_->form<TfrmToplantiYetkilendirme>();
    g->GirisModu = TfrmToplantiYetkilendirme::Secici;
    ui_->ekran(QStringLiteral("TfrmToplantiYetkilendirme"), [&](QDialog*) {
        EXPECT_FALSE(g->dtGruplar->append());
        EXPECT_FALSE(g->dtYetkililer->edit());
        ASSERT_TRUE(g->dtGruplar->locate(QStringLiteral("TOPLANTIGRUP"), QStringLiteral("B")));
        // On group B the choice is refused with a message and the picker stays open. On group A it
        // is accepted, which fills SecimOK and ToplantiGrup.
        g->grupSec();
        EXPECT_TRUE(g->isVisible());
        ASSERT_TRUE(g->dtGruplar->locate(QStringLiteral("TOPLANTIGRUP"), QStringLiteral("A")));
        g->grupSec();
    });
    dmo_->ui().showModal(g);
    EXPECT_EQ(g->SecimOK, 1);
    EXPECT_EQ(g->ToplantiGrup, QStringLiteral("A"));
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("mesaj:")),
              QStringList{QStringLiteral("mesaj: Bu Toplantı Grubu İçin Yetkiniz Yoktur..||")});

    // The picked group goes into the meeting being edited; a cancelled pick changes nothing.
    auto* w = dmo_->form<TfrmYGG>();
    w->GirisModu = 2;
    w->KayitID = toplantiA_;
    ui_->ekran(QStringLiteral("TfrmYGG"), [&](QDialog*) {
        // Makes the picker return 0, the value of a rejected dialog. SecimOK still holds 1 from
        // the choice above and is cleared, so that the old choice cannot pass for a new one. The
        // meeting must not even enter edit mode.
        ui_->pencereler[QStringLiteral("TfrmToplantiYetkilendirme")] = [](QDialog*) { return 0; };
        g->SecimOK = 0;
        w->grupSec();
        EXPECT_EQ(w->dtYGG->state(), DataSet::Browse);
    });
    dmo_->ui().showModal(w);
    // Removed again because the picker is shown once more below, this time with a handler that has
    // to run.
    ui_->pencereler.remove(QStringLiteral("TfrmToplantiYetkilendirme"));

    hesap();
    // OK stays 1 while EKLE, DUZELT and SIL are 0: the window may be opened, but adding and
    // deleting must be refused. An UPDATE creates no row, so P1 must already have one for 1611.
    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET OK = 1, EKLE = 0, DUZELT = 0, SIL = 0 WHERE SICILNO = 'P1' "
        "AND FORMID = 1611"));
    g->GirisModu = TfrmToplantiYetkilendirme::Bakim;
    ui_->ekran(QStringLiteral("TfrmToplantiYetkilendirme"), [&](QDialog*) {
        EXPECT_FALSE(g->dtGruplar->append());
        EXPECT_FALSE(kivra::db::removeAlone(g->dtYetkililer));
    });
    dmo_->ui().showModal(g);
    // Both rows from SetUp are still there, so the refused delete did not reach the table.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TOPLANTIYETKI")).toInt(), 2);
}

// Asks the right directly, with no window in between. A person listed for the group has it and one
// who is not listed does not; a null group gives it to nobody asked here, so a meeting without a
// group needs another reason to be visible to its author.
TEST_F(ToplantiTest, RightProcedure)
{
    EXPECT_TRUE(toplanti::HasMeetingRight(dmo_->pData(), QStringLiteral("A"), QStringLiteral("P1")));
    EXPECT_FALSE(toplanti::HasMeetingRight(dmo_->pData(), QStringLiteral("B"), QStringLiteral("P1")));
    EXPECT_FALSE(toplanti::HasMeetingRight(dmo_->pData(), QString(), QStringLiteral("P1")));
    // A renamed group keeps its persons; a deleted one takes them along.
    sql(QStringLiteral("UPDATE TOPGRUP SET TOPLANTIGRUP = 'A2' WHERE TOPLANTIGRUP = 'A'"));
    EXPECT_TRUE(toplanti::HasMeetingRight(dmo_->pData(), QStringLiteral("A2"), QStringLiteral("P1")));
    // The meeting follows the new code too. Had it kept 'A', its group would match no rights row
    // and P1 would lose sight of it.
    EXPECT_EQ(deger(QStringLiteral("SELECT TOPLANTIGRUP FROM YGG WHERE ID = %1").arg(toplantiA_)).toString(),
              QStringLiteral("A2"));
}

// Pictures of the meeting windows, kept in build/test/artifacts for a look.
TEST_F(ToplantiTest, Screenshots)
{
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    // Shows a form and saves its picture from within the handler. The handler is registered under
    // the class name from the meta object, so one lambda serves the three forms. Events are
    // processed after the resize so that the layout has taken the new size before the grab. The
    // picture is not compared with a reference; the test fails only if it cannot be saved.
    auto resim = [&](KivraForm* w, const QString& ad, QSize boyut) {
        ui_->ekran(QString::fromLatin1(w->metaObject()->className()), [&](QDialog*) {
            w->resize(boyut);
            QCoreApplication::processEvents();
            EXPECT_TRUE(w->grab().toImage().save(dir + QLatin1Char('/') + ad + QStringLiteral(".png")));
        });
        dmo_->ui().showModal(w);
    };
    auto* y = dmo_->form<TfrmYGG>();
    // Opens at meeting A, which P1 may see, so that card, agenda and attendees appear in the
    // picture.
    y->GirisModu = 2;
    y->KayitID = toplantiA_;
    resim(y, QStringLiteral("toplanti-ygg"), QSize(1366, 768));
    resim(dmo_->form<TfrmToplantiSonuc>(), QStringLiteral("toplanti-sonuc"), QSize(1100, 700));
    auto* g = dmo_->form<TfrmToplantiYetkilendirme>();
    g->GirisModu = TfrmToplantiYetkilendirme::Bakim;
    resim(g, QStringLiteral("toplanti-yetki"), QSize(640, 600));
}
