/*
 * Holds the fixed tables behind collections and payments: which mode belongs to a type and an
 * instrument, which source text and line table an instrument uses, and how a new cheque or note
 * line is entered. Nothing here keeps state, and an unknown code gives nullptr or an empty string.
 */
#include "TicariKurallari.h"

namespace ticari
{

namespace
{
const Mod kModlar[] = {
    {720, 1, 1, "Nakit Tahsilat...."}, {730, 1, 2, "Banka Havale Tahsilat..."},
    {740, 1, 3, "Çek Tahilat...."},    {750, 1, 4, "Senet Tahsilat..."},
    {760, 2, 1, "Nakit Ödeme..."},     {770, 2, 2, "Banka Havale Ödeme..."},
    {780, 2, 3, "Çek Ödeme..."},       {790, 2, 4, "Senet Ödeme..."},
};
} // namespace

const Mod* mod(int islemTipi, int odemeAraci)
{
    // The pair decides, not the position in the table: mod(2, 3) finds the row with code 780. The
    // pointer leads into a static table, so the caller must not free it.
    for (const Mod& m : kModlar)
        if (m.islemTipi == islemTipi && m.odemeAraci == odemeAraci) return &m;
    return nullptr;
}

QString islemKaynagi(int odemeAraci)
{
    switch (odemeAraci) {
    case 1:
        return QStringLiteral("Nakit");
    case 2:
        return QStringLiteral("Banka Havale");
    case 3:
        return QStringLiteral("Çek");
    case 4:
        return QStringLiteral("Senet");
    }
    return {};
}

QString satirTablosu(int odemeAraci)
{
    switch (odemeAraci) {
    case 1:
        return QStringLiteral("TICARINAKITHAREKET");
    case 2:
        return QStringLiteral("TICARIBANKA");
    case 3:
        return QStringLiteral("TICARICEK");
    case 4:
        return QStringLiteral("TICARISENET");
    }
    return {};
}

Giris giris(int kaynakSecimi, int islem)
{
    // islem is the header's ISLEM (payment 1), not the IslemTipi that mod() takes (payment 2).
    // Passing an IslemTipi would treat a collection as a payment.
    const bool odeme = islem == 1;
    const bool musteri = kaynakSecimi == KaynakMusteri;
    // A payment with KaynakMusteri gives {true, 1} and one with KaynakFirma {false, 0}; a
    // collection gives {false, 1} whatever the source.
    return {odeme && musteri, !odeme || musteri ? 1 : 0};
}

} // namespace ticari
