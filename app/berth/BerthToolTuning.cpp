#include "berth/BerthToolTuning.h"

#include "berth/BerthTimings.h"
#include "berth/BerthToolParameters.h"
#include "berth/CBerthLib.h"
#include "utils/FunctionName.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

namespace {

constexpr Enum_DeviceParameterId kTighteningCounterItem = static_cast<Enum_DeviceParameterId>(29);
constexpr Enum_DeviceParameterId kEEPROMReleaseItem = static_cast<Enum_DeviceParameterId>(81);
constexpr Enum_DeviceParameterId kNANDReleaseItem = static_cast<Enum_DeviceParameterId>(82);

// Opening, ok and error texts of the usual form; a null text logs no line.
BerthOperation::Texts operationTexts(const QString& sOpening, const QString& sOk, const QString& sError,
                                     bool bErrorWithStatus = true)
{
    BerthOperation::Texts texts;
    texts.sOpening = sOpening;
    texts.sOk = sOk;
    texts.sError = sError;
    texts.bErrorWithStatus = bErrorWithStatus;
    return texts;
}

// The texts of the protection, tuning and progress operations after their opening text.
BerthOperation::Texts deviceRwTexts(const QString& sOpening)
{
    return operationTexts(sOpening, QStringLiteral(": DEVICE_RW_OK"), QStringLiteral(": error :"));
}

QString remoteControlModeName(Enum_BTRemoteControlMode eMode)
{
    switch (eMode) {
    case Enum_BT_REMOTE_CONTROL_TIGHTENING:
        return QStringLiteral("tightening mode");
    case Enum_BT_REMOTE_CONTROL_RUN_REVERSE:
        return QStringLiteral("run reverse mode");
    }
    return QStringLiteral("unknown mode");
}

} // namespace

BerthToolTuning::BerthToolTuning(const BerthOperation& operation, BerthToolParameters& parameters,
                                 QObject* pTimerContext)
    : itsOperation(operation), itsParameters(parameters), itsTimerContext(pTimerContext)
{
}

void BerthToolTuning::clearReleases()
{
    itsNANDRelease.clear();
    itsEEPROMRelease.clear();
}

template <typename Call>
Enum_DeviceRwResult BerthToolTuning::readProgress(const char* sSignature, RhpPositive& uiStatus,
                                                  RhpPositive& uiProgression, Call call)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const Enum_DeviceRwResult eResult = itsOperation.run<Enum_DeviceRwResult>(
        sSignature, deviceRwTexts(QStringLiteral("- begin")), call);
    if (pBerthLib) {
        const QByteArray baName = BerthOperation::shortName(sSignature);
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": uiStatus :") + QString::number(uiStatus));
        BerthOperation::logLine(Loggable::DEBUG1, baName,
                                QStringLiteral(": uiProgression :") + QString::number(uiProgression));
    }
    return eResult;
}

int BerthToolTuning::GoToBootMode(Enum_FixAddressType uiDeviceAddress)
{
    const QString sBoard = BerthOperation::boardName(uiDeviceAddress);
    return itsOperation.run<int>(BERTH_OPERATION,
                                 operationTexts(QStringLiteral(": begin for ") + sBoard,
                                                QStringLiteral(": DEVICE_RW_OK for ") + sBoard,
                                                QStringLiteral(": error for ") + sBoard + QStringLiteral(" / error :")),
                                 [&](CBerthLib& lib) { return lib.library().sendGoToBootMode(uiDeviceAddress); });
}

int BerthToolTuning::GoToAppMode(Enum_FixAddressType uiDeviceAddress)
{
    const QString sBoard = BerthOperation::boardName(uiDeviceAddress);
    return itsOperation.run<int>(BERTH_OPERATION,
                                 operationTexts(QStringLiteral(" begin for ") + sBoard,
                                                QStringLiteral(" DEVICE_RW_OK for ") + sBoard,
                                                QStringLiteral(" error for ") + sBoard + QStringLiteral(" / error :")),
                                 [&](CBerthLib& lib) { return lib.library().sendGoToAppMode(uiDeviceAddress); });
}

int BerthToolTuning::ExitBootMode()
{
    BerthOperation::logLine(Loggable::DEBUG1, BerthOperation::shortName(BERTH_OPERATION), QString());
    const int iResult = GoToAppMode(TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND);
    // The timer belongs to the connection's own thread, whichever thread asked.
    QMetaObject::invokeMethod(
        itsTimerContext,
        [this]() {
            QTimer::singleShot(BerthTimings::ms(BerthTimings::ExitBootModeMainBoardDelay), itsTimerContext, [this]() {
                GoToAppMode(TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL);
            });
        },
        Qt::AutoConnection);
    return iResult;
}

