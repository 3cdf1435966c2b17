#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Word search across the documents in force, without widgets: each format's content is read from the
// database and turned into text by the extractor of its format; the search never changes a document.
namespace kayitlar
{

// Upper case the Turkish way: i becomes İ, ı becomes I, the rest as Unicode says.
QString turkceBuyukHarf(const QString& metin);

// Occurrences of the word in a text, case folded the Turkish way; a match counts when it ends where a
// word ends (the next character is no letter or digit), as the rich-text finder's end-at-space option.
int kelimeSayisi(const QString& metin, const QString& kelime);

// What an extractor gets of a document: its rich text (DOKUMAN) and its bytes (DIAGRAM).
struct IcerikKaynagi {
    QString metin;
    QByteArray veri;
};
// The searchable parts of one document; the hit count is the sum of the parts' counts. `tekParca`
// false: each part is one element (a shape, a connector, a block) that counts once when it contains the
// word anywhere; true: every occurrence in the one part counts.
struct AranacakMetin {
    QStringList parcalar;
    bool tekParca = true;
};

// Rich text (0), flow charts (1) and block diagrams (6) are searched; other formats are listed but never
// searched.
bool aranirMi(int format);
// Hits of the word in one document's content (0 when its format is not searched).
int icerikteAra(int format, const IcerikKaynagi& kaynak, const QString& kelime);

// A document in the list of the search window (the fields of its result row).
struct ListeBelgesi {
    int id = 0;
    QString dokumanTipi, dokumanGrubu, dokumanKodu, dokumanAdi;
    QDate yayinTarihi, revizyonTarihi;
    int revizyonNo = 0;
    int format = 0;
};
struct AramaSonucu {
    ListeBelgesi belge;
    QString arananKelime;
    int bulunanKelimeSayisi = 0;
};

// The reader of a search: the login, and whether it is the super user (who reads every document).
struct Okuyucu {
    QString sicilNo;
    bool superKullanici = false;
};

// The query of the documents the reader may read that are in force, not cancelled and of a format 0 to 7,
// ordered by code; parameter the reader's sicil number (SP_DOKUMANAKTIFLISTE decides the read right).
QString listeSorgusu(bool superKullanici);
QList<ListeBelgesi> listeyiOku(const Okuyucu& okuyucu, const QString& baglanti = QStringLiteral("pData"));

// Searches the documents in list order. `ilerle` is told after each document how many are done and
// answers false to stop (the search then reports iptal). Only documents of the list are read.
struct AramaRaporu {
    QList<AramaSonucu> sonuclar;
    bool iptal = false;
    bool hata = false;
    QString mesaj;
};
AramaRaporu kelimeAra(const QList<ListeBelgesi>& belgeler, const QString& kelime,
                      const std::function<bool(int)>& ilerle = {},
                      const QString& baglanti = QStringLiteral("pData"));

} // namespace kayitlar
