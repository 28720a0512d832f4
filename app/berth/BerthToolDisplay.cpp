/*
 * Passes display, remote-control, motor-tuning and device-parameter requests to the leased library
 * object on the caller's thread and turns its status into the answer. Simple requests go through
 * BerthOperation::run as a lambda with their log texts. Requests with retries, their own log lines
 * or a converted result take the lease themselves and must test it before use. Output arguments
 * are captured by reference, so the library writes straight into the caller's variables.
 */
#include "berth/BerthToolDisplay.h"

#include "berth/BerthTimings.h"
#include "berth/CBerthLib.h"
#include "utils/FunctionName.h"

#include <QThread>

namespace {

// With the default TriggerPressRetryWait of 1000 ms, seven failed tries hold the caller for about
// 7 seconds, on top of iDelayMs and the calls themselves.
const int kTriggerPressAttempts = 7;

// The texts of the plain pattern: the short name alone, then " ok" or " error: " and the status.
BerthOperation::Texts displayTexts()
{
    // The order matters: opening, success, error. The level keeps its default here;
    // readTransducerTorque fills it as a fourth entry.
    return {QStringLiteral(""), QStringLiteral(" ok"), QStringLiteral(" error: ")};
}

} // namespace

// Just a reference is kept, so the BerthOperation must outlive this object.
BerthToolDisplay::BerthToolDisplay(const BerthOperation& operation) : itsOperation(operation) {}

// The result must be tested before the seven flags are used: after a failure they hold whatever
// the library left in them.
Enum_DeviceRwResult BerthToolDisplay::readDisplayButtonsStatus(RhpBoolean& bButton1, RhpBoolean& bButton2,
                                                               RhpBoolean& bButton3, RhpBoolean& bButton4,
                                                               RhpBoolean& bButton5, RhpBoolean& bButton6,
                                                               RhpBoolean& bButton7)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, displayTexts(), [&](CBerthLib& lib) {
        return lib.library().readDisplayButtonsStatus(bButton1, bButton2, bButton3, bButton4, bButton5, bButton6,
                                                      bButton7);
    });
}

Enum_DeviceRwResult BerthToolDisplay::selectScreenTestImage(RhpPositive uiImage)
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, displayTexts(), [&](CBerthLib& lib) { return lib.library().selectScreenTestImage(uiImage); });
}

Enum_DeviceRwResult BerthToolDisplay::sendRemoteControlSelectMode(Enum_BTRemoteControlMode& eMode)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, displayTexts(), [&](CBerthLib& lib) {
        return lib.library().sendRemoteControlSelectMode(eMode);
    });
}

// Repeats the press under one lease until the library answers DEVICE_RW_OK or the tries run out.
// The opening line is logged before the delay, and the delay passes even when there is no library
// object.
Enum_DeviceRwResult BerthToolDisplay::sendRemoteControlPressTrigger(int iDelayMs)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QString());
    // The test also keeps a negative delay away from the unsigned cast, where -1 would become an
    // enormous sleep.
    if (iDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    if (!pBerthLib)
        return BerthOperation::noLibraryValue<Enum_DeviceRwResult>();
    // Each try overwrites this, so the status logged and returned after the loop is that of the
    // last try.
    int iStatus = DEVICE_RW_FAILED;
    for (int iAttempt = 0; iAttempt < kTriggerPressAttempts; ++iAttempt) {
        iStatus = pBerthLib->library().sendRemoteControlPressTrigger();
        if (iStatus == DEVICE_RW_OK) {
            BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" ok"));
            return DEVICE_RW_OK;
        }
        // The wait is looked up for each retry, so a change in the timing table counts from the
        // next one.
        QThread::msleep(static_cast<unsigned long>(BerthTimings::ms(BerthTimings::TriggerPressRetryWait)));
    }
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(" error: ") + QString::number(iStatus));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

Enum_DeviceRwResult BerthToolDisplay::sendRemoteControlUnpressTrigger(int iDelayMs)
{
    // The delay comes before run, so the call and its logging start after the wait. Unlike the
    // press, a failure is not retried here.
    if (iDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, displayTexts(), [](CBerthLib& lib) {
        return lib.library().sendRemoteControlUnpressTrigger();
    });
}

Enum_DeviceRwResult BerthToolDisplay::sendStartGyroCalibration()
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, displayTexts(), [](CBerthLib& lib) { return lib.library().sendStartGyroCalibration(); });
}

Enum_DeviceRwResult BerthToolDisplay::sendReadADCDriver3(RhpInteger& iValue1, RhpInteger& iValue2)
{
    BerthOperation::Texts texts = displayTexts();
    // Just the error text differs: a status of 3 reads " error=3" instead of " error: 3".
    texts.sError = QStringLiteral(" error=");
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, texts, [&](CBerthLib& lib) { return lib.library().sendReadADCDriver3(iValue1, iValue2); });
}

Enum_DeviceRwResult BerthToolDisplay::readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2)
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, BerthOperation::openingOnly(QStringLiteral("")),
        [&](CBerthLib& lib) { return lib.library().readSupervisorStatus(uiStatus1, uiStatus2); });
}

