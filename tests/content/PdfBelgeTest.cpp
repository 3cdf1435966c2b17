/*
 * Drives the PDF windows and the attachment pane with scripted dialogs, and compares the stored
 * bytes, the shown pages and the printed pages with sample files. A test puts a PDF into a blob
 * column, registers what a dialog will do under its class name, sets GirisModu and KayitID, and
 * then calls showModal, which runs the script. The pages of the sample PDF differ in colour, so
 * the colour in the middle of a rendered page tells which page it is. Scripts have to be
 * registered before the call that opens their dialog.
 */
#include "IcerikTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "documents/workflow/rules/EditorDevri.h"

#include "documents/content/PdfPenceresi.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/pdf/PdfView.h"
#include "tests/support/OrnekPdf.h"

#include <QAction>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

using kivra::pdf::PdfDocument;

class PdfBelgeTest : public IcerikTest
{
protected:
    // Returns the raw blob, so a comparison with the file's bytes is exact. The table name and the
    // id are pasted into the SQL text, so pass only fixed names here.
    QByteArray diagram(int id, const QString& tablo = QStringLiteral("DOKUMANLAR"))
    {
        return deger(QStringLiteral("SELECT DIAGRAM FROM %1 WHERE ID = %2").arg(tablo).arg(id)).toByteArray();
    }
    // The print dialog answers OK with pages `from` to `to` into a PDF file.
    void yaziciCevabi(const QString& dosya, int from, int to)
    {
        // Captures by value, because the script runs after this helper has returned and its
        // arguments may be gone by then.
        ui_->pencereler[QStringLiteral("QPrintDialog")] = [=](QDialog* d) {
            QPrinter* p = static_cast<QPrintDialog*>(d)->printer();
            // Checks the range that the printing code offered, and so has to come before setFromTo
            // overwrites it.
            EXPECT_EQ(p->fromPage(), 1);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(dosya);
            p->setResolution(96);
            p->setPrintRange(QPrinter::PageRange);
            // Both ends count: 2 and 3 print two pages.
            p->setFromTo(from, to);
            return int(QDialog::Accepted);
        };
    }
    // Each entry of `sayfalar` is a source page number, in printing order. With {2, 3}, page 1 of
    // the print must have the colour of source page 2, and page 2 that of source page 3. A failing
    // ASSERT leaves only this helper, and the calling test goes on.
    void basilanSayfalar(const QString& dosya, const QList<int>& sayfalar)
    {
        PdfDocument baski;
        ASSERT_TRUE(baski.loadFile(dosya));
        ASSERT_EQ(baski.pageCount(), sayfalar.size());
        for (int i = 0; i < sayfalar.size(); ++i)
            EXPECT_TRUE(yakinRenk(ortaRenk(baski.render(i + 1, 24)), ornekPdfRengi(sayfalar[i])));
    }
};

