/*
 * Drives the training definition, detail, parameter and personnel card windows the way a user
 * would, then checks what reached the database. A test queues a handler with ui_->ekran() under a
 * window's class name and then calls showModal(), during which the handler plays the user. The
 * handler therefore has to be queued before its window opens, and for nested windows this happens
 * inside the outer handler, just before the action that opens the inner one. The same window
 * object is often opened twice in a test, so the second opening also shows that nothing of the
 * first lingers.
 */
#include "EgitimTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/TfrmPersonelKarti01.h"
#include "platform/widgets/DataNavigator.h"
#include "training/TfrmEgitimDegerlendirme.h"
#include "training/TfrmEgitimTanimDetaylari.h"
#include "training/TfrmEgitimTanimlari.h"

#include "organisation/IzgaraSayfasi.h"
#include <QLineEdit>
#include <QTabWidget>

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

// Adds nothing to the fixture; it only gives these tests a suite name of their own while keeping
// the rows and the login that EgitimTest sets up.
class EgitimTanimTest : public EgitimTest
{
};

// As a picker the definitions window returns the code a double click chose; as the maintenance window
// a double click picks nothing. The personnel card reaches the picker by name.
TEST_F(EgitimTanimTest, DefinitionsPickInPickerModeOnly)
{
    auto* w = dmo_->form<TfrmEgitimTanimlari>();
    w->GirisModu = TfrmEgitimTanimlari::Secici;
    ui_->ekran(QStringLiteral("TfrmEgitimTanimlari"), [](QDialog* d) {
        enter(static_cast<TfrmEgitimTanimlari*>(d)->izgara(), QStringLiteral("KALITE"));
    });
    Dmo->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 1);
    // Read as a Qt property by name, so a caller that knows the picker only by its class name can
    // fetch the code without the C++ type.
    EXPECT_EQ(w->property("EgitimKodu").toString(), QStringLiteral("KALITE"));

    // The same object changes mode here. SecimOK was 1 after the first run, so the 0 expected
    // below also proves that the old choice is cleared.
    w->GirisModu = TfrmEgitimTanimlari::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmEgitimTanimlari"), [w](QDialog*) {
        enter(w->izgara(), QStringLiteral("ISG"));
        // Still being visible after the row was entered shows that the choice did not close the
        // window, as it would in a picker.
        EXPECT_TRUE(w->isVisible());
    });
    Dmo->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 0);
}

// "Başarı Kriterini Sıfırla..." leaves the definition without a level and with the flag cleared; the
// guards of 200401 decide.
TEST_F(EgitimTanimTest, ResettingTheSuccessCriterion)
{
    sql(QStringLiteral("INSERT INTO EGITIMBASARIKRITER (BASARIKRITER) VALUES (70)"));
    // There is no WHERE, so ISG and KALITE both start with flag 1 and level 70. ISG is reset with
    // the edit right, KALITE is kept for the attempt without it.
    sql(QStringLiteral("UPDATE EGITIMTANIMLARI SET BASARIKRITER = 1, MINBASARIKRITERI = 70"));
    auto* w = dmo_->form<TfrmEgitimTanimlari>();
    w->GirisModu = TfrmEgitimTanimlari::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmEgitimTanimlari"), [w](QDialog*) {
        // The reset works on the current row, so the locate has to succeed first. A failing ASSERT
        // leaves only this lambda; the test body goes on after showModal().
        ASSERT_TRUE(w->liste()->locate(QStringLiteral("EGITIMKODU"), QStringLiteral("ISG")));
        w->basariKriteriniSifirla();
    });
    dmo_->ui().showModal(w);
    // COALESCE turns an empty level into -1. Without it the joined text would be NULL as a whole,
    // and the flag could not be read from it. Flag 0 with no level gives "0/-1".
    EXPECT_EQ(deger(QStringLiteral("SELECT BASARIKRITER || '/' || COALESCE(MINBASARIKRITERI, -1) FROM "
                                   "EGITIMTANIMLARI WHERE EGITIMKODU = 'ISG'"))
                  .toString(),
              QStringLiteral("0/-1"));
    // Takes the edit right from P1, the user the fixture logs in, so the same call is now refused.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET DUZELT = 0 WHERE SICILNO = 'P1' AND FORMID = 200401"));
    ui_->ekran(QStringLiteral("TfrmEgitimTanimlari"), [w](QDialog*) {
        ASSERT_TRUE(w->liste()->locate(QStringLiteral("EGITIMKODU"), QStringLiteral("KALITE")));
        w->basariKriteriniSifirla();
        // A refused reset must not leave the row in edit state, where the change could still be
        // stored later.
        EXPECT_FALSE(w->liste()->isEditing());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COALESCE(MINBASARIKRITERI, -1) FROM EGITIMTANIMLARI WHERE EGITIMKODU = "
                             "'KALITE'"))
            .toInt(),
        70); // without the edit right nothing changed
}

