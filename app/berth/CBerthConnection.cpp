#include "berth/CBerthConnection.h"

// ==== conn includes
#include "berth/BerthTimings.h"
#include "berth/CBerthLib.h"
#include "berth/CBerthWorker.h"
#include "berth/IBerthWarningPresenter.h"
#include "berth/SerialPort.h"
#include "toolparams/ToolParameters.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
// ==== end conn includes
// ==== tuning includes
// ==== end tuning includes
// ==== status includes
// ==== end status includes
// ==== results includes
// ==== end results includes
// ==== display includes
#include "berth/BerthPortCall.h"
#include "berth/BerthTimings.h"
#include "berth/CBerthLib.h"
#include "toolparams/ToolParameters.h"
#include "utils/ToolUtils.h"

#include <QStringList>
#include <QThread>

#include <initializer_list>
// ==== end display includes

// ==== conn ----------------------------------------------------------------------------------------------------


namespace {

const char* const kBerthConnectionUnit = "BerthConnection";

std::atomic<IBerthWarningPresenter*> s_pWarningPresenter{nullptr};

QString connectionThreadIdText()
{
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

// The launcher's key store: the INI file of its "KelvoLauncher" key in the per-user Kelvo folder.
QString launcherKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kelvo/KelvoLauncher.ini");
}

} // namespace

CBerthConnection::CBerthConnection(QObject* pParent, const QString& sPortName, bool bProductionMode,
                                   SerialPort* pSerialPort, Enum_DeviceType eDeviceType)
    : QThread(pParent), m_pSerialPort(pSerialPort), m_sPortName(sPortName), m_bProductionMode(bProductionMode),
      m_eDeviceType(eDeviceType)
{
    const QString sFolder = getSXmlBTFolder();
    if (!QFile::exists(sFolder)) {
        const QString sTitle = tr("DCT_MOT_WARNING");
        const QString sText = QStringLiteral("BatteryToolAlpRef.xml ") + tr("DCT_MOT_NOT_FOUND_EXCLAMATIONMARK");
        if (IBerthWarningPresenter* pPresenter = s_pWarningPresenter.load())
            pPresenter->showWarning(sTitle, sText);
        else
            APP_WARNING(kBerthConnectionUnit, QStringLiteral(": ") + sText);
    }
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral(" threadId: ") + connectionThreadIdText());
}

CBerthConnection::~CBerthConnection()
{
    // A running thread would still use the library object and the port.
    if (isRunning()) {
        quit();
        wait();
    }
    // The thread never ran (or never took the port): the port is still ours.
    delete m_pSerialPort;
    m_pSerialPort = nullptr;
    delete m_pToolParameters;
    m_pToolParameters = nullptr;
}

void CBerthConnection::setWarningPresenter(IBerthWarningPresenter* pPresenter)
{
    s_pWarningPresenter = pPresenter;
}

IBerthWarningPresenter* CBerthConnection::warningPresenter()
{
    return s_pWarningPresenter.load();
}

QString CBerthConnection::getSXmlBTFolder()
{
    const QString sLocal = QCoreApplication::applicationDirPath() + QStringLiteral("/tarn");
    if (QFile::exists(sLocal))
        return sLocal;
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral("- file not found in current path: ") + sLocal);
    const QSettings store(launcherKeyFile(), QSettings::IniFormat);
    QString sMonitor = store.value(QStringLiteral("KelvoMonitor_path")).toString();
    const int iCut = std::max(sMonitor.lastIndexOf(QLatin1Char('\\')), sMonitor.lastIndexOf(QLatin1Char('/')));
    if (iCut >= 0)
        sMonitor.truncate(iCut);
    return sMonitor + QStringLiteral("/tarn");
}

bool CBerthConnection::isConnectionInProgress() const
{
    QMutexLocker locker(&m_mutex);
    return m_bConnectionInProgress;
}

void CBerthConnection::setConnectionInProgress(bool bInProgress)
{
    QMutexLocker locker(&m_mutex);
    m_bConnectionInProgress = bInProgress;
}

