/*
 * Sends mail over SMTP with libcurl, either as a finished message or built from a text and an
 * optional attachment. Both ways share one routine that checks the addresses, sets up the
 * connection, runs the transfer and cleans up. Each passes it a callback that adds the content
 * just before the transfer starts. The call blocks until the transfer ends, so buffers and lists
 * used by the callback must live until it returns. Failures come back as false with a message for
 * the user.
 */
#include "MailSender.h"

#include <QFileInfo>
#include <cstring>
#include <curl/curl.h>
#include <functional>

namespace kivra::report
{

namespace
{

// Header values may not carry line breaks: they would start headers of their own.
QByteArray headerText(const QString& text)
{
    QString clean = text;
    // Each break character becomes one space, so "A\r\nB" turns into "A", two spaces and "B".
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    return clean.toUtf8();
}

// Mail headers are ASCII, so other text is wrapped as base64 of its UTF-8 bytes: "Ş" becomes
// "=?UTF-8?B?xZ4=?=".
QByteArray encodedWord(const QString& text)
{
    return "=?UTF-8?B?" + headerText(text).toBase64() + "?=";
}

} // namespace

namespace
{

// Returns false so that a caller can report and leave in one statement; the error pointer may be
// null.
bool failWith(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

// Addresses are later placed between angle brackets in the envelope, so a bracket or line break
// inside one would change the command. Beyond that only an "@" is required.
bool validAddress(const QString& address)
{
    return !address.contains(u'\r') && !address.contains(u'\n') && !address.contains(u'<') &&
           !address.contains(u'>') && address.contains(u'@');
}

// Reading position kept between calls of readMessage. The message is not owned and must outlive
// the transfer.
struct ReadState {
    const QByteArray* data;
    qsizetype offset = 0;
};

// libcurl calls this until it returns 0, which marks the end. With room for 16384 bytes, a message
// of 40000 goes out as 16384, 16384 and 7232, then 0.
size_t readMessage(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<ReadState*>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype n = qMin(room, state->data->size() - state->offset);
    if (n <= 0) return 0;
    memcpy(buffer, state->data->constData() + state->offset, size_t(n));
    state->offset += n;
    return size_t(n);
}

// One SMTP session: the envelope, the login (only over TLS) and the time limits are set here; `content`
// sets what is sent. Certificates are verified (the library's default, never switched off).
bool perform(const SmtpSettings& settings, const QString& from, const QStringList& to,
             const std::function<void(CURL*)>& content, QString* error)
{
    // The checks come before the handle is created, so these early returns have nothing to free.
    if (settings.host.trimmed().isEmpty())
        return failWith(
            error,
            QStringLiteral("E-posta sunucusu tanımlı değil. Kişisel parametrelerinizi kontrol ediniz."));
    if (from.trimmed().isEmpty() || to.isEmpty())
        return failWith(error, QStringLiteral("Gönderen ve alıcı adresleri gereklidir."));
    // The sender is checked with the recipients, and one bad address stops the send before any
    // connection is made.
    for (const QString& address : to + QStringList{from})
        if (!validAddress(address))
            return failWith(error, QStringLiteral("Geçersiz e-posta adresi: %1").arg(address));
    const QString host = settings.host.trimmed();

    CURL* curl = curl_easy_init();
    if (!curl) return failWith(error, QStringLiteral("E-posta gönderilemedi."));
    // A port of zero or less means the standard SMTP port, 25.
    const QByteArray url =
        QStringLiteral("smtp://%1:%2").arg(host).arg(settings.port > 0 ? settings.port : 25).toUtf8();
    const QByteArray envelopeFrom = "<" + from.trimmed().toUtf8() + ">";
    const QByteArray login = settings.login.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // A password never crosses the wire in the clear: with a login the server must offer TLS.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     long(login.isEmpty() && !settings.requireTls ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, envelopeFrom.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(settings.timeoutSeconds));
    // Keeps libcurl from using signals for its timeouts, which could disturb other threads of the
    // program.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (!login.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, login.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    // libcurl does not copy this list, so it is freed only after the transfer. Each append does
    // copy its string, which is why a temporary is enough.
    curl_slist* recipients = nullptr;
    for (const QString& address : to)
        recipients = curl_slist_append(recipients, ("<" + address.trimmed().toUtf8() + ">").constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    // Runs last, so the caller's content options join a handle that is otherwise ready.
    content(curl);
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK)
        return failWith(
            error,
            QStringLiteral("E-posta gönderilemedi: %1").arg(QString::fromUtf8(curl_easy_strerror(result))));
    return true;
}

} // namespace

// The message must already hold its own headers; the bytes go out unchanged, and from and to serve
// only as the envelope.
bool sendRawMail(const SmtpSettings& settings, const QString& from, const QStringList& to,
                 const QByteArray& message, QString* error)
{
    ReadState state{&message};
    return perform(
        settings, from, to,
        [&state, &message](CURL* curl) {
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
            curl_easy_setopt(curl, CURLOPT_READDATA, &state);
            // Tells libcurl that there is message data to send, which it then pulls through
            // readMessage.
            curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
        },
        error);
}

// Builds the headers and a MIME body around the shared session. TLS and time limits are not part
// of the copied settings and keep the defaults of SmtpSettings.
bool sendMail(const MailSettings& settings, const MailMessage& message, QString* error)
{
    SmtpSettings smtp;
    smtp.host = settings.host;
    smtp.port = settings.port;
    smtp.login = settings.login;
    smtp.password = settings.password;
    QStringList toHeader;
    for (const QString& address : message.to)
        toHeader << address.trimmed();
    // Filled inside the callback but declared here, because the transfer still needs them after
    // the callback returns. If a check fails first they stay null, which both free functions
    // accept.
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    const QByteArray from = "<" + settings.fromAddress.trimmed().toUtf8() + ">";
    const QByteArray body = message.body.toUtf8();
    const QByteArray path = QFile::encodeName(message.attachmentPath);
    // Only the last part of the path is sent, so the recipient does not see local folders.
    const QByteArray fileName = QFileInfo(message.attachmentPath).fileName().toUtf8();
    const bool sent = perform(
        smtp, settings.fromAddress, message.to,
        [&](CURL* curl) {
            // The display name is optional; without it the header holds just the bracketed
            // address.
            const QByteArray fromName =
                settings.fromName.isEmpty() ? QByteArray() : encodedWord(settings.fromName) + " ";
            headers = curl_slist_append(headers, ("From: " + fromName + from).constData());
            headers = curl_slist_append(
                headers, ("To: " + headerText(toHeader.join(QStringLiteral(", ")))).constData());
            headers = curl_slist_append(headers, ("Subject: " + encodedWord(message.subject)).constData());
            if (!settings.company.isEmpty())
                headers = curl_slist_append(headers,
                                            ("Organization: " + encodedWord(settings.company)).constData());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            mime = curl_mime_init(curl);
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_data(part, body.constData(), size_t(body.size()));
            curl_mime_type(part, "text/plain; charset=UTF-8");
            if (!message.attachmentPath.isEmpty()) {
                part = curl_mime_addpart(mime);
                curl_mime_filedata(part, path.constData());
                // Must follow curl_mime_filedata, which sets a file name of its own from the path;
                // this replaces it with the UTF-8 one.
                curl_mime_filename(part, fileName.constData());
                // Base64 carries binary files through servers that accept only text lines.
                curl_mime_encoder(part, "base64");
            }
            curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
        },
        error);
    curl_slist_free_all(headers);
    curl_mime_free(mime);
    return sent;
}

} // namespace kivra::report
