#include "berth/CBerthConnection.h"

// ==== conn includes
#include "settings/Configuration.h"
#include "berth/BerthTimings.h"
#include "berth/CBerthLib.h"
#include "berth/CBerthWorker.h"
#include "berth/IBerthWarningPresenter.h"
#include "berth/SerialPort.h"
#include "paths/AppFolders.h"
#include "toolparams/ToolParameters.h"

#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QTimer>

#include <atomic>
// ==== end conn includes
// ==== tuning includes
#include "berth/BerthTimings.h"
#include "berth/CBerthLib.h"
#include "berth/CBerthSerialPortThread.h"
#include "berth/SerialPort.h"
#include "toolparams/ToolIdentification.h"
#include "toolparams/ToolParameters.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>
// ==== end tuning includes
// ==== status includes
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolconfig/ScannerConfig.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/ToolConfig.h"
#include "toolframes/PSetSelectBT.h"
#include "utils/FunctionName.h"
// ==== end status includes
// ==== results includes
#include "results/Result.h"

#include <QThread>
// ==== end results includes
// ==== display includes
#include "berth/BerthPortCall.h"
#include "berth/BerthTimings.h"
#include "berth/CBerthLib.h"
#include "toolparams/ToolParameters.h"
#include "utils/ToolUtils.h"

#include <QThread>
// ==== end display includes

// ==== conn ----------------------------------------------------------------------------------------------------

namespace {

const char* const kBerthConnectionUnit = "BerthConnection";

std::atomic<IBerthWarningPresenter*> s_pWarningPresenter{nullptr};

QString connectionThreadIdText()
{
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

} // namespace

CBerthConnection::CBerthConnection(QObject* pParent, const QString& sPortName, bool bProductionMode,
                                   SerialPort* pSerialPort, Enum_DeviceType eDeviceType)
    : QThread(pParent),
      m_pSerialPort(pSerialPort),
      m_sPortName(sPortName),
      m_bProductionMode(bProductionMode),
      m_eDeviceType(eDeviceType)
{
    m_portHandle.set(m_pSerialPort);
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
    // Only an adopted library object is left here: the thread deletes its own.
    delete m_pBerthLib.take();
    // The thread never ran (or never took the port): the port is still ours.
    m_portHandle.release(m_pSerialPort);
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
    // The program's read-only folder (the built resources when it runs from the build tree).
    const QString sLocal = AppFolders::resourceFolder() + QStringLiteral("/tarn");
    if (QFile::exists(sLocal))
        return sLocal;
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral("- file not found in current path: ") + sLocal);
    // The launcher's key store: the INI file of its "KelvoLauncher" key in the per-user Kelvo folder.
    const QSettings store(Configuration::configFolder() + QStringLiteral("/KelvoLauncher.ini"), QSettings::IniFormat);
    QString sMonitor = store.value(QStringLiteral("KelvoMonitor_path")).toString();
    const int iCut = std::max(sMonitor.lastIndexOf(QLatin1Char('\\')), sMonitor.lastIndexOf(QLatin1Char('/')));
    if (iCut >= 0)
        sMonitor.truncate(iCut);
    return sMonitor + QStringLiteral("/tarn");
}

void CBerthConnection::setBerthLib(CBerthLib* pBerthLib)
{
    if (isRunning())
        return;
    CBerthLib* pPrevious = m_pBerthLib.take();
    if (pPrevious != pBerthLib)
        delete pPrevious;
    m_pBerthLib.set(pBerthLib);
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
    QTimer::singleShot(BerthTimings::ms(BerthTimings::StartedConnectionDelay), this,
                       [this]() { emit sig_startedConnection(); });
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
        m_portHandle.set(m_pSerialPort);
    }
    auto* pBerthLib = new CBerthLib();
    const bool bPrepared = prepareBerthLib(*pBerthLib);
    // From here on the operations on their callers' threads see the library object (a failed one answers with
    // the facade's failure status); the status reports that lead to them come only once the worker runs.
    m_pBerthLib.set(pBerthLib);
    if (bPrepared)
        startWorker(pBerthLib);
    exec();
    releaseBerthLibAndWorker();
}

bool CBerthConnection::prepareBerthLib(CBerthLib& berthLib)
{
    if (!berthLib.INIT_Subscription()) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral("- berthLib INIT_Subscription error"));
        emit sig_newLog(QStringLiteral("berthLib INIT_Subscription error"));
        return false;
    }
    if (!berthLib.init(50, 50, 50)) {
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
    if (berthLib.setXmlBTFolder(OMString(sPath.toUtf8().constData())) != 0)
        return false;

    connect(&berthLib, SIGNAL(sig_TarnDeviceStatusReported(int)), this, SLOT(handleTarnDeviceStatus(int)),
            Qt::QueuedConnection);
    connect(this, &CBerthConnection::sig_berthTarnDeviceStatusReported, this, &CBerthConnection::reportComPortStatus);
    connect(&berthLib, &CBerthLib::sig_statusReported, this, &CBerthConnection::handleTmaStatus);
    connect(&berthLib, &CBerthLib::sig_tighteningFinished, this, &CBerthConnection::handleTighteningFinished);
    connect(&berthLib, &CBerthLib::sig_toolMainTriggerPushed, this, &CBerthConnection::sig_berthToolMainTriggerPushed);
    connect(this, SIGNAL(sig_actionRequested(int, QString, QString)), this, SLOT(ProcessAction(int, QString, QString)));
    return true;
}

void CBerthConnection::startWorker(CBerthLib* pBerthLib)
{
    m_pBerthWorker = new CBerthWorker(this, m_sPortName, m_pSerialPort, pBerthLib, m_bProductionMode, m_eDeviceType);
    // The worker hands the port on to its serial thread, which closes and deletes it; the handle follows the
    // serial thread's port from here on, across port changes.
    m_pBerthWorker->setPortHandle(&m_portHandle);
    m_pSerialPort = nullptr;
    connect(this, &CBerthConnection::sig_berthConnected, m_pBerthWorker, &CBerthWorker::sig_berthConnected);
    connect(this, &CBerthConnection::sig_connectSerialPort, m_pBerthWorker, &CBerthWorker::sig_connectSerialPort);
    connect(this, &CBerthConnection::sig_disconnectSerialPort, m_pBerthWorker, &CBerthWorker::sig_disconnectSerialPort);
    connect(this, &CBerthConnection::sig_registerConnection, m_pBerthWorker, &CBerthWorker::sig_registerConnection);
    connect(this, &CBerthConnection::sig_unregisterConnection, m_pBerthWorker, &CBerthWorker::sig_unregisterConnection);
    connect(this, &CBerthConnection::sig_changeSerialPort, m_pBerthWorker, &CBerthWorker::sig_changeSerialPort);
    connect(this, &CBerthConnection::sig_changeSerialPort, this, &CBerthConnection::SetPortName);
    m_pBerthWorker->CreateSerialPortThread();
}

void CBerthConnection::releaseBerthLibAndWorker()
{
    // This thread made the library object and alone takes it back.
    if (CBerthLib* pBerthLib = m_pBerthLib.peek()) {
        pBerthLib->setDestroying(true);
        disconnect(pBerthLib, nullptr, this, nullptr);
    }
    // The worker's serial thread unregisters the link from the library object, so the worker goes first.
    delete m_pBerthWorker;
    m_pBerthWorker = nullptr;
    // The operations in progress on other threads end before the object goes; new ones find none.
    if (CBerthLib* pBerthLib = m_pBerthLib.take()) {
        // The tool's sessions close (and report) before the object goes.
        pBerthLib->endConnections();
        delete pBerthLib;
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("- berthLib deleted"));
    }
    // Failed set-ups never handed the port on.
    m_portHandle.release(m_pSerialPort);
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
        QThread::msleep(static_cast<unsigned long>(BerthTimings::ms(BerthTimings::UnregisterWait)));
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
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const bool bResult = pBerthLib && pBerthLib->isToolConnected();
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral(": bResult = ") + trueFalse(bResult));
    return bResult;
}

