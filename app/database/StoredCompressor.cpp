/*
 * Compresses each blob with one long-lived zlib stream: the constructor sets it up, compress()
 * resets it before each use and the destructor frees it. If the setup failed, compress() returns
 * an empty array for any non-empty data.
 */
#include "database/StoredCompressor.h"

#include <zlib.h>

#include <cstring>

struct StoredCompressor::Stream {
    z_stream zs;
    bool ready = false;
};

StoredCompressor::StoredCompressor() : itsStream(new Stream)
{
    // Zeroed allocator fields make zlib use its own allocator, so this must precede deflateInit().
    std::memset(&itsStream->zs, 0, sizeof itsStream->zs);
    // The parameters of compress2 at level 9, which qCompress uses.
    itsStream->ready = deflateInit(&itsStream->zs, 9) == Z_OK;
}

StoredCompressor::~StoredCompressor()
{
    if (itsStream->ready)
        deflateEnd(&itsStream->zs);
}

QByteArray StoredCompressor::compress(const QByteArray& data)
{
    // qCompress answers four zero bytes for no data.
    if (data.isEmpty())
        return QByteArray(4, '\0');
    z_stream& zs = itsStream->zs;
    if (!itsStream->ready || deflateReset(&zs) != Z_OK)
        return QByteArray();
    const auto length = static_cast<uLong>(data.size());
    // Room for the worst case lets a single deflate() call finish the stream.
    const uLong bound = deflateBound(&zs, length);
    QByteArray blob(static_cast<int>(4 + bound), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(blob.data());
    // A length of 300 is written as 0, 0, 1, 44.
    out[0] = static_cast<uchar>((length >> 24) & 0xff);
    out[1] = static_cast<uchar>((length >> 16) & 0xff);
    out[2] = static_cast<uchar>((length >> 8) & 0xff);
    out[3] = static_cast<uchar>(length & 0xff);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(length);
    zs.next_out = out + 4;
    zs.avail_out = static_cast<uInt>(bound);
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END)
        return QByteArray();
    // Cuts the unused worst-case room; total_out counts this blob alone because of the reset.
    blob.resize(static_cast<int>(4 + zs.total_out));
    return blob;
}
