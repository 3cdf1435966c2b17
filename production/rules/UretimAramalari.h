#pragma once
#include "shell/rules/AramaBilesenleri.h"
#include "shell/rules/AramaSonuclari.h"

#include <QDateTime>
#include <QPair>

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
    QString DurusTanimi(const QString& kod);
    int UretimID(int id);
    FiyatBilgisi UretimFiyati(const QString& stokKodu);
    bool UretimReceteVar(const QString& stokKodu);
    YariMamulDurumu YariMamul(const QString& stokKodu);
    // The batch series and the process warehouse of a product's recipe.
    int ReceteLotNoKodu(const QString& urunKodu);
    QString ReceteDepoKodu(const QString& urunKodu);
    // The customer of an order: code and title.
    QPair<QString, QString> SiparisMusterisi(int siparisId);
    // The scrap conversion of a product's recipe: the item, its quantity per recipe quantity.
    struct Donusum {
        QString stokKodu;
        QVariant miktar, receteMiktari;
    };
    Donusum UretimDonusumu(const QString& urunKodu);

private:
    AramaBilesenleri& b_;
};