void CBerthConnection::reportComPortStatus(int iStatus)
{
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral(" status: ") + QString::number(iStatus));
    if (m_bRestartPending && iStatus == 5) {
        m_bRestartPending = false;
        ConnectSignal();
        QTimer::singleShot(BerthTimings::ms(BerthTimings::RestartRegisterDelay), this,
                           &CBerthConnection::RegisterConnection);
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

namespace {

// The battery tool type that every data-item read and write of the tool passes.
constexpr Enum_DeviceType kToolParametersType = Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS;
constexpr Enum_DeviceParameterId kTighteningCounterItem = static_cast<Enum_DeviceParameterId>(29);
constexpr Enum_DeviceParameterId kEEPROMReleaseItem = static_cast<Enum_DeviceParameterId>(81);
constexpr Enum_DeviceParameterId kNANDReleaseItem = static_cast<Enum_DeviceParameterId>(82);

QString fromUtf8(const OMString& sText)
{
    return QString::fromUtf8(sText.c_str());
}

// Opening, ok and error texts of the usual form; a null text logs no line.
CBerthConnection::OperationTexts operationTexts(const QString& sOpening, const QString& sOk, const QString& sError,
                                                bool bErrorWithStatus = true)
{
    CBerthConnection::OperationTexts texts;
    texts.sOpening = sOpening;
    texts.sOk = sOk;
    texts.sError = sError;
    texts.bErrorWithStatus = bErrorWithStatus;
    return texts;
}

// The texts of the protection, tuning and progress operations after their opening text.
CBerthConnection::OperationTexts deviceRwTexts(const QString& sOpening)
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

QString CBerthConnection::getBoardName(Enum_FixAddressType eAddress)
{
    switch (eAddress) {
    case TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL:
        return QStringLiteral("main board");
    case TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND:
        return QStringLiteral("display board");
    default:
        return QString::number(static_cast<int>(eAddress));
    }
}

QString CBerthConnection::statusLine(int iStatus, const StatusTexts& texts)
{
    switch (iStatus) {
    case 1:
        return texts.sError;
    case 2:
        return texts.sNoDevice;
    case 4:
        return texts.sBusy;
    default:
        return texts.sOther + QString::number(iStatus);
    }
}

template <typename Call>
Enum_DeviceRwResult CBerthConnection::readProgress(const char* sSignature, RhpPositive& uiStatus,
                                                   RhpPositive& uiProgression, Call call)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const Enum_DeviceRwResult eResult = runOperation<Enum_DeviceRwResult>(
        sSignature, deviceRwTexts(QStringLiteral("- begin")), call);
    if (pBerthLib) {
        const QByteArray baName = shortName(sSignature);
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": uiStatus :") + QString::number(uiStatus));
        logOperationLine(Loggable::DEBUG1, baName,
                         QStringLiteral(": uiProgression :") + QString::number(uiProgression));
    }
    return eResult;
}

// ---- Boot mode and firmware

int CBerthConnection::GoToBootMode(Enum_FixAddressType uiDeviceAddress)
{
    const QString sBoard = getBoardName(uiDeviceAddress);
    return runOperation<int>(__PRETTY_FUNCTION__,
                             operationTexts(QStringLiteral(": begin for ") + sBoard,
                                            QStringLiteral(": DEVICE_RW_OK for ") + sBoard,
                                            QStringLiteral(": error for ") + sBoard + QStringLiteral(" / error :")),
                             [&](CBerthLib& lib) { return lib.sendGoToBootMode(uiDeviceAddress); });
}

int CBerthConnection::GoToAppMode(Enum_FixAddressType uiDeviceAddress)
{
    const QString sBoard = getBoardName(uiDeviceAddress);
    return runOperation<int>(__PRETTY_FUNCTION__,
                             operationTexts(QStringLiteral(" begin for ") + sBoard,
                                            QStringLiteral(" DEVICE_RW_OK for ") + sBoard,
                                            QStringLiteral(" error for ") + sBoard + QStringLiteral(" / error :")),
                             [&](CBerthLib& lib) { return lib.sendGoToAppMode(uiDeviceAddress); });
}

int CBerthConnection::ExitBootMode()
{
    logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__), QString());
    const int iResult = GoToAppMode(TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND);
    // The timer belongs to the connection's own thread, whichever thread asked.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            QTimer::singleShot(BerthTimings::ms(BerthTimings::ExitBootModeMainBoardDelay), this,
                               [this]() { GoToAppMode(); });
        },
        Qt::AutoConnection);
    return iResult;
}

int CBerthConnection::sendSetBootOptions(RhpBoolean bOption)
{
    int iStatus = -1;
    runOperation<int>(__PRETTY_FUNCTION__,
                      operationTexts(QStringLiteral(": begin"), QStringLiteral(": ok"), QStringLiteral(": error")),
                      [&](CBerthLib& lib) { return iStatus = lib.sendSetBootOptions(bOption, 0); });
    return iStatus;
}

int CBerthConnection::sendGetSync(Enum_FixAddressType eAddress)
{
    return runOperation<int>(__PRETTY_FUNCTION__,
                             operationTexts(QString(), QStringLiteral(": ok"), QStringLiteral(": error"), false),
                             [&](CBerthLib& lib) { return lib.sendGetSync(eAddress); });
}

int CBerthConnection::DownloadTMAFile(const char* caBuffer, Enum_FixAddressType uiAddress)
{
    return runOperation<int>(
        __PRETTY_FUNCTION__, operationTexts(QString(), QStringLiteral(": ok"), QStringLiteral(": error")),
        [&](CBerthLib& lib) { return lib.sendLoadTMAFile(OMString(caBuffer ? caBuffer : ""), uiAddress); });
}

Enum_DeviceRwResult CBerthConnection::ReadBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank,
                                               const uint32_t& uiBankAddress, const uint8_t& uiCount, uint8_t* pOut)
{
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__,
        operationTexts(QStringLiteral(" begin"), QStringLiteral(" ok"), QStringLiteral(" error :")),
        [&](CBerthLib& lib) { return lib.readBank(eAddress, eBank, uiBankAddress, uiCount, pOut); });
}

Enum_DeviceRwResult CBerthConnection::WriteBank(const Enum_FixAddressType& eAddress, const Enum_BTBankType& eBank,
                                                const uint8_t& uiFlag, const uint8_t* pData)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, OperationTexts(), [&](CBerthLib& lib) {
        return lib.writeBank(eAddress, eBank, uiFlag, pData);
    });
}

int CBerthConnection::RebootTool()
{
    return runOperation<int>(__PRETTY_FUNCTION__,
                             operationTexts(QStringLiteral(" begin"), QStringLiteral(" RebootTool : ok"),
                                            QStringLiteral(" RebootTool error :")),
                             [](CBerthLib& lib) { return lib.sendToolReboot(); });
}

int CBerthConnection::UpdateAllCheckSum()
{
    int iStatus = -1;
    runOperation<int>(__PRETTY_FUNCTION__,
                      operationTexts(QStringLiteral(" begin"), QStringLiteral(" ok"), QStringLiteral(" error:")),
                      [&](CBerthLib& lib) { return iStatus = lib.updateAllChecksum(); });
    return iStatus;
}

// ---- Interface version, result count, memories

Enum_DeviceRwResult CBerthConnection::ReadAPIVersion()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    OMString sMainApi;
    OMString sOptionalApi;
    const Enum_DeviceRwResult eResult = runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, operationTexts(QStringLiteral(""), QString(), QStringLiteral(" error - status :")),
        [&](CBerthLib& lib) { return lib.sendReadAPIVersion(sMainApi, sOptionalApi); });
    if (pBerthLib && eResult == 0)
        logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__),
                         QStringLiteral(" ok - MainAPI: ") + fromUtf8(sMainApi) + QStringLiteral(" - OptionalAPI: ")
                             + fromUtf8(sOptionalApi));
    return eResult;
}

RhpBoolean CBerthConnection::isAPIHandled(Enum_BTAPIVersion eVersion)
{
    // The facade's answer travels as 0 (handled) or 1; both outcomes log the one line.
    return runOperation<bool>(
        __PRETTY_FUNCTION__,
        operationTexts(QString(), QStringLiteral(" bResult :true"), QStringLiteral(" bResult :false"), false),
        [&](CBerthLib& lib) { return lib.isAPIHandled(eVersion) ? 0 : 1; });
}

Enum_DeviceRwResult CBerthConnection::getResultCount(RhpPositive& uiNbResult, RhpPositive& uiNbCurveOk,
                                                     RhpPositive& uiNbCurveNOK, RhpBoolean& bCurveByType,
                                                     RhpPositive& uiNbTotalResult)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    OperationTexts texts = operationTexts(QString(), QString(),
                                          QStringLiteral(": error reading result count - status:"));
    texts.eErrorLevel = Loggable::CRITICAL;
    const Enum_DeviceRwResult eResult = runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, texts, [&](CBerthLib& lib) {
            return lib.sendGetResultCount(uiNbResult, uiNbCurveOk, uiNbCurveNOK, bCurveByType, uiNbTotalResult);
        });
    if (pBerthLib && eResult == 0)
        logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__),
                         QStringLiteral(": NbResult: %1, uiNbCurveOk: %2, uiNbCurveNOK: %3, bCurveByType: %4, "
                                        "uiNbTotalResult: %5")
                             .arg(uiNbResult)
                             .arg(uiNbCurveOk)
                             .arg(uiNbCurveNOK)
                             .arg(trueFalse(bCurveByType))
                             .arg(uiNbTotalResult));
    return eResult;
}