int BerthToolTuning::sendSetBootOptions(RhpBoolean bOption)
{
    int iStatus = -1;
    itsOperation.run<int>(BERTH_OPERATION,
                          operationTexts(QStringLiteral(": begin"), QStringLiteral(": ok"), QStringLiteral(": error")),
                          [&](CBerthLib& lib) { return iStatus = lib.library().sendSetBootOptions(bOption, 0); });
    return iStatus;
}

int BerthToolTuning::sendGetSync(Enum_FixAddressType eAddress)
{
    return itsOperation.run<int>(BERTH_OPERATION,
                                 operationTexts(QString(), QStringLiteral(": ok"), QStringLiteral(": error"), false),
                                 [&](CBerthLib& lib) { return lib.library().sendGetSync(eAddress); });
}

int BerthToolTuning::DownloadTMAFile(const char* caBuffer, Enum_FixAddressType uiAddress)
{
    return itsOperation.run<int>(
        BERTH_OPERATION, operationTexts(QString(), QStringLiteral(": ok"), QStringLiteral(": error")),
        [&](CBerthLib& lib) { return lib.library().sendLoadTMAFile(OMString(caBuffer ? caBuffer : ""), uiAddress); });
}

Enum_DeviceRwResult BerthToolTuning::ReadBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank,
                                              const uint32_t& uiBankAddress, const uint8_t& uiCount, uint8_t* pOut)
{
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, operationTexts(QStringLiteral(" begin"), QStringLiteral(" ok"), QStringLiteral(" error :")),
        [&](CBerthLib& lib) { return lib.library().readBank(eAddress, eBank, uiBankAddress, uiCount, pOut); });
}

Enum_DeviceRwResult BerthToolTuning::WriteBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank,
                                               const uint8_t& uiFlag, const uint8_t* pData)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, BerthOperation::Texts(), [&](CBerthLib& lib) {
        return lib.library().writeBank(eAddress, eBank, uiFlag, pData);
    });
}

int BerthToolTuning::RebootTool()
{
    return itsOperation.run<int>(BERTH_OPERATION,
                                 operationTexts(QStringLiteral(" begin"), QStringLiteral(" RebootTool : ok"),
                                                QStringLiteral(" RebootTool error :")),
                                 [](CBerthLib& lib) { return lib.library().sendToolReboot(); });
}

int BerthToolTuning::UpdateAllCheckSum()
{
    int iStatus = -1;
    itsOperation.run<int>(BERTH_OPERATION,
                          operationTexts(QStringLiteral(" begin"), QStringLiteral(" ok"), QStringLiteral(" error:")),
                          [&](CBerthLib& lib) { return iStatus = lib.library().updateAllChecksum(); });
    return iStatus;
}

Enum_DeviceRwResult BerthToolTuning::ReadAPIVersion()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    OMString sMainApi;
    OMString sOptionalApi;
    const Enum_DeviceRwResult eResult = itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, operationTexts(QStringLiteral(""), QString(), QStringLiteral(" error - status :")),
        [&](CBerthLib& lib) { return lib.library().sendReadAPIVersion(sMainApi, sOptionalApi); });
    if (pBerthLib && eResult == 0)
        BerthOperation::logLine(Loggable::DEBUG1, BerthOperation::shortName(BERTH_OPERATION),
                                QStringLiteral(" ok - MainAPI: ") + BerthOperation::fromUtf8(sMainApi)
                                    + QStringLiteral(" - OptionalAPI: ") + BerthOperation::fromUtf8(sOptionalApi));
    return eResult;
}

RhpBoolean BerthToolTuning::isAPIHandled(Enum_BTAPIVersion eVersion)
{
    // The facade's answer travels as 0 (handled) or 1; both outcomes log the one line.
    return itsOperation.run<bool>(
        BERTH_OPERATION,
        operationTexts(QString(), QStringLiteral(" bResult :true"), QStringLiteral(" bResult :false"), false),
        [&](CBerthLib& lib) { return lib.library().isAPIHandled(eVersion) ? 0 : 1; });
}

