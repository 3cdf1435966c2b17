/*
 * Finds a word in the content of listed documents. listeyiOku() builds the list a reader may see;
 * kelimeAra() walks it, loads the content of each searchable format and passes it to
 * icerikteAra(). That picks the extractor from one table keyed by format and counts hits in the
 * extracted text. Both sides of each comparison go through turkceBuyukHarf(), so they fold case
 * alike.
 */
#include "KelimeArama.h"

#include "documents/content/rules/IcerikFormati.h"
#include "platform/db/FbStatement.h"
#include "platform/diagram/DiagramText.h"

#include <QMap>

using kivra::db::FbStatement;

namespace kayitlar
{

QString turkceBuyukHarf(const QString& metin)
{
    QString s = metin;
    s.replace(QChar(u'i'), QChar(u'İ'));
    return s.toUpper();
}

int kelimeSayisi(const QString& metin, const QString& kelime)
{
    const QString aranan = turkceBuyukHarf(kelime);
    // An empty word would match at every position without moving bas forward, and the loop would
    // not end.
    if (aranan.isEmpty()) return 0;
    const QString t = turkceBuyukHarf(metin);
    int sayi = 0;
    qsizetype bas = 0;
    while ((bas = t.indexOf(aranan, bas)) >= 0) {
        const qsizetype son = bas + aranan.size();
        // Only the end of a match is checked, not its start. "an" in "ana plan, an" gives 2: the
        // match in "ana" is followed by a letter, the one ending "plan" by a comma, and the last
        // ends the text.
        if (son >= t.size() || !t.at(son).isLetterOrNumber()) {
            ++sayi;
            bas = son;
        } else {
            // After a rejected match the search moves on by one character only, so an overlapping
            // match is still found.
            ++bas;
        }
    }
    return sayi;
}

namespace
{

AranacakMetin zenginMetin(const IcerikKaynagi& k)
{
    return {{icerik::duzMetin(k.metin)}, true};
}

AranacakMetin diyagram(const IcerikKaynagi& k)
{
    return {kivra::diagram::diagramElementTexts(k.veri), false};
}

using Cikarici = AranacakMetin (*)(const IcerikKaynagi&);

// The single list of searchable formats: aranirMi() and icerikteAra() both read it. A new format
// needs an entry here, and kelimeAra() must load the field its extractor reads.
const QMap<int, Cikarici>& cikaricilar()
{
    static const QMap<int, Cikarici> tablo{{0, zenginMetin}, {1, diyagram}, {6, diyagram}};
    return tablo;
}

QDate tarih(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

bool aranirMi(int format)
{
    return cikaricilar().contains(format);
}

int icerikteAra(int format, const IcerikKaynagi& kaynak, const QString& kelime)
{
    const auto it = cikaricilar().constFind(format);
    // The empty word is refused here too, because contains() is true for an empty string and would
    // count every element.
    if (it == cikaricilar().constEnd() || kelime.isEmpty()) return 0;
    const AranacakMetin m = (*it)(kaynak);
    int sayi = 0;
    if (m.tekParca) {
        for (const QString& p : m.parcalar)
            sayi += kelimeSayisi(p, kelime);
    } else {
        const QString aranan = turkceBuyukHarf(kelime);
        // A shape reading "plan plan" adds 1, and so does one reading "planlama", since no word
        // end is required inside an element.
        for (const QString& p : m.parcalar)
            if (turkceBuyukHarf(p).contains(aranan)) ++sayi;
    }
    return sayi;
}

QString listeSorgusu(bool superKullanici)
{
    // The read right comes from the same procedure as the in-force list; the super user reads all.
    return QStringLiteral(
               "SELECT L.ID, L.DOKUMANTIPI, L.DOKUMANGRUBU, L.DOKUMANKODU, L.DOKUMANADI, L.YAYINTARIHI, "
               "L.REVIZYONTARIHI, L.REVIZYONNO, L.FORMAT, "
               "CASE L.FORMAT WHEN 0 THEN 'Dokuman' WHEN 1 THEN 'Diagram' WHEN 2 THEN 'Resim' "
               "WHEN 3 THEN 'Teknik' WHEN 4 THEN 'Video' WHEN 5 THEN 'Tablo' WHEN 6 THEN 'Flow' "
               "WHEN 7 THEN 'PDF' WHEN 8 THEN 'Süreç' ELSE '' END AS FORMATTANIMI "
               "FROM SP_DOKUMANAKTIFLISTE(:SICIL) L WHERE L.FORMAT BETWEEN 0 AND 7%1 ORDER BY L.DOKUMANKODU")
        .arg(superKullanici ? QString() : QStringLiteral(" AND L.OK = 1"));
}

QList<ListeBelgesi> listeyiOku(const Okuyucu& okuyucu, const QString& baglanti)
{
    QString sql = listeSorgusu(okuyucu.superKullanici);
    // The statement here binds by position, so the named parameter becomes a question mark.
    sql.replace(QStringLiteral(":SICIL"), QStringLiteral("?"));
    FbStatement q(baglanti, sql, kivra::db::Access::ReadOnly);
    QList<ListeBelgesi> liste;
    q.fetchAll({okuyucu.sicilNo}, [&](QVector<QVariant>&& r) {
        ListeBelgesi b;
        // The indexes follow the column order of listeSorgusu(); changing its SELECT means
        // changing them here. The last column, FORMATTANIMI, is not copied.
        b.id = r[0].toInt();
        b.dokumanTipi = r[1].toString();
        b.dokumanGrubu = r[2].toString();
        b.dokumanKodu = r[3].toString();
        b.dokumanAdi = r[4].toString();
        b.yayinTarihi = tarih(r[5]);
        b.revizyonTarihi = tarih(r[6]);
        b.revizyonNo = r[7].toInt();
        b.format = r[8].toInt();
        liste << b;
    });
    return liste;
}

AramaRaporu kelimeAra(const QList<ListeBelgesi>& belgeler, const QString& kelime,
                      const std::function<bool(int)>& ilerle, const QString& baglanti)
{
    AramaRaporu rapor;
    // One prepared read per searched document: nothing else is read, and a cancel stops at once.
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT DOKUMAN, DIAGRAM FROM DOKUMANLAR WHERE ID = ? AND YURURLUK = 1 "
                                   "AND IPTAL = 0"),
                    kivra::db::Access::ReadOnly);
    int yapilan = 0;
    for (const ListeBelgesi& b : belgeler) {
        if (aranirMi(b.format)) {
            if (!oku.execute({b.id})) {
                rapor.hata = true;
                rapor.mesaj = oku.lastUserMessage();
                return rapor;
            }
            // A document that has left force or been cancelled since the list was read returns no
            // row; it is passed over without an error.
            if (oku.hasRow()) {
                IcerikKaynagi k;
                if (b.format == 0)
                    k.metin = oku.value(0).toString();
                else
                    k.veri = oku.value(1).toByteArray();
                const int sayi = icerikteAra(b.format, k, kelime);
                if (sayi > 0) rapor.sonuclar.append({b, kelime, sayi});
            }
        }
        // Documents of unsearched formats are counted as well, so the progress runs up to the size
        // of the list.
        ++yapilan;
        if (ilerle && !ilerle(yapilan)) {
            // The hits found so far stay in the report after a cancel, as they do after a failed
            // read.
            rapor.iptal = true;
            return rapor;
        }
    }
    return rapor;
}

} // namespace kayitlar
