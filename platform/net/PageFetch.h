#pragma once
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

namespace kivra::net
{

// One GET of a page, asynchronous: the caller's event loop keeps running, a time-out and a size bound
// end it, cancel() stops it. Only https with verified certificates is fetched (and plain http to the
// loopback address, for a local mirror); a redirect never leads to a less safe address.
class PageFetch : public QObject
{
    Q_OBJECT
public:
    enum class Result { Ok, Refused, Failed, TimedOut, TooLarge, Cancelled };

    explicit PageFetch(QObject* parent = nullptr);
    ~PageFetch() override;

    void setTimeout(int milliseconds) { timeout_ = milliseconds; }
    void setMaxBytes(qint64 bytes) { maxBytes_ = bytes; }
    // Whether an address may be fetched at all.
    static bool allowed(const QUrl& url);

    // Starts the fetch; false (and finished with Refused) for an address that is not allowed, or while
    // another fetch runs.
    bool start(const QUrl& url);
    void cancel();
    bool isRunning() const { return reply_ != nullptr; }

signals:
    // The end of every fetch: the body and its content type when Ok, the reason otherwise.
    void finished(kivra::net::PageFetch::Result result, const QByteArray& body, const QString& contentType,
                  const QString& error);

private:
    void end(Result result, const QString& error);

    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    QTimer timer_;
    QByteArray body_;
    int timeout_ = 20000;
    qint64 maxBytes_ = 2 * 1024 * 1024;
};

} // namespace kivra::net