CBerthSerialPortThread* CBerthConnection::getSerialPortThread() const
{
    return m_pBerthWorker ? m_pBerthWorker->serialPortThread() : nullptr;
}

void CBerthConnection::startConnection()
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    start(QThread::InheritPriority);
    QTimer::singleShot(BerthTimings::startedConnectionDelayMs(), this, [this]() { emit sig_startedConnection(); });
}

void CBerthConnection::stopConnection()
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    emit sig_stoppingConnection();
    quit();
    wait();
    emit sig_stoppedConnection();
}

void CBerthConnection::run()
{
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral("- threadId: ") + connectionThreadIdText());
    setConnectionInProgress(true);
    if (!m_pSerialPort) {
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("m_pSerialPort == NULL, create it"));
        m_pSerialPort = new SerialPort(m_sPortName, SerialPort::EventDriven);
    }
    if (prepareBerthLib())
        startWorker();
    exec();
    releaseBerthLibAndWorker();
}

bool CBerthConnection::prepareBerthLib()
{
    m_pBerthLib = new CBerthLib();
    if (!m_pBerthLib->INIT_Subscription()) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral("- berthLib INIT_Subscription error"));
        emit sig_newLog(QStringLiteral("berthLib INIT_Subscription error"));
        return false;
    }
    if (!m_pBerthLib->init(50, 50, 50)) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral("- berthLib init error"));
        emit sig_newLog(QStringLiteral("berthLib init error"));
        return false;
    }
    const QString sPath = getSXmlBTFolder() + QLatin1Char('/');
    if (!QFile::exists(sPath)) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral("- BatteryToolAlpRef.xml not found: ") + sPath);
        emit sig_newLog(QStringLiteral("File BatteryToolAlpRef.xml not found"));
        return false;
    }
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral("- use XML BT folder :") + sPath);
    if (m_pBerthLib->setXmlBTFolder(OMString(sPath.toUtf8().constData())) != 0)
        return false;

    connect(m_pBerthLib, SIGNAL(sig_TarnDeviceStatusReported(int)), this, SLOT(handleTarnDeviceStatus(int)),
            Qt::QueuedConnection);
    connect(this, &CBerthConnection::sig_berthTarnDeviceStatusReported, this, &CBerthConnection::reportComPortStatus);
    connect(m_pBerthLib, &CBerthLib::sig_statusReported, this, &CBerthConnection::handleTmaStatus);
    connect(m_pBerthLib, &CBerthLib::sig_tighteningFinished, this, &CBerthConnection::handleTighteningFinished);
    connect(m_pBerthLib, &CBerthLib::sig_toolMainTriggerPushed, this,
            &CBerthConnection::sig_berthToolMainTriggerPushed);
    connect(this, SIGNAL(sig_actionRequested(int, QString, QString)), this,
            SLOT(ProcessAction(int, QString, QString)));
    return true;
}

void CBerthConnection::startWorker()
{
    m_pBerthWorker =
        new CBerthWorker(this, m_sPortName, m_pSerialPort, m_pBerthLib, m_bProductionMode, m_eDeviceType);
    // The worker hands the port on to its serial thread, which closes and deletes it.
    m_pSerialPort = nullptr;
    connect(this, &CBerthConnection::sig_berthConnected, m_pBerthWorker, &CBerthWorker::sig_berthConnected);
    connect(this, &CBerthConnection::sig_connectSerialPort, m_pBerthWorker, &CBerthWorker::sig_connectSerialPort);
    connect(this, &CBerthConnection::sig_disconnectSerialPort, m_pBerthWorker,
            &CBerthWorker::sig_disconnectSerialPort);
    connect(this, &CBerthConnection::sig_registerConnection, m_pBerthWorker, &CBerthWorker::sig_registerConnection);
    connect(this, &CBerthConnection::sig_unregisterConnection, m_pBerthWorker,
            &CBerthWorker::sig_unregisterConnection);
    connect(this, &CBerthConnection::sig_changeSerialPort, m_pBerthWorker, &CBerthWorker::sig_changeSerialPort);
    connect(this, &CBerthConnection::sig_changeSerialPort, this, &CBerthConnection::SetPortName);
    m_pBerthWorker->CreateSerialPortThread();
}

