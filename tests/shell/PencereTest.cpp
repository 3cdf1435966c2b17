/*
 * Checks the window base class and a few shell helpers: stored window positions, Esc, window
 * reuse, the save question on close, messages, toolbar alignment and generated SQL. Most window
 * tests get their form from dmo_->form, which returns the same instance for the same type, so size
 * and flags carry over between steps of a test. Answers go into ui_->cevaplar before the close
 * that asks for them, and what was shown is read back from ui_->gosterilenler. Stored results are
 * read by SQL through deger, independently of the widgets.
 */
#include "tests/support/TestDb.h"

#include "platform/db/StoredProc.h"
#include "shell/KivraForm.h"
#include "shell/TfrmMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace
{

// The form code 4242 passed to the base is what the position test looks up as FORMNO. The line
// edit gives the key test a focused child, so keys do not go straight to the form.
class DenemeFormu : public KivraForm
{
public:
    DenemeFormu() : KivraForm(4242)
    {
        edit = new QLineEdit(this);
        govde()->addWidget(edit);
        resize(300, 200);
    }
    QLineEdit* edit;
};

} // namespace

TEST_F(DbTest, WindowPositionIsStoredPerUserAndNotRestoredForTopZero)
{
    auto* w = dmo_->form<DenemeFormu>();
    // The session user must be set before the window is shown and closed, because the position row
    // is looked up under this SICILNO.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S1");
    w->show();
    w->move(120, 140);
    w->resize(420, 310);
    w->close();
    EXPECT_TRUE(ui_->gosterilenler.isEmpty()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM FORMPOSITION WHERE SICILNO = 'S1' AND FORMNO = 4242"))
            .toInt(),
        1);

    // Another user gets the designed position; the first gets the stored one back.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S2");
    // The same instance still has the 420x310 of S1. Without this reset the 300x200 check would
    // fail for S2, who has no stored row to apply.
    w->resize(300, 200);
    w->show();
    EXPECT_EQ(w->size(), QSize(300, 200));
    w->close();
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S1");
    w->show();
    EXPECT_EQ(w->size(), QSize(420, 310));
    // The top edge is compared with the stored value and not with 140, so the check holds even if
    // the platform placed the window elsewhere.
    EXPECT_EQ(w->y(), deger(QStringLiteral("SELECT TOP FROM FORMPOSITION WHERE SICILNO = 'S1'")).toInt());
    w->close();

    // The width 999 would make a restore visible. With TOP = 0 the stored size is not applied, so
    // the width stays at the 300 set on the next line.
    sql(QStringLiteral("UPDATE FORMPOSITION SET TOP = 0, WITDH = 999 WHERE SICILNO = 'S1'"));
    w->resize(300, 200);
    w->show();
    EXPECT_EQ(w->width(), 300);
    w->close();
}

TEST_F(DbTest, EscClosesTheWindowAndClearsTheRequest)
{
    auto* w = dmo_->form<DenemeFormu>();
    w->show();
    // Qt gives keyboard focus only inside the active window, so activation has to come before
    // setFocus.
    QApplication::setActiveWindow(w);
    w->edit->setFocus();
    QTest::keyClick(w->edit, Qt::Key_A);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->edit->text(), QStringLiteral("a"));
    // Esc goes to the edit and not to the form, so the window has to react to a key pressed in one
    // of its children.
    QTest::keyClick(w->edit, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    // The close request lives in the shared session, so it must be back at 0 once the window has
    // closed; otherwise it would outlast the window it was meant for.
    EXPECT_EQ(dmo_->Oturum.KapatmaIstegi, 0);
}

TEST_F(DbTest, SameWindowIsReusedAndPickerChoiceClearsOnShow)
{
    auto* w = dmo_->form<DenemeFormu>();
    EXPECT_EQ(w, dmo_->form<DenemeFormu>());
    w->show();
    w->secimTamam();
    // SecimOK lasts only until the next show, so a caller has to read it before showing the window
    // again. Closing without a pick leaves it at 0.
    EXPECT_EQ(w->SecimOK, 1);
    w->show();
    EXPECT_EQ(w->SecimOK, 0);
    w->close();
    EXPECT_EQ(w->SecimOK, 0);
}

