/*
 * Shows a prepared report page by page and lets the user navigate, search, zoom, print, export,
 * mail or reload it. The dialog owns the prepared report and the page widget paints from a
 * reference to it, so a new report has to be assigned into the same member. Page and zoom changes
 * go through setPage(), which clamps the index, resizes the widget and refreshes the status text.
 * A layout change prepares the report again and ends in setPrepared(), which clears the search
 * state and rebuilds the outline. Layout changes need live data, so they are disabled once a saved
 * report has been opened.
 */
#include "PreviewDialog.h"
#include "MailSender.h"
#include "platform/widgets/DialogFolder.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace kivra::report
{

// The widget that paints one page. It owns nothing: prepared_ refers to the dialog's own member,
// and the dialog and scroll area are plain pointers to objects that outlive it. Report positions
// are in millimetres here and become pixels at painting.
class PageView : public QWidget
{
public:
    PageView(const PreparedReport& prepared, PreviewDialog* owner, QScrollArea* parent)
        : QWidget(parent), prepared_(prepared), owner_(owner), scroll_(parent)
    {
    }
    // Written by the dialog before it calls setPage() or update(). A null rectangle means that no
    // highlight is drawn.
    QRectF mark; // millimetres
    // Stores the page and zoom, then sizes the widget so that the scroll area gets the right
    // range. The page number is not checked here; setPage() has already clamped it.
    void show(int page, double zoom)
    {
        page_ = page;
        zoom_ = zoom;
        if (!prepared_.layout) return; // nothing opened yet
        const double k = pixelsPerMm();
        // At 96 dots an inch and zoom 1 a millimetre is about 3.78 pixels, so an A4 page of 210 x
        // 297 mm becomes 796 x 1125 pixels, counting the two extra pixels each way.
        resize(qRound(prepared_.layout->pageWidth * k) + 2, qRound(prepared_.layout->pageHeight * k) + 2);
        update();
    }
    // Includes the zoom, so it suits the widget's size. paintEvent() needs the factor without the
    // zoom, because there the painter itself is scaled.
    double pixelsPerMm() const { return logicalDpiX() / 25.4 * zoom_; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (owner_->tool() == PreviewDialog::Tool::Hand && event->button() == Qt::LeftButton) {
            // Global coordinates are needed because scrolling moves this widget under the pointer;
            // positions relative to the widget would shift with each scroll and make the drag
            // jump.
            dragFrom_ = event->globalPosition().toPoint();
            setCursor(Qt::ClosedHandCursor);
        } else if (owner_->tool() == PreviewDialog::Tool::Zoom) {
            // The right button zooms out and any other button zooms in. The step goes through the
            // dialog's zoom box, which then calls show() again.
            owner_->zoomStep(event->button() == Qt::RightButton ? -1 : 1);
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Uses buttons(), the set of buttons held down, since a move event has no button of its
        // own.
        if (owner_->tool() != PreviewDialog::Tool::Hand || !(event->buttons() & Qt::LeftButton)) return;
        const QPoint now = event->globalPosition().toPoint();
        const QPoint delta = now - dragFrom_;
        dragFrom_ = now;
        // The scroll bar moves against the pointer: dragging 10 pixels to the right lowers the
        // value by 10, so the page follows the hand. The scroll bar limits the value to its range.
        scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->value() - delta.x());
        scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->value() - delta.y());
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (owner_->tool() == PreviewDialog::Tool::Hand) setCursor(Qt::OpenHandCursor);
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!prepared_.layout) return;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::gray);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // Fonts follow the device resolution: scale the painter for the zoom.
        painter.scale(zoom_, zoom_);
        // Leaves the zoom out because painter.scale() has already applied it. Using pixelsPerMm()
        // here would apply the zoom twice.
        const double k = logicalDpiX() / 25.4;
        prepared_.paintPage(painter, page_, k);
        // Painted after the page with a half-transparent fill, so the text found stays readable
        // beneath the mark.
        if (!mark.isNull()) {
            painter.setPen(QPen(QColor(230, 120, 0), 1));
            painter.setBrush(QColor(255, 230, 0, 90));
            painter.drawRect(QRectF(mark.x() * k, mark.y() * k, mark.width() * k, mark.height() * k));
        }
    }

