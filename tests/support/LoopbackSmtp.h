/*
 * Speaks just enough SMTP over a real socket for a test to send mail and then look at what
 * arrived. The constructor binds, listens and starts one thread that accepts a client, runs its
 * whole session in serve and only then accepts the next, so sessions never overlap. serve fills
 * the transcript and the message list, which the test's thread reads as copies through the getters
 * under the same mutex. The destructor stops the thread and waits for it.
 */
#pragma once
#include <QByteArray>
#include <QList>
#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// An SMTP server on the loopback address that records what it was sent, one session after another until
// it is destroyed. It offers no STARTTLS. `rcptReply` answers every RCPT; a silent server accepts the
// connection and never greets (a send must then time out).
class LoopbackSmtp
{
public:
    explicit LoopbackSmtp(QByteArray rcptReply = "250 OK", bool silent = false)
        : rcptReply_(std::move(rcptReply)), silent_(silent)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(listener_, 4);
        // Started last, when port_ is set and the socket listens, so a test can connect as soon as
        // the constructor returns.
        thread_ = std::thread([this] {
            for (;;) {
                const int client = ::accept(listener_, nullptr, nullptr);
                if (client < 0 || stop_) {
                    if (client >= 0) ::close(client);
                    return;
                }
                serve(client);
            }
        });
    }
    ~LoopbackSmtp()
    {
        // Set before the shutdown wakes accept, so the thread sees it and returns. A session still
        // running is waited for until its client quits, disconnects or is silent for ten seconds.
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int port() const { return port_; }
    // Everything the clients sent, all sessions.
    QByteArray transcript() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return transcript_;
    }
    // The DATA of each accepted message, without the final ".".
    QList<QByteArray> messages() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return messages_;
    }

private:
    void serve(int client)
    {
        timeval timeout{10, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        auto say = [client](const QByteArray& line) {
            ::send(client, line.constData(), size_t(line.size()), 0);
        };
        if (silent_) {
            char c;
            // Discards input without answering; the receive timeout ends this too, so a client
            // that sends nothing is disconnected after ten seconds.
            while (!stop_ && ::recv(client, &c, 1, 0) > 0) {
            }
            ::close(client);
            return;
        }
        say("220 localhost ESMTP\r\n");
        QByteArray buffer;
        bool data = false;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            buffer.append(chunk, n);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                transcript_.append(chunk, n);
            }
            qsizetype end;
            // One read may hold several commands or part of one. With "EHLO a\r\nMAIL" buffered,
            // end is 6, eight bytes are removed and "MAIL" waits for more. In data mode the
            // five-byte end mark is sought instead.
            while ((end = buffer.indexOf(data ? "\r\n.\r\n" : "\r\n")) >= 0) {
                const QByteArray line = buffer.left(end);
                buffer.remove(0, end + (data ? 5 : 2));
                if (data) {
                    data = false;
                    {
                        std::lock_guard<std::mutex> lock(mutex_);
                        messages_ << line;
                    }
                    say("250 OK\r\n");
                } else if (line.startsWith("EHLO") || line.startsWith("HELO")) {
                    say("250 localhost\r\n");
                } else if (line.startsWith("RCPT")) {
                    say(rcptReply_ + "\r\n");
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

    QByteArray rcptReply_;
    bool silent_;
    int listener_;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    QByteArray transcript_;
    QList<QByteArray> messages_;
};
