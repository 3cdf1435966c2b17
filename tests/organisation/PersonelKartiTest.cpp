/*
 * Drives the personnel card through real modal showings: a test seeds rows with SQL, opens the
 * card on a sicil number, and acts on its data sets and widgets inside a callback that runs while
 * the card is on screen. Many results are then read back from the tables after the card has
 * closed, so they prove what was stored and not just what a data set held. The session user is
 * switched to an ordinary one in the tests about rights, and this has to happen before the next
 * showing. Messages, errors and queued answers go through the shared ui_ recorder, which is
 * cleared before a count that must cover one action only.
 */
#include "OrgTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/IzgaraSayfasi.h"
#include "organisation/KartBaglayici.h"
#include "organisation/TfrmDevamsizlikNedenleri.h"
#include "organisation/TfrmPersonelKarti01.h"
#include "organisation/TfrmPersonelListe.h"
#include "organisation/TfrmPersonelTumListe.h"
#include "organisation/rules/PersonelKurallari.h"
#include "platform/db/DbErrors.h"
#include "platform/widgets/DataNavigator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <cmath>

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

// The tests rely on three seeded persons: P001 and P002 are active and P003 is passive. The card
// pointer comes from dmo_ and is never deleted here.
class PersonelKartiTest : public OrgTest
{
protected:
    // The base set-up has to come first, because the seeding and the form lookup work on what it
    // prepares.
    void SetUp() override
    {
        OrgTest::SetUp();
        ucKisiEkle();
        w = dmo_->form<TfrmPersonelKarti01>();
    }
    // Shows the card on one person and runs act while it is open. The mode and the number are set
    // before the showing, and the screen handler is registered before showModal because that call
    // does not return until the card is closed. Code after ac() therefore sees the state left
    // behind by the closed card.
    void ac(const QString& sicil, std::function<void()> act)
    {
        w->GirisModu = 1;
        w->SicilNo = sicil;
        ui_->ekran(QStringLiteral("TfrmPersonelKarti01"), [act](QDialog*) { act(); });
        dmo_->ui().showModal(w);
    }
    TfrmPersonelKarti01* w = nullptr;
};

TEST_F(PersonelKartiTest, OpensBySicilNumberAndAnUnknownOneSaysSoOnTheFirstPerson)
{
    for (auto [sicil, adi] : {std::pair{"P002", "Ayşe"}, {"P003", "Şükrü"}}) { // active and passive
        ac(QString::fromLatin1(sicil), [&] {
            EXPECT_EQ(w->dtPersonel->text(QStringLiteral("SICILNO")), QString::fromLatin1(sicil));
            // The names hold Turkish letters and need fromUtf8; the numbers are plain ASCII, so
            // fromLatin1 is enough for them.
            EXPECT_EQ(w->edAdi->text(), QString::fromUtf8(adi));
            EXPECT_FALSE(w->detayAcik());
            EXPECT_FALSE(w->dtAile->isOpen()); // details stay closed until the toggle
        });
        // The entry mode lasts for one showing only, which is why ac() sets it again each time.
        EXPECT_EQ(w->GirisModu, 0);
    }
    // After a person further down, an unknown number: the message, then the card on the first person,
    // usable as ever.
    ui_->temizle();
    ac(QStringLiteral("YOK"), [&] {
        // filter() matches part of a text, so the check does not depend on any prefix the recorder
        // puts before the message, while the size still proves that it came exactly once.
        EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("YOK Sicil Numaralı Personel Bulunamadı")).size(),
                  1);
        EXPECT_EQ(w->dtPersonel->currentRow(), 0);
        EXPECT_EQ(w->edSicilNo->text(), QStringLiteral("P001"));
        // Identity data is open although this test never toggles the details, unlike the family
        // rows checked above.
        EXPECT_TRUE(w->dtKimlik->isOpen());
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_EQ(w->GirisModu, 0);
    // Opened from the full list on a passive person.
    auto* liste = dmo_->form<TfrmPersonelTumListe>();
    QString acilan;
    // The card opens from inside the list's own showing, so its handler must be waiting before the
    // list is shown.
    ui_->ekran(QStringLiteral("TfrmPersonelKarti01"),
               [&](QDialog*) { acilan = w->dtPersonel->text(QStringLiteral("SICILNO")); });
    ui_->ekran(QStringLiteral("TfrmPersonelTumListe"), [&](QDialog*) {
        satiraGit(liste->izgara(), QStringLiteral("P003"));
        // kartiAc works on a row index, so the grid has to stand on P003 before the current row is
        // read.
        liste->kartiAc(liste->liste()->currentRow());
    });
    dmo_->ui().showModal(liste);
    // The variable stays empty if the card never opens, so this also fails when the list does
    // nothing.
    EXPECT_EQ(acilan, QStringLiteral("P003"));
}