private:
    const PreparedReport& prepared_;
    PreviewDialog* owner_;
    QScrollArea* scroll_;
    QPoint dragFrom_;
    int page_ = 0;
    double zoom_ = 1;
};

// Builds the toolbar, outline and page view, then shows the first page. The order matters:
// setPage() and fillOutline() use view_, zoom_, status_ and outline_, so these must exist before
// either is called.
PreviewDialog::PreviewDialog(Report& report, PreparedReport prepared, QWidget* parent)
    : QDialog(parent), report_(report), prepared_(std::move(prepared))
{
    setWindowTitle(QStringLiteral("Baskı Önizleme"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(960, 1000);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar);
    bar->addAction(QIcon::fromTheme(QStringLiteral("document-print")), QStringLiteral("Yazdır..."), this,
                   &PreviewDialog::print);
    bar->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Aç..."), this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Hazır Rapor Aç"),
                                                          kivra::widgets::dialogFolder(),
                                                          QStringLiteral("Hazır rapor (*.kpr)"));
        QString error;
        if (!path.isEmpty() && !openFrom(path, &error)) QMessageBox::critical(this, windowTitle(), error);
    });
    bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Kaydet..."), this,
                   [this] {
                       const QString path = QFileDialog::getSaveFileName(
                           this, QStringLiteral("Hazır Raporu Kaydet"), kivra::widgets::dialogFolder(),
                           QStringLiteral("Hazır rapor (*.kpr)"), nullptr, QFileDialog::DontConfirmOverwrite);
                       QString error;
                       if (!path.isEmpty() && !saveTo(path, &error))
                           QMessageBox::critical(this, windowTitle(), error);
                   });
    pageSetup_ = bar->addAction(QStringLiteral("Sayfa Düzeni..."), this, &PreviewDialog::pageSetupDialog);
    auto* exportButton = new QToolButton(bar);
    exportButton->setText(QStringLiteral("Dışa Aktar"));
    exportButton->setPopupMode(QToolButton::InstantPopup);
    exportButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(exportButton);
    const std::pair<const char*, Report::Export> exports[] = {
        {"PDF Dosyası...", Report::Export::Pdf},
        {"HTML Sayfası...", Report::Export::Html},
        {"ODF Metin Belgesi...", Report::Export::Odt},
        {"Düz Metin...", Report::Export::Text},
        {"CSV Dosyası...", Report::Export::Csv},
        {"Excel Tablosu (XLSX)...", Report::Export::Xlsx},
        {"Excel 97 Tablosu (XLS)...", Report::Export::Xls},
        {"PNG Resim...", Report::Export::Png},
        {"JPEG Resim...", Report::Export::Jpeg},
        {"RTF Belgesi...", Report::Export::Rtf},
        {"XML Dosyası...", Report::Export::Xml},
        {"ODF Hesap Tablosu (ODS)...", Report::Export::Ods},
        {"Nokta Vuruşlu Yazıcı (Metin)...", Report::Export::DotMatrix}};
    // The kind is copied into the lambda because the menu action fires long after this loop and
    // its array are gone.
    for (const auto& [text, kind] : exports)
        menu->addAction(QString::fromUtf8(text), this, [this, k = kind] { exportAs(k); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("E-posta ile Gönder (PDF)..."), this, &PreviewDialog::sendByMail);
    exportButton->setMenu(menu);
    bar->addWidget(exportButton);
    // Quick exports: the common ones one click away.
    const auto quick = [&](const QString& text, const QString& tip, auto slot) {
        QAction* a = bar->addAction(text, this, slot);
        a->setToolTip(tip);
        // A toolbar makes its own button for an action, so the text-only style has to be set on
        // that button and not on the action. The cast gives null for any other kind of widget.
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    };
    quick(QStringLiteral("PDF"), QStringLiteral("PDF Dosyasına Aktar"),
          [this] { exportAs(Report::Export::Pdf); });
    quick(QStringLiteral("XLSX"), QStringLiteral("Excel Tablosuna Aktar"),
          [this] { exportAs(Report::Export::Xlsx); });
    quick(QStringLiteral("E-posta"), QStringLiteral("E-posta ile Gönder"), [this] { sendByMail(); });
    bar->addSeparator();
    auto* toolsButton = new QToolButton(bar);
    toolsButton->setText(QStringLiteral("Araçlar"));
    toolsButton->setPopupMode(QToolButton::InstantPopup);
    toolsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* tools = new QMenu(toolsButton);
    auto* toolGroup = new QActionGroup(tools);
    const std::pair<const char*, Tool> toolItems[] = {{"Seçim", Tool::None},
                                                      {"El Aracı (sürükleyerek kaydır)", Tool::Hand},
                                                      {"Büyüteç (sağ tık küçültür)", Tool::Zoom}};
    for (const auto& [text, t] : toolItems) {
        QAction* a = tools->addAction(QString::fromUtf8(text), this, [this, t = t] { setTool(t); });
        a->setCheckable(true);
        a->setChecked(t == Tool::None);
        // The tool's number is kept as action data, by which setTool() finds the entry to check
        // when the tool is changed from code.
        a->setData(int(t));
        toolGroup->addAction(a);
    }
    toolsButton->setMenu(tools);
    bar->addWidget(toolsButton);
    edit_ = bar->addAction(QIcon::fromTheme(QStringLiteral("document-edit")), QStringLiteral("Düzenle..."),
                           this, &PreviewDialog::editLayout);
    bar->addSeparator();
    bar->addAction(style()->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("İlk"), this,
                   [this] { setPage(0); });
    bar->addAction(style()->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("Önceki"), this,
                   [this] { setPage(page_ - 1); });
    bar->addAction(style()->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("Sonraki"), this,
                   [this] { setPage(page_ + 1); });
    bar->addAction(style()->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Son"), this,
                   [this] { setPage(prepared_.pageCount() - 1); });
    status_ = new QLabel(bar);
    status_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(status_);
    bar->addSeparator();
    zoom_ = new QComboBox(bar);
    // The factor is stored beside the label, so setPage() reads 1.25 for "%125" without parsing
    // the text.
    for (int z : {50, 75, 100, 125, 150, 200})
        zoom_->addItem(QStringLiteral("%%1").arg(z), z / 100.0);
    // Index 2 is 100 percent. It is chosen before the change signal is connected further down,
    // because the handler calls setPage(), which needs a view_ that does not exist yet.
    zoom_->setCurrentIndex(2);
    bar->addWidget(zoom_);
    findText_ = new QLineEdit(bar);
    findText_->setPlaceholderText(QStringLiteral("Bul..."));
    findText_->setMaximumWidth(160);
    bar->addWidget(findText_);
    connect(findText_, &QLineEdit::returnPressed, this, [this] {
        if (!find(findText_->text()))
            QMessageBox::information(this, windowTitle(), QStringLiteral("Aranan metin bulunamadı."));
    });
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    bar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Kapat"), this,
                   &QDialog::reject);

    auto* split = new QSplitter(this);
    outline_ = new QTreeWidget(split);
    outline_->setHeaderLabel(QStringLiteral("Ana Hat"));
    connect(outline_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        // Drops the visible mark but keeps foundPage_ and foundIndex_, so a search started on the
        // page of the last hit still goes on from that hit.
        found_ = QRectF();
        view_->mark = QRectF();
        setPage(it->data(0, Qt::UserRole).toInt());
    });
    scroll_ = new QScrollArea(split);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Hands over a reference to the prepared_ member. setPrepared() assigns into that member,
    // which keeps the reference valid when the report is replaced.
    view_ = new PageView(prepared_, this, scroll_);
    scroll_->setWidget(view_);
    split->addWidget(outline_);
    split->addWidget(scroll_);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 740});
    layout->addWidget(split, 1);
    fillOutline();
    // Connected only now that view_ exists. Choosing another zoom shows the current page again at
    // the new factor.
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { setPage(page_); });
    setPage(0);
}

