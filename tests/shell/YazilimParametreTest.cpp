// Software parameters: one-row tables, the window's guards and storing on close, people lists and holidays.
#include "platform/db/TransactionScope.h"
#include "shell/AltSistemKaydi.h"
#include "tests/shell/AramaFixture.h"

#include "app/AltSistemler.h"
#include "commercial/TicariServisleri.h"
#include "platform/db/StoredProc.h"
#include "platform/desktop/OtomatikBaslat.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/FormKodTablosu.h"
#include "shell/KabukKayit.h"
#include "shell/TfrmYazilimParemetreleri.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace
{

// Stands in for the personnel picker of the organisation windows.
class SeciciPencere : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString SicilNo MEMBER SicilNo)
    Q_PROPERTY(QString Adi MEMBER Adi)
    Q_PROPERTY(QString Soyadi MEMBER Soyadi)
public:
    // Because the class has Q_OBJECT and lives in a source file, the moc output has to be included
    // at the end of that file.
    SeciciPencere() : KivraForm(0) {}
    // Exposed as Qt properties under the same names, so code that knows only a QObject can read
    // the pick by name.
    QString SicilNo, Adi, Soyadi;
};

// Opens the parameter window by its form code, lets a test act in it and answers the personnel
// picker from secilecek. Most checks then look at the database after the window has closed,
// because closing is what stores the changes.
class YazilimParametreTest : public AramaTest
{
protected:
    void SetUp() override
    {
        AramaTest::SetUp();
        // A failed ASSERT in the base only leaves the base's own SetUp, so this has to stop here
        // before dmo_ is used half prepared.
        if (HasFatalFailure()) return;
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit, &dmo_->ParametreSayfalari};
        altSistemleriKaydet(kayit);
        dmo_->formlar().add(QStringLiteral("TfrmPersonelListe"), [] { return new SeciciPencere; });
        // Runs whenever the picker is opened and reads secilecek at that moment, so a test can
        // change the answer between two picks.
        ui_->pencereler.insert(QStringLiteral("SeciciPencere"), [this](QDialog* d) {
            auto* p = static_cast<SeciciPencere*>(d);
            p->show();
            if (!secilecek.isEmpty()) {
                // The fields are filled before secimTamam() confirms the pick, so the caller finds
                // them ready. Ad and Soyad are deliberately no real person's name: a window that
                // shows another name must have taken it from the personnel table.
                p->SicilNo = secilecek;
                p->Adi = QStringLiteral("Ad");
                p->Soyadi = QStringLiteral("Soyad");
                p->secimTamam();
            } else {
                p->close();
            }
            return p->result();
        });
    }

    TfrmYazilimParemetreleri* pencere() { return dmo_->form<TfrmYazilimParemetreleri>(); }

    // Opens the window through the dispatcher and acts in it as a user would.
    void ac(std::function<void(TfrmYazilimParemetreleri*)> act)
    {
        // The action is registered first, since FormAc() opens the window and has it run. A test
        // may return without closing the window; its changes are stored all the same, as the
        // missing-row test relies on.
        ui_->ekran(QStringLiteral("TfrmYazilimParemetreleri"),
                   [act](QDialog* d) { act(static_cast<TfrmYazilimParemetreleri*>(d)); });
        // 1840 is also the FORMID of this window in the rights table, so opening it this way
        // passes through the rights check.
        dmo_->FormAc(1840);
    }

    template <class T> T* alan(TfrmYazilimParemetreleri* w, kivra::db::DataSet* ds, const char* column)
    {
        return qobject_cast<T*>(w->alan(ds, QString::fromLatin1(column)));
    }

    // toInt() gives 0 for NULL, so a check for 0 covers both an unset and a cleared flag.
    int sayi(const QString& q) { return deger(q).toInt(); }

    // Personnel number the picker will return; empty means it is closed without a pick.
    QString secilecek;
};

} // namespace

