/*
 * Drives the number-series editor through its toolbar and grid, and compares what it shows with
 * the rows of OTOMATIKSAYILANDIRMA and the result of OtomatikNo. Buttons and columns are looked up
 * by their visible captions, so toolbar and column order do not matter. Each test hands its steps
 * to ac, which gets the window from the form registry and runs them inside a scripted modal call.
 * Stored counters and the current user are set before ac, and the checks after it see what the
 * closed window left behind.
 */
#include "tests/support/TestDb.h"

#include "platform/widgets/DataGrid.h"
#include "shell/KabukKayit.h"
#include "shell/TfrmOtomatik.h"

#include <QAction>
#include <QDate>
#include <QToolBar>

namespace
{

// Searches the toolbars in turn and returns the first action whose text matches exactly. Callers
// trigger the result straight away, so the text must be that of an existing button.
QAction* dugme(QWidget* w, const QString& text)
{
    for (auto* bar : w->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->text() == text) return a;
    return nullptr;
}

// Reads a cell by its column caption. An unknown caption gives "?", which none of the texts
// expected here equals, so a renamed column shows up as a failed comparison.
QString hucre(kivra::widgets::DataGrid* grid, int row, const QString& caption)
{
    auto* model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == caption)
            return model->index(row, c).data().toString();
    return QStringLiteral("?");
}

// Returns void because ASSERT_TRUE and FAIL leave the function with a bare return. They end this
// helper, not the test that called it. Check boxes need Qt::CheckStateRole, since their state is
// not the cell's edit value.
void hucreYaz(kivra::widgets::DataGrid* grid, int row, const QString& caption, const QVariant& value,
              int role = Qt::EditRole)
{
    auto* model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == caption) {
            ASSERT_TRUE(model->setData(model->index(row, c), value, role)) << caption.toStdString();
            return;
        }
    FAIL() << caption.toStdString();
}

} // namespace

class TfrmOtomatikTest : public DbTest
{
protected:
    // Opens the editor as the dispatcher does and runs `adimlar` while it is showing.
    void ac(const std::function<void(TfrmOtomatik*)>& adimlar)
    {
        // The registry is filled before the window is asked for by its class name.
        kabukPencereleriniKaydet(dmo_->formlar());
        auto* w = qobject_cast<TfrmOtomatik*>(dmo_->formlar().instance(QStringLiteral("TfrmOtomatik")));
        ASSERT_NE(w, nullptr);
        // The script takes the user's place when the modal call reaches this window. It may
        // capture adimlar by reference because it runs inside showModal, before ac returns.
        ui_->pencereler[QStringLiteral("TfrmOtomatik")] = [&](QDialog* d) {
            d->show();
            adimlar(static_cast<TfrmOtomatik*>(d));
            d->close();
            return 0;
        };
        dmo_->ui().showModal(w);
    }
};

TEST_F(TfrmOtomatikTest, ListsTheSeriesWithTheirNextNumber)
{
    // SONNO holds the last number given, so 41 makes 42 the next one in the examples below.
    sql(QStringLiteral("UPDATE OTOMATIKSAYILANDIRMA SET SONNO = 41 WHERE FILEID IN (1, 20, 28)"));
    ac([&](TfrmOtomatik* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Otomatik Rapor No"));
        auto* grid = w->izgara();
        ASSERT_EQ(grid->model()->rowCount(), 21); // the audit numbers (105) last
        const QDate bugun = QDate::currentDate();
        // The date parts carry no leading zeros: 5 March 2024 would read ".2024.3.5".
        const QString tarih =
            QStringLiteral(".%1.%2.%3").arg(bugun.year()).arg(bugun.month()).arg(bugun.day());
        EXPECT_EQ(hucre(grid, 0, QStringLiteral("FileID")), QStringLiteral("1"));
        EXPECT_EQ(hucre(grid, 0, QStringLiteral("Örnek")), QStringLiteral("00042\\%1").arg(bugun.year()));
        EXPECT_EQ(hucre(grid, 10, QStringLiteral("Örnek")), QStringLiteral("0000042.U.II") + tarih);
        // This series puts the date in front and pads to three digits, so 42 becomes "042" at the
        // end.
        EXPECT_EQ(hucre(grid, 18, QStringLiteral("Örnek")), tarih + QStringLiteral(".042"));
        EXPECT_EQ(grid->model()->index(18, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked)); // "Ters"

        // Bookmark a series, move away, come back.
        w->dtOtomatik()->setCurrentRow(4);
        dugme(w, QStringLiteral("İşaretle"))->trigger();
        dugme(w, QStringLiteral("Son Kayıt"))->trigger();
        // With 21 rows, the last index is 20.
        EXPECT_EQ(w->dtOtomatik()->currentRow(), 20);
        dugme(w, QStringLiteral("İşarete Git"))->trigger();
        // The bookmarked row 4 holds series 8. Checking FILEID proves the same record came back,
        // not merely some row.
        EXPECT_EQ(w->dtOtomatik()->value(QStringLiteral("FILEID")).toInt(), 8);
    });
}