void PreviewDialog::setPage(int page)
{
    // Clamping lets the toolbar pass page_ - 1 or page_ + 1 unchecked. On a report of 5 pages, 5
    // becomes 4 and -1 becomes 0; with no pages the result is 0.
    page_ = qBound(0, page, qMax(0, prepared_.pageCount() - 1));
    view_->show(page_, zoom_->currentData().toDouble());
    updateStatus();
}

void PreviewDialog::updateStatus()
{
    // Page numbers are shown from 1, and an empty report reads 0 / 0.
    status_->setText(QStringLiteral("Sayfa %1 / %2")
                         .arg(prepared_.pageCount() ? page_ + 1 : 0)
                         .arg(prepared_.pageCount()));
}

bool PreviewDialog::find(const QString& text)
{
    if (text.isEmpty() || prepared_.pageCount() == 0) return false;
    // From the item after the last one found (or the start of the page shown), over every page once.
    int page = foundPage_ == page_ ? page_ : page_;
    // Continues just past the last hit while its page is still shown: after a hit at index 5 the
    // search starts at 6. If the user has moved to another page, it starts at that page's first
    // item.
    size_t from = foundPage_ == page_ ? foundIndex_ + 1 : 0;
    // Runs one step more than there are pages so that the starting page is visited twice, the
    // second time from its first item. With 3 pages and a start at page 1 the order is 1, 2, 0, 1,
    // so a single hit is found again on a repeated search.
    for (int step = 0; step <= prepared_.pageCount(); ++step) {
        const auto& items = prepared_.pages[size_t(page)];
        for (size_t i = from; i < items.size(); ++i)
            if (items[i].text.contains(text, Qt::CaseInsensitive)) {
                // The hit is recorded before setPage(), which repaints the page with the new mark.
                foundPage_ = page;
                foundIndex_ = i;
                found_ = items[i].rect;
                view_->mark = found_;
                setPage(page);
                return true;
            }
        page = (page + 1) % prepared_.pageCount();
        from = 0;
    }
    // A failed search removes the old mark and leaves the page shown as it is, so a plain repaint
    // is enough.
    found_ = QRectF();
    view_->mark = QRectF();
    view_->update();
    return false;
}

