/*
 * Tests the two spreadsheet windows from the grid to the stored row: editing, menus, undo, page
 * settings, printing and damaged content. Rows and columns are counted from 0 as (row, column), so
 * cell(3, 1) is B4, while selections are QRects with the column as x and the row as y. Windows are
 * driven by ui_->ekran callbacks that run during showModal, and dialogs they open are answered by
 * handlers in ui_->pencereler, keyed by class name; both have to be registered before the call
 * that opens the window. After the close the workbook is read back from DIAGRAM and the page
 * settings from SETUP, or from IMAGE for TfrmExcel.
 */
#include "IcerikTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "documents/content/ExcelPenceresi.h"
#include "documents/content/TFeatureModifyForm.h"
#include "documents/workflow/rules/EditorDevri.h"
#include "platform/sheet/Biff8.h"
#include "platform/sheet/Formula.h"
#include "platform/sheet/SheetDialogs.h"
#include "platform/sheet/SheetView.h"
#include "tests/support/PdfText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

using namespace kivra::sheet;

class TabloBelgeTest : public IcerikTest
{
protected:
    // The two-argument arg fills %1 and %2 in one pass and leaves %3 for the id. A NULL column
    // comes back as an empty array, which is how the tests see that nothing was stored.
    QByteArray sutun(int id, const QString& ad, const QString& tablo = QStringLiteral("DOKUMANLAR"))
    {
        return deger(QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(ad, tablo).arg(id)).toByteArray();
    }
    Workbook kitap(int id, const QString& tablo = QStringLiteral("DOKUMANLAR"))
    {
        Workbook b;
        // ASSERT cannot be used in a function that returns a value, so a failed read is recorded
        // here and the test goes on with whatever b holds.
        EXPECT_TRUE(readXls(sutun(id, QStringLiteral("DIAGRAM"), tablo), &b));
        return b;
    }
    // Writes DIAGRAM alone. SETUP stays as dokumanEkle left it, so a test can tell whether a
    // window stored page settings.
    void kitapYaz(int id, const Workbook& b)
    {
        yaz(QStringLiteral("UPDATE DOKUMANLAR SET DIAGRAM = ? WHERE ID = %1").arg(id), {writeXls(b)});
    }
    // A bold title in A1 and the numbers 10, 20 and 30 in B2, B3 and B4.
    static Workbook ornek()
    {
        Workbook b;
        Cell c;
        c.value = QStringLiteral("Kalibrasyon çizelgesi");
        c.style.bold = true;
        b.sheets[0].setCell(0, 0, c);
        for (int r = 1; r <= 3; ++r) {
            Cell n;
            n.value = double(r * 10);
            b.sheets[0].setCell(r, 1, n);
        }
        return b;
    }
};

