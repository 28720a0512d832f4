// RetrieveConfiguration: what a retriever reads of one controller: everything or only what is newer than the
// newest stored item, up to a number of results, and where the items come from.
// Not thread-safe: a value, copied into queued signals (meta type "RetrieveConfiguration").
#pragma once

#include <QMap>
#include <QMetaType>

struct RetrieveConfiguration {
    // The controller is stored already: read only what is newer than the newest stored item.
    bool bUpdate = false;
    // The largest number of results to read per tightening unit; -1 without limit.
    int iMaxCount = -1;
    // Per tightening-unit number, the largest tightening-result number stored.
    QMap<int, unsigned int> lastResults;
    // Per tightening-unit number, the largest assembly-process result number stored.
    QMap<int, unsigned int> lastAPResults;
    // 0 Ethernet controller, 1 docking station, 2 controller database export; copied into every storage object.
    int iSource = 0;
};

Q_DECLARE_METATYPE(RetrieveConfiguration)
