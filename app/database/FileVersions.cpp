#include "database/FileVersions.h"

#include <sqlite3.h>

#include <cstring>

namespace {
// The header's bytes that SQLite compares to learn whether another connection wrote the file.
constexpr int kVersionsOffset = 24;
constexpr int kVersionsBytes = 16;
// The header's write and read versions: 2 in WAL mode.
constexpr int kFormatOffset = 18;
// The header of the log's index: two copies of 48 bytes each at the start of its first region, which SQLite maps
// in pieces of 32 KiB.
constexpr int kIndexHeaderBytes = 48;
constexpr int kIndexRegionBytes = 32 * 1024;
}

QByteArray FileVersions::read(sqlite3* connection, const char* schema)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, schema, SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return {};
    char format[2] = {0, 0};
    if (file->pMethods->xRead(file, format, sizeof format, kFormatOffset) != SQLITE_OK)
        return {};
    if (format[0] != 2 || format[1] != 2) {
        QByteArray versions(kVersionsBytes, '\0');
        if (file->pMethods->xRead(file, versions.data(), kVersionsBytes, kVersionsOffset) != SQLITE_OK)
            return {};
        return versions;
    }
    // WAL mode: the index that the connection mapped at its first read.
    if (file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
        return {};
    void volatile* region = nullptr;
    if (file->pMethods->xShmMap(file, 0, kIndexRegionBytes, 0, &region) != SQLITE_OK || !region)
        return {};
    char copies[2 * kIndexHeaderBytes];
    file->pMethods->xShmBarrier(file);
    std::memcpy(copies, const_cast<const void*>(region), sizeof copies);
    if (std::memcmp(copies, copies + kIndexHeaderBytes, kIndexHeaderBytes) != 0)
        return {};
    return QByteArray(copies, kIndexHeaderBytes);
}
