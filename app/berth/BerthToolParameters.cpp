/*
 * Reads and writes the tool's parameters through the leased library object and holds the parsed
 * record of them in itsToolParameters. ReadStaticOrDynamicToolParameters fills that record,
 * adoptToolParameters replaces it, and a successful WriteToolParameter copies certain items into
 * it. After the record is replaced or dropped, noteToolParameters must run, because
 * GetApplicationVersion answers from a separate text guarded by itsVersionMutex. Whole-set writes,
 * including restore and file writes, go through WriteAllToolParameters, which first drops bytes
 * waiting on the serial port.
 */
#include "berth/BerthToolParameters.h"

#include "berth/BerthPortCall.h"
#include "berth/BerthPortHandle.h"
#include "berth/CBerthLib.h"
#include "berth/SerialPort.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolconfig/ScannerConfig.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/ToolConfig.h"
#include "toolparams/ToolIdentification.h"
#include "toolparams/ToolParameters.h"
#include "utils/FunctionName.h"

#include <QFile>
#include <QThread>

#include <utility>

namespace {

// The battery tool type that every data-item read and write of the tool passes.
constexpr Enum_DeviceType kToolParametersType = Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS;
// Every named tool data item is written as the battery tool's.
const Enum_DeviceType kBatteryToolType = static_cast<Enum_DeviceType>(0x8005);
// The tool that carries the scanner in the tightening-unit configuration.
constexpr int32_t kScannerToolType = 2;

// The named tool data items that a write mirrors into the parameters.
constexpr int kItemUserComment = 0;
constexpr int kItemProductionDate = 6;
constexpr int kItemSerialNumber = 7;
constexpr int kItemModel = 8;
// Used by activateBCR alone; WriteToolParameter has no case for it, so writing it leaves the
// record unchanged.
const Enum_DeviceParameterId kItemBarcodeReaderActive = static_cast<Enum_DeviceParameterId>(47);

} // namespace

// The operation and the port handle are kept by reference and must outlive this object.
// newParameters must hold a callable, since it is invoked without a test and an empty
// std::function throws.
BerthToolParameters::BerthToolParameters(const BerthOperation& operation, const BerthPortHandle& portHandle,
                                         std::function<void()> newParameters)
    : itsOperation(operation), itsPortHandle(portHandle), itsNewParameters(std::move(newParameters))
{
}

// Defined here, where ToolParameters.h is included, so that deleting the held record sees the
// complete type.
BerthToolParameters::~BerthToolParameters() = default;

int BerthToolParameters::readDeviceItem(Enum_DeviceParameterId id, QString& sValue)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    OMString sText;
    const int iStatus = itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, BerthOperation::Texts(),
        [&](CBerthLib& lib) { return lib.library().readDeviceParameter(kToolParametersType, id, sText); });
    // sValue is assigned on success alone, so after a failure it still holds what the caller put
    // there.
    if (pBerthLib && iStatus == 0)
        sValue = BerthOperation::fromUtf8(sText);
    return iStatus;
}

// An empty answer can mean an empty item or a failed read; pbOk tells them apart. It is cleared
// first, so each early return reports failure, and it may be null.
QString BerthToolParameters::ReadToolParameter(Enum_DeviceParameterId id, bool* pbOk)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (pbOk)
        *pbOk = false;
    QString sValue;
    if (!pBerthLib)
        return sValue;
    const int iStatus = readDeviceItem(id, sValue);
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    const QString sId = QString::number(static_cast<int>(id));
    if (iStatus == 0) {
        if (pbOk)
            *pbOk = true;
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(":  ok - paramId: ") + sId);
        return sValue;
    }
    BerthOperation::logLine(
        Loggable::DEBUG1, baName,
        BerthOperation::statusLine(iStatus, {QStringLiteral(": error - paramId: ") + sId,
                                             QStringLiteral(": error (no device connected) - paramId: ") + sId,
                                             QStringLiteral(": error : busy ! - paramId: ") + sId,
                                             QStringLiteral(": NOK - Result: ")}));
    return QString();
}

void BerthToolParameters::discardWaitingSerialBytes()
{
    // The bytes are read and dropped on the port's thread (a bounded wait), when that thread runs: a port that
    // failed to open on its serial thread, or that waits for a thread not started yet, is left alone.
    bool bThreadRuns = false;
    // The handle's lock is held while the lambda runs, so the port cannot be released between
    // reading its thread and testing it. Without a port the lambda is not called and the flag
    // stays false.
    itsPortHandle.withPort([&bThreadRuns](SerialPort* pPort) {
        bThreadRuns = pPort->thread() == QThread::currentThread() || pPort->thread()->isRunning();
    });
    // This must stay outside the lambda: BerthPortCall takes the same non-recursive mutex through
    // withPort and would deadlock under it. With a thread that is not running, the call would use
    // up its whole default wait of 2000 ms.
    if (bThreadRuns)
        BerthPortCall(itsPortHandle).readAll();
}

