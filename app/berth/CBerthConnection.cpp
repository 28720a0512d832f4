#include "berth/CBerthConnection.h"

// ==== conn includes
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
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
// ==== end conn includes
// ==== tuning includes
// ==== end tuning includes
// ==== status includes
#include "serialization/markup/MarkUpPSBuffer.h"
#include "toolconfig/ScannerConfig.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/ToolConfig.h"
#include "toolframes/PSetSelectBT.h"
// ==== end status includes
// ==== results includes
// ==== end results includes
// ==== display includes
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
    // Only an adopted library object is left here: the thread deletes its own.
    delete m_pBerthLib;
    m_pBerthLib = nullptr;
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
    // The program's read-only folder (the built resources when it runs from the build tree).
    const QString sLocal = AppFolders::resourceFolder() + QStringLiteral("/tarn");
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

void CBerthConnection::setBerthLib(CBerthLib* pBerthLib)
{
    if (isRunning())
        return;
    if (pBerthLib != m_pBerthLib)
        delete m_pBerthLib;
    m_pBerthLib = pBerthLib;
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

namespace {

// Device states of the tool-connection reports.
constexpr int kStateToolDisconnect = 5;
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

OMString toOMString(const QString& sText)
{
    return OMString(sText.toUtf8().constData());
}

} // namespace

void CBerthConnection::restartBerthConnection(int iDelay)
{
    APP_DEBUG(kBerthConnectionUnit, QString());
    m_bToolParametersRead = false;
    m_sNANDRelease.clear();
    m_sEEPROMRelease.clear();
    if (!isRunning()) {
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral("() - not running yet"));
        start(QThread::InheritPriority);
    } else if (m_pBerthLib && m_pBerthLib->isToolConnected()) {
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
    QTimer::singleShot(BerthTimings::connectionCheckFirstMs(), this, &CBerthConnection::checkBerthConnection);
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
    QTimer::singleShot(BerthTimings::connectionCheckRepeatMs(), this, &CBerthConnection::checkBerthConnection);
}

int CBerthConnection::ReadStaticOrDynamicToolParameters()
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(""));
    if (!m_pBerthLib)
        return noLibraryValue<int>();
    OMString sText;
    const int iStatus = m_pBerthLib->readStaticOrDynamicToolParameters(sText);
    if (iStatus != 0) {
        delete m_pToolParameters;
        m_pToolParameters = nullptr;
        logOperationLine(Loggable::WARNING, baName, QStringLiteral(" error - status : ") + QString::number(iStatus));
        return -1;
    }
    MarkUpPSBuffer buffer;
    buffer.setBuffer(sText);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral("() - buffer:\n") + QString::fromUtf8(sText.c_str()));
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
    emit sig_newToolParameters();
    m_bToolParametersRead = true;
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" ok"));
    return 0;
}

int CBerthConnection::getToolStatusAfterReboot()
{
    // Without a library object the tool cannot be asked: the failure of a status read.
    int iStatus = m_pBerthLib ? m_pBerthLib->readToolStatus() : static_cast<int>(DEVICE_RW_FAILED);
    if (iStatus == 0)
        iStatus = ReadStaticOrDynamicToolParameters();
    emit sig_setToolStatusAfterReboot(iStatus);
    return iStatus;
}

int CBerthConnection::WriteToolParameter(Enum_DeviceParameterId id, QString value)
{
    if (!m_pBerthLib)
        return noLibraryValue<int>();
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    const OMString sValue = toOMString(value);
    const int iStatus = m_pBerthLib->writeDeviceParameter(kBatteryToolType, id, sValue);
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

void CBerthConnection::configureBCR(RhpBoolean bStartWithHandleTrigger, RhpBoolean bStartWithScanButton,
                                    RhpPositive uiMaxScanTime)
{
    const QByteArray baName = shortName(__PRETTY_FUNCTION__);
    logOperationLine(Loggable::DEBUG1, baName, QStringLiteral(" CONFIGURE BCR .... "));
    // Nothing to send the configuration to before the thread has made the library object.
    if (!m_pBerthLib)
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
    m_pBerthLib->sendTUParameter(&config);
}

Enum_DeviceRwResult CBerthConnection::SelectPSet(int id)
{
    if (!m_pBerthLib)
        return DEVICE_RW_NO_CONNECTION;
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__,
                                             {QString(), QStringLiteral(" ok"), QStringLiteral(" error:"),
                                              Loggable::WARNING, true},
                                             [id](CBerthLib& lib) {
                                                 PSetSelectBT selection;
                                                 selection.setUiId(static_cast<uint32_t>(id));
                                                 selection.setSelectionSource(kSelectionSourceBerth);
                                                 return lib.sendSelectPSet(&selection);
                                             });
}


// ==== end status

// ==== results ----------------------------------------------------------------------------------------------------

// ==== end results

// ==== display ----------------------------------------------------------------------------------------------------

// ==== end display
