/*
 * Shows one page of a PdfDocument as a picture in a scroll area and prints page ranges. Loading,
 * paging and zooming change document_, page_ or the zoom box and then call render(), which redraws
 * from those three. page_ is 0 while no document is open and otherwise runs from 1 to the page
 * count.
 */
#include "PdfView.h"

#include <QComboBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>

namespace kivra::pdf
{

PdfView::PdfView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);
    open_ = new QPushButton(QStringLiteral("PDF Dosya Aç"), this);
    previous_ = new QPushButton(QStringLiteral("Önceki Sayfa"), this);
    next_ = new QPushButton(QStringLiteral("Sonraki Sayfa"), this);
    store_ = new QPushButton(QStringLiteral("PDF Dosyasını Tabloya Kaydet"), this);
    print_ = new QPushButton(QStringLiteral("Yazdır"), this);
    zoom_ = new QComboBox(this);
    pageLabel_ = new QLabel(this);
    for (QPushButton* b : {open_, previous_, next_, store_, print_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(b->sizeHint().width() + 12);
    }
    bar->addWidget(open_);
    bar->addWidget(previous_);
    bar->addWidget(next_);
    bar->addWidget(store_);
    bar->addWidget(print_);
    bar->addWidget(zoom_);
    bar->addWidget(pageLabel_);
    bar->addStretch(1);
    layout->addLayout(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    picture_ = new QLabel;
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(picture_);
    // The label keeps the size that render() gives it, so the scroll area shows bars when the page
    // is larger than the window.
    scroll_->setWidgetResizable(false);
    layout->addWidget(scroll_, 1);
    // This call already renders, so the scroll area, picture and page label must exist before it.
    setZoomItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                  QStringLiteral("150%"), QStringLiteral("175%"), QStringLiteral("200%")});
    connect(open_, &QPushButton::clicked, this, &PdfView::openClicked);
    connect(store_, &QPushButton::clicked, this, &PdfView::storeClicked);
    connect(print_, &QPushButton::clicked, this, &PdfView::printClicked);
    connect(next_, &QPushButton::clicked, this, &PdfView::nextPage);
    connect(previous_, &QPushButton::clicked, this, &PdfView::previousPage);
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { render(); });
    render();
}

// Selects item 1, or item 0 in a list of one. An empty list leaves index -1, which zoomIndex()
// turns into 0, so rendering still has a resolution of 24 dpi.
void PdfView::setZoomItems(const QStringList& items)
{
    // Clearing and filling the box would otherwise fire currentIndexChanged and render for each
    // step; one render() at the end is enough.
    const QSignalBlocker block(zoom_);
    zoom_->clear();
    zoom_->addItems(items);
    zoom_->setCurrentIndex(std::min(1, int(items.size()) - 1));
    render();
}

QStringList PdfView::zoomItems() const
{
    QStringList items;
    for (int i = 0; i < zoom_->count(); ++i)
        items << zoom_->itemText(i);
    return items;
}

int PdfView::zoomIndex() const
{
    return std::max(0, zoom_->currentIndex());
}

void PdfView::setZoomIndex(int index)
{
    if (index >= 0 && index < zoom_->count()) zoom_->setCurrentIndex(index);
}

// Empty bytes count as success with nothing open, so a row without a file is not an error.
bool PdfView::loadBytes(const QByteArray& bytes)
{
    {
        // The zoom reset is kept silent because document_ still holds the previous file here and
        // would be rendered once more for nothing.
        const QSignalBlocker block(zoom_);
        zoom_->setCurrentIndex(std::min(1, zoom_->count() - 1));
    }
    document_.close();
    page_ = 0;
    bool ok = true;
    if (!bytes.isEmpty()) {
        ok = document_.load(bytes);
        if (ok) page_ = 1;
    }
    render();
    return ok;
}

// Unlike loadBytes(), this keeps the zoom the user has chosen.
bool PdfView::openFile(const QString& path)
{
    document_.close();
    page_ = 0;
    const bool ok = !path.isEmpty() && document_.loadFile(path);
    if (ok) page_ = 1;
    render();
    return ok;
}

void PdfView::clear()
{
    document_.close();
    page_ = 0;
    render();
}

void PdfView::nextPage()
{
    if (!document_.isOpen() || page_ >= document_.pageCount()) return;
    ++page_;
    render();
}

void PdfView::previousPage()
{
    if (!document_.isOpen() || page_ <= 1) return;
    --page_;
    render();
}

// Scrolls to the top left, then draws the page at the zoom's resolution. A page 595 points wide at
// item 1 (48 dpi) becomes 595 * 48 / 72 = 396 pixels wide after rounding down.
void PdfView::render()
{
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
    shown_ = document_.isOpen() ? document_.render(page_, dpi()) : QImage();
    // No document and a page that fails to render end the same way: no picture, no size and no
    // page label.
    if (shown_.isNull()) {
        picture_->setPixmap(QPixmap());
        picture_->resize(0, 0);
        pageLabel_->clear();
        return;
    }
    picture_->setPixmap(QPixmap::fromImage(shown_));
    picture_->resize(shown_.size());
    pageLabel_->setText(QStringLiteral("Sayfa %1 / %2").arg(page_).arg(document_.pageCount()));
}

bool PdfView::printWithDialog(const QString& title, bool toFile,
                              const std::function<int(QDialog*)>& showDialog)
{
    if (!document_.isOpen()) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setFromTo(1, document_.pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PdfPrintDialog"));
    dialog.setMinMax(1, document_.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, toFile);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    const int result = showDialog ? showDialog(&dialog) : dialog.exec();
    if (result != QDialog::Accepted) return false;
    int from = 1, to = document_.pageCount();
    // A page range counts only with a first page above 0; a missing last page means that single
    // page, so from 3 and to 0 prints page 3. Other choices, apart from the current page, print
    // the whole document.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = printer.toPage() > 0 ? printer.toPage() : from;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = page_;
    }
    return printPages(document_, printer, from, to, title);
}

} // namespace kivra::pdf