TEST_F(YazilimParametreTest, EachParameterTableHoldsExactlyOneRow)
{
    for (const char* table : {"YAZPARAMETRE", "KALPARAMETRE", "ISGCEVCHECKPARAMETRE", "DODDENETIMPARAMETRE",
                              "AEROYETKIPARAMETRE", "DOGGOREV"}) {
        SCOPED_TRACE(table);
        const QString t = QString::fromLatin1(table);
        // The two counts together say that there is one row and that its ID is 1.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = 1").arg(t)), 1);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), 1);
        kivra::db::DataSet ds(nullptr);
        ds.setSilent(true);
        ds.setSelectSql(QStringLiteral("SELECT * FROM %1").arg(t));
        ds.setUpdateTable(t, {QStringLiteral("ID")});
        ASSERT_TRUE(ds.open());
        ASSERT_TRUE(ds.append());
        // A new ID, so the refusal cannot come from a clash with the key of row 1.
        ds.setValue(QStringLiteral("ID"), 2);
        EXPECT_FALSE(kivra::db::postAlone(&ds)) << "a second row is refused";
        // Checks the reason as well: the append must fail because of the single-row rule and not
        // because some required field is empty.
        EXPECT_TRUE(ds.lastError().contains(QStringLiteral("Tek Bir Kayıttan Oluşur")))
            << ds.lastError().toStdString();
        ds.cancel();
    }
}

