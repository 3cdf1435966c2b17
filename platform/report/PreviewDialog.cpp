#include "PreviewDialog.h"
#include "MailSender.h"
#include "platform/widgets/DialogFolder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace kivra::report
{

class PageView : public QWidget
{
public:
    PageView(const PreparedReport& prepared, QWidget* parent) : QWidget(parent), prepared_(prepared) {}
    void show(int page, double zoom)
    {
        page_ = page;
        zoom_ = zoom;
        const double k = pixelsPerMm();
        resize(qRound(prepared_.layout->pageWidth * k) + 2, qRound(prepared_.layout->pageHeight * k) + 2);
        update();
    }
    double pixelsPerMm() const { return logicalDpiX() / 25.4 * zoom_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::gray);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // Fonts follow the device resolution: scale the painter for the zoom.
        painter.scale(zoom_, zoom_);
        prepared_.paintPage(painter, page_, logicalDpiX() / 25.4);
    }

private:
    const PreparedReport& prepared_;
    int page_ = 0;
    double zoom_ = 1;
};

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
    auto* exportButton = new QToolButton(bar);
    exportButton->setText(QStringLiteral("Dışa Aktar"));
    exportButton->setPopupMode(QToolButton::InstantPopup);
    exportButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(exportButton);
    const std::pair<const char*, Report::Export> exports[] = {
        {"PDF Dosyası...", Report::Export::Pdf},       {"HTML Sayfası...", Report::Export::Html},
        {"ODF Metin Belgesi...", Report::Export::Odt}, {"Düz Metin...", Report::Export::Text},
        {"CSV Dosyası...", Report::Export::Csv},       {"Excel Tablosu (XLSX)...", Report::Export::Xlsx},
        {"PNG Resim...", Report::Export::Png},         {"JPEG Resim...", Report::Export::Jpeg}};
    for (const auto& [text, kind] : exports)
        menu->addAction(QString::fromUtf8(text), this, [this, k = kind] { exportAs(k); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("E-posta ile Gönder (PDF)..."), this, &PreviewDialog::sendByMail);
    exportButton->setMenu(menu);
    bar->addWidget(exportButton);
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
    for (int z : {50, 75, 100, 125, 150, 200})
        zoom_->addItem(QStringLiteral("%%1").arg(z), z / 100.0);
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

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PageView(prepared_, scroll_);
    scroll_->setWidget(view_);
    layout->addWidget(scroll_, 1);
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { setPage(page_); });
    setPage(0);
}

void PreviewDialog::setPage(int page)
{
    page_ = qBound(0, page, qMax(0, prepared_.pageCount() - 1));
    view_->show(page_, zoom_->currentData().toDouble());
    updateStatus();
}

void PreviewDialog::updateStatus()
{
    status_->setText(QStringLiteral("Sayfa %1 / %2")
                         .arg(prepared_.pageCount() ? page_ + 1 : 0)
                         .arg(prepared_.pageCount()));
}

bool PreviewDialog::find(const QString& text)
{
    if (text.isEmpty() || prepared_.pageCount() == 0) return false;
    for (int step = 1; step <= prepared_.pageCount(); ++step) {
        const int p = (page_ + step) % prepared_.pageCount();
        for (const DrawnItem& d : prepared_.pages[size_t(p)])
            if (d.text.contains(text, Qt::CaseInsensitive)) {
                setPage(p);
                return true;
            }
    }
    return false;
}

void PreviewDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(
        QPageSize(QSizeF(prepared_.layout->pageWidth, prepared_.layout->pageHeight), QPageSize::Millimeter));
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, qMax(1, prepared_.pageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    int from = 0, to = prepared_.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        from = qMax(0, printer.fromPage() - 1);
        to = qMin(to, printer.toPage() - 1);
    }
    QPainter painter(&printer);
    const double k = printer.resolution() / 25.4;
    for (int p = from; p <= to; ++p) {
        if (p > from) printer.newPage();
        prepared_.paintPage(painter, p, k);
    }
}

void PreviewDialog::exportAs(Report::Export kind)
{
    static const char* const filters[] = {"PDF (*.pdf)", "HTML (*.html)",  "ODF (*.odt)", "Metin (*.txt)",
                                          "CSV (*.csv)", "Excel (*.xlsx)", "PNG (*.png)", "JPEG (*.jpg)"};
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Dışa Aktar"), kivra::widgets::dialogFolder(),
        QString::fromLatin1(filters[int(kind)]), nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return;
    QString error;
    if (!Report::exportPrepared(prepared_, kind, path, &error))
        QMessageBox::critical(this, windowTitle(), error);
}

void PreviewDialog::sendByMail()
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("E-posta ile Gönder"));
    auto* form = new QFormLayout(&dialog);
    auto* to = new QLineEdit(&dialog);
    auto* subject = new QLineEdit(QStringLiteral("Rapor"), &dialog);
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
    if (dialog.exec() != QDialog::Accepted) return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Rapor.pdf"));
    QString error;
    MailMessage message;
    for (const QString& address : to->text().split(u',', Qt::SkipEmptyParts))
        message.to << address.trimmed();
    message.subject = subject->text();
    message.body = body->toPlainText();
    message.attachmentPath = pdf;
    if (!Report::exportPrepared(prepared_, Report::Export::Pdf, pdf, &error) ||
        !sendMail(report_.mail, message, &error))
        QMessageBox::critical(this, windowTitle(), error);
    else
        QMessageBox::information(this, windowTitle(), QStringLiteral("E-posta gönderilmiştir."));
}

} // namespace kivra::report
