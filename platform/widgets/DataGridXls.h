#pragma once
#include <QString>

namespace kivra::widgets
{

class DataGrid;

// Writes the rows and columns the grid shows as a workbook of the older ".xls" format (Excel 97 and
// later): captions bold, numbers and dates in their own types. False when it cannot be written, or when
// the rows or columns do not fit one sheet of that format (65536 rows, 256 columns).
bool exportGridXls(const DataGrid& grid, const QString& fileName);

} // namespace kivra::widgets