int CBerthConnection::readDeviceItem(Enum_DeviceParameterId id, QString& sValue)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    OMString sText;
    const int iStatus = runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, OperationTexts(), [&](CBerthLib& lib) {
        return lib.readDeviceParameter(kToolParametersType, id, sText);
    });
    if (pBerthLib && iStatus == 0)
        sValue = fromUtf8(sText);
    return iStatus;
}

bool CBerthConnection::readRelease(const char* sSignature, Enum_DeviceParameterId id, const QString& sOkText,
                                   const StatusTexts& texts, QString& sRelease)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (!pBerthLib)
        return false;
    QString sRead;
    const int iStatus = readDeviceItem(id, sRead);
    const QByteArray baName = shortName(sSignature);
    if (iStatus != 0) {
        logOperationLine(Loggable::DEBUG1, baName, statusLine(iStatus, texts));
        return false;
    }
    sRelease = sRead;
    logOperationLine(Loggable::DEBUG1, baName, sOkText + sRelease);
    return true;
}

bool CBerthConnection::ReadNANDRelease()
{
    return readRelease(__PRETTY_FUNCTION__, kNANDReleaseItem, QStringLiteral(": nand release: "),
                       {QStringLiteral(": error: "), QStringLiteral(": error (no device connected): "),
                        QStringLiteral(": error : busy !: "), QStringLiteral(": NOK - Result: ")},
                       m_sNANDRelease);
}

bool CBerthConnection::ReadEEPROMRelease()
{
    return readRelease(__PRETTY_FUNCTION__, kEEPROMReleaseItem, QStringLiteral(": eeprom release: "),
                       {QStringLiteral(": error"), QStringLiteral(": error (no device connected)"),
                        QStringLiteral(": error : busy !"), QStringLiteral(": NOK - Result: ")},
                       m_sEEPROMRelease);
}

bool CBerthConnection::checkRelease(const char* sSignature, const QString& sRelease, const QString& sReference,
                                    const QString& sOkText, const QString& sNokText)
{
    const bool bSame = sRelease == sReference;
    logOperationLine(Loggable::DEBUG1, shortName(sSignature),
                     (bSame ? sOkText : sNokText) + sRelease + QStringLiteral("reference :") + sReference);
    return bSame;
}

bool CBerthConnection::CheckNAND(const QString& sReference)
{
    return checkRelease(__PRETTY_FUNCTION__, m_sNANDRelease, sReference, QStringLiteral(": nand release: "),
                        QStringLiteral(": nok - unexpected nand release: "));
}

bool CBerthConnection::CheckEEPROM(const QString& sReference)
{
    return checkRelease(__PRETTY_FUNCTION__, m_sEEPROMRelease, sReference, QStringLiteral(": eeprom release: "),
                        QStringLiteral(": nok - unexpected eeprom release: "));
}

bool CBerthConnection::isFormatNANDneeded()
{
    return runOperation<bool>(__PRETTY_FUNCTION__,
                              operationTexts(QString(), QStringLiteral("true"), QStringLiteral("false"), false),
                              [](CBerthLib& lib) { return lib.isFormatNANDneeded() ? 0 : 1; });
}

int CBerthConnection::readConfirmationValue(uint32_t& uiValue)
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

Enum_DeviceRwResult CBerthConnection::FormatNAND()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": begin"));
    if (!pBerthLib)
        return static_cast<Enum_DeviceRwResult>(-1);
    uint32_t uiValue = 0;
    const int iCountStatus = readConfirmationValue(uiValue);
    if (iCountStatus != 0)
        return static_cast<Enum_DeviceRwResult>(iCountStatus);
    // The facade carries the confirmation value in 16 bits.
    const int iStatus = pBerthLib->sendFormatNANDVersion(static_cast<uint16_t>(uiValue));
    if (iStatus == 0)
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
    else if (iStatus == 1)
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": error"));
    else
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": error - status: ") + QString::number(iStatus));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

int CBerthConnection::ReadTighteningCounter(bool* pbError)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (pbError)
        *pbError = true;
    if (!pBerthLib)
        return 0;
    const QString sText = ReadToolParameter(kTighteningCounterItem);
    bool bConverted = false;
    const int iCounter = sText.toInt(&bConverted, 10);
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    if (!bConverted) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": convert error result: ") + sText);
        return 0;
    }
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": NbResult: ") + QString::number(iCounter));
    if (pbError)
        *pbError = false;
    return iCounter;
}

int CBerthConnection::EraseEEPROM()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": begin"));
    if (!pBerthLib)
        return -1;
    bool bError = true;
    const int iCounter = ReadTighteningCounter(&bError);
    if (bError || iCounter < -1) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": ConvertError error"));
        return -1;
    }
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": start erase"));
    const int iStatus = pBerthLib->sendSetToolEepromErase(static_cast<uint16_t>(iCounter));
    if (iStatus == 0) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
        return 0;
    }
    if (iStatus == 1)
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": error"));
    else
        logOperationLine(Loggable::DEBUG1, baName,
                         QStringLiteral(": error - status: %1 - nbResult: %2").arg(iStatus).arg(iCounter));
    return -1;
}

int CBerthConnection::ClearTighteningCounter()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (!pBerthLib)
        return -1;
    bool bError = true;
    const int iCounter = ReadTighteningCounter(&bError);
    if (bError || iCounter < 0)
        return -1;
    const int iStatus = pBerthLib->sendSetClearTighteningCounter(static_cast<uint16_t>(iCounter));
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    if (iStatus == 0) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
        return 0;
    }
    if (iStatus == 1)
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": device rw error"));
    else
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": error : ") + QString::number(iStatus));
    return -1;
}

Enum_DeviceRwResult CBerthConnection::sendResetToFactory()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QString());
    if (!pBerthLib)
        return static_cast<Enum_DeviceRwResult>(1);
    uint32_t uiValue = 0;
    const int iCountStatus = readConfirmationValue(uiValue);
    if (iCountStatus != 0)
        return static_cast<Enum_DeviceRwResult>(iCountStatus);
    // The facade carries the confirmation value in 16 bits.
    const int iStatus = pBerthLib->sendSetResetFactory(static_cast<uint16_t>(uiValue));
    if (iStatus == 0)
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
    else
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": error - status: ") + QString::number(iStatus));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

Enum_DeviceRwResult CBerthConnection::getResetToFactoryStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
{
    return readProgress(__PRETTY_FUNCTION__, uiStatus, uiProgression,
                        [&](CBerthLib& lib) { return lib.getResetFactoryStatus(uiStatus, uiProgression); });
}

// ---- Data items and the parameter set

QString CBerthConnection::ReadToolParameter(Enum_DeviceParameterId id, bool* pbOk)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (pbOk)
        *pbOk = false;
    QString sValue;
    if (!pBerthLib)
        return sValue;
    const int iStatus = readDeviceItem(id, sValue);
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    const QString sId = QString::number(static_cast<int>(id));
    if (iStatus == 0) {
        if (pbOk)
            *pbOk = true;
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(":  ok - paramId: ") + sId);
        return sValue;
    }
    logOperationLine(Loggable::DEBUG1, baName,
                     statusLine(iStatus, {QStringLiteral(": error - paramId: ") + sId,
                                          QStringLiteral(": error (no device connected) - paramId: ") + sId,
                                          QStringLiteral(": error : busy ! - paramId: ") + sId,
                                          QStringLiteral(": NOK - Result: ")}));
    return QString();
}

void CBerthConnection::discardWaitingSerialBytes()
{
    // The bytes are read and dropped on the port's thread (a bounded wait), when that thread runs: a port that
    // failed to open on its serial thread, or that waits for a thread not started yet, is left alone.
    bool bThreadRuns = false;
    m_portHandle.withPort([&bThreadRuns](SerialPort* pPort) {
        bThreadRuns = pPort->thread() == QThread::currentThread() || pPort->thread()->isRunning();
    });
    if (bThreadRuns)
        BerthPortCall(m_portHandle).readAll();
}

int CBerthConnection::WriteAllToolParameters(OMString& buffer, bool bFlag)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": begin..."));
    if (!pBerthLib)
        return -1;
    discardWaitingSerialBytes();
    berthLib_ImplementationPkg::berthLib& lib = *pBerthLib;
    const int iStatus = lib.writeAllDeviceParameters(static_cast<uint16_t>(kToolParametersType), buffer, bFlag);
    if (iStatus == 0) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": ok"));
        return 0;
    }
    logOperationLine(Loggable::DEBUG1, baName,
                     statusLine(iStatus, {QStringLiteral(": error"), QStringLiteral(": error(no device connected)"),
                                          QStringLiteral(": NOK result: ") + QString::number(iStatus),
                                          QStringLiteral(": NOK result: ")}));
    return -1;
}

