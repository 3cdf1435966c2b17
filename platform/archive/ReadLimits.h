#pragma once
#include <QByteArray>
#include <QString>
#include <new>

// Bounds that every reader of an outside file or stored blob keeps, and the helpers they share. A reader
// refuses what passes a bound with its own message for an unreadable file.
namespace kivra::archive
{

// Bytes a compressed stream may unpack to.
inline constexpr qint64 kMaxUnpacked = 64 * 1024 * 1024;

// Inflates a zlib stream (or, with `gzip`, a gzip or zlib stream) into `out`, never more than `limit`
// bytes. False when the stream is damaged, cut short or unpacks to more than that.
bool inflateBounded(const QByteArray& in, qint64 limit, QByteArray* out, bool gzip = false);

// Runs a reader; running out of memory on the way is a refusal like any other: false, `error` set to
// `message`.
template <class F> bool guardedRead(F&& read, QString* error, const QString& message)
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        if (error) *error = message;
        return false;
    }
}

} // namespace kivra::archive