// The details show the questions and trainers of the definition they were opened for; a new trainer
// row belongs to it; the documents open only on request.
TEST_F(EgitimTanimTest, DetailsFollowTheDefinition)
{
    sql(QStringLiteral(
        "INSERT INTO EGITIMSORULARI (EGITIMKODU, SORUNO, SORU) VALUES ('ISG', 1, 'Baret nedir?')"));
    // The rows are chosen crosswise: ISG has one question and no trainer, KALITE one trainer and
    // no question. The counts 1/0 and 0/1 below thus tell which definition the details follow.
    sql(QStringLiteral("INSERT INTO EGITIMCILER (EGITIMKODU, SICILNO) VALUES ('KALITE', 'P4')"));
    sql(QStringLiteral("INSERT INTO EGITIMTANIMEKLERI (EGITIMKODU, EKTANIMI) VALUES ('ISG', 'Yönetmelik')"));
    auto* t = dmo_->form<TfrmEgitimTanimlari>();
    auto* d = dmo_->form<TfrmEgitimTanimDetaylari>();
    t->GirisModu = TfrmEgitimTanimlari::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmEgitimTanimlari"), [&](QDialog*) {
        ui_->ekran(QStringLiteral("TfrmEgitimTanimDetaylari"), [&](QDialog*) {
            EXPECT_EQ(d->dtSoru->rowCount(), 1);
            EXPECT_EQ(d->dtEgitmen->rowCount(), 0);
            EXPECT_FALSE(d->dtEk->isOpen());
            d->ekleriAc();
            EXPECT_EQ(d->dtEk->rowCount(), 1);
            // The answer is queued before egitmenSec() asks for a person.
            personelSecilecek({QStringLiteral("P2")});
            d->sayfalar->setCurrentIndex(2);
            // Starts the new trainer row. The test itself never sets its EGITIMKODU; the count for
            // ISG at the end proves that the window filled it in.
            d->egitmenSayfasi->gezgin()->trigger(DataNavigator::Insert);
            EXPECT_EQ(d->egitmenSec(), QStringLiteral("P2"));
            EXPECT_TRUE(kivra::db::postAlone(d->dtEgitmen));
        });
        ASSERT_TRUE(t->liste()->locate(QStringLiteral("EGITIMKODU"), QStringLiteral("ISG")));
        t->detaylar();
        // Queued only after the first details window has closed, so each detaylar() call meets its
        // own handler. Rows left over from ISG would show here as one question instead of none.
        ui_->ekran(QStringLiteral("TfrmEgitimTanimDetaylari"), [&](QDialog*) {
            EXPECT_EQ(d->dtSoru->rowCount(), 0);
            EXPECT_EQ(d->dtEgitmen->rowCount(), 1);
            EXPECT_EQ(d->dtEgitmen->text(QStringLiteral("SICILNO")), QStringLiteral("P4"));
        });
        ASSERT_TRUE(t->liste()->locate(QStringLiteral("EGITIMKODU"), QStringLiteral("KALITE")));
        t->detaylar();
    });
    dmo_->ui().showModal(t);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMCILER WHERE EGITIMKODU = 'ISG' AND SICILNO = 'P2'"))
            .toInt(),
        1);
}