int CBerthConnection::RestoreToolParameters()
{
    logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__),
                     QStringLiteral("- buffer:\n") + fromUtf8(m_sSavedToolParameters));
    if (m_sSavedToolParameters.empty())
        return -2;
    return WriteAllToolParameters(m_sSavedToolParameters, true);
}

int CBerthConnection::ReadAllToolParameters()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (!pBerthLib)
        return -1;
    OMString sBuffer;
    const int iStatus = pBerthLib->readAllDeviceParameters(kToolParametersType, sBuffer, false);
    pBerthLib->loadToolParameters(sBuffer);
    return iStatus == 0 ? 0 : -1;
}

ToolParameters* CBerthConnection::GetToolParameters()
{
    return m_pBerthLib.isSet() ? m_pToolParameters : nullptr;
}

QString CBerthConnection::GetToolModel()
{
    if (!m_pToolParameters)
        return QString();
    return fromUtf8(m_pToolParameters->getItsToolIdentification().getSModel());
}

// ---- Protection, tuning and calibration

int CBerthConnection::SetToolProtection()
{
    return runOperation<int>(__PRETTY_FUNCTION__, deviceRwTexts(QStringLiteral(": begin")),
                             [](CBerthLib& lib) { return lib.sendSetToolProtection(); });
}

bool CBerthConnection::CheckToolProtection()
{
    return runOperation<bool>(__PRETTY_FUNCTION__, deviceRwTexts(QStringLiteral(": begin")),
                              [](CBerthLib& lib) { return lib.sendCheckToolProtection(); });
}

int CBerthConnection::RunMotorTuning(bool bStart)
{
    return runOperation<int>(__PRETTY_FUNCTION__, deviceRwTexts(QStringLiteral(": begin")),
                             [&](CBerthLib& lib) { return lib.sendSetStartStopMotorTuning(bStart); });
}

int CBerthConnection::StopMotorTuning()
{
    return runOperation<int>(__PRETTY_FUNCTION__, deviceRwTexts(QStringLiteral(": begin")),
                             [](CBerthLib& lib) { return lib.sendSetStartStopMotorTuning(false); });
}

Enum_DeviceRwResult CBerthConnection::getTuningStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
{
    return readProgress(__PRETTY_FUNCTION__, uiStatus, uiProgression,
                        [&](CBerthLib& lib) { return lib.getTuningStatus(uiStatus, uiProgression); });
}

Enum_DeviceRwResult CBerthConnection::getGyroCalibrationStatus(RhpPositive& uiStatus, RhpPositive& uiProgression)
{
    return readProgress(__PRETTY_FUNCTION__, uiStatus, uiProgression,
                        [&](CBerthLib& lib) { return lib.getGyroCalibrationStatus(uiStatus, uiProgression); });
}

int CBerthConnection::SetTorqueCalibration()
{
    return runOperation<int>(
        __PRETTY_FUNCTION__,
        operationTexts(QStringLiteral(" : begin"), QStringLiteral(" : ok"), QStringLiteral(" : error:")),
        [](CBerthLib& lib) { return lib.sendSetTorqueCalibration(); });
}

int CBerthConnection::SetTorqueCheck()
{
    return runOperation<int>(
        __PRETTY_FUNCTION__,
        operationTexts(QStringLiteral(" : begin"), QStringLiteral(" ok"), QStringLiteral(" error:")),
        [](CBerthLib& lib) { return lib.sendTorqueCheck(); });
}

// ---- Battery, trigger, outputs and remote control

Enum_DeviceRwResult CBerthConnection::sendGetBatteryInfos(Enum_BTBatteryType& eBatteryType,
                                                          Enum_BTBatteryVersion& eBatteryVersion)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    uint32_t uiType = eBatteryType;
    uint32_t uiVersion = eBatteryVersion;
    uint32_t uiThird = 0;
    uint32_t uiFourth = 0;
    const Enum_DeviceRwResult eResult = runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, deviceRwTexts(QStringLiteral("- begin")),
        [&](CBerthLib& lib) { return lib.sendGetBatteryInfos(uiType, uiVersion, uiThird, uiFourth); });
    if (!pBerthLib)
        return eResult;
    eBatteryType = static_cast<Enum_BTBatteryType>(uiType);
    eBatteryVersion = static_cast<Enum_BTBatteryVersion>(uiVersion);
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": eBatteryType :") + QString::number(uiType));
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": eBatteryVersion :") + QString::number(uiVersion));
    return eResult;
}

Enum_DeviceRwResult CBerthConnection::getBatteryLevel(RhpPositive& uiBatteryLevel)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const Enum_DeviceRwResult eResult = runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, OperationTexts(), [&](CBerthLib& lib) { return lib.getBatteryLevel(uiBatteryLevel); });
    if (pBerthLib)
        logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__),
                         QStringLiteral(" rwResult :%1 / uiBatteryLevel%2").arg(int(eResult)).arg(uiBatteryLevel));
    return eResult;
}

Enum_DeviceRwResult CBerthConnection::getBatteryVoltage(RhpPositive& uiBatteryVoltage)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const Enum_DeviceRwResult eResult = runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, OperationTexts(), [&](CBerthLib& lib) { return lib.getBatteryVoltage(uiBatteryVoltage); });
    if (pBerthLib)
        logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__),
                         QStringLiteral(" rwResult :%1 / uiBatteryVoltage%2").arg(int(eResult)).arg(uiBatteryVoltage));
    return eResult;
}

void CBerthConnection::ReadToolTriggerStatus()
{
    runOperation<int>(__PRETTY_FUNCTION__, operationTexts(QString(), QStringLiteral(" ok"), QStringLiteral(" error:")),
                      [](CBerthLib& lib) { return lib.readToolStatus(); });
}

int CBerthConnection::DisplayMessage()
{
    return runOperation<int>(__PRETTY_FUNCTION__, operationTexts(QString(), QString(), QStringLiteral("- error")),
                             [](CBerthLib& lib) { return lib.sendSetPlayMsg(0); });
}

int CBerthConnection::PlaySound(int iValue)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const int iResult = runOperation<int>(__PRETTY_FUNCTION__, OperationTexts(), [&](CBerthLib& lib) {
        return lib.sendSetPlaySound(static_cast<uint16_t>(iValue));
    });
    // This failure line carries no function name.
    if (pBerthLib && iResult != 0)
        logOperationLine(Loggable::DEBUG1, QByteArray(), QStringLiteral("sendSetPlaySound error"));
    return iResult;
}

void CBerthConnection::SwitchOnLed(int iLed)
{
    runOperation<int>(__PRETTY_FUNCTION__, OperationTexts(), [&](CBerthLib& lib) {
        lib.setLed(0, iLed, 1, 50, 0, 0.0, 0);
        return 0;
    });
}

void CBerthConnection::SwitchOffLed(int iLed)
{
    runOperation<int>(__PRETTY_FUNCTION__, OperationTexts(), [&](CBerthLib& lib) {
        lib.setLed(0, iLed, 0, 0, 0, 0.0, 0);
        return 0;
    });
}

Enum_DeviceRwResult CBerthConnection::StartRemoteControl(Enum_BTRemoteControlMode eMode)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__,
        operationTexts(QStringLiteral(" Mode =") + remoteControlModeName(eMode), QStringLiteral(" ok"),
                       QStringLiteral(" error:")),
        [&](CBerthLib& lib) {
            const int iSelect = lib.sendRemoteControlSelectMode(eMode);
            logOperationLine(Loggable::DEBUG1, baName,
                             QStringLiteral(" sendRemoteControlSelectMode : rwResult:") + QString::number(iSelect));
            return lib.sendRemoteControlPressTrigger();
        });
}

Enum_DeviceRwResult CBerthConnection::StartTask(Enum_FixAddressType eAddress, uint8_t uiTask)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, OperationTexts(),
                                             [&](CBerthLib& lib) { return lib.sendStartTask(eAddress, uiTask); });
}

Enum_DeviceRwResult CBerthConnection::ReadADCDriver3(RhpInteger& iSeventh, RhpInteger& iFourth)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, OperationTexts(),
                                             [&](CBerthLib& lib) { return lib.sendReadADCDriver3(iSeventh, iFourth); });
}

Enum_DeviceRwResult CBerthConnection::ToolOutputsControl(int iValue)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, OperationTexts(), [&](CBerthLib& lib) {
        return lib.sendToolOutputsControl(static_cast<uint32_t>(iValue));
    });
}

// ==== end tuning

// ==== status ----------------------------------------------------------------------------------------------------

