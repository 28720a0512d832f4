// StoredCompressor: the compressed form of the stored markups, byte for byte what qCompress(data, 9) gives (a
// big-endian length header, then a zlib stream at level 9), made with one zlib stream that is reset for each
// blob instead of set up and torn down again: a writer that compresses thousands of markups in a row keeps its
// buffers.
// Not thread-safe: one per writing thread.
#pragma once

#include <QByteArray>

#include <memory>

class StoredCompressor {
public:
    StoredCompressor();
    ~StoredCompressor();
    StoredCompressor(const StoredCompressor&) = delete;
    StoredCompressor& operator=(const StoredCompressor&) = delete;

    // As qCompress(data, 9); an empty array when zlib fails.
    QByteArray compress(const QByteArray& data);

private:
    struct Stream;
    std::unique_ptr<Stream> itsStream;
};
