/*
 * Writes, lists and reads zip archives through libzip; a call opens the archive, does its work and
 * lets go of it, so no state lives between calls. writeZip first queues folders and files, and the
 * files' contents are read and compressed only inside zip_close. During that call libzip reports
 * to onProgress and asks onCancel, which share one ProgressState: a refusal noted by the first
 * makes the second stop the writing.
 */
#include "ZipArchive.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <zip.h>

namespace kivra::archive
{

namespace
{

QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Lives on the stack of writeZip and is handed to libzip as a bare pointer, so it has to outlast
// zip_close. Once cancelled is set, nothing sets it back.
struct ProgressState {
    const ZipProgress* progress = nullptr;
    int count = 0;
    bool cancelled = false;
};

void onProgress(zip_t*, double done, void* data)
{
    auto* state = static_cast<ProgressState*>(data);
    if (!state->progress || !*state->progress || state->cancelled || state->count == 0) return;
    // Items are written one after the other, each taking an equal share of the whole.
    const double scaled = done * state->count;
    // With 4 items and 0.6 done, scaled is 2.4: item 2, itself 0.4 done. At 1.0 scaled is 4, so
    // the bound keeps the item at 3 and its share at 1.
    const int item = qBound(0, int(scaled), state->count - 1);
    if (!(*state->progress)(item, qBound(0.0, scaled - item, 1.0), done)) state->cancelled = true;
}

// A nonzero answer makes libzip give up the running zip_close, which then fails.
int onCancel(zip_t*, void* data)
{
    return static_cast<ProgressState*>(data)->cancelled ? 1 : 0;
}

// An archive without items: the end-of-central-directory record alone.
bool writeEmptyZip(const QString& path, QString* error)
{
    QFile file(path);
    // NewOnly makes the open fail on an existing file, so the remove below can only hit a file
    // created here.
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray record(22, '\0');
    record[0] = 'P';
    record[1] = 'K';
    record[2] = 5;
    record[3] = 6;
    if (file.write(record) != record.size()) {
        *error = file.errorString();
        file.remove();
        return false;
    }
    return true;
}

} // namespace

ZipResult writeZip(const QString& path, const QList<ZipSource>& sources, const QStringList& emptyFolders,
                   const ZipProgress& progress)
{
    ZipResult result;
    if (QFileInfo::exists(path)) {
        result.error = QStringLiteral("Arşiv dosyası zaten var: ") + path;
        return result;
    }
    // libzip writes no file for an archive without entries, so this case is written by hand.
    if (sources.isEmpty() && emptyFolders.isEmpty()) {
        result.ok = writeEmptyZip(path, &result.error);
        return result;
    }

    int code = 0;
    // ZIP_EXCL refuses a file that appeared after the check above.
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!zip) {
        result.error = zipErrorText(code);
        return result;
    }
    // Callers build the text from zip_strerror before zip_discard frees the archive that owns the
    // message.
    const auto fail = [&](const QString& text) {
        result.error = text;
        zip_discard(zip);
        QFile::remove(path);
        return result;
    };
    // Folders go in first and so take the lowest progress indexes: with 2 folders, the first file
    // is item 2.
    for (const QString& folder : emptyFolders) {
        if (zip_dir_add(zip, folder.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
            return fail(QString::fromUtf8(zip_strerror(zip)));
    }
    for (const ZipSource& source : sources) {
        zip_source_t* data = zip_source_file(zip, QFile::encodeName(source.file).constData(), 0, -1);
        if (!data) return fail(source.file + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(zip)));
        // On success the archive owns the source; on failure it is still ours and must be freed. A
        // name already in the archive fails too, as no overwrite flag is given, and that ends the
        // whole write.
        const zip_int64_t index = zip_file_add(zip, source.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            return fail(source.file + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(zip)));
        }
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
        const QFileInfo info(source.file);
        zip_file_set_mtime(zip, zip_uint64_t(index), time_t(info.lastModified().toSecsSinceEpoch()), 0);
        struct stat st {
        };
        // Unix keeps the mode in the upper 16 bits of the attributes: 0100644 is 0x81A4 and
        // becomes 0x81A40000. If stat fails, the item keeps libzip's default attributes.
        if (::stat(QFile::encodeName(source.file).constData(), &st) == 0)
            zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(st.st_mode) << 16);
    }

    ProgressState state{&progress, int(sources.size() + emptyFolders.size())};
    zip_register_progress_callback_with_state(zip, 0.001, onProgress, nullptr, &state);
    zip_register_cancel_callback_with_state(zip, onCancel, nullptr, &state);
    // A failed zip_close leaves the archive open, so the error text can still be read and
    // zip_discard is needed. After a successful one the handle is gone and must not be touched.
    if (zip_close(zip) < 0) {
        const bool cancelled = state.cancelled;
        const QString text = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        QFile::remove(path);
        result.cancelled = cancelled;
        if (!cancelled) result.error = text;
        return result;
    }
    if (state.cancelled) {
        // Cancelled after the last byte: the archive is still not wanted.
        QFile::remove(path);
        result.cancelled = true;
        return result;
    }
    result.ok = true;
    return result;
}

bool listZip(const QString& path, QList<ZipItem>& items, QString* error)
{
    items.clear();
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip) {
        // An archive without items is a valid archive.
        if (code == ZIP_ER_NOZIP && QFileInfo(path).size() == 22) return true;
        if (error) *error = zipErrorText(code);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry that cannot be examined is left out of the list without failing the call.
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0) continue;
        ZipItem item;
        item.name = QString::fromUtf8(st.name);
        if (st.valid & ZIP_STAT_MTIME) item.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
        if (st.valid & ZIP_STAT_SIZE) item.size = qint64(st.size);
        if (st.valid & ZIP_STAT_COMP_SIZE) item.compressedSize = qint64(st.comp_size);
        items << item;
    }
    zip_discard(zip);
    return true;
}

bool readZipEntry(const QString& path, const QString& name, QByteArray& data, QString* error, qint64 maxSize)
{
    data.clear();
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip) {
        if (error) *error = zipErrorText(code);
        return false;
    }
    const QByteArray entry = name.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    zip_file_t* file = nullptr;
    // The declared size must be known, because it is checked against the bound here and against
    // the bytes really read at the end.
    bool ok = zip_stat(zip, entry.constData(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
    bool tooLarge = ok && st.size > zip_uint64_t(maxSize);
    ok = ok && !tooLarge && (file = zip_fopen(zip, entry.constData(), 0)) != nullptr;
    if (ok) {
        // Read as it comes, not as the directory claims: never more than the bound.
        char buf[65536];
        zip_int64_t got = 0;
        while ((got = zip_fread(file, buf, sizeof buf)) > 0) {
            // Tested before appending, so data never grows past maxSize.
            if (data.size() + got > maxSize) {
                tooLarge = true;
                break;
            }
            data.append(buf, qsizetype(got));
        }
        // The loop also ends on a read error, where got is negative; only a clean end with exactly
        // the declared number of bytes counts.
        ok = got == 0 && !tooLarge && zip_uint64_t(data.size()) == st.size;
        zip_fclose(file);
    }
    if (!ok) {
        if (error)
            *error = tooLarge ? QStringLiteral("Arşivdeki %1 %2 bayttan büyük.").arg(name).arg(maxSize)
                              : QString::fromUtf8(zip_strerror(zip));
        // A partly read entry is not handed to the caller.
        data.clear();
    }
    zip_discard(zip);
    return ok;
}

} // namespace kivra::archive
