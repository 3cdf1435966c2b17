/*
 * Checks audit planning on two levels: plain SQL shows what the database does by itself, and
 * opened windows show what the forms add. Inserting, changing or deleting plans and auditors
 * writes rows to BILGILENDIRME, which the tests read back in ID order and compare as joined text.
 * The window tests register a handler for a dialog before the call that opens it; pickers are
 * registered inside the handler of the window that opens them. The rights tests change
 * KIVRAMASTERYETKI and the session's user, then reuse the same form objects, so a mode or pick
 * left by an earlier opening is part of what is tested.
 */
#include "DenetimTest.h"
#include "platform/db/TransactionScope.h"

#include "audits/TfrmDenetimKapsami.h"
#include "audits/TfrmTetkikPlanHazirla.h"
#include "audits/TfrmTetkikciListesi.h"
#include "organisation/TfrmDepartmanlar.h"
#include "organisation/TfrmGorevim.h"
#include "platform/db/DataSet.h"
#include "platform/db/DbErrors.h"
#include "platform/widgets/DataNavigator.h"
#include "quality/TfrmDuzelticiServis.h"
#include "shell/PencereAcici.h"

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

namespace
{
// The texts are compared character for character with the stored ACIKLAMA, so spacing and the
// number of dots count. %1 takes the department's description, such as Üretim for URT, not its
// code.
const QString kPlanMetni =
    QStringLiteral("Tetkik Planında:%1 Denetim Planına Alınmıştır.Lütfen İlgili Hazırlıkları Yapınız....");
const QString kGorevMetni = QStringLiteral("Tetkik Planında:%1 Denetim Planına Denetime için "
                                           "Görevlendirildiniz.Lütfen İlgili Hazırlıkları Yapınız....");
const QString kIptalMetni =
    QStringLiteral("Tetkik İptali:%1 Denetim Planı/Tetkik Görevi iptal edilmiştir/silinmiştir...");
} // namespace

