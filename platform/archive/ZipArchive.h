#pragma once
#include "ReadLimits.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace kivra::archive
{

// One file to put into an archive: where it lies and the path it gets inside the archive.
struct ZipSource {
    QString file;
    QString name;
};

// An item of an archive as it is listed.
struct ZipItem {
    QString name; // path inside the archive
    QDateTime modified;
    qint64 size = 0;
    qint64 compressedSize = 0;
};

struct ZipResult {
    bool ok = false;
    bool cancelled = false;
    QString error;
};

// Progress of writing: the item being compressed, its share done and the share of the whole archive
// done (0..1). Answering false cancels.
using ZipProgress = std::function<bool(int item, double itemDone, double allDone)>;

// Writes a new deflate-compressed zip archive at `path` (which must not exist) holding the sources with
// their modification times and permissions. Empty folders are written as folder items. A cancelled or
// failed archive leaves no file behind.
ZipResult writeZip(const QString& path, const QList<ZipSource>& sources, const QStringList& emptyFolders = {},
                   const ZipProgress& progress = {});

// The bytes of one item of an archive; false with `error` set when the archive or the item cannot be read
// or unpacks to more than `maxSize` bytes.
bool readZipEntry(const QString& path, const QString& name, QByteArray& data, QString* error = nullptr,
                  qint64 maxSize = kMaxUnpacked);

// The items of an archive; false with `error` set when it cannot be read.
bool listZip(const QString& path, QList<ZipItem>& items, QString* error = nullptr);

} // namespace kivra::archive
