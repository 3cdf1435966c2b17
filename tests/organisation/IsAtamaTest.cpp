/*
 * Tests the assignment of jobs to people, first with plain SQL against the triggers and
 * constraints, then through the job window. A job in ISLER has its members in ISDETAYLARI, and
 * each member has a notification in BILGILENDIRME that carries the job's id, so the tests change
 * one table and read the effect in the others. Numbers come from series 10, also when two
 * connections save at once. Window tests register the steps of the job window and of the pickers
 * it opens before showing it, and check the stored rows after it has closed.
 */
#include "BildirimTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/IzgaraSayfasi.h"
#include "organisation/TfrmGorevAtama.h"
#include "organisation/TfrmPersonelGrup.h"
#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataNavigator.h"

#include "platform/widgets/DateBox.h"
#include <QLineEdit>
#include <QPushButton>

using IsAtamaTest = BildirimTest;
using kivra::widgets::DataNavigator;

// Insert, move and delete of members keep each member's notification; a job takes the next number of
// series 10 and takes its notifications with it.
TEST_F(IsAtamaTest, MemberTriggersKeepEachMembersNotification)
{
    // Asking for the next number only previews it: the job saved below gets this same number, and
    // the series then stands at 1, not 2.
    const QString onizleme = dmo_->OtomatikNo(10);
    ASSERT_FALSE(onizleme.isEmpty());
    const int isId = is({QStringLiteral("P2"), QStringLiteral("P3")});
    const QString kod = deger(QStringLiteral("SELECT ISKODU FROM ISLER WHERE ID = %1").arg(isId)).toString();
    EXPECT_EQ(kod, onizleme);
    EXPECT_EQ(deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 10")).toInt(), 1);
    // Members carry the job's number and assigner, whatever they were given.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ISDETAYLARI WHERE TRIM(ISKODU) = '%1' AND "
                                   "GOREVSICILNO = 'P1'")
                        .arg(kod))
                  .toInt(),
              2);

    // Reads the job's notifications afresh on each call, one line of text per member, sorted by
    // person so that the lists compare reliably. The last part is true as long as the notification
    // has not been revised.
    auto bildirimler = [&] {
        QSqlQuery q(dmo_->pData());
        q.exec(
            QStringLiteral("SELECT SICILNO, BILGIGRUP, BILGI, ACIKLAMA, TARIH, REVIZYONZAMANI IS NULL FROM "
                           "BILGILENDIRME WHERE BILGILENIRME_ID = %1 ORDER BY SICILNO")
                .arg(isId));
        QStringList satirlar;
        while (q.next())
            satirlar << QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString(), q.value(4).toDate().toString(Qt::ISODate),
                                 q.value(5).toString());
        return satirlar;
    };
    // The text for a new notification has a blank between number and "nolu", while the one for a
    // changed notification below has none. Both are compared exactly as the database writes them.
    const QString yeni = kod + QStringLiteral(" nolu  Bilgilendirme Atanmıştır........");
    EXPECT_EQ(
        bildirimler(),
        (QStringList{QStringLiteral("P2|Bilgilendirme|Bilgilendirme Atamasi|%1|2026-03-02|true").arg(yeni),
                     QStringLiteral("P3|Bilgilendirme|Bilgilendirme Atamasi|%1|2026-03-02|true").arg(yeni)}));

    // Moving a member moves that member's notification only.
    sql(QStringLiteral("UPDATE ISDETAYLARI SET SICILNO = 'P1', BASLAMA = '2026-03-04' WHERE ISID = %1 AND "
                       "SICILNO = 'P3'")
            .arg(isId));
    const QString degisti = kod + QStringLiteral("nolu  Bilgilendirme Atanmıştır........");
    // The notification of P3 now belongs to P1 and so sorts first. It took its date from the
    // member's new BASLAMA and is marked as revised, while the line of P2 is as before.
    EXPECT_EQ(bildirimler(),
              (QStringList{
                  QStringLiteral("P1|Bilgilendirme|Bilgilendirme Atamasi|%1|2026-03-04|false").arg(degisti),
                  QStringLiteral("P2|Bilgilendirme|Bilgilendirme Atamasi|%1|2026-03-02|true").arg(yeni)}));

    // Removing a member removes its notification.
    sql(QStringLiteral("DELETE FROM ISDETAYLARI WHERE ISID = %1 AND SICILNO = 'P2'").arg(isId));
    EXPECT_EQ(bildirimler().size(), 1);
    EXPECT_TRUE(bildirimler().value(0).startsWith(QLatin1String("P1|")));

    // Deleting the job deletes its members and their notifications.
    const int baska = is({QStringLiteral("P2")});
    // The second job, also with P2, is there for comparison: its notification must survive the
    // deletion of the first job.
    sql(QStringLiteral("DELETE FROM ISLER WHERE ID = %1").arg(isId));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ISDETAYLARI WHERE ISID = %1").arg(isId)).toInt(), 0);
    EXPECT_TRUE(bildirimler().isEmpty());
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE BILGILENIRME_ID = %1").arg(baska))
            .toInt(),
        1);
}

