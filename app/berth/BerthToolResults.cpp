#include "berth/BerthToolResults.h"

#include "berth/CBerthLib.h"
#include "results/Result.h"
#include "toolframes/PSetSelectBT.h"
#include "utils/FunctionName.h"

#include <QThread>

namespace {

// A program selected through the docking station.
constexpr int32_t kSelectionSourceBerth = 8;

// The lines of most operations here: the short name alone, " ok", or " error: " and the status.
BerthOperation::Texts plainTexts(Loggable::Level eErrorLevel = Loggable::DEBUG1)
{
    BerthOperation::Texts texts;
    texts.sOpening = QStringLiteral("");
    texts.sOk = QStringLiteral(" ok");
    texts.sError = QStringLiteral(" error:");
    texts.eErrorLevel = eErrorLevel;
    return texts;
}

// The lines of the two program reads: the program number on the opening and the error line.
template <typename Call>
Enum_DeviceRwResult readProgram(const BerthOperation& operation, const char* sSignature, RhpPositive programId,
                                Call call)
{
    const QByteArray baName = BerthOperation::shortName(sSignature);
    BerthOperation::Texts texts;
    texts.sOpening = QStringLiteral("() cycle= ") + QString::number(programId);
    texts.sOk = QStringLiteral(" ok");
    return operation.run<Enum_DeviceRwResult>(sSignature, texts, [&](CBerthLib& lib) {
        const int iStatus = call(lib);
        if (iStatus != 0)
            BerthOperation::logLine(Loggable::DEBUG1, baName,
                                    QStringLiteral(" error= ") + QString::number(iStatus) + QStringLiteral(" cycle= ")
                                        + QString::number(programId));
        return iStatus;
    });
}
} // namespace

BerthToolResults::BerthToolResults(const BerthOperation& operation) : itsOperation(operation) {}

Enum_DeviceRwResult BerthToolResults::SelectPSet(int id)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (!pBerthLib)
        return DEVICE_RW_NO_CONNECTION;
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, {QString(), QStringLiteral(" ok"), QStringLiteral(" error:"), Loggable::WARNING, true},
        [id](CBerthLib& lib) {
            PSetSelectBT selection;
            selection.setUiId(static_cast<uint32_t>(id));
            selection.setSelectionSource(kSelectionSourceBerth);
            return lib.library().sendSelectPSet(&selection);
        });
}

Enum_DeviceRwResult BerthToolResults::ReadResult(Result& result, RhpPositive index, bool bLogCounts)
{
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) {
        if (index > kMaxResultIndex) {
            // The tool would read the index modulo 65536: another record than the one asked for.
            BerthOperation::logLine(Loggable::WARNING, baName,
                                    QStringLiteral(" index out of the tool's range: ") + QString::number(index));
            return static_cast<int>(DEVICE_RW_FAILED);
        }
        if (bLogCounts) {
            uint32_t uiNbResult = 0;
            uint32_t uiNbCurveOK = 0;
            uint32_t uiNbCurveKO = 0;
            bool bCurveByType = false;
            uint32_t uiNbTotalResult = 0;
            // A failed count does not stop the read: the counters are logged as they are.
            lib.library().sendGetResultCount(uiNbResult, uiNbCurveOK, uiNbCurveKO, bCurveByType, uiNbTotalResult);
            BerthOperation::logLine(Loggable::DEBUG1, baName,
                                    QStringLiteral(" uiNbResult =: ") + QString::number(uiNbResult));
            BerthOperation::logLine(Loggable::DEBUG1, baName,
                                    QStringLiteral(" uiNbCurveOK =: ") + QString::number(uiNbCurveOK));
            BerthOperation::logLine(Loggable::DEBUG1, baName,
                                    QStringLiteral(" uiNbCurveKO =: ") + QString::number(uiNbCurveKO));
            BerthOperation::logLine(Loggable::DEBUG1, baName,
                                    QStringLiteral(" bCurveByType =: ") + BerthOperation::trueFalse(bCurveByType));
            BerthOperation::logLine(Loggable::DEBUG1, baName,
                                    QStringLiteral(" uiNbTotalResult =: ") + QString::number(uiNbTotalResult));
        }
        uint32_t uiCorrupted = 0;
        const int iStatus = lib.library().sendReadResult(result, uiCorrupted, index);
        if (iStatus == 0 && uiCorrupted != 0) {
            // Decoded all the same: it must not pass for a good result.
            BerthOperation::logLine(Loggable::WARNING, baName,
                                    QStringLiteral(" corrupted result at index: ") + QString::number(index));
            return static_cast<int>(DEVICE_RW_RESULT_CORRUPTED);
        }
        return iStatus;
    });
}