// Takes an insert that is complete and leaves out one required column per round, so each refusal
// can only come from that column. The sicil number is present in every round, which lets the final
// count look for it.
TEST_F(PersonelKartiTest, DatabaseRefusesAPersonWithoutARequiredFieldInTurkish)
{
    // Pairs each column with the caption its message must start with; for ADI the expected text is
    // "Adı için Geçerli Bir Değer Tanımlayınız...".
    const std::pair<const char*, const char*> eksikler[] = {
        {"ADI", "Adı"},
        {"SOYADI", "Soyadı"},
        {"DOGUMTARIHI", "Doğum Tarihi"},
        {"BASLAMATARIHI", "İşe Başlama Tarihi"},
    };
    for (const auto& [alan, baslik] : eksikler) {
        QSqlQuery ekle(dmo_->pData());
        QStringList alanlar{QStringLiteral("SICILNO"), QStringLiteral("ADI"), QStringLiteral("SOYADI"),
                            QStringLiteral("DOGUMTARIHI"), QStringLiteral("BASLAMATARIHI")};
        QStringList degerler{QStringLiteral("'P9'"), QStringLiteral("'Ali'"), QStringLiteral("'Er'"),
                             QStringLiteral("'1980-01-01'"), QStringLiteral("CURRENT_DATE")};
        // One index serves both lists, so columns and values must stay in the same order. For
        // SOYADI it is 2, which removes the third column name and 'Er' together.
        const auto i = alanlar.indexOf(QLatin1String(alan));
        alanlar.removeAt(i);
        degerler.removeAt(i);
        EXPECT_FALSE(ekle.exec(QStringLiteral("INSERT INTO PERSONEL (%1) VALUES (%2)")
                                   .arg(alanlar.join(u", "), degerler.join(u", "))))
            << alan;
        // The text is built from the error of the query that has just failed, together with its
        // connection, so it must be read before that query runs anything else.
        EXPECT_EQ(kivra::db::userMessage(ekle.lastError(), dmo_->pData()),
                  QString::fromUtf8(baslik) + QStringLiteral(" için Geçerli Bir Değer Tanımlayınız..."))
            << alan;
    }
    // All four attempts used the same number, so one count covers them all.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL WHERE SICILNO = 'P9'")).toInt(), 0);
}