TEST_F(DbTest, ExitQuestionPostsOrDropsPendingChanges)
{
    // The Yes run appends code E and the No run code H, so the list read at the end tells which of
    // the two was written.
    for (auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        auto* w = dmo_->form<DenemeFormu>();
        auto* ds = new kivra::db::DataSet(w);
        ds->setSelectSql(QStringLiteral("SELECT * FROM LOKASYON"));
        ds->setUpdateTable(QStringLiteral("LOKASYON"));
        w->show();
        ASSERT_TRUE(ds->open());
        ASSERT_TRUE(ds->append());
        ds->setValue(QStringLiteral("LOKASYONKODU"),
                     answer == QMessageBox::Yes ? QStringLiteral("E") : QStringLiteral("H"));
        // The answer must be queued before close, because the question is asked while the window
        // is closing.
        ui_->cevaplar.push_back(answer);
        w->close();
        EXPECT_FALSE(w->isVisible());
        // The list is not cleared between the two runs, so only its last entry belongs to this
        // close.
        EXPECT_EQ(ui_->gosterilenler.last(),
                  QStringLiteral("soru: Kayıtda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"));
        // The window is reused by the next run, so its dataset is removed here; otherwise the next
        // close would have two datasets to look at.
        delete ds;
    }
    // Exactly "E" means the Yes row was written once and the No row was dropped; a posted H would
    // add a second value to the list.
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(LOKASYONKODU) FROM LOKASYON")).toString(),
              QStringLiteral("E"));
}

TEST_F(DbTest, MessageWindowShowsThreeLinesAndFormAktifItsText)
{
    dmo_->Mesaj(QStringLiteral("bir"), QString(), QStringLiteral("üç"));
    dmo_->FormAktif();
    // The three lines are joined with a bar and empty ones are kept, hence "bir||üç" and the
    // trailing bar of the second message, whose third line is empty.
    EXPECT_EQ(
        ui_->gosterilenler,
        (QStringList{QStringLiteral("mesaj: bir||üç"),
                     QStringLiteral("mesaj: Şu anda bu Form Aktif Olarak Kullanılmaktadır.|Bu Formu Tekrar "
                                    "Çağıramassınız.....|")}));
}

TEST(PencereServisleri, ToolbarsAreAlignedWithIntegerHalves)
{
    QWidget panel;
    panel.resize(301, 40);
    // Being a child of the panel, the bar has its x in panel coordinates. It is declared after the
    // panel so that it is destroyed first; in the other order the panel would delete a stack
    // object.
    QWidget bar(&panel);
    bar.resize(100, 30);
    TDmo::ToolBarOrtala(&panel, &bar);
    // (301 - 100) / 2 is 100.5, cut to 100. Right alignment below gives 301 - 100 = 201.
    EXPECT_EQ(bar.x(), 100);
    TDmo::ToolBarSagaYasla(&panel, &bar);
    EXPECT_EQ(bar.x(), 201);
}

TEST(PencereServisleri, SqlOlusturWritesTheSelectOfEachMode)
{
    kivra::db::DataSet ds(nullptr, QStringLiteral("yok"));
    // Mode 1 filters on the key column, and the parameter is named IX whatever the key is. Mode 0
    // selects all rows, with an order by only when a sort column is given.
    TDmo::SQLOlustur(&ds, QStringLiteral("DOFALIYETLER"), 1, QString(), QStringLiteral("ID"));
    EXPECT_EQ(ds.selectSql(), QStringLiteral("select * from DOFALIYETLER\nwhere ID=:IX"));
    TDmo::SQLOlustur(&ds, QStringLiteral("PERSONEL"), 0, QStringLiteral("SICILNO"), QString());
    EXPECT_EQ(ds.selectSql(), QStringLiteral("select * from PERSONEL\norder by SICILNO"));
    TDmo::SQLOlustur(&ds, QStringLiteral("PERSONEL"), 0, QString(), QString());
    EXPECT_EQ(ds.selectSql(), QStringLiteral("select * from PERSONEL"));
    // The dataset still holds the previous select, so the empty text shows that an unknown mode
    // clears it and does not merely leave it alone.
    TDmo::SQLOlustur(&ds, QStringLiteral("PERSONEL"), 7, QString(), QString());
    EXPECT_TRUE(ds.selectSql().isEmpty());
}

