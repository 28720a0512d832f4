// ResultRowMakerThread: the conversion of one query row: its stored result read back from res_markup into a
// Result, the common part and the lines of each kind of result, the controller record, and the PSet records
// read from the PSets' stored markup (cached by PSet GUID for the row query, and by stored value for the process:
// PsetRecordCache).
#include "resultmodels/ResultRowMakerThread.h"

#include "base/RhpBinary.h"
#include "database/StoredForms.h"
#include "pset/Cycle.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/PsetRecordCache.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "results/SpindleParams.h"
#include "results/TightCode.h"
#include "results/TightUnitParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>

namespace {

const char* const kResultRowMakerThreadMarkupUnit = "ResultRowMakerThread";

// The selection kinds that name a spindle (its number is element 5 of the selection values).
bool resultRowMakerSelectsSpindle(int kind)
{
    // The kind alone does not prove that element 5 exists. Code that reads the element also checks
    // that the selection holds more than 5 values.
    return kind == 5 || kind == 6;
}

QString resultRowMakerText(const OMString& text)
{
    // Only the pointer is passed, so the text is read as UTF-8 up to its first zero byte.
    return QString::fromUtf8(text.c_str());
}

} // namespace

// Builds a new record for the row and publishes its address in m_commonData. It has to run before
// the row's result is converted, because fillCommonData takes the address from m_controllerRecord
// again.
void ResultRowMakerThread::setControllerData(const QSqlRecord& row, const Load& load)
{
    ControllerDataStruct controller;
    controller.factory = row.value(QStringLiteral("ctrl_factory")).toString();
    controller.assemblyLine = row.value(QStringLiteral("ctrl_assemblyLine")).toString();
    controller.workingArea = row.value(QStringLiteral("ctrl_workingArea")).toString();
    controller.name = row.value(QStringLiteral("ctrl_name")).toString();
    controller.ip = row.value(QStringLiteral("ctrl_IP")).toString();
    controller.mac = row.value(QStringLiteral("ctrl_MAC")).toString();
    controller.softVersion = row.value(QStringLiteral("ctrl_softVers")).toString();
    controller.isWorkgroup = row.value(QStringLiteral("ctrl_isWorkgroup")).toBool();
    controller.type = static_cast<quint8>(row.value(QStringLiteral("ctrl_type")).toInt());
    controller.uniqueIdentifier = row.value(QStringLiteral("ctrl_uniqueIdentifier")).toInt();
    // Both start as "not selected", so a selection with too few values leaves them that way
    // instead of reading past its end.
    controller.selectedSpindle = ControllerDataStruct::kNoSelectedSpindle;
    controller.selectedUnit = ControllerDataStruct::kNoSelectedUnit;
    controller.selectionKind = load.selectionKind;
    const int kind = load.selectionKind;
    // Kinds 4, 7 and 8 set the unit only, kinds 5 and 6 set the unit and the spindle. With kind 5
    // and six values, element 4 gives the unit and element 5 the spindle; with kind 5 and five
    // values, only the unit is set.
    if ((kind == 4 || kind == 7 || kind == 8 || resultRowMakerSelectsSpindle(kind)) && load.selection.size() > 4)
        controller.selectedUnit = static_cast<quint8>(load.selection.at(4).toInt());
    if (resultRowMakerSelectsSpindle(kind) && load.selection.size() > 5)
        controller.selectedSpindle = load.selection.at(5).toInt();
    m_controllerData = controller;
    // The record the results point to: shared with the model, never changed once handed over.
    m_controllerRecord = QSharedPointer<ControllerDataStruct>::create(controller);
    // m_commonData carries a raw pointer to the record. This list holds a shared reference, so the
    // record outlives the next call, which replaces m_controllerRecord.
    m_handedControllers.append(m_controllerRecord);
    m_commonData.psCommonPath = m_controllerRecord.data();
}