// P001 gets one row in each of five tables and P002 only a schooling row. The rename, the refused
// delete and the accepted delete then happen in one showing, so the delete of P001 meets rows that
// have already followed the new number.
TEST_F(PersonelKartiTest, SicilRenameCascadesAndDeleteIsRefusedWhileReferenced)
{
    sql(QStringLiteral(
        "INSERT INTO PERSONELAILE (ID, SICILNO, ADISOYADI) VALUES (1, 'P001', 'Fatma Öztürk')"));
    sql(QStringLiteral("INSERT INTO PERSONELDEVAM (ID, SICILNO, NEDEN) VALUES (1, 'P001', 'Vizite')"));
    sql(QStringLiteral("INSERT INTO PERSONELEGITIM (ID, SICILNO, OKULADI) VALUES (1, 'P001', 'ODTÜ')"));
    sql(QStringLiteral(
        "INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('KAL', 'Kalite', 'P001')"));
    sql(QStringLiteral("INSERT INTO ORGANIGRAM (NAME, SICILNO) VALUES ('Kalite Müdürü', 'P001')"));
    sql(QStringLiteral("INSERT INTO PERSONELEGITIM (ID, SICILNO, OKULADI) VALUES (2, 'P002', 'İTÜ')"));
    ac(QStringLiteral("P001"), [&] {
        // The header must be in edit state before the text box is changed, since the new number is
        // meant to reach the current record.
        ASSERT_TRUE(w->dtPersonel->edit());
        w->edSicilNo->setText(QStringLiteral("P001-YENI"));
        // Qt emits textEdited only for typing, not for setText, so the signal is sent by hand to
        // pass the new number on as a user's entry would.
        emit w->edSicilNo->textEdited(w->edSicilNo->text());
        ASSERT_TRUE(kivra::db::postAlone(w->dtPersonel));
        // Still referenced by family, attendance, department and chart rows: the delete is refused.
        ui_->temizle();
        // The recorder was cleared just before, so the single error counted next belongs to this
        // delete alone.
        w->gezgin->trigger(DataNavigator::Delete);
        EXPECT_EQ(ui_->hatalar().size(), 1);
        // The refused delete must also leave the data set standing on the renamed person.
        EXPECT_EQ(w->dtPersonel->text(QStringLiteral("SICILNO")), QStringLiteral("P001-YENI"));
        // A person with only schooling rows goes, and the rows with it.
        ASSERT_TRUE(w->dtPersonel->locate(QStringLiteral("SICILNO"), QStringLiteral("P002")));
        w->gezgin->trigger(DataNavigator::Delete);
    });
    // Exactly one row per table shows that the rename reached all five and that the refused delete
    // took nothing with it. The schooling row matters most here, because such rows do go when a
    // delete succeeds, as P002 shows.
    for (const char* t : {"PERSONELAILE", "PERSONELDEVAM", "PERSONELEGITIM", "DEPARTMAN", "ORGANIGRAM"})
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SICILNO = 'P001-YENI'").arg(t)).toInt(),
                  1)
            << t;
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL WHERE SICILNO = 'P002'")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONELEGITIM WHERE SICILNO = 'P002'")).toInt(), 0);
}

// Checks the formula directly and then as the card shows it. The expected values follow quantity
// per hour divided by hourly capacity, times 100, with the net time in minutes: 30 pieces in 30
// minutes are 60 an hour, and against a capacity of 120 that gives 50.
TEST_F(PersonelKartiTest, EfficiencyFormula)
{
    struct Satir {
        double miktar, netSure, kapasite;
        // Empty means that no efficiency can be worked out, because net time or capacity is zero.
        // That differs from 0.0, which is the real result for a quantity of zero.
        std::optional<double> verim;
    };
    for (const Satir& s :
         {Satir{100, 60, 100, 100.0}, Satir{50, 120, 50, 50.0}, Satir{30, 30, 120, 50.0},
          Satir{10, 0, 100, std::nullopt}, Satir{10, 60, 0, std::nullopt}, Satir{0, 60, 10, 0.0}}) {
        const auto v = personel::verim(s.miktar, s.netSure, s.kapasite);
        // Presence is compared first and stops the test on a mismatch, which makes it valid to
        // dereference the expected value below.
        ASSERT_EQ(v.has_value(), s.verim.has_value()) << s.miktar << " " << s.netSure;
        if (v) {
            EXPECT_NEAR(*v, *s.verim, 1e-9);
        }
    }
    // 45 pieces in 30 minutes are 90 an hour, so against a capacity of 100 the card must show 90.
    sql(QStringLiteral("INSERT INTO URETIMPERSONEL (SICILNO, MIKTAR, NETSURE, SAATKAPASITE, IKAKODU) VALUES "
                       "('P001', 45, 30, 100, 'X')"));
    // With a net time of zero there is no result, and the row must still be listed, with a blank
    // efficiency.
    sql(QStringLiteral(
        "INSERT INTO URETIMPERSONEL (SICILNO, MIKTAR, NETSURE, SAATKAPASITE) VALUES ('P001', 5, 0, 100)"));
    ac(QStringLiteral("P001"), [&] {
        // The production rows are detail data, so the details are opened before the page's model
        // is read.
        w->detayAcKapat(true);
        auto* m = w->verimSayfasi->izgara()->model();
        EXPECT_EQ(m->rowCount(), 2);
        QStringList verimler;
        // Collects the text of column 9 from every row, so the checks below do not depend on the
        // order in which the two rows appear.
        for (int r = 0; r < m->rowCount(); ++r)
            verimler << m->index(r, 9).data().toString();
        EXPECT_TRUE(verimler.contains(QStringLiteral("90")));
        // An empty QString equals a null one, so this finds the blank cell whichever of the two
        // the model returns.
        EXPECT_TRUE(verimler.contains(QString()));
    });
}