Enum_DeviceRwResult BerthToolTuning::getResultCount(RhpPositive& uiNbResult, RhpPositive& uiNbCurveOk,
                                                    RhpPositive& uiNbCurveNOK, RhpBoolean& bCurveByType,
                                                    RhpPositive& uiNbTotalResult)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    BerthOperation::Texts texts = operationTexts(QString(), QString(),
                                                 QStringLiteral(": error reading result count - status:"));
    texts.eErrorLevel = Loggable::CRITICAL;
    const Enum_DeviceRwResult eResult = itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, texts, [&](CBerthLib& lib) {
            return lib.library().sendGetResultCount(uiNbResult, uiNbCurveOk, uiNbCurveNOK, bCurveByType,
                                                    uiNbTotalResult);
        });
    if (pBerthLib && eResult == 0)
        BerthOperation::logLine(Loggable::DEBUG1, BerthOperation::shortName(BERTH_OPERATION),
                                QStringLiteral(": NbResult: %1, uiNbCurveOk: %2, uiNbCurveNOK: %3, bCurveByType: %4, "
                                               "uiNbTotalResult: %5")
                                    .arg(uiNbResult)
                                    .arg(uiNbCurveOk)
                                    .arg(uiNbCurveNOK)
                                    .arg(BerthOperation::trueFalse(bCurveByType))
                                    .arg(uiNbTotalResult));
    return eResult;
}

bool BerthToolTuning::readRelease(const char* sSignature, Enum_DeviceParameterId id, const QString& sOkText,
                                  const BerthOperation::StatusTexts& texts, QString& sRelease)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (!pBerthLib)
        return false;
    QString sRead;
    const int iStatus = itsParameters.readDeviceItem(id, sRead);
    const QByteArray baName = BerthOperation::shortName(sSignature);
    if (iStatus != 0) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, BerthOperation::statusLine(iStatus, texts));
        return false;
    }
    sRelease = sRead;
    BerthOperation::logLine(Loggable::DEBUG1, baName, sOkText + sRelease);
    return true;
}

bool BerthToolTuning::ReadNANDRelease()
{
    return readRelease(BERTH_OPERATION, kNANDReleaseItem, QStringLiteral(": nand release: "),
                       {QStringLiteral(": error: "), QStringLiteral(": error (no device connected): "),
                        QStringLiteral(": error : busy !: "), QStringLiteral(": NOK - Result: ")},
                       itsNANDRelease);
}

bool BerthToolTuning::ReadEEPROMRelease()
{
    return readRelease(BERTH_OPERATION, kEEPROMReleaseItem, QStringLiteral(": eeprom release: "),
                       {QStringLiteral(": error"), QStringLiteral(": error (no device connected)"),
                        QStringLiteral(": error : busy !"), QStringLiteral(": NOK - Result: ")},
                       itsEEPROMRelease);
}

bool BerthToolTuning::checkRelease(const char* sSignature, const QString& sRelease, const QString& sReference,
                                   const QString& sOkText, const QString& sNokText)
{
    const bool bSame = sRelease == sReference;
    BerthOperation::logLine(Loggable::DEBUG1, BerthOperation::shortName(sSignature),
                            (bSame ? sOkText : sNokText) + sRelease + QStringLiteral("reference :") + sReference);
    return bSame;
}

bool BerthToolTuning::CheckNAND(const QString& sReference)
{
    return checkRelease(BERTH_OPERATION, itsNANDRelease, sReference, QStringLiteral(": nand release: "),
                        QStringLiteral(": nok - unexpected nand release: "));
}

bool BerthToolTuning::CheckEEPROM(const QString& sReference)
{
    return checkRelease(BERTH_OPERATION, itsEEPROMRelease, sReference, QStringLiteral(": eeprom release: "),
                        QStringLiteral(": nok - unexpected eeprom release: "));
}

bool BerthToolTuning::isFormatNANDneeded()
{
    return itsOperation.run<bool>(BERTH_OPERATION,
                                  operationTexts(QString(), QStringLiteral("true"), QStringLiteral("false"), false),
                                  [](CBerthLib& lib) { return lib.library().isFormatNANDneeded() ? 0 : 1; });
}

int BerthToolTuning::readConfirmationValue(uint32_t& uiValue)
{
    RhpPositive uiNbResult = 0;
    RhpPositive uiNbCurveOk = 0;
    RhpPositive uiNbCurveNOK = 0;
    RhpBoolean bCurveByType = false;
    RhpPositive uiNbTotalResult = 0;
    const int iStatus = getResultCount(uiNbResult, uiNbCurveOk, uiNbCurveNOK, bCurveByType, uiNbTotalResult);
    uiValue = uint32_t(uiNbResult) + uint32_t(uiNbCurveOk) + uint32_t(uiNbCurveNOK);
    return iStatus;
}

