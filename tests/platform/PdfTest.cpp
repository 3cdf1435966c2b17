/*
 * Checks PDF loading, rendering, printing and the page viewer on generated sample documents.
 * Sample pages have a colour tied to their page number, so a test recognises a page by the average
 * colour of its rendered picture. Printed output is loaded back through PdfDocument and recognised
 * in the same way.
 */
#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfView.h"
#include "tests/support/OrnekPdf.h"

#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kivra::pdf;

TEST(PdfDocument, LoadsBytesPagesAndRendersAtTheAskedResolution)
{
    const QByteArray veri = ornekPdf(3);
    PdfDocument d;
    ASSERT_TRUE(d.load(veri));
    EXPECT_EQ(d.pageCount(), 3);
    EXPECT_EQ(d.bytes(), veri); // the file as it was read
    // A4 is 595 x 842 points: at 48 dpi two thirds of that, at 96 four thirds.
    const struct {
        double dpi;
        QSize boyut;
    } durumlar[] = {
        {24, {198, 281}}, {48, {397, 561}}, {72, {595, 842}}, {96, {794, 1123}}, {168, {1389, 1965}}};
    for (const auto& c : durumlar) {
        const QImage im = d.render(2, c.dpi);
        // Sizes are points times dpi / 72: 595 * 48 / 72 = 396.7, listed as 397. One pixel of
        // slack lets the renderer round either way.
        EXPECT_LE(std::abs(im.width() - c.boyut.width()), 1) << c.dpi;
        EXPECT_LE(std::abs(im.height() - c.boyut.height()), 1) << c.dpi;
    }
    EXPECT_TRUE(yakinRenk(ortaRenk(d.render(2, 24)), ornekPdfRengi(2)));
    EXPECT_TRUE(d.render(0, 48).isNull());
    EXPECT_TRUE(d.render(4, 48).isNull());

    // Something that is not a PDF leaves nothing open.
    EXPECT_FALSE(d.load(QByteArrayLiteral("%PDF-1.4 bu bir PDF değil")));
    // The three-page document was open until now, so a failed load also has to drop the old pages
    // and bytes.
    EXPECT_FALSE(d.isOpen());
    EXPECT_EQ(d.pageCount(), 0);
    EXPECT_TRUE(d.bytes().isEmpty());
    EXPECT_FALSE(d.load({}));
    EXPECT_FALSE(d.loadFile(QStringLiteral("/yok/boyle/bir/dosya.pdf")));
}

TEST(PdfDocument, ZoomListResolutions)
{
    const int dpi[] = {24, 48, 72, 96, 120, 144, 168};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(zoomDpi(i), dpi[i]);
}

TEST(PdfDocument, PrintsExactlyTheChosenPages)
{
    QTemporaryDir dir;
    PdfDocument d;
    ASSERT_TRUE(d.load(ornekPdf(5)));
    // The range is cut to the document, so 0 to 9 prints pages 1 to 5. The range 4 to 2 holds no
    // page: printPages returns false and there is no output to examine.
    const struct {
        int from, to;
        QList<int> sayfalar;
    } durumlar[] = {{2, 3, {2, 3}}, {5, 5, {5}}, {0, 9, {1, 2, 3, 4, 5}}, {4, 2, {}}};
    int n = 0;
    for (const auto& c : durumlar) {
        const QString dosya = dir.filePath(QStringLiteral("baski%1.pdf").arg(n++));
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(dosya);
        yazici.setResolution(96); // pages are drawn as pictures: a low resolution keeps the test quick
        const bool basildi = printPages(d, yazici, c.from, c.to, QStringLiteral("PDF Ek Yazdırma"));
        EXPECT_EQ(basildi, !c.sayfalar.isEmpty());
        if (c.sayfalar.isEmpty()) continue;
        EXPECT_EQ(yazici.docName(), QStringLiteral("PDF Ek Yazdırma"));
        PdfDocument baski;
        ASSERT_TRUE(baski.loadFile(dosya));
        ASSERT_EQ(baski.pageCount(), c.sayfalar.size());
        // Output pages count from 1 whatever was chosen: for the range 2 to 3, printed page 1 has
        // to show the colour of page 2.
        for (int i = 0; i < c.sayfalar.size(); ++i)
            EXPECT_TRUE(yakinRenk(ortaRenk(baski.render(i + 1, 24)), ornekPdfRengi(c.sayfalar[i])))
                << "printed page " << i + 1 << " should be page " << c.sayfalar[i];
    }
}

TEST(PdfView, PagesWithinTheDocumentAndResetsOnEveryLoad)
{
    PdfView v;
    EXPECT_EQ(v.zoomBox()->count(), 7);
    ASSERT_TRUE(v.loadBytes(ornekPdf(3)));
    EXPECT_EQ(v.currentPage(), 1);
    // The list index picks the same resolutions as zoomDpi: 1 gives 48 dpi, 3 gives 96 and 6 gives
    // 168.
    EXPECT_EQ(v.zoomBox()->currentText(), QStringLiteral("50%"));
    EXPECT_EQ(v.dpi(), 48);
    v.previousButton()->click(); // on page 1: nothing changes
    EXPECT_EQ(v.currentPage(), 1);
    v.nextButton()->click();
    v.nextButton()->click();
    v.nextButton()->click(); // on the last page: stays
    EXPECT_EQ(v.currentPage(), 3);
    EXPECT_TRUE(yakinRenk(ortaRenk(v.preview()), ornekPdfRengi(3)));
    v.zoomBox()->setCurrentIndex(3);
    EXPECT_EQ(v.dpi(), 96);
    EXPECT_LE(std::abs(v.preview().width() - 794), 1);
    v.zoomBox()->setCurrentIndex(6);
    EXPECT_EQ(v.dpi(), 168);
    EXPECT_EQ(v.currentPage(), 3);

    // The next row: page 1 at "50%" again; an empty one shows nothing and pages nowhere.
    ASSERT_TRUE(v.loadBytes(ornekPdf(2)));
    EXPECT_EQ(v.currentPage(), 1);
    EXPECT_EQ(v.dpi(), 48);
    // Empty bytes count as success here, unlike in PdfDocument::load, and the current page becomes
    // 0, where the next button changes nothing. Bytes that aren't a PDF return false and leave no
    // preview either.
    EXPECT_TRUE(v.loadBytes({}));
    EXPECT_FALSE(v.hasDocument());
    EXPECT_TRUE(v.preview().isNull());
    v.nextButton()->click();
    EXPECT_EQ(v.currentPage(), 0);
    EXPECT_FALSE(v.loadBytes("bozuk"));
    EXPECT_TRUE(v.preview().isNull());
}