// The plan tells its responsible and follows every change; auditors are told when assigned, moved or
// removed; a deleted plan takes its auditors (each left a cancellation notice), its checklist and its
// own notifications.
TEST_F(DenetimTest, PlanAndAuditorTriggersKeepTheNotifications)
{
    // plan() inserts with SQL and no window is open, so the notification expected next can come
    // from nowhere but the database.
    const int p = plan(QStringLiteral("URT"), QStringLiteral("P1"));
    EXPECT_EQ(bildirimler(),
              QStringList{QStringLiteral("P1|Tetkik Plani|%1|2026-03-02|0").arg(kPlanMetni.arg("Üretim"))});

    // A new department and responsible move the one notification.
    sql(QStringLiteral("UPDATE TETKIKPLANI SET TETKIKKDEPARTMANKODU = 'KAL', SORUMLUSICILNO = 'P2', "
                       "TETKIKTARIHI = '2026-04-06 10:00' WHERE ID = %1")
            .arg(p));
    // The list still has one element: the row for P1 was changed in place, not joined by a second
    // one for P2. Recipient, department text and date all follow the single UPDATE.
    EXPECT_EQ(bildirimler(),
              QStringList{QStringLiteral("P2|Tetkik Plani|%1|2026-04-06|0").arg(kPlanMetni.arg("Kalite"))});
    // REVIZYONZAMANI is not among the columns bildirimler() returns, so the revision stamp is
    // checked separately.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE REVIZYONZAMANI IS NOT NULL")).toInt(),
        1);

    sql(QStringLiteral("INSERT INTO TETKIKCILER (TETKIKPLANID, SICILNO, GOREVI) VALUES (%1, 'P3', 'Baş')")
            .arg(p));
    sql(QStringLiteral("INSERT INTO TETKIKCILER (TETKIKPLANID, SICILNO) VALUES (%1, 'P1')").arg(p));
    // mid(1) skips the plan's own notice, which has the lowest ID. The auditors' notices carry the
    // plan's moved date, 2026-04-06, although the auditor rows were inserted without dates.
    EXPECT_EQ(
        bildirimler().mid(1),
        (QStringList{QStringLiteral("P3|Tetkik Gorevi|%1|2026-04-06|0").arg(kGorevMetni.arg("Kalite")),
                     QStringLiteral("P1|Tetkik Gorevi|%1|2026-04-06|0").arg(kGorevMetni.arg("Kalite"))}));
    // Another auditor in the row becomes the recipient, also after the first one ticked it done: it
    // reaches the new one unread and not done. A change that keeps the auditor keeps his ticks. A removed
    // auditor keeps a cancellation notice.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET OK = 1, OKU = 1, CLICKZAMANI = CURRENT_TIMESTAMP "
                       "WHERE SICILNO = 'P3'"));
    sql(QStringLiteral("UPDATE TETKIKCILER SET SICILNO = 'P2' WHERE SICILNO = 'P3'"));
    // Index 1 held P3's notice before, so finding P2 there shows the same row was readdressed. The
    // last field is back to 0 although OK was set to 1 just above.
    EXPECT_EQ(bildirimler().at(1),
              QStringLiteral("P2|Tetkik Gorevi|%1|2026-04-06|0").arg(kGorevMetni.arg("Kalite")));
    // OKU and CLICKZAMANI are missing from bildirimler(), hence this query. The BILGI condition is
    // needed because P2 also receives the plan notice as its responsible.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE SICILNO = 'P2' AND BILGI = "
                                   "'Tetkik Gorevi' AND OKU = 0 AND CLICKZAMANI IS NULL"))
                  .toInt(),
              1);
    // Ticked again on purpose: the next update changes GOREVI and leaves SICILNO alone, so the 1
    // must survive it, unlike in the step before.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET OK = 1 WHERE SICILNO = 'P2' AND BILGI = 'Tetkik Gorevi'"));
    sql(QStringLiteral("UPDATE TETKIKCILER SET GOREVI = 'Üye' WHERE SICILNO = 'P2'"));
    sql(QStringLiteral("DELETE FROM TETKIKCILER WHERE SICILNO = 'P1'"));
    // Removing P1 does not touch his assignment notice, which stays open with 0. The cancellation
    // is an additional row at the end, and it starts with OK already 1.
    EXPECT_EQ(
        bildirimler().mid(1),
        (QStringList{QStringLiteral("P2|Tetkik Gorevi|%1|2026-04-06|1").arg(kGorevMetni.arg("Kalite")),
                     QStringLiteral("P1|Tetkik Gorevi|%1|2026-04-06|0").arg(kGorevMetni.arg("Kalite")),
                     QStringLiteral("P1|Tetkik Gorevi|%1|2026-04-06|1").arg(kIptalMetni.arg("Kalite"))}));

    sql(QStringLiteral("INSERT INTO TETKIKBOLUMBAZINDASORULAR (BOLUMIX, SORU) VALUES (%1, 'Soru')").arg(p));
    sql(QStringLiteral("DELETE FROM TETKIKPLANI WHERE ID = %1").arg(p));
    // No mid(1) here, since the plan notice must be gone and the list is compared whole. Deleting
    // the plan adds a cancellation for P2, who was still assigned; P1 was removed earlier and gets
    // no second one.
    EXPECT_EQ(
        bildirimler(),
        (QStringList{QStringLiteral("P2|Tetkik Gorevi|%1|2026-04-06|1").arg(kGorevMetni.arg("Kalite")),
                     QStringLiteral("P1|Tetkik Gorevi|%1|2026-04-06|0").arg(kGorevMetni.arg("Kalite")),
                     QStringLiteral("P1|Tetkik Gorevi|%1|2026-04-06|1").arg(kIptalMetni.arg("Kalite")),
                     QStringLiteral("P2|Tetkik Gorevi|%1|2026-04-06|1").arg(kIptalMetni.arg("Kalite"))}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKCILER")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKBOLUMBAZINDASORULAR")).toInt(), 0);
}

