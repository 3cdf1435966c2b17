/*
 * Fetches one page at a time and reports the outcome through finished(). start() checks the
 * address, sends the request and arms the timer; after that the reply's signals, the timer or
 * cancel() lead to end(), which releases the reply and emits the result. A non-null reply_ means a
 * fetch is running, and a second start() then returns false without a signal.
 */
#include "PageFetch.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace kivra::net
{

PageFetch::PageFetch(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { end(Result::TimedOut, QStringLiteral("time-out")); });
}

PageFetch::~PageFetch()
{
    if (reply_) {
        // Disconnected first because abort() emits finished(), which would call back into an
        // object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

bool PageFetch::allowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    // A host name that is no numeric address gives a null QHostAddress, so localhost is the one
    // name accepted over plain http.
    const QHostAddress host(url.host());
    return url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host.isLoopback();
}

bool PageFetch::start(const QUrl& url)
{
    if (reply_) return false;
    if (!allowed(url)) {
        emit finished(Result::Refused, {}, {}, QStringLiteral("address not allowed"));
        return false;
    }
    QNetworkRequest request(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    body_.clear();
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        if (!reply_) return;
        body_ += reply_->readAll();
        // Checked as data arrives, so an oversized page is stopped early instead of being
        // collected whole.
        if (body_.size() > maxBytes_) end(Result::TooLarge, QStringLiteral("page too large"));
    });
    connect(reply_, &QNetworkReply::finished, this, [this] {
        if (!reply_) return;
        body_ += reply_->readAll();
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The network error comes first; a status of 0 means that the reply carried none.
        if (reply_->error() != QNetworkReply::NoError)
            end(Result::Failed, reply_->errorString());
        else if (status != 0 && status != 200)
            end(Result::Failed, QStringLiteral("HTTP %1").arg(status));
        else if (body_.size() > maxBytes_)
            end(Result::TooLarge, QStringLiteral("page too large"));
        else
            end(Result::Ok, {});
    });
    timer_.start(timeout_);
    return true;
}

void PageFetch::cancel()
{
    if (reply_) end(Result::Cancelled, QStringLiteral("cancelled"));
}

void PageFetch::end(Result result, const QString& error)
{
    timer_.stop();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    QString type;
    if (reply) {
        type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        reply->disconnect(this);
        if (!reply->isFinished()) reply->abort();
        reply->deleteLater();
    }
    const QByteArray body = result == Result::Ok ? body_ : QByteArray();
    body_.clear();
    // Emitted last, with reply_ already null, so a slot may call start() again at once.
    emit finished(result, body, type, error);
}

} // namespace kivra::net
