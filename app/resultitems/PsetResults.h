// PsetResults: the process-wide cache of the last tightening result of each tightening unit, as the controller
// client hands pushed results over. The cache owns every stored result: a result is deleted when another one
// is stored for the same unit, when its entry is removed and when the cache is destroyed.
// Thread rule: used on the thread that writes into it (the controller client's); no lock.
#pragma once

// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "resultitems/Enum_ResultSource.h"

#include <QMap>
#include <QObject>

class Result;

class PsetResults : public QObject {
    Q_OBJECT
public:
    // The one instance, created with an empty map on the first call.
    static PsetResults* getInstance();
    // Deletes the instance, if any; the next getInstance makes a new one.
    static void deleteInstance();

    ~PsetResults() override;

    // Stores pResult as the unit's latest result and takes it over (the former one is deleted), then emits
    // sgNewResult.
    void setResult(int iTuId, Result* pResult, Enum_ResultSource eSource);
    // Deletes the unit's result and removes its entry; nothing when there is none.
    void removeResult(int iTuId);
    // The unit's result, still owned by the cache (valid until replaced or removed); null when none.
    Result* getResult(int iTuId) const;
    // A copy of the map; the pointers stay owned by the cache.
    QMap<int, Result*> getMapPsetResults() const { return mapPsetResults; }

signals:
    void sgNewResult(int iTuId, Enum_ResultSource eSource);
    void sgVwNewResult(int iTuId, int iVwId, int iMapResultVwId, bool bIsGNR, Enum_ResultSource eSource);

private:
    PsetResults() = default;

    QMap<int, Result*> mapPsetResults;
};
