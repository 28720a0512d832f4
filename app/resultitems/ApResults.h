// ApResults: the process-wide cache of the last assembly process that a controller reported for each
// tightening unit. The cache owns every stored process: a process is deleted when another one is stored for
// the same unit, when its entry is removed and when the cache is destroyed. Every user reaches the cache
// through createApResults, so it exists before the first process is stored.
// Thread rule: used on the thread that writes into it (the controller client's); no lock.
#pragma once

// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include <QMap>
#include <QObject>

class AssemblyProcess;

class ApResults : public QObject {
    Q_OBJECT
public:
    // The one instance, created with an empty map on the first call.
    static ApResults* createApResults();
    // Deletes the instance, if any.
    static void deleteApResults();

    ~ApResults() override;

    // Stores pAssemblyProcess as the unit's latest process and takes it over (the former one is deleted), then
    // emits sgNewApResult.
    void setApResult(int iTuId, AssemblyProcess* pAssemblyProcess);
    // The unit's process, still owned by the cache; null when none.
    AssemblyProcess* getApResult(int iTuId) const;
    // Deletes the unit's process and removes its entry; nothing when there is none.
    void removeApResult(int iTuId);
    // A copy of the map; the pointers stay owned by the cache.
    QMap<int, AssemblyProcess*> getMapApResults() const { return mapApResults; }

signals:
    void sgNewApResult(int iTuId);

private:
    ApResults() = default;

    QMap<int, AssemblyProcess*> mapApResults;
    static ApResults* m_pInstance;
};