void CBerthConnection::releaseBerthLibAndWorker()
{
    if (m_pBerthLib) {
        m_pBerthLib->setDestroying(true);
        disconnect(m_pBerthLib, nullptr, this, nullptr);
    }
    // The worker's serial thread unregisters the link from the library object, so the worker goes first.
    delete m_pBerthWorker;
    m_pBerthWorker = nullptr;
    if (m_pBerthLib) {
        CBerthLib* pBerthLib = m_pBerthLib;
        m_pBerthLib = nullptr;
        delete pBerthLib;
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("- berthLib deleted"));
    }
    // Failed set-ups never handed the port on.
    delete m_pSerialPort;
    m_pSerialPort = nullptr;
}

void CBerthConnection::ConnectSignal()
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    emit sig_connectSerialPort();
}

void CBerthConnection::DisconnectSignal()
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    emit sig_disconnectSerialPort();
}

void CBerthConnection::RegisterConnection()
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    emit sig_registerConnection();
}

void CBerthConnection::UnregisterConnection(bool bWait)
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    emit sig_unregisterConnection();
    if (bWait)
        QThread::msleep(static_cast<unsigned long>(BerthTimings::unregisterWaitMs()));
}

void CBerthConnection::ChangeSerialPort(const QString& portName)
{
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral("- port: ") + portName);
    emit sig_changeSerialPort(portName);
}

void CBerthConnection::SetPortName(QString sPortName)
{
    m_sPortName = sPortName;
}

void CBerthConnection::SetProductionMode(bool bMode)
{
    m_bProductionMode = bMode;
    if (m_pBerthWorker) {
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral(": ") + trueFalse(bMode));
        m_pBerthWorker->SetProductionMode(bMode);
    }
}

bool CBerthConnection::initSerialConnection(SerialPort* port, const QString& portName)
{
    if (!port)
        return false;
    const bool bOpened = port->open(QIODevice::ReadWrite);
    if (!bOpened) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral(": ") + portName + QStringLiteral(" open error"));
        emit sig_berthSerialComFailed(portName);
    }
    port->close();
    return bOpened;
}

bool CBerthConnection::IsConnected()
{
    const bool bResult = m_pBerthLib && m_pBerthLib->isToolConnected();
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral(": bResult = ") + trueFalse(bResult));
    return bResult;
}

void CBerthConnection::reportComPortStatus(int iStatus)
{
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral(" status: ") + QString::number(iStatus));
    if (m_bRestartPending && iStatus == 5) {
        m_bRestartPending = false;
        ConnectSignal();
        QTimer::singleShot(BerthTimings::restartRegisterDelayMs(), this, &CBerthConnection::RegisterConnection);
        return;
    }
    emit sig_berthSerialComStatusReported(iStatus, m_sPortName);
}

void CBerthConnection::handleTmaStatus(int iStatus, int iProgress)
{
    if (iStatus == 4)
        emit sig_berthTmaSucceeded();
    else if (iStatus == 2)
        emit sig_berthTmaError();
    emit sig_berthStatusReported(iStatus, iProgress);
}

void CBerthConnection::handleTighteningFinished()
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    emit sig_berthTighteningFinished();
}

void CBerthConnection::RestartConnection()
{
    emit sig_toolReconnected();
}

QString CBerthConnection::trueFalse(bool bValue)
{
    return bValue ? QStringLiteral("true") : QStringLiteral("false");
}

QByteArray CBerthConnection::shortName(const char* sSignature)
{
    return QByteArray(getShortFunctionName(sSignature));
}

void CBerthConnection::logOperationLine(Loggable::Level eLevel, const QByteArray& baShortName, const QString& sText)
{
    KLOG_STATIC(eLevel, kBerthConnectionUnit, baShortName.constData(), sText.toUtf8().constData());
}

void CBerthConnection::logOperationOutcome(const QByteArray& baShortName, const OperationTexts& texts, int iStatus)
{
    if (iStatus == 0) {
        if (!texts.sOk.isNull())
            logOperationLine(Loggable::DEBUG1, baShortName, texts.sOk);
        return;
    }
    if (texts.sError.isNull())
        return;
    QString sLine = texts.sError;
    if (texts.bErrorWithStatus)
        sLine += QLatin1Char(' ') + QString::number(iStatus);
    logOperationLine(texts.eErrorLevel, baShortName, sLine);
}
// ==== end conn

