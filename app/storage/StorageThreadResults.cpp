// StorageThread: tightening results, their tool rows and the tools they name.
#include "storage/StorageThread.h"

#include "database/StatementRun.h"
#include "database/StorageStatements.h"
#include "database/StoredForms.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/SpindleParams.h"
#include "results/TightCode.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningStepResultBySpindle.h"
#include "storage/ResultCRC.h"
#include "storage/RetrieverMarkup.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/TransferContext.h"
#include "base/RhpBinary.h"

#include <QDateTime>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// Turns each serialized result into one row of the results batch, plus tool rows for the spindles
// of a tightening or loosening, and writes both batches to the file together. storeResult reads
// the result, sees to its GUID, leaves out what is already stored, lets a helper fill the columns
// of its kind and appends the row. A full batch of either sort leads to writeResultsAndTools,
// which writes results first, then tools, then the waiting curves, because rows that belong to an
// absent result must be dropped. The pending keys and GUIDs stand for results that the file does
// not hold yet.
const char* const kStorageThreadResultsUnit = "StorageThread";

QVariant u64(quint64 value)
{
    return QVariant(static_cast<qulonglong>(value));
}

// The names of the tightening code columns, res_tightCode1 to res_tightCode10.
const QStringList& tightCodeColumns()
{
    // Built once, on the first call. The name for code number n is at index n - 1.
    static const QStringList names = [] {
        QStringList all;
        for (int i = 1; i <= 10; ++i)
            all << QStringLiteral("res_tightCode%1").arg(i);
        return all;
    }();
    return names;
}

// The result number is part of the key, so two results that share a GUID but have different
// numbers count as two results.
QPair<QPair<quint64, quint64>, quint32> resultKey(quint64 first, quint64 second, quint32 number)
{
    return qMakePair(qMakePair(first, second), number);
}
} // namespace

bool StorageThread::isResultStored(quint64 guidFirst, quint64 guidSecond, quint32 number)
{
    // The file cannot know rows that still wait in the batch, so the pending keys are asked first.
    // Without this, two copies of a result that arrive close together would both be appended.
    if (m_pendingResultKeys.contains(resultKey(guidFirst, guidSecond, number)))
        return true;
    bool found = false;
    if (!StatementRun::findPrepared(m_pResultExists,
                                    {{":resGUID1", u64(guidFirst)},
                                     {":resGUID2", u64(guidSecond)},
                                     {":resID", QVariant(static_cast<uint>(number))}},
                                    found, STATEMENT_LOG(Loggable::CRITICAL, kStorageThreadResultsUnit)))
        return false;
    m_bDirty = true;
    return found;
}

