/*
 * Recognises a Firebird database by its first bytes and streams a backup of one into a device
 * through the engine's services. backupDatabase() must keep its order: attach to the service
 * manager, start the backup, then query block after block until the stream runs dry. A failure at
 * any step returns at once with its text in the result, and only the end of the stream sets ok.
 */
#include "DatabaseBackup.h"
#include "FbClient.h"

#include <QFile>
#include <QIODevice>

namespace kivra::db
{

bool isDatabaseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(20);
    if (head.size() < 20 || head.at(0) != 1) return false; // page type: header page
    // Reads a 16-bit number stored low byte first: bytes 0x00 0x20 give 0x2000, a page size of
    // 8192. The uchar casts keep bytes from 0x80 up from turning negative.
    const auto word = [&head](int at) { return uchar(head.at(at)) | (uchar(head.at(at + 1)) << 8); };
    const int pageSize = word(16);
    const int ods = word(18);
    const bool knownPageSize = pageSize == 1024 || pageSize == 2048 || pageSize == 4096 || pageSize == 8192 ||
                               pageSize == 16384 || pageSize == 32768;
    // The top bit marks Firebird's own disk structure and the bits below it hold the version:
    // 0x800C passes as version 12, while a plain 12 without the bit is refused.
    return knownPageSize && (ods & 0x8000) != 0 && (ods & 0x7fff) >= 10;
}

namespace
{

using fb::statusText;

// The length takes one byte, so a value may have at most 255 bytes.
void addShortItem(QByteArray& spb, char tag, const QByteArray& value)
{
    spb.append(tag);
    spb.append(char(value.size()));
    spb.append(value);
}

// The length takes two bytes, low byte first: 300 bytes are announced as 0x2C 0x01.
void addLongItem(QByteArray& spb, char tag, const QByteArray& value)
{
    spb.append(tag);
    spb.append(char(value.size() & 0xff));
    spb.append(char((value.size() >> 8) & 0xff));
    spb.append(value);
}

// Detaches the service on every way out.
struct ServiceHandle {
    // Stays 0 until the attach succeeds, and then the destructor has nothing to detach.
    isc_svc_handle handle = 0;
    ~ServiceHandle()
    {
        if (!handle) return;
        ISC_STATUS_ARRAY status{};
        isc_service_detach(status, &handle);
    }
};

} // namespace

BackupResult backupDatabase(const ConnectionSettings& settings, QIODevice& out,
                            const std::function<bool()>& keepGoing)
{
    BackupResult result;
    QString service = QStringLiteral("service_mgr");
    QString database = settings.path;
    if (isServerPath(settings.path)) {
        // The split is at the first colon, so a drive letter after the host stays whole:
        // "srv:C:\data\a.fdb" gives "srv:service_mgr" and "C:\data\a.fdb".
        const int colon = settings.path.indexOf(QLatin1Char(':'));
        service = settings.path.left(colon) + QStringLiteral(":service_mgr");
        database = settings.path.mid(colon + 1);
    }

    QByteArray attach;
    attach.append(char(isc_spb_version));
    attach.append(char(isc_spb_current_version));
    addShortItem(attach, char(isc_spb_user_name), settings.user.toUtf8());
    if (!settings.password.isEmpty())
        addShortItem(attach, char(isc_spb_password), settings.password.toUtf8());

    ISC_STATUS_ARRAY status{};
    ServiceHandle svc;
    const QByteArray serviceName = service.toUtf8();
    if (isc_service_attach(status, 0, serviceName.constData(), &svc.handle, ushort(attach.size()),
                           attach.constData())) {
        result.error = statusText(status);
        return result;
    }

    // The backup goes to the service's standard output, which this process reads: no file is written by
    // the engine, so a server writes nothing into folders of its own.
    QByteArray start;
    start.append(char(isc_action_svc_backup));
    addLongItem(start, char(isc_spb_dbname), database.toUtf8());
    addLongItem(start, char(isc_spb_bkp_file), QByteArrayLiteral("stdout"));
    if (isc_service_start(status, &svc.handle, nullptr, ushort(start.size()), start.constData())) {
        result.error = statusText(status);
        return result;
    }

    const char send[] = {char(isc_info_svc_timeout), 1, 0, 0, 0};
    const char request[] = {char(isc_info_svc_to_eof)};
    // Lengths in the answer are 16-bit: the buffer stays well below that.
    QByteArray response(32000, Qt::Uninitialized);
    for (;;) {
        // Asked before the first query too. What has already gone to `out` stays there after a
        // cancel, so a partial backup is the caller's to discard.
        if (keepGoing && !keepGoing()) {
            result.cancelled = true;
            return result;
        }
        if (isc_service_query(status, &svc.handle, nullptr, sizeof send, send, sizeof request, request,
                              ushort(response.size()), response.data())) {
            result.error = statusText(status);
            return result;
        }
        const char* p = response.constData();
        const char* end = p + response.size();
        bool more = false;
        qint64 received = 0;
        // The answer is a run of item codes closed by isc_info_end. Only the data item has a body,
        // a two-byte length and then the bytes: with length bytes 0x00 0x04 it carries 1024 bytes
        // and moves p on by 1027 in all.
        while (p < end && *p != char(isc_info_end)) {
            const char item = *p++;
            if (item == char(isc_info_svc_to_eof)) {
                const int length = uchar(p[0]) | (uchar(p[1]) << 8);
                p += 2;
                // A short write, as on a full disk, counts as a failure, since a backup with a gap
                // could not be restored.
                if (length > 0 && out.write(p, length) != length) {
                    result.error = out.errorString();
                    return result;
                }
                received += length;
                p += length;
            } else if (item == char(isc_info_truncated) || item == char(isc_info_svc_timeout) ||
                       item == char(isc_info_data_not_ready)) {
                // These codes say that the stream has not ended, so the service is asked again
                // even if this answer brought no bytes.
                more = true;
            } else {
                result.error = QStringLiteral("Beklenmeyen servis yanıtı.");
                return result;
            }
        }
        // The end is an answer with neither data nor one of those codes; a block with data is
        // always followed by another query.
        if (!more && received == 0) break;
    }
    result.ok = true;
    return result;
}

} // namespace kivra::db