// Takes the stored bytes from a read made ahead, or reads them now when ahead is null, then
// converts them. False means that the row gave no converted result, for whatever reason.
bool ResultRowMakerThread::setCustomResults(const QSqlRecord& row, const StoredRead* ahead)
{
    // Cleared first, so that after a false return a set flag means this row's bytes were present
    // but could not be decoded. The other failures leave it false.
    m_bStoredResultUnreadable = false;
    QByteArray stored;
    bool found = false;
    if (ahead) {
        // A read ahead that failed is not tried again here.
        if (!ahead->read)
            return false;
        stored = ahead->bytes;
        found = ahead->found;
    } else if (!readStoredResultOf(row, stored, found)) {
        return false;
    }
    // This is not an SQL failure: the statement ran and returned no row for the result.
    if (!found) {
        APP_WARNING(kResultRowMakerThreadMarkupUnit, QStringLiteral("RESULT MARKUP DOES NOT EXIST"));
        return false;
    }
    return convertStoredResult(stored, row);
}

// The return value and found answer different questions. False means that a statement failed; true
// with found false means that the statements ran and the result is not stored.
bool ResultRowMakerThread::readStoredResultOf(const QSqlRecord& row, QByteArray& stored, bool& found)
{
    found = false;
    ++m_iStoredReadsApart;
    // At the row id the row query named, when it still holds the result; else by the search of the key.
    const int rowidAt = row.indexOf(QStringLiteral("res_rowid"));
    // The row id is optional: the column can be absent from the query (indexOf gives -1), its
    // value can be NULL, or the statement by row id may not exist. In each case found stays false
    // and the search by key below takes over.
    if (rowidAt >= 0 && !row.isNull(rowidAt) && m_pResultAtRowQuery) {
        m_pResultAtRowQuery->bindValue(QStringLiteral(":rowid"), row.value(rowidAt));
        // Only a clean miss goes on to the search by key. An SQL error ends the read at once.
        if (!readStoredResult(*m_pResultAtRowQuery, row, stored, found))
            return false;
    }
    if (!found) {
        ++m_iMarkupKeySearches;
        if (!readStoredResult(*m_pResultQuery, row, stored, found))
            return false;
    }
    return true;
}

// Serves both the statement by row id and the one by key: each takes the same three key values and
// returns the stored bytes in column 0. A statement that needs more, such as the row id, must have
// it bound before the call. When no row comes back, stored is left untouched.
bool ResultRowMakerThread::readStoredResult(QSqlQuery& query, const QSqlRecord& row, QByteArray& stored, bool& found)
{
    query.bindValue(QStringLiteral(":GUID1"), row.value(QStringLiteral("res_GUIDFirstPart")).toString());
    query.bindValue(QStringLiteral(":GUID2"), row.value(QStringLiteral("res_GUIDSecondPart")).toString());
    query.bindValue(QStringLiteral(":resNum"), row.value(QStringLiteral("res_resNum")));
    if (!query.exec()) {
        APP_CRITICAL(kResultRowMakerThreadMarkupUnit,
                     QStringLiteral("SQL Error ") + query.lastQuery() + QStringLiteral(" ") + query.lastError().text());
        return false;
    }
    found = query.next();
    if (found)
        stored = query.value(0).toByteArray();
    // The statement's read ends here, before the conversion (which may read the PSet statement).
    query.finish();
    return true;
}

// Decodes the bytes and hands the result on. The codes and rows of the previous row are cleared
// before the decoding, so a blob that fails to decode leaves none of them behind.
bool ResultRowMakerThread::convertStoredResult(const QByteArray& storedMarkup, const QSqlRecord& row)
{
    for (int i = 0; i < CommonResultDataStruct::kTightCodeCount; ++i) {
        m_commonData.tightCodeNames[i].clear();
        m_commonData.tightCodes[i].clear();
    }
    m_rows.clear();
    // The results database holds the binary form compressed; a blob that does not uncompress (or claims more
    // than it holds) is not a result.
    const QByteArray bytes = uncompressBounded(storedMarkup);
    Result result;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    // The test for empty bytes comes first, so unserialize is not called when uncompressing gave
    // nothing. The binary is built over the memory of bytes, which stays alive until this method
    // returns.
    if (bytes.isEmpty()
        || !result.unserialize(
            RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size())),
            type)) {
        APP_WARNING(kResultRowMakerThreadMarkupUnit, QStringLiteral("CAN'T UNSERIALIZE MARKUP"));
        m_bStoredResultUnreadable = true;
        return false;
    }
    return convertResult(result, row);
}

