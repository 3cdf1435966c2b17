/*
 * Checks that a card of plain Qt controls and one database record stay in step in both directions.
 * The card's dataset is the shared state: moving it or setting a field fills the controls, while a
 * change in a control puts the record into edit and reaches the table on post. Tests start from
 * two persons, A1 with a value in each bound column and B2 with few, so moving between them would
 * show values left behind. Grids and a navigator are later hung on the same dataset, and what was
 * saved is read back by separate SQL.
 */
#include "platform/db/TransactionScope.h"
#include "tests/support/OrnekResim.h"
#include "tests/support/TestDb.h"

#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/KivraForm.h"

#include "platform/widgets/DateBox.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

using kivra::db::DataSet;
using kivra::widgets::CardBinding;

namespace
{

// A personnel card with one control of each kind.
class Kart : public KivraForm
{
public:
    // The dataset is left closed here and opened by the fixture, once the rows exist and the
    // controls have their limits.
    Kart() : KivraForm(0)
    {
        ds = new DataSet(this);
        // The order by SICILNO makes A1 the first record and B2 the next, which the tests rely on.
        // SOYADI is selected without a control; a later test binds one to it.
        ds->setSelectSql(QStringLiteral("SELECT SICILNO, ADI, SOYADI, AYRILISTARIH, DOGUMYERI, CINSIYET, "
                                        "NETUCRET, BILGIMAIL, PARABIRIMI, "
                                        "CV, FOTOGRAF FROM PERSONEL ORDER BY SICILNO"));
        ds->setUpdateTable(QStringLiteral("PERSONEL"));
        kart = new CardBinding(ds, this);
        // bind() gives back the control it was passed, in its own type, so creating, binding and
        // keeping it fit in one statement.
        sicil = kart->bind(new QLineEdit(this), QStringLiteral("SICILNO"));
        adi = kart->bind(new QLineEdit(this), QStringLiteral("ADI"));
        ayrilis = kart->bind(new kivra::widgets::DateBox(this), QStringLiteral("AYRILISTARIH"));
        auto* yer = new QComboBox(this);
        // Editable, so that a place outside the list, such as "Kars", can be shown and saved.
        yer->setEditable(true);
        yer->addItems({QStringLiteral("Ankara"), QStringLiteral("İzmir")});
        dogumYeri = kart->bind(yer, QStringLiteral("DOGUMYERI"));
        cinsiyet = kart->bind(new QSpinBox(this), QStringLiteral("CINSIYET"));
        ucret = kart->bind(new QDoubleSpinBox(this), QStringLiteral("NETUCRET"));
        // A double spin box stops at 99.99 by default and would cut 1234.5 down to that. The limit
        // has to be raised before the first record is loaded.
        ucret->setMaximum(1e9);
        bilgi = kart->bind(new QCheckBox(this), QStringLiteral("BILGIMAIL"));
        // The field holds the code and the box shows the text: "EUR" appears as "Avro". The
        // binding puts an empty entry in front, so "Türk Lirası" has index 1, and index 0 stands
        // for no value.
        para = kart->bindCodes(new QComboBox(this), QStringLiteral("PARABIRIMI"),
                               {{QStringLiteral("TL"), QStringLiteral("Türk Lirası")},
                                {QStringLiteral("EUR"), QStringLiteral("Avro")}});
        cv = kart->bind(new QPlainTextEdit(this), QStringLiteral("CV"));
        foto = kart->bind(new QLabel(this), QStringLiteral("FOTOGRAF"));
        foto->resize(40, 40);
    }
    // The dataset and the controls are children of the card and are deleted with it; these
    // pointers do not own them.
    DataSet* ds;
    CardBinding* kart;
    QLineEdit *sicil, *adi;
    kivra::widgets::DateBox* ayrilis;
    QComboBox *dogumYeri, *para;
    QSpinBox* cinsiyet;
    QDoubleSpinBox* ucret;
    QCheckBox* bilgi;
    QPlainTextEdit* cv;
    QLabel* foto;
};

} // namespace

class KartBaglamaTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A1 gets a value for each bound column except the photo, which follows below.
        sql(QStringLiteral(
            "INSERT INTO PERSONEL (SICILNO, ADI, SOYADI, AYRILISTARIH, DOGUMYERI, CINSIYET, "
            "NETUCRET, BILGIMAIL, PARABIRIMI, CV, BASLAMATARIHI, DOGUMTARIHI) VALUES ('A1', 'Ayşe', 'Şahin', "
            "'1990-05-17', 'İzmir', 2, 1234.5, 1, 'EUR', 'Birinci satır', '2020-01-01', '1970-01-01')"));
        // B2 leaves out what the table does not demand, so its controls have to show NULLs and
        // column defaults.
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                           "('1980-01-01', 'B2', 'Ömer', 'Çelik', "
                           "'2021-01-01')"));
        // The picture goes in as a bound value, since its bytes cannot be written into the SQL
        // text.
        QSqlQuery q(dmo_->pData());
        q.prepare(QStringLiteral("UPDATE PERSONEL SET FOTOGRAF = ? WHERE SICILNO = 'A1'"));
        q.addBindValue(png(Qt::red, QSize(20, 10)));
        ASSERT_TRUE(q.exec());
        // Created after the rows are in place, so that open() finds both and stands on A1.
        w = std::make_unique<Kart>();
        ASSERT_TRUE(w->ds->open());
    }
    std::unique_ptr<Kart> w;
};