// ==== tuning ----------------------------------------------------------------------------------------------------

// ==== end tuning

// ==== status ----------------------------------------------------------------------------------------------------

// ==== end status

// ==== results ----------------------------------------------------------------------------------------------------

// ==== end results

// ==== display ----------------------------------------------------------------------------------------------------

namespace {

// The raw link frames written straight on the serial port (FF FF, packet, CRC-16 low byte first, FF FF FF).
// Go to boot (GIC task 8) for the display board and for the main board.
const char kDisplayBoardGoToBoot[] = "\xFF\xFF\x33\x0A\x03\x11\x00\x04\x08\x00\x02\x00\x0A\xB5\xFF\xFF\xFF";
const char kMainBoardGoToBoot[] = "\xFF\xFF\x33\x02\x09\x11\x00\x04\x08\x00\x00\x00\xA3\xDF\xFF\xFF\xFF";
// The boot packet asking the main board for its communication information (kind 0).
const char kCommInfoRequest[] = "\xFF\xFF\x2D\x02\x02\xC0\xD8\x44\xFF\xFF\xFF";
// What the main board answers to that request while its boot loader runs.
const char kBootModeAnswer[] = "\xC0\x00\xE1\x00\x00\xCC\x00";

QByteArray rawBytes(const char* pBytes, int iCount)
{
    return QByteArray(pBytes, iCount);
}

const Enum_FixAddressType kMainBoard = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL;
const Enum_FixAddressType kDisplayBoard = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND;
const Enum_BTCommInfoType kBootLoaderVersionInfo = Enum_BT_COMM_INFO_BOOT_LOADER_VERSION;
const int kCommInfoBytes = 8;

// The main board's boot loader from which the check task is sent, and the display board's boot loader each main
// board needs.
const int kCheckTaskMinimumVersion = 262;
const char kDisplayBootLoaderForNewer[] = "000301";
const char kDisplayBootLoaderFor262[] = "000300";

const int kTriggerPressAttempts = 7;
const int kBootModePolls = 5;

// Where the display board keeps what CheckDisplayBoard reads.
const Enum_BTBankType kDisplayCheckBank = static_cast<Enum_BTBankType>(0);
const uint32_t kDisplayCheckAddress = 0x08010040;
const uint8_t kDisplayCheckBytes = 10;

// The texts of the plain pattern: the short name alone, then " ok" or " error: " and the status.
CBerthConnection::OperationTexts plainTexts()
{
    return {QStringLiteral(""), QStringLiteral(" ok"), QStringLiteral(" error: ")};
}

// An opening line and no outcome line.
CBerthConnection::OperationTexts openingOnly(const QString& sOpening)
{
    CBerthConnection::OperationTexts texts;
    texts.sOpening = sOpening;
    return texts;
}

// The items of a log line, one blank between them.
QString items(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(QLatin1Char(' '));
}

} // namespace

Enum_DeviceRwResult CBerthConnection::readDisplayButtonsStatus(RhpBoolean& bButton1, RhpBoolean& bButton2,
                                                               RhpBoolean& bButton3, RhpBoolean& bButton4,
                                                               RhpBoolean& bButton5, RhpBoolean& bButton6,
                                                               RhpBoolean& bButton7)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.readDisplayButtonsStatus(bButton1, bButton2, bButton3, bButton4, bButton5, bButton6, bButton7);
    });
}

Enum_DeviceRwResult CBerthConnection::selectScreenTestImage(RhpPositive uiImage)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [&](CBerthLib& lib) { return lib.selectScreenTestImage(uiImage); });
}

Enum_DeviceRwResult CBerthConnection::sendRemoteControlSelectMode(Enum_BTRemoteControlMode& eMode)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [&](CBerthLib& lib) { return lib.sendRemoteControlSelectMode(eMode); });
}