// Sends the result to the builder of its kind. fillCommonData must come first: it resets the cycle
// number, layout, PSet and tool map, which the builders then complete and pass to every line they
// fill. False means that the kind is not converted or that its part is absent from the result.
bool ResultRowMakerThread::convertResult(Result& result, const QSqlRecord& row)
{
    fillCommonData(result, row);
    switch (result.getTypeResult()) {
    case RESULT_KIND_TIGHTENING: {
        const TighteningResult* tightening = result.getTighteningResult();
        if (tightening == nullptr)
            return false;
        // Looked up before the lines are built, so m_commonData already holds the PSet when they
        // are filled from it.
        findPsetData(guidTextOf(*tightening->getItsUid_PsetPar()));
        addTighteningRows(result);
        break;
    }
    // No PSet is looked up for a loosening, so pPset keeps the null set by fillCommonData.
    case RESULT_KIND_LOOSENING:
        addLooseningRows(result);
        break;
    case RESULT_KIND_BATCH_INCREMENT: {
        APP_DEBUG(kResultRowMakerThreadMarkupUnit, QStringLiteral("Enum_BATCH_INCREMENT_RESULT"));
        const BatchIncrementResult* increment = result.getBatchIncrementResult();
        if (increment == nullptr)
            return false;
        findPsetData(guidTextOf(*increment->getItsUid_PsetPar()));
        addBatchIncrementRows(result);
        break;
    }
    case RESULT_KIND_BATCH_DECREMENT:
        APP_DEBUG(kResultRowMakerThreadMarkupUnit, QStringLiteral("Enum_BATCH_DECREMENT_RESULT"));
        // These results are converted in developer mode only; otherwise the row counts as not
        // converted.
        if (!m_bDeveloperMode)
            return false;
        addBatchDecrementRows(result);
        break;
    case RESULT_KIND_BATCH_ABORT:
    case RESULT_KIND_BATCH_RESET:
        APP_DEBUG(kResultRowMakerThreadMarkupUnit, QStringLiteral("TODO - TYPE_RESULT"));
        return false;
    default:
        APP_WARNING(kResultRowMakerThreadMarkupUnit, QStringLiteral("TYPE_RESULT unknown"));
        return false;
    }
    // No lines is not a failure for the caller. A tightening result without steps or spindle
    // results, for example, is written to the log here and the method still returns true.
    if (m_rows.isEmpty()) {
        // Kept in the log so that the stored result can be examined.
        RhpString markup;
        result.serialize(markup, SERIALIZATION_MARKUP, RhpString(), RhpString());
        APP_WARNING(kResultRowMakerThreadMarkupUnit,
                    QStringLiteral("Error on Result")
                        + QString::number(row.value(QStringLiteral("res_resNum")).toUInt()) + QStringLiteral("\n")
                        + resultRowMakerText(markup));
    }
    return true;
}