// Answers 0 or -1; the library's own status goes no further than the log. The caller may also be
// held for up to 2000 ms by the discarding of old bytes before the write starts.
int BerthToolParameters::WriteAllToolParameters(OMString& buffer, bool bFlag)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": begin..."));
    if (!pBerthLib)
        return -1;
    discardWaitingSerialBytes();
    berthLib_ImplementationPkg::berthLib& lib = pBerthLib->library();
    const int iStatus = lib.writeAllDeviceParameters(static_cast<uint16_t>(kToolParametersType), buffer, bFlag);
    if (iStatus == 0) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
        return 0;
    }
    BerthOperation::logLine(
        Loggable::DEBUG1, baName,
        BerthOperation::statusLine(iStatus, {QStringLiteral(": error"), QStringLiteral(": error(no device connected)"),
                                             QStringLiteral(": NOK result: ") + QString::number(iStatus),
                                             QStringLiteral(": NOK result: ")}));
    return -1;
}

int BerthToolParameters::RestoreToolParameters()
{
    BerthOperation::logLine(Loggable::DEBUG1, BerthOperation::shortName(BERTH_OPERATION),
                            QStringLiteral("- buffer:\n") + BerthOperation::fromUtf8(itsSavedToolParameters));
    // -2 means that there was nothing to restore, as distinct from -1 for a write that failed.
    if (itsSavedToolParameters.empty())
        return -2;
    return WriteAllToolParameters(itsSavedToolParameters, true);
}

// Hands the text to the library object's loadToolParameters; this method itself changes neither
// itsToolParameters nor the noted version.
int BerthToolParameters::ReadAllToolParameters()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (!pBerthLib)
        return -1;
    OMString sBuffer;
    const int iStatus = pBerthLib->library().readAllDeviceParameters(kToolParametersType, sBuffer, false);
    pBerthLib->loadToolParameters(sBuffer);
    return iStatus == 0 ? 0 : -1;
}

// The pointer is borrowed: this object still owns the record, and the next read or adoption can
// delete it. Without a library object the answer is null even while a record is held.
ToolParameters* BerthToolParameters::GetToolParameters()
{
    return itsOperation.hasLibrary() ? itsToolParameters.get() : nullptr;
}

QString BerthToolParameters::GetToolModel()
{
    if (!itsToolParameters)
        return QString();
    return BerthOperation::fromUtf8(itsToolParameters->getItsToolIdentification().getSModel());
}

// Replaces the record with a freshly parsed one. A failed read or parse drops the old record too,
// so GetToolModel and GetApplicationVersion then answer empty text instead of stale values.
// Without a library object the record is left as it was.
int BerthToolParameters::ReadStaticOrDynamicToolParameters()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(""));
    if (!pBerthLib)
        return BerthOperation::noLibraryValue<int>();
    OMString sText;
    const int iStatus = pBerthLib->library().readStaticOrDynamicToolParameters(sText);
    if (iStatus != 0) {
        itsToolParameters.reset();
        noteToolParameters();
        BerthOperation::logLine(Loggable::WARNING, baName,
                                QStringLiteral(" error - status : ") + QString::number(iStatus));
        return -1;
    }
    MarkUpPSBuffer buffer;
    buffer.setBuffer(sText);
    itsToolParameters = std::make_unique<ToolParameters>();
    const int iLoad = itsToolParameters->Load(&buffer, 0);
    if (iLoad != 0) {
        // A record half loaded from a text that does not describe it would pass for the tool's parameters.
        itsToolParameters.reset();
        noteToolParameters();
        BerthOperation::logLine(Loggable::WARNING, baName,
                                QStringLiteral(" error - load status : ") + QString::number(iLoad));
        return -1;
    }
    noteToolParameters();
    // The text carries the tool's HMI access codes: the record's dump, which leaves them out, is logged instead.
    BerthOperation::logLine(Loggable::DEBUG1, baName,
                            QStringLiteral("() - buffer:\n") + QString::fromUtf8(itsToolParameters->dump().c_str()));
    // Called last, with the record and the version already in place and itsVersionMutex free, so
    // the callback can call GetApplicationVersion and get the new value.
    itsNewParameters();
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" ok"));
    return 0;
}

int BerthToolParameters::WriteToolParameter(Enum_DeviceParameterId id, QString value)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (!pBerthLib)
        return BerthOperation::noLibraryValue<int>();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    const OMString sValue = qStringToRhpString(value);
    const int iStatus = pBerthLib->library().writeDeviceParameter(kBatteryToolType, id, sValue);
    // Status 1 and the other failures differ in their log line alone; both answer -1 and leave the
    // record untouched.
    if (iStatus == 1) {
        BerthOperation::logLine(Loggable::WARNING, baName, QStringLiteral(": error - paramId: ") + QString::number(id));
        return -1;
    }
    if (iStatus != 0) {
        BerthOperation::logLine(Loggable::WARNING, baName,
                                QStringLiteral(": NOK - Result: ") + QString::number(iStatus));
        return -1;
    }
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": ok - paramId: ") + QString::number(id));
    if (!itsToolParameters)
        return 0;
    ToolIdentification& identification = itsToolParameters->getItsToolIdentification();
    // Keeps the record in step with what the tool has just accepted: after item 8 is written,
    // GetToolModel answers the new model without another read. None of these items is part of the
    // version, so noteToolParameters is not needed.
    switch (static_cast<int>(id)) {
    case kItemUserComment:
        identification.setSUserComment(sValue);
        break;
    case kItemProductionDate:
        // "dd/mm/yyyy", at 00:00:00 of that day.
        identification.getProductionDate().setFromDateString(sValue);
        break;
    case kItemSerialNumber:
        identification.setSSerialNumber(sValue);
        break;
    case kItemModel:
        identification.setSModel(sValue);
        break;
    default:
        break;
    }
    return 0;
}