Enum_DeviceRwResult CBerthConnection::sendRemoteControlPressTrigger(int iDelayMs)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QString());
    if (iDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    if (!m_pBerthLib)
        return noLibraryValue<Enum_DeviceRwResult>();
    int iStatus = DEVICE_RW_FAILED;
    for (int iAttempt = 0; iAttempt < kTriggerPressAttempts; ++iAttempt) {
        iStatus = m_pBerthLib->sendRemoteControlPressTrigger();
        if (iStatus == DEVICE_RW_OK) {
            logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" ok"));
            return DEVICE_RW_OK;
        }
        QThread::msleep(static_cast<unsigned long>(BerthTimings::triggerPressRetryWaitMs()));
    }
    logOperationLine(Loggable::DEBUG1, baName, items({QStringLiteral(" error: "), QString::number(iStatus)}));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

Enum_DeviceRwResult CBerthConnection::sendRemoteControlUnpressTrigger(int iDelayMs)
{
    if (iDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [](CBerthLib& lib) { return lib.sendRemoteControlUnpressTrigger(); });
}

Enum_DeviceRwResult CBerthConnection::sendStartGyroCalibration()
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [](CBerthLib& lib) { return lib.sendStartGyroCalibration(); });
}

Enum_DeviceRwResult CBerthConnection::sendReadADCDriver3(RhpInteger& iValue1, RhpInteger& iValue2)
{
    OperationTexts texts = plainTexts();
    texts.sError = QStringLiteral(" error=");
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, texts, [&](CBerthLib& lib) {
        return lib.sendReadADCDriver3(iValue1, iValue2);
    });
}

Enum_DeviceRwResult CBerthConnection::readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, openingOnly(QStringLiteral("")), [&](CBerthLib& lib) {
        return lib.readSupervisorStatus(uiStatus1, uiStatus2);
    });
}

int CBerthConnection::GetMotorAlignResult()
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("  begin"));
    if (!m_pBerthLib)
        return noLibraryValue<int>();
    uint32_t uiStatus1 = 0;
    uint32_t uiStatus2 = 0;
    const int iStatus = m_pBerthLib->readSupervisorStatus(uiStatus1, uiStatus2);
    if (iStatus != DEVICE_RW_OK) {
        logOperationLine(Loggable::CRITICAL, baName,
                         items({QStringLiteral(" readSupervisorStatus error :"), QString::number(iStatus)}));
        return -1;
    }
    logOperationLine(Loggable::DEBUG1, baName,
                     items({QStringLiteral(" readSupervisorStatus uiStatus1 :"), QString::number(uiStatus1),
                            QStringLiteral(" / uiStatus2 :"), QString::number(uiStatus2)}));
    return static_cast<int>(uiStatus1);
}

bool CBerthConnection::getStatusAfterMotorTuning(QString& sStatus)
{
    return readTuningText(__PRETTY_FUNCTION__, sStatus,
                          [](CBerthLib& lib, OMString& sText) { return lib.getStatusAfterMotorTuning(sText); });
}

bool CBerthConnection::getLogsAfterMotorTuning(RhpBoolean bErase, QString& sLogs)
{
    return readTuningText(__PRETTY_FUNCTION__, sLogs, [bErase](CBerthLib& lib, OMString& sText) {
        return lib.getLogsAfterMotorTuning(bErase, sText);
    });
}

bool CBerthConnection::readTuningText(const char* sSignature, QString& sText,
                                      const std::function<int(CBerthLib&, OMString&)>& read)
{
    const QByteArray baName = shortName(sSignature);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("begin"));
    if (!m_pBerthLib)
        return false;
    OMString sRead;
    const int iStatus = read(*m_pBerthLib, sRead);
    if (iStatus != DEVICE_RW_OK) {
        logOperationLine(Loggable::CRITICAL, baName, items({QStringLiteral("error :"), QString::number(iStatus)}));
        return false;
    }
    sText = QString::fromUtf8(sRead.data(), static_cast<int>(sRead.size()));
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("Ok"));
    return true;
}