Enum_DeviceRwResult BerthToolResults::enterMaintenanceMode(const OMList<Enum_BTMaintenanceService>& aServices)
{
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    for (const Enum_BTMaintenanceService eService : aServices)
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" aServices: ") + QString::number(eService));
    BerthOperation::Texts texts = plainTexts();
    texts.sOpening = QString();
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, texts, [&](CBerthLib& lib) {
        // false: the plain entry, without the live-result subscription.
        return lib.library().enterMaintenanceMode(aServices, false);
    });
}

Enum_DeviceRwResult BerthToolResults::enterMaintenanceMode()
{
    return enterMaintenanceMode(OMList<Enum_BTMaintenanceService>{
        Enum_BT_MAINTENANCE_NO_START_TRIGGER, Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER,
        Enum_BT_MAINTENANCE_NO_FUNCTION_TRIGGER, Enum_BT_MAINTENANCE_NO_REVERSE_BUTTON,
        Enum_BT_MAINTENANCE_NO_ACTION_BUTTONS, Enum_BT_MAINTENANCE_EXIT_AT_DISCONNECTION,
        Enum_BT_MAINTENANCE_NO_SLEEP_MODE});
}

Enum_DeviceRwResult BerthToolResults::exitMaintenanceMode(int iDelayMs)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (!pBerthLib) {
        BERTH_LOG(Loggable::CRITICAL,
                  QStringLiteral("BerthLib issue: couldn't call to exitMaintenanceMode. m_pBerthLib is NULL."));
        BERTH_LOG(Loggable::WARNING, QStringLiteral(" error: ") + QString::number(DEVICE_RW_FAILED));
        return DEVICE_RW_FAILED;
    }
    BerthOperation::Texts texts = plainTexts(Loggable::WARNING);
    texts.sOpening = QString();
    const Enum_DeviceRwResult eResult = itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, texts, [](CBerthLib& lib) { return lib.library().exitMaintenanceMode(); });
    // The tool settles after leaving maintenance mode; a failed exit does not wait.
    if (eResult == DEVICE_RW_OK && iDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    return eResult;
}

Enum_DeviceRwResult BerthToolResults::readResult(int iOffset, Result& result)
{
    if (iOffset < 0) {
        BERTH_LOG(Loggable::WARNING, QStringLiteral(" negative offset: ") + QString::number(iOffset));
        return DEVICE_RW_FAILED;
    }
    return ReadResult(result, static_cast<RhpPositive>(iOffset), true);
}

Enum_BTPsetSelectRwResult BerthToolResults::sendSelectPsetInMaintenanceMode(RhpPositive psetId)
{
    return itsOperation.run<Enum_BTPsetSelectRwResult>(BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) {
        return lib.library().sendSelectPsetInMaintenanceMode(psetId);
    });
}

Enum_BTPsetSelectRwResult BerthToolResults::sendSelectPsetInCalibrationMode(RhpPositive psetId)
{
    return itsOperation.run<Enum_BTPsetSelectRwResult>(
        BERTH_OPERATION, plainTexts(Loggable::CRITICAL),
        [&](CBerthLib& lib) { return lib.library().sendSelectPsetInCalibrationMode(psetId); });
}