TEST_F(PdfBelgeTest, ModesLoadingOpeningAndStoringTheFile)
{
    // The two files differ in length, three pages against five, so a page count alone tells which
    // one is open.
    const QByteArray ilk = ornekPdf(3);
    const QByteArray yeni = ornekPdf(5);
    const QString yeniDosya = dosyaYaz(evKlasoru() + QStringLiteral("/yeni.pdf"), yeni);
    // Begins like a PDF but has no valid body, so the refusal has to come from loading it and not
    // from a look at the first bytes.
    const QString bozukDosya = dosyaYaz(evKlasoru() + QStringLiteral("/bozuk.pdf"), "%PDF-1.7 kırık");
    dokumanEkle(70, QStringLiteral("PR-070"), {}, 7);
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DIAGRAM = ? WHERE ID = 70"), {ilk});
    auto* w = qobject_cast<TfrmPDF1*>(dmo_->formlar().instance(QStringLiteral("TfrmPDF1")));
    ASSERT_NE(w, nullptr);
    auto* v = w->gorunum();

    // Editing follows the mode; the row shows page 1 at "50%" every time.
    const struct {
        int mod;
        bool degisir;
    } modlar[] = {{3, false}, {8, true}, {9, true}};
    // The same window instance serves every round. Each round leaves another page and another zoom
    // behind, so the checks at the start of the next one prove that showing the row resets both.
    for (const auto& m : modlar) {
        SCOPED_TRACE(m.mod);
        w->GirisModu = m.mod;
        w->KayitID = 70;
        ui_->cevaplar = {QMessageBox::No};
        ui_->ekran(QStringLiteral("TfrmPDF1"), [&](QDialog*) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("PDF Dokuman"));
            EXPECT_EQ(v->currentPage(), 1);
            EXPECT_EQ(v->pageCount(), 3);
            EXPECT_EQ(v->zoomBox()->currentText(), QStringLiteral("50%"));
            EXPECT_EQ(v->openButton()->isEnabled(), m.degisir);
            EXPECT_EQ(v->storeButton()->isEnabled(), m.degisir);
            v->nextButton()->click();
            v->zoomBox()->setCurrentIndex(3);
            EXPECT_EQ(v->dpi(), 96);
            // Called directly and not through the button, so mode 3 has to refuse inside the
            // method as well. A disabled button alone would not pass.
            EXPECT_EQ(w->dosyaAc(yeniDosya), m.degisir);
        });
        dmo_->ui().showModal(w);
        EXPECT_EQ(diagram(70), ilk); // opening alone writes nothing
    }

    w->GirisModu = 9;
    ui_->cevaplar = {QMessageBox::No};
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmPDF1"), [&](QDialog*) {
        // An unreadable file: said so, nothing open, the stored file stays.
        EXPECT_FALSE(w->dosyaAc(bozukDosya));
        EXPECT_EQ(ui_->hatalar(), QStringList{QStringLiteral("PDF Dosyası Açılamadı.")});
        EXPECT_FALSE(v->hasDocument());
        // The failed open left no document, so there is nothing to store and the row keeps its
        // three-page file.
        EXPECT_FALSE(w->tabloyaKaydet());
        // A cancelled choice clears the preview too.
        ASSERT_TRUE(w->dosyaAc(yeniDosya));
        EXPECT_FALSE(w->dosyaAc(QString()));
        EXPECT_TRUE(v->preview().isNull());
        // Opened once more because the cancelled choice emptied the view, and storing needs an
        // open file.
        ASSERT_TRUE(w->dosyaAc(yeniDosya));
        EXPECT_EQ(v->pageCount(), 5);
        EXPECT_TRUE(w->tabloyaKaydet());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(diagram(70), yeni); // byte for byte the file
    EXPECT_TRUE(gosterildi(QStringLiteral("Serbest Hazırlanan Dokuman")));

    // Shown again: the stored file from page 1.
    w->GirisModu = 3;
    ui_->ekran(QStringLiteral("TfrmPDF1"), [&](QDialog*) {
        EXPECT_EQ(v->pageCount(), 5);
        EXPECT_TRUE(yakinRenk(ortaRenk(v->preview()), ornekPdfRengi(1)));
        w->resize(1100, 760);
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("icerik-pdf")));
    });
    dmo_->ui().showModal(w);
    EXPECT_FALSE(v->hasDocument()); // closing the row clears the preview

    // A row without a file shows nothing; a record that is not there opens nothing.
    dokumanEkle(71, QStringLiteral("PR-071"), {}, 7);
    w->KayitID = 71;
    ui_->ekran(QStringLiteral("TfrmPDF1"), [&](QDialog*) {
        EXPECT_FALSE(v->hasDocument());
        v->nextButton()->click();
        // Page 0 stands for "no document", and the next button must not move away from it.
        EXPECT_EQ(v->currentPage(), 0);
        EXPECT_FALSE(w->yazdir());
    });
    dmo_->ui().showModal(w);
    // Drops the earlier messages, so that the "Bulunamadı" found below can only come from record
    // 999.
    ui_->temizle();
    w->KayitID = 999;
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("Bulunamadı")));
    EXPECT_FALSE(v->hasDocument());
}