bool CBerthConnection::readTransducerTorque(RhpPositive& uiValue1, RhpPositive& uiValue2)
{
    return runOperation<bool>(__PRETTY_FUNCTION__,
                              {QStringLiteral("begin"), QStringLiteral("Ok"), QStringLiteral("error :"),
                               Loggable::CRITICAL},
                              [&](CBerthLib& lib) { return lib.readTransducerTorque(uiValue1, uiValue2); });
}

Enum_DeviceRwResult CBerthConnection::sendSetWirelessMode(RhpBoolean bWireless)
{
    OperationTexts texts = plainTexts();
    texts.sOk = QStringLiteral(" ok ");
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, texts,
                                             [&](CBerthLib& lib) { return lib.sendSetWirelessMode(bWireless); });
}

Enum_DeviceRwResult CBerthConnection::sendGetWirelessMode(RhpBoolean& bWireless)
{
    OperationTexts texts = plainTexts();
    texts.sError = QStringLiteral(": error: ");
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, texts,
                                             [&](CBerthLib& lib) { return lib.sendGetWirelessMode(bWireless); });
}

Enum_DeviceRwResult CBerthConnection::readAllDeviceParameters(Enum_DeviceType eType, OMString& sText,
                                                              RhpBoolean bFlag)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.readAllDeviceParameters(eType, sText, bFlag);
    });
}

Enum_DeviceRwResult CBerthConnection::readDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId,
                                                          OMString& sText)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.readDeviceParameter(eType, eId, sText);
    });
}

Enum_DeviceRwResult CBerthConnection::writeAllDeviceParameters(Enum_DeviceType eType, const OMString& sText)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.writeAllDeviceParameters(static_cast<uint16_t>(eType), sText, true);
    });
}

Enum_DeviceRwResult CBerthConnection::writeDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId,
                                                           const OMString& sText)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.writeDeviceParameter(eType, eId, sText);
    });
}

int CBerthConnection::GetIdentifier(OMString& sIdentifier)
{
    if (!m_pBerthLib)
        return noLibraryValue<int>();
    return m_pBerthLib->getIdentifier(sIdentifier);
}

Enum_DeviceRwResult CBerthConnection::ReadCommInfo(Enum_FixAddressType eAddress, Enum_BTCommInfoType eKind,
                                                   uint8_t* pBuffer)
{
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, {QStringLiteral(""), QStringLiteral(" ok"), QStringLiteral(" error : ")},
        [&](CBerthLib& lib) { return lib.readCommInfo(eAddress, eKind, pBuffer); });
}

bool CBerthConnection::ReadBootLoaderVersion(Enum_FixAddressType eAddress, QByteArray& baVersion, bool bLongVersion)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    const QString sBoard = hookGetBoardName(eAddress);
    logOperationLine(Loggable::DEBUG1, baName, items({QStringLiteral(" begin for "), sBoard}));
    if (!m_pBerthLib)
        return false;
    uint8_t block[kCommInfoBytes] = {};
    const int iStatus = m_pBerthLib->readCommInfo(eAddress, kBootLoaderVersionInfo, block);
    if (iStatus != DEVICE_RW_OK) {
        logOperationLine(Loggable::DEBUG1, baName,
                         items({QStringLiteral(" error "), QString::number(iStatus), QStringLiteral(" for "), sBoard}));
        return false;
    }
    // Short form: bytes 1 to 3; long form: bytes 2 to 7.
    const int iFirst = bLongVersion ? 2 : 1;
    const int iCount = bLongVersion ? 6 : 3;
    baVersion = QByteArray(reinterpret_cast<const char*>(block) + iFirst, iCount);
    logOperationLine(Loggable::DEBUG1, baName,
                     items({QStringLiteral(" ok for "), sBoard, QStringLiteral(" - version : "),
                            QString::fromLatin1(baVersion.toHex())}));
    return true;
}

QString CBerthConnection::GetBootLoaderVersionText(Enum_FixAddressType eAddress)
{
    QByteArray baVersion;
    if (eAddress == kMainBoard)
        baVersion = m_baMainBootLoaderVersion;
    else if (eAddress == kDisplayBoard)
        baVersion = m_baDisplayBootLoaderVersion;
    if (baVersion.size() < 3)
        return QString();
    return QString::asprintf("%x.%x.%x", static_cast<unsigned>(static_cast<uint8_t>(baVersion.at(0))),
                             static_cast<unsigned>(static_cast<uint8_t>(baVersion.at(1))),
                             static_cast<unsigned>(static_cast<uint8_t>(baVersion.at(2))));
}

