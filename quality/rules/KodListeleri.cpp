/*
 * Holds the fixed table that describes each code list and finds a list by window and code. tablo()
 * builds the rows, kodListeleri() keeps the one copy made from them, and kodListesi() searches
 * that copy. The rows hold bare pointers to string literals, which live as long as the program, so
 * a row must never be given the characters of a temporary string. A new list needs only a new row
 * here, with a code its window does not use yet.
 */
#include "KodListeleri.h"

namespace
{
using Sutunlar = QList<QPair<const char*, const char*>>;

// These names are compared with the caller's window name in kodListesi(), so they must match it to
// the letter, case included.
constexpr const char* kDuzeltici = "TfrmDuzelticiServis";
constexpr const char* kServis = "TfrmServisGirisleri";
constexpr const char* kKaza = "TfrmKazaParametreListeleri";

// Several tables appear twice for the same window, once as an edit list with a form code and once
// as a pick list with form code 0. Code 4 edits DOFUYGUNSUZLUKTANIM under form code 1220, while 44
// offers the same rows for picking and hands back UYGUNSUZLUKNO. secici() tells the two apart by
// the form code alone, so a 0 in an edit row would turn it into a pick list.
QVector<KodListesi> tablo()
{
    // Column sets used by both the edit and the pick row of a table are named once here, so the
    // two windows can't drift apart. The first of each pair is the database field, the second its
    // caption.
    const Sutunlar uygunsuzluk{{"UYGUNSUZLUKNO", "Uygunsuzluk Kodu"},
                               {"UYGUNSUZLUKTANIMI", "DÖF Faaliyetleri Uygunsuzluk Tanımları"}};
    const Sutunlar kok{{"KOKNO", "Kök Kodu"}, {"KOKTANIMI", "DÖF Faaliyetleri Kök Neden Tanımları"}};
    // The spelling FALIYET in these field names is repeated in the key, order and pick fields of
    // codes 6 and 66; changing it in one place alone would break the match between them.
    const Sutunlar sonuc{{"FALIYETKODU", "Faliyet Sonuc Kodu"},
                         {"FALIYETSONUCU", "DÖF Faliyet Sonuç Tanımları"}};
    // This table has a single column, so the code is its own description and there is no second
    // field to show.
    const Sutunlar isGrup{{"ISGRUP", "iş Grup Kodu"}};
    // Only the edit list of code 10 uses this set; payment types have no pick row in this table.
    const Sutunlar odeme{{"ODEMETIP", "Ödeme Tipi"}, {"ODEMETIPTANIMI", "Ödeme Tip Tanımı"}};
    const Sutunlar tip{{"TETKIKTIPKODU", "Tetkik Tip Kodu"}, {"TETKIKTIPTANIMI", "Tetkik Tip Tanımı"}};
    const Sutunlar standart{{"STANDARTGRUPKODU", "Standart Grup Kodu"},
                            {"STANDARTGRUPTANIMI", "Standart Grup Tanımı"}};
    // The key of LOKASYON is ID, which is not among these columns: the user sees and sorts by
    // LOKASYONKODU while updates go by ID. In the other tables the key is also the first column
    // and the order field.
    const Sutunlar lokasyon{{"LOKASYONKODU", "Lokasyon Kodu"},
                            {"LOKASYONTANIMI", "Lokasyon Tanımı"},
                            {"SAPLOKASYONKODU", "SAP Lokasyon Kodu"},
                            {"LOKASYONACIKLAMA", "Lokasyon Açıklama"},
                            {"PASIF", "Pasif"}};
    // Captions contain letters outside Latin-1, such as ı and ş, so code that shows them must not
    // decode them as Latin-1, unlike the plain ASCII window names.
    const char* dofU = "DÖF Faaliyet Uygunsuzluk Tanımları";
    const char* isG = "İş Atama Grup Tanımları...";
    const char* tipB = "Tetkik Tip Tanımları...";
    const char* stdB = "Denetim Standart Grup Tanımları...";
    const char* lok = "Lokasyon Tanımları";
    // Edit rows leave both pick fields null. Pick rows fill one of them, except code 66, which
    // hands back FALIYETKODU as the value and FALIYETSONUCU as the code. Codes 55 and 66 have null
    // captions, so their window keeps the ones it last showed. The last member, uretec, is given
    // only for code 1 of the service window, whose ID key comes from GEN_LOKASYON_ID; rows that
    // leave it out get nullptr.
    return {
        // pencere, kod, tablo, anahtar, sira, pencere / kutu basligi, sutunlar, formKodu, deger, kod
        {kDuzeltici, 4, "DOFUYGUNSUZLUKTANIM", "UYGUNSUZLUKNO", "UYGUNSUZLUKNO", dofU,
         "Düzeltici ve Önleyici Faaliyet Uygunsuzluk Tanımları", uygunsuzluk, 1220, nullptr, nullptr},
        {kDuzeltici, 44, "DOFUYGUNSUZLUKTANIM", "UYGUNSUZLUKNO", "UYGUNSUZLUKNO", "Uygunsuzluk Tanımları...",
         "Uygunsuzluk Tanımları...", uygunsuzluk, 0, nullptr, "UYGUNSUZLUKNO"},
        {kDuzeltici, 5, "DOFKOKTANIM", "KOKNO", "KOKNO", "DÖF Faaliyet Kök Neden Tanımları",
         "Düzeltici ve Önleyici Faaliyet Kök Neden Tanımları", kok, 1230, nullptr, nullptr},
        {kDuzeltici, 55, "DOFKOKTANIM", "KOKNO", "KOKNO", nullptr, nullptr, kok, 0, nullptr, "KOKNO"},
        {kDuzeltici, 6, "DOFFAALIYETSONUCU", "FALIYETKODU", "FALIYETKODU", "DÖF Faaliyet Sonuç Tanımları",
         "Düzeltici ve Önleyici Faaliyet Sonuç Tanımları", sonuc, 1240, nullptr, nullptr},
        {kDuzeltici, 66, "DOFFAALIYETSONUCU", "FALIYETKODU", "FALIYETKODU", nullptr, nullptr, sonuc, 0,
         "FALIYETKODU", "FALIYETSONUCU"},
        {kDuzeltici, 9, "ISGRUPLARI", "ISGRUP", "ISGRUP", isG, isG, isGrup, 2740, nullptr, nullptr},
        {kDuzeltici, 99, "ISGRUPLARI", "ISGRUP", "ISGRUP", isG, isG, isGrup, 0, "ISGRUP", nullptr},
        {kDuzeltici, 10, "ODEMETIP", "ODEMETIP", "ODEMETIP", "Ödeme Tip Tanımları", "Ödeme Tip Tanımları...",
         odeme, 150, nullptr, nullptr},
        {kDuzeltici, 1212, "DOFMUSSIKGRUPTANIM", "SIKAYETKODU", "SIKAYETKODU", "Müşteri Şikayet Grup Listesi",
         "Müşteri Şikayet Grup Listesi...",
         Sutunlar{{"SIKAYETKODU", "Şikayet Kodu"}, {"SIKAYETTANIMI", "Şikayet Tanımı"}}, 0, "SIKAYETKODU",
         nullptr},
        {kDuzeltici, 1313, "DOFMUSCOZUMTANIM", "COZUMKODU", "COZUMKODU", "Müşteri Çözüm Listesi",
         "Müşteri Çözüm Tanımları...", Sutunlar{{"COZUMKODU", "Çözüm Kodu"}, {"COZUMTANIMI", "Çözüm Tanımı"}},
         0, "COZUMKODU", nullptr},
        {kDuzeltici, 1414, "DOFMUSAKSIYONTANIM", "AKSIYONKODU", "AKSIYONKODU",
         "Müşteri Şikayet Aksiyon Tanımları", "Aksiyon Tanımları...",
         Sutunlar{{"AKSIYONKODU", "Aksiyon Kodu"}, {"AKSIYONTANIMI", "Aksiyon Tanımı"}}, 0, "AKSIYONKODU",
         nullptr},
        {kDuzeltici, 1717, "DOFMUSPERSONELSIKAYETTANIMI", "SIKAYETKODU", "SIKAYETKODU",
         "Müşteri Şikayetleri Personel Şikayet Tanımları", "Müşteri Şikayetleri Personel Şikayet Tanımları",
         Sutunlar{{"SIKAYETKODU", "Şikayet Kodu"}, {"SIKAYETTANIMI", "Şikayet Tanımı"}}, 0, "SIKAYETKODU",
         nullptr},
        {kDuzeltici, 2323, "TETKIKTIPTANIMLARI", "TETKIKTIPKODU", "TETKIKTIPKODU", tipB, tipB, tip, 1336,
         nullptr, nullptr},
        {kDuzeltici, 2324, "TETKIKTIPTANIMLARI", "TETKIKTIPKODU", "TETKIKTIPKODU", tipB, tipB, tip, 0,
         "TETKIKTIPKODU", nullptr},
        {kDuzeltici, 3338, "MUSSIKHATAKAYNAKTANIM", "HATAKAYNAKKODU", "HATAKAYNAKKODU",
         "Müşteri Şikayet Hata Kaynak Tanımları Listesi...",
         "Müşteri Şikayet Hata Kaynak Tanımları Listesi...",
         Sutunlar{{"HATAKAYNAKKODU", "Hata Kaynak Kodu"}, {"HATAKAYNAKTANIMI", "Hata Kaynak Tanımı"}}, 0,
         "HATAKAYNAKKODU", nullptr},
        {kDuzeltici, 3838, "MUSTERISIKAYETKONUTANIMLARI", "SIKAYETKONUKODU", "SIKAYETKONUKODU",
         "Müşteri Ana Şikayet Tanımları Listesi...", "Müşteri Ana Şikayet Tanımları Listesi...",
         Sutunlar{{"SIKAYETKONUKODU", "Ana Şikayet Kodu"}, {"SIKAYETKONUTANIMI", "Ana Şikayet Tanımı"}}, 0,
         "SIKAYETKONUKODU", nullptr},
        {kDuzeltici, 5959, "DOFGRUPTANIM", "GRUPKODU", "GRUPKODU", "DÖF Grup Tanimlari Listesi...",
         "Aday DÖF Grup Tanimlari Listesi...",
         Sutunlar{{"GRUPKODU", "Grup Kodu"}, {"GRUPTANIMI", "Grup Tanımı"}}, 0, "GRUPKODU", nullptr},
        {kDuzeltici, 60, "TETKIKSTANDARTGRUP", "STANDARTGRUPKODU", "STANDARTGRUPKODU", stdB, stdB, standart,
         1337, nullptr, nullptr},
        {kDuzeltici, 6060, "TETKIKSTANDARTGRUP", "STANDARTGRUPKODU", "STANDARTGRUPKODU", stdB, stdB, standart,
         0, "STANDARTGRUPKODU", nullptr},
        {kDuzeltici, 7070, "DOFBILDIRIMTANIMLARI", "DOFBILDIRIMKODU", "DOFBILDIRIMKODU",
         "Uygunsuzluk Bildirim Kaynakları...", "Uygunsuzluk Bildirim Kaynakları...",
         Sutunlar{{"DOFBILDIRIMKODU", "Bildirim Kodu"}, {"DOFBILDIRIMTANIMI", "Bildirim Tanımı"}}, 0,
         "DOFBILDIRIMKODU", nullptr},
        {kDuzeltici, 2727, "TETKIKDEGERLENDIRME", "DEGERLENDIRMEKODU", "DEGERLENDIRMEKODU",
         "Tetkik Değerlendirme Tanımları...", "Tetkik Değerlendirme Tanımları...",
         Sutunlar{{"DEGERLENDIRMEKODU", "Değerlendirme Kodu"},
                  {"DEGERLENDIRMETANIMI", "Değerlendirme Tanımı"}},
         1338, nullptr, nullptr},

        {kServis, 1, "LOKASYON", "ID", "LOKASYONKODU", lok, lok, lokasyon, 2512, nullptr, nullptr,
         "GEN_LOKASYON_ID"},
        {kServis, 11, "LOKASYON", "ID", "LOKASYONKODU", lok, lok, lokasyon, 0, nullptr, "LOKASYONKODU"},
        {kServis, 8181, "PERSONELGOREVGRUP", "GOREVGRUPKODU", "GOREVGRUPKODU",
         "Personel Görev Grup Tanımları..", "Personel Görev Grup Tanımları...",
         Sutunlar{{"GOREVGRUPKODU", "Görev Grup Kodu"}, {"GOREVGRUPTANIMI", "Görev Grup Tanımı"}}, 0, nullptr,
         "GOREVGRUPKODU"},
        {kServis, 8282, "ORGBOLUMTANIMLARI", "BOLUMKODU", "BOLUMKODU", "Organizasyon Bölüm Tanımları...",
         "Organizasyon Bölüm Tanımları...",
         Sutunlar{{"BOLUMKODU", "Bölüm Kodu"}, {"BOLUMTANIMI", "Bölüm Tanımı"}}, 0, nullptr, "BOLUMKODU"},

        {kKaza, 17, "BAKIMARIZATANIMLARI", "ARIZAKODU", "ARIZAKODU", "Arıza Tanım Listesi...",
         "Arıza Tanım Listesi...", Sutunlar{{"ARIZAKODU", "Arıza Kodu"}, {"ARIZATANIMI", "Arıza Tanımı"}}, 0,
         nullptr, "ARIZAKODU"},
        {kKaza, 18, "BAKIMMALIYETGRUPTANIM", "GRUPKODU", "GRUPKODU",
         "Bakım Maliyet Grup Tanımları Listesi...", "Bakım Maliyet Grup Tanımları Listesi...",
         Sutunlar{{"GRUPKODU", "Maliyet Grup Kodu"}, {"GRUPTANIMI", "Maliyet Grup Tanımı"}}, 0, nullptr,
         "GRUPKODU"},
        {kKaza, 19, "BAKIMPERIYOTLARI", "PERIYOTKODU", "PERIYOTKODU", "Bakım Periyod Tanımlar...",
         "Bakım Periyod Tanımlar...",
         Sutunlar{{"PERIYOTKODU", "Periyod Kodu"},
                  {"PERIYOTTANIMI", "Periyod Tanımı"},
                  {"SURE", "Periyod Süre (gün)"}},
         0, nullptr, "PERIYOTKODU"},
        {kKaza, 20, "BAKIMGRUPTANIMLARI", "BAKIMKODU", "BAKIMKODU", "Bakım Grup Tanımları Listesi...",
         "Bakım Maliyet Tanımları Listesi...",
         Sutunlar{{"BAKIMKODU", "Bakım Kodu"}, {"BAKIMTANIMI", "Bakım Tanımı"}}, 0, nullptr, "BAKIMKODU"},
    };
}
} // namespace

const QVector<KodListesi>& kodListeleri()
{
    // Built on the first call and never changed afterwards, so references and row pointers into it
    // stay valid until the program ends.
    static const QVector<KodListesi> t = tablo();
    return t;
}

// Both the window and the code must match, because codes are unique only within a window: 11 finds
// the location pick list for TfrmServisGirisleri but gives nullptr for TfrmDuzelticiServis. The
// first match wins, so a second row with the same pair would never be reached.
const KodListesi* kodListesi(const QString& pencere, int kod)
{
    // The loop variable must stay a reference: its address is returned, and that of a copy would
    // dangle.
    for (const KodListesi& l : kodListeleri())
        if (l.kod == kod && pencere == QLatin1String(l.pencere)) return &l;
    return nullptr;
}