// Sets the part shared by the lines of one row, from the decoded result and from the query row. It
// does not clear the code slots: convertStoredResult does that beforehand, and the loop at the end
// only writes the slots whose codes are present.
void ResultRowMakerThread::fillCommonData(Result& result, const QSqlRecord& row)
{
    m_commonData.pPset = nullptr;
    m_commonData.psetMarkup.clear();
    m_commonData.generalStatus = static_cast<qint8>(result.getTenumGeneralStatus());
    m_commonData.resultType = static_cast<qint8>(result.getTypeResult());
    // The storage writes the end of the operation in UTC; the views show the local time.
    const LocalTimeConverter::Local date = m_localTime.toLocal(row.value(QStringLiteral("res_date")).toDateTime());
    m_commonData.date = date.date;
    m_commonData.time = date.time;
    m_commonData.apId = result.getUiIdAP();
    m_commonData.batchCount = result.getUiBatchCount();
    m_commonData.batchSize = result.getUiBatchSize();
    // Stays -1 for loosenings and batch decrements; the tightening and batch increment builders
    // replace it.
    m_commonData.cycleId = -1;
    m_commonData.resNum = row.value(QStringLiteral("res_resNum")).toUInt();
    m_commonData.resultGuidFirstPart = row.value(QStringLiteral("res_GUIDFirstPart")).toString();
    m_commonData.resultGuidSecondPart = row.value(QStringLiteral("res_GUIDSecondPart")).toString();
    m_commonData.tuId = row.value(QStringLiteral("res_tuID")).toInt();
    // The default layout, which the builders override when the result calls for another one.
    m_commonData.rowLayout = CommonResultDataStruct::ROW_LAYOUT_LINES;
    m_commonData.unitType = static_cast<int>(result.getTTypeTU());
    // Kept in a member because the builders need it later, for a spindle that has no tool
    // parameters of its own.
    m_iRowControllerType = row.value(QStringLiteral("ctrl_type")).toInt();
    TightUnitParams* unit = result.getItsTightUnitParams();
    m_commonData.controllerSerial = unit != nullptr ? resultRowMakerText(unit->getSControllerSerialNumber())
                                                    : QString();
    // The two fallbacks differ. The serial number comes from the query row when the unit is absent
    // or its serial number is empty, the name only when the unit is absent: a unit with an empty
    // name keeps it empty.
    if (m_commonData.controllerSerial.isEmpty())
        m_commonData.controllerSerial = row.value(QStringLiteral("ctrl_serial")).toString();
    // The clearing is needed: addTighteningRows adds a tool only for a spindle not yet in the map,
    // so an entry left by the previous row would be shown for this one.
    m_commonData.mapToolData.clear();
    m_commonData.unitName = unit != nullptr ? resultRowMakerText(unit->getSTightUnitName()) : QString();
    if (unit == nullptr)
        m_commonData.unitName = row.value(QStringLiteral("tUnint_name")).toString();
    m_commonData.psCommonPath = m_controllerRecord.data();
    const Result::TightCodeMap& codes = result.getItsTightCode();
    for (auto it = codes.begin(); it != codes.end(); ++it) {
        const TightCode* code = it->second;
        if (code == nullptr)
            continue;
        const uint32_t number = code->getUiTightCodeNbr();
        // Codes are numbered from 1 and slots from 0, so code 1 goes to slot 0 and code
        // kTightCodeCount to the last slot. Number 0 must be refused before the subtraction, as an
        // unsigned 0 - 1 would wrap to a huge index.
        if (number < 1 || number > static_cast<uint32_t>(CommonResultDataStruct::kTightCodeCount))
            continue;
        m_commonData.tightCodeNames[number - 1] = resultRowMakerText(code->getSName());
        m_commonData.tightCodes[number - 1] = resultRowMakerText(code->getSCode());
    }
}

namespace {

// The tool entry of a spindle: its tool parameters (or the defaults without them) and the halves of its curve.
ToolDataStruct resultRowMakerToolEntry(const Result& result, int spindle, const QString& controllerSerial,
                                       int controllerType)
{
    // Neither part is required. Without parameters the entry holds the defaults for the
    // controller, and without a curve its GUID halves stay as the entry was created.
    const SpindleParams* params = result.findItsSpindleParams(spindle);
    ToolDataStruct tool = params != nullptr ? ToolDataStruct::fromToolParams(*params)
                                            : ToolDataStruct::withoutToolParams(controllerSerial, controllerType);
    const UniqueIdentifier* curve = result.findItsUid_CrvRes(spindle);
    if (curve != nullptr)
        splitGUID(guidTextOf(*curve), tool.curveGuidFirstPart, tool.curveGuidSecondPart);
    return tool;
}

} // namespace