// Uses one window for rows 80 and 81 in turn, so that content or page settings left over from the
// document shown before would be noticed.
TEST_F(TabloBelgeTest, FreeNewDocumentStartsEmptyAndStoresWorkbookAndPageSettingsOnClose)
{
    dokumanEkle(80, QStringLiteral("PR-080"), {}, 5);
    kitapYaz(80, ornek());
    dokumanEkle(81, QStringLiteral("PR-081"), {}, 5);
    auto* w = qobject_cast<TfrmExcel1*>(dmo_->formlar().instance(QStringLiteral("TfrmExcel1")));
    ASSERT_NE(w, nullptr);
    SheetView* t = w->tablo();

    // The stored workbook is shown first.
    w->GirisModu = 3;
    w->KayitID = 80;
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog*) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Tablo Formatı"));
        EXPECT_TRUE(w->isMaximized());
        EXPECT_EQ(t->activeSheet().cell(0, 0)->value.toString(), QStringLiteral("Kalibrasyon çizelgesi"));
        // Viewing: the bars, the menus and the cell panel are off, the active cell stays where it is.
        EXPECT_FALSE(w->kontrolCubugu()->isEnabled());
        EXPECT_FALSE(w->hucrePaneli()->isEnabled());
        EXPECT_FALSE(w->eylem(QStringLiteral("&Tablo Aç"))->isEnabled());
        EXPECT_FALSE(w->eylem(QStringLiteral("Hücreleri Formatla..."))->isEnabled());
        for (QAction* a : w->anaMenu()->actions())
            EXPECT_EQ(a->isEnabled(), a->text() == QStringLiteral("&Dosya")) << a->text().toStdString();
        // Code may still move the active cell in view mode. It is put on A1 first so that the
        // click on B3 and the Down key would both show if they had an effect.
        t->setCurrentCell(0, 0);
        const QRect hucre = t->table()->visualRect(t->table()->model()->index(2, 1));
        QTest::mouseClick(t->table()->viewport(), Qt::LeftButton, {}, hucre.center());
        QTest::keyClick(t->table(), Qt::Key_Down);
        EXPECT_EQ(t->currentRow(), 0);
        EXPECT_EQ(t->currentColumn(), 0);
        EXPECT_FALSE(t->setCellInput(0, 0, QStringLiteral("değişti")));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(kitap(80).sheets[0].cell(0, 0)->value.toString(), QStringLiteral("Kalibrasyon çizelgesi"));
    // Row 80 was written without page settings, so a store on close would have filled this column,
    // as it does for row 81 below.
    EXPECT_TRUE(sutun(80, QStringLiteral("SETUP")).isEmpty()); // nothing stored on close

    // A new document: one empty sheet, nothing of the one shown before.
    w->GirisModu = 9;
    w->KayitID = 81;
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog*) {
        // The window has just shown row 80, so an empty sheet here means that its cells were
        // cleared and not merely that a new workbook was made.
        ASSERT_EQ(t->workbook().sheets.size(), 1);
        EXPECT_TRUE(t->activeSheet().cells().isEmpty());
        EXPECT_TRUE(w->kontrolCubugu()->isEnabled());
        EXPECT_EQ(w->yaziTipiKutusu()->currentText(), QStringLiteral("Tahoma"));
        EXPECT_EQ(w->boyutKutusu()->currentText(), QStringLiteral("10"));
        EXPECT_EQ(w->adresEtiketi()->text(), QStringLiteral("A1"));
        ASSERT_TRUE(t->setCellInput(1, 1, QStringLiteral("4")));
        ASSERT_TRUE(t->setCellInput(2, 1, QStringLiteral("6")));
        ASSERT_TRUE(t->setCellInput(3, 1, QStringLiteral("=SUM(B2:B3)*2")));
        // B2 and B3 hold 4 and 6, so B4 gives (4 + 6) * 2 = 20.
        EXPECT_EQ(t->activeSheet().cell(3, 1)->value, QVariant(20.0));
        // The cell box writes to the active cell, so A1 has to be made active before typing.
        t->setCurrentCell(0, 0);
        // The cell box writes plain text while typing and the content as typed on Enter.
        w->hucreKutusu()->setFocus();
        QTest::keyClicks(w->hucreKutusu(), QStringLiteral("=B4+1"));
        EXPECT_EQ(t->activeSheet().cell(0, 0)->value.toString(), QStringLiteral("=B4+1"));
        QTest::keyClick(w->hucreKutusu(), Qt::Key_Return);
        // The formula is kept without its equals sign, and the value follows from B4: 20 + 1 = 21.
        // Before Enter the same text was the plain value of the cell.
        EXPECT_EQ(t->activeSheet().cell(0, 0)->formula, QStringLiteral("B4+1"));
        EXPECT_EQ(t->activeSheet().cell(0, 0)->value, QVariant(21.0));
        // A formula that cannot be read is refused and said so.
        ui_->temizle();
        QAbstractItemModel* m = t->table()->model();
        EXPECT_FALSE(m->setData(m->index(5, 0), QStringLiteral("=SUM(B2")));
        EXPECT_EQ(ui_->hatalar().size(), 1);
        // A null pointer means that no cell exists at A6: the refused input did not even leave an
        // empty one behind.
        EXPECT_EQ(t->activeSheet().cell(5, 0), nullptr);
        // The page settings, from their dialog.
        ui_->pencereler[QStringLiteral("kivra::sheet::SheetPageSetupDialog")] = [](QDialog* d) {
            // The handler is found by class name, which is what makes the static_cast to that
            // class valid. Its return value stands for the dialog's result.
            auto* s = static_cast<SheetPageSetupDialog*>(d);
            s->orientation()->setCurrentIndex(1);
            // Margin 0 is the left one, as marginLeftMm shows when the settings are read back
            // below.
            s->margin(0)->setValue(25);
            s->footerText()->setText(QStringLiteral("Sayfa &P"));
            return int(QDialog::Accepted);
        };
        EXPECT_TRUE(w->sayfaAyarla());
        EXPECT_TRUE(w->sayfaAyarlari().landscape);
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("Serbest Hazırlanan Dokuman")));
    // Read from the row and not from the window, so the formula, its calculated value and the page
    // settings have all been through storing and loading.
    const Workbook saklanan = kitap(81);
    EXPECT_EQ(saklanan.sheets[0].cell(3, 1)->formula, QStringLiteral("SUM(B2:B3)*2"));
    EXPECT_EQ(saklanan.sheets[0].cell(0, 0)->value, QVariant(21.0));
    SheetPageSetup ayar;
    ASSERT_EQ(ayar.fromStream(sutun(81, QStringLiteral("SETUP"))), SheetPageSetup::Load::Loaded);
    EXPECT_TRUE(ayar.landscape);
    EXPECT_DOUBLE_EQ(ayar.marginLeftMm, 25);
    // The code &P is stored as typed and not replaced by a number.
    EXPECT_EQ(ayar.footerText, QStringLiteral("Sayfa &P"));

    // Shown again, the document comes back with its page settings; another document shows its own.
    w->GirisModu = 3;
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog*) {
        EXPECT_TRUE(w->sayfaAyarlari().landscape);
        EXPECT_EQ(t->activeSheet().cell(3, 1)->value, QVariant(20.0));
    });
    dmo_->ui().showModal(w);
    // Row 80 has no page settings, so portrait here shows that the landscape of row 81 did not
    // stay in the window.
    w->KayitID = 80;
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog*) { EXPECT_FALSE(w->sayfaAyarlari().landscape); });
    dmo_->ui().showModal(w);

    // A missing row opens nothing.
    ui_->temizle();
    w->KayitID = 999;
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("Bulunamadı")));
}

