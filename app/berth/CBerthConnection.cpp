#include "berth/CBerthConnection.h"

#include "berth/BerthTimings.h"
#include "berth/CBerthLib.h"
#include "berth/CBerthWorker.h"
#include "berth/IBerthWarningPresenter.h"
#include "berth/SerialPort.h"
#include "paths/AppFolders.h"
#include "settings/Configuration.h"
#include "utils/ThreadJoin.h"

#include <QFile>
#include <QSettings>
#include <QTimer>

#include <atomic>
#include <utility>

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
      m_eDeviceType(eDeviceType),
      itsParameters(itsOperation, m_portHandle, [this]() { emit sig_newToolParameters(); }),
      itsTuning(itsOperation, itsParameters, this),
      itsBootLoader(itsOperation, m_portHandle, itsParameters,
                    [this](bool bOn) { bOn ? ConnectSignal() : DisconnectSignal(); })
{
    m_portHandle.set(m_pSerialPort);
    ThreadJoin::markEnd(*this);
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
    // A running thread would still use the library object and the port; one that has ended left them as the
    // join sees them.
    if (isRunning())
        quit();
    ThreadJoin::join(*this);
    // Only an adopted library object is left here: the thread deletes its own.
    delete m_pBerthLib.take();
    // The thread never ran (or never took the port): the port is still ours.
    m_portHandle.release(m_pSerialPort);
    delete m_pSerialPort;
    m_pSerialPort = nullptr;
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
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_bConnectionInProgress;
}

void CBerthConnection::setConnectionInProgress(bool bInProgress)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_bConnectionInProgress = bInProgress;
}

CBerthSerialPortThread* CBerthConnection::getSerialPortThread() const
{
    // The worker is published and taken back under the lock, on the connection's thread.
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_pBerthWorker ? m_pBerthWorker->serialPortThread() : nullptr;
}

CBerthWorker* CBerthConnection::berthWorker() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_pBerthWorker;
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
    ThreadJoin::join(*this);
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
    if (!berthLib.library().INIT_Subscription()) {
        APP_WARNING(kBerthConnectionUnit, QStringLiteral("- berthLib INIT_Subscription error"));
        emit sig_newLog(QStringLiteral("berthLib INIT_Subscription error"));
        return false;
    }
    if (!berthLib.library().init(50, 50, 50)) {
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
    if (berthLib.library().setXmlBTFolder(OMString(sPath.toUtf8().constData())) != 0)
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
    auto* worker = new CBerthWorker(this, m_sPortName, m_pSerialPort, pBerthLib, m_bProductionMode, m_eDeviceType);
    // The worker hands the port on to its serial thread, which closes and deletes it; the handle follows the
    // serial thread's port from here on, across port changes.
    worker->setPortHandle(&m_portHandle);
    m_pSerialPort = nullptr;
    connect(this, &CBerthConnection::sig_berthConnected, worker, &CBerthWorker::sig_berthConnected);
    connect(this, &CBerthConnection::sig_connectSerialPort, worker, &CBerthWorker::sig_connectSerialPort);
    connect(this, &CBerthConnection::sig_disconnectSerialPort, worker, &CBerthWorker::sig_disconnectSerialPort);
    connect(this, &CBerthConnection::sig_registerConnection, worker, &CBerthWorker::sig_registerConnection);
    connect(this, &CBerthConnection::sig_unregisterConnection, worker, &CBerthWorker::sig_unregisterConnection);
    connect(this, &CBerthConnection::sig_changeSerialPort, worker, &CBerthWorker::sig_changeSerialPort);
    connect(this, &CBerthConnection::sig_changeSerialPort, this, &CBerthConnection::SetPortName);
    worker->CreateSerialPortThread();
    std::lock_guard<std::mutex> locker(m_mutex);
    m_pBerthWorker = worker;
}

void CBerthConnection::releaseBerthLibAndWorker()
{
    // This thread made the library object and alone takes it back.
    if (CBerthLib* pBerthLib = m_pBerthLib.peek()) {
        pBerthLib->setDestroying(true);
        disconnect(pBerthLib, nullptr, this, nullptr);
    }
    // The worker's serial thread unregisters the link from the library object, so the worker goes first.
    CBerthWorker* worker = nullptr;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        std::swap(worker, m_pBerthWorker);
    }
    delete worker;
    // The operations in progress on other threads end before the object goes; new ones find none.
    if (CBerthLib* pBerthLib = m_pBerthLib.take()) {
        // The tool's sessions close (and report) before the object goes; unless the connection ends for good, a
        // new one may follow on the port, and they wait out the tool's reset time, up to the moment it is known to
        // end for good after all (the program's end).
        if (m_bEndsForGood.load())
            pBerthLib->library().endConnections();
        else
            pBerthLib->library().closeConnections(&m_bEndsForGood);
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
        APP_DEBUG(kBerthConnectionUnit, QStringLiteral(": ") + BerthOperation::trueFalse(bMode));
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
    APP_DEBUG(kBerthConnectionUnit, QStringLiteral(": bResult = ") + BerthOperation::trueFalse(bResult));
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

namespace {

// Device states of the tool-connection reports; 0 stands for a connection whose reads failed.
constexpr int kStateReadsFailed = 0;
constexpr int kStateToolConnect = 1;
constexpr int kStateToolDisconnect = 5;
// Connections of this type pass a tool's connection on without reading the tool.
constexpr int kDeviceTypeWithoutReads = 0x8003;
// The connection check gives up at the check that finds this many failed checks before it.
constexpr int kConnectionChecksBeforeGivingUp = 5;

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
    itsTuning.clearReleases();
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

int CBerthConnection::getToolStatusAfterReboot()
{
    const BerthLibHandle::Lease pBerthLib = m_pBerthLib.lease();
    // Without a library object the tool cannot be asked: the failure of a status read.
    int iStatus = pBerthLib ? pBerthLib->library().readToolStatus() : static_cast<int>(DEVICE_RW_FAILED);
    if (iStatus == 0)
        iStatus = ReadStaticOrDynamicToolParameters();
    emit sig_setToolStatusAfterReboot(iStatus);
    return iStatus;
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
        itsTuning.loadFirmwareFile(sParam1, sParam2);
        break;
    case kActionWriteParameterFile:
        itsParameters.writeParameterFile(sParam1);
        break;
    default:
        break;
    }
}

Enum_DeviceRwResult CBerthConnection::getResultCount(RhpPositive& uiCount)
{
    RhpPositive uiNbCurveOk = 0;
    RhpPositive uiNbCurveNOK = 0;
    RhpBoolean bCurveByType = false;
    RhpPositive uiNbTotalResult = 0;
    return getResultCount(uiCount, uiNbCurveOk, uiNbCurveNOK, bCurveByType, uiNbTotalResult);
}

#include "moc_CBerthConnection.cpp"
