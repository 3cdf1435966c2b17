#include "platform/report/MailSender.h"

#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace kivra::report;

namespace
{

// A one-message SMTP server on the loopback address that records what it was sent.
class LoopbackSmtp
{
public:
    LoopbackSmtp()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(listener_, 1);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackSmtp()
    {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int port() const { return port_; }
    QByteArray transcript;

private:
    void serve()
    {
        timeval timeout{10, 0};
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        auto say = [client](const char* line) { ::send(client, line, strlen(line), 0); };
        say("220 localhost ESMTP\r\n");
        QByteArray buffer;
        bool data = false;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            buffer.append(chunk, n);
            transcript.append(chunk, n);
            int end;
            while ((end = buffer.indexOf(data ? "\r\n.\r\n" : "\r\n")) >= 0) {
                const QByteArray line = buffer.left(end);
                buffer.remove(0, end + (data ? 5 : 2));
                if (data) {
                    data = false;
                    say("250 OK\r\n");
                } else if (line.startsWith("EHLO") || line.startsWith("HELO")) {
                    say("250 localhost\r\n");
                } else if (line.startsWith("DATA")) {
                    data = true;
                    say("354 go on\r\n");
                } else if (line.startsWith("QUIT")) {
                    say("221 bye\r\n");
                    ::close(client);
                    return;
                } else {
                    say("250 OK\r\n");
                }
            }
        }
        ::close(client);
    }

    int listener_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace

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
    EXPECT_TRUE(server.transcript.contains("MAIL FROM:<kalite@ornek.com.tr>"));
    EXPECT_TRUE(server.transcript.contains("RCPT TO:<mudur@ornek.com.tr>"));
    EXPECT_TRUE(server.transcript.contains("filename=\"Rapor.pdf\""));
    EXPECT_TRUE(server.transcript.contains(QByteArray("%PDF-1.4 test").toBase64()));
}

TEST(MailSender, RefusesAddressesThatCouldInjectCommands)
{
    MailSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = 9; // never reached
    settings.fromAddress = QStringLiteral("kalite@ornek.com.tr");
    QString error;
    for (const QString& to : {QStringLiteral("a@b.c>\r\nRCPT TO:<x@y.z"), QStringLiteral("adres-yok"),
                              QStringLiteral("a@b.c\nBcc: x@y.z")}) {
        EXPECT_FALSE(sendMail(settings, {{to}, QStringLiteral("Konu"), {}, {}}, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Geçersiz e-posta adresi"))) << error.toStdString();
    }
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
    EXPECT_FALSE(server.transcript.contains("gizli-parola"));
    EXPECT_FALSE(server.transcript.contains(QByteArray("gizli-parola").toBase64()));
}