// Reads the same two values as readSupervisorStatus, but answers the first and merely logs the
// second. A failed read gives -1; a missing library object gives noLibraryValue<int>().
int BerthToolDisplay::GetMotorAlignResult()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral("  begin"));
    if (!pBerthLib)
        return BerthOperation::noLibraryValue<int>();
    uint32_t uiStatus1 = 0;
    uint32_t uiStatus2 = 0;
    const int iStatus = pBerthLib->library().readSupervisorStatus(uiStatus1, uiStatus2);
    if (iStatus != DEVICE_RW_OK) {
        BerthOperation::logLine(Loggable::CRITICAL, baName,
                                QStringLiteral(" readSupervisorStatus error :") + QString::number(iStatus));
        return -1;
    }
    BerthOperation::logLine(Loggable::DEBUG1, baName,
                            QStringLiteral(" readSupervisorStatus uiStatus1 :") + QString::number(uiStatus1)
                                + QStringLiteral(" / uiStatus2 :") + QString::number(uiStatus2));
    return static_cast<int>(uiStatus1);
}

bool BerthToolDisplay::getStatusAfterMotorTuning(QString& sStatus)
{
    return readTuningText(BERTH_OPERATION, sStatus, [](CBerthLib& lib, OMString& sText) {
        return lib.library().getStatusAfterMotorTuning(sText);
    });
}

bool BerthToolDisplay::getLogsAfterMotorTuning(RhpBoolean bErase, QString& sLogs)
{
    return readTuningText(BERTH_OPERATION, sLogs, [bErase](CBerthLib& lib, OMString& sText) {
        return lib.library().getLogsAfterMotorTuning(bErase, sText);
    });
}

// The caller passes its own BERTH_OPERATION so that the log names it and not this helper, and read
// makes the one library call that differs. sText is assigned on success alone; after false it
// still holds the caller's text.
bool BerthToolDisplay::readTuningText(const char* sSignature, QString& sText,
                                      const std::function<int(CBerthLib&, OMString&)>& read)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(sSignature);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral("begin"));
    if (!pBerthLib)
        return false;
    OMString sRead;
    const int iStatus = read(*pBerthLib, sRead);
    if (iStatus != DEVICE_RW_OK) {
        BerthOperation::logLine(Loggable::CRITICAL, baName, QStringLiteral("error :") + QString::number(iStatus));
        return false;
    }
    // The explicit length makes the conversion cover the whole answer instead of stopping at a
    // null byte.
    sText = QString::fromUtf8(sRead.data(), static_cast<int>(sRead.size()));
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral("Ok"));
    return true;
}

// The caller learns success or failure but not the status itself. The fourth text entry sets the
// level to CRITICAL.
bool BerthToolDisplay::readTransducerTorque(RhpPositive& uiValue1, RhpPositive& uiValue2)
{
    return itsOperation.run<bool>(
        BERTH_OPERATION, {QStringLiteral("begin"), QStringLiteral("Ok"), QStringLiteral("error :"), Loggable::CRITICAL},
        [&](CBerthLib& lib) { return lib.library().readTransducerTorque(uiValue1, uiValue2); });
}

Enum_DeviceRwResult BerthToolDisplay::sendSetWirelessMode(RhpBoolean bWireless)
{
    BerthOperation::Texts texts = displayTexts();
    texts.sOk = QStringLiteral(" ok ");
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, texts, [&](CBerthLib& lib) { return lib.library().sendSetWirelessMode(bWireless); });
}

Enum_DeviceRwResult BerthToolDisplay::sendGetWirelessMode(RhpBoolean& bWireless)
{
    BerthOperation::Texts texts = displayTexts();
    texts.sError = QStringLiteral(": error: ");
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, texts, [&](CBerthLib& lib) { return lib.library().sendGetWirelessMode(bWireless); });
}

Enum_DeviceRwResult BerthToolDisplay::readAllDeviceParameters(Enum_DeviceType eType, OMString& sText, RhpBoolean bFlag)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, displayTexts(), [&](CBerthLib& lib) {
        return lib.library().readAllDeviceParameters(eType, sText, bFlag);
    });
}

Enum_DeviceRwResult BerthToolDisplay::readDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId,
                                                          OMString& sText)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, displayTexts(), [&](CBerthLib& lib) {
        return lib.library().readDeviceParameter(eType, eId, sText);
    });
}

Enum_DeviceRwResult BerthToolDisplay::writeAllDeviceParameters(Enum_DeviceType eType, const OMString& sText)
{
    // The cast keeps the low 16 bits of the type. The closing flag is fixed to true here, whereas
    // BerthToolParameters::WriteAllToolParameters leaves it to its caller.
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, displayTexts(), [&](CBerthLib& lib) {
        return lib.library().writeAllDeviceParameters(static_cast<uint16_t>(eType), sText, true);
    });
}

Enum_DeviceRwResult BerthToolDisplay::writeDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId,
                                                           const OMString& sText)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, displayTexts(), [&](CBerthLib& lib) {
        return lib.library().writeDeviceParameter(eType, eId, sText);
    });
}

int BerthToolDisplay::GetIdentifier(OMString& sIdentifier)
{
    // Nothing is logged here, and the library's status is returned unchanged.
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (!pBerthLib)
        return BerthOperation::noLibraryValue<int>();
    return pBerthLib->library().getIdentifier(sIdentifier);
}