namespace {

// Device states of the tool-connection reports; 0 stands for a connection whose reads failed.
constexpr int kStateReadsFailed = 0;
constexpr int kStateToolConnect = 1;
constexpr int kStateToolDisconnect = 5;
// Connections of this type pass a tool's connection on without reading the tool.
constexpr int kDeviceTypeWithoutReads = 0x8003;
// Every tool data item is read and written as the battery tool's.
const Enum_DeviceType kBatteryToolType = static_cast<Enum_DeviceType>(0x8005);
// The connection check gives up at the check that finds this many failed checks before it.
constexpr int kConnectionChecksBeforeGivingUp = 5;
// A program selected through the docking station.
constexpr int32_t kSelectionSourceBerth = 8;
// The tool that carries the scanner in the tightening-unit configuration.
constexpr int32_t kScannerToolType = 2;

// The named tool data items that a write mirrors into the parameters.
constexpr int kItemUserComment = 0;
constexpr int kItemProductionDate = 6;
constexpr int kItemSerialNumber = 7;
constexpr int kItemModel = 8;
const Enum_DeviceParameterId kItemBarcodeReaderActive = static_cast<Enum_DeviceParameterId>(47);

// The queued actions.
constexpr int kActionReadToolParameters = 1;
constexpr int kActionBootMode = 2;
constexpr int kActionLoadFirmware = 3;
constexpr int kActionWriteParameterFile = 4;

} // namespace

void CBerthConnection::handleTarnDeviceStatus(int iStatus)
{
    if (iStatus == kStateToolConnect && !m_bProductionMode) {
        bool bReadsOk = true;
        if (m_eDeviceType != kDeviceTypeWithoutReads) {
            const QByteArray baName = shortName(__PRETTY_FUNCTION__);
            const Enum_DeviceRwResult eApi = ReadAPIVersion();
            if (eApi != DEVICE_RW_OK) {
                logOperationLine(Loggable::WARNING, baName,
                                 QStringLiteral(": ReadAPIVersion : ") + QString::number(eApi));
                bReadsOk = false;
            } else if (!ReadNANDRelease()) {
                logOperationLine(Loggable::WARNING, baName, QStringLiteral(": ReadNANDRelease NOK"));
                bReadsOk = false;
            } else if (!ReadEEPROMRelease()) {
                logOperationLine(Loggable::WARNING, baName, QStringLiteral(": ReadEEPROMRelease NOK"));
                bReadsOk = false;
            }
        }
        setConnectionInProgress(false);
        emit sig_berthTarnDeviceStatusReported(bReadsOk ? kStateToolConnect : kStateReadsFailed);
        return;
    }
    setConnectionInProgress(false);
    if (iStatus == kStateToolDisconnect) {
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("- tool has been disconnected => unregister connection"));
        UnregisterConnection(false);
    }
    emit sig_berthTarnDeviceStatusReported(iStatus);
}

void CBerthConnection::restartBerthConnection(int iDelay)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    APP_DEBUG(kBerthConnectionUnit, QString());
    m_bToolParametersRead = false;
    m_sNANDRelease.clear();
    m_sEEPROMRelease.clear();
    if (!isRunning()) {
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("() - not running yet"));
        start(QThread::InheritPriority);
    } else if (pBerthLib && pBerthLib->isToolConnected()) {
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("() - already running and connected"));
        m_bRestartPending = true;
        UnregisterConnection(false);
    } else {
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("() - already running and not connected"));
        m_bRestartPending = false;
        ConnectSignal();
        QTimer::singleShot(iDelay, this, &CBerthConnection::RegisterConnection);
    }
    m_iConnectionCheckCount = 0;
    QTimer::singleShot(BerthTimings::ms(BerthTimings::ConnectionCheckFirst), this,
                       &CBerthConnection::checkBerthConnection);
}

void CBerthConnection::checkBerthConnection()
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    if (IsConnected())
        return;
    if (m_iConnectionCheckCount++ >= kConnectionChecksBeforeGivingUp) {
        emit sig_toolDisconnected();
        emit sig_berthTarnDeviceStatusReported(kStateToolDisconnect);
        return;
    }
    QTimer::singleShot(BerthTimings::ms(BerthTimings::ConnectionCheckRepeat), this,
                       &CBerthConnection::checkBerthConnection);
}

int CBerthConnection::ReadStaticOrDynamicToolParameters()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(""));
    if (!pBerthLib)
        return noLibraryValue<int>();
    OMString sText;
    const int iStatus = pBerthLib->readStaticOrDynamicToolParameters(sText);
    if (iStatus != 0) {
        delete m_pToolParameters;
        m_pToolParameters = nullptr;
        logOperationLine(Loggable::WARNING, baName, QStringLiteral(" error - status : ") + QString::number(iStatus));
        return -1;
    }
    MarkUpPSBuffer buffer;
    buffer.setBuffer(sText);
    delete m_pToolParameters;
    m_pToolParameters = new ToolParameters();
    const int iLoad = m_pToolParameters->Load(&buffer, 0);
    if (iLoad != 0) {
        // A record half loaded from a text that does not describe it would pass for the tool's parameters.
        delete m_pToolParameters;
        m_pToolParameters = nullptr;
        logOperationLine(Loggable::WARNING, baName, QStringLiteral(" error - load status : ") + QString::number(iLoad));
        return -1;
    }
    // The text carries the tool's HMI access codes: the record's dump, which leaves them out, is logged instead.
    logOperationLine(Loggable::DEBUG1, baName,
                     QStringLiteral("() - buffer:\n") + QString::fromUtf8(m_pToolParameters->dump().c_str()));
    emit sig_newToolParameters();
    m_bToolParametersRead = true;
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" ok"));
    return 0;
}

int CBerthConnection::getToolStatusAfterReboot()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    // Without a library object the tool cannot be asked: the failure of a status read.
    int iStatus = pBerthLib ? pBerthLib->readToolStatus() : static_cast<int>(DEVICE_RW_FAILED);
    if (iStatus == 0)
        iStatus = ReadStaticOrDynamicToolParameters();
    emit sig_setToolStatusAfterReboot(iStatus);
    return iStatus;
}

int CBerthConnection::WriteToolParameter(Enum_DeviceParameterId id, QString value)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (!pBerthLib)
        return noLibraryValue<int>();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    const OMString sValue = qStringToRhpString(value);
    const int iStatus = pBerthLib->writeDeviceParameter(kBatteryToolType, id, sValue);
    if (iStatus == 1) {
        logOperationLine(Loggable::WARNING, baName, QStringLiteral(": error - paramId: ") + QString::number(id));
        return -1;
    }
    if (iStatus != 0) {
        logOperationLine(Loggable::WARNING, baName, QStringLiteral(": NOK - Result: ") + QString::number(iStatus));
        return -1;
    }
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(": ok - paramId: ") + QString::number(id));
    if (!m_pToolParameters)
        return 0;
    ToolIdentification& identification = m_pToolParameters->getItsToolIdentification();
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

bool CBerthConnection::activateBCR()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (!pBerthLib)
        return false;
    WriteToolParameter(kItemBarcodeReaderActive, QStringLiteral("true"));
    const bool bActive = ReadToolParameter(kItemBarcodeReaderActive) == QStringLiteral("true");
    APP_DEBUG(kBerthConnectionUnit, trueFalse(bActive));
    return bActive;
}

void CBerthConnection::configureBCR(RhpBoolean bStartWithHandleTrigger, RhpBoolean bStartWithScanButton,
                                    RhpPositive uiMaxScanTime)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" CONFIGURE BCR .... "));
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
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("Scan Time ") + QString::number(uiMaxScanTime));
    pBerthLib->sendTUParameter(&config);
}

Enum_DeviceRwResult CBerthConnection::SelectPSet(int id)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (!pBerthLib)
        return DEVICE_RW_NO_CONNECTION;
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, {QString(), QStringLiteral(" ok"), QStringLiteral(" error:"), Loggable::WARNING, true},
        [id](CBerthLib& lib) {
            PSetSelectBT selection;
            selection.setUiId(static_cast<uint32_t>(id));
            selection.setSelectionSource(kSelectionSourceBerth);
            return lib.sendSelectPSet(&selection);
        });
}

void CBerthConnection::ProcessAction(int iAction, QString sParam1, QString sParam2)
{
    switch (iAction) {
    case kActionReadToolParameters:
        ReadStaticOrDynamicToolParameters();
        break;
    case kActionBootMode:
        GoToBootMode(TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND);
        GoToBootMode(TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL);
        break;
    case kActionLoadFirmware:
        loadFirmwareFile(sParam1, sParam2);
        break;
    case kActionWriteParameterFile:
        writeParameterFile(sParam1);
        break;
    default:
        break;
    }
}

