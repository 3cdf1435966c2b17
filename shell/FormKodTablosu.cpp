#include "FormKodTablosu.h"

void FormKodTablosu::ekle(int kod, const char* sinif,
                          std::initializer_list<std::pair<const char*, int>> alanlar)
{
    Kayit kayit{kod, QString::fromLatin1(sinif), {}};
    for (const auto& [ad, deger] : alanlar)
        kayit.alanlar.append({QByteArray(ad), deger});
    kayitlar_.insert_or_assign(kod, std::move(kayit));
}

const FormKodTablosu::Kayit* FormKodTablosu::bul(int kod) const
{
    const auto it = kayitlar_.find(kod);
    return it == kayitlar_.end() ? nullptr : &it->second;
}