Enum_DeviceRwResult BerthToolResults::sendPSet(Cycle& cycle, RunReverseParam& runReverse, ToolParameters& params,
                                               RemovableAccessoryForBT& accessory)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) {
        return lib.library().sendPSet(&cycle, &runReverse, &params, &accessory);
    });
}

Enum_DeviceRwResult BerthToolResults::sendPSetForLunetAdvanced(Cycle& cycle, RunReverseParam& runReverse,
                                                               ToolParameters& params,
                                                               RemovableAccessoryForBT& accessory, CheckReport& report)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) {
        return lib.library().sendPSetForLunetAdvanced(&cycle, &runReverse, &params, &accessory, &report);
    });
}

Enum_DeviceRwResult BerthToolResults::readPSetFromLunetAdvanced(RhpPositive programId, Cycle*& cycle)
{
    return readProgram(itsOperation, BERTH_OPERATION, programId,
                       [&](CBerthLib& lib) { return lib.library().readPSetFromLunetAdvanced(programId, cycle); });
}

Enum_DeviceRwResult BerthToolResults::readPSetFromLunetAdvanced(RhpPositive programId, Cycle*& cycle,
                                                                ToolParameters& params, RunReverseParam*& runReverse)
{
    return readProgram(itsOperation, BERTH_OPERATION, programId, [&](CBerthLib& lib) {
        return lib.library().readPSetFromLunetAdvanced(programId, cycle, params, runReverse);
    });
}

Enum_DeviceRwResult BerthToolResults::deleteLocalProgram(RhpPositive programId)
{
    // A successful delete gives the tool's local program list a new identifier (the library does it).
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) { return lib.library().sendDeleteLocalProgram(programId); });
}

Enum_DeviceRwResult BerthToolResults::deletePset(RhpPositive psetId)
{
    BerthOperation::Texts texts = plainTexts(Loggable::CRITICAL);
    texts.sOpening = QString();
    texts.sOk = QStringLiteral("() ok - id: ") + QString::number(psetId);
    // The PSet itself, not the local program of the same number.
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, texts,
                                                 [&](CBerthLib& lib) { return lib.library().sendDeletePSet(psetId); });
}

Enum_DeviceRwResult BerthToolResults::readLocalProgramListGUID(UniqueIdentifier& guid)
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) { return lib.library().readLocalProgramListGUID(guid); });
}

Enum_DeviceRwResult BerthToolResults::readTUParameter(TUConfig& config)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, plainTexts(),
                                                 [&](CBerthLib& lib) { return lib.library().readTUParameter(config); });
}

Enum_DeviceRwResult BerthToolResults::readTUParameterForLunetAdvanced(TUConfig& config)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) {
        return lib.library().readTUParameterForLunetAdvanced(config);
    });
}

Enum_DeviceRwResult BerthToolResults::sendTUParameter(TUConfig& config)
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) { return lib.library().sendTUParameter(&config); });
}

Enum_DeviceRwResult BerthToolResults::sendTUParameterForLunetAdvanced(TUConfig& config)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, plainTexts(), [&](CBerthLib& lib) {
        return lib.library().sendTUParameterForLunetAdvanced(&config);
    });
}

Enum_DeviceRwResult BerthToolResults::flushAllResults()
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, plainTexts(),
                                                 [](CBerthLib& lib) { return lib.library().sendFlushAllResult(); });
}

int BerthToolResults::ReadResultCorrupted(uint32_t uiResultNumber)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    return pBerthLib ? pBerthLib->library().sendReadResultCorrupted(uiResultNumber) : DEVICE_RW_FAILED;
}

int BerthToolResults::ReadPSetListForCalibration(PSetBTForCalibrationList& list)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    return pBerthLib ? pBerthLib->library().sendReadPSetListForCalibration(list) : DEVICE_RW_FAILED;
}