TEST_F(DbTest, SqlOlusturGeneratesModifyStatementsFromTheKey)
{
    kivra::db::DataSet ds(nullptr);
    TDmo::SQLOlustur(&ds, QStringLiteral("DOVIZKODLARI"), 1, QString(), QStringLiteral("DOVIZKODU"));
    // The key column is also in the SET list while the row is found by its OLD_ value, so the key
    // itself can be changed by an edit.
    EXPECT_EQ(ds.updateSql(),
              QStringLiteral("UPDATE DOVIZKODLARI SET DOVIZKODU = :DOVIZKODU, DOVIZTANIMI = :DOVIZTANIMI, "
                             "SIMGE = :SIMGE WHERE DOVIZKODU = :OLD_DOVIZKODU"));
    EXPECT_EQ(ds.deleteSql(), QStringLiteral("DELETE FROM DOVIZKODLARI WHERE DOVIZKODU = :OLD_DOVIZKODU"));
    ds.setParam(QStringLiteral("IX"), QStringLiteral("EUR"));
    ASSERT_TRUE(ds.open());
    EXPECT_EQ(ds.rowCount(), 1);
    EXPECT_EQ(ds.text(QStringLiteral("SIMGE")), QStringLiteral("€"));
}

TEST_F(DbTest, DatasetsCreatedAfterShowAreGuardedByTheirWindow)
{
    class Kapali : public KivraForm
    {
    public:
        Kapali() : KivraForm(4243) {}
        QList<kivra::db::DataSet::Operation> sorulan;

    protected:
        // Records what was asked and refuses it, so a test can tell a refusal by the guard from a
        // failure in the database.
        bool islemeIzinVar(kivra::db::DataSet*, kivra::db::DataSet::Operation op) override
        {
            sorulan << op;
            return false;
        }
    };
    Kapali w;
    w.show();
    // The dataset is created only after show, so a guard attached just once while showing would
    // miss it.
    auto* ds = new kivra::db::DataSet(&w);
    ds->setSelectSql(QStringLiteral("SELECT * FROM LOKASYON"));
    ds->setUpdateTable(QStringLiteral("LOKASYON"));
    ASSERT_TRUE(ds->open());
    EXPECT_FALSE(ds->append());
    // One entry, Insert: the append was asked about exactly once, and opening the dataset was not
    // asked about at all.
    EXPECT_EQ(w.sorulan, QList<kivra::db::DataSet::Operation>{kivra::db::DataSet::Operation::Insert});
    w.close();
}

TEST_F(DbTest, BadNamesAreRefusedInEveryBuild)
{
    // Names that would change what the statement does never reach it, with or without debug checks.
    const QString kotu[] = {QStringLiteral("LOKASYON; DROP TABLE LOKASYON"), QStringLiteral("LOKASYON L"),
                            QStringLiteral("1LOKASYON"), QStringLiteral("LOKASYON--"), QString()};
    for (const QString& ad : kotu) {
        kivra::db::DataSet ds(nullptr);
        TDmo::SQLOlustur(&ds, ad, 0, QString(), QString());
        EXPECT_TRUE(ds.selectSql().isEmpty()) << ad.toStdString();
        EXPECT_TRUE(ds.updateSql().isEmpty()) << ad.toStdString();
        // An empty sort column is legal and just leaves out the order by, so the empty case is
        // swapped for "A B", a name that has to be refused.
        TDmo::SQLOlustur(&ds, QStringLiteral("LOKASYON"), 0, ad.isEmpty() ? QStringLiteral("A B") : ad,
                         QString());
        EXPECT_TRUE(ds.selectSql().isEmpty()) << ad.toStdString();
        TDmo::SQLOlustur(&ds, QStringLiteral("LOKASYON"), 1, QString(),
                         ad.isEmpty() ? QStringLiteral("A B") : ad);
        EXPECT_TRUE(ds.selectSql().isEmpty()) << ad.toStdString();
        TDmo::TabloSQLHazirla(&ds, ad, QString(), 0);
        EXPECT_TRUE(ds.selectSql().isEmpty()) << ad.toStdString();
        EXPECT_TRUE(ds.updateTable().isEmpty()) << ad.toStdString();
        ds.setUpdateTable(ad);
        EXPECT_TRUE(ds.updateTable().isEmpty()) << ad.toStdString();
        kivra::db::StoredProc proc(QStringLiteral("pData"), ad, {});
        EXPECT_FALSE(proc.exec()) << ad.toStdString();
    }
    // The table still being in Firebird's catalogue shows that the DROP inside the first name was
    // not carried out.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'LOKASYON'"))
                  .toInt(),
              1);
}

