#pragma once
#include <QByteArray>
#include <QString>

// Turns an Office document (a word-processing or spreadsheet file) into PDF with the office suite's
// headless converter. The file is written to a private temporary folder, the converter is started with
// an argument vector (no shell) and a profile folder private to this run of the program, and stopped
// when it runs past the timeout.
namespace kivra::pdf
{

// The converter's program, or empty when it is not installed.
QString officeConverterProgram();

// The PDF of `document` (its type told by `suffix`, e.g. "doc", "xls"); empty with `error` set when the
// conversion fails or takes longer than `timeoutMs`.
QByteArray convertOfficeToPdf(const QByteArray& document, const QString& suffix, QString* error = nullptr,
                              int timeoutMs = 180000);

// The same into another format the suite writes (`target` a plain extension such as "xls" or "odt").
QByteArray convertOffice(const QByteArray& document, const QString& suffix, const QString& target,
                         QString* error = nullptr, int timeoutMs = 180000);

// The PDF with a line of text drawn at the foot of every page (each page kept at its size, its content
// drawn as a picture at `dpi`). Empty when the bytes are not a PDF.
QByteArray stampPdfPages(const QByteArray& pdf, const QString& line, double dpi = 150);

} // namespace kivra::pdf
