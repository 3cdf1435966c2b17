#pragma once
#include <QString>

// Copying the rows of one type-group variation into another ("Diğer Tip-Grup Varyasyonlarından Aktar").
namespace dokuman
{

enum class VaryasyonDetayi { Surecler, Bilgilendirme, GuncelTakip, Yetkiler, Taslak };

struct Varyasyon {
    QString tip;
    QString grup;
};

// Appends the source's rows of that kind to the target through the kind's list procedure, in one
// statement (all rows or none). Rows the target has stay; steps whose number the target already uses
// are skipped, since a step number is unique in a variation. Draft reviewers are not copied. Returns
// the number of rows appended, or -1 with the reason in *hata.
int varyasyondanAktar(VaryasyonDetayi tur, const Varyasyon& kaynak, const Varyasyon& hedef,
                      QString* hata = nullptr, const QString& baglanti = QStringLiteral("pData"));

} // namespace dokuman