// Saving on close is one unit of work: two new rows, the second refused, write nothing, and both stay
// pending on screen with the refusal shown; the window stays open. Two good rows are written together.
TEST_F(DbTest, SaveOnCloseWritesAllPendingRowsOrNone)
{
    struct Durum {
        const char* birinci;
        const char* ikinci; // empty: LOKASYONKODU left NULL
        const char* hata;   // expected refusal, or null when both are written
    };
    const Durum durumlar[] = {
        {"A", "A", "Lokasyon Kodu Tekil Bir Değer Olmalıdır"}, // refused for the row saved just before
        {"A", "", "Zorunlu bir alan boş bırakılmış"},          // refused on its own
        {"A", "B", nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.birinci) + "/" + d.ikinci);
        sql(QStringLiteral("DELETE FROM LOKASYON"));
        ui_->temizle();
        auto* w = dmo_->form<DenemeFormu>();
        // The two pending rows sit in two separate datasets on one table, so all-or-nothing has to
        // span datasets and not just the rows of one.
        kivra::db::DataSet* veriler[2];
        for (auto*& ds : veriler) {
            ds = new kivra::db::DataSet(w);
            ds->setSelectSql(QStringLiteral("SELECT * FROM LOKASYON"));
            ds->setUpdateTable(QStringLiteral("LOKASYON"));
        }
        w->show();
        const QString kodlar[2] = {QString::fromUtf8(d.birinci), QString::fromUtf8(d.ikinci)};
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(veriler[i]->open());
            ASSERT_TRUE(veriler[i]->append());
            veriler[i]->setValue(QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Tanım %1").arg(i));
            veriler[i]->setValue(QStringLiteral("LOKASYONKODU"), kodlar[i]);
        }
        ui_->cevaplar.push_back(QMessageBox::Yes);
        w->close();
        if (!d.hata) {
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")).toInt(), 2);
            EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(u'\n').toStdString();
        } else {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")).toInt(), 0);
            // Two rows were pending but only one refusal may be shown. For "A"/"A" the first row
            // has already been saved when the second is refused, so a count of 0 means it was
            // taken back.
            ASSERT_EQ(ui_->hatalar().size(), 1) << ui_->gosterilenler.join(u'\n').toStdString();
            EXPECT_TRUE(ui_->hatalar().first().contains(QString::fromUtf8(d.hata)))
                << ui_->hatalar().first().toStdString();
            for (int i = 0; i < 2; ++i) {
                // Both datasets must be in Insert again with the typed values, including the one
                // whose own save had succeeded.
                EXPECT_EQ(veriler[i]->state(), kivra::db::DataSet::Insert) << i;
                EXPECT_EQ(veriler[i]->text(QStringLiteral("LOKASYONKODU")), kodlar[i]) << i;
                EXPECT_EQ(veriler[i]->text(QStringLiteral("LOKASYONTANIMI")),
                          QStringLiteral("Tanım %1").arg(i));
            }
            // The user gives the changes up: the window closes and still nothing is written.
            ui_->cevaplar.push_back(QMessageBox::No);
            w->close();
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")).toInt(), 0);
        }
        delete veriler[0];
        delete veriler[1];
    }
}