// What the database refuses, with the messages the user sees.
TEST_F(DenetimTest, ConstraintMessages)
{
    // Each entry breaks one rule and names the text expected for it. The first leaves out the
    // department, the second the date, and the third uses the unknown code YOK. G26 in the
    // duplicate case already exists from the fixture's SetUp.
    const struct {
        const char* sql;
        const char* mesaj;
    } durumlar[] = {
        {"INSERT INTO TETKIKPLANI (TETKIKANAGRUPKODU, TETKIKTARIHI) VALUES ('G26', CURRENT_TIMESTAMP)",
         "Tetkik Edilecek Departman için Geçerli Bir Değer Tanımlayınız..."},
        {"INSERT INTO TETKIKPLANI (TETKIKANAGRUPKODU, TETKIKKDEPARTMANKODU) VALUES ('G26', 'URT')",
         "Ön Görü Tetkik Tarihi için Geçerli Bir Değer Tanımlayınız..."},
        {"INSERT INTO TETKIKPLANI (TETKIKANAGRUPKODU, TETKIKKDEPARTMANKODU, TETKIKTARIHI) VALUES ('G26', "
         "'YOK', "
         "CURRENT_TIMESTAMP)",
         "Departman Kodu, Departman Tanımlarında Tanımlı Geçerli Bir Değer Olmalıdır..."},
        {"INSERT INTO TETKIKCILER (TETKIKPLANID) VALUES (1)",
         "Tetkikçi Sicil No için Geçerli Bir Değer Tanımlayınız..."},
        {"INSERT INTO TETKIKANAGRUP (GRUPKODU) VALUES ('G26')",
         "Grup Kodu Tekil Bir Değer Olmalıdır. Lütfen Başka Bir Grup Kodu Seçiniz."},
        {"INSERT INTO TETKIKBOLUMSORU (DEPARTMANKODU) VALUES (NULL)",
         "Departman Kodu için Geçerli Bir Değer Tanımlayınız..."},
        {"INSERT INTO TETKIKDOF (BOLUMIX, SORUID) VALUES (NULL, 1)",
         "Departman Kodu için Geçerli Bir Değer Tanımlayınız..."},
    };
    for (const auto& d : durumlar) {
        // A query of its own keeps the failed statement's lastError at hand for userMessage. Both
        // strings go through fromUtf8 because the table holds plain char literals with Turkish
        // letters.
        QSqlQuery q(dmo_->pData());
        EXPECT_FALSE(q.exec(QString::fromUtf8(d.sql))) << d.sql;
        EXPECT_EQ(kivra::db::userMessage(q.lastError(), dmo_->pData()), QString::fromUtf8(d.mesaj)) << d.sql;
    }
    // A notification names only a plan or an action that exists.
    for (const char* sutun : {"TETKIK_PLAN_ID", "TETKIK_DOF_ID", "TETKIK_DOFTAKIP_ID"}) {
        // The test has created no plan or action, so 987654 matches nothing in any of the three
        // columns. Here the refusal alone is checked, not its message.
        QSqlQuery q(dmo_->pData());
        EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO BILGILENDIRME (SICILNO, BILGIGRUP, %1) VALUES ('P1', "
                                           "'Tetkik', 987654)")
                                .arg(QLatin1String(sutun))))
            << sutun;
    }
    // A second question set for the same department.
    sql(QStringLiteral("INSERT INTO TETKIKBOLUMSORU (DEPARTMANKODU) VALUES ('URT')"));
    // The same statement succeeded once just above, so the refusal comes from the repeated
    // department. A NULL department in the table above yields a different message.
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO TETKIKBOLUMSORU (DEPARTMANKODU) VALUES ('URT')")));
    EXPECT_EQ(kivra::db::userMessage(q.lastError(), dmo_->pData()),
              QStringLiteral(
                  "Bu Departman İçin Soru Listesi Zaten Tanımlıdır. Lütfen Başka Bir Departman Seçiniz."));
}

