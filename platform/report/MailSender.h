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

} // namespace kivra::report