// Closing stores first and asks the step dialog afterwards. A cancelled dialog therefore keeps the
// window open, but the work is already in the row.
TEST_F(TabloBelgeTest, StepDialogCancelKeepsTheWindowOpenWithTheWorkbookStored)
{
    dokumanEkle(82, QStringLiteral("PR-082"), {}, 5);
    AdimYerine akis;
    auto* w = dmo_->form<TfrmExcel1>();
    w->GirisModu = 1;
    w->KayitID = 82;
    bool acikKaldi = false;
    QByteArray ilkKayit;
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog* p) {
        // The letters ğ and ş lie outside Latin-1, so the check below also covers text that needs
        // more than one byte per character.
        ASSERT_TRUE(w->tablo()->setCellInput(0, 0, QStringLiteral("Taslak ğüş")));
        p->reject(); // "İptal" in the step dialog
        acikKaldi = p->isVisible();
        // Read between the two rejects: this is what the cancelled close stored, before the
        // confirmed one could write again.
        ilkKayit = sutun(82, QStringLiteral("DIAGRAM"));
        akis.sonuc = {true, false};
        p->reject();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(acikKaldi);
    ASSERT_FALSE(ilkKayit.isEmpty());
    Workbook b;
    ASSERT_TRUE(readXls(ilkKayit, &b));
    EXPECT_EQ(b.sheets[0].cell(0, 0)->value.toString(), QStringLiteral("Taslak ğüş"));
    // One handover for each reject, the first for the cancelled close. The size is asserted
    // because both entries are indexed below.
    ASSERT_EQ(akis.devirler.size(), 2);
    EXPECT_EQ(akis.devirler[0].format, 5);
    // The workbook and its page settings go to the step dialog together.
    EXPECT_TRUE(akis.devirler[1].icerik.contains(QStringLiteral("DIAGRAM")));
    EXPECT_TRUE(akis.devirler[1].icerik.contains(QStringLiteral("SETUP")));
}

