// ApResults: the process-wide cache of the last assembly process that a controller reported for each of its
// tightening units, keyed by controller and unit (LatestResultKey). The cache owns every stored process: a
// process is deleted when another one is stored for the same key, when its entry is removed and when the cache
// is destroyed. Every user reaches the cache through createApResults, so it exists before the first process is
// stored.
// Thread-safe: the controller clients write from the transfer's worker thread; every operation holds the
// cache's lock for its length, the signal is emitted after it is released. The pointers handed out are used
// only on the writing thread (the next setApResult for their key deletes them).
#pragma once

// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "resultitems/LatestResultKey.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <mutex>

class AssemblyProcess;

class ApResults : public QObject {
    Q_OBJECT
public:
    // The one instance, created with an empty map on the first call.
    static ApResults* createApResults();
    // Deletes the instance, if any.
    static void deleteApResults();

    ~ApResults() override;

    // Stores pAssemblyProcess as the latest process of the controller's unit and takes it over (the former one
    // is deleted), then emits sgNewApResult.
    void setApResult(const QString& sController, int iTuId, AssemblyProcess* pAssemblyProcess);
    // The unit's process, still owned by the cache; null when none.
    AssemblyProcess* getApResult(const QString& sController, int iTuId) const;
    // Deletes the unit's process and removes its entry; nothing when there is none.
    void removeApResult(const QString& sController, int iTuId);
    // A copy of the map; the pointers stay owned by the cache.
    QMap<LatestResultKey, AssemblyProcess*> getMapApResults() const;

signals:
    void sgNewApResult(const QString& sController, int iTuId);

private:
    ApResults() = default;

    mutable std::mutex m_mutex;
    QMap<LatestResultKey, AssemblyProcess*> mapApResults;
    static ApResults* m_pInstance;
};