// Editing: a department pick sets the plan's department and responsible (who is then told), auditors
// and standards post a plan still being typed first, a new auditor takes the plan's dates, and pickers
// closed without a pick change nothing.
TEST_F(DenetimTest, ProgrammeWindowEditsPlansAuditorsAndStandards)
{
    sql(QStringLiteral("INSERT INTO TETKIKCILISTESI (SICILNO, GOREVI) VALUES ('P3', 'Baş Tetkikçi')"));
    sql(QStringLiteral("INSERT INTO TETKIKSTANDARTGRUP VALUES ('ISO9', 'ISO 9001')"));
    sql(QStringLiteral("INSERT INTO TETKIKTIPTANIMLARI VALUES ('IC', 'İç Tetkik')"));
    auto* w = dmo_->form<TfrmTetkikPlanHazirla>();
    w->GirisModu = TfrmTetkikPlanHazirla::Duzenleme;
    // The lambda runs while showModal is active further down; GirisModu therefore has to be set
    // before that call. A failed ASSERT in it ends the lambda, and the database checks after
    // showModal still run.
    ui_->ekran(QStringLiteral("TfrmTetkikPlanHazirla"), [&](QDialog*) {
        ASSERT_EQ(w->dtAnaGrup->rowCount(), 1);
        EXPECT_TRUE(w->planGezgin()->isVisible());
        w->planGezgin()->trigger(DataNavigator::Insert);
        ASSERT_EQ(w->dtPlan->state(), DataSet::Insert);
        // The new plan takes its group from the current row of dtAnaGrup, which is G26, the one
        // group the fixture creates.
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("TETKIKANAGRUPKODU")), QStringLiteral("G26"));

        // departmanSec() opens the picker itself and returns after it closes, so the handler that
        // makes the pick must be registered first.
        ui_->ekran(QStringLiteral("TfrmDepartmanlar"), [](QDialog* d) {
            enter(static_cast<TfrmDepartmanlar*>(d)->izgara(), QStringLiteral("KAL"));
        });
        EXPECT_EQ(w->departmanSec(), QStringLiteral("KAL"));
        // P2 is the SICILNO stored with department KAL in the fixture; the pick fills it in
        // without a separate choice of person.
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("SORUMLUSICILNO")), QStringLiteral("P2"));
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("DEPARTMANTANIMI")), QStringLiteral("Kalite"));
        ui_->ekran(QStringLiteral("TfrmDuzelticiServis"), [](QDialog* d) {
            auto* l = static_cast<TfrmDuzelticiServis*>(d);
            // The same list window also serves the standards further down, so its title tells
            // which list the plan window asked for.
            EXPECT_EQ(l->windowTitle(), QStringLiteral("Tetkik Tip Tanımları..."));
            EXPECT_TRUE(l->liste()->isReadOnly());
            enter(l->izgara(), QStringLiteral("IC"));
        });
        EXPECT_EQ(w->tetkikTipiSec(), QStringLiteral("IC"));
        // The plan is still in Insert state here. Both dates must be set before the auditor's
        // insert posts it, because the new auditor copies them and the database refuses a plan
        // without TETKIKTARIHI.
        w->dtPlan->setValue(QStringLiteral("TETKIKTARIHI"), QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
        w->dtPlan->setValue(QStringLiteral("TETKIKBITIS"), QDateTime(QDate(2026, 5, 5), QTime(17, 0)));

        // The auditor's insert posts the plan first; the new auditor takes its dates.
        w->tetkikciGezgin()->trigger(DataNavigator::Insert);
        EXPECT_EQ(w->dtPlan->state(), DataSet::Browse);
        ASSERT_EQ(w->dtTetkikci->state(), DataSet::Insert);
        EXPECT_EQ(w->dtTetkikci->value(QStringLiteral("BASLAMA")).toDateTime(),
                  QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
        EXPECT_EQ(w->dtTetkikci->value(QStringLiteral("BITIS")).toDateTime(),
                  QDateTime(QDate(2026, 5, 5), QTime(17, 0)));
        ui_->ekran(QStringLiteral("TfrmTetkikciListesi"), [](QDialog* d) {
            auto* l = static_cast<TfrmTetkikciListesi*>(d);
            EXPECT_TRUE(l->liste()->isReadOnly());
            enter(l->izgara(), QStringLiteral("P3"));
        });
        EXPECT_EQ(w->tetkikciSec(), QStringLiteral("P3"));
        // Posting puts dtTetkikci back into Browse. That gives the cancelled pick below a clean
        // start: if it opened the row for editing, the state check would show it.
        ASSERT_TRUE(kivra::db::postAlone(w->dtTetkikci));

        // Closed without a pick, also after an earlier pick: the row keeps what it had.
        ui_->ekran(QStringLiteral("TfrmTetkikciListesi"), [](QDialog*) {});
        EXPECT_EQ(w->tetkikciSec(), QString());
        EXPECT_EQ(w->dtTetkikci->state(), DataSet::Browse);
        EXPECT_EQ(w->dtTetkikci->text(QStringLiteral("SICILNO")), QStringLiteral("P3"));

        // dtStandart is appended directly and the plan has been posted already, so this part tests
        // the pick and the post of the standard itself.
        ASSERT_TRUE(w->dtStandart->append());
        ui_->ekran(QStringLiteral("TfrmDuzelticiServis"), [](QDialog* d) {
            enter(static_cast<TfrmDuzelticiServis*>(d)->izgara(), QStringLiteral("ISO9"));
        });
        EXPECT_EQ(w->standartSec(), QStringLiteral("ISO9"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtStandart));
    });
    dmo_->ui().showModal(w);
    // These queries read the tables after the window has closed, so they prove what was stored and
    // not just what the datasets displayed.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT TETKIKKDEPARTMANKODU, SORUMLUSICILNO, TETKIKTIPKODU FROM TETKIKPLANI")),
              QStringList{QStringLiteral("KAL|P2|IC")});
    // satirlar() formats plain dates itself but leaves a timestamp to QVariant::toString, which
    // gives the ISO form with milliseconds.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO, BASLAMA FROM TETKIKCILER")),
              QStringList{QStringLiteral("P3|2026-05-04T09:00:00.000")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STANDARTGRUPKODU FROM TETKIKPLANSTANDART")),
              QStringList{QStringLiteral("ISO9")});
    // There is no BILGIGRUP filter, so two rows are the whole table: one from posting the plan,
    // one from posting the auditor. The abandoned pick added nothing.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO, BILGI FROM BILGILENDIRME ORDER BY ID")),
              (QStringList{QStringLiteral("P2|Tetkik Plani"), QStringLiteral("P3|Tetkik Gorevi")}));
}