Enum_DeviceRwResult BerthToolTuning::FormatNAND()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": begin"));
    if (!pBerthLib)
        return static_cast<Enum_DeviceRwResult>(-1);
    uint32_t uiValue = 0;
    const int iCountStatus = readConfirmationValue(uiValue);
    if (iCountStatus != 0)
        return static_cast<Enum_DeviceRwResult>(iCountStatus);
    // The facade carries the confirmation value in 16 bits.
    const int iStatus = pBerthLib->library().sendFormatNANDVersion(static_cast<uint16_t>(uiValue));
    if (iStatus == 0)
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
    else if (iStatus == 1)
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": error"));
    else
        BerthOperation::logLine(Loggable::DEBUG1, baName,
                                QStringLiteral(": error - status: ") + QString::number(iStatus));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

int BerthToolTuning::ReadTighteningCounter(bool* pbError)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (pbError)
        *pbError = true;
    if (!pBerthLib)
        return 0;
    const QString sText = itsParameters.ReadToolParameter(kTighteningCounterItem);
    bool bConverted = false;
    const int iCounter = sText.toInt(&bConverted, 10);
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    if (!bConverted) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": convert error result: ") + sText);
        return 0;
    }
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": NbResult: ") + QString::number(iCounter));
    if (pbError)
        *pbError = false;
    return iCounter;
}

int BerthToolTuning::EraseEEPROM()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": begin"));
    if (!pBerthLib)
        return -1;
    bool bError = true;
    const int iCounter = ReadTighteningCounter(&bError);
    if (bError || iCounter < -1) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": ConvertError error"));
        return -1;
    }
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": start erase"));
    const int iStatus = pBerthLib->library().sendSetToolEepromErase(static_cast<uint16_t>(iCounter));
    if (iStatus == 0) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
        return 0;
    }
    if (iStatus == 1)
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": error"));
    else
        BerthOperation::logLine(Loggable::DEBUG1, baName,
                                QStringLiteral(": error - status: %1 - nbResult: %2").arg(iStatus).arg(iCounter));
    return -1;
}

int BerthToolTuning::ClearTighteningCounter()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    if (!pBerthLib)
        return -1;
    bool bError = true;
    const int iCounter = ReadTighteningCounter(&bError);
    if (bError || iCounter < 0)
        return -1;
    const int iStatus = pBerthLib->library().sendSetClearTighteningCounter(static_cast<uint16_t>(iCounter));
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    if (iStatus == 0) {
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
        return 0;
    }
    if (iStatus == 1)
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": device rw error"));
    else
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": error : ") + QString::number(iStatus));
    return -1;
}

Enum_DeviceRwResult BerthToolTuning::sendResetToFactory()
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QString());
    if (!pBerthLib)
        return static_cast<Enum_DeviceRwResult>(1);
    uint32_t uiValue = 0;
    const int iCountStatus = readConfirmationValue(uiValue);
    if (iCountStatus != 0)
        return static_cast<Enum_DeviceRwResult>(iCountStatus);
    // The facade carries the confirmation value in 16 bits.
    const int iStatus = pBerthLib->library().sendSetResetFactory(static_cast<uint16_t>(uiValue));
    if (iStatus == 0)
        BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
    else
        BerthOperation::logLine(Loggable::DEBUG1, baName,
                                QStringLiteral(": error - status: ") + QString::number(iStatus));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

Enum_DeviceRwResult BerthToolTuning::getResetToFactoryStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
{
    return readProgress(BERTH_OPERATION, uiStatus, uiProgression,
                        [&](CBerthLib& lib) { return lib.library().getResetFactoryStatus(uiStatus, uiProgression); });
}

int BerthToolTuning::SetToolProtection()
{
    return itsOperation.run<int>(BERTH_OPERATION, deviceRwTexts(QStringLiteral(": begin")),
                                 [](CBerthLib& lib) { return lib.library().sendSetToolProtection(); });
}

bool BerthToolTuning::CheckToolProtection()
{
    return itsOperation.run<bool>(BERTH_OPERATION, deviceRwTexts(QStringLiteral(": begin")),
                                  [](CBerthLib& lib) { return lib.library().sendCheckToolProtection(); });
}