TEST_F(KartBaglamaTest, ControlsShowTheCurrentRecordInTheirTypesAndFollowIt)
{
    EXPECT_EQ(w->adi->text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(w->adi->maxLength(), 15); // from the column
    EXPECT_EQ(w->ayrilis->date(), QDate(1990, 5, 17));
    EXPECT_EQ(w->dogumYeri->currentText(), QStringLiteral("İzmir"));
    EXPECT_EQ(w->cinsiyet->value(), 2);
    EXPECT_DOUBLE_EQ(w->ucret->value(), 1234.5);
    EXPECT_TRUE(w->bilgi->isChecked());
    // The record holds "EUR"; the text comes from the pairs given to bindCodes().
    EXPECT_EQ(w->para->currentText(), QStringLiteral("Avro"));
    EXPECT_EQ(w->cv->toPlainText(), QStringLiteral("Birinci satır"));
    EXPECT_FALSE(w->foto->pixmap().isNull());

    // The next record: NULLs show empty, never the values of the record before.
    ASSERT_TRUE(w->ds->next());
    EXPECT_EQ(w->adi->text(), QStringLiteral("Ömer"));
    // Trimmed, because an empty date box may still hold blanks.
    EXPECT_EQ(w->ayrilis->text().trimmed(), QString());
    EXPECT_EQ(w->dogumYeri->currentText(), QString());
    // A spin box cannot be blank, so a NULL number appears as 0.
    EXPECT_EQ(w->cinsiyet->value(), 0);
    EXPECT_FALSE(w->bilgi->isChecked());
    EXPECT_EQ(w->para->currentText(), QStringLiteral("Türk Lirası")); // the column's default
    EXPECT_TRUE(
        w->cv->toPlainText().startsWith(QStringLiteral("Adı Soyadı :"))); // the CV template of a new person
    EXPECT_TRUE(w->foto->pixmap().isNull());

    // A value set in code shows at once.
    ASSERT_TRUE(w->ds->edit());
    w->ds->setValue(QStringLiteral("ADI"), QStringLiteral("Ömer Faruk"));
    EXPECT_EQ(w->adi->text(), QStringLiteral("Ömer Faruk"));
    EXPECT_FALSE(w->kart->isModified()); // not the user's change
    // Cancelling brings back the stored value, and the control follows without being told.
    w->ds->cancel();
    EXPECT_EQ(w->adi->text(), QStringLiteral("Ömer"));
}

TEST_F(KartBaglamaTest, WhatTheUserChangesIsSavedInTheFieldsTypesAndEmptyMeansNull)
{
    // Typing puts the record into edit.
    QTest::keyClicks(w->adi, QStringLiteral("x"));
    // No edit() is called before typing; the binding does that on the first key. The "x" lands
    // behind "Ayşe", hence "Ayşex" in the table below.
    EXPECT_EQ(w->ds->state(), DataSet::Edit);
    EXPECT_TRUE(w->kart->isModified());
    w->ayrilis->setFocus();
    // One Delete empties the whole date, which is stored as NULL and not as some earliest date.
    QTest::keyClick(w->ayrilis, Qt::Key_Delete);
    w->dogumYeri->setEditText(QStringLiteral("Kars"));
    // Setting a control sends the same change signal as a user's hand, so the binding counts it as
    // a user's change. Setting the field on the dataset, as the test before does, is not counted.
    w->cinsiyet->setValue(1);
    // Two decimals are what the spin box keeps by default, so 99.25 passes through unrounded.
    w->ucret->setValue(99.25);
    w->bilgi->setChecked(false);
    w->para->setCurrentIndex(1); // "Türk Lirası"
    w->cv->setPlainText(QStringLiteral("İki\nsatır"));
    ASSERT_TRUE(kivra::db::postAlone(w->ds));
    // The mark of a user's change lasts until the post; left standing, it would make the window
    // ask about data already saved.
    EXPECT_FALSE(w->kart->isModified());

    const QString where = QStringLiteral(" FROM PERSONEL WHERE SICILNO = 'A1'");
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI") + where).toString(), QStringLiteral("Ayşex"));
    EXPECT_TRUE(deger(QStringLiteral("SELECT AYRILISTARIH") + where).isNull());
    EXPECT_EQ(deger(QStringLiteral("SELECT DOGUMYERI") + where).toString(), QStringLiteral("Kars"));
    EXPECT_EQ(deger(QStringLiteral("SELECT CINSIYET") + where).toInt(), 1);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT NETUCRET") + where).toDouble(), 99.25);
    EXPECT_EQ(deger(QStringLiteral("SELECT BILGIMAIL") + where).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT PARABIRIMI") + where).toString(), QStringLiteral("TL"));
    EXPECT_EQ(deger(QStringLiteral("SELECT CV") + where).toString(), QStringLiteral("İki\nsatır"));

    // Emptying a text and a code stores NULL.
    w->adi->clear();
    // clear() does not send textEdited, which Qt keeps for changes by the user, so the signal is
    // sent by hand.
    emit w->adi->textEdited(QString());
    w->para->setCurrentIndex(0);
    // The name is put back before the post, so the row keeps it and the check below concerns the
    // code alone.
    w->ds->setValue(QStringLiteral("ADI"), QStringLiteral("Ayşe"));
    ASSERT_TRUE(kivra::db::postAlone(w->ds));
    EXPECT_TRUE(deger(QStringLiteral("SELECT PARABIRIMI") + where).isNull());
}

TEST_F(KartBaglamaTest, ViewModeIsReadOnlyAllTheWayDown)
{
    w->kart->setReadOnly(true);
    // Text controls have a read-only state of their own, in which the text can still be selected.
    // Check boxes and combo boxes have none and are disabled instead.
    EXPECT_TRUE(w->adi->isReadOnly());
    EXPECT_TRUE(w->ayrilis->isReadOnly());
    EXPECT_TRUE(w->cv->isReadOnly());
    EXPECT_FALSE(w->bilgi->isEnabled());
    EXPECT_FALSE(w->para->isEnabled());
    // A change that reaches the binding anyway is refused and undone on screen.
    w->bilgi->setChecked(false);
    // Disabling stops the user but not a call from code, so the change does reach the binding. The
    // box returns to the field's value, 1 for A1.
    EXPECT_TRUE(w->bilgi->isChecked());
    EXPECT_EQ(w->ds->state(), DataSet::Browse);
    // The dataset itself refuses to edit, so code that goes past the controls is stopped too.
    EXPECT_FALSE(w->ds->edit());
    EXPECT_FALSE(w->kart->isModified());

    // Back to editing: a control that was read-only when bound stays so.
    auto* sabit = new QLineEdit(w.get());
    // Set before binding, and bound while the card is read-only: the binding has to remember the
    // control's own state apart from the card's, or leaving view mode would unlock it.
    sabit->setReadOnly(true);
    w->kart->bind(sabit, QStringLiteral("SOYADI"));
    w->kart->setReadOnly(false);
    EXPECT_FALSE(w->adi->isReadOnly());
    EXPECT_TRUE(w->bilgi->isEnabled());
    EXPECT_TRUE(sabit->isReadOnly());
    // A control bound after the record was loaded is filled at once, without waiting for the next
    // move.
    EXPECT_EQ(sabit->text(), QStringLiteral("Şahin"));
}

TEST_F(KartBaglamaTest, TheWindowAsksAboutWhatTheUserChangedOnly)
{
    w->show();
    // A new record filled in code is no change of the user's: closing asks nothing and saves nothing.
    ASSERT_TRUE(w->ds->append());
    // Values set through the dataset leave isModified() false, though the dataset itself is in the
    // middle of a new record.
    w->ds->setValue(QStringLiteral("SICILNO"), QStringLiteral("C3"));
    w->ds->setValue(QStringLiteral("ADI"), QStringLiteral("Can"));
    ui_->temizle();
    w->close();
    EXPECT_TRUE(ui_->gosterilenler.isEmpty());
    // Still A1 and B2: the new record was dropped on closing.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt(), 2);

    // A typed change asks; "No" drops it, "Yes" saves it.
    ASSERT_TRUE(w->ds->open());
    w->show();
    QTest::keyClicks(w->adi, QStringLiteral("y"));
    // The answer is queued first, because the question is asked inside close().
    ui_->cevaplar.push_back(QMessageBox::No);
    w->close();
    // The record of shown windows was emptied before the first close, so this one entry is the
    // question.
    EXPECT_EQ(ui_->gosterilenler.size(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI FROM PERSONEL WHERE SICILNO = 'A1'")).toString(),
              QStringLiteral("Ayşe"));
    // Opening again drops the refused "y" and returns to A1, so the "z" makes "Ayşez" and not
    // "Ayşeyz".
    ASSERT_TRUE(w->ds->open());
    w->show();
    QTest::keyClicks(w->adi, QStringLiteral("z"));
    ui_->cevaplar.push_back(QMessageBox::Yes);
    w->close();
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI FROM PERSONEL WHERE SICILNO = 'A1'")).toString(),
              QStringLiteral("Ayşez"));
}

TEST_F(KartBaglamaTest, GridEditorsFollowTheirFieldWhereverTheColumnStands)
{
    kivra::widgets::DataGrid grid;
    grid.setDataSet(w->ds);
    // The callback is not used here; the test looks only at which column holds the delegate.
    auto* editor = new kivra::widgets::EllipsisDelegate([](const QModelIndex&) { return QString(); }, &grid);
    grid.setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil")},
                     {QStringLiteral("ADI"), QStringLiteral("Adı")}});
    // Assigned by field name, so the grid can find the column again after the layout changes. ADI
    // stands at index 1 for now.
    grid.setFieldDelegate(QStringLiteral("ADI"), editor);
    EXPECT_EQ(grid.itemDelegateForColumn(1), editor);
    // ADI moves from index 1 to 0 and SOYADI takes its old place. The delegate has to move along
    // and also be taken off column 1, or SOYADI would get the editor of another field.
    grid.setColumns({{QStringLiteral("ADI"), QStringLiteral("Adı")},
                     {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                     {QStringLiteral("SICILNO"), QStringLiteral("Sicil")}});
    EXPECT_EQ(grid.itemDelegateForColumn(0), editor);
    EXPECT_EQ(grid.itemDelegateForColumn(1), nullptr);
}

// Keystrokes typed into a card's date box and into a grid cell's, against the date that reaches the
// database. A box starts filled (A1 left on 17.05.1990) or empty (B2 has no date); typing starts
// with the box's text selected, as when the user tabs into it.
TEST_F(KartBaglamaTest, DateBoxesKeepWhatTheUserTypes)
{
    // "1.2" means 1 February of the running year, so the expected date is worked out when the test
    // runs.
    const QDate buYil(QDate::currentDate().year(), 2, 1);
    struct Durum {
        const char* sicil;
        const char* tuslar; // "\b" is Backspace
        QDate beklenen;     // invalid: NULL
        QString metin;      // what the box shows after leaving it
    } durumlar[] = {
        {"B2", "01.02.2027", QDate(2027, 2, 1), "01.02.2027"},
        {"B2", "1.2.2027", QDate(2027, 2, 1), "01.02.2027"},
        {"B2", "01022027", QDate(2027, 2, 1), "01.02.2027"},
        {"B2", "1.2.27", QDate(2027, 2, 1), "01.02.2027"},
        {"B2", "1.2", buYil, buYil.toString(QStringLiteral("dd.MM.yyyy"))}, // without a year: this year
        {"A1", "03.04.2025", QDate(2025, 4, 3), "03.04.2025"},              // typed over a date
        {"A1", "\b", QDate(), ""},                                          // cleared back to empty
        {"A1", "31.02.2027", QDate(1990, 5, 17), "17.05.1990"}, // no such day: the date held stays
        {"B2", "", QDate(), ""},                                // tabbed through
    };
    w->show();
    QApplication::setActiveWindow(w.get());
    // A control has the focus only in an active window; without this wait the focus checks below
    // could fail by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // A child of the card, so both date boxes lie in the same active window.
    kivra::widgets::DataGrid grid(w.get());
    grid.setDataSet(w->ds);
    grid.setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil")},
                     {QStringLiteral("AYRILISTARIH"), QStringLiteral("Ayrılış")}});
    grid.setEditable(true);
    grid.show();
    // Reads past the dataset. NULL becomes an invalid date, which equals the QDate() in the table
    // of cases.
    const auto ayrilis = [this](const char* sicil) {
        return deger(QStringLiteral("SELECT AYRILISTARIH FROM PERSONEL WHERE SICILNO = '%1'")
                         .arg(QLatin1String(sicil)))
            .toDate();
    };
    const auto yaz = [](QWidget* kutu, const char* tuslar) {
        // Sends one key per character, as typing does, so the box sees each half-finished date. An
        // empty string sends nothing and leaves only the Tab that follows.
        for (const char* c = tuslar; *c; ++c)
            if (*c == '\b')
                QTest::keyClick(kutu, Qt::Key_Backspace);
            else
                QTest::keyClick(kutu, *c);
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.sicil) + " " + d.tuslar);
        // Each case runs in the card and then in the grid, which must store the same date.
        for (bool izgarada : {false, true}) {
            SCOPED_TRACE(izgarada ? "grid" : "card");
            // Both rows are put back before each round, since the round before may have saved
            // another date.
            sql(QStringLiteral("UPDATE PERSONEL SET AYRILISTARIH = '1990-05-17' WHERE SICILNO = 'A1'"));
            sql(QStringLiteral("UPDATE PERSONEL SET AYRILISTARIH = NULL WHERE SICILNO = 'B2'"));
            // The updates above went past the dataset, so it is opened again to read them. That
            // returns it to the first record, which is why the person is located afterwards.
            ASSERT_TRUE(w->ds->open());
            ASSERT_TRUE(w->ds->locate(QStringLiteral("SICILNO"), QLatin1String(d.sicil)));
            kivra::widgets::DateBox* kutu = w->ayrilis;
            if (izgarada) {
                // Column 1 is the date, and the row is the dataset's current one, so grid and card
                // work on the same person.
                const QModelIndex hucre = grid.model()->index(w->ds->currentRow(), 1);
                grid.setCurrentIndex(hucre);
                grid.edit(hucre);
                kutu = qobject_cast<kivra::widgets::DateBox*>(grid.indexWidget(hucre));
                // Falls back to searching the grid's children when the view does not hand out the
                // editor as a date box.
                if (!kutu) kutu = grid.findChild<kivra::widgets::DateBox*>();
                ASSERT_NE(kutu, nullptr);
                // The Tab reason selects the whole text. "03.04.2025" therefore replaces
                // 17.05.1990, and a single Backspace clears the date.
                kutu->setFocus(Qt::TabFocusReason);
            } else {
                w->ayrilis->setFocus(Qt::TabFocusReason);
            }
            ASSERT_TRUE(kutu->hasFocus());
            yaz(kutu, d.tuslar);
            QTest::keyClick(kutu, Qt::Key_Tab); // Tab leaves the box
            // Looked at in the card alone: in the grid, Tab ends the editing and the editor may be
            // gone, so `kutu` is not touched again.
            if (!izgarada) {
                EXPECT_FALSE(kutu->hasFocus());
                EXPECT_EQ(w->ayrilis->text(), d.metin);
            }
            // Passing through an empty box changes nothing and need not start an edit, so there
            // may be nothing to post.
            if (w->ds->isEditing()) {
                ASSERT_TRUE(kivra::db::postAlone(w->ds));
            }
            // For "31.02.2027" this is still 1990-05-17: an impossible day neither replaces the
            // date nor empties it.
            EXPECT_EQ(ayrilis(d.sicil), d.beklenen);
        }
    }
}