// These rules hold in the database itself, whatever a window checks: a job needs a responsible
// person and a group that exists, and a member needs a person. The group is therefore inserted
// before a job is given its code.
TEST_F(IsAtamaTest, TheDatabaseRefusesJobsWithoutResponsibleOrWithAnUnknownGroup)
{
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO ISLER (ISTANIMI) VALUES ('x')")));
    EXPECT_FALSE(
        q.exec(QStringLiteral("INSERT INTO ISLER (ISTANIMI, SICILNO, GRUPKODU) VALUES ('x', 'P1', 'YOK')")));
    sql(QStringLiteral("INSERT INTO ISGRUPLARI (ISGRUP) VALUES ('KALITE')"));
    const int isId = is({});
    sql(QStringLiteral("UPDATE ISLER SET GRUPKODU = 'KALITE' WHERE ID = %1").arg(isId));
    // A renamed group follows into its jobs.
    sql(QStringLiteral("UPDATE ISGRUPLARI SET ISGRUP = 'KALİTE2' WHERE ISGRUP = 'KALITE'"));
    EXPECT_EQ(deger(QStringLiteral("SELECT GRUPKODU FROM ISLER WHERE ID = %1").arg(isId)).toString(),
              QStringLiteral("KALİTE2"));
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO ISDETAYLARI (ISID) VALUES (%1)").arg(isId)));
}

// Two workstations saving a job at once never share a number: the second waits for the first and is
// refused, and gets the next number when it saves again.
TEST_F(IsAtamaTest, TwoConnectionsNumberingJobsAtOnceNeverShareANumber)
{
    // Returns the new job's number, or a text starting with "hata: " when the insert fails, so
    // that one string tells the caller both outcomes. RETURNING hands back the number the database
    // gave, and it has to be fetched with next().
    auto isEkle = [](QSqlDatabase db) -> QString {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral(
                "INSERT INTO ISLER (ISTANIMI, TARIH, SICILNO) VALUES ('iş', CURRENT_DATE, 'P1') "
                "RETURNING ISKODU")) ||
            !q.next())
            return QStringLiteral("hata: ") + q.lastError().text();
        return q.value(0).toString();
    };
    QString birinci, ikinci;
    // If the helper that runs the two connections fails fatally, the checks on the two results
    // would mean nothing, so the test stops here.
    ASSERT_NO_FATAL_FAILURE(ikiIstasyon([&](QSqlDatabase a) { birinci = isEkle(a); },
                                        [&](QSqlDatabase b) { ikinci = isEkle(b); }));
    EXPECT_FALSE(birinci.isEmpty() || birinci.startsWith(QLatin1String("hata:"))) << birinci.toStdString();
    EXPECT_TRUE(ikinci.startsWith(QLatin1String("hata:"))) << ikinci.toStdString();
    // Stands for the refused workstation saving again, now that the first one is done.
    const QString ucuncu = isEkle(dmo_->pData());
    EXPECT_FALSE(ucuncu.isEmpty() || ucuncu.startsWith(QLatin1String("hata:"))) << ucuncu.toStdString();
    EXPECT_NE(ucuncu, birinci);
    // Two jobs and two different numbers: the refused insert left no row behind.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(DISTINCT ISKODU) FROM ISLER")).toInt(), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ISLER")).toInt(), 2);
}

