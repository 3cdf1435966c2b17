#include "TfrmDuzelticiServis.h"

namespace
{
QVector<KodListesiPenceresi::Liste> listeler()
{
    const QList<QPair<const char*, const char*>> uygunsuzluk{
        {"UYGUNSUZLUKNO", "Uygunsuzluk Kodu"},
        {"UYGUNSUZLUKTANIMI", "DÖF Faaliyetleri Uygunsuzluk Tanımları"}};
    const QList<QPair<const char*, const char*>> kok{{"KOKNO", "Kök Kodu"},
                                                     {"KOKTANIMI", "DÖF Faaliyetleri Kök Neden Tanımları"}};
    const QList<QPair<const char*, const char*>> sonuc{{"FALIYETKODU", "Faliyet Sonuc Kodu"},
                                                       {"FALIYETSONUCU", "DÖF Faliyet Sonuç Tanımları"}};
    const QList<QPair<const char*, const char*>> tip{{"TETKIKTIPKODU", "Tetkik Tip Kodu"},
                                                     {"TETKIKTIPTANIMI", "Tetkik Tip Tanımı"}};
    const QList<QPair<const char*, const char*>> standart{{"STANDARTGRUPKODU", "Standart Grup Kodu"},
                                                          {"STANDARTGRUPTANIMI", "Standart Grup Tanımı"}};
    return {
        {4, "DOFUYGUNSUZLUKTANIM", "UYGUNSUZLUKNO", "UYGUNSUZLUKNO", "DÖF Faaliyet Uygunsuzluk Tanımları",
         "Düzeltici ve Önleyici Faaliyet Uygunsuzluk Tanımları", uygunsuzluk, 1220, nullptr, nullptr},
        {44, "DOFUYGUNSUZLUKTANIM", "UYGUNSUZLUKNO", "UYGUNSUZLUKNO", "Uygunsuzluk Tanımları...",
         "Uygunsuzluk Tanımları...", uygunsuzluk, 0, nullptr, "UYGUNSUZLUKNO"},
        {5, "DOFKOKTANIM", "KOKNO", "KOKNO", "DÖF Faaliyet Kök Neden Tanımları",
         "Düzeltici ve Önleyici Faaliyet Kök Neden Tanımları", kok, 1230, nullptr, nullptr},
        {55, "DOFKOKTANIM", "KOKNO", "KOKNO", nullptr, nullptr, kok, 0, nullptr, "KOKNO"},
        {6, "DOFFAALIYETSONUCU", "FALIYETKODU", "FALIYETKODU", "DÖF Faaliyet Sonuç Tanımları",
         "Düzeltici ve Önleyici Faaliyet Sonuç Tanımları", sonuc, 1240, nullptr, nullptr},
        {66, "DOFFAALIYETSONUCU", "FALIYETKODU", "FALIYETKODU", nullptr, nullptr, sonuc, 0, "FALIYETKODU",
         "FALIYETSONUCU"},
        {9,
         "ISGRUPLARI",
         "ISGRUP",
         "ISGRUP",
         "İş Atama Grup Tanımları...",
         "İş Atama Grup Tanımları...",
         {{"ISGRUP", "iş Grup Kodu"}},
         2740,
         nullptr,
         nullptr},
        {99,
         "ISGRUPLARI",
         "ISGRUP",
         "ISGRUP",
         "İş Atama Grup Tanımları...",
         "İş Atama Grup Tanımları...",
         {{"ISGRUP", "iş Grup Kodu"}},
         0,
         "ISGRUP",
         nullptr},
        {2323, "TETKIKTIPTANIMLARI", "TETKIKTIPKODU", "TETKIKTIPKODU", "Tetkik Tip Tanımları...",
         "Tetkik Tip Tanımları...", tip, 1336, nullptr, nullptr},
        {2324, "TETKIKTIPTANIMLARI", "TETKIKTIPKODU", "TETKIKTIPKODU", "Tetkik Tip Tanımları...",
         "Tetkik Tip Tanımları...", tip, 0, "TETKIKTIPKODU", nullptr},
        {60, "TETKIKSTANDARTGRUP", "STANDARTGRUPKODU", "STANDARTGRUPKODU",
         "Denetim Standart Grup Tanımları...", "Denetim Standart Grup Tanımları...", standart, 1337, nullptr,
         nullptr},
        {6060, "TETKIKSTANDARTGRUP", "STANDARTGRUPKODU", "STANDARTGRUPKODU",
         "Denetim Standart Grup Tanımları...", "Denetim Standart Grup Tanımları...", standart, 0,
         "STANDARTGRUPKODU", nullptr},
        {2727,
         "TETKIKDEGERLENDIRME",
         "DEGERLENDIRMEKODU",
         "DEGERLENDIRMEKODU",
         "Tetkik Değerlendirme Tanımları...",
         "Tetkik Değerlendirme Tanımları...",
         {{"DEGERLENDIRMEKODU", "Değerlendirme Kodu"}, {"DEGERLENDIRMETANIMI", "Değerlendirme Tanımı"}},
         1338,
         nullptr,
         nullptr},
    };
}
} // namespace

TfrmDuzelticiServis::TfrmDuzelticiServis(QWidget* parent) : KodListesiPenceresi(listeler(), parent)
{
    setObjectName(QStringLiteral("frmDuzelticiServis"));
}

void TfrmDuzelticiServis::sonucYaz(const QString& deger, const QString& kod)
{
    // A pick writes only the fields its list names; the others keep what they held.
    if (const Liste* l = listeTanimi(GirisModu)) {
        if (l->degerAlani) SecilenDeger = deger.left(50);
        if (l->kodAlani) SecilenKod = kod.left(22);
    }
}