void CBerthConnection::loadFirmwareFile(const QString& sPath, const QString& sAddress)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    bool bNumber = false;
    const int iAddress = sAddress.toInt(&bNumber);
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral(" sendLoadTMAFile() address = ") + QString::number(iAddress));
    // A processor address is one byte.
    if (!bNumber || iAddress < 0 || iAddress > 0xFF) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral("BankId error"));
        return;
    }
    const auto eAddress = static_cast<TarnDeviceManagerSpecificationPkg::Enum_FixAddressType>(iAddress);
    if (pBerthLib && pBerthLib->sendLoadTMAFile(qStringToRhpString(sPath), eAddress) == 0)
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("CBerthConnection::ProcessAction() : sendLoadTMAFile ok"));
    else
        APP_WARNING(kBerthConnectionUnit, QStringLiteral("CBerthConnection::ProcessAction() : sendLoadTMAFile error"));
}

void CBerthConnection::writeParameterFile(const QString& sPath)
{
    QFile file(sPath);
    // An unreadable or empty file would write an empty parameter set into the tool.
    if (!file.open(QIODevice::ReadOnly)) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral(": parameter file not read, nothing written: ") + sPath);
        return;
    }
    QByteArray baText = file.readAll();
    baText.replace('\r', QByteArray());
    if (baText.trimmed().isEmpty()) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral(": parameter file empty, nothing written: ") + sPath);
        return;
    }
    OMString sBuffer(baText.constData());
    WriteAllToolParameters(sBuffer, true);
}

// ==== end status

// ==== results ----------------------------------------------------------------------------------------------------

namespace {

const char* const kBerthResultsUnit = "BerthConnection";

// The lines of most operations here: the short name alone, " ok", or " error: " and the status.
CBerthConnection::OperationTexts plainTexts(Loggable::Level eErrorLevel = Loggable::DEBUG1)
{
    CBerthConnection::OperationTexts texts;
    texts.sOpening = QStringLiteral("");
    texts.sOk = QStringLiteral(" ok");
    texts.sError = QStringLiteral(" error:");
    texts.eErrorLevel = eErrorLevel;
    return texts;
}

} // namespace

Enum_DeviceRwResult CBerthConnection::ReadResult(Result& result, RhpPositive index, bool bLogCounts)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        if (index > kMaxResultIndex) {
            // The tool would read the index modulo 65536: another record than the one asked for.
            logOperationLine(Loggable::WARNING, baName,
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
            lib.sendGetResultCount(uiNbResult, uiNbCurveOK, uiNbCurveKO, bCurveByType, uiNbTotalResult);
            logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" uiNbResult =: ") + QString::number(uiNbResult));
            logOperationLine(Loggable::DEBUG1, baName,
                             QStringLiteral(" uiNbCurveOK =: ") + QString::number(uiNbCurveOK));
            logOperationLine(Loggable::DEBUG1, baName,
                             QStringLiteral(" uiNbCurveKO =: ") + QString::number(uiNbCurveKO));
            logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" bCurveByType =: ") + trueFalse(bCurveByType));
            logOperationLine(Loggable::DEBUG1, baName,
                             QStringLiteral(" uiNbTotalResult =: ") + QString::number(uiNbTotalResult));
        }
        uint32_t uiCorrupted = 0;
        const int iStatus = lib.sendReadResult(result, uiCorrupted, index);
        if (iStatus == 0 && uiCorrupted != 0) {
            // Decoded all the same: it must not pass for a good result.
            logOperationLine(Loggable::WARNING, baName,
                             QStringLiteral(" corrupted result at index: ") + QString::number(index));
            return static_cast<int>(DEVICE_RW_RESULT_CORRUPTED);
        }
        return iStatus;
    });
}

Enum_DeviceRwResult CBerthConnection::enterMaintenanceMode(const OMList<Enum_BTMaintenanceService>& aServices)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    for (const Enum_BTMaintenanceService eService : aServices)
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" aServices: ") + QString::number(eService));
    OperationTexts texts = plainTexts();
    texts.sOpening = QString();
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, texts, [&](CBerthLib& lib) {
        // false: the plain entry, without the live-result subscription.
        return lib.enterMaintenanceMode(aServices, false);
    });
}

Enum_DeviceRwResult CBerthConnection::enterMaintenanceMode()
{
    return enterMaintenanceMode(OMList<Enum_BTMaintenanceService>{
        Enum_BT_MAINTENANCE_NO_START_TRIGGER, Enum_BT_MAINTENANCE_NO_FRONT_TRIGGER,
        Enum_BT_MAINTENANCE_NO_FUNCTION_TRIGGER, Enum_BT_MAINTENANCE_NO_REVERSE_BUTTON,
        Enum_BT_MAINTENANCE_NO_ACTION_BUTTONS, Enum_BT_MAINTENANCE_EXIT_AT_DISCONNECTION,
        Enum_BT_MAINTENANCE_NO_SLEEP_MODE});
}

Enum_DeviceRwResult CBerthConnection::exitMaintenanceMode(int iDelayMs)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (!pBerthLib) {
        APP_CRITICAL(kBerthResultsUnit,
                     QStringLiteral("BerthLib issue: couldn't call to exitMaintenanceMode. m_pBerthLib is NULL."));
        APP_WARNING(kBerthResultsUnit, QStringLiteral(" error: ") + QString::number(DEVICE_RW_FAILED));
        return DEVICE_RW_FAILED;
    }
    OperationTexts texts = plainTexts(Loggable::WARNING);
    texts.sOpening = QString();
    const Enum_DeviceRwResult eResult = runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, texts, [](CBerthLib& lib) { return lib.exitMaintenanceMode(); });
    // The tool settles after leaving maintenance mode; a failed exit does not wait.
    if (eResult == DEVICE_RW_OK && iDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    return eResult;
}

Enum_DeviceRwResult CBerthConnection::getResultCount(RhpPositive& uiCount)
{
    RhpPositive uiNbCurveOk = 0;
    RhpPositive uiNbCurveNOK = 0;
    RhpBoolean bCurveByType = false;
    RhpPositive uiNbTotalResult = 0;
    return getResultCount(uiCount, uiNbCurveOk, uiNbCurveNOK, bCurveByType, uiNbTotalResult);
}

Enum_DeviceRwResult CBerthConnection::readResult(int iOffset, Result& result)
{
    if (iOffset < 0) {
        APP_WARNING(kBerthResultsUnit, QStringLiteral(" negative offset: ") + QString::number(iOffset));
        return DEVICE_RW_FAILED;
    }
    return ReadResult(result, static_cast<RhpPositive>(iOffset), true);
}

Enum_BTPsetSelectRwResult CBerthConnection::sendSelectPsetInMaintenanceMode(RhpPositive psetId)
{
    return runOperation<Enum_BTPsetSelectRwResult>(
        __PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) { return lib.sendSelectPsetInMaintenanceMode(psetId); });
}

Enum_BTPsetSelectRwResult CBerthConnection::sendSelectPsetInCalibrationMode(RhpPositive psetId)
{
    return runOperation<Enum_BTPsetSelectRwResult>(
        __PRETTY_FUNCTION__, plainTexts(Loggable::CRITICAL),
        [&](CBerthLib& lib) { return lib.sendSelectPsetInCalibrationMode(psetId); });
}

Enum_DeviceRwResult CBerthConnection::sendPSet(Cycle& cycle, RunReverseParam& runReverse, ToolParameters& params,
                                               RemovableAccessoryForBT& accessory)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.sendPSet(&cycle, &runReverse, &params, &accessory);
    });
}

Enum_DeviceRwResult CBerthConnection::sendPSetForLunetAdvanced(Cycle& cycle, RunReverseParam& runReverse,
                                                               ToolParameters& params,
                                                               RemovableAccessoryForBT& accessory, CheckReport& report)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.sendPSetForLunetAdvanced(&cycle, &runReverse, &params, &accessory, &report);
    });
}

namespace {

// The lines of the two program reads: the program number on the opening and the error line.
template <typename Call>
Enum_DeviceRwResult readProgram(CBerthConnection& connection, const char* sSignature, RhpPositive programId, Call call)
{
    const QByteArray baName = CBerthConnection::shortName(sSignature);
    CBerthConnection::OperationTexts texts;
    texts.sOpening = QStringLiteral("() cycle= ") + QString::number(programId);
    texts.sOk = QStringLiteral(" ok");
    return connection.runOperation<Enum_DeviceRwResult>(sSignature, texts, [&](CBerthLib& lib) {
        const int iStatus = call(lib);
        if (iStatus != 0)
            CBerthConnection::logOperationLine(Loggable::DEBUG1, baName,
                                               QStringLiteral(" error= ") + QString::number(iStatus)
                                                   + QStringLiteral(" cycle= ") + QString::number(programId));
        return iStatus;
    });
}

} // namespace