// The job window: a new job is numbered by the series and assigned by the user; members take the job's
// values and their notifications; the inboxes open the window on a job, and a job that is not there is
// said so.
TEST_F(IsAtamaTest, JobWindowCreatesAJobWithMembersAndOpensOnAJob)
{
    auto* w = dmo_->form<TfrmGorevAtama>();
    // Declared outside the steps because the job's id is known only once the window has saved it,
    // and the checks after the window need it.
    int isId = 0;
    w->GirisModu = 1;
    // The person picker opens while the job window is running, when uyeSec is called, so its steps
    // are registered beforehand.
    ui_->ekran(QStringLiteral("TfrmPersonelListe"),
               [](QDialog* d) { enter(static_cast<TfrmPersonelListe*>(d)->izgara(), QStringLiteral("P2")); });
    ui_->ekran(QStringLiteral("TfrmGorevAtama"), [&](QDialog*) {
        auto* is = w->dtIsler;
        w->isGezgin()->trigger(DataNavigator::Insert);
        ASSERT_EQ(is->state(), kivra::db::DataSet::Insert);
        EXPECT_EQ(is->text(QStringLiteral("ISKODU")), dmo_->OtomatikNo(10));
        EXPECT_EQ(is->value(QStringLiteral("BASLAMA")).toDate(), QDate::currentDate());
        EXPECT_EQ(is->text(QStringLiteral("SICILNO")), QStringLiteral("P1"));
        auto* sicil = qobject_cast<QLineEdit*>(w->kart()->control(QStringLiteral("SICILNO")));
        ASSERT_NE(sicil, nullptr);
        // The assigner is filled in from the logged-in user and cannot be changed on the card.
        EXPECT_TRUE(sicil->isReadOnly());
        auto* tanim = qobject_cast<QLineEdit*>(w->kart()->control(QStringLiteral("ISTANIMI")));
        tanim->setText(QStringLiteral("İç tetkik hazırlığı"));
        auto* baslama = qobject_cast<kivra::widgets::DateBox*>(w->kart()->control(QStringLiteral("BASLAMA")));
        baslama->setDate(QDate(2026, 5, 4));
        // A member while the job is new: the job is saved first.
        w->uyeGezgin()->trigger(DataNavigator::Insert);
        EXPECT_EQ(is->state(), kivra::db::DataSet::Browse);
        // The id is read only now, after adding a member has made the window save the job.
        isId = is->value(QStringLiteral("ID")).toInt();
        auto* uye = w->dtUyeler;
        ASSERT_EQ(uye->state(), kivra::db::DataSet::Insert);
        // The member starts with the date typed on the card, not with today's date the job began
        // with, so the card's value reached the job before the member was made.
        EXPECT_EQ(uye->value(QStringLiteral("BASLAMA")).toDate(), QDate(2026, 5, 4));
        EXPECT_EQ(uye->text(QStringLiteral("GOREVSICILNO")), QStringLiteral("P1"));
        EXPECT_EQ(w->uyeSec(), QStringLiteral("P2"));
        w->uyeGezgin()->trigger(DataNavigator::Post);
        EXPECT_EQ(uye->state(), kivra::db::DataSet::Browse);
        EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('|')).toStdString();
    });
    dmo_->ui().showModal(w);
    // Still 0 would mean that the steps stopped early, and the queries below would look for a job
    // that does not exist.
    ASSERT_GT(isId, 0);
    // The job and its member hold the number in different tables; TRIM removes padding blanks
    // before the two are compared.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ISKODU FROM ISLER WHERE ID = %1").arg(isId)).toString(),
        deger(QStringLiteral("SELECT TRIM(ISKODU) FROM ISDETAYLARI WHERE ISID = %1").arg(isId)).toString());
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SICILNO || ' ' || TARIH FROM BILGILENDIRME WHERE BILGILENIRME_ID = %1")
                  .arg(isId))
            .toString(),
        QStringLiteral("P2 2026-05-04"));

    // Opened from a notification: on that job.
    const int ikinci = is({QStringLiteral("P3")}, QStringLiteral("Kalibrasyon"));
    // This mode together with KayitID makes the window open on the given job. Both have to be set
    // before it is shown.
    w->GirisModu = 2;
    w->KayitID = isId;
    ui_->ekran(QStringLiteral("TfrmGorevAtama"), [&](QDialog*) {
        EXPECT_EQ(w->dtIsler->value(QStringLiteral("ID")).toInt(), isId);
        EXPECT_EQ(sutun(w->uyeIzgara(), 0), QStringList{QStringLiteral("P2")});
        // Moving to another job saves the member being edited first.
        ASSERT_TRUE(w->dtUyeler->edit());
        w->dtUyeler->setValue(QStringLiteral("ISLEM"), QStringLiteral("Soru listesi"));
        // The edited member is deliberately not posted here: moving to the other job has to do it,
        // and the query after the window shows that the text was stored.
        ASSERT_TRUE(w->dtIsler->locate(QStringLiteral("ID"), ikinci));
        EXPECT_EQ(sutun(w->uyeIzgara(), 0), QStringList{QStringLiteral("P3")});
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT TRIM(ISLEM) FROM ISDETAYLARI WHERE ISID = %1").arg(isId)).toString(),
        QStringLiteral("Soru listesi"));

    ui_->temizle();
    // No job has this id. The list of messages was cleared just before, so the message looked for
    // below comes from this opening.
    w->KayitID = 987654;
    // Keeps the event loop running for a moment, so that a message raised shortly after opening
    // still appears before the window closes.
    ui_->ekran(QStringLiteral("TfrmGorevAtama"), [&](QDialog*) { QTest::qWait(50); });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Dikkat Aradığınız İş Kaydı Bulunamamıştır...||")));
}