// The definition holds two sets of values, 8 hours for the normal training and 16 for the basic
// one, and a refresher period of 365 days. The fields are set one after another to show that each
// change works the dependent fields out again.
TEST_F(PersonelKartiTest, TrainingRowsTakeDurationAndRefresherDateFromTheDefinition)
{
    sql(QStringLiteral(
        "INSERT INTO EGITIMTANIMLARI (EGITIMKODU, EGITIMTANIMI, TEMELEGITIMTANIMI, EGITIMSURESI, "
        "TEMELEGITIMSURESI, TAZELEMEEGITIMI, TAZELEMESURESI) VALUES ('ISG', 'İş Güvenliği', "
        "'Temel İş Güvenliği', 8, 16, 1, 365)"));
    ac(QStringLiteral("P001"), [&] {
        w->detayAcKapat(true);
        auto* ds = w->dtEgitim;
        ASSERT_TRUE(ds->append());
        // Setting the code alone must already bring the duration of 8; the refresher date still
        // lacks the training date it counts from.
        ds->setValue(QStringLiteral("EGITIMKODU"), QStringLiteral("ISG"));
        EXPECT_EQ(ds->value(QStringLiteral("EGITIMSURESI")).toInt(), 8);
        EXPECT_TRUE(ds->value(QStringLiteral("GELECEKEGITIMTARIHI")).isNull()); // no training date yet
        // 2024 is a leap year, so 365 days after 10 January 2024 is 9 January 2025, one calendar
        // day short of a full year.
        ds->setValue(QStringLiteral("EGITIMTARIHI"), QDate(2024, 1, 10));
        EXPECT_EQ(ds->value(QStringLiteral("GELECEKEGITIMTARIHI")).toDate(), QDate(2025, 1, 9));
        // The basic training flag switches a row that is already filled to the definition's other
        // duration and title.
        ds->setValue(QStringLiteral("TEMELEGITIM"), 1);
        EXPECT_EQ(ds->value(QStringLiteral("EGITIMSURESI")).toInt(), 16);
        EXPECT_EQ(ds->text(QStringLiteral("EGITIMTANIMI")), QStringLiteral("Temel İş Güvenliği"));
        // A second date must replace the refresher date worked out before. 29 February lies before
        // 1 June, so 365 days land on the same day of the next year.
        ds->setValue(QStringLiteral("EGITIMTARIHI"), QDate(2024, 6, 1));
        EXPECT_EQ(ds->value(QStringLiteral("GELECEKEGITIMTARIHI")).toDate(), QDate(2025, 6, 1));
        // The row has to be posted here, because the query after the showing reads it from the
        // table.
        ASSERT_TRUE(kivra::db::postAlone(ds));
        // The grid shows whole rows until the edit mode is switched on.
        EXPECT_EQ(w->egitimSayfasi->izgara()->selectionBehavior(), QAbstractItemView::SelectRows);
        w->btnDuzenleme->click();
        EXPECT_EQ(w->egitimSayfasi->izgara()->selectionBehavior(), QAbstractItemView::SelectItems);
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT GELECEKEGITIMTARIHI FROM EGITIMLISTESI WHERE SICILNO = 'P001'"))
                  .toDate(),
              QDate(2025, 6, 1));
}

// Follows a new person through the order the card enforces: the header is saved before a detail
// row can start, a changed detail row is saved before the card moves to another person, and a
// detail row still pending at closing is asked about.
TEST_F(PersonelKartiTest, NewPersonIsSavedBeforeItsFirstDetailRowAndUnsavedChangesAreAskedAbout)
{
    ac(QStringLiteral("P001"), [&] {
        w->detayAcKapat(true);
        w->gezgin->trigger(DataNavigator::Insert);
        // Stops here if the insert did not start, since the values below would otherwise overwrite
        // P001.
        ASSERT_EQ(w->dtPersonel->state(), DataSet::Insert);
        w->dtPersonel->setValue(QStringLiteral("SICILNO"), QStringLiteral("P100"));
        w->dtPersonel->setValue(QStringLiteral("ADI"), QStringLiteral("Zeynep"));
        w->dtPersonel->setValue(QStringLiteral("SOYADI"), QStringLiteral("Kaya"));
        w->dtPersonel->setValue(QStringLiteral("BASLAMATARIHI"), QDate(2024, 2, 1));
        // Without a birth date the person is refused, so no attendance row is started.
        ui_->temizle();
        // Starting a detail row first tries to save the pending header, so a header that is
        // refused makes append() itself return false, with the message naming the missing field.
        EXPECT_FALSE(w->dtDevam->append());
        EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Doğum Tarihi")).size(), 1);
        w->dtPersonel->setValue(QStringLiteral("DOGUMTARIHI"), QDate(1990, 5, 5));
        ASSERT_TRUE(w->dtDevam->append());
        // The successful append has saved the person on the way, so the header is no longer in
        // insert state.
        EXPECT_EQ(w->dtPersonel->state(), DataSet::Browse);
        // The number was never set on the attendance row; it comes from the person on the card.
        EXPECT_EQ(w->dtDevam->text(QStringLiteral("SICILNO")), QStringLiteral("P100"));
        const QDateTime baslama = w->dtDevam->value(QStringLiteral("BASLAMASAATI")).toDateTime();
        // The start time defaults to the current moment. The two minutes leave room for a slow
        // run, and abs() accepts a difference either way.
        EXPECT_LT(std::abs(baslama.secsTo(QDateTime::currentDateTime())), 120);
        w->dtDevam->setValue(QStringLiteral("NEDEN"), QStringLiteral("Izin"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtDevam));
        // A family row edited, then the card moves on: the row is saved first.
        ASSERT_TRUE(w->dtAile->append());
        w->dtAile->setValue(QStringLiteral("ADISOYADI"), QStringLiteral("Ali Kaya"));
        // Nothing posts the family row explicitly. Moving the header has to do it, and the query
        // after the showing finds the row under P100.
        ASSERT_TRUE(w->dtPersonel->locate(QStringLiteral("SICILNO"), QStringLiteral("P001")));
        EXPECT_EQ(w->dtAile->rowCount(), 0); // the list now shows P001's family
        // An unsaved family row at closing: the question, and No drops it.
        ASSERT_TRUE(w->dtAile->append());
        w->dtAile->setValue(QStringLiteral("ADISOYADI"), QStringLiteral("Taslak"));
        ui_->temizle();
        // The answer must be queued before close(), because the question is asked inside that
        // call.
        ui_->cevaplar.push_back(QMessageBox::No);
        w->close();
        EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Kayıtda Değişiklik Oldu")).size(), 1);
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONELDEVAM WHERE SICILNO = 'P100'")).toInt(), 1);
    // The row must have been stored under the person it was typed for, not under P001, to whom the
    // card had moved.
    EXPECT_EQ(deger(QStringLiteral("SELECT ADISOYADI FROM PERSONELAILE WHERE SICILNO = 'P100'")).toString(),
              QStringLiteral("Ali Kaya"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONELAILE WHERE ADISOYADI = 'Taslak'")).toInt(),
              0);
}

// Covers rules that act when a row is posted, and then repeats the basic edits as a user without
// rights. That second part needs the identity row stored in the first one.
TEST_F(PersonelKartiTest, OneRowDetailsBloodGroupAndGuards)
{
    ac(QStringLiteral("P002"), [&] {
        w->detayAcKapat(true);
        ASSERT_TRUE(w->dtKimlik->isEmpty());
        ASSERT_TRUE(w->dtKimlik->append());
        w->dtKimlik->setValue(QStringLiteral("UYRUK"), QStringLiteral("TC"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtKimlik));
        // One identity row per person.
        ASSERT_TRUE(w->dtKimlik->append());
        // append() accepts the second identity row and only the post refuses it.
        EXPECT_FALSE(kivra::db::postAlone(w->dtKimlik));
        // The refused row is still pending, so it has to be dropped before the header is edited.
        w->dtKimlik->cancel();
        // Blood group: one list of texts, refused outside it.
        ASSERT_TRUE(w->dtPersonel->edit());
        w->cbKanGrubu->setCurrentIndex(w->cbKanGrubu->findText(QStringLiteral("AB Rh-")));
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by
        // hand to carry the choice into the record.
        emit w->cbKanGrubu->activated(w->cbKanGrubu->currentIndex());
        ASSERT_TRUE(kivra::db::postAlone(w->dtPersonel));
        ASSERT_TRUE(w->dtPersonel->edit());
        // Written straight to the data set, past the combo box, so that the check at posting is
        // what gets tested.
        w->dtPersonel->setValue(QStringLiteral("KANGRUBU"), QStringLiteral("ABRh"));
        ui_->temizle();
        EXPECT_FALSE(kivra::db::postAlone(w->dtPersonel));
        // Comparing the whole list proves that this is the only error shown.
        EXPECT_EQ(ui_->hatalar(),
                  QStringList{QStringLiteral("Kan Grubu Listedeki Değerlerden Biri Olmalıdır...")});
        w->dtPersonel->cancel();
        // Tuberculin has its own column.
        ASSERT_TRUE(w->dtSaglik->append());
        w->dtSaglik->setValue(QStringLiteral("ASITUBERKULIN"), 1);
        ASSERT_TRUE(kivra::db::postAlone(w->dtSaglik));
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT KANGRUBU FROM PERSONEL WHERE SICILNO = 'P002'")).toString(),
              QStringLiteral("AB Rh-"));
    // There is no condition on the person because the row posted above is the only one in the
    // table. "1/0" shows that the tuberculin value did not end up in the tetanus column.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT ASITUBERKULIN || '/' || ASITETANOZ FROM PERSONELSAGLIK")).toString(),
        QStringLiteral("1/0"));

    // An ordinary user without rights on 1000 changes nothing, header or details.
    dmo_->Oturum.SuperKullanici = 0;
    // The user is one of the seeded persons, but the card is opened on somebody else.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P001");
    ac(QStringLiteral("P002"), [&] {
        w->detayAcKapat(true);
        EXPECT_FALSE(w->dtPersonel->edit());
        EXPECT_FALSE(w->dtAile->append());
        EXPECT_FALSE(w->dtEgitim->append());
        // An identity row exists from the first part, so the refusal comes from the missing rights
        // and not from an empty data set.
        EXPECT_FALSE(w->dtKimlik->edit());
    });
}

// Opens the same picker twice, first closing it and then choosing a row, to show that only a
// choice puts the header into edit.
TEST_F(PersonelKartiTest, HeaderPickersWriteOnlyOnAPick)
{
    sql(QStringLiteral(
        "INSERT INTO POZISYONTANIMLARI (POZISYONKODU, POZISYONTANIMI) VALUES ('MUH', 'Mühendis')"));
    ac(QStringLiteral("P001"), [&] {
        ui_->ekran(QStringLiteral("TfrmPozisyonTanimlari"), [](QDialog* d) { d->close(); });
        w->pozisyonSec();
        // Still browsing means that the cancelled picker did not even start an edit.
        EXPECT_EQ(w->dtPersonel->state(), DataSet::Browse);
        ui_->ekran(QStringLiteral("TfrmPozisyonTanimlari"), [](QDialog* d) {
            auto* grid = d->findChild<kivra::widgets::DataGrid*>();
            satiraGit(grid, QStringLiteral("MUH"), 1);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        w->pozisyonSec();
        // The title appears as soon as the row is picked; the table keeps the code, which is
        // checked after the showing.
        EXPECT_EQ(w->dtPersonel->text(QStringLiteral("POZISYONTANIMI")), QStringLiteral("Mühendis"));
        // The pick only changes the pending record, so it is saved before the card moves to
        // another person.
        ASSERT_TRUE(kivra::db::postAlone(w->dtPersonel));
        // "Personel Listesi" moves the card to the picked person.
        ui_->ekran(QStringLiteral("TfrmPersonelListe"), [](QDialog* d) {
            enter(static_cast<TfrmPersonelListe*>(d)->izgara(), QStringLiteral("P002"));
        });
        w->personelListesi();
        EXPECT_EQ(w->dtPersonel->text(QStringLiteral("SICILNO")), QStringLiteral("P002"));
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT POZISYONKODU FROM PERSONEL WHERE SICILNO = 'P001'")).toString(),
              QStringLiteral("MUH"));
}

// A new company comes with attendance reasons; the card's "Devamsızlık Nedenleri..." maintains them
// under the card's rights, and the attendance rows offer a new reason at once.
TEST_F(PersonelKartiTest, AttendanceReasonsComeWithTheCompanyAndAreMaintainedUnderTheCardsRights)
{
    // Reads the codes anew from the card's own lookup on each call, so a call after the reasons
    // form shows whether that lookup was refreshed.
    const auto nedenler = [this] {
        QStringList kodlar;
        const int sutun = w->dtDevamsizlik->fieldIndex(QStringLiteral("DEVAMSIZLIKKODU"));
        for (int r = 0; r < w->dtDevamsizlik->rowCount(); ++r)
            kodlar << w->dtDevamsizlik->value(r, sutun).toString();
        return kodlar;
    };
    ac(QStringLiteral("P002"), [&] {
        w->detayAcKapat(true);
        EXPECT_TRUE(nedenler().contains(QStringLiteral("Vizite")));
        EXPECT_TRUE(nedenler().contains(QStringLiteral("Yıllık İzin")));
        // The new code must be missing at first, or finding it later would prove nothing.
        EXPECT_FALSE(nedenler().contains(QStringLiteral("Eğitim")));
        ui_->ekran(QStringLiteral("TfrmDevamsizlikNedenleri"), [](QDialog* d) {
            auto* n = static_cast<TfrmDevamsizlikNedenleri*>(d);
            // A failing ASSERT leaves only this lambda, so the checks after the form would still
            // run.
            ASSERT_TRUE(n->liste()->append());
            n->liste()->setValue(QStringLiteral("DEVAMSIZLIKKODU"), QStringLiteral("Eğitim"));
            n->liste()->setValue(QStringLiteral("DEVAMSIZLIKTANIMI"), QStringLiteral("Dış Eğitim"));
            ASSERT_TRUE(kivra::db::postAlone(n->liste()));
        });
        w->devamsizlikNedenleri();
        // The details are not toggled again in between, so opening the reasons form must itself
        // have refreshed the lookup.
        EXPECT_TRUE(nedenler().contains(QStringLiteral("Eğitim")));
        ASSERT_TRUE(w->dtDevam->append());
        w->dtDevam->setValue(QStringLiteral("NEDEN"), QStringLiteral("Eğitim"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtDevam));
    });
    EXPECT_EQ(
        deger(QStringLiteral("SELECT DEVAMSIZLIKTANIMI FROM PERDEVAMSIZLIK WHERE DEVAMSIZLIKKODU = 'Eğitim'"))
            .toString(),
        QStringLiteral("Dış Eğitim"));

    // A user without rights on the card changes no reason.
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P001");
    // Opened directly this time and not through the card, so the refusals must come from the
    // reasons form itself.
    auto* n = dmo_->form<TfrmDevamsizlikNedenleri>();
    ui_->ekran(QStringLiteral("TfrmDevamsizlikNedenleri"), [&](QDialog*) {
        EXPECT_FALSE(n->liste()->append());
        EXPECT_FALSE(n->liste()->edit());
        EXPECT_FALSE(kivra::db::removeAlone(n->liste()));
    });
    dmo_->ui().showModal(n);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM PERDEVAMSIZLIK WHERE DEVAMSIZLIKKODU = 'Eğitim'")).toInt(),
        1);
}
