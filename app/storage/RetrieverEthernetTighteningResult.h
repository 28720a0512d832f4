// RetrieverEthernetTighteningResult: reads the tightening results of one tightening unit of a controller over the
// controller protocol. It asks for the range of result ids the unit holds, decides from the results database
// which ids are still to read (a range, or first a check whether the newest result of one side is stored on the
// other), reads them in packages of consecutive ids and pushes each result not yet stored onto the storage queue
// in its binary form. On the way it collects, for the PSet and curve retrievers of the same unit, the GUIDs of
// the PSets and curves that the results refer to; at the unit's end it adds those that the unit's stored results
// refer to and that are not stored (the curves only of results the controller still holds). A package's results
// are loaded and converted on a thread of their own (ResultConversion) once the request for the next package is
// written, so that it is done while the controller prepares that answer and while this thread reads it; the next
// request needs only the highest result id of the package, which a light reading of each result's id line gives
// (startDeferredWork; finishDeferredWork takes them, and every answer, error and the unit's end do it first, so the
// results are queued in their order all the same).
// Loop thread only: lives on its manager's worker thread, where its slots run.
#pragma once

#include "utils/AppLog.h"

#include "storage/IdPackages.h"
#include "storage/ItemRetriever.h"
#include "storage/ResultConversion.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QSqlQuery;
class Result;
class ResultInfoReadingReplyData;
class ResultListByIDReadingReplyData;

class RetrieverEthernetTighteningResult : public ItemRetriever {
    Q_OBJECT

public:
    // The update strategies.
    enum Strategy : int { STRATEGY_RANGE = 0, STRATEGY_CONTROLLER_LAST_STORED = 1, STRATEGY_DATABASE_LAST_KEPT = 2 };
    // The request kinds this retriever posts.
    static constexpr int REQUEST_RESULT_INFO = 12;
    static constexpr int REQUEST_RESULTS_BY_ID = 13;

    RetrieverEthernetTighteningResult(CommunicationStack* communicationStack, TransferContext* context,
                                      StorageStack* storageStack, QObject* parent = nullptr);
    ~RetrieverEthernetTighteningResult() override;

    void start() override;
    // Also empties the two maps of parameters, which the results of the unit fill.
    void init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
              const ControllerRetrieveParameterData* parameters) override;
    // Hands the results of the package received last, if they still wait, to the conversion thread.
    void startDeferredWork() override;
    // Pushes the results of the package received last, if they still wait: converted by the conversion thread
    // (waited for), else here.
    void finishDeferredWork() override;

    int getPackageSize() const { return m_packages.packageSize(); }
    int getStrategy() const { return m_iStrategy; }
    int getNumberToRead() const { return m_iNumberToRead; }
    int getHandledCount() const { return m_iHandledCount; }
    int getAlreadyStoredCount() const { return m_iAlreadyStoredCount; }

public slots:
    void ethernetAnswer(ResultListByIDReadingReplyData* pData);
    void ethernetAnswer(ResultInfoReadingReplyData* pData);
    void ethernetError(int iClientId, int iErrorId, int iFrameId);

private:
    void determineUpdateStrategy();
    bool processStrategy(const QStringList& parts);
    void processMarkup(const QStringList& parts);
    // Pushes the results of the parts that are not stored. A result whose look-up fails stops the unit there: the
    // results from it on are not stored, so the newest stored number stays below it and the next update asks for
    // it again (m_iNotLookedUp).
    void processUpdateMarkup(const QStringList& parts);
    // Loads and pushes the results of the parts (numbered from packageFirst + 1 in the log), then the retrieved
    // count handledCount; the highest id of the results loaded, -1 when none is.
    qint64 convertResults(const QStringList& parts, quint32 packageFirst, int handledCount);
    // Pushes the results converted from a package's parts, as convertResults does.
    qint64 pushConverted(const std::vector<ResultConversion::Converted>& converted, quint32 packageFirst,
                         int handledCount);
    // Pushes the package handed to the conversion thread, if one is, once converted.
    void pushConverting();
    // Collects the curves (and the PSet) that a converted result refers to.
    void collectCurveGuids(const ResultConversion::Converted& converted);
    void collectPsetGuid(const ResultConversion::Converted& converted);
    // Adds the curves of the unit's stored results that the controller still holds and whose curves are not
    // all stored, whatever run stored them: a run after an interrupted one reads the curves it missed.
    void collectCurvesOfStoredResults();
    // Adds the PSets that the unit's stored results refer to and that are not stored, whatever run stored the
    // results: a run after one interrupted before its PSets reads them.
    void collectPsetsOfStoredResults();
    // Runs the statement on the unit's stored rows (:cid and :tuId bound, then the bindings), waiting while the
    // storage thread or another program holds the file; null (logged) when it cannot, or when the transfer is
    // canceled.
    std::unique_ptr<QSqlQuery> readStoredRows(const QString& statement,
                                              const QList<QPair<QString, QVariant>>& bindings = {});
    // Whether the result of these GUID halves and number is stored, asked on the query (prepared with
    // SQL_SELECT_RESULT_EXISTS), waiting while the file is held; false (logged) when the look-up fails after all.
    bool lookUp(QSqlQuery* query, quint64 first, quint64 second, quint32 number, bool& stored);
    // The retrieve-finished notice, once the curves to read are collected.
    void finishUnit();

    // Loads one result from its text in a package answer (packageItems); false (logged with its number) when it
    // cannot be read.
    bool loadResult(const QString& part, qint64 number, Result& result) const;
    // Serialises the result and pushes it; logged when it cannot be serialised.
    void pushResult(Result& result, qint64 number);
    // Pushes a converted result's binary form and collects what it refers to; logged when it has none.
    void pushResult(const ResultConversion::Converted& converted, qint64 number);
    // With a maximum count, the first id is raised to keep only the newest that many results.
    void applyLimit();
    void logCounts() const;
    // Announces the number to read and asks for the first package from the first id.
    void requestPackagesFromFirstId();
    void requestPackage(const IdPackages::Range& range);
    void afterPackage();
    // The end of the unit: the count of results found stored as a transfer error, then the retrieve-finished
    // notice.
    void endReport();
    unsigned int storedNumber() const;

    int m_iStrategy = STRATEGY_RANGE;
    // Result ids are unsigned 32-bit, as the controller numbers its results.
    quint32 m_uiFirstId = 0;
    quint32 m_uiLastId = 0;
    // The range of result ids the controller holds for the unit, as it answered.
    quint32 m_uiControllerFirstId = 0;
    quint32 m_uiControllerLastId = 0;
    // The curve GUID texts collected for the unit.
    QSet<QString> m_collectedCurves;
    int m_iNumberToRead = 0;
    int m_iHandledCount = 0;
    ControllerRetrieveParameterData* m_pParameterData = nullptr;
    QSqlQuery* m_pExistQuery = nullptr;
    unsigned int m_uiNumberToRetrieve = 0;
    int m_iAlreadyStoredCount = 0;
    // The number of the result whose look-up failed in this unit's update; -1 while none did.
    qint64 m_iNotLookedUp = -1;
    IdPackages m_packages;
    // The parts of the package received last, not converted yet, with their first number and the retrieved count
    // pushed after them.
    QStringList m_pendingParts;
    quint32 m_uiPendingFirstNumber = 0;
    int m_iPendingHandledCount = 0;
    // The package handed to the conversion thread and not pushed yet, with its first number and retrieved count.
    ResultConversion m_conversion;
    bool m_bConverting = false;
    quint32 m_uiConvertingFirstNumber = 0;
    int m_iConvertingHandledCount = 0;
};
