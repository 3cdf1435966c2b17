/*
 * Unpacks a zlib or gzip stream in blocks of 64 KB, holding the output to a given limit.
 */
#include "ReadLimits.h"

#include <zlib.h>

namespace kivra::archive
{

bool inflateBounded(const QByteArray& in, qint64 limit, QByteArray* out, bool gzip)
{
    out->clear();
    z_stream z{};
    // Window bits 15 expect a zlib header; adding 32 makes zlib detect gzip or zlib by itself.
    if (inflateInit2(&z, gzip ? 15 + 32 : 15) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    char buf[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = ::inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const qsizetype got = qsizetype(sizeof buf - z.avail_out);
        // Tested before appending, so `out` does not grow past the limit.
        if (out->size() + got > limit) {
            rc = Z_MEM_ERROR;
            break;
        }
        out->append(buf, got);
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break; // input ended before the stream did
    }
    inflateEnd(&z);
    // A partial result is dropped, so on false `out` is empty.
    if (rc != Z_STREAM_END) out->clear();
    return rc == Z_STREAM_END;
}

} // namespace kivra::archive
