#pragma once
#include <QString>

class TDmo;

// Automatic numbering: the next number of a series, as a preview. The database gives the number
// itself when the record is inserted (SP_OTOMATIKNO_AL in the table's insert trigger).
class NumaraServisi
{
public:
    explicit NumaraServisi(TDmo& dmo);

    // The next number of a series as it would be given today; reads, never advances the series.
    // An unknown series is told to the user and gives the empty text.
    QString OtomatikNo(int seriNo);
    // The number in decimal, padded on the left with "0" to the width; width 0 gives the empty text.
    static QString SifirDoldur(int genislik, qint64 sayi);

private:
    TDmo& dmo_;
};