TEST_F(YazilimParametreTest, StokeksiTakesEffectAtOnceAfterSaving)
{
    dmo_->dtYAZ->open(); // as the main window keeps it
    // The starting point: 50 of ST1 are not available in D01. The same question is asked after the
    // save with the stock untouched, so only the parameter can change the answer.
    EXPECT_FALSE(ticariAramalari().StokYeterli(QStringLiteral("D01"), QStringLiteral("ST1"), 50));
    ac([](TfrmYazilimParemetreleri* w) {
        auto* c = qobject_cast<QCheckBox*>(
            w->alan(w->tablo(QStringLiteral("YAZPARAMETRE")), QStringLiteral("STOKEKSI")));
        // A failed ASSERT leaves only this lambda; the test goes on behind ac().
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isEnabled());
        EXPECT_FALSE(c->isChecked());
        c->setChecked(true);
        // Fields of five different tables are changed in one visit, so a single close has to store
        // them all.
        qobject_cast<QCheckBox*>(w->alan(w->tablo(QStringLiteral("YAZPARAMETRE")), QStringLiteral("S8")))
            ->setChecked(true);
        // Chosen by position but stored as text: entry 2 must arrive in the column as İrsaliye.
        qobject_cast<QComboBox*>(
            w->alan(w->tablo(QStringLiteral("YAZPARAMETRE")), QStringLiteral("SATISEVRAKCINSI")))
            ->setCurrentIndex(2);
        qobject_cast<QSpinBox*>(
            w->alan(w->tablo(QStringLiteral("ISGCEVCHECKPARAMETRE")), QStringLiteral("ISG2MINDEGERI")))
            ->setValue(12);
        qobject_cast<QSpinBox*>(w->alan(w->tablo(QStringLiteral("DOGGOREV")), QStringLiteral("DOGRULAMAGUN")))
            ->setValue(5);
        qobject_cast<QCheckBox*>(w->alan(w->tablo(QStringLiteral("KALPARAMETRE")), QStringLiteral("K2")))
            ->setChecked(true);
        qobject_cast<QCheckBox*>(
            w->alan(w->tablo(QStringLiteral("AEROYETKIPARAMETRE")), QStringLiteral("D4")))
            ->setChecked(true);
        EXPECT_TRUE(w->degisiklikVar());
        QTest::keyClick(w, Qt::Key_Escape); // Esc stores too, without a question
        EXPECT_FALSE(w->isVisible());
    });
    // Questions are logged with the prefix soru:, so its absence proves that none was asked.
    EXPECT_FALSE(ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("soru:")));
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    // The sum is 2 only if both boxes were stored as 1.
    EXPECT_EQ(sayi(QStringLiteral("SELECT STOKEKSI + S8 FROM YAZPARAMETRE")), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT SATISEVRAKCINSI FROM YAZPARAMETRE")).toString(),
              QStringLiteral("İrsaliye"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT ISG2MINDEGERI FROM ISGCEVCHECKPARAMETRE")), 12);
    EXPECT_EQ(sayi(QStringLiteral("SELECT DOGRULAMAGUN FROM DOGGOREV")), 5);
    EXPECT_EQ(sayi(QStringLiteral("SELECT K2 FROM KALPARAMETRE")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT D4 FROM AEROYETKIPARAMETRE")), 1);
    // The save must update the existing row, not add another.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM YAZPARAMETRE")), 1);
    // The data module's copies carry the new values without a restart.
    EXPECT_TRUE(ticariAramalari().StokYeterli(QStringLiteral("D01"), QStringLiteral("ST1"), 50));
    // The data module's dataset was not reopened here, so the window's save must have refreshed
    // it.
    EXPECT_EQ(dmo_->dtICParametre->value(QStringLiteral("ISG2MINDEGERI")).toInt(), 12);
}

TEST_F(YazilimParametreTest, ClosingStoresWithoutAQuestion)
{
    // Whatever a question would be answered, closing stores and asks nothing.
    ui_->cevaplar = {QMessageBox::Cancel, QMessageBox::No};
    ac([](TfrmYazilimParemetreleri* w) {
        qobject_cast<QCheckBox*>(w->alan(w->tablo(QStringLiteral("YAZPARAMETRE")), QStringLiteral("S1")))
            ->setChecked(true);
        w->close();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT S1 FROM YAZPARAMETRE")), 1);

    // Reopened, the window shows what is stored.
    ac([](TfrmYazilimParemetreleri* w) {
        EXPECT_TRUE(
            qobject_cast<QCheckBox*>(w->alan(w->tablo(QStringLiteral("YAZPARAMETRE")), QStringLiteral("S1")))
                ->isChecked());
        // Filling the boxes from the stored row must not count as a change by the user.
        EXPECT_FALSE(w->degisiklikVar());
    });
    // The log was not cleared in between, so this covers both visits.
    EXPECT_FALSE(ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("soru:")));
}

TEST_F(YazilimParametreTest, ARefusedTableLeavesEveryTableAsItWasAndTheChangesPending)
{
    sql(QStringLiteral("CREATE EXCEPTION E_DOG_RED 'Doğrulama günü 99 olamaz'"));
    // Refuses only the value 99, so the same table accepts the corrected value later in the test.
    sql(QStringLiteral("CREATE TRIGGER DOGGOREV_RED FOR DOGGOREV BEFORE UPDATE AS BEGIN "
                       "IF (NEW.DOGRULAMAGUN = 99) THEN EXCEPTION E_DOG_RED; END"));
    ac([&](TfrmYazilimParemetreleri* w) {
        auto* k2 =
            qobject_cast<QCheckBox*>(w->alan(w->tablo(QStringLiteral("KALPARAMETRE")), QStringLiteral("K2")));
        auto* gun = qobject_cast<QSpinBox*>(
            w->alan(w->tablo(QStringLiteral("DOGGOREV")), QStringLiteral("DOGRULAMAGUN")));
        k2->setChecked(true);
        gun->setValue(99);
        // The quality table's update succeeds first and must be undone when DOGGOREV is refused,
        // which holds only if the tables are saved in one transaction.
        w->close(); // the quality table is written before the refused one
        EXPECT_TRUE(w->isVisible());
        // Read from the database while the box on screen is still ticked, so stored and pending
        // state are told apart.
        EXPECT_EQ(sayi(QStringLiteral("SELECT K2 FROM KALPARAMETRE")), 0) << "nothing of the save stays";
        EXPECT_TRUE(k2->isChecked());
        EXPECT_TRUE(w->degisiklikVar()) << "the changes are still pending";
        // Only the refused value is corrected. K2 is not touched again, yet it must be stored by
        // the second close, so the failed save may not have marked it as saved.
        gun->setValue(5);
        w->close();
        EXPECT_FALSE(w->isVisible());
    });
    // The text of the database exception has to reach the user, since it names the value to
    // correct.
    EXPECT_TRUE(ui_->hatalar().join(QLatin1Char('\n')).contains(QStringLiteral("Doğrulama günü 99 olamaz")))
        << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sayi(QStringLiteral("SELECT K2 FROM KALPARAMETRE")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT DOGRULAMAGUN FROM DOGGOREV")), 5);
}

TEST_F(YazilimParametreTest, AMissingRowIsPutBackNotDuplicated)
{
    // Leaves the table without the one row the window expects to edit.
    sql(QStringLiteral("DELETE FROM KALPARAMETRE"));
    ac([](TfrmYazilimParemetreleri* w) {
        qobject_cast<QCheckBox*>(w->alan(w->tablo(QStringLiteral("KALPARAMETRE")), QStringLiteral("K3")))
            ->setChecked(true);
    });
    // The row must come back with ID 1, the key the other parameter tables use for their single
    // row too.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KALPARAMETRE WHERE ID = 1 AND K3 = 1")), 1);
    // The second visit must find the row made by the first one and update it.
    ac([](TfrmYazilimParemetreleri* w) {
        qobject_cast<QCheckBox*>(w->alan(w->tablo(QStringLiteral("KALPARAMETRE")), QStringLiteral("K1")))
            ->setChecked(true);
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KALPARAMETRE")), 1);
    // 2 means that K3 from the first visit survived the saving of K1.
    EXPECT_EQ(sayi(QStringLiteral("SELECT K1 + K3 FROM KALPARAMETRE")), 2);
}

TEST_F(YazilimParametreTest, AUserWithoutTheEditRightOnlyLooks)
{
    sql(QStringLiteral(
        "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('S2', 'mehmet', 'x')"));
    // This is an UPDATE, so it relies on the rights row of S2 for this form being there once the
    // user exists. OK lets the window open; the three zeros withhold adding, editing and deleting.
    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET OK = 1, EKLE = 0, DUZELT = 0, SIL = 0 WHERE SICILNO = 'S2' "
        "AND FORMID = 1840"));
    // The session is switched before the window opens: the tests' usual super user would not be
    // held back by these rights.
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S2");
    ac([](TfrmYazilimParemetreleri* w) {
        auto* c = qobject_cast<QCheckBox*>(
            w->alan(w->tablo(QStringLiteral("YAZPARAMETRE")), QStringLiteral("STOKEKSI")));
        EXPECT_FALSE(c->isEnabled());
        // Every other road is guarded too.
        w->gezgin(w->tablo(QStringLiteral("DOFSORGUSUZYETKI")))
            ->trigger(kivra::widgets::DataNavigator::Insert);
        // The navigator's insert must not even start a new row.
        EXPECT_FALSE(w->tablo(QStringLiteral("DOFSORGUSUZYETKI"))->isEditing());
        // Asks the dataset directly, so the guard must sit below the disabled controls as well.
        EXPECT_FALSE(w->tablo(QStringLiteral("YAZPARAMETRE"))->edit());
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOFSORGUSUZYETKI")), 0);
    EXPECT_FALSE(ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("soru:")));

    // Without the entry right the window does not open at all.
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 0 WHERE SICILNO = 'S2' AND FORMID = 1840"));
    // The first visit logged the same window entry that is looked for below, so the log has to be
    // emptied first.
    ui_->temizle();
    dmo_->FormAc(1840);
    EXPECT_FALSE(ui_->gosterilenler.contains(QStringLiteral("pencere: TfrmYazilimParemetreleri")));
}

TEST_F(YazilimParametreTest, PeopleListsTakeTheirPeopleFromThePicker)
{
    ac([this](TfrmYazilimParemetreleri* w) {
        w->gezgin(w->tablo(QStringLiteral("DOFSORGUSUZYETKI")))
            ->trigger(kivra::widgets::DataNavigator::Insert);
        // An empty answer makes the picker close without a selection.
        secilecek.clear();
        w->sicilSec(w->tablo(QStringLiteral("DOFSORGUSUZYETKI"))); // closed without a pick: nothing changes
        EXPECT_TRUE(w->tablo(QStringLiteral("DOFSORGUSUZYETKI"))->value(QStringLiteral("SICILNO")).isNull());
        secilecek = QStringLiteral("S1");
        w->sicilSec(w->tablo(QStringLiteral("DOFSORGUSUZYETKI")));
        EXPECT_EQ(w->tablo(QStringLiteral("DOFSORGUSUZYETKI"))->text(QStringLiteral("SICILNO")),
                  QStringLiteral("S1"));
        secilecek = QStringLiteral("S2");
        // With a column name the number goes there; without one, as above, it goes to SICILNO.
        w->sicilSec(w->tablo(QStringLiteral("DODDENETIMPARAMETRE")),
                    QStringLiteral("YONETIMTEMSILCISICILNO"));
        // Mehmet comes from the personnel table; the picker itself answered Ad.
        EXPECT_EQ(w->temsilciAdi(QStringLiteral("YONETIMTEMSILCISICILNO.ADI"))->text(),
                  QStringLiteral("Mehmet"));
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOFSORGUSUZYETKI WHERE SICILNO = 'S1'")), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT YONETIMTEMSILCISICILNO FROM DODDENETIMPARAMETRE")).toString(),
              QStringLiteral("S2"));
    // The corrective-action windows ask the database who may act without being asked.
    kivra::db::StoredProc pr(QStringLiteral("pData"), QStringLiteral("PR_DOFSORGUSUZYETKI"),
                             {QStringLiteral("SICILNO")}, true);
    pr.setParam(QStringLiteral("SICILNO"), QStringLiteral("S1"));
    ASSERT_TRUE(pr.exec());
    EXPECT_GT(pr.out(QStringLiteral("VAR")).toInt(), 0);
    // S2 was picked only as the management representative, which is another table, so the
    // procedure must not count that person. The same procedure object is run again with a new
    // parameter.
    pr.setParam(QStringLiteral("SICILNO"), QStringLiteral("S2"));
    ASSERT_TRUE(pr.exec());
    EXPECT_EQ(pr.out(QStringLiteral("VAR")).toInt(), 0);

    // The list shows the person's name from the personnel table.
    ac([](TfrmYazilimParemetreleri* w) {
        ASSERT_EQ(w->tablo(QStringLiteral("DOFSORGUSUZYETKI"))->rowCount(), 1);
        // Read after reopening the window, so the name belongs to the stored row and not to what
        // the picker left on screen.
        EXPECT_EQ(w->tablo(QStringLiteral("DOFSORGUSUZYETKI"))->text(QStringLiteral("ADISOYADI")),
                  QStringLiteral("Ayşe Yılmaz"));
    });
}

TEST_F(YazilimParametreTest, HolidaysBelongToTheChosenYear)
{
    sql(QStringLiteral("INSERT INTO TATILYIL (YIL) VALUES (2024)"));
    sql(QStringLiteral("INSERT INTO TATILYIL (YIL) VALUES (2025)"));
    // Only 2025 has a holiday at the start, so a list that ignored the chosen year would show up
    // at once under 2024.
    sql(QStringLiteral(
        "INSERT INTO TATILGUN (BALAMATARIHI, BITISTARIHI, YIL, ACIKLAMA) VALUES ('2025-04-23', "
        "'2025-04-23', 2025, 'Bayram')"));
    ac([](TfrmYazilimParemetreleri* w) {
        ASSERT_TRUE(w->dtTatilYil->locate(QStringLiteral("YIL"), 2024));
        EXPECT_EQ(w->dtTatilGun->rowCount(), 0);
        w->gezgin(w->dtTatilGun)->trigger(kivra::widgets::DataNavigator::Insert);
        // The new row takes its year from the selected master row, without the user typing it.
        EXPECT_EQ(w->dtTatilGun->value(QStringLiteral("YIL")).toInt(), 2024);
        // An empty date is no holiday: the row stays with its message.
        w->dtTatilGun->setValue(QStringLiteral("ACIKLAMA"), QStringLiteral("Şirket Tatili"));
        EXPECT_FALSE(kivra::db::postAlone(w->dtTatilGun));
        w->dtTatilGun->setValue(QStringLiteral("BALAMATARIHI"), QDate(2024, 8, 12));
        // One day before the start. The refused row stays open, so each correction changes just
        // the field at fault, and the end date 16 August finally lets it through.
        w->dtTatilGun->setValue(QStringLiteral("BITISTARIHI"), QDate(2024, 8, 11));
        EXPECT_FALSE(kivra::db::postAlone(w->dtTatilGun)) << "the end before the start";
        w->dtTatilGun->setValue(QStringLiteral("BITISTARIHI"), QDate(2024, 8, 16));
        EXPECT_TRUE(kivra::db::postAlone(w->dtTatilGun));
        // Moving to another year must refill the holiday list: the row just saved for 2024
        // disappears and Bayram appears.
        ASSERT_TRUE(w->dtTatilYil->locate(QStringLiteral("YIL"), 2025));
        ASSERT_EQ(w->dtTatilGun->rowCount(), 1);
        EXPECT_EQ(w->dtTatilGun->text(QStringLiteral("ACIKLAMA")), QStringLiteral("Bayram"));
    });
    EXPECT_TRUE(
        ui_->hatalar().contains(QStringLiteral("Tatil Başlama ve Bitiş Tarihleri Boş Bırakılamaz...")))
        << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        ui_->hatalar().contains(QStringLiteral("Tatil Bitiş Tarihi Başlama Tarihinden Önce Olamaz...")));
    // The two refused attempts must not have left extra rows behind.
    EXPECT_EQ(sayi(QStringLiteral(
                  "SELECT COUNT(*) FROM TATILGUN WHERE YIL = 2024 AND BALAMATARIHI = '2024-08-12'")),
              1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TATILGUN WHERE YIL = 2025")), 1);
}

TEST_F(YazilimParametreTest, AssistantAutostartFollowsTheBox)
{
    ac([](TfrmYazilimParemetreleri* w) {
        EXPECT_FALSE(w->trayOtoStart()->isChecked());
        w->trayOtoStart()->setChecked(true);
        w->traySure()->setValue(15);
    });
    // Checked outside the window, at the desktop's autostart entry, which has to appear once the
    // window has closed.
    EXPECT_TRUE(kivra::desktop::otomatikBaslatVar(QStringLiteral("KivraAssistant")));
    ac([](TfrmYazilimParemetreleri* w) {
        EXPECT_TRUE(w->trayOtoStart()->isChecked());
        // The duration has to be remembered along with the box.
        EXPECT_EQ(w->traySure()->value(), 15);
        w->trayOtoStart()->setChecked(false);
    });
    // Clearing the box must remove the entry again, not merely leave it switched off on screen.
    EXPECT_FALSE(kivra::desktop::otomatikBaslatVar(QStringLiteral("KivraAssistant")));
    ac([](TfrmYazilimParemetreleri* w) { EXPECT_FALSE(w->trayOtoStart()->isChecked()); });
}

TEST_F(YazilimParametreTest, ScreenshotsOfEveryPage)
{
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    ac([&](TfrmYazilimParemetreleri* w) {
        // The window has to fit on a screen of 1366 by 768.
        EXPECT_LE(w->width(), 1366);
        EXPECT_LE(w->height(), 768);
        // A hard stop: adding or removing a page means changing this number too.
        ASSERT_EQ(w->sayfalar()->count(), 7);
        for (int i = 0; i < w->sayfalar()->count(); ++i) {
            w->sayfalar()->setCurrentIndex(i);
            // Lets the newly chosen page be laid out and painted before it is grabbed.
            QApplication::processEvents();
            // Files are numbered from 1, so page index 0 becomes parametre-1.png and the last one
            // parametre-7.png.
            EXPECT_TRUE(w->grab().toImage().save(dir + QStringLiteral("/parametre-%1.png").arg(i + 1)));
        }
    });
}

#include "YazilimParametreTest.moc"
