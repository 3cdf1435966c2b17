/*
 * Keeps two separate collections: the entries that say what a form code opens, and the catalogue
 * rows that become a creation script. ekle returns a Giris tied to this table and code, so a
 * catalogue row can be chained onto the registration, while bul serves the lookups by code.
 */
#include "FormKodTablosu.h"

FormKodTablosu::Giris FormKodTablosu::ekle(int kod, const char* sinif,
                                           std::initializer_list<std::pair<const char*, int>> alanlar)
{
    Kayit kayit{kod, QString::fromLatin1(sinif), {}};
    for (const auto& [ad, deger] : alanlar)
        kayit.alanlar.append({QByteArray(ad), deger});
    // A code registered twice keeps only the later entry, its field list included.
    kayitlar_.insert_or_assign(kod, std::move(kayit));
    return Giris(*this, kod);
}

void FormKodTablosu::katalog(int kod, const char* bolum, int kardes)
{
    katalog_.append({kod, QString::fromUtf8(bolum), kardes});
}

QString FormKodTablosu::katalogBetigi() const
{
    QString sql = QStringLiteral(
        "-- Written by the build from the subsystems' registrations: the windows that the seeded\n"
        "-- form-code tree lacks, each in the section of a sibling window.\n\n");
    // A quote inside a section name is doubled to stay within the SQL literal: A'B is written as
    // 'A''B'.
    for (const KatalogSatiri& s : katalog_)
        sql += QStringLiteral("EXECUTE PROCEDURE SP_FORMID_EKLE (%1, '%2', %3);\n")
                   .arg(s.kod)
                   .arg(QString(s.bolum).replace(QLatin1Char('\''), QStringLiteral("''")))
                   .arg(s.kardes);
    return sql;
}

const FormKodTablosu::Kayit* FormKodTablosu::bul(int kod) const
{
    const auto it = kayitlar_.find(kod);
    // The pointer leads into the map's own node, so adding other codes later does not invalidate
    // it.
    return it == kayitlar_.end() ? nullptr : &it->second;
}
