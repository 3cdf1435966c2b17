#pragma once
#include <QByteArray>
#include <QString>

// The page settings a workbook is printed with, and their stored form: the printer component's version
// (32-bit, 0), the number of report links (32-bit, 1), the workbook's link as a component stream
// ("TPF0", class name, component name, its properties, end marks), then the printer component in the same
// form. Integers are little-endian; lengths are kept in hundredths of a millimetre.
namespace kivra::sheet
{

struct SheetPageSetup {
    // Letter paper, margins of half an inch, header and footer a quarter of an inch from the edge.
    double paperWidthMm = 215.9;
    double paperHeightMm = 279.4;
    bool landscape = false;
    double marginLeftMm = 12.7, marginTopMm = 12.7, marginRightMm = 12.7, marginBottomMm = 12.7;
    double headerMm = 6.35, footerMm = 6.35;
    QString headerText;
    QString footerText;
    bool printGridLines = false;
    bool printHeadings = false;

    static constexpr qint32 Version = 0;

    QByteArray toStream() const;

    enum class Load { Loaded, OtherVersion, Failed };
    // Reads a stored stream. Another version leaves the settings as they are (OtherVersion); a stream
    // that cannot be read leaves them as they were too (Failed, with `error`).
    Load fromStream(const QByteArray& bytes, QString* error = nullptr);

    bool operator==(const SheetPageSetup& o) const = default;
};

} // namespace kivra::sheet
