#include "MailSender.h"

#include <QFileInfo>
#include <curl/curl.h>

namespace kivra::report
{

namespace
{

// Header values may not carry line breaks: they would start headers of their own.
QByteArray headerText(const QString& text)
{
    QString clean = text;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    return clean.toUtf8();
}

QByteArray encodedWord(const QString& text)
{
    return "=?UTF-8?B?" + headerText(text).toBase64() + "?=";
}

} // namespace

bool sendMail(const MailSettings& settings, const MailMessage& message, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (settings.host.trimmed().isEmpty())
        return fail(
            QStringLiteral("E-posta sunucusu tanımlı değil. Kişisel parametrelerinizi kontrol ediniz."));
    if (settings.fromAddress.trimmed().isEmpty() || message.to.isEmpty())
        return fail(QStringLiteral("Gönderen ve alıcı adresleri gereklidir."));
    for (const QString& address : message.to + QStringList{settings.fromAddress})
        if (address.contains(u'\r') || address.contains(u'\n') || address.contains(u'<') ||
            address.contains(u'>') || !address.contains(u'@'))
            return fail(QStringLiteral("Geçersiz e-posta adresi: %1").arg(address));

    CURL* curl = curl_easy_init();
    if (!curl) return fail(QStringLiteral("E-posta gönderilemedi."));
    const QByteArray url = QStringLiteral("smtp://%1:%2")
                               .arg(settings.host.trimmed())
                               .arg(settings.port > 0 ? settings.port : 25)
                               .toUtf8();
    const QByteArray from = "<" + settings.fromAddress.trimmed().toUtf8() + ">";
    const QByteArray login = settings.login.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // A password never crosses the wire in the clear: with a login the server must offer TLS.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(login.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    if (!login.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, login.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_slist* recipients = nullptr;
    QStringList toHeader;
    for (const QString& address : message.to) {
        recipients = curl_slist_append(recipients, ("<" + address.trimmed().toUtf8() + ">").constData());
        toHeader << address.trimmed();
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    curl_slist* headers = nullptr;
    const QByteArray fromName =
        settings.fromName.isEmpty() ? QByteArray() : encodedWord(settings.fromName) + " ";
    headers = curl_slist_append(headers, ("From: " + fromName + from).constData());
    headers =
        curl_slist_append(headers, ("To: " + headerText(toHeader.join(QStringLiteral(", ")))).constData());
    headers = curl_slist_append(headers, ("Subject: " + encodedWord(message.subject)).constData());
    if (!settings.company.isEmpty())
        headers = curl_slist_append(headers, ("Organization: " + encodedWord(settings.company)).constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* part = curl_mime_addpart(mime);
    const QByteArray body = message.body.toUtf8();
    curl_mime_data(part, body.constData(), size_t(body.size()));
    curl_mime_type(part, "text/plain; charset=UTF-8");
    if (!message.attachmentPath.isEmpty()) {
        part = curl_mime_addpart(mime);
        const QByteArray path = QFile::encodeName(message.attachmentPath);
        curl_mime_filedata(part, path.constData());
        curl_mime_filename(part, QFileInfo(message.attachmentPath).fileName().toUtf8().constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_slist_free_all(headers);
    curl_mime_free(mime);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK)
        return fail(
            QStringLiteral("E-posta gönderilemedi: %1").arg(QString::fromUtf8(curl_easy_strerror(result))));
    return true;
}

} // namespace kivra::report