// The parameter window starts the one parameter row on an empty table and stores it when closed; a
// planner added under a location belongs to that location only; its records follow the rights of 1040.
TEST_F(EgitimTanimTest, ParametersAndPersonsPerLocation)
{
    auto* w = dmo_->form<TfrmEgitimDegerlendirme>();
    ui_->ekran(QStringLiteral("TfrmEgitimDegerlendirme"), [&](QDialog*) {
        // EGITIMPARAMETRE is empty at this point, hence the insert state. Nothing below posts this
        // row, so the stored values checked later come from closing the window.
        EXPECT_EQ(w->dtParametre->state(), DataSet::Insert);
        QTest::keyClicks(w->edIcFirma, QStringLiteral("KIVRA"));
        personelSecilecek({QStringLiteral("P3")});
        // Index 1 ends up in EGITIMONAYSICIL, as the query below shows; index 0 is checked against
        // EGITIMTALEPSICIL in the second half.
        w->parametreKisisiSec(1);
        // The location has to be current before the append, because the new row takes its
        // LOKASYONKODU from it.
        ASSERT_TRUE(w->planlayanlar.lokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("IST")));
        ASSERT_TRUE(w->planlayanlar.kisi->append());
        personelSecilecek({QStringLiteral("P2")});
        EXPECT_EQ(w->lokasyonKisisiSec(w->planlayanlar), QStringLiteral("P2"));
        EXPECT_TRUE(kivra::db::postAlone(w->planlayanlar.kisi));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ICEGITIMFIRMATANIMI || '/' || EGITIMONAYSICIL FROM EGITIMPARAMETRE"))
            .toString(),
        QStringLiteral("KIVRA/P3"));
    // LIST joins the rows into one text, so "ISTP2" proves both the content and that there is just
    // one row.
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(LOKASYONKODU || SICILNO) FROM EGITIMLOKPLANLAM")).toString(),
              QStringLiteral("ISTP2"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMLOKASYONSORUMLU")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMPARAMETRE")).toInt(), 1);

    // Without the rights of 1040 nothing changes.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET EKLE = 0, DUZELT = 0, SIL = 0 WHERE SICILNO = 'P1' AND "
                       "FORMID = 1040"));
    ui_->ekran(QStringLiteral("TfrmEgitimDegerlendirme"), [&](QDialog*) {
        EXPECT_EQ(w->dtParametre->state(), DataSet::Browse);
        EXPECT_FALSE(w->dtKriter->append());
        EXPECT_FALSE(kivra::db::removeAlone(w->planlayanlar.kisi));
        // A person is offered although the change must be refused; if the choice got through, P4
        // would stand in the column that is expected to be null.
        personelSecilecek({QStringLiteral("P4")});
        w->parametreKisisiSec(0);
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMLOKPLANLAM")).toInt(), 1);
    EXPECT_TRUE(deger(QStringLiteral("SELECT EGITIMTALEPSICIL FROM EGITIMPARAMETRE")).isNull());
}

// The personnel card's training page takes a training from the definitions picker.
TEST_F(EgitimTanimTest, PersonnelCardPicksATraining)
{
    // Gives P2 a training row without a code, the row that egitimSec() fills.
    sql(QStringLiteral("INSERT INTO EGITIMLISTESI (SICILNO) VALUES ('P2')"));
    auto* k = dmo_->form<TfrmPersonelKarti01>();
    k->GirisModu = 1;
    k->SicilNo = QStringLiteral("P2");
    ui_->ekran(QStringLiteral("TfrmPersonelKarti01"), [&](QDialog*) {
        ui_->ekran(QStringLiteral("TfrmEgitimTanimlari"), [](QDialog* d) {
            enter(static_cast<TfrmEgitimTanimlari*>(d)->izgara(), QStringLiteral("ISG"));
        });
        k->detayAcKapat(true);
        ASSERT_EQ(k->dtEgitim->rowCount(), 1);
        EXPECT_EQ(k->egitimSec(), QStringLiteral("ISG"));
        // The code is checked twice, as the return value and in the current row, since the pick
        // has to reach both.
        EXPECT_EQ(k->dtEgitim->text(QStringLiteral("EGITIMKODU")), QStringLiteral("ISG"));
        // Drops the unposted change, so the card closes without a pending row; only the picking is
        // tested here.
        k->dtEgitim->cancel();
    });
    dmo_->ui().showModal(k);
}