// The view mode (form code 1325, audit notifications) is read-only all the way down; the rights and the
// guards always follow form code 1300.
TEST_F(DenetimTest, ViewModeIsReadOnlyAndGuardsFollow1300)
{
    const int p = plan(QStringLiteral("URT"), QStringLiteral("P1"));
    sql(QStringLiteral("INSERT INTO TETKIKCILER (TETKIKPLANID, SICILNO) VALUES (%1, 'P3')").arg(p));
    auto* w = dmo_->form<TfrmTetkikPlanHazirla>();
    w->GirisModu = TfrmTetkikPlanHazirla::Goruntuleme;
    ui_->ekran(QStringLiteral("TfrmTetkikPlanHazirla"), [&](QDialog*) {
        EXPECT_EQ(w->formKodu(), 1300);
        EXPECT_FALSE(w->planGezgin()->isVisible());
        EXPECT_FALSE(w->tetkikciGezgin()->isVisible());
        // The flag and the refused append are checked for all four datasets, so one left writable
        // would be noticed even if its navigator is hidden.
        for (DataSet* ds : {w->dtAnaGrup, w->dtPlan, w->dtTetkikci, w->dtStandart}) {
            EXPECT_TRUE(ds->isReadOnly());
            EXPECT_FALSE(ds->append());
        }
        // edit and remove need an existing row, which is why the plan and its auditor were
        // inserted before the window opened.
        EXPECT_FALSE(w->dtPlan->edit());
        EXPECT_FALSE(w->dtTetkikci->remove());
        EXPECT_EQ(w->departmanSec(), QString());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKCILER")).toInt(), 1);

    // Editable again through 1300, but a user without the delete right of 1300 cannot remove an auditor.
    sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P2', 'ayse', 'x')"));
    // The update names no user, so it reaches the rows for form 1300 that exist at this moment;
    // the new user is inserted before it for that reason.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET SIL = 0 WHERE FORMID = 1300"));
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    dmo_->Oturum.SuperKullanici = 0;
    w->GirisModu = TfrmTetkikPlanHazirla::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmTetkikPlanHazirla"), [&](QDialog*) {
        // The same form object was last shown in view mode. A visible navigator proves that the
        // read-only setup does not stick once GirisModu changes.
        EXPECT_TRUE(w->planGezgin()->isVisible());
        EXPECT_FALSE(w->dtTetkikci->remove());
        // Editing still works because SIL was the one right withdrawn. The cancel ends the edit
        // before the window closes, so nothing is left pending.
        EXPECT_TRUE(w->dtPlan->edit());
        w->dtPlan->cancel();
    });
    dmo_->ui().showModal(w);
    // A read-only dataset would refuse the removal too; the message shows that the missing delete
    // right was the cause.
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Kayıt Silme Hakkına Sahip Değilsiniz....||")));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKCILER")).toInt(), 1);
}