// Without the rights to add, change and delete on form 2730, the data sets of jobs and of members
// refuse these operations themselves. The job with its one member is made before the rights are
// taken away, so there is something that could be changed, and the count at the end shows that it
// is untouched.
TEST_F(IsAtamaTest, JobWindowAppliesTheGuardsOf2730)
{
    is({QStringLiteral("P2")});
    hesap();
    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET OK = 1, EKLE = 0, DUZELT = 0, SIL = 0 WHERE SICILNO = 'P1' AND "
        "FORMID = 2730"));
    auto* w = dmo_->form<TfrmGorevAtama>();
    w->GirisModu = 1;
    ui_->ekran(QStringLiteral("TfrmGorevAtama"), [&](QDialog*) {
        EXPECT_FALSE(w->dtIsler->append());
        EXPECT_FALSE(w->dtUyeler->append());
        EXPECT_FALSE(w->dtUyeler->edit());
        EXPECT_FALSE(kivra::db::removeAlone(w->dtIsler));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ISDETAYLARI")).toInt(), 1);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")));
}

// "Personel Gruplarından Aktar...": the whole group or nobody. A refused member leaves none of the others
// behind; a cancelled picker adds nothing; then the group comes in whole.
TEST_F(IsAtamaTest, GroupTransferAddsTheWholeGroupOrNobody)
{
    const int isId = is({});
    sql(QStringLiteral("INSERT INTO PERSONELGRUP (GRUPKODU, GRUPTANIMI) VALUES ('EKIP', 'Denetim Ekibi')"));
    sql(QStringLiteral("INSERT INTO PERSONELGRUPLARI (GRUP, SICILNO) VALUES ('EKIP', 'P2')"));
    sql(QStringLiteral("INSERT INTO PERSONELGRUPLARI (GRUP, SICILNO) VALUES ('EKIP', 'P3')"));
    sql(QStringLiteral("CREATE EXCEPTION E_TEST_RED 'reddedildi'"));
    // Refuses P3 alone, and only while the session variable RED is set. The test can thus let P2
    // pass and P3 fail, and later lift the refusal without dropping the trigger.
    sql(QStringLiteral("CREATE TRIGGER T_TEST_RED FOR ISDETAYLARI BEFORE INSERT AS BEGIN IF (NEW.SICILNO = "
                       "'P3' AND RDB$GET_CONTEXT('USER_SESSION', 'RED') IS NOT NULL) THEN EXCEPTION "
                       "E_TEST_RED; END"));
    // The variable belongs to the database session, so it affects the inserts made over this same
    // connection.
    deger(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'RED', 1) FROM RDB$DATABASE"));
    auto* w = dmo_->form<TfrmGorevAtama>();
    w->GirisModu = 2;
    w->KayitID = isId;
    // Sets what the group picker will do the next time it opens: choose EKIP or leave with Escape.
    // It has to be called before the click, and sec is captured by value because the steps run
    // after this function has returned.
    auto grubuSec = [this](bool sec) {
        ui_->ekran(QStringLiteral("TfrmPersonelGrup"), [sec](QDialog* d) {
            auto* g = static_cast<TfrmPersonelGrup*>(d);
            EXPECT_EQ(g->GirisModu, TfrmPersonelGrup::Secici);
            if (sec)
                enter(g->grupSayfasi()->izgara(), QStringLiteral("EKIP"));
            else
                QTest::keyClick(g->grupSayfasi()->izgara(), Qt::Key_Escape);
        });
    };
    // Lists the stored members straight from the database, sorted, apart from what the grid shows.
    // LIST over no rows gives NULL, which arrives here as an empty string.
    auto uyeler = [&] {
        return deger(QStringLiteral("SELECT LIST(SICILNO, ',') FROM (SELECT SICILNO FROM ISDETAYLARI WHERE "
                                    "ISID = %1 ORDER BY SICILNO)")
                         .arg(isId))
            .toString();
    };
    ui_->ekran(QStringLiteral("TfrmGorevAtama"), [&](QDialog*) {
        auto* aktar = w->findChild<QPushButton*>(QStringLiteral("btnGruptanAktar"));
        ASSERT_NE(aktar, nullptr);
        grubuSec(true);
        aktar->click();
        // One error for the whole transfer. P2 alone would have been accepted, yet it is missing
        // from the grid and from the database, and no half-entered row is left open.
        EXPECT_EQ(ui_->hatalar().size(), 1);
        EXPECT_TRUE(sutun(w->uyeIzgara(), 0).isEmpty());
        EXPECT_EQ(w->dtUyeler->state(), kivra::db::DataSet::Browse);
        EXPECT_EQ(uyeler(), QString());
        grubuSec(false);
        aktar->click();
        EXPECT_EQ(uyeler(), QString());
        // Setting the variable to NULL removes it, so the trigger lets P3 through from here on.
        deger(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'RED', NULL) FROM RDB$DATABASE"));
        grubuSec(true);
        aktar->click();
        EXPECT_EQ(sutun(w->uyeIzgara(), 0), (QStringList{QStringLiteral("P2"), QStringLiteral("P3")}));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(uyeler(), QStringLiteral("P2,P3"));
    // Still the one error from the refused transfer: neither the cancelled picker nor the complete
    // transfer added another.
    EXPECT_EQ(ui_->hatalar().size(), 1);
}
