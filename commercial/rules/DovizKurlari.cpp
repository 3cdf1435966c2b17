/*
 * Turns a daily rate page into stored currency rates: sayfaYolu names the page, sayfaMetni decodes
 * its bytes, ayikla cuts out the rates and kaydet writes them. The labels serve twice, as the
 * search text in the page and as the key matched with DOVIZTANIMI. Both ayikla and kaydet rely on
 * sayi to decide what counts as a rate.
 */
#include "DovizKurlari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace doviz
{

const QStringList& merkezEtiketleri()
{
    // The order matters: ayikla drops the text before each label it finds, so a label placed too
    // late in this list would no longer be found.
    static const QStringList etiketler = {
        QStringLiteral("1 ABD DOLARI"),
        QStringLiteral("1 AVUSTRALYA DOLARI"),
        QStringLiteral("1 DANİMARKA KRONU"),
        QStringLiteral("1 EURO"),
        QStringLiteral("1 İNGİLİZ STERLİNİ"),
        QStringLiteral("1 İSVİÇRE FRANGI"),
        QStringLiteral("1 İSVEÇ KRONU"),
        QStringLiteral("1 KANADA DOLARI"),
        QStringLiteral("1 KUVEYT DİNARI"),
        QStringLiteral("1 NORVEÇ KRONU"),
        QStringLiteral("1 SUUDİ ARABİSTAN RİYALİ"),
        QStringLiteral("100 JAPON YENİ"),
    };
    return etiketler;
}

QString sayfaYolu(const QDate& gun, const QDate& bugun)
{
    if (gun == bugun) return QStringLiteral("kurlar/today.html");
    // Day and month are padded with zeros: the 7th of March gives a file name beginning with 0703
    // in a folder ending in 03.
    return QStringLiteral("kurlar/%1/%2.html")
        .arg(gun.toString(QStringLiteral("yyyyMM")), gun.toString(QStringLiteral("ddMMyyyy")));
}

QString sayfaMetni(const QByteArray& govde, const QString& icerikTuru)
{
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([A-Za-z0-9_.:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = charset.match(icerikTuru);
    if (m.hasMatch()) {
        // An unknown charset name, or bytes that do not fit the named one, falls through to the
        // attempts below instead of returning damaged text.
        QStringDecoder d(m.captured(1).toLatin1().constData());
        if (d.isValid()) {
            const QString metin = d.decode(govde);
            if (!d.hasError()) return metin;
        }
    }
    // UTF-8 has to be tried before the code page: it reports bytes that do not fit, while a
    // single-byte code page accepts nearly anything.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString metin = utf8.decode(govde);
    if (!utf8.hasError()) return metin;
    QStringDecoder tr("windows-1254");
    if (tr.isValid()) return tr.decode(govde);
    return QString::fromLatin1(govde);
}

std::optional<double> sayi(const QString& hucre)
{
    // Takes "32,1234" and "32.1234", but refuses signs, an empty cell and grouped numbers such as
    // "1.234,56".
    static const QRegularExpression ondalik(QStringLiteral("^[0-9]+([.,][0-9]+)?$"));
    const QString t = hucre.trimmed();
    if (!ondalik.match(t).hasMatch()) return std::nullopt;
    bool tamam = false;
    const double d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&tamam);
    // "0,0000" matches the pattern and is refused here.
    if (!tamam || !(d > 0)) return std::nullopt;
    return d;
}

QList<Kur> ayikla(const QString& sayfa)
{
    QList<Kur> kurlar;
    QString p = sayfa;
    for (const QString& etiket : merkezEtiketleri()) {
        Kur k;
        k.etiket = etiket;
        // When a label is missing, p stays as it was, so the next label is still looked for in the
        // same text.
        const qsizetype i = p.indexOf(etiket);
        if (i >= 0) {
            k.bulundu = true;
            const qsizetype f = i + etiket.size();
            // Up to, not including, the text's last character; each label is looked for after the last.
            p = p.mid(f, qMax<qsizetype>(0, p.size() - 1 - f)).trimmed();
            // Positions count from the first non-blank character after the label, since p was
            // trimmed. With "32,1234", six blanks and "32,5678", the first nine characters give
            // the buying rate and the second number starts at offset 13.
            const QString alis = p.left(9).trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
            const QString satis = p.mid(13, 9).trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
            k.gecerli = sayi(alis) && sayi(satis);
            if (k.gecerli) {
                k.alis = alis;
                k.satis = satis;
            }
        }
        kurlar << k;
    }
    // Added whatever the page held, so the result has thirteen rows even for an empty page.
    kurlar << Kur{kTurkLirasi, QStringLiteral("1"), QStringLiteral("1"), true, true};
    return kurlar;
}

int kaydet(const QString& baglanti, const QDate& gun, const QList<Kur>& kurlar, QString* hata)
{
    int yazilan = 0;
    const bool tamam = kivra::db::inUnit(baglanti, [&] {
        // A label without a currency code leaves the MERGE source empty, so nothing is written.
        // The update and insert branches have their own placeholders, which is why date and rates
        // are passed twice.
        kivra::db::FbStatement q(
            baglanti,
            QStringLiteral(
                "MERGE INTO DOVIZKURLARI K USING (SELECT DOVIZKODU FROM DOVIZKODLARI WHERE "
                "DOVIZTANIMI = CAST(? AS VARCHAR(25))) D ON K.TARIH = CAST(? AS DATE) AND K.KURKODU = "
                "D.DOVIZKODU WHEN MATCHED THEN UPDATE SET ALIS = CAST(? AS DOUBLE PRECISION), SATIS = "
                "CAST(? AS DOUBLE PRECISION) WHEN NOT MATCHED THEN INSERT (TARIH, KURKODU, ALIS, "
                "SATIS) VALUES (CAST(? AS DATE), D.DOVIZKODU, CAST(? AS DOUBLE PRECISION), CAST(? AS "
                "DOUBLE PRECISION))"));
        for (const Kur& k : kurlar) {
            const auto alis = sayi(k.alis);
            const auto satis = sayi(k.satis);
            if (!k.gecerli || !alis || !satis) continue;
            if (!q.execute({k.etiket, gun, *alis, *satis, gun, *alis, *satis})) {
                if (hata) *hata = q.lastUserMessage();
                return false;
            }
            yazilan += int(qMax(0LL, q.rowsAffected()));
        }
        return true;
    });
    if (!tamam) {
        // Keeps the statement's own message and fills in a general one only when there is none.
        if (hata && hata->isEmpty()) *hata = QStringLiteral("Kurlar kaydedilemedi.");
        return -1;
    }
    return yazilan;
}

} // namespace doviz