int CBerthConnection::bootLoaderVersionNumber(const QByteArray& baVersion)
{
    bool bOk = false;
    const int iNumber = QString::fromLatin1(baVersion.toHex()).toInt(&bOk, 10);
    return bOk ? iNumber : 0;
}

Enum_DeviceRwResult CBerthConnection::sendCheckTask(Enum_FixAddressType eAddress, RhpPositive uiBankId)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    QByteArray baMainVersion;
    if (!ReadBootLoaderVersion(kMainBoard, baMainVersion, false)) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" : can't read boot loader version"));
        return DEVICE_RW_FAILED;
    }
    const int iMainVersion = bootLoaderVersionNumber(baMainVersion);
    if (iMainVersion <= kCheckTaskMinimumVersion) {
        logOperationLine(Loggable::DEBUG1, baName,
                         items({QStringLiteral(" not done - main board version: "), QString::number(iMainVersion)}));
        return DEVICE_RW_OK;
    }
    if (!m_pBerthLib)
        return noLibraryValue<Enum_DeviceRwResult>();
    const int iStatus = m_pBerthLib->sendCheckTask(eAddress, static_cast<uint8_t>(uiBankId));
    const QString sBoard = hookGetBoardName(eAddress);
    if (iStatus == DEVICE_RW_OK)
        logOperationLine(Loggable::DEBUG1, baName, items({QStringLiteral(" ok for "), sBoard}));
    else
        logOperationLine(Loggable::DEBUG1, baName,
                         items({QStringLiteral(" error : "), QString::number(iStatus), QStringLiteral(" for "), sBoard,
                                QStringLiteral(" - BankId: "), QString::number(uiBankId)}));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

bool CBerthConnection::CheckBootLoader(bool& bMainBoardUnread)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" :  begin"));
    bMainBoardUnread = true;
    m_baMainBootLoaderVersion.clear();
    m_baDisplayBootLoaderVersion.clear();
    if (!ReadBootLoaderVersion(kMainBoard, m_baMainBootLoaderVersion, false))
        return false;
    const QString sMainVersion = QString::fromLatin1(m_baMainBootLoaderVersion.toHex());
    const int iMainVersion = bootLoaderVersionNumber(m_baMainBootLoaderVersion);
    logOperationLine(Loggable::DEBUG1, baName, items({QStringLiteral(" : sVersionMain :"), sMainVersion}));
    bMainBoardUnread = false;
    if (!ToolUtils::isToolEquippedWithDisplay(m_pToolParameters))
        return true;
    if (!ReadBootLoaderVersion(kDisplayBoard, m_baDisplayBootLoaderVersion, false))
        return false;
    const QString sDisplayVersion = QString::fromLatin1(m_baDisplayBootLoaderVersion.toHex());
    logOperationLine(Loggable::DEBUG1, baName, items({QStringLiteral(" : sVersionDisplay :"), sDisplayVersion}));
    QString sExpected;
    if (iMainVersion > kCheckTaskMinimumVersion)
        sExpected = QLatin1String(kDisplayBootLoaderForNewer);
    else if (iMainVersion == kCheckTaskMinimumVersion)
        sExpected = QLatin1String(kDisplayBootLoaderFor262);
    if (!sExpected.isEmpty() && sDisplayVersion == sExpected) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" : ok"));
        return true;
    }
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" : error"));
    return false;
}

bool CBerthConnection::CheckDisplayBoard()
{
    return runOperation<bool>(__PRETTY_FUNCTION__,
                              {QStringLiteral(" begin"), QStringLiteral(" ok"), QStringLiteral(" error = ")},
                              [](CBerthLib& lib) {
                                  uint8_t buffer[kDisplayCheckBytes] = {};
                                  return lib.readBank(kDisplayBoard, kDisplayCheckBank, kDisplayCheckAddress,
                                                      kDisplayCheckBytes, buffer);
                              });
}