TEST_F(PdfBelgeTest, PrintingPassesTheGateAndPrintsTheChosenPages)
{
    dokumanEkle(72, QStringLiteral("PR-072"), {}, 7);
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DIAGRAM = ? WHERE ID = 72"), {ornekPdf(5)});
    auto* w = dmo_->form<TfrmPDF1>();
    w->GirisModu = 3;
    w->KayitID = 72;
    // The gate below reads this by reference, so changing it inside the window script turns the
    // second attempt from refused to allowed.
    bool izin = false;
    QList<dokuman::YazdirmaBilgisi> sorulan;
    dokuman::yazdirmaKapisiniKur([&](const dokuman::YazdirmaBilgisi& b) {
        sorulan << b;
        return izin;
    });
    const QString dosya = evKlasoru() + QStringLiteral("/baski.pdf");
    yaziciCevabi(dosya, 2, 3);
    ui_->ekran(QStringLiteral("TfrmPDF1"), [&](QDialog*) {
        EXPECT_FALSE(w->yazdir()); // the print log cancelled: nothing printed
        EXPECT_FALSE(QFile::exists(dosya));
        izin = true;
        w->yazdirMenusu()->trigger();
    });
    dmo_->ui().showModal(w);
    // The gate holds references to locals of this test, so it is removed before they end. It also
    // comes before the first ASSERT, which would leave the test early on failure.
    dokuman::yazdirmaKapisiniKur(nullptr);
    // The gate is asked once per attempt, the refused one included. The size is asserted first
    // because the lines below read entry 1.
    ASSERT_EQ(sorulan.size(), 2);
    EXPECT_EQ(sorulan[1].tur, QStringLiteral("Flow Tip Dokuman"));
    EXPECT_EQ(sorulan[1].dokumanKodu, QStringLiteral("PR-072"));
    EXPECT_EQ(sorulan[1].format, QStringLiteral("7"));
    basilanSayfalar(dosya, {2, 3});
}

