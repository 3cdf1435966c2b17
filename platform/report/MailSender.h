#pragma once
#include "Report.h"

namespace kivra::report
{

struct MailMessage {
    QStringList to;
    QString subject;
    QString body;
    QString attachmentPath;
};

// Sends one message with an attachment over SMTP: STARTTLS when the server offers it, and required
// when the sender logs in.
// Returns false with the reason on failure.
bool sendMail(const MailSettings& settings, const MailMessage& message, QString* error = nullptr);

// An SMTP server: a login is sent only over TLS (STARTTLS is then required); requireTls asks for TLS without
// a login too. Certificates are always verified. The limits are in seconds.
struct SmtpSettings {
    QString host;
    int port = 25;
    QString login;
    QString password;
    bool requireTls = false;
    int connectTimeoutSeconds = 20;
    int timeoutSeconds = 120;
};

// Sends a message that is ready (headers and body, CRLF line ends) to the envelope recipients.
bool sendRawMail(const SmtpSettings& settings, const QString& from, const QStringList& to,
                 const QByteArray& message, QString* error = nullptr);

} // namespace kivra::report