QString CBerthConnection::GetApplicationVersion()
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    if (!m_pToolParameters) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("ToolParameters not available"));
        return QString();
    }
    const ToolIdentification& identification = m_pToolParameters->getItsToolIdentification();
    const QString sVersion = QStringLiteral("%1.%2.%3")
                                 .arg(identification.getUsApplicationVersion())
                                 .arg(identification.getUsApplicationRevision())
                                 .arg(identification.getUsApplicationBuild());
    logOperationLine(Loggable::DEBUG1, baName, items({QStringLiteral("Application version: "), sVersion}));
    return sVersion;
}

void CBerthConnection::OpenSerialPort()
{
    if (!m_pSerialPort)
        return;
    BerthPortCall port(m_pSerialPort);
    if (!port.open(QIODevice::ReadWrite))
        logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__),
                         items({QStringLiteral("can't open serial port"), port.errorString()}));
}

void CBerthConnection::goFastToBootMode(bool bDisconnectSignals, bool bDisplayBoard)
{
    logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__), QString());
    if (!m_pSerialPort)
        return;
    if (bDisconnectSignals)
        DisconnectSignal();
    // Each write is handed to the port's thread, which has sent it on when the settle wait begins.
    BerthPortCall port(m_pSerialPort);
    const unsigned long ulSettleMs = static_cast<unsigned long>(BerthTimings::bootFrameSettleMs());
    if (bDisplayBoard) {
        port.write(rawBytes(kDisplayBoardGoToBoot, sizeof kDisplayBoardGoToBoot - 1));
        QThread::msleep(ulSettleMs);
    }
    port.write(rawBytes(kMainBoardGoToBoot, sizeof kMainBoardGoToBoot - 1));
    QThread::msleep(ulSettleMs);
    if (bDisconnectSignals)
        ConnectSignal();
}

bool CBerthConnection::IsBootModeActivated(bool bGoFastToBoot)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QString());
    if (!m_pSerialPort)
        return false;
    DisconnectSignal();
    BerthPortCall port(m_pSerialPort);
    if (!port.isOpen())
        port.open(QIODevice::ReadWrite);
    const QByteArray baRequest = rawBytes(kCommInfoRequest, sizeof kCommInfoRequest - 1);
    const QByteArray baAnswer = rawBytes(kBootModeAnswer, sizeof kBootModeAnswer - 1);
    port.write(baRequest);
    bool bFound = false;
    for (int iPoll = 0; iPoll < kBootModePolls && !bFound; ++iPoll) {
        QThread::msleep(static_cast<unsigned long>(BerthTimings::bootModePollMs()));
        if (port.bytesAvailable() <= 0) {
            if (bGoFastToBoot) {
                goFastToBootMode(false, false);
                bGoFastToBoot = false;
            }
            port.write(baRequest);
            logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" write BufGetComInfo"));
            continue;
        }
        const QByteArray baRead = port.readAll();
        bFound = baRead.contains(baAnswer);
        logOperationLine(Loggable::DEBUG1, baName,
                         items({QStringLiteral(" BufComInfoAnswer: "), QString::fromLatin1(baRead.toHex())}));
    }
    ConnectSignal();
    return bFound;
}

Enum_DeviceRwResult CBerthConnection::sendSetCommunicationSpeed(Enum_BTCommInfoType eSpeed)
{
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__,
        openingOnly(items({QStringLiteral("("), QString::number(static_cast<uint32_t>(eSpeed)), QStringLiteral(");")})),
        [&](CBerthLib& lib) { return lib.sendSetComm(kMainBoard, eSpeed); });
}

Enum_DeviceRwResult CBerthConnection::sendInitSynchronisation()
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, openingOnly(QStringLiteral("();")),
                                             [](CBerthLib& lib) { return lib.sendInitSynchronisation(kMainBoard); });
}

QString CBerthConnection::hookGetBoardName(Enum_FixAddressType eAddress)
{
    // switched to getBoardName at merge
    return QString::number(static_cast<int>(eAddress));
}

// ==== end display
