/*
 * Converts office documents by running LibreOffice on temporary files, and writes a line of text
 * onto the pages of a PDF. A conversion puts the bytes into a temporary folder, runs the program
 * with a time limit and reads the result back before the folder is deleted. Stamping renders each
 * page to an image and paints it with the line into a new PDF, so the result holds pictures of the
 * pages, not their text. Both return empty bytes on failure.
 */
#include "OfficeConverter.h"
#include "PdfDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <signal.h>
#include <unistd.h>

namespace kivra::pdf
{

QString officeConverterProgram()
{
    // Both names are looked up in PATH before the fixed location is tried; an empty result means
    // that no converter was found.
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!p.isEmpty()) return p;
    }
    const QString fixed = QStringLiteral("/usr/lib/libreoffice/program/soffice");
    return QFile::exists(fixed) ? fixed : QString();
}

QByteArray convertOfficeToPdf(const QByteArray& document, const QString& suffix, QString* error,
                              int timeoutMs)
{
    return convertOffice(document, suffix, QStringLiteral("pdf"), error, timeoutMs);
}

QByteArray convertOffice(const QByteArray& document, const QString& suffix, const QString& target,
                         QString* error, int timeoutMs)
{
    auto fail = [&](const QString& m) {
        if (error) *error = m;
        return QByteArray();
    };
    const QString program = officeConverterProgram();
    if (program.isEmpty()) return fail(QStringLiteral("Dönüştürücü bulunamadı (LibreOffice kurulu değil)."));
    // Only letters and digits reach the file name; the content never reaches the command line.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,8}$"));
    if (!plain.match(target).hasMatch()) return fail(QStringLiteral("Geçersiz hedef biçim."));
    // The suffix is cleaned where the target is refused: ".DOCX" becomes "docx", and a suffix with
    // nothing usable left falls back to "doc".
    QString ext = suffix.toLower();
    ext.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    if (ext.isEmpty()) ext = QStringLiteral("doc");
    QTemporaryDir dir;
    if (!dir.isValid()) return fail(QStringLiteral("Geçici klasör açılamadı."));
    const QString input = dir.filePath(QStringLiteral("belge.") + ext);
    {
        // The inner scope closes the file, so its buffered bytes are on disk before the converter
        // opens it.
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly) || f.write(document) != document.size())
            return fail(QStringLiteral("Geçici dosya yazılamadı."));
    }
    // One private profile for the program's run: a second conversion starts much faster than the first,
    // and no other program or test shares it.
    static QTemporaryDir profile(QDir::tempPath() + QStringLiteral("/kivra-office-XXXXXX"));
    if (!profile.isValid()) return fail(QStringLiteral("Geçici klasör açılamadı."));
    QDir().mkpath(dir.filePath(QStringLiteral("cikti")));
    QProcess p;
    p.setProgram(program);
    p.setArguments({QStringLiteral("--headless"), QStringLiteral("--norestore"),
                    QStringLiteral("--nolockcheck"), QStringLiteral("--nodefault"),
                    QStringLiteral("--nologo"),
                    QStringLiteral("-env:UserInstallation=") +
                        QUrl::fromLocalFile(profile.path()).toString(QUrl::FullyEncoded),
                    QStringLiteral("--convert-to"), target, QStringLiteral("--outdir"),
                    dir.filePath(QStringLiteral("cikti")), input});
    p.setWorkingDirectory(dir.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The suite starts helper processes of its own: they run in a process group of their own, so that a
    // conversion that runs too long is stopped whole.
    p.setChildProcessModifier([] { ::setsid(); });
    p.start();
    if (!p.waitForStarted(30000)) return fail(QStringLiteral("Dönüştürücü başlatılamadı."));
    if (!p.waitForFinished(timeoutMs)) {
        // A negative id signals a whole process group; setsid() made the child its leader, so the
        // group's number is the child's process id.
        if (p.processId() > 0) ::kill(-pid_t(p.processId()), SIGKILL);
        p.kill();
        p.waitForFinished(5000);
        // The profile outlives this call, and a killed program cannot remove its own lock file,
        // which the next conversion would find there.
        QFile::remove(profile.path() + QStringLiteral("/.lock"));
        return fail(QStringLiteral("Dönüştürme zaman aşımına uğradı."));
    }
    QFile out(dir.filePath(QStringLiteral("cikti/belge.") + target.section(u':', 0, 0)));
    // Success is judged by the output file; if it cannot be opened, the program's merged output
    // goes into the message.
    if (!out.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Dokuman PDF'e dönüştürülemedi: %1")
                        .arg(QString::fromLocal8Bit(p.readAll()).trimmed()));
    return out.readAll();
}

QByteArray stampPdfPages(const QByteArray& pdf, const QString& line, double dpi)
{
    PdfDocument doc;
    if (!doc.load(pdf) || doc.pageCount() == 0) return {};
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(int(dpi));
    writer.setCreator(QStringLiteral("Kivra"));
    QPainter painter;
    for (int page = 1; page <= doc.pageCount(); ++page) {
        const QSizeF points = doc.pageSize(page);
        // ExactMatch keeps a page that is nearly a standard size from being snapped to it.
        const QPageSize size(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageSize(size);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The first page exists as soon as the painter begins, so its size must be set before
        // that; later sizes take effect with newPage().
        if (page == 1) {
            if (!painter.begin(&writer)) return {};
        } else {
            writer.newPage();
        }
        const QImage image = doc.render(page, dpi);
        // Points become writer pixels: 595 by 842 points at 150 dpi give about 1240 by 1754.
        const QRectF target(0, 0, points.width() * dpi / 72.0, points.height() * dpi / 72.0);
        painter.drawImage(target, image);
        // The line sits in the page's foot, in blue, small enough to fit one line.
        QFont f(QStringLiteral("DejaVu Sans"));
        // A width of 1240 gives 1240 / 110, cut to 11 pixels; narrow pages stop at 6.
        f.setPixelSize(qMax(6, int(target.width() / 110)));
        painter.setFont(f);
        // With an 11 pixel font the band starts 28.6 above the page's end and is 22 high, which
        // leaves 6.6 free below it.
        const QRectF band(target.left() + target.width() * 0.04, target.bottom() - f.pixelSize() * 2.6,
                          target.width() * 0.92, f.pixelSize() * 2);
        // Nearly opaque white keeps the line readable over whatever the page shows there.
        painter.fillRect(band, QColor(255, 255, 255, 220));
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(band, Qt::AlignCenter | Qt::TextWordWrap, line);
    }
    // The writer completes the PDF when the painter ends, so this must come before the bytes are
    // returned.
    painter.end();
    return out;
}

} // namespace kivra::pdf
