// PsetResults: the process-wide cache of the last tightening result of each tightening unit of each controller,
// as the controller client hands pushed results over, and the queries on it (the PSet that ran, the batch
// counter, the tools and cables of the spindles, the curve GUIDs, the tight codes, the spindle report). An
// entry is keyed by controller and unit (LatestResultKey). The cache owns every stored result: a result is
// deleted when another one is stored for the same key, when its entry is removed and when the cache is
// destroyed.
// Thread-safe: the controller clients write from the transfer's worker thread while others may read; every
// operation holds the cache's lock for its length, signals are emitted after it is released. getResult and
// getMapPsetResults hand out the stored pointers themselves: such a pointer is used only on the writing thread
// (the next setResult for its key deletes it); the queries, which read the result under the lock, are the way
// for any other thread.
#pragma once

// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "resultitems/Enum_ResultSource.h"
#include "resultitems/LatestResultKey.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <mutex>

class Result;

class PsetResults : public QObject {
    Q_OBJECT
public:
    // The one instance, created with an empty map on the first call.
    static PsetResults* getInstance();
    // Deletes the instance, if any; the next getInstance makes a new one.
    static void deleteInstance();

    ~PsetResults() override;

    // Stores pResult as the latest result of the controller's unit and takes it over (the former one is
    // deleted), then emits sgNewResult.
    void setResult(const QString& sController, int iTuId, Result* pResult, Enum_ResultSource eSource);
    // Deletes the unit's result and removes its entry; nothing when there is none.
    void removeResult(const QString& sController, int iTuId);
    // The unit's result, still owned by the cache (valid until replaced or removed); null when none.
    Result* getResult(const QString& sController, int iTuId) const;
    // A copy of the map; the pointers stay owned by the cache.
    QMap<LatestResultKey, Result*> getMapPsetResults() const;

    // The queries below give, for a unit without a result, a null or empty text, 0, false or an untouched map.
    // The end of the operation in UTC, as "yyyy MMM dd hh:mm:ss".
    QString getResultDate(const QString& sController, int iTuId) const;
    // The GUID text of the PSet parameters of a tightening; null text for other kinds.
    QString getPsetGUID(const QString& sController, int iTuId) const;
    // The cycle (PSet) number of a tightening, a loosening or a batch increment; 0 for other kinds.
    int getPsetId(const QString& sController, int iTuId) const;
    QString getToolSerialNumber(const QString& sController, int iTuId, int iSpindleId) const;
    QString getCableSerialNumber(const QString& sController, int iTuId, int iSpindleId) const;
    // The GUID text of the curve of that key (a spindle number); null text when none.
    QString getCurveGUID(const QString& sController, int iTuId, int iKey) const;
    int getApId(const QString& sController, int iTuId) const;
    // "counter/size" while the counter is not past the size; otherwise empty.
    QString getBatchText(const QString& sController, int iTuId) const;
    // The unit's comment, then its name.
    QPair<QString, QString> getTightUnitCommentAndName(const QString& sController, int iTuId) const;
    // The report of the spindle: the general status of a loosening or of a version 1 tightening, the spindle's
    // report of another tightening; 0 otherwise.
    int getIToolReport(const QString& sController, int iTuId, int iSpindleId) const;
    // Whether the tool model of the first spindle (or of that spindle) is of the tool families named.
    bool isTirvoFirstTool(const QString& sController, int iTuId) const;
    bool isTirvoGroupTool(const QString& sController, int iTuId, int iSpindleId) const;
    // The codes, then the names of the tight codes, in number order.
    QPair<QStringList, QStringList> getTightCodes(const QString& sController, int iTuId) const;
    // Sets the entry of each curve's key to its GUID text; entries already there stay.
    void getCurveGUIDs(const QString& sController, int iTuId, QMap<int, QString>& mapCurveGUID) const;
    // Clears the map, then sets the entry of each spindle to its tool's serial number.
    void getToolSerialNumbers(const QString& sController, int iTuId, QMap<int, QString>& mapSerialNumber) const;

signals:
    void sgNewResult(const QString& sController, int iTuId, Enum_ResultSource eSource);
    void sgVwNewResult(int iTuId, int iVwId, int iMapResultVwId, bool bIsGNR, Enum_ResultSource eSource);

private:
    PsetResults() = default;

    // The stored result of the key, or null; the caller holds m_mutex.
    Result* storedResult(const QString& sController, int iTuId) const;
    void removeResultLocked(const QString& sController, int iTuId);

    mutable std::mutex m_mutex;
    QMap<LatestResultKey, Result*> mapPsetResults;
};