// One long session on a single sheet, in which later steps build on cells moved by earlier ones. A
// step added in between can shift the addresses and the undo entries that follow.
TEST_F(TabloBelgeTest, ToolbarsMenusDialogsAndUndoHistory)
{
    dokumanEkle(83, QStringLiteral("PR-083"), {}, 5);
    auto* w = dmo_->form<TfrmExcel1>();
    w->GirisModu = 9;
    w->KayitID = 83;
    SheetView* t = w->tablo();
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog*) {
        // Fills B2:C4 with row times column, counted from 0: 1 and 2, 2 and 4, 3 and 6, together
        // 18.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 2; ++c)
                ASSERT_TRUE(t->setCellInput(r, c, QString::number(r * c)));
        // Sum of B2:C4 goes into C5; Average of A1 into A2.
        t->selectRange(QRect(QPoint(1, 1), QPoint(2, 3)));
        EXPECT_EQ(w->adresEtiketi()->text(), QStringLiteral("B2:C4"));
        w->eylem(QStringLiteral("Totals|Topla"))->trigger();
        EXPECT_EQ(t->activeSheet().cell(4, 2)->formula, QStringLiteral("SUM(B2:C4)"));
        EXPECT_EQ(t->activeSheet().cell(4, 2)->value, QVariant(18.0));
        // A1 is empty, so just the text of the formula is checked and not a value.
        t->selectRange(QRect(0, 0, 1, 1));
        w->eylem(QStringLiteral("Totals|Ortalama"))->trigger();
        EXPECT_EQ(t->activeSheet().cell(1, 0)->formula, QStringLiteral("AVERAGE(A1)"));

        // Size: a whole number once trimmed; anything else changes nothing.
        t->selectRange(QRect(QPoint(1, 1), QPoint(2, 1)));
        EXPECT_TRUE(w->boyutUygula(QStringLiteral("20 ")));
        // C2 is read here and B2 after the refused input, so both cells of the selection are
        // covered.
        EXPECT_EQ(t->activeSheet().cell(1, 2)->style.fontSize, 20);
        EXPECT_FALSE(w->boyutUygula(QStringLiteral("2x")));
        EXPECT_EQ(t->activeSheet().cell(1, 1)->style.fontSize, 20);
        // Bold on, then italic: the bold stays.
        w->eylem(QStringLiteral("Kalın"))->trigger();
        w->eylem(QStringLiteral("İtalik"))->trigger();
        EXPECT_TRUE(t->activeSheet().cell(1, 1)->style.bold);
        EXPECT_TRUE(t->activeSheet().cell(1, 1)->style.italic);
        EXPECT_TRUE(w->eylem(QStringLiteral("Kalın"))->isChecked()); // the buttons follow the cell
        w->eylem(QStringLiteral("Ortala"))->trigger();
        EXPECT_EQ(t->activeSheet().cell(1, 2)->style.hAlign, HAlign::Center);

        // Insert cells: the dialog's choice; a cancelled dialog does nothing.
        t->selectRange(QRect(1, 1, 1, 1));
        // Only column B moves: the 1 from B2 goes to B3, and B2 is left without a cell.
        ui_->pencereler[QStringLiteral("TFeatureModifyForm")] = [](QDialog* d) {
            auto* f = static_cast<TFeatureModifyForm*>(d);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Insert"));
            EXPECT_TRUE(f->secenek(0)->isChecked());
            f->secenek(1)->setChecked(true); // shift cells down
            return int(QDialog::Accepted);
        };
        w->eylem(QStringLiteral("&Hücreler..."))->trigger();
        EXPECT_EQ(t->activeSheet().cell(1, 1), nullptr);
        EXPECT_EQ(t->activeSheet().cell(2, 1)->value, QVariant(1.0));
        // Inserting and deleting share this dialog class, so the handler for inserting has to be
        // replaced before hucreSil runs.
        ui_->pencereler[QStringLiteral("TFeatureModifyForm")] = [](QDialog* d) {
            EXPECT_EQ(static_cast<TFeatureModifyForm*>(d)->grup()->title(), QStringLiteral("Delete"));
            return int(QDialog::Rejected);
        };
        EXPECT_FALSE(w->hucreSil());
        EXPECT_EQ(t->activeSheet().cell(2, 1)->value, QVariant(1.0));

        // Menu captions say what they act on: "&Satır" inserts a row, "&Sütün" a column.
        t->selectRange(QRect(0, 2, 1, 1));
        // A copy, because the sheet changes underneath. The 4 in C3 moves to C4 with the new row
        // and to D4 with the new column, and comparing whole cells includes the style.
        const Cell oncekiC3 = t->activeSheet().cellOrDefault(2, 2);
        w->eylem(QStringLiteral("&Satır"))->trigger();
        EXPECT_EQ(t->activeSheet().cellOrDefault(3, 2), oncekiC3);
        t->selectRange(QRect(0, 0, 1, 1));
        w->eylem(QStringLiteral("&Sütün"))->trigger();
        EXPECT_EQ(t->activeSheet().cellOrDefault(3, 3), oncekiC3);
        // Rows and columns both have an entry called Gizle, so the name of the menu goes in front
        // to tell them apart.
        w->eylem(QStringLiteral("Satırlar|Gizle"))->trigger();
        EXPECT_TRUE(t->activeSheet().isRowHidden(0));
        EXPECT_FALSE(t->activeSheet().isColumnHidden(0));
        w->eylem(QStringLiteral("Sütunlar|Gizle"))->trigger();
        EXPECT_TRUE(t->activeSheet().isColumnHidden(0));
        w->eylem(QStringLiteral("&Tablo"))->trigger();
        EXPECT_EQ(t->workbook().sheets.size(), 2);

        // Undo with its list: the newest first, "Undo %d Actions" for the highlighted ones.
        UndoHistoryButton* geri = w->geriAl();
        const QStringList kayitlar = geri->entries();
        ASSERT_GE(kayitlar.size(), 3);
        EXPECT_EQ(kayitlar.first(), QStringLiteral("Add Sheet"));
        EXPECT_EQ(kayitlar[1], QStringLiteral("Hide Columns"));
        geri->menu()->popup(QPoint(0, 0));
        geri->highlight(2);
        EXPECT_EQ(geri->footer()->text(), QStringLiteral("Undo 2 Actions"));
        geri->menu()->close();
        EXPECT_FALSE(w->yinele()->isEnabled());
        // Exactly two steps are taken back, the sheet and the hidden column. Row 1 stays hidden,
        // which also shows that closing the menu with two entries highlighted undid nothing.
        geri->apply(2);
        EXPECT_EQ(t->workbook().sheets.size(), 1);
        EXPECT_FALSE(t->activeSheet().isColumnHidden(0));
        EXPECT_TRUE(t->activeSheet().isRowHidden(0));
        EXPECT_TRUE(w->yinele()->isEnabled());
        EXPECT_EQ(w->yinele()->entries(),
                  (QStringList{QStringLiteral("Hide Columns"), QStringLiteral("Add Sheet")}));
        // The redo list begins with the step undone last, so one step hides column A again while
        // the added sheet stays away. The stored workbook is checked for both at the end.
        w->yinele()->apply(1);
        EXPECT_TRUE(t->activeSheet().isColumnHidden(0));

        // Format cells: only what was changed reaches the selection.
        t->selectRange(QRect(QPoint(1, 3), QPoint(2, 3)));
        // The selection is B4:C4. The inserted row and column have moved the empty A3 to B4, so a
        // format also has to reach a cell without content.
        ui_->pencereler[QStringLiteral("kivra::sheet::FormatCellsDialog")] = [](QDialog* d) {
            auto* f = static_cast<FormatCellsDialog*>(d);
            f->edge(3)->setCurrentIndex(3); // double bottom
            f->underline()->setChecked(true);
            return int(QDialog::Accepted);
        };
        w->eylem(QStringLiteral("Hücreleri Formatla..."))->trigger();
        EXPECT_EQ(t->activeSheet().cell(3, 2)->style.bottom, Line::Double);
        EXPECT_TRUE(t->activeSheet().cell(3, 2)->style.underline);
        EXPECT_EQ(t->activeSheet().cell(3, 1)->style.bottom, Line::Double);

        // Configuration: R1C1 rewrites the address.
        t->selectRange(QRect(1, 1, 1, 1));
        w->eylem(QStringLiteral("R1C1 &Reference style"))->trigger();
        EXPECT_EQ(w->adresEtiketi()->text(), QStringLiteral("R2C2"));
        // These entries are switches: a second trigger brings A1 addresses back, and the grid is
        // switched on again before the screenshot.
        w->eylem(QStringLiteral("R1C1 &Reference style"))->trigger();
        w->eylem(QStringLiteral("&Igarayı Gösyer"))->trigger();
        EXPECT_FALSE(t->table()->showGrid());
        w->eylem(QStringLiteral("&Igarayı Gösyer"))->trigger();
        w->resize(1280, 720);
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("icerik-tablo")));
    });
    dmo_->ui().showModal(w);
    const Workbook b = kitap(83);
    EXPECT_TRUE(b.sheets[0].isColumnHidden(0));
    // The added sheet was undone and not redone, so it must not reach the row.
    EXPECT_EQ(b.sheets.size(), 1);
}