// The scope picker is read-only and hands back the picked scope; the editing entry 1335 edits scopes and
// clauses under its own guards; the auditor list edits under 1315.
TEST_F(DenetimTest, ScopeAndAuditorListsPickReadOnlyAndEditUnderTheirCodes)
{
    sql(QStringLiteral("INSERT INTO DENETIMKAPSAMI VALUES ('ISO', 'ISO 9001')"));
    sql(QStringLiteral(
        "INSERT INTO KAPSAMDETAYI (KAPSAMI, MAMDDENO, MADDETANIMI) VALUES ('ISO', '4.1', 'Bağlam')"));
    auto* k = dmo_->form<TfrmDenetimKapsami>();
    k->GirisModu = TfrmDenetimKapsami::Secici;
    ui_->ekran(QStringLiteral("TfrmDenetimKapsami"), [&](QDialog*) {
        // Both levels are tried, the scope and its clauses, before the pick ends the dialog.
        EXPECT_FALSE(k->dtKapsam->append());
        EXPECT_FALSE(k->dtDetay->edit());
        enter(k->kapsamIzgara(), QStringLiteral("ISO"));
    });
    dmo_->ui().showModal(k);
    EXPECT_EQ(k->SecimOK, 1);
    EXPECT_EQ(k->Kapsami, QStringLiteral("ISO"));

    // The editing entry opens it editable, whatever the last opening left.
    ui_->ekran(QStringLiteral("TfrmDenetimKapsami"), [&](QDialog*) {
        // The last opening left Secici in the same object. FormAc(1335) must replace it, since the
        // test does not set GirisModu again.
        EXPECT_EQ(k->GirisModu, TfrmDenetimKapsami::Duzenleme);
        EXPECT_EQ(k->formKodu(), 1335);
        // Just the clause number is entered below; the stored row ISO|4.2 shows that KAPSAMI comes
        // from the current scope.
        ASSERT_TRUE(k->dtDetay->append());
        k->dtDetay->setValue(QStringLiteral("MAMDDENO"), QStringLiteral("4.2"));
        EXPECT_TRUE(kivra::db::postAlone(k->dtDetay));
    });
    dmo_->FormAc(1335);
    // The earlier pick had left SecimOK at 1, so 0 shows that a new opening resets it.
    EXPECT_EQ(k->SecimOK, 0);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT KAPSAMI, MAMDDENO FROM KAPSAMDETAYI ORDER BY MAMDDENO")),
              (QStringList{QStringLiteral("ISO|4.1"), QStringLiteral("ISO|4.2")}));

    sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P2', 'ayse', 'x')"));
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET EKLE = 0 WHERE FORMID IN (1315, 1335)"));
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    dmo_->Oturum.SuperKullanici = 0;
    // k is still in the editing mode that FormAc gave it, so this refusal comes from the withdrawn
    // insert right and not from a read-only dataset.
    ui_->ekran(QStringLiteral("TfrmDenetimKapsami"), [&](QDialog*) { EXPECT_FALSE(k->dtDetay->append()); });
    dmo_->ui().showModal(k);
    auto* t = dmo_->form<TfrmTetkikciListesi>();
    t->GirisModu = TfrmTetkikciListesi::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmTetkikciListesi"), [&](QDialog*) {
        // The list is writable as a dataset, yet append fails: the right is checked on the insert
        // itself.
        EXPECT_FALSE(t->liste()->isReadOnly());
        EXPECT_FALSE(t->liste()->append());
    });
    dmo_->ui().showModal(t);
    // One message belongs to the clauses under 1335 and one to the auditor list under 1315. The
    // messages were not cleared in between, so the picker's refused append at the start added
    // none.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Yeni Kayıt Ekleme Hakkına")).size(), 2);
}