// Collects the lines per spindle, then joins them. For two steps on spindles 1 and 2, in a result
// of version 2 with a summary for each spindle, the rows are: summary, step, step of spindle 1,
// then the same three of spindle 2.
void ResultRowMakerThread::addTighteningRows(const Result& result)
{
    m_rows.clear();
    const TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr)
        return;
    m_commonData.cycleId = static_cast<int>(tightening->getUiCycleId());
    // The ordered map puts the spindles in ascending number, whatever order the steps name them
    // in.
    std::map<int, QList<ResultToolRow>> linesBySpindle;
    bool lastExecutedMet = false;
    uint32_t lastExecIndex = 0;
    int stepCount = 0;
    for (const TighteningResultByStep* step : tightening->getItsTighteningResultByStep()) {
        if (step == nullptr)
            break;
        ++stepCount;
        // After the loop this is the index of the last step visited; the choice of layout below
        // uses it.
        lastExecIndex = step->getUiExecIndex();
        for (const TighteningStepResultBySpindle* stepResult : step->getItsTighteningStepResultBySpindle()) {
            if (stepResult == nullptr)
                continue;
            lastExecutedMet = lastExecutedMet || stepResult->isLastExecuted();
            const int spindle = stepResult->getISpindleID();
            // The first step result of a spindle creates its tool entry, including the two sensor
            // values. Later steps of that spindle do not change it.
            if (!m_commonData.mapToolData.contains(spindle)) {
                ToolDataStruct tool = resultRowMakerToolEntry(result, spindle, m_commonData.controllerSerial,
                                                              m_iRowControllerType);
                tool.secondSensorMode = stepResult->getItsSpindleActionResult().getTEnumSecondSensorMode();
                tool.controlSensor = stepResult->getItsSpindleActionResult().getTEnumControlSensor();
                m_commonData.mapToolData.insert(spindle, tool);
            }
            ResultToolRow line;
            line.fill(stepResult, tightening, &result, &m_commonData, m_bLoopResultScan);
            // The line is kept even when hidden: with spindle 3 selected, a line of spindle 2
            // stays in the rows with isVisible false. Without a spindle selection the value left
            // by fill stands.
            if (resultRowMakerSelectsSpindle(m_iLoopSelectionKind) && m_loopSelection.size() > 5)
                line.isVisible = m_loopSelection.at(5).toInt() == spindle;
            linesBySpindle[spindle].append(line);
        }
    }
    // Results of version 0 or 1 get no summary lines and keep the default layout.
    if (result.getUiVersion() > 1) {
        int spindleResults = 0;
        for (const TighteningResultBySpindle* spindleResult : tightening->getItsTighteningResultBySpindle()) {
            if (spindleResult == nullptr)
                continue;
            // Counted before the search for the last executed step, so a spindle without one still
            // counts for the layout although it gets no summary.
            ++spindleResults;
            const uint32_t spindle = spindleResult->getUiSpindleID();
            const TighteningStepResultBySpindle* last = tightening->findItsLastExecutedStepResultBySpindle(spindle);
            if (last == nullptr)
                continue;
            ResultToolRow summary;
            summary.fill(last, spindleResult, &result, &m_commonData, m_bLoopResultScan);
            // Put in front, so the summary stands above the step lines of its spindle. The index
            // operator creates the list if the spindle has no step lines yet.
            linesBySpindle[static_cast<int>(spindle)].prepend(summary);
        }
        // With one spindle, a single step of index 0 that was the last executed gives the
        // single-line layout; three steps give spindle summaries. With two or more spindles the
        // default layout remains.
        if (spindleResults == 1)
            m_commonData.rowLayout = stepCount == 1 && lastExecIndex == 0 && lastExecutedMet
                                         ? CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE
                                         : CommonResultDataStruct::ROW_LAYOUT_SPINDLE_SUMMARIES;
    }
    for (const auto& lines : linesBySpindle)
        m_rows.append(lines.second);
}