TEST_F(TabloBelgeTest, PrintingPassesTheGateAndFirstGenerationWindow)
{
    dokumanEkle(84, QStringLiteral("PR-084"), {}, 5);
    kitapYaz(84, ornek());
    auto* w = dmo_->form<TfrmExcel1>();
    w->GirisModu = 3;
    w->KayitID = 84;
    bool izin = false;
    int sorulan = 0;
    // The gate refers to izin and sorulan in this test, so it has to be removed before they go out
    // of scope.
    dokuman::yazdirmaKapisiniKur([&](const dokuman::YazdirmaBilgisi& b) {
        ++sorulan;
        EXPECT_EQ(b.tur, QStringLiteral("Flow Tip Dokuman"));
        EXPECT_EQ(b.format, QStringLiteral("5"));
        return izin;
    });
    const QString dosya = evKlasoru() + QStringLiteral("/tablo.pdf");
    // Sends the dialog's own printer to a PDF file, so the accepted dialog prints into a file
    // whose text can be read.
    ui_->pencereler[QStringLiteral("QPrintDialog")] = [&](QDialog* d) {
        QPrinter* p = static_cast<QPrintDialog*>(d)->printer();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(dosya);
        return int(QDialog::Accepted);
    };
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog*) {
        EXPECT_FALSE(w->yazdir()); // the gate said no: nothing printed
        // A missing file shows that the refusal comes before any output. The second attempt goes
        // through the toolbar action, so both ways into printing ask the gate.
        EXPECT_FALSE(QFile::exists(dosya));
        izin = true;
        w->eylem(QStringLiteral("Yazdır"))->trigger();
    });
    dmo_->ui().showModal(w);
    dokuman::yazdirmaKapisiniKur(nullptr);
    EXPECT_EQ(sorulan, 2);
    ASSERT_TRUE(QFile::exists(dosya));
    const QString metin = pdfText(dosya);
    EXPECT_TRUE(metin.contains(QStringLiteral("Kalibrasyon çizelgesi")));
    // 30 is in the last filled row, so the page goes down to the end of the data.
    EXPECT_TRUE(metin.contains(QStringLiteral("30")));

    // The first generation: R1C1 and read-only until a workbook is loaded; its settings go to IMAGE.
    auto* f = qobject_cast<TfrmExcel*>(dmo_->formlar().instance(QStringLiteral("TfrmExcel")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->formKodu(), 10016);
    dokumanEkle(85, QStringLiteral("PR-085"), {}, 5);
    f->GirisModu = 11;
    f->KayitID = 85;
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmExcel"), [&](QDialog*) {
        EXPECT_TRUE(f->tablo()->r1c1());
        // In R1C1 style the second column is headed 2 instead of B.
        EXPECT_EQ(f->tablo()->table()->model()->headerData(1, Qt::Horizontal).toString(),
                  QStringLiteral("2"));
        EXPECT_TRUE(f->tablo()->activeSheet().cells().isEmpty());
    });
    dmo_->ui().showModal(f);
    // Closing a new document stores the empty workbook.
    const Workbook bos = kitap(85);
    ASSERT_EQ(bos.sheets.size(), 1);
    EXPECT_TRUE(bos.sheets[0].cells().isEmpty());
    // TfrmExcel keeps its page settings in IMAGE, so a row stored by it has an empty SETUP, the
    // reverse of what TfrmExcel1 leaves.
    EXPECT_FALSE(sutun(85, QStringLiteral("IMAGE")).isEmpty());
    EXPECT_TRUE(sutun(85, QStringLiteral("SETUP")).isEmpty());

    // Mode 22 shows a stored workbook in A1 style; nothing is changed or stored.
    const QByteArray once = sutun(84, QStringLiteral("DIAGRAM"));
    f->GirisModu = 22;
    f->KayitID = 84;
    ui_->ekran(QStringLiteral("TfrmExcel"), [&](QDialog*) {
        EXPECT_FALSE(f->tablo()->r1c1());
        EXPECT_TRUE(f->tablo()->isReadOnly());
        // Unlike view mode 3 of TfrmExcel1, mode 22 leaves the cell panel enabled, so the
        // protection has to come from the read-only sheet.
        EXPECT_TRUE(f->hucrePaneli()->isEnabled());
        EXPECT_FALSE(f->kontrolCubugu()->isEnabled());
        EXPECT_FALSE(f->tablo()->setCellInput(0, 0, QStringLiteral("x")));
        f->tablo()->selectRange(QRect(0, 0, 1, 1));
        // Cutting would empty A1 if it got through; the action is tried because it changes cells
        // without going through setCellInput.
        f->eylem(QStringLiteral("Ke&s"))->trigger();
        EXPECT_EQ(f->tablo()->activeSheet().cell(0, 0)->value.toString(),
                  QStringLiteral("Kalibrasyon çizelgesi"));
    });
    dmo_->ui().showModal(f);
    EXPECT_EQ(sutun(84, QStringLiteral("DIAGRAM")), once);
    EXPECT_TRUE(sutun(84, QStringLiteral("IMAGE")).isEmpty());
}