int StorageThread::storedResultSystem(quint64 guidFirst, quint64 guidSecond, quint32 number)
{
    // The value kept with a pending key is the iId of the object that brought the result, so a
    // waiting result is answered without a query. For the others the file is asked, and -1 means
    // that no system could be found; storeResult then reports nothing.
    const auto pending = m_pendingResultKeys.constFind(resultKey(guidFirst, guidSecond, number));
    if (pending != m_pendingResultKeys.constEnd())
        return pending.value();
    QSqlDatabase* db = database();
    if (!db)
        return -1;
    QSqlQuery query(*db);
    if (!query.prepare(StorageStatements::resultController()))
        return -1;
    query.bindValue(QStringLiteral(":resGUID1"), u64(guidFirst));
    query.bindValue(QStringLiteral(":resGUID2"), u64(guidSecond));
    query.bindValue(QStringLiteral(":resID"), QVariant(static_cast<uint>(number)));
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

void StorageThread::storeResult(const StorageObject& object)
{
    Result result;
    RhpBinary payload(reinterpret_cast<const uint8_t*>(object.baData.constData()),
                      static_cast<uint32_t>(object.baData.size()));
    Enum_SerializationType type = SERIALIZATION_BINARY;
    // The tests run from left to right, so empty data is never handed to unserialize. A result
    // that fails here adds no row, but the batch checks at the end still run.
    if (!m_pResults || object.baData.isEmpty() || !result.unserialize(payload, type)) {
        ++m_loadInfo.iResultErrors;
        APP_CRITICAL(kStorageThreadResultsUnit, QStringLiteral("Can't unserialize result"));
    } else {
        RowBatch::Row row = m_pResults->emptyRow();
        quint64 apFirst = 0;
        quint64 apSecond = 0;
        splitGUID(*result.getItsUid_APRes(), apFirst, apSecond);
        bool created = false;
        // The new GUID is written into the result itself before the GUID is split below, so the
        // check for duplicates, the result row and the tool rows all use the same one.
        if (guidTextOf(*result.getItsUid()).isEmpty()) {
            APP_DEBUG(kStorageThreadResultsUnit, QStringLiteral("GUID within result is empty"));
            ResultCRC::setChecksumGuid(result, *result.getItsUid());
            APP_DEBUG(kStorageThreadResultsUnit, QStringLiteral("ResultID: %1 TUID: %2 New GUID is: %3")
                                                     .arg(result.getUiIdRes())
                                                     .arg(object.iTuId)
                                                     .arg(guidTextOf(*result.getItsUid())));
            created = true;
        }
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(*result.getItsUid(), first, second);
        if (isResultStored(first, second, result.getUiIdRes())) {
            // Asked twice (a controller that overwrote its oldest results while they were read, a run after an
            // interrupted one): nothing new, and the rows of the stored copy stay as they are.
            APP_DEBUG(kStorageThreadResultsUnit,
                      QStringLiteral("Result %1 of unit %2 already stored").arg(result.getUiIdRes()).arg(object.iTuId));
            // Another system's result (two sources that give out the same GUIDs, read in one run): not stored
            // twice, and told with the results of this system that were not stored.
            const int system = storedResultSystem(first, second, result.getUiIdRes());
            // For example, a copy held under system 3 that now arrives from system 5 is reported,
            // while one that arrives from system 3 again is passed over silently. An unknown
            // holder, -1, is not reported either.
            if (system >= 0 && system != object.iId && m_pContext)
                m_pContext->addTransferError(ContextError(TRANSFER_ERROR_RESULTS_OF_ANOTHER_SYSTEM, object.iTuId,
                                                          m_loadInfo.sControllerName, m_loadInfo.sAddress, 1));
            submitToolResult(false);
            submitTighteningResults(false);
            return;
        }
        // From here on no path leaves before the row is appended, so each key entered here gets
        // its row. storeCurve looks in the GUID set to decide whether a curve has to wait for its
        // result.
        m_pendingResultKeys.insert(resultKey(first, second, result.getUiIdRes()), object.iId);
        m_pendingResultGuids.insert(ResultGuid(first, second));
        m_pResults->setValue(row, QStringLiteral("res_apGUIDFirstPart"), u64(apFirst));
        m_pResults->setValue(row, QStringLiteral("res_apGUIDSecondPart"), u64(apSecond));
        m_pResults->setValue(row, QStringLiteral("res_GUIDFirstPart"), u64(first));
        m_pResults->setValue(row, QStringLiteral("res_GUIDSecondPart"), u64(second));
        // The column's default, written as such when the GUID came with the result.
        m_pResults->setValue(row, QStringLiteral("res_GUIDCreatedByAnalyzer"), created);
        // The common values go in before the switch, because the helpers for the separate kinds
        // add to the row or overwrite what it already holds.
        storeResultCommonValues(result, object, row);
        switch (result.getTypeResult()) {
        case RESULT_KIND_TIGHTENING:
            m_pResults->setValue(row, QStringLiteral("res_status"), result.getTenumGeneralStatus());
            storeTighteningResult(object, result, first, second, apFirst, apSecond, row);
            break;
        case RESULT_KIND_LOOSENING:
            m_pResults->setValue(row, QStringLiteral("res_psetNum"), -1);
            m_pResults->setValue(row, QStringLiteral("res_status"), result.getTenumGeneralStatus());
            storeLooseningResult(object, result, first, second, row);
            break;
        case RESULT_KIND_BATCH_INCREMENT:
            // Only tightenings and loosenings have their general status read. The other kinds get
            // the fixed -2 and a spindle count of 0, since no spindles are walked for them.
            m_pResults->setValue(row, QStringLiteral("res_status"), -2);
            m_pResults->setValue(row, QStringLiteral("res_spindleCount"), 0);
            storeBatchIncrResult(result, row);
            break;
        case RESULT_KIND_BATCH_DECREMENT:
            m_pResults->setValue(row, QStringLiteral("res_status"), -2);
            m_pResults->setValue(row, QStringLiteral("res_spindleCount"), 0);
            storeBatchDecrResult(row);
            break;
        default:
            m_pResults->setValue(row, QStringLiteral("res_status"), -2);
            m_pResults->setValue(row, QStringLiteral("res_spindleCount"), 0);
            m_pResults->setValue(row, QStringLiteral("res_psetNum"), QVariant());
            m_pResults->setValue(row, QStringLiteral("res_lastStepNo"), 0);
            break;
        }
        const QByteArray markup = storedForm(object);
        m_pResults->setValue(row, QStringLiteral("res_markup"), markup);
        // Adds up the markup as it will be stored, because the results batch is limited by bytes
        // and not by rows.
        m_uiPendingResultBytes += static_cast<quint64>(markup.size());
        m_pResults->append(row);
        ++m_loadInfo.iResultsStored;
        emit sg_resultRetrieveCount(m_loadInfo.iResultsStored);
    }
    // Both checks must follow the append. The tool rows of this result entered their batch
    // earlier, inside the switch, so a write started before the append would send them to the file
    // without their result. When the first check writes, it sets the byte count to 0 and the
    // second has nothing to do unless it is forced.
    submitToolResult(false);
    submitTighteningResults(false);
}

void StorageThread::storeResultCommonValues(Result& result, const StorageObject& object, RowBatch::Row& row)
{
    m_pResults->setValue(row, QStringLiteral("res_cUniqueIdentifier"), object.iId);
    m_pResults->setValue(row, QStringLiteral("res_tuID"), object.iTuId);
    // A docking station's result is dated when it is stored, every other one at its end; both in UTC (stored with
    // its "Z"), so that the filters, sorts and exports by date take every source's dates alike.
    const QDateTime date = object.eSource == STORAGE_SOURCE_BERTH
                               ? QDateTime::currentDateTimeUtc()
                               : QDateTime::fromSecsSinceEpoch(static_cast<quint32>(result.getTimeEnd().getTime()),
                                                               Qt::UTC);
    m_pResults->setValue(row, QStringLiteral("res_date"), date);
    m_pResults->setValue(row, QStringLiteral("res_type"), result.getTypeResult());
    // The same for every result; the real stop sources are kept per spindle, in tools_stopReason.
    m_pResults->setValue(row, QStringLiteral("res_stopReason"), -1);
    m_pResults->setValue(row, QStringLiteral("res_apNum"), result.getUiIdAP());
    m_pResults->setValue(row, QStringLiteral("res_resNum"), result.getUiIdRes());
    const QStringList& codeColumns = tightCodeColumns();
    // All ten columns are set to null first, as a result may bring codes for only some of them.
    for (const QString& column : codeColumns)
        m_pResults->setValue(row, column, QVariant());
    // The code's own number picks the column, not its place in the map: number 3 goes to index 2,
    // which is res_tightCode3, while 0 and 11 are left out. If two codes had the same number, the
    // later one would overwrite the earlier.
    for (auto it = result.getItsTightCode().begin(); it != result.getItsTightCode().end(); ++it) {
        const TightCode* code = it->second;
        // A code numbered past the columns has none.
        if (code && code->getUiTightCodeNbr() >= 1 && code->getUiTightCodeNbr() <= 10)
            m_pResults->setValue(row, codeColumns.at(static_cast<int>(code->getUiTightCodeNbr()) - 1),
                                 QString::fromUtf8(code->getSCode().c_str()));
    }
}

void StorageThread::addControllerTool(int tuId, int spindleId, const QString& serial)
{
    const ControllerTool tool{tuId, spindleId, serial};
    // Many results name the same tool, so an equal entry is added only once.
    if (!m_controllerTools.contains(tool))
        m_controllerTools.append(tool);
}

QString StorageThread::spindleSerial(Result& result, int spindleId) const
{
    const SpindleParams* params = result.findItsSpindleParams(spindleId);
    // A spindle without parameters in the result gets "N/A" as its serial, both in its tool row
    // and in the list of controller tools.
    return params ? QString::fromUtf8(params->getSSerialNumber().c_str()) : QStringLiteral("N/A");
}

void StorageThread::storeTighteningResult(const StorageObject& object, Result& result, const quint64& resultGuidFirst,
                                          const quint64& resultGuidSecond, const quint64& apGuidFirst,
                                          const quint64& apGuidSecond, RowBatch::Row& row)
{
    TighteningResult* tightening = result.getTighteningResult();
    // storeResult still appends the row, with the PSet, spindle count and last step columns as
    // emptyRow left them.
    if (!tightening)
        return;
    quint64 psetFirst = 0;
    quint64 psetSecond = 0;
    splitGUID(*tightening->getItsUid_PsetPar(), psetFirst, psetSecond);
    m_pResults->setValue(row, QStringLiteral("res_psetNum"), tightening->getUiCycleId());
    m_pResults->setValue(row, QStringLiteral("res_psetGUIDFirstPart"), u64(psetFirst));
    m_pResults->setValue(row, QStringLiteral("res_psetGUIDSecondPart"), u64(psetSecond));

    // The spindles met so far. The list prevents a second tool row for the same spindle, and its
    // size becomes the spindle count of the result.
    QList<int> walked;
    quint32 lastStep = 0;
    // Builds the tool row of one spindle from its last executed step. The result's GUID halves and
    // number must be the same as in the result row: writeResultsAndTools compares them as text to
    // find the tool rows of a result that did not reach the file.
    auto addToolRow = [&](const TighteningStepResultBySpindle& step, int spindleId) {
        RowBatch::Row tool = m_pTools->emptyRow();
        const SpindleActionResult& action = step.getItsSpindleActionResult();
        const SpindleActionTrend& trend = action.getItsSpindleActionTrend();
        m_pTools->setValue(tool, QStringLiteral("tools_resGUIDFirstPart"), u64(resultGuidFirst));
        m_pTools->setValue(tool, QStringLiteral("tools_resGUIDSecondPart"), u64(resultGuidSecond));
        m_pTools->setValue(tool, QStringLiteral("tools_psetGUIDFirstPart"), u64(psetFirst));
        m_pTools->setValue(tool, QStringLiteral("tools_psetGUIDSecondPart"), u64(psetSecond));
        m_pTools->setValue(tool, QStringLiteral("tools_apGUIDFirstPart"), u64(apGuidFirst));
        m_pTools->setValue(tool, QStringLiteral("tools_apGUIDSecondPart"), u64(apGuidSecond));
        m_pTools->setValue(tool, QStringLiteral("tools_psetNum"), tightening->getUiCycleId());
        m_pTools->setValue(tool, QStringLiteral("tools_spindleID"), spindleId);
        m_pTools->setValue(tool, QStringLiteral("tools_cUniqueIdentifier"), object.iId);
        m_pTools->setValue(tool, QStringLiteral("tools_tuID"), object.iTuId);
        m_pTools->setValue(tool, QStringLiteral("tools_spindleSerial"), spindleSerial(result, spindleId));
        m_pTools->setValue(tool, QStringLiteral("tools_lastStepNo"), static_cast<quint32>(step.getIIdStep()));
        m_pTools->setValue(tool, QStringLiteral("tools_lastTorqueValue"), static_cast<double>(action.getRTorque()));
        m_pTools->setValue(tool, QStringLiteral("tools_lastTorqueOffset"),
                           static_cast<double>(action.getRTorqueOffset()));
        m_pTools->setValue(tool, QStringLiteral("tools_lastAngleValue"), static_cast<double>(action.getRAngle()));
        m_pTools->setValue(tool, QStringLiteral("tools_lastTorqueTrend"), trend.getTEnumTorqueTrend());
        m_pTools->setValue(tool, QStringLiteral("tools_lastAngleTrend"), trend.getTEnumAngleTrend());
        m_pTools->setValue(tool, QStringLiteral("tools_resNum"), result.getUiIdRes());
        m_pTools->setValue(tool, QStringLiteral("tools_stopReason"), action.getTEnumStopSource());
        m_pTools->append(tool);
    };

    // The two layouts are walked differently. Version 1 goes straight through the last executed
    // steps and takes the spindle from each; the others go through the spindles and look up the
    // step of each.
    if (result.getUiVersion() == 1) {
        const auto& steps = tightening->getItsLastExecutedStepResultBySpindle();
        for (auto it = steps.begin(); it != steps.end(); ++it) {
            const TighteningStepResultBySpindle* step = it->second;
            if (!step)
                continue;
            const quint32 stepId = static_cast<quint32>(step->getIIdStep());
            // Taken before the test for a repeated spindle, so every step entry counts: entries
            // with steps 4, 6 and 5 give 6, even if two of them belong to one spindle.
            if (stepId > lastStep)
                lastStep = stepId;
            const int spindleId = step->getISpindleID();
            // The first entry of a spindle supplies its tool row; later ones are passed over.
            if (walked.contains(spindleId))
                continue;
            walked << spindleId;
            addControllerTool(object.iTuId, spindleId, spindleSerial(result, spindleId));
            addToolRow(*step, spindleId);
        }
    } else {
        // A docking station's tightenings get their tool rows as every other source's: the report, the statistics
        // and the tool filters count tool rows.
        const auto& spindles = tightening->getItsTighteningResultBySpindle();
        for (auto it = spindles.begin(); it != spindles.end(); ++it) {
            const TighteningResultBySpindle* spindle = *it;
            if (!spindle)
                continue;
            const int spindleId = static_cast<int>(spindle->getUiSpindleID());
            if (walked.contains(spindleId))
                continue;
            walked << spindleId;
            const TighteningStepResultBySpindle* step = tightening->findItsLastExecutedStepResultBySpindle(
                spindle->getUiSpindleID());
            // The spindle is already in the list, so it counts although it gets no tool row: three
            // spindles, one of them without an executed step, give a spindle count of 3 and two
            // tool rows.
            if (!step)
                continue;
            addControllerTool(object.iTuId, spindleId, spindleSerial(result, spindleId));
            addToolRow(*step, spindleId);
        }
    }
    m_pResults->setValue(row, QStringLiteral("res_spindleCount"), walked.size());
    m_pResults->setValue(row, QStringLiteral("res_lastStepNo"), lastStep);
}

void StorageThread::storeLooseningResult(const StorageObject& object, Result& result, const quint64& resultGuidFirst,
                                         const quint64& resultGuidSecond, RowBatch::Row& row)
{
    QList<int> walked;
    LooseningResult* loosening = result.getLooseningResult();
    // Without a loosening part no spindle is walked: the result row is still completed below, with
    // a spindle count of 0 and no tool rows.
    if (loosening) {
        const auto& spindles = loosening->getItsLooseningResultBySpindle();
        for (auto it = spindles.begin(); it != spindles.end(); ++it) {
            const LooseningResultBySpindle* spindle = *it;
            if (!spindle)
                continue;
            const int spindleId = spindle->getISpindleID();
            if (walked.contains(spindleId))
                continue;
            walked << spindleId;
            const QString serial = spindleSerial(result, spindleId);
            addControllerTool(object.iTuId, spindleId, serial);
            // The torque, angle and stop source of a loosening come from this report and not from
            // a step. The step number, torque offset and trends therefore get fixed values below,
            // and the PSet and AP columns of the tool row stay as emptyRow left them.
            const RunReverseReport& report = spindle->getItsRunReverseReport();
            RowBatch::Row tool = m_pTools->emptyRow();
            m_pTools->setValue(tool, QStringLiteral("tools_tuID"), object.iTuId);
            m_pTools->setValue(tool, QStringLiteral("tools_resGUIDFirstPart"), u64(resultGuidFirst));
            m_pTools->setValue(tool, QStringLiteral("tools_resGUIDSecondPart"), u64(resultGuidSecond));
            m_pTools->setValue(tool, QStringLiteral("tools_spindleID"), spindleId);
            m_pTools->setValue(tool, QStringLiteral("tools_cUniqueIdentifier"), object.iId);
            m_pTools->setValue(tool, QStringLiteral("tools_spindleSerial"), serial);
            m_pTools->setValue(tool, QStringLiteral("tools_lastStepNo"), 0);
            m_pTools->setValue(tool, QStringLiteral("tools_lastTorqueOffset"), 0);
            m_pTools->setValue(tool, QStringLiteral("tools_lastTorqueValue"), report.getRTorque());
            m_pTools->setValue(tool, QStringLiteral("tools_lastAngleValue"), report.getRAngle());
            m_pTools->setValue(tool, QStringLiteral("tools_lastTorqueTrend"), -1);
            m_pTools->setValue(tool, QStringLiteral("tools_lastAngleTrend"), -1);
            m_pTools->setValue(tool, QStringLiteral("tools_resNum"), result.getUiIdRes());
            m_pTools->setValue(tool, QStringLiteral("tools_stopReason"), report.getTEnumStopSource());
            m_pTools->append(tool);
        }
    }
    m_pResults->setValue(row, QStringLiteral("res_spindleCount"), walked.size());
    // The result row of a loosening holds -1 here, while its tool rows hold 0 as their last step.
    m_pResults->setValue(row, QStringLiteral("res_lastStepNo"), -1);
}

void StorageThread::storeBatchIncrResult(Result& result, RowBatch::Row& row)
{
    // storeResult has already written the AP GUID of the result into these columns. They are set
    // back to null, so this has to run after it, and it comes before the early return so that it
    // also holds for a result without an increment part.
    m_pResults->setValue(row, QStringLiteral("res_apGUIDFirstPart"), QVariant());
    m_pResults->setValue(row, QStringLiteral("res_apGUIDSecondPart"), QVariant());
    m_pResults->setValue(row, QStringLiteral("res_lastStepNo"), 0);
    BatchIncrementResult* increment = result.getBatchIncrementResult();
    if (!increment)
        return;
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(*increment->getItsUid_PsetPar(), first, second);
    m_pResults->setValue(row, QStringLiteral("res_psetNum"), increment->getUiCycleId());
    m_pResults->setValue(row, QStringLiteral("res_psetGUIDFirstPart"), u64(first));
    m_pResults->setValue(row, QStringLiteral("res_psetGUIDSecondPart"), u64(second));
}

void StorageThread::storeBatchDecrResult(RowBatch::Row& row)
{
    // Null and not 0, which would read as a value. The AP columns were filled by storeResult and
    // are cleared here. The names are plain character pointers at run time, which QStringLiteral
    // cannot take, hence QLatin1String below.
    for (const char* column : {"res_psetNum", "res_psetGUIDFirstPart", "res_psetGUIDSecondPart", "res_apGUIDFirstPart",
                               "res_apGUIDSecondPart"})
        m_pResults->setValue(row, QLatin1String(column), QVariant());
    m_pResults->setValue(row, QStringLiteral("res_lastStepNo"), 0);
}

void StorageThread::submitToolResult(bool force)
{
    // The batch is written once it holds kToolBatchRows rows. A forced call goes on even with
    // empty batches, which still lets the waiting curves be written.
    if (!m_pTools || (m_pTools->size() < kToolBatchRows && !force))
        return;
    writeResultsAndTools();
}

void StorageThread::submitTighteningResults(bool force)
{
    // The limit itself still waits: exactly kResultBatchBytes pending bytes write nothing, one
    // byte more writes. The tool batch goes along however small it is, so that tool rows do not
    // reach the file before their results.
    if (!m_pResults || (m_uiPendingResultBytes <= kResultBatchBytes && !force))
        return;
    writeResultsAndTools();
}

void StorageThread::writeResultsAndTools()
{
    if (stopped()) {
        // Counted back when the storage stopped: nothing is written after.
        resetResultTable();
        resetToolResultTable();
        m_uiPendingResultBytes = 0;
        return;
    }
    QSqlDatabase* db = database();
    const int n = m_pResults->size();
    APP_DEBUG(kStorageThreadResultsUnit, QStringLiteral("%1").arg(n));
    // Set to 0 ahead of the write, so that every way out below, the early returns included, leaves
    // the next batch to count from nothing.
    m_uiPendingResultBytes = 0;
    // The pending results (a shared copy: the write empties the batch), whose keys drop the tool rows and the
    // curves of a refused one. They are read only for such rows.
    const QVector<RowBatch::Row> written = m_pResults->rows();
    const int numberColumn = m_pResults->column(QStringLiteral("res_resNum"));
    const int firstColumn = m_pResults->column(QStringLiteral("res_GUIDFirstPart"));
    const int secondColumn = m_pResults->column(QStringLiteral("res_GUIDSecondPart"));
    const auto number = [&](int i) { return written.at(i).at(numberColumn); };
    const auto guid = [&](int i) {
        return ResultGuid(written.at(i).at(firstColumn).toULongLong(), written.at(i).at(secondColumn).toULongLong());
    };
    QString error;
    // The indexes returned refer to the batch as it was before the write, which is why they are
    // looked up in the copy taken above and not in m_pResults.
    const QList<int> refused = db ? m_pResults->write(*db, error) : QList<int>();
    const QList<int> skipped = m_pResults->skipped();
    if (n > 0)
        m_bDirty = true;
    // The rows that are not in the file: those it refused and those a trigger of its own skipped. Their tool rows
    // and their curves are not stored either.
    QSet<int> absentRows(refused.begin(), refused.end());
    for (int index : skipped)
        absentRows << index;
    // GUIDs left from earlier batches also lead in here, as a row that landed this time may hold
    // one of them and so free its curves.
    if (!absentRows.isEmpty() || !m_refusedResultGuids.isEmpty()) {
        // The curves of a result not in the file are not stored, unless a row that landed holds its GUID.
        for (int index : absentRows)
            m_refusedResultGuids << guid(index);
        // Removal has to come after the additions. If results 41 and 42 share a GUID and only 41
        // was refused, the GUID is added for 41 and taken out again for 42, so its curves are
        // stored.
        for (int i = 0; i < n; ++i) {
            if (!absentRows.contains(i))
                m_refusedResultGuids.remove(guid(i));
        }
    }
    QSet<QString> absentKeys;
    for (int index : absentRows) {
        const RowBatch::Row& row = written.at(index);
        // GUID halves and number together, such as "10/20/41". With the GUID alone, the tool rows
        // of a result 42 that landed under the same GUID would be dropped as well.
        absentKeys << row.at(firstColumn).toString() + QLatin1Char('/') + row.at(secondColumn).toString()
                          + QLatin1Char('/') + row.at(numberColumn).toString();
    }
    if (!skipped.isEmpty()) {
        // Not stored, and no error: the file keeps them out by a rule of its own. They stay out of the file, so the
        // summary does not count them, and an update that reads them again meets the same rule.
        m_loadInfo.iResultsStored -= skipped.size();
        APP_WARNING(kStorageThreadResultsUnit,
                    QStringLiteral("%1 results of unit %2 (numbers %3 to %4) not stored: "
                                   "the results file skipped them")
                        .arg(skipped.size())
                        .arg(m_loadInfo.iTuId)
                        .arg(number(skipped.first()).toString(), number(skipped.last()).toString()));
    }
    if (!refused.isEmpty()) {
        // Counted among the errors only: the summary shows the results stored less the result errors, so that a
        // refused row taken off the stored ones as well would be taken off twice.
        m_loadInfo.iResultErrors += refused.size();
        QList<QVariant> refusedNumbers;
        for (int index : refused)
            refusedNumbers << number(index);
        // This return comes before the tool rows and the waiting curves are written, as neither
        // may enter the file without the results they belong to.
        if (stopsStorage(m_pResults->lastRefusal())) {
            // The whole transaction is gone with the refused rows, and the tool rows go with them.
            resetResultTable();
            resetToolResultTable();
            return;
        }
        reportRefusedRows(refusedNumbers, 17, error, "result");
    }
    resetResultTable();

    const int toolCount = m_pTools->size();
    APP_DEBUG(kStorageThreadResultsUnit, QStringLiteral("%1").arg(toolCount));
    if (!absentKeys.isEmpty()) {
        // The rows to keep are gathered apart first, since clear empties the batch they are read
        // from. Their order is kept.
        QVector<RowBatch::Row> rows;
        for (int i = 0; i < toolCount; ++i) {
            const RowBatch::Row& row = m_pTools->row(i);
            // Put together in the same order and with the same separators as the keys of the
            // absent results; any difference would let their tool rows through.
            const QString key = m_pTools->value(row, QStringLiteral("tools_resGUIDFirstPart")).toString()
                                + QLatin1Char('/')
                                + m_pTools->value(row, QStringLiteral("tools_resGUIDSecondPart")).toString()
                                + QLatin1Char('/') + m_pTools->value(row, QStringLiteral("tools_resNum")).toString();
            if (!absentKeys.contains(key))
                rows << row;
        }
        m_pTools->clear();
        for (const RowBatch::Row& row : rows)
            m_pTools->append(row);
    }
    // Noted before the write, which empties the batch, and after the filter above, which shifts
    // the indexes: once row 1 is dropped, the former row 3 is at index 2, and that is the index
    // the write would report.
    QList<QVariant> toolNumbers;
    for (int i = 0; i < m_pTools->size(); ++i)
        toolNumbers << m_pTools->value(m_pTools->row(i), QStringLiteral("tools_resNum"));
    // The text left by the results write must not turn up in the report on tool rows.
    error.clear();
    const QList<int> refusedTools = db ? m_pTools->write(*db, error) : QList<int>();
    if (!refusedTools.isEmpty()) {
        QList<QVariant> refusedNumbers;
        for (int index : refusedTools)
            refusedNumbers << toolNumbers.at(index);
        if (stopsStorage(m_pTools->lastRefusal())) {
            resetToolResultTable();
            return;
        }
        reportRefusedRows(refusedNumbers, 18, error, "tool");
    }
    resetToolResultTable();
    // Curves come last, when it is settled which results are in the file: writeCurve turns away
    // those whose GUID is in m_refusedResultGuids, a set brought up to date above.
    writePendingCurves();
}
