/*
 * Has pdftotext write to standard output ("-") and returns that text, waiting twenty seconds at
 * most.
 */
#include "PdfText.h"

#include <QProcess>

QString pdfText(const QString& pdf, const QString& option)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {option, pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