void PreviewDialog::fillOutline()
{
    outline_->clear();
    std::vector<QTreeWidgetItem*> parents;
    for (const OutlineEntry& e : prepared_.outline) {
        // parents holds the chain of open tree items, one for each level. Cutting it to the
        // entry's level leaves the parent at the back: for levels 0, 1, 1, 0 the third entry hangs
        // under the first, and the fourth starts a new top item.
        parents.resize(size_t(qMax(0, e.level)));
        auto* it = parents.empty() ? new QTreeWidgetItem(outline_) : new QTreeWidgetItem(parents.back());
        it->setText(0, e.text);
        it->setToolTip(0, e.text);
        // The page index travels with the tree item; the click handler in the constructor reads it
        // back from the same role.
        it->setData(0, Qt::UserRole, e.page);
        parents.push_back(it);
    }
    outline_->expandToDepth(0);
    outline_->setVisible(!prepared_.outline.empty());
    // The outline is as wide as its entries, up to a third of the window; longer ones scroll.
    if (auto* split = qobject_cast<QSplitter*>(outline_->parentWidget());
        split && outline_->isVisibleTo(this)) {
        outline_->resizeColumnToContents(0);
        // The width the entries need: the column, the frame on both sides, a vertical scroll bar
        // and a small gap.
        const int need = outline_->columnWidth(0) + 2 * outline_->frameWidth() +
                         outline_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
        // During construction the splitter has not been laid out and may be narrower than the
        // dialog, so the larger of the two widths counts.
        const int total = qMax(split->width(), width());
        // With a total of 960 the outline gets between 220 and 320. The inner qMax keeps the upper
        // bound from falling below 220 in a narrow window, where 600 / 3 would give 200.
        const int w = qBound(220, need, qMax(220, total / 3));
        split->setSizes({w, qMax(1, total - w)});
    }
}

// The one place where the report shown is replaced. Everything that points into the old pages,
// such as the search hit, the mark and the outline, is reset before the first page is shown.
void PreviewDialog::setPrepared(PreparedReport prepared)
{
    prepared_ = std::move(prepared);
    found_ = QRectF();
    // No page has the index -1, so the next search starts at the top of the page shown.
    foundPage_ = -1;
    view_->mark = QRectF();
    fillOutline();
    pageSetup_->setEnabled(canSetUpPage());
    edit_->setEnabled(canSetUpPage());
    setPage(0);
}

