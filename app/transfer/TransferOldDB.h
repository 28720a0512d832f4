// TransferOldDB: the import of results databases of older program versions into the current one. The import
// itself is not available yet: no file is reported as importable. It keeps the one schema step that belongs
// to it, from 1.0.0.5 to 1.0.0.6.
// Not thread-safe: used on the thread that owns the connection.
#pragma once

#include <QString>

class GenericDataBase;

class TransferOldDB {
public:
    // Whether the import can read the file; false while the import is not available.
    static bool isUpdatable(const QString& path);
    // Brings an open results database from 1.0.0.5 to 1.0.0.6: the display order of the controllers and the
    // version. True when both were written.
    static bool update1005To1006(GenericDataBase& database);
};
