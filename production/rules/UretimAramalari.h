#pragma once
#include "shell/rules/AramaBilesenleri.h"
#include "shell/rules/AramaSonuclari.h"

#include <QDateTime>

// Lookups of production (operations, recipes, productions). Each runs one stored procedure, prepared once,
// and returns the answer: texts are empty, numbers 0 and flags false for a key without a row. Lookups with
// several values also leave them in the login state under the names of the procedure outputs, for code that
// reads them there.
class UretimAramalari
{
public:
    explicit UretimAramalari(AramaBilesenleri& b) : b_(b) {}

    QString MakProsParams(const QString& kod);
    QString OpAdi(const QString& kod);
    int UretimID(int id);
    FiyatBilgisi UretimFiyati(const QString& stokKodu);
    bool UretimReceteVar(const QString& stokKodu);
    YariMamulDurumu YariMamul(const QString& stokKodu);

private:
    AramaBilesenleri& b_;
};