void PreviewDialog::setTool(Tool tool)
{
    tool_ = tool;
    view_->setCursor(tool == Tool::Hand   ? Qt::OpenHandCursor
                     : tool == Tool::Zoom ? Qt::PointingHandCursor
                                          : Qt::ArrowCursor);
    // Only the tool entries are both checkable and carry data, which tells them from the other
    // actions. setChecked() does not emit triggered(), so this does not call setTool() again.
    for (QAction* a : findChildren<QAction*>())
        if (a->isCheckable() && a->data().isValid()) a->setChecked(a->data().toInt() == int(tool));
}

void PreviewDialog::zoomStep(int steps)
{
    // Moves along the list of zoom factors and stops at either end. The index change triggers the
    // combo box handler, which repaints the page.
    zoom_->setCurrentIndex(qBound(0, zoom_->currentIndex() + steps, zoom_->count() - 1));
}

void PreviewDialog::editLayout()
{
    // A report opened from a file has no live data to prepare from, so the request is ignored.
    if (!canSetUpPage()) return;
    if (report_.design(this)) setPrepared(report_.prepare());
}

bool PreviewDialog::saveTo(const QString& path, QString* error) const
{
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(prepared_.save()) >= 0 && file.commit()) return true;
    if (error) *error = QStringLiteral("Dosya yazılamadı: %1").arg(path);
    return false;
}

bool PreviewDialog::openFrom(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Dosya açılamadı: %1").arg(path);
        return false;
    }
    PreparedReport prepared;
    // Loads into a local object, so a bad file leaves the report shown untouched.
    if (!PreparedReport::load(file.readAll(), prepared, error)) return false;
    // Must be set before setPrepared(), which asks canSetUpPage() whether to enable the page setup
    // and edit actions.
    loaded_ = true;
    setPrepared(std::move(prepared));
    return true;
}

// Changes the layout of the report itself, not a copy, so the new size and margins also hold for
// later runs and for the designer.
void PreviewDialog::setUpPage(double width, double height, const QMarginsF& margins)
{
    if (!canSetUpPage()) return;
    Layout& l = report_.layout();
    l.pageWidth = qBound(20.0, width, 2000.0);
    l.pageHeight = qBound(20.0, height, 2000.0);
    // A margin stops 5 mm short of the middle of the page, which keeps at least 10 mm between
    // opposite margins. The smallest page of 20 mm allows margins of up to 5 mm, so the upper
    // bound cannot turn negative. The page size must be set first, since the bounds come from it.
    l.marginLeft = qBound(0.0, margins.left(), l.pageWidth / 2 - 5);
    l.marginTop = qBound(0.0, margins.top(), l.pageHeight / 2 - 5);
    l.marginRight = qBound(0.0, margins.right(), l.pageWidth / 2 - 5);
    l.marginBottom = qBound(0.0, margins.bottom(), l.pageHeight / 2 - 5);
    setPrepared(report_.prepare());
}