TEST_F(TfrmOtomatikTest, NewSeriesIsEditedInTheGridAndSaved)
{
    ac([&](TfrmOtomatik* w) {
        auto* grid = w->izgara();
        dugme(w, QStringLiteral("Yeni Kayıt"))->trigger();
        const int row = w->dtOtomatik()->currentRow();
        // A new row starts with YIL at 0, and the example expected after saving has no year in it.
        EXPECT_EQ(w->dtOtomatik()->value(QStringLiteral("YIL")).toInt(), 0);
        hucreYaz(grid, row, QStringLiteral("FileID"), 60);
        hucreYaz(grid, row, QStringLiteral("Açıklama"), QStringLiteral("Deneme Serisi"));
        hucreYaz(grid, row, QStringLiteral("Boyut"), 4);
        hucreYaz(grid, row, QStringLiteral("Son No"), 9);
        hucreYaz(grid, row, QStringLiteral("Prefix I"), QStringLiteral("DN"));
        hucreYaz(grid, row, QStringLiteral("Prefix I Ayraç"), QStringLiteral("-"));
        hucreYaz(grid, row, QStringLiteral("PreI"), int(Qt::Checked), Qt::CheckStateRole);
        EXPECT_TRUE(dugme(w, QStringLiteral("Kaydet"))->isEnabled());
        dugme(w, QStringLiteral("Kaydet"))->trigger();
        EXPECT_FALSE(w->dtOtomatik()->isEditing()) << w->dtOtomatik()->lastError().toStdString();
        // Last number 9 gives 10, padded to the size of 4 as "0010", followed by the separator "-"
        // and the prefix "DN".
        EXPECT_EQ(hucre(grid, w->dtOtomatik()->currentRow(), QStringLiteral("Örnek")),
                  QStringLiteral("0010-DN"));
    });
    // SONNO is still 9, so showing the example did not use up a number. A NULL in one of the
    // joined columns would turn the whole text into NULL and fail the comparison.
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT ACIKLAMA || '|' || BOYUT || '|' || SONNO || '|' || PREI || '|' || PREFIXI "
                        "FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 60"))
                  .toString(),
              QStringLiteral("Deneme Serisi|4|9|1|DN"));
    EXPECT_EQ(dmo_->OtomatikNo(60), QStringLiteral("0010-DN"));
}

TEST_F(TfrmOtomatikTest, ExampleShowsTheCommittedDefinitionsNextNumber)
{
    sql(QStringLiteral("UPDATE OTOMATIKSAYILANDIRMA SET SONNO = 41 WHERE FILEID = 1"));
    ac([&](TfrmOtomatik* w) {
        auto* grid = w->izgara();
        const QString yil = QString::number(QDate::currentDate().year());
        EXPECT_EQ(hucre(grid, 0, QStringLiteral("Örnek")), QStringLiteral("00042\\") + yil);
        // Typing a definition that is not saved yet changes nothing that OtomatikNo would give.
        hucreYaz(grid, 0, QStringLiteral("Boyut"), 3);
        hucreYaz(grid, 0, QStringLiteral("Son No"), 99);
        // The typed values would give 100, yet the example stays with the stored counter of 41
        // until the row is saved.
        EXPECT_EQ(hucre(grid, 0, QStringLiteral("Örnek")), QStringLiteral("00042\\") + yil);
        EXPECT_EQ(hucre(grid, 0, QStringLiteral("Örnek")), dmo_->OtomatikNo(1));
        dugme(w, QStringLiteral("Kaydet"))->trigger();
        // Once saved, 99 leads to 100, which already fills the new size of 3 and gets no padding.
        EXPECT_EQ(hucre(grid, 0, QStringLiteral("Örnek")), QStringLiteral("100\\") + yil);
        // A number taken by another workstation shows after "Yenile".
        sql(QStringLiteral("UPDATE OTOMATIKSAYILANDIRMA SET SONNO = 120 WHERE FILEID = 1"));
        // The update bypassed the editor's dataset, so the row has to be read again before 120 can
        // show as 121.
        dugme(w, QStringLiteral("Yenile"))->trigger();
        EXPECT_EQ(hucre(grid, 0, QStringLiteral("Örnek")), QStringLiteral("121\\") + yil);
        EXPECT_EQ(hucre(grid, 0, QStringLiteral("Örnek")), dmo_->OtomatikNo(1));
    });
}

TEST_F(TfrmOtomatikTest, ADuplicateSeriesIsRefusedWithItsMessage)
{
    ac([&](TfrmOtomatik* w) {
        dugme(w, QStringLiteral("Yeni Kayıt"))->trigger();
        // Series 9 is already among the stored rows, so the save breaks the rule that FileID is
        // unique.
        hucreYaz(w->izgara(), w->dtOtomatik()->currentRow(), QStringLiteral("FileID"), 9);
        dugme(w, QStringLiteral("Kaydet"))->trigger();
        // A refused save keeps the row in edit mode. It is then cancelled, so nothing is pending
        // when ac closes the window.
        EXPECT_TRUE(w->dtOtomatik()->isEditing());
        dugme(w, QStringLiteral("Vazgeç"))->trigger();
    });
    EXPECT_TRUE(ui_->hatalar()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Seri No (FileID) Tekil Bir Değer Olmalıdır")))
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TfrmOtomatikTest, RecordGuardsOfTheWindowApply)
{
    // A user without rights on the window.
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("YETKISIZ");
    ac([&](TfrmOtomatik* w) {
        dugme(w, QStringLiteral("Yeni Kayıt"))->trigger();
        EXPECT_FALSE(w->dtOtomatik()->isEditing());
        // The answer is queued before the click, so a delete that does not happen cannot be put
        // down to a declined question.
        ui_->cevaplar.push_back(QMessageBox::Yes);
        dugme(w, QStringLiteral("Kaydı Sil"))->trigger();
    });
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")));
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Kayıt Silme Hakkına Sahip Değilsiniz....||")));
    // The row count is the same 21 the first test lists: nothing was added or deleted.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM OTOMATIKSAYILANDIRMA")).toInt(), 21);
}
