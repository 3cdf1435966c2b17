#pragma once
#include "Workbook.h"

#include <QByteArray>
#include <QString>

// The workbook file of spreadsheet programs (".xls", the BIFF8 record format inside a compound file):
// values, formulas (as tokens, with their last results), fonts, alignment, borders, number formats,
// merges, column widths, row heights, hidden rows and columns and several sheets.
namespace kivra::sheet
{

// The file image; empty (and `error` set) when it cannot be written.
QByteArray writeXls(const Workbook& book, QString* error = nullptr);
// Reads a file image into `book` (which is reset first). A workbook without sheets gives one empty
// sheet. False, with `error` set, when the bytes are not a workbook of this format.
bool readXls(const QByteArray& bytes, Workbook* book, QString* error = nullptr);

// File forms; a file the reader rejects gives "Invalid data in file <name>".
bool saveXlsFile(const Workbook& book, const QString& path, QString* error = nullptr);
bool loadXlsFile(const QString& path, Workbook* book, QString* error = nullptr);

// A table of values as a one-sheet workbook: the first row (the captions) bold; numbers stay numbers,
// dates are written as date serials with a day.month.year format.
Workbook tableWorkbook(const QString& sheetName, const QStringList& captions, const QList<QVariantList>& rows,
                       const QList<int>& columnWidths = {});

} // namespace kivra::sheet