bool BerthToolParameters::activateBCR()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (!pBerthLib)
        return false;
    WriteToolParameter(kItemBarcodeReaderActive, QStringLiteral("true"));
    // The answer comes from reading the item back, not from the write's result. The comparison is
    // exact, and a failed read gives an empty text, hence false.
    const bool bActive = ReadToolParameter(kItemBarcodeReaderActive) == QStringLiteral("true");
    BERTH_LOG(Loggable::DEBUG1, BerthOperation::trueFalse(bActive));
    return bActive;
}

void BerthToolParameters::configureBCR(RhpBoolean bStartWithHandleTrigger, RhpBoolean bStartWithScanButton,
                                       RhpPositive uiMaxScanTime)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" CONFIGURE BCR .... "));
    // Nothing to send the configuration to before the thread has made the library object.
    if (!pBerthLib)
        return;
    TUConfig config;
    config.newItsTUConfigBT();
    ToolConfig* pTool = config.newItsToolConfig();
    pTool->setTTypeTool(static_cast<TYPE_TOOL>(kScannerToolType));
    pTool->setUiToolId(config.getUiTUId());
    ScannerConfig* pScanner = pTool->newItsScannerConfig();
    pScanner->setBStartWithScanButton(bStartWithScanButton);
    pScanner->setBStartWithHandleTrigger(bStartWithHandleTrigger);
    pScanner->setUiMaxScanTime(uiMaxScanTime);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral("Scan Time ") + QString::number(uiMaxScanTime));
    // config is a local object, so the pointer passed here is valid only until this method
    // returns.
    pBerthLib->library().sendTUParameter(&config);
}

void BerthToolParameters::writeParameterFile(const QString& sPath)
{
    QFile file(sPath);
    // An unreadable or empty file would write an empty parameter set into the tool.
    if (!file.open(QIODevice::ReadOnly)) {
        BERTH_LOG(Loggable::WARNING, QStringLiteral(": parameter file not read, nothing written: ") + sPath);
        return;
    }
    QByteArray baText = file.readAll();
    // Line ends "\r\n" become "\n". A file holding nothing but blank lines is then caught by the
    // trimmed test, while other text is written untrimmed.
    baText.replace('\r', QByteArray());
    if (baText.trimmed().isEmpty()) {
        BERTH_LOG(Loggable::WARNING, QStringLiteral(": parameter file empty, nothing written: ") + sPath);
        return;
    }
    OMString sBuffer(baText.constData());
    WriteAllToolParameters(sBuffer, true);
}

// Works on a copy of the noted text and never touches the record, which another thread may be
// replacing. The lock ends with the inner block, before the library test and the logging.
QString BerthToolParameters::GetApplicationVersion()
{
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    QString sVersion;
    {
        const std::lock_guard<std::mutex> lock(itsVersionMutex);
        sVersion = itsApplicationVersion;
    }
    if (sVersion.isEmpty() || !itsOperation.hasLibrary()) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral("ToolParameters not available"));
        return QString();
    }
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral("Application version: ") + sVersion);
    return sVersion;
}

// Application version 3, revision 1 and build 42 give "3.1.42"; without a record the text becomes
// empty. The text is built before the lock is taken, so the mutex covers just the assignment.
void BerthToolParameters::noteToolParameters()
{
    QString sVersion;
    if (itsToolParameters) {
        const ToolIdentification& identification = itsToolParameters->getItsToolIdentification();
        sVersion = QStringLiteral("%1.%2.%3")
                       .arg(identification.getUsApplicationVersion())
                       .arg(identification.getUsApplicationRevision())
                       .arg(identification.getUsApplicationBuild());
    }
    const std::lock_guard<std::mutex> lock(itsVersionMutex);
    itsApplicationVersion = sVersion;
}

// Takes ownership of the record; null drops the current one and empties the version. The
// comparison is essential, as resetting to the pointer already held would delete the record and
// keep a dangling pointer. The version is noted even for the same pointer, since its content may
// have changed.
void BerthToolParameters::adoptToolParameters(ToolParameters* pToolParameters)
{
    if (pToolParameters != itsToolParameters.get())
        itsToolParameters.reset(pToolParameters);
    noteToolParameters();
}
