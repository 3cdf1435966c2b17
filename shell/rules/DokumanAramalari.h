#pragma once
#include "AramaBilesenleri.h"
#include "AramaSonuclari.h"

#include <QDateTime>

// Lookups of documents. Each runs one stored procedure, prepared once, and returns the answer: texts are
// empty, numbers 0 and flags false for a key without a row. Lookups with several values also leave them
// in the login state under the names of the procedure outputs, for code that reads them there.
class DokumanAramalari
{
public:
    explicit DokumanAramalari(AramaBilesenleri& b) : b_(b) {}

    QString DokumanIDFormat(int dokumanId);
    int DokumanID(const QString& dokumanKodu);
    QString DokumanAdi(const QString& dokumanKodu);
    // Informs the information matrix of a type and group about a free document (tur 1) or revision (0).
    bool SerbestDokumanDagitim(const QString& tip, const QString& grup, const QString& dokumanKodu,
                               int dokumanId, int tur);

private:
    AramaBilesenleri& b_;
};
