#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace kivra::archive
{

// Reads the cells of a table file as text, row by row: the first sheet of an Excel workbook (.xlsx,
// or .xls through FreeXL) or a CSV file (UTF-8; ";", "," or tab separated, chosen from the first
// line; quoted fields may hold separators and line breaks). Whole numbers are written without
// decimals. At most `maxRows` rows are read (0: all). False with `error` set when the file cannot be
// read.
bool readTableFile(const QString& path, QList<QStringList>& rows, QString* error = nullptr, int maxRows = 0);

// The CSV reader alone, over text already decoded.
QList<QStringList> parseCsv(const QString& text, int maxRows = 0);

} // namespace kivra::archive
