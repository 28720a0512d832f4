// Registers the types that the transfers and the storage thread carry in queued signals. The program entry calls
// it once before any transfer starts; tests call it in their set-up.
// Thread-safe: registration is idempotent.
#pragma once

#include <QMetaType>
#include <QSqlDatabase>

// The import transfers hand their open database to their retrievers in queued signals.
Q_DECLARE_METATYPE(QSqlDatabase)

void registerTransferMetaTypes();