// Three kinds of unusable content, with different results: settings of another version are dropped
// without a message, cut settings and a broken workbook are each reported once. The window opens
// with defaults every time.
TEST_F(TabloBelgeTest, PageSettingsOfAnotherVersionAreIgnoredAndBadOnesSaidSo)
{
    dokumanEkle(86, QStringLiteral("PR-086"), {}, 5);
    kitapYaz(86, ornek());
    SheetPageSetup p;
    p.landscape = true;
    QByteArray baska = p.toStream();
    // The rest of the stream stays intact and says landscape, so portrait in the window proves
    // that the settings were ignored and not read.
    baska[0] = 7;
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET SETUP = ? WHERE ID = 86"), {baska});
    auto* w = dmo_->form<TfrmExcel1>();
    w->GirisModu = 3;
    w->KayitID = 86;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog*) { EXPECT_FALSE(w->sayfaAyarlari().landscape); });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->hatalar().isEmpty());
    // Cuts the stream to its first 30 bytes with the version left as it was. The window must then
    // hold the defaults throughout, not the fields that came before the cut.
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET SETUP = ? WHERE ID = 86"), {p.toStream().left(30)});
    ui_->ekran(QStringLiteral("TfrmExcel1"),
               [&](QDialog*) { EXPECT_TRUE(w->sayfaAyarlari() == SheetPageSetup{}); });
    dmo_->ui().showModal(w);
    EXPECT_EQ(ui_->hatalar().size(), 1);

    // A DIAGRAM that is no workbook: said so, one empty sheet shown.
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DIAGRAM = ?, SETUP = NULL WHERE ID = 86"),
        {QByteArray("bozuk içerik")});
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmExcel1"),
               [&](QDialog*) { EXPECT_TRUE(w->tablo()->activeSheet().cells().isEmpty()); });
    dmo_->ui().showModal(w);
    // SETUP was set to NULL together with the broken DIAGRAM, so this single message can only be
    // about the workbook.
    ASSERT_EQ(ui_->hatalar().size(), 1);
    EXPECT_TRUE(ui_->hatalar().first().startsWith(QStringLiteral("Invalid data in file")));
}
