#pragma once
#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>

class QPdfDocument;
class QPrinter;

namespace kivra::pdf
{

// Pixels of one rendered page at most (an A3 page at 300 dots per inch has 17.4 million).
inline constexpr double kMaxPagePixels = 16.0 * 1024 * 1024;

// One PDF file held in memory: loaded from its bytes or a file, paged from 1, each page rendered as a
// picture at a resolution. The bytes are kept exactly as they were read, so storing the document writes
// the file back unchanged.
class PdfDocument
{
public:
    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // False (and nothing open) when the bytes are not a PDF the engine can read.
    bool load(const QByteArray& bytes);
    bool loadFile(const QString& path);
    void close();

    bool isOpen() const { return open_; }
    int pageCount() const;
    // The file's bytes as loaded.
    const QByteArray& bytes() const { return bytes_; }
    // Page size in points (1/72 inch); page numbers start at 1.
    QSizeF pageSize(int page) const;
    // The page as a picture at `dpi` dots per inch, or at less where the picture would have more than
    // kMaxPagePixels; a null image for a page that is not there.
    QImage render(int page, double dpi) const;

private:
    std::unique_ptr<QPdfDocument> doc_;
    QByteArray bytes_;
    bool open_ = false;
};

// The zoom list of the PDF windows renders a page at 24 dots per inch for each step of the list:
// item 0 at 24, item 1 at 48, item 3 at 96 (true size on a 96-dpi screen).
constexpr int zoomDpi(int zoomIndex)
{
    return 24 * (zoomIndex + 1);
}

// Prints pages `from` to `to` (from 1, clamped to the document) on `printer`, one page per sheet,
// each fitted into the printable area and centred, turned when its orientation differs from the
// paper's; the job carries `title`. False when nothing could be printed.
bool printPages(const PdfDocument& document, QPrinter& printer, int from, int to, const QString& title);

} // namespace kivra::pdf