// Adds one line per spindle result, in the order in which they are stored; unlike the tightening
// lines, they are not sorted by spindle.
void ResultRowMakerThread::addLooseningRows(const Result& result)
{
    m_rows.clear();
    const LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr)
        return;
    int spindleResults = 0;
    for (const LooseningResultBySpindle* spindleResult : loosening->getItsLooseningResultBySpindle()) {
        ++spindleResults;
        if (spindleResult == nullptr)
            continue;
        const int spindle = static_cast<int>(spindleResult->getISpindleID());
        ToolDataStruct tool = resultRowMakerToolEntry(result, spindle, m_commonData.controllerSerial,
                                                      m_iRowControllerType);
        // Fixed values here, while a tightening takes both from the action of its step result.
        tool.secondSensorMode = 0;
        tool.controlSensor = -1;
        ResultToolRow line;
        line.fill(spindleResult, &result, &m_commonData, m_bLoopResultScan);
        if (resultRowMakerSelectsSpindle(m_iLoopSelectionKind) && m_loopSelection.size() > 5)
            line.isVisible = m_loopSelection.at(5).toInt() == spindle;
        // Inserting replaces an entry already held for the same spindle, so the last result of a
        // spindle decides its tool.
        m_commonData.mapToolData.insert(spindle, tool);
        m_rows.append(line);
    }
    if (spindleResults == 1)
        m_commonData.rowLayout = CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE;
}

// Makes exactly one line when the increment is present; its tool entry is stored under a reserved
// key instead of a real spindle number.
void ResultRowMakerThread::addBatchIncrementRows(const Result& result)
{
    m_rows.clear();
    const BatchIncrementResult* increment = result.getBatchIncrementResult();
    if (increment == nullptr)
        return;
    m_commonData.cycleId = static_cast<int>(increment->getUiCycleId());
    // A batch line has no tool: its entry holds the defaults, "N/A" as serial number.
    m_commonData.mapToolData.insert(CommonResultDataStruct::kBatchIncrementSpindle,
                                    ToolDataStruct::withoutToolParams(QString(), 0));
    m_commonData.rowLayout = CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE;
    ResultToolRow line;
    line.fill(increment, &result, &m_commonData, m_bLoopResultScan);
    // The line belongs to no spindle, so selecting one must not hide it.
    if (resultRowMakerSelectsSpindle(m_iLoopSelectionKind))
        line.isVisible = true;
    m_rows.append(line);
}

// Makes one line. The cycle number is not set, so it stays at the -1 from fillCommonData.
void ResultRowMakerThread::addBatchDecrementRows(const Result& result)
{
    m_rows.clear();
    const BatchDecrementResult* decrement = result.getBatchDecrementResult();
    if (decrement == nullptr)
        return;
    ToolDataStruct tool = ToolDataStruct::withoutToolParams(m_commonData.controllerSerial, m_iRowControllerType);
    int spindle = 0;
    const OMList<SpindleParams*>& params = result.getItsSpindleParams();
    // The first parameters that are not null supply both the tool and the spindle number. If there
    // are none, the line goes under spindle 0 with the defaults for the controller.
    for (const SpindleParams* first : params) {
        if (first == nullptr)
            continue;
        tool = ToolDataStruct::fromToolParams(*first);
        spindle = first->getISpindleID();
        break;
    }
    m_commonData.mapToolData.insert(spindle, tool);
    m_commonData.rowLayout = CommonResultDataStruct::ROW_LAYOUT_SINGLE_LINE;
    ResultToolRow line;
    line.fill(decrement, &result, &m_commonData, m_bLoopResultScan);
    if (resultRowMakerSelectsSpindle(m_iLoopSelectionKind))
        line.isVisible = true;
    m_rows.append(line);
}