TEST_F(KartBaglamaTest, TheCalendarOfAnEmptyDateBoxOpensAtTodayAndPicksADate)
{
    w->show();
    ASSERT_TRUE(w->ds->locate(QStringLiteral("SICILNO"), QStringLiteral("B2")));
    // Makes sure the case is the intended one; a filled box would have a date of its own to open
    // at.
    ASSERT_TRUE(w->ayrilis->isEmpty());
    QTest::keyClick(w->ayrilis, Qt::Key_F4);
    QCalendarWidget* takvim = w->ayrilis->calendar();
    ASSERT_NE(takvim, nullptr);
    EXPECT_EQ(takvim->selectedDate(), QDate::currentDate());
    takvim->setSelectedDate(QDate(2027, 2, 1));
    // Selecting a day in code only marks it. The signal, which Qt sends for Enter or a double
    // click, is what makes it the choice.
    emit takvim->activated(QDate(2027, 2, 1));
    // calendar() is null while no calendar is open, so this shows that picking a day has closed
    // it.
    EXPECT_EQ(w->ayrilis->calendar(), nullptr);
    EXPECT_EQ(w->ayrilis->text(), QStringLiteral("01.02.2027"));
    // The picked date has to count as an edit of the record, just like a typed one, to reach the
    // table.
    ASSERT_TRUE(kivra::db::postAlone(w->ds));
    EXPECT_EQ(deger(QStringLiteral("SELECT AYRILISTARIH FROM PERSONEL WHERE SICILNO = 'B2'")).toDate(),
              QDate(2027, 2, 1));

    // A read-only box opens no calendar.
    w->kart->setReadOnly(true);
    QTest::keyClick(w->ayrilis, Qt::Key_F4);
    EXPECT_EQ(w->ayrilis->calendar(), nullptr);
}

