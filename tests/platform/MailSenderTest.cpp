/*
 * Drives sendMail against a small SMTP server on the loopback address and judges it by the return
 * value, the error text and the server's transcript. One test covers a full delivery, the others
 * the cases in which the call has to fail before a bad address or the password goes out.
 */
#include "platform/report/MailSender.h"
#include "tests/support/LoopbackSmtp.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kivra::report;

TEST(MailSender, SendsThePdfAsAnAttachment)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Rapor.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 test");
    file.close();

    LoopbackSmtp server;
    MailSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.port();
    settings.fromAddress = QStringLiteral("kalite@ornek.com.tr");
    settings.fromName = QStringLiteral("Kalite Birimi");
    MailMessage message{{QStringLiteral("mudur@ornek.com.tr")},
                        QStringLiteral("Aylık Rapor"),
                        QStringLiteral("Ektedir."),
                        pdf};
    QString error;
    EXPECT_TRUE(sendMail(settings, message, &error)) << error.toStdString();
    EXPECT_TRUE(server.transcript().contains("MAIL FROM:<kalite@ornek.com.tr>"));
    EXPECT_TRUE(server.transcript().contains("RCPT TO:<mudur@ornek.com.tr>"));
    EXPECT_TRUE(server.transcript().contains("filename=\"Rapor.pdf\""));
    // The attachment travels as base64. Its 13 bytes encode to 20 characters, short enough to stay
    // on one line, so the search finds them in one piece.
    EXPECT_TRUE(server.transcript().contains(QByteArray("%PDF-1.4 test").toBase64()));
}

TEST(MailSender, RefusesAddressesThatCouldInjectCommands)
{
    MailSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = 9; // never reached
    settings.fromAddress = QStringLiteral("kalite@ornek.com.tr");
    QString error;
    // A line break would end the SMTP command or header and start another, such as a second RCPT
    // TO or a Bcc. The middle value merely lacks an @.
    for (const QString& to : {QStringLiteral("a@b.c>\r\nRCPT TO:<x@y.z"), QStringLiteral("adres-yok"),
                              QStringLiteral("a@b.c\nBcc: x@y.z")}) {
        EXPECT_FALSE(sendMail(settings, {{to}, QStringLiteral("Konu"), {}, {}}, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Geçersiz e-posta adresi"))) << error.toStdString();
    }
    // The recipient is well formed this time, so the missing host alone has to make the call fail.
    settings.host.clear();
    EXPECT_FALSE(sendMail(settings, {{QStringLiteral("a@b.c")}, {}, {}, {}}, &error));
}

TEST(MailSender, NeverSendsAPasswordWithoutTls)
{
    LoopbackSmtp server; // offers no STARTTLS
    MailSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.port();
    settings.fromAddress = QStringLiteral("kalite@ornek.com.tr");
    settings.login = QStringLiteral("kalite");
    settings.password = QStringLiteral("gizli-parola");
    QString error;
    EXPECT_FALSE(
        sendMail(settings, {{QStringLiteral("mudur@ornek.com.tr")}, QStringLiteral("Konu"), {}, {}}, &error));
    EXPECT_FALSE(server.transcript().contains("gizli-parola"));
    // AUTH LOGIN sends the password as base64, so a search for the plain text alone could miss it.
    EXPECT_FALSE(server.transcript().contains(QByteArray("gizli-parola").toBase64()));
}
