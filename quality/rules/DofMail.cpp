/*
 * Builds the text of a corrective action's notification and packs it, for one sender and one
 * recipient, into a mail message ready for the wire. A caller lays out the body with govde() and
 * the subject with konuSatiri(), then hands both to mesaj(), which checks the addresses and the
 * subject before it writes a header. Both texts pass through iso88599() there, since the message
 * declares that charset. The functions share no changing state and send nothing themselves.
 */
#include "DofMail.h"

#include <QLocale>
#include <QStringList>
#include <QUrl>

namespace dofmail
{

namespace
{
const QChar kCR(u'\r');

// A refused address still yields an anchor, with an empty href, so the body keeps its number of
// lines.
QString htmlBaglanti(const QString& adres)
{
    // Only web addresses (or one relative to the page) become links; javascript:, file: and the like are
    // left out. The address is escaped as an attribute value.
    const QUrl url(adres.trimmed(), QUrl::StrictMode);
    const QString sema = url.scheme().toLower();
    const bool gecerli = !adres.trimmed().isEmpty() && url.isValid() &&
                         (sema.isEmpty() || sema == QLatin1String("http") || sema == QLatin1String("https"));
    const QString href = gecerli ? adres.trimmed().toHtmlEscaped() : QString();
    return QStringLiteral("<a href=\"%1\"></a>").arg(href);
}

bool satirSonuVar(const QString& s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

// The line-break test runs on the untrimmed text because trimmed() would hide a break at either
// end. Exactly one "@" with text on both sides is needed: "a@b" passes, while "@b", "a@" and
// "a@b@c" fail. The refused characters would break the angle-bracket form mesaj() writes around
// the address.
bool adresGecerli(const QString& a)
{
    const QString t = a.trimmed();
    const qsizetype at = t.indexOf(u'@');
    return !satirSonuVar(a) && at > 0 && at == t.lastIndexOf(u'@') && at < t.size() - 1 &&
           !t.contains(u'<') && !t.contains(u'>') && !t.contains(u' ') && !t.contains(u',') &&
           !t.contains(u';') && !t.contains(u'"');
}

// Headers fold nothing and carry only ASCII: the subject is an encoded word per 45 source bytes.
QByteArray kodluKonu(const QString& konu)
{
    const QByteArray bayt = iso88599(konu, false);
    QByteArrayList parcalar;
    // Each character is a single byte by now, so a cut can't split one, and as 45 is a multiple of
    // 3 only the last word can need base64 padding. A subject of 100 characters gives words of 45,
    // 45 and 10 bytes; an empty one gives none.
    for (qsizetype i = 0; i < bayt.size(); i += 45)
        parcalar << "=?ISO-8859-9?B?" + bayt.mid(i, 45).toBase64() + "?=";
    // CRLF and a space continue the header on the next line; decoders drop white space between
    // neighbouring encoded words, so no blank enters the subject.
    return parcalar.join("\r\n ");
}
} // namespace

QString konuSatiri(const QString& raporNo, const QString& konu)
{
    return QStringLiteral("DOF ") + raporNo + QStringLiteral("- ") + konu;
}

QString portalAdresi(const QString& portal, int dofId)
{
    return portalAdresi(portal, QStringLiteral("DOF"), dofId);
}

QString portalAdresi(const QString& portal, const QString& tur, int id)
{
    return portal + QStringLiteral("?Kivra=") + tur + QStringLiteral("&ID=") + QString::number(id);
}

QString govde(const Icerik& i)
{
    const auto e = [](const QString& s) { return s.toHtmlEscaped(); };
    const QString zaman = i.zaman.date().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('/') +
                          i.zaman.time().toString(QStringLiteral("HH:mm:ss"));
    QStringList satirlar{
        QStringLiteral("Referans ID               :") + e(i.referans),
        QStringLiteral("DÖF Rapor No           :") + e(i.raporNo),
        QStringLiteral("Konu                         :") + e(konuSatiri(i.raporNo, i.konu)),
        QStringLiteral("Açıklama                    :") + e(i.metin),
    };
    if (i.gerekceli) satirlar << QStringLiteral("Gerekçe                     :") + e(i.gerekce);
    satirlar << QStringLiteral("Bilgilendirme Zamanı  :") + zaman;
    // The reasoned variant carries only the remote-access link. The other adds the portal link,
    // whose id becomes 0 when referans is not a number.
    if (i.gerekceli) {
        satirlar << htmlBaglanti(i.uzakErisim);
    } else {
        satirlar << QStringLiteral("Remote üzerinden ulaşım için") << htmlBaglanti(i.uzakErisim)
                 << QStringLiteral("Web üzerinden DÖF e direk ulaşım için")
                 << htmlBaglanti(portalAdresi(i.portal, i.referans.toInt()));
    }
    return satirlar.join(kCR);
}

QString gecmisSatiri(const QString& metin, bool gonderildi, const QDateTime& zaman)
{
    return metin +
           (gonderildi ? QStringLiteral("..için mail gönderilmiştir...")
                       : QStringLiteral("..için mail gönderilemedi...")) +
           zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + kCR;
}

QByteArray iso88599(const QString& metin, bool html)
{
    QByteArray b;
    b.reserve(metin.size());
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        switch (u) {
        case 0x011E:
            b += char(0xD0);
            continue; // Ğ
        case 0x0130:
            b += char(0xDD);
            continue; // İ
        case 0x015E:
            b += char(0xDE);
            continue; // Ş
        case 0x011F:
            b += char(0xF0);
            continue; // ğ
        case 0x0131:
            b += char(0xFD);
            continue; // ı
        case 0x015F:
            b += char(0xFE);
            continue; // ş
        // ISO-8859-9 gives the byte positions of these six Latin-1 letters to the Turkish ones, so
        // copying U+00F0 as it is would read as ğ. They leave the switch for the fallback below,
        // which writes "&#240;" in HTML.
        case 0x00D0:
        case 0x00DD:
        case 0x00DE:
        case 0x00F0:
        case 0x00FD:
        case 0x00FE:
            break; // taken above
        default:
            if (u < 0x100) {
                b += char(u);
                continue;
            }
        }
        // Surrogate halves arrive one at a time and can't be referenced on their own, so each
        // becomes U+FFFD: one emoji turns into two references.
        if (html)
            b += "&#" + QByteArray::number(c.isHighSurrogate() || c.isLowSurrogate() ? 0xFFFD : int(u)) + ';';
        else
            b += '?';
    }
    return b;
}

QByteArray mesaj(const QString& gonderen, const QString& alici, const QString& konu, const QString& govde,
                 const QDateTime& zaman, QString* hata)
{
    const auto red = [hata](const QString& m) {
        if (hata) *hata = m;
        return QByteArray();
    };
    for (const QString& a : {gonderen, alici})
        if (!adresGecerli(a)) return red(QStringLiteral("Geçersiz e-posta adresi: %1").arg(a.simplified()));
    if (satirSonuVar(konu)) return red(QStringLiteral("Mail konusu satır sonu içeremez..."));

    QByteArray m;
    m += "From: <" + gonderen.trimmed().toLatin1() + ">\r\n";
    m += "To: <" + alici.trimmed().toLatin1() + ">\r\n";
    m += "Subject: " + kodluKonu(konu) + "\r\n";
    // The offset in minutes is split by its absolute value, with the sign written apart: 180 gives
    // "+0300" and -210 gives "-0330".
    const int fark = zaman.offsetFromUtc() / 60;
    // The C locale keeps day and month names English, as mail dates require, whatever the user's
    // language.
    m += "Date: " + QLocale::c().toString(zaman, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
         (fark < 0 ? " -" : " +") + QByteArray::number(qAbs(fark) / 60).rightJustified(2, '0') +
         QByteArray::number(qAbs(fark) % 60).rightJustified(2, '0') + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/html; charset=iso-8859-9\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    // Every line end of the body is CRLF on the wire.
    QString metin = govde;
    // CRLF pairs must shrink first; replacing the lone carriage returns before them would turn
    // each pair into two line ends.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    metin.replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray b64 = iso88599(metin, true).toBase64();
    for (qsizetype i = 0; i < b64.size(); i += 76)
        m += b64.mid(i, 76) + "\r\n";
    return m;
}

} // namespace dofmail