int BerthToolTuning::RunMotorTuning(bool bStart)
{
    return itsOperation.run<int>(BERTH_OPERATION, deviceRwTexts(QStringLiteral(": begin")),
                                 [&](CBerthLib& lib) { return lib.library().sendSetStartStopMotorTuning(bStart); });
}

int BerthToolTuning::StopMotorTuning()
{
    return itsOperation.run<int>(BERTH_OPERATION, deviceRwTexts(QStringLiteral(": begin")),
                                 [](CBerthLib& lib) { return lib.library().sendSetStartStopMotorTuning(false); });
}

Enum_DeviceRwResult BerthToolTuning::getTuningStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
{
    return readProgress(BERTH_OPERATION, uiStatus, uiProgression,
                        [&](CBerthLib& lib) { return lib.library().getTuningStatus(uiStatus, uiProgression); });
}

Enum_DeviceRwResult BerthToolTuning::getGyroCalibrationStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
{
    return readProgress(BERTH_OPERATION, uiStatus, uiProgression, [&](CBerthLib& lib) {
        return lib.library().getGyroCalibrationStatus(uiStatus, uiProgression);
    });
}

int BerthToolTuning::SetTorqueCalibration()
{
    return itsOperation.run<int>(
        BERTH_OPERATION,
        operationTexts(QStringLiteral(" : begin"), QStringLiteral(" : ok"), QStringLiteral(" : error:")),
        [](CBerthLib& lib) { return lib.library().sendSetTorqueCalibration(); });
}

int BerthToolTuning::SetTorqueCheck()
{
    return itsOperation.run<int>(
        BERTH_OPERATION, operationTexts(QStringLiteral(" : begin"), QStringLiteral(" ok"), QStringLiteral(" error:")),
        [](CBerthLib& lib) { return lib.library().sendTorqueCheck(); });
}

Enum_DeviceRwResult BerthToolTuning::sendGetBatteryInfos(Enum_BTBatteryType& eBatteryType,
                                                         Enum_BTBatteryVersion& eBatteryVersion)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    uint32_t uiType = eBatteryType;
    uint32_t uiVersion = eBatteryVersion;
    uint32_t uiThird = 0;
    uint32_t uiFourth = 0;
    const Enum_DeviceRwResult eResult = itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, deviceRwTexts(QStringLiteral("- begin")),
        [&](CBerthLib& lib) { return lib.library().sendGetBatteryInfos(uiType, uiVersion, uiThird, uiFourth); });
    if (!pBerthLib)
        return eResult;
    eBatteryType = static_cast<Enum_BTBatteryType>(uiType);
    eBatteryVersion = static_cast<Enum_BTBatteryVersion>(uiVersion);
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    BerthOperation::logLine(Loggable::DEBUG1, baName, QStringLiteral(": eBatteryType :") + QString::number(uiType));
    BerthOperation::logLine(Loggable::DEBUG1, baName,
                            QStringLiteral(": eBatteryVersion :") + QString::number(uiVersion));
    return eResult;
}

Enum_DeviceRwResult BerthToolTuning::getBatteryLevel(RhpPositive& uiBatteryLevel)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const Enum_DeviceRwResult eResult = itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, BerthOperation::Texts(),
        [&](CBerthLib& lib) { return lib.library().getBatteryLevel(uiBatteryLevel); });
    if (pBerthLib)
        BerthOperation::logLine(
            Loggable::DEBUG1, BerthOperation::shortName(BERTH_OPERATION),
            QStringLiteral(" rwResult :%1 / uiBatteryLevel%2").arg(int(eResult)).arg(uiBatteryLevel));
    return eResult;
}

Enum_DeviceRwResult BerthToolTuning::getBatteryVoltage(RhpPositive& uiBatteryVoltage)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const Enum_DeviceRwResult eResult = itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION, BerthOperation::Texts(),
        [&](CBerthLib& lib) { return lib.library().getBatteryVoltage(uiBatteryVoltage); });
    if (pBerthLib)
        BerthOperation::logLine(
            Loggable::DEBUG1, BerthOperation::shortName(BERTH_OPERATION),
            QStringLiteral(" rwResult :%1 / uiBatteryVoltage%2").arg(int(eResult)).arg(uiBatteryVoltage));
    return eResult;
}

void BerthToolTuning::ReadToolTriggerStatus()
{
    itsOperation.run<int>(BERTH_OPERATION, operationTexts(QString(), QStringLiteral(" ok"), QStringLiteral(" error:")),
                          [](CBerthLib& lib) { return lib.library().readToolStatus(); });
}