// Sets the PSet of the current row, from this object's cache when the GUID was met before, else
// from the database. If nothing is found, pPset stays null and the markup empty, and the lines of
// the result are still built.
void ResultRowMakerThread::findPsetData(const QString& guid)
{
    m_commonData.pPset = nullptr;
    m_commonData.psetMarkup.clear();
    // A result of no PSet (a GUID of zeros) and a conversion without database look nothing up.
    if (guid.isEmpty() || !m_pPsetQuery)
        return;
    const GUIDData key = GUIDData::fromText(guid);
    const auto found = m_psetCache.constFind(key);
    if (found != m_psetCache.constEnd()) {
        // A raw pointer into a shared record. The reference added to m_usedPsets below keeps that
        // record alive independently of the cache entry.
        m_commonData.pPset = found->record.data();
        m_commonData.psetMarkup = found->markup;
        m_usedPsets.insert(key, found->record);
        return;
    }
    loadPsetMarkup(key);
}

// Reads the stored bytes first, since the process cache is searched with them as well as with the
// file and GUID; a hit there saves the decoding, not the read. Both caches are filled only after
// success, so a PSet that is absent or cannot be decoded is queried again the next time a row
// names it.
void ResultRowMakerThread::loadPsetMarkup(const GUIDData& guid)
{
    // The halves are TEXT columns, written as the decimal text of each half.
    m_pPsetQuery->bindValue(QStringLiteral(":GUID1"), QString::number(guid.first));
    m_pPsetQuery->bindValue(QStringLiteral(":GUID2"), QString::number(guid.second));
    if (!m_pPsetQuery->exec()) {
        APP_DEBUG(kResultRowMakerThreadMarkupUnit, QStringLiteral("SQL Error ") + m_pPsetQuery->lastQuery()
                                                       + QStringLiteral(" ") + m_pPsetQuery->lastError().text());
        return;
    }
    if (!m_pPsetQuery->next()) {
        m_pPsetQuery->finish();
        return;
    }
    const QByteArray stored = m_pPsetQuery->value(0).toByteArray();
    // The bytes are already copied out of the statement, so it can be released before the
    // decoding.
    m_pPsetQuery->finish();
    // The decoding of these very bytes by an earlier view of the file, or the decoding now.
    PsetRecordCache::Entry decoded;
    if (!PsetRecordCache::instance().find(m_sDatabaseFile, guid, stored, decoded)) {
        if (!decodePset(guid, stored, decoded))
            return;
        // Reached only after a successful decoding, so a failed one is not kept for later views.
        PsetRecordCache::instance().keep(m_sDatabaseFile, guid, stored, decoded);
    }
    CachedPset cached;
    cached.record = decoded.record;
    cached.markup = decoded.markup;
    // From here on, further rows with this GUID are answered in findPsetData without a query.
    m_psetCache.insert(guid, cached);
    m_usedPsets.insert(guid, cached.record);
    m_commonData.pPset = cached.record.data();
    m_commonData.psetMarkup = cached.markup;
}

// Goes from stored bytes to markup text, from the text to a Cycle, and from the Cycle to the
// record. The output entry is written only at the end, so a failure leaves it as the caller passed
// it.
bool ResultRowMakerThread::decodePset(const GUIDData& guid, const QByteArray& stored, PsetRecordCache::Entry& decoded)
{
    const QString markup = uncompressMarkup(stored);
    const QByteArray bytes = markup.toUtf8();
    MarkUpPSBuffer buffer;
    // The length is passed explicitly, so the buffer receives all the UTF-8 bytes and not just
    // those before a zero byte.
    buffer.setBuffer(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    Cycle cycle;
    // Load reports success with 0. Empty markup, the sign that nothing could be uncompressed, is
    // tested first and so never reaches Load.
    if (markup.isEmpty() || cycle.Load(&buffer, 0) != 0) {
        APP_DEBUG(kResultRowMakerThreadMarkupUnit, QStringLiteral("Persistence error"));
        return false;
    }
    QSharedPointer<PsetDataStruct> record = QSharedPointer<PsetDataStruct>::create();
    record->build(&cycle, guid.first, guid.second);
    // The record is stored only once it is fully built; after that it is shared by the process
    // cache, this object's cache and the list of used PSets.
    decoded.record = record;
    decoded.markup = markup;
    return true;
}