Enum_DeviceRwResult CBerthConnection::readPSetFromLunetAdvanced(RhpPositive programId, Cycle*& cycle)
{
    return readProgram(*this, __PRETTY_FUNCTION__, programId,
                       [&](CBerthLib& lib) { return lib.readPSetFromLunetAdvanced(programId, cycle); });
}

Enum_DeviceRwResult CBerthConnection::readPSetFromLunetAdvanced(RhpPositive programId, Cycle*& cycle,
                                                                ToolParameters& params, RunReverseParam*& runReverse)
{
    return readProgram(*this, __PRETTY_FUNCTION__, programId, [&](CBerthLib& lib) {
        return lib.readPSetFromLunetAdvanced(programId, cycle, params, runReverse);
    });
}

Enum_DeviceRwResult CBerthConnection::deleteLocalProgram(RhpPositive programId)
{
    // A successful delete gives the tool's local program list a new identifier (the library does it).
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [&](CBerthLib& lib) { return lib.sendDeleteLocalProgram(programId); });
}

Enum_DeviceRwResult CBerthConnection::deletePset(RhpPositive psetId)
{
    OperationTexts texts = plainTexts(Loggable::CRITICAL);
    texts.sOpening = QString();
    texts.sOk = QStringLiteral("() ok - id: ") + QString::number(psetId);
    // The PSet itself, not the local program of the same number.
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, texts,
                                             [&](CBerthLib& lib) { return lib.sendDeletePSet(psetId); });
}

Enum_DeviceRwResult CBerthConnection::readLocalProgramListGUID(UniqueIdentifier& guid)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [&](CBerthLib& lib) { return lib.readLocalProgramListGUID(guid); });
}

Enum_DeviceRwResult CBerthConnection::readTUParameter(TUConfig& config)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [&](CBerthLib& lib) { return lib.readTUParameter(config); });
}

Enum_DeviceRwResult CBerthConnection::readTUParameterForLunetAdvanced(TUConfig& config)
{
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) { return lib.readTUParameterForLunetAdvanced(config); });
}

Enum_DeviceRwResult CBerthConnection::sendTUParameter(TUConfig& config)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [&](CBerthLib& lib) { return lib.sendTUParameter(&config); });
}

Enum_DeviceRwResult CBerthConnection::sendTUParameterForLunetAdvanced(TUConfig& config)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.sendTUParameterForLunetAdvanced(&config);
    });
}

Enum_DeviceRwResult CBerthConnection::flushAllResults()
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [](CBerthLib& lib) { return lib.sendFlushAllResult(); });
}

int CBerthConnection::ReadResultCorrupted(uint32_t uiResultNumber)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    return pBerthLib ? pBerthLib->sendReadResultCorrupted(uiResultNumber) : DEVICE_RW_FAILED;
}

int CBerthConnection::ReadPSetListForCalibration(PSetBTForCalibrationList& list)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    return pBerthLib ? pBerthLib->sendReadPSetListForCalibration(list) : DEVICE_RW_FAILED;
}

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

QByteArray rawFrame(const char* pBytes, int iCount)
{
    return QByteArray(pBytes, iCount);
}

const Enum_FixAddressType kMainBoardAddress = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL;
const Enum_FixAddressType kDisplayBoardAddress
    = TarnDeviceManagerSpecificationPkg::Enum_FIX_ADDRESS_BATTERY_TOOL_SECOND;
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
CBerthConnection::OperationTexts displayTexts()
{
    return {QStringLiteral(""), QStringLiteral(" ok"), QStringLiteral(" error: ")};
}

// An opening line and no outcome line.
CBerthConnection::OperationTexts displayOpeningOnly(const QString& sOpening)
{
    CBerthConnection::OperationTexts texts;
    texts.sOpening = sOpening;
    return texts;
}

} // namespace

Enum_DeviceRwResult CBerthConnection::readDisplayButtonsStatus(RhpBoolean& bButton1, RhpBoolean& bButton2,
                                                               RhpBoolean& bButton3, RhpBoolean& bButton4,
                                                               RhpBoolean& bButton5, RhpBoolean& bButton6,
                                                               RhpBoolean& bButton7)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(), [&](CBerthLib& lib) {
        return lib.readDisplayButtonsStatus(bButton1, bButton2, bButton3, bButton4, bButton5, bButton6, bButton7);
    });
}

Enum_DeviceRwResult CBerthConnection::selectScreenTestImage(RhpPositive uiImage)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(),
                                             [&](CBerthLib& lib) { return lib.selectScreenTestImage(uiImage); });
}

Enum_DeviceRwResult CBerthConnection::sendRemoteControlSelectMode(Enum_BTRemoteControlMode& eMode)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(),
                                             [&](CBerthLib& lib) { return lib.sendRemoteControlSelectMode(eMode); });
}

Enum_DeviceRwResult CBerthConnection::sendRemoteControlPressTrigger(int iDelayMs)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QString());
    if (iDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    if (!pBerthLib)
        return noLibraryValue<Enum_DeviceRwResult>();
    int iStatus = DEVICE_RW_FAILED;
    for (int iAttempt = 0; iAttempt < kTriggerPressAttempts; ++iAttempt) {
        iStatus = pBerthLib->sendRemoteControlPressTrigger();
        if (iStatus == DEVICE_RW_OK) {
            logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" ok"));
            return DEVICE_RW_OK;
        }
        QThread::msleep(static_cast<unsigned long>(BerthTimings::ms(BerthTimings::TriggerPressRetryWait)));
    }
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" error: ") + QString::number(iStatus));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

Enum_DeviceRwResult CBerthConnection::sendRemoteControlUnpressTrigger(int iDelayMs)
{
    if (iDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(iDelayMs));
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(),
                                             [](CBerthLib& lib) { return lib.sendRemoteControlUnpressTrigger(); });
}

Enum_DeviceRwResult CBerthConnection::sendStartGyroCalibration()
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(),
                                             [](CBerthLib& lib) { return lib.sendStartGyroCalibration(); });
}

Enum_DeviceRwResult CBerthConnection::sendReadADCDriver3(RhpInteger& iValue1, RhpInteger& iValue2)
{
    OperationTexts texts = displayTexts();
    texts.sError = QStringLiteral(" error=");
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, texts,
                                             [&](CBerthLib& lib) { return lib.sendReadADCDriver3(iValue1, iValue2); });
}

Enum_DeviceRwResult CBerthConnection::readSupervisorStatus(uint32_t& uiStatus1, uint32_t& uiStatus2)
{
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, displayOpeningOnly(QStringLiteral("")),
        [&](CBerthLib& lib) { return lib.readSupervisorStatus(uiStatus1, uiStatus2); });
}

int CBerthConnection::GetMotorAlignResult()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("  begin"));
    if (!pBerthLib)
        return noLibraryValue<int>();
    uint32_t uiStatus1 = 0;
    uint32_t uiStatus2 = 0;
    const int iStatus = pBerthLib->readSupervisorStatus(uiStatus1, uiStatus2);
    if (iStatus != DEVICE_RW_OK) {
        logOperationLine(Loggable::CRITICAL, baName,
                         QStringLiteral(" readSupervisorStatus error :") + QString::number(iStatus));
        return -1;
    }
    logOperationLine(Loggable::DEBUG1, baName,
                     QStringLiteral(" readSupervisorStatus uiStatus1 :") + QString::number(uiStatus1)
                         + QStringLiteral(" / uiStatus2 :") + QString::number(uiStatus2));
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
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(sSignature);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("begin"));
    if (!pBerthLib)
        return false;
    OMString sRead;
    const int iStatus = read(*pBerthLib, sRead);
    if (iStatus != DEVICE_RW_OK) {
        logOperationLine(Loggable::CRITICAL, baName, QStringLiteral("error :") + QString::number(iStatus));
        return false;
    }
    sText = QString::fromUtf8(sRead.data(), static_cast<int>(sRead.size()));
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("Ok"));
    return true;
}

bool CBerthConnection::readTransducerTorque(RhpPositive& uiValue1, RhpPositive& uiValue2)
{
    return runOperation<bool>(
        __PRETTY_FUNCTION__,
        {QStringLiteral("begin"), QStringLiteral("Ok"), QStringLiteral("error :"), Loggable::CRITICAL},
        [&](CBerthLib& lib) { return lib.readTransducerTorque(uiValue1, uiValue2); });
}

Enum_DeviceRwResult CBerthConnection::sendSetWirelessMode(RhpBoolean bWireless)
{
    OperationTexts texts = displayTexts();
    texts.sOk = QStringLiteral(" ok ");
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, texts,
                                             [&](CBerthLib& lib) { return lib.sendSetWirelessMode(bWireless); });
}