int BerthToolTuning::DisplayMessage()
{
    return itsOperation.run<int>(BERTH_OPERATION, operationTexts(QString(), QString(), QStringLiteral("- error")),
                                 [](CBerthLib& lib) { return lib.library().sendSetPlayMsg(0); });
}

int BerthToolTuning::PlaySound(int iValue)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    const int iResult = itsOperation.run<int>(BERTH_OPERATION, BerthOperation::Texts(), [&](CBerthLib& lib) {
        return lib.library().sendSetPlaySound(static_cast<uint16_t>(iValue));
    });
    // This failure line carries no function name.
    if (pBerthLib && iResult != 0)
        BerthOperation::logLine(Loggable::DEBUG1, QByteArray(), QStringLiteral("sendSetPlaySound error"));
    return iResult;
}

void BerthToolTuning::SwitchOnLed(int iLed)
{
    itsOperation.run<int>(BERTH_OPERATION, BerthOperation::Texts(), [&](CBerthLib& lib) {
        lib.library().setLed(0, iLed, 1, 50, 0, 0.0, 0);
        return 0;
    });
}

void BerthToolTuning::SwitchOffLed(int iLed)
{
    itsOperation.run<int>(BERTH_OPERATION, BerthOperation::Texts(), [&](CBerthLib& lib) {
        lib.library().setLed(0, iLed, 0, 0, 0, 0.0, 0);
        return 0;
    });
}

Enum_DeviceRwResult BerthToolTuning::StartRemoteControl(Enum_BTRemoteControlMode eMode)
{
    const QByteArray baName = BerthOperation::shortName(BERTH_OPERATION);
    return itsOperation.run<Enum_DeviceRwResult>(
        BERTH_OPERATION,
        operationTexts(QStringLiteral(" Mode =") + remoteControlModeName(eMode), QStringLiteral(" ok"),
                       QStringLiteral(" error:")),
        [&](CBerthLib& lib) {
            const int iSelect = lib.library().sendRemoteControlSelectMode(eMode);
            BerthOperation::logLine(Loggable::DEBUG1, baName,
                                    QStringLiteral(" sendRemoteControlSelectMode : rwResult:")
                                        + QString::number(iSelect));
            return lib.library().sendRemoteControlPressTrigger();
        });
}

Enum_DeviceRwResult BerthToolTuning::StartTask(Enum_FixAddressType eAddress, uint8_t uiTask)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, BerthOperation::Texts(), [&](CBerthLib& lib) {
        return lib.library().sendStartTask(eAddress, uiTask);
    });
}

Enum_DeviceRwResult BerthToolTuning::ReadADCDriver3(RhpInteger& iSeventh, RhpInteger& iFourth)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, BerthOperation::Texts(), [&](CBerthLib& lib) {
        return lib.library().sendReadADCDriver3(iSeventh, iFourth);
    });
}

Enum_DeviceRwResult BerthToolTuning::ToolOutputsControl(int iValue)
{
    return itsOperation.run<Enum_DeviceRwResult>(BERTH_OPERATION, BerthOperation::Texts(), [&](CBerthLib& lib) {
        return lib.library().sendToolOutputsControl(static_cast<uint32_t>(iValue));
    });
}

void BerthToolTuning::loadFirmwareFile(const QString& sPath, const QString& sAddress)
{
    const BerthLibHandle::Lease pBerthLib = itsOperation.lease();
    bool bNumber = false;
    const int iAddress = sAddress.toInt(&bNumber);
    BERTH_LOG(Loggable::DEBUG1, QStringLiteral(" sendLoadTMAFile() address = ") + QString::number(iAddress));
    // A processor address is one byte.
    if (!bNumber || iAddress < 0 || iAddress > 0xFF) {
        BERTH_LOG(Loggable::WARNING, QStringLiteral("BankId error"));
        return;
    }
    const auto eAddress = static_cast<TarnDeviceManagerSpecificationPkg::Enum_FixAddressType>(iAddress);
    if (pBerthLib && pBerthLib->library().sendLoadTMAFile(qStringToRhpString(sPath), eAddress) == 0)
        BERTH_LOG(Loggable::DEBUG1, QStringLiteral("CBerthConnection::ProcessAction() : sendLoadTMAFile ok"));
    else
        BERTH_LOG(Loggable::WARNING, QStringLiteral("CBerthConnection::ProcessAction() : sendLoadTMAFile error"));
}