TEST_F(PdfBelgeTest, ClosingHandsOverAndTheFirstGenerationOnlyShows)
{
    dokumanEkle(73, QStringLiteral("PR-073"), {}, 7);
    const QByteArray ilk = ornekPdf(2);
    yaz(QStringLiteral("UPDATE DOKUMANLAR SET DIAGRAM = ? WHERE ID = 73"), {ilk});
    {
        // Receives the hand-over in place of the step dialog: each one is added to `devirler` and
        // answered with `sonuc`. The block ends it before the second window is tested.
        AdimYerine akis;
        auto* w = dmo_->form<TfrmPDF1>();
        w->GirisModu = 1;
        w->KayitID = 73;
        bool acikKaldi = false;
        // Two closes in one showing: the first meets the unchanged answer and leaves the window
        // open, the second meets {true, false} and closes it. That makes two hand-overs.
        ui_->ekran(QStringLiteral("TfrmPDF1"), [&](QDialog* p) {
            p->reject();
            acikKaldi = p->isVisible(); // not confirmed: stays open
            akis.sonuc = {true, false};
            p->reject();
        });
        dmo_->ui().showModal(w);
        EXPECT_TRUE(acikKaldi);
        ASSERT_EQ(akis.devirler.size(), 2);
        EXPECT_EQ(akis.devirler[0].format, 7);
        EXPECT_EQ(akis.devirler[0].tablo, QStringLiteral("DOKUMANLAR"));
        EXPECT_TRUE(akis.devirler[0].icerik.isEmpty()); // the file is in the row already
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(diagram(73), ilk);

    auto* f = qobject_cast<TfrmPDF*>(dmo_->formlar().instance(QStringLiteral("TfrmPDF")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->formKodu(), 10038);
    const struct {
        int mod;
        bool ac, dugmeler;
    } modlar[] = {{22, false, false}, {11, true, true}, {21, false, true}};
    // The menu entry and the buttons follow the mode separately. Mode 21 is the case that tells
    // them apart: buttons enabled, menu entry not.
    for (const auto& m : modlar) {
        SCOPED_TRACE(m.mod);
        f->GirisModu = m.mod;
        f->KayitID = 73;
        ui_->cevaplar = {QMessageBox::No};
        ui_->ekran(QStringLiteral("TfrmPDF"), [&](QDialog*) {
            auto* v = f->gorunum();
            EXPECT_EQ(f->acMenusu()->isEnabled(), m.ac);
            for (QPushButton* b : {v->openButton(), v->storeButton(), v->printButton()})
                EXPECT_EQ(b->isEnabled(), m.dugmeler);
            EXPECT_EQ(v->pageCount(), 2);
            v->nextButton()->click();
            EXPECT_TRUE(yakinRenk(ortaRenk(v->preview()), ornekPdfRengi(2)));
            // In modes 11 and 21 the buttons are enabled, so these clicks really arrive and the
            // row must still be unchanged afterwards. In mode 22 Qt ignores a click on a disabled
            // button.
            v->openButton()->click(); // carries no action
            v->storeButton()->click();
        });
        dmo_->ui().showModal(f);
        EXPECT_EQ(diagram(73), ilk);
    }
}

TEST_F(PdfBelgeTest, AttachmentPaneShowsStoresAndPrintsEachRowsFile)
{
    sql(QStringLiteral("CREATE TABLE DENEMEEKLERI (ID INTEGER NOT NULL PRIMARY KEY, EKTANIMI VARCHAR(30), "
                       "EK BLOB SUB_TYPE 0 SEGMENT SIZE 80)"));
    const QByteArray bes = ornekPdf(5);
    yaz(QStringLiteral("INSERT INTO DENEMEEKLERI (ID, EKTANIMI, EK) VALUES (1, 'Sertifika', ?)"),
        {ornekPdf(2)});
    yaz(QStringLiteral("INSERT INTO DENEMEEKLERI (ID, EKTANIMI) VALUES (2, 'Boş Ek')"), {});
    // Declared before the pane, which gets its address, so it is destroyed after the pane.
    kivra::db::DataSet ekler;
    ekler.setSelectSql(QStringLiteral("SELECT * FROM DENEMEEKLERI ORDER BY ID"));
    // ID is the key by which an update finds its row, so storing changes one attachment only.
    ekler.setUpdateTable(QStringLiteral("DENEMEEKLERI"), {QStringLiteral("ID")});
    kivra::pdf::PdfAttachmentPane pane(&ekler, QStringLiteral("EKTANIMI"), QStringLiteral("EK"));
    QStringList hatalar;
    pane.showError = [&](const QString& s) { hatalar << s; };
    pane.showDialog = [&](QDialog* d) { return dmo_->ui().showModal(d); };
    auto* v = pane.view();
    EXPECT_EQ(v->zoomItems(), (QStringList{QStringLiteral("25%"), QStringLiteral("50%"),
                                           QStringLiteral("75%"), QStringLiteral("100%")}));
    // The refused call still leaves bes.pdf on disk, because dosyaYaz runs first. The later
    // openFile relies on that.
    EXPECT_FALSE(pane.openFile(dosyaYaz(evKlasoru() + QStringLiteral("/bes.pdf"), bes))); // list closed

    // Opening the data set is enough to fill the view; nothing is called on the pane in between.
    ASSERT_TRUE(ekler.open());
    EXPECT_EQ(v->pageCount(), 2);
    pane.resize(1000, 600);
    pane.show();
    EXPECT_TRUE(ekranGoruntusu(&pane, QStringLiteral("pdf-ekler")));
    // Index 3 is "100%" in the list checked above. It moves the zoom away from index 1, "50%", so
    // the reset on the next row can be seen.
    v->zoomBox()->setCurrentIndex(3);
    ekler.next(); // the empty attachment: nothing shown, zoom back to "50%"
    EXPECT_FALSE(v->hasDocument());
    EXPECT_EQ(v->zoomBox()->currentIndex(), 1);
    EXPECT_FALSE(pane.store());
    EXPECT_FALSE(pane.openFile(dosyaYaz(evKlasoru() + QStringLiteral("/bozuk.pdf"), "bozuk")));
    // Exactly one message: neither the call on the closed list nor the store without a document
    // reported an error.
    EXPECT_EQ(hatalar, QStringList{QStringLiteral("PDF Dosyası Açılamadı.")});
    ASSERT_TRUE(pane.openFile(evKlasoru() + QStringLiteral("/bes.pdf")));
    ASSERT_TRUE(pane.store());
    EXPECT_EQ(deger(QStringLiteral("SELECT EK FROM DENEMEEKLERI WHERE ID = 2")).toByteArray(), bes);
    // Storing must write the blob and leave the row's other column as it was.
    EXPECT_EQ(deger(QStringLiteral("SELECT EKTANIMI FROM DENEMEEKLERI WHERE ID = 2")).toString(),
              QStringLiteral("Boş Ek"));

    const QString dosya = evKlasoru() + QStringLiteral("/ek.pdf");
    yaziciCevabi(dosya, 4, 5);
    ui_->pencereler[QStringLiteral("QPrintDialog")] =
        [inner = ui_->pencereler[QStringLiteral("QPrintDialog")]](QDialog* d) {
            auto* pd = static_cast<QPrintDialog*>(d);
            EXPECT_FALSE(pd->testOption(QAbstractPrintDialog::PrintToFile)); // attachments print on paper
            EXPECT_EQ(pd->printer()->docName(), QStringLiteral("PDF Ek Yazdırma"));
            return inner(d);
        };
    EXPECT_TRUE(pane.print());
    // Row 2 now holds the five-page file, so pages 4 and 5 exist to be printed.
    basilanSayfalar(dosya, {4, 5});

    // Moving back must load row 1 again: two pages, not the five of the row just printed.
    ekler.first();
    EXPECT_EQ(v->pageCount(), 2);
    ekler.close();
    EXPECT_FALSE(v->hasDocument());
}
