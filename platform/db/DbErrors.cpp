/*
 * Turns the server's error text into a Turkish message for the user and hands messages to one
 * replaceable reporter. userMessage() tries its sources from the specific to the general: known
 * faults, the text of a raised exception, the message stored for the violated constraint, the kind
 * of violation, and at last the raw server text. Recognition rests on the server's English
 * wording, so the order of the tests decides when a text fits several. reportError() calls the
 * reporter unless a unit of work holds the message back.
 */
#include "DbErrors.h"
#include "FbClient.h"
#include "TransactionScope.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace kivra::db
{

// For a text such as: violation of FOREIGN KEY constraint "FK_ORDER" on table "ORDERS", this
// returns FK_ORDER. The result is empty when the text names no constraint.
QString violatedConstraint(const QString& serverText)
{
    static const QRegularExpression quotedName(QStringLiteral(R"re((?:KEY|CHECK) constraint "([^"]+)")re"),
                                               QRegularExpression::CaseInsensitiveOption);
    // A CHECK constraint can also be named without quotes; the name then ends at the next white
    // space, so "CHECK constraint INTEG_5 on view or table T" gives INTEG_5.
    static const QRegularExpression bareName(QStringLiteral(R"re(CHECK constraint ([^\s"]+))re"),
                                             QRegularExpression::CaseInsensitiveOption);
    auto m = quotedName.match(serverText);
    if (m.hasMatch()) return m.captured(1);
    m = bareName.match(serverText);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString knownServerText(const QString& serverText)
{
    // The pattern is a regular expression searched anywhere in the text without regard to case, so
    // brackets, dots and bars in a new entry have their special meaning.
    struct Known {
        const char* pattern;
        const char* text;
    };
    // The server's own words for faults a user can meet, in the order they are tried.
    static const Known known[] = {
        {"lock conflict on no wait transaction|lock time-out on wait transaction",
         "Kayıt şu anda başka bir kullanıcı tarafından değiştiriliyor; değişikliğiniz kaydedilmedi. Lütfen "
         "biraz sonra tekrar deneyiniz."},
        {"update conflicts with concurrent update",
         "Kayıt başka bir kullanıcı tarafından değiştirildi; değişikliğiniz kaydedilmedi. Kaydı yeniden "
         "okuyup değişikliğinizi tekrar yapınız."},
        {"No space left on device|Error while trying to (write to|extend) file|Disk quota exceeded",
         "Diskte yer kalmadı; hiçbir şey kaydedilmedi. Lütfen sistem yöneticinize başvurunuz."},
        {"read-only database|read only database|Read-only file system|Permission denied",
         "Veritabanı dosyasına yazılamıyor (salt okunur); hiçbir şey kaydedilmedi. Lütfen sistem "
         "yöneticinize başvurunuz."},
        {"Cannot transliterate character|Malformed string",
         "Girilen metinde veritabanının saklayamadığı karakterler var (ör. emoji ya da Çince karakterler); "
         "hiçbir şey kaydedilmedi. Lütfen bu karakterleri çıkarıp tekrar deneyiniz."},
        {"numeric value is out of range", "Girilen sayı alan için çok büyük; hiçbir şey kaydedilmedi."},
        {"conversion error from string|Invalid date|value exceeds the range for valid (dates|timestamps)|"
         "Invalid (time|timestamp)",
         "Girilen değer alanın türüne uymuyor (sayı ya da tarih beklenen yere başka bir şey yazılmış); "
         "hiçbir şey kaydedilmedi."},
        {"Integer divide by zero|Floating-point divide by zero",
         "Sıfıra bölme hatası; hiçbir şey kaydedilmedi."},
        {"Database already opened with engine instance",
         "Veritabanı dosyası bu bilgisayarda başka bir program tarafından uyumsuz biçimde açılmış. Kivra'yı "
         "kapatıp yeniden başlatınız; birden çok kullanıcı için Firebird sunucusunu kullanınız."},
    };
    // The first match wins, so a text that fits two entries gets the message of the earlier one.
    // Patterns are plain ASCII, but the messages hold Turkish letters and must be read as UTF-8.
    for (const Known& k : known) {
        const QRegularExpression re(QString::fromLatin1(k.pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(serverText).hasMatch()) return QString::fromUtf8(k.text);
    }
    return {};
}

// The message of a user exception raised by a trigger or procedure, without the server's frame around it
// (its number and name before, the place it was raised after); empty for other errors.
QString exceptionMessage(const QString& serverText)
{
    // "exception 5 E_STOCK Stok yetersiz At trigger 'T1' line: 4" gives "Stok yetersiz". The
    // capture is lazy so that the optional tail can claim the place; a greedy one would swallow
    // it. The dot matches line breaks because the parts usually stand on separate lines and the
    // message itself may have several.
    static const QRegularExpression raised(
        QStringLiteral(R"re(^\s*exception \d+\s+\S+\s+(.+?)(?:\s+At (?:trigger|procedure|block)\b.*)?$)re"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = raised.match(serverText);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Drops the clause about nothing being saved, which makes no sense after a mere read: "Diskte yer
// kalmadı; hiçbir şey kaydedilmedi. Lütfen..." becomes "Diskte yer kalmadı. Lütfen...". The
// lookahead leaves the full stop in place. The pattern depends on the wording in
// knownServerText(), so a new phrase there must be added here as well.
QString fb::readingMessage(const QString& text)
{
    static const QRegularExpression saved(
        QStringLiteral("[;,] (hiçbir şey kaydedilmedi|değişikliğiniz kaydedilmedi)(?=[.])"));
    QString t = text;
    return t.replace(saved, QString());
}

QString userMessage(const QSqlError& error, const QSqlDatabase& db)
{
    // The server's own text is preferred; the combined text serves when the driver gives none.
    const QString serverText = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (const QString known = knownServerText(serverText); !known.isEmpty()) return known;
    if (const QString raised = exceptionMessage(serverText); !raised.isEmpty()) return raised;
    const QString constraint = violatedConstraint(serverText);
    // The lookup needs a working connection. If it is closed, the query fails, or the stored
    // message is missing or blank, control falls through to the general message, so a failed
    // lookup does not hide the original error.
    if (!constraint.isEmpty() && db.isOpen()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT MESSAGE_STRING FROM FIB$ERROR_MESSAGES WHERE CONSTRAINT_NAME = ?"));
        q.addBindValue(constraint.toUpper());
        if (q.exec() && q.next() && !q.value(0).toString().trimmed().isEmpty())
            return q.value(0).toString().trimmed();
    }
    const QString byKind = messageByKind(serverText);
    return byKind.isEmpty() ? serverText : byKind;
}

QString messageByKind(const QString& serverText)
{
    const auto has = [&](const char* text) {
        return serverText.contains(QLatin1String(text), Qt::CaseInsensitive);
    };
    if (has("violation of PRIMARY or UNIQUE KEY constraint") || has("attempt to store duplicate value"))
        return QStringLiteral("Bu kayıt zaten mevcut; aynı bilgilerle ikinci bir kayıt eklenemez.");
    // The same violation arises from both sides: a record still referred to by others cannot be
    // deleted or changed, and a new value may refer to a record that does not exist. Only the
    // words "references are present" tell the first case from the second.
    if (has("violation of FOREIGN KEY constraint")) {
        if (has("references are present"))
            return QStringLiteral("Kayıt başka kayıtlarda kullanılmaktadır; silinemez veya değiştirilemez.");
        return QStringLiteral(
            "Girilen değere karşılık gelen kayıt bulunamadı; önce ilgili kaydı tanımlayınız.");
    }
    if (has("CHECK constraint"))
        return QStringLiteral("Girilen bilgiler kayıt kurallarına uymuyor; değerleri kontrol ediniz.");
    if (has("string right truncation") || has("string truncation"))
        return QStringLiteral("Girilen metin alanın alabileceğinden uzun; kısaltınız.");
    // The text: validation error for column "STOK"."TIP", value "5" captures TIP and 5; the table
    // name before the dot is optional and is skipped.
    if (has("validation error for column")) {
        // A domain's rule: NOT NULL, or a check such as 0 or 1, "Giriş" or "Çıkış".
        static const QRegularExpression column(
            QStringLiteral(
                R"re(validation error for column "?(?:[^".]+"?\.)?"?([^"\s,]+)"?, value "(.*)")re"),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = column.match(serverText);
        // A null value, or a text the pattern cannot take apart, is reported as a required field
        // left empty.
        if (!m.hasMatch() || m.captured(2).contains(QLatin1String("null"), Qt::CaseInsensitive))
            return QStringLiteral("Zorunlu bir alan boş bırakılmış; değer giriniz.");
        // Both values go into one arg() call, which fills the places in a single pass; with
        // chained calls a "%2" inside the first value would be replaced too.
        return QStringLiteral(
                   "%1 alanına girilen \"%2\" değeri geçerli değil; izin verilen bir değer giriniz.")
            .arg(m.captured(1), m.captured(2));
    }
    // Empty means that the kind is unknown, and userMessage() then shows the server text itself.
    return {};
}

bool isConnectionLost(const QSqlError& error)
{
    static const QRegularExpression lost(
        QStringLiteral("connection (lost|shutdown|rejected)|(reading|writing) data (from|to) the connection|"
                       "network error|database .* shutdown"),
        QRegularExpression::CaseInsensitiveOption);
    // The words may stand in the database's text or in the driver's, so both are searched.
    return lost.match(error.databaseText() + QLatin1Char(' ') + error.driverText()).hasMatch();
}

namespace
{
void logError(const QString& text, const QSqlError&, const QSqlDatabase&)
{
    qWarning("%s", qPrintable(text));
}

ErrorReporter& reporter()
{
    // Created on first use, so a reporter can be set even while other static objects are still
    // being initialised.
    static ErrorReporter r = logError;
    return r;
}
} // namespace

void setErrorReporter(ErrorReporter r)
{
    // An empty reporter brings back the logging one, so reportError() can call it without a check.
    reporter() = r ? std::move(r) : ErrorReporter(logError);
}

void reportError(const QString& text, const QSqlError& error, const QSqlDatabase& db)
{
    // Inside a unit of work the message waits for its end, so that no box is shown while rows are held.
    if (detail::deferReport(db.connectionName(), text, error)) return;
    reporter()(text, error, db);
}

} // namespace kivra::db