// A recipient with only the right of his notices opens his audit notice: the real programme window
// opens in view mode, read-only all the way down, without any right of its own; he is told nothing.
TEST_F(DenetimTest, AnAuditNoticeOpensTheProgrammeInViewModeWithTheNoticeRightOnly)
{
    // The plan's responsible is P2, so the notice written by the database goes to him. P1 is left
    // with the one inserted by hand below, which the row count of 1 relies on.
    const int p = plan(QStringLiteral("KAL"), QStringLiteral("P2"));
    sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P1', 'p1', 'x')"));
    // The order matters: this clears P1's rights on every form, and the next statement gives back
    // form 2700 alone.
    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET OK = 0, EKLE = 0, DUZELT = 0, SIL = 0 WHERE SICILNO = 'P1'"));
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1 WHERE SICILNO = 'P1' AND FORMID = 2700"));
    dmo_->Oturum.SuperKullanici = 0;
    sql(QStringLiteral(
            "INSERT INTO BILGILENDIRME (SICILNO, BILGIGRUP, BILGI, ACIKLAMA, TARIH, BILGIZAMANI, OK, "
            "OKU, TETKIK_PLAN_ID) VALUES ('P1', 'Tetkik', 'Tetkik Plani', 'Kalite tetkiki', "
            "CURRENT_DATE, CURRENT_TIMESTAMP, 0, 0, %1)")
            .arg(p));
    // If the programme window never opened, the checks in its handler would not run and could not
    // fail; this flag turns that case into a failure.
    bool acildi = false;
    auto* w = dmo_->form<TfrmGorevim>();
    ui_->ekran(QStringLiteral("TfrmTetkikPlanHazirla"), [&](QDialog* d) {
        acildi = true;
        auto* t = static_cast<TfrmTetkikPlanHazirla*>(d);
        EXPECT_EQ(t->GirisModu, TfrmTetkikPlanHazirla::Goruntuleme);
        EXPECT_EQ(t->formKodu(), 1300);
        EXPECT_FALSE(t->planGezgin()->isVisible());
        for (DataSet* ds : {t->dtAnaGrup, t->dtPlan, t->dtTetkikci, t->dtStandart})
            EXPECT_TRUE(ds->isReadOnly());
        EXPECT_TRUE(t->dtPlan->locate(QStringLiteral("ID"), p));
        EXPECT_FALSE(t->dtPlan->edit());
    });
    ui_->ekran(QStringLiteral("TfrmGorevim"), [&](QDialog*) {
        ASSERT_EQ(w->dtGorevim()->rowCount(), 1);
        // Opening the row brings up the programme window from within this dialog, so its handler
        // had to be registered before showModal.
        w->satirAc(0);
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(ui_->gosterilenler.filter(QStringLiteral("mesaj:")).isEmpty())
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(deger(QStringLiteral("SELECT CLICKZAMANI FROM BILGILENDIRME WHERE SICILNO = 'P1'"))
                     .isNull()); // the visit is stamped
    // The same window through the menu needs its own right, which he does not have.
    ui_->temizle();
    // The messages were cleared first so that the list can be compared whole. This path checks the
    // window's own right, which opening from the notice did not require.
    yetkiyleAc(dmo_->form<TfrmTetkikPlanHazirla>());
    EXPECT_EQ(ui_->gosterilenler,
              QStringList{QStringLiteral("mesaj: Bu Pencereye Giriş Yetkiniz Bulunmamaktadır...||")});
}