// A memo column's dialog opens when the user asks for it (F2, a double click), never when Tab or the
// cursor only passes through the cell.
TEST_F(KartBaglamaTest, AMemoColumnOpensItsDialogOnlyWhenAskedFor)
{
    kivra::widgets::DataGrid grid;
    grid.setDataSet(w->ds);
    grid.setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil")},
                     {QStringLiteral("CV"), QStringLiteral("Özgeçmiş")},
                     {QStringLiteral("ADI"), QStringLiteral("Adı")}});
    grid.setEditable(true);
    // Counts the openings in place of a real dialog.
    int acilis = 0;
    grid.setFieldDelegate(QStringLiteral("CV"),
                          new kivra::widgets::ActionDelegate([&](const QModelIndex&) { ++acilis; }, &grid));
    grid.resize(600, 300);
    grid.show();
    QApplication::setActiveWindow(&grid);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    const QModelIndex sicil = grid.model()->index(0, 0);
    grid.setCurrentIndex(sicil);
    // Editing starts in the first cell because Tab out of an open editor is the path on which a
    // view may open the next cell's editor by itself.
    grid.edit(sicil);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab); // into the memo column
    // Runs the event loop for a moment, so that an opening put off until later would be counted
    // before the check.
    QTest::qWait(20);
    EXPECT_EQ(grid.currentIndex().column(), 1);
    EXPECT_EQ(acilis, 0);
    // Sent to the grid itself, as no editor is open in the memo cell.
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::qWait(20);
    EXPECT_EQ(acilis, 1);
    const QRect hucre = grid.visualRect(grid.currentIndex());
    // A double click as the mouse gives it: a click, then the second press that makes it double.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, hucre.center());
    QTest::qWait(20);
    EXPECT_EQ(acilis, 1); // a single click opens nothing
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, hucre.center());
    QTest::qWait(20);
    // One more than after F2: the double click counts once, although it is made of two presses.
    EXPECT_EQ(acilis, 2);
    // Leaves no edit pending in the dataset when the grid goes away.
    w->ds->cancel();
}

// Over a read-only dataset (a picker, a view) the record buttons that could not act are not shown.
TEST_F(KartBaglamaTest, ARecordNavigatorOverAReadOnlyDataSetShowsOnlyMoving)
{
    using kivra::widgets::DataNavigator;
    auto* gezgin = KivraForm::kayitGezgini(w.get(), w->ds);
    // The five buttons that change records, as opposed to those that move between them.
    const DataNavigator::Button duzenleme[] = {DataNavigator::Insert, DataNavigator::Delete,
                                               DataNavigator::Edit, DataNavigator::Post,
                                               DataNavigator::Cancel};
    // An action has its own visible flag, so this works without showing the card.
    for (auto b : duzenleme)
        EXPECT_TRUE(gezgin->action(b)->isVisible());
    w->kart->setReadOnly(true);
    // Setting the same dataset again makes the navigator look at it afresh; it has turned
    // read-only since the navigator was built.
    gezgin->setDataSet(w->ds);
    for (auto b : duzenleme)
        EXPECT_FALSE(gezgin->action(b)->isVisible());
    EXPECT_TRUE(gezgin->action(DataNavigator::Next)->isVisible());
}
