#pragma once
#include <QString>

// The text of a PDF file as pdftotext reads it (laid out as on the page, or with "-bbox" every word's box).
QString pdfText(const QString& pdf, const QString& option = QStringLiteral("-layout"));
