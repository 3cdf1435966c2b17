#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The rich-text content of documents and template pages (DOKUMAN, SAYFA): a versioned JSON container of
// our own. Its layout:
//   {"bicim": "kivra-metin", "surum": 1,
//    "sayfa": {"genislik", "yukseklik", "sol", "sag", "ust", "alt", "ustBilgi", "altBilgi" (mm), "ayna"},
//    "govde": D, "ustBilgi": D (optional), "altBilgi": D (optional),
//    "resimler": {image name: base64 bytes}}
//   D = {"cerceve": format, "ogeler": [item]}
//   item = a paragraph {"blok": format, "harf": format, "liste": {"no", "bicim"} (optional),
//                       "parcalar": [{"metin", "bicim"}]}
//        | a table {"tablo": format, "satir", "sutun",
//                   "hucreler": [{"satir", "sutun", "satirKapsam", "sutunKapsam", "bicim", "ogeler"}]}
//   format = {property number: [type, value]}
// Images, merge fields and text objects are one-character runs (U+FFFC) whose format names them; an
// image's picture is the entry of its name in "resimler", so signature placeholders keep their name.
// The text is written with every character the database's code page lacks as a JSON escape, so it can be
// stored in a WIN1254 column without loss.
namespace icerik
{

inline constexpr const char* kBicim = "kivra-metin";
inline constexpr int kSurum = 1;

// Property numbers of our own objects in the text formats.
inline constexpr int kAlanNesnesi = 0x1000 + 1;  // QTextFormat::UserObject + 1: merge field
inline constexpr int kMetinNesnesi = 0x1000 + 2; // text object ("DATE" shows the date and time)
inline constexpr int kNesneAdi = 0x100000 + 1;   // QTextFormat::UserProperty + 1: the object's name
inline constexpr int kBaglanti = 0x100000 + 2;   // marks a run as a link to a document or window
inline constexpr int kResimAdi = 0x5000;         // QTextFormat::ImageName

// The prefix of signature placeholders; variation templates add the step number.
QString imzaAdi(int surecNo = -1);

bool kivraMetniMi(const QString& metin);
// Parses a container; an empty object when the text is not one.
QJsonObject oku(const QString& metin);
// Writes a container: sorted keys, compact, characters outside WIN1254 escaped.
QString yaz(const QJsonObject& kap);
// Escapes every character WIN1254 cannot hold in JSON text.
QString kodSayfasinaUygun(const QString& json);
bool win1254Karakteri(QChar c);

// The plain text of a content (header, body, footer; tables by rows with tabs), for search. A text that
// is not a container is returned as it is.
QString duzMetin(const QString& metin);

// Puts the picture into every signature placeholder of the step and returns the new content; the
// content unchanged when it has none. The placeholders keep their name, place and size.
QString imzaYerlestir(const QString& metin, int surecNo, const QByteArray& resim, bool* degisti = nullptr);

} // namespace icerik