void PreviewDialog::pageSetupDialog()
{
    const Layout& l = report_.layout();
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Sayfa Düzeni"));
    auto* form = new QFormLayout(&dialog);
    auto* paper = new QComboBox(&dialog);
    const struct {
        const char* name;
        double w, h;
    } papers[] = {{"A4", 210, 297}, {"A5", 148, 210}, {"A3", 297, 420}, {"Letter", 215.9, 279.4}};
    for (const auto& p : papers)
        paper->addItem(QString::fromLatin1(p.name));
    auto* landscape = new QCheckBox(QStringLiteral("Yatay"), &dialog);
    landscape->setChecked(l.pageWidth > l.pageHeight);
    // Paper is recognised by its shorter side, so a landscape page of 297 x 210 still matches A4.
    // The 1 mm tolerance keeps A4 (210) and Letter (215.9) apart.
    const double shortSide = qMin(l.pageWidth, l.pageHeight);
    // When no size matches, the box stays on its first entry, A4, and accepting the dialog then
    // sets that size.
    for (int i = 0; i < int(std::size(papers)); ++i)
        if (qAbs(papers[i].w - shortSide) < 1) paper->setCurrentIndex(i);
    QDoubleSpinBox* margins[4];
    const double values[] = {l.marginLeft, l.marginTop, l.marginRight, l.marginBottom};
    const char* const names[] = {"Sol kenar:", "Üst kenar:", "Sağ kenar:", "Alt kenar:"};
    form->addRow(QStringLiteral("Kağıt:"), paper);
    form->addRow(QString(), landscape);
    for (int i = 0; i < 4; ++i) {
        margins[i] = new QDoubleSpinBox(&dialog);
        margins[i]->setRange(0, 100);
        margins[i]->setSuffix(QStringLiteral(" mm"));
        margins[i]->setValue(values[i]);
        form->addRow(QString::fromUtf8(names[i]), margins[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İptal"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A caller may supply showModal to run dialogs its own way; without it the dialog runs its own
    // loop.
    const int answer = report_.showModal ? report_.showModal(&dialog) : dialog.exec();
    if (answer != QDialog::Accepted) return;
    const auto& p = papers[paper->currentIndex()];
    const bool across = landscape->isChecked();
    // The table lists portrait sizes, so landscape swaps the two: A4 becomes 297 wide and 210
    // high. The margins keep their sides.
    setUpPage(across ? p.h : p.w, across ? p.w : p.h,
              QMarginsF(margins[0]->value(), margins[1]->value(), margins[2]->value(), margins[3]->value()));
}

void PreviewDialog::print()
{
    if (!prepared_.layout) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(
        QPageSize(QSizeF(prepared_.layout->pageWidth, prepared_.layout->pageHeight), QPageSize::Millimeter));
    // Places the origin at the paper's edge. The prepared positions already include the layout's
    // margins, so printer margins must not be added to them.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, qMax(1, prepared_.pageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    int from = 0, to = prepared_.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        // The dialog counts pages from 1 and the report from 0, so pages 2 to 4 become indexes 1
        // to 3. The bounds keep the range inside the report.
        from = qMax(0, printer.fromPage() - 1);
        to = qMin(to, printer.toPage() - 1);
    }
    QPainter painter(&printer);
    // Device dots for a millimetre: at 1200 dots an inch this is about 47.2. paintPage() takes the
    // same kind of factor for the screen.
    const double k = printer.resolution() / 25.4;
    for (int p = from; p <= to; ++p) {
        // The painter starts on a page of its own, so a new one is asked for only between pages.
        if (p > from) printer.newPage();
        prepared_.paintPage(painter, p, k);
    }
}

void PreviewDialog::exportAs(Report::Export kind)
{
    // Indexed by the numeric value of the export kind, so the order has to follow the enum and not
    // the order of the export menu. A new kind needs an entry at its own position.
    static const char* const filters[] = {"PDF (*.pdf)",     "HTML (*.html)",  "ODF (*.odt)", "Metin (*.txt)",
                                          "CSV (*.csv)",     "Excel (*.xlsx)", "PNG (*.png)", "JPEG (*.jpg)",
                                          "RTF (*.rtf)",     "XML (*.xml)",    "ODS (*.ods)", "Metin (*.prn)",
                                          "Excel 97 (*.xls)"};
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Dışa Aktar"), kivra::widgets::dialogFolder(),
        QString::fromLatin1(filters[int(kind)]), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty()) exportFile(kind, path);
}

bool PreviewDialog::exportFile(Report::Export kind, const QString& path)
{
    QProgressDialog progress(QStringLiteral("Rapor dışa aktarılıyor..."), QStringLiteral("İptal"), 0,
                             qMax(1, prepared_.pageCount()), this);
    progress.setWindowTitle(QStringLiteral("Dışa Aktarma"));
    progress.setWindowModality(Qt::WindowModal);
    // Shows the window at once. Automatic closing and resetting are off because the window is
    // closed by hand after the export has returned.
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    QString error;
    // Called by the export with its progress. Events are processed here so that the cancel button
    // works while the export runs on this thread; returning false asks the export to stop.
    const bool ok = Report::exportPrepared(prepared_, kind, path, &error, [&progress](int done, int total) {
        progress.setMaximum(qMax(1, total));
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    // Has to be read before close(), because closing a progress dialog raises its cancel signal
    // and the flag would then be set after a normal export too.
    const bool cancelled = progress.wasCanceled();
    progress.close();
    if (!ok) {
        // A cancelled export also returns false, but the user caused it, so no error is shown.
        if (!cancelled) showError(error);
        return false;
    }
    // The dot-matrix kind has written its text file by now and goes on to the printer; the other
    // kinds are finished.
    return kind != Report::Export::DotMatrix || printDotMatrix();
}

bool PreviewDialog::printDotMatrix()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Rapor"));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("DotMatrixPrintDialog"));
    const int answer = report_.showModal ? report_.showModal(&dialog) : dialog.exec();
    if (answer != QDialog::Accepted) return true; // saved; not printed
    QPainter painter;
    if (!painter.begin(&printer)) {
        showError(QStringLiteral("Yazıcıya yazdırılamadı."));
        return false;
    }
    // The text as a character printer puts it: fixed columns across, fixed lines down the page.
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const int lines = dotMatrixLinesPerPage(prepared_);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    // The font is measured at 100 pixels and then scaled so that the full number of columns fills
    // the width. If M is 60 wide at that size, 80 columns on a width of 2400 give 100 * 2400 / (80
    // * 60) = 50 pixels.
    font.setPixelSize(100);
    const double advance = QFontMetricsF(font, &printer).horizontalAdvance(u'M');
    font.setPixelSize(qMax(1, int(100 * area.width() / (DotMatrixColumns * advance))));
    painter.setFont(font);
    // Lines are spaced by the page height and not by the font, so the fixed number of lines fills
    // the page.
    const double lineHeight = area.height() / qMax(1, lines);
    const double ascent = QFontMetricsF(font, &printer).ascent();
    const QStringList pages = dotMatrixText(prepared_, DotMatrixColumns, lines).split(u'\f');
    for (int p = 0; p < pages.size(); ++p) {
        // A form feed after the last page leaves an empty piece at the end of the split. It is
        // skipped to avoid a blank sheet, unless it is the only piece.
        if (pages[p].isEmpty() && p == pages.size() - 1 && p > 0) break;
        if (p > 0) printer.newPage();
        const QStringList text = pages[p].split(u'\n');
        for (int i = 0; i < text.size(); ++i)
            painter.drawText(QPointF(area.left(), area.top() + i * lineHeight + ascent), text[i]);
    }
    return painter.end();
}

void PreviewDialog::showError(const QString& text)
{
    // A caller that sets a message handler receives the text in place of a message box.
    if (report_.message)
        report_.message(text);
    else
        QMessageBox::critical(this, windowTitle(), text);
}

void PreviewDialog::sendByMail()
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("E-posta ile Gönder"));
    auto* form = new QFormLayout(&dialog);
    auto* to = new QLineEdit(report_.mail.to, &dialog);
    to->setObjectName(QStringLiteral("to"));
    auto* subject = new QLineEdit(
        report_.mail.subject.isEmpty() ? QStringLiteral("Rapor") : report_.mail.subject, &dialog);
    subject->setObjectName(QStringLiteral("subject"));
    auto* body = new QPlainTextEdit(&dialog);
    auto* from =
        new QLabel(report_.mail.fromName + QStringLiteral(" <") + report_.mail.fromAddress + u'>', &dialog);
    form->addRow(QStringLiteral("Gönderen:"), from);
    form->addRow(QStringLiteral("Alıcı (virgülle ayırınız):"), to);
    form->addRow(QStringLiteral("Konu:"), subject);
    form->addRow(QStringLiteral("Mesaj:"), body);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Gönder"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İptal"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if ((report_.showModal ? report_.showModal(&dialog) : dialog.exec()) != QDialog::Accepted) return;
    // Lives until this method returns, so the PDF exists while the mail is being sent and is
    // removed with its directory afterwards.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Rapor.pdf"));
    QString error;
    MailMessage message;
    for (const QString& address : to->text().split(u',', Qt::SkipEmptyParts))
        message.to << address.trimmed();
    message.subject = subject->text();
    message.body = body->toPlainText();
    message.attachmentPath = pdf;
    // The export must succeed before the mail is tried. Both steps write into the same error text,
    // so the box shows the reason of the one that failed.
    if (!Report::exportPrepared(prepared_, Report::Export::Pdf, pdf, &error) ||
        !sendMail(report_.mail, message, &error))
        QMessageBox::critical(this, windowTitle(), error);
    else
        QMessageBox::information(this, windowTitle(), QStringLiteral("E-posta gönderilmiştir."));
}

} // namespace kivra::report