Enum_DeviceRwResult CBerthConnection::sendGetWirelessMode(RhpBoolean& bWireless)
{
    OperationTexts texts = displayTexts();
    texts.sError = QStringLiteral(": error: ");
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, texts,
                                             [&](CBerthLib& lib) { return lib.sendGetWirelessMode(bWireless); });
}

Enum_DeviceRwResult CBerthConnection::readAllDeviceParameters(Enum_DeviceType eType, OMString& sText, RhpBoolean bFlag)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(), [&](CBerthLib& lib) {
        return lib.readAllDeviceParameters(eType, sText, bFlag);
    });
}

Enum_DeviceRwResult CBerthConnection::readDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId,
                                                          OMString& sText)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(), [&](CBerthLib& lib) {
        return lib.readDeviceParameter(eType, eId, sText);
    });
}

Enum_DeviceRwResult CBerthConnection::writeAllDeviceParameters(Enum_DeviceType eType, const OMString& sText)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(), [&](CBerthLib& lib) {
        return lib.writeAllDeviceParameters(static_cast<uint16_t>(eType), sText, true);
    });
}

Enum_DeviceRwResult CBerthConnection::writeDeviceParameter(Enum_DeviceType eType, const Enum_DeviceParameterId& eId,
                                                           const OMString& sText)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, displayTexts(), [&](CBerthLib& lib) {
        return lib.writeDeviceParameter(eType, eId, sText);
    });
}

int CBerthConnection::GetIdentifier(OMString& sIdentifier)
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    if (!pBerthLib)
        return noLibraryValue<int>();
    return pBerthLib->getIdentifier(sIdentifier);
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
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    const QString sBoard = getBoardName(eAddress);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" begin for ") + sBoard);
    if (!pBerthLib)
        return false;
    uint8_t block[kCommInfoBytes] = {};
    const int iStatus = pBerthLib->readCommInfo(eAddress, kBootLoaderVersionInfo, block);
    if (iStatus != DEVICE_RW_OK) {
        logOperationLine(Loggable::DEBUG1, baName,
                         QStringLiteral(" error ") + QString::number(iStatus) + QStringLiteral(" for ") + sBoard);
        return false;
    }
    // Short form: bytes 1 to 3; long form: bytes 2 to 7.
    const int iFirst = bLongVersion ? 2 : 1;
    const int iCount = bLongVersion ? 6 : 3;
    baVersion = QByteArray(reinterpret_cast<const char*>(block) + iFirst, iCount);
    logOperationLine(Loggable::DEBUG1, baName,
                     QStringLiteral(" ok for ") + sBoard + QStringLiteral(" - version : ")
                         + QString::fromLatin1(baVersion.toHex()));
    return true;
}

QString CBerthConnection::GetBootLoaderVersionText(Enum_FixAddressType eAddress)
{
    QByteArray baVersion;
    if (eAddress == kMainBoardAddress)
        baVersion = m_baMainBootLoaderVersion;
    else if (eAddress == kDisplayBoardAddress)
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
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    QByteArray baMainVersion;
    if (!ReadBootLoaderVersion(kMainBoardAddress, baMainVersion, false)) {
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" : can't read boot loader version"));
        return DEVICE_RW_FAILED;
    }
    const int iMainVersion = bootLoaderVersionNumber(baMainVersion);
    if (iMainVersion <= kCheckTaskMinimumVersion) {
        logOperationLine(Loggable::DEBUG1, baName,
                         QStringLiteral(" not done - main board version: ") + QString::number(iMainVersion));
        return DEVICE_RW_OK;
    }
    if (!pBerthLib)
        return noLibraryValue<Enum_DeviceRwResult>();
    const int iStatus = pBerthLib->sendCheckTask(eAddress, static_cast<uint8_t>(uiBankId));
    const QString sBoard = getBoardName(eAddress);
    if (iStatus == DEVICE_RW_OK)
        logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" ok for ") + sBoard);
    else
        logOperationLine(Loggable::DEBUG1, baName,
                         QStringLiteral(" error : ") + QString::number(iStatus) + QStringLiteral(" for ") + sBoard
                             + QStringLiteral(" - BankId: ") + QString::number(uiBankId));
    return static_cast<Enum_DeviceRwResult>(iStatus);
}

bool CBerthConnection::CheckBootLoader(bool& bMainBoardUnread)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" :  begin"));
    bMainBoardUnread = true;
    m_baMainBootLoaderVersion.clear();
    m_baDisplayBootLoaderVersion.clear();
    if (!ReadBootLoaderVersion(kMainBoardAddress, m_baMainBootLoaderVersion, false))
        return false;
    const QString sMainVersion = QString::fromLatin1(m_baMainBootLoaderVersion.toHex());
    const int iMainVersion = bootLoaderVersionNumber(m_baMainBootLoaderVersion);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" : sVersionMain :") + sMainVersion);
    bMainBoardUnread = false;
    if (!ToolUtils::isToolEquippedWithDisplay(m_pToolParameters))
        return true;
    if (!ReadBootLoaderVersion(kDisplayBoardAddress, m_baDisplayBootLoaderVersion, false))
        return false;
    const QString sDisplayVersion = QString::fromLatin1(m_baDisplayBootLoaderVersion.toHex());
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" : sVersionDisplay :") + sDisplayVersion);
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
                                  return lib.readBank(kDisplayBoardAddress, kDisplayCheckBank, kDisplayCheckAddress,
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
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("Application version: ") + sVersion);
    return sVersion;
}

void CBerthConnection::OpenSerialPort()
{
    if (!m_portHandle.port())
        return;
    BerthPortCall port(m_portHandle);
    if (!port.open(QIODevice::ReadWrite))
        logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__),
                         QStringLiteral("can't open serial port") + port.errorString());
}

void CBerthConnection::goFastToBootMode(bool bDisconnectSignals, bool bDisplayBoard)
{
    logOperationLine(Loggable::DEBUG1, shortName(__PRETTY_FUNCTION__), QString());
    if (!m_portHandle.port())
        return;
    if (bDisconnectSignals)
        DisconnectSignal();
    // Each write is handed to the port's thread, which has sent it on when the settle wait begins.
    BerthPortCall port(m_portHandle);
    const unsigned long ulSettleMs = static_cast<unsigned long>(BerthTimings::ms(BerthTimings::BootFrameSettle));
    if (bDisplayBoard) {
        port.write(rawFrame(kDisplayBoardGoToBoot, sizeof kDisplayBoardGoToBoot - 1));
        QThread::msleep(ulSettleMs);
    }
    port.write(rawFrame(kMainBoardGoToBoot, sizeof kMainBoardGoToBoot - 1));
    QThread::msleep(ulSettleMs);
    if (bDisconnectSignals)
        ConnectSignal();
}

bool CBerthConnection::IsBootModeActivated(bool bGoFastToBoot)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QString());
    if (!m_portHandle.port())
        return false;
    DisconnectSignal();
    BerthPortCall port(m_portHandle);
    if (!port.isOpen())
        port.open(QIODevice::ReadWrite);
    const QByteArray baRequest = rawFrame(kCommInfoRequest, sizeof kCommInfoRequest - 1);
    const QByteArray baAnswer = rawFrame(kBootModeAnswer, sizeof kBootModeAnswer - 1);
    port.write(baRequest);
    bool bFound = false;
    for (int iPoll = 0; iPoll < kBootModePolls && !bFound; ++iPoll) {
        QThread::msleep(static_cast<unsigned long>(BerthTimings::ms(BerthTimings::BootModePoll)));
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
                         QStringLiteral(" BufComInfoAnswer: ") + QString::fromLatin1(baRead.toHex()));
    }
    ConnectSignal();
    return bFound;
}

Enum_DeviceRwResult CBerthConnection::sendSetCommunicationSpeed(Enum_BTCommInfoType eSpeed)
{
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__,
        displayOpeningOnly(QStringLiteral("(") + QString::number(static_cast<uint32_t>(eSpeed)) + QStringLiteral(");")),
        [&](CBerthLib& lib) { return lib.sendSetComm(kMainBoardAddress, eSpeed); });
}

Enum_DeviceRwResult CBerthConnection::sendInitSynchronisation()
{
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, displayOpeningOnly(QStringLiteral("();")),
        [](CBerthLib& lib) { return lib.sendInitSynchronisation(kMainBoardAddress); });
}

void CBerthConnection::adoptToolParameters(ToolParameters* pToolParameters)
{
    if (pToolParameters != m_pToolParameters)
        delete m_pToolParameters;
    m_pToolParameters = pToolParameters;
}

// ==== end display
