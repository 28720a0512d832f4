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
// ==== end status includes
// ==== results includes
#include "results/Result.h"

#include <QThread>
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
    if (!m_pBerthLib) {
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
    return hookGetResultCount(uiCount, uiNbCurveOk, uiNbCurveNOK, bCurveByType, uiNbTotalResult);
}

Enum_DeviceRwResult CBerthConnection::hookGetResultCount(RhpPositive& /*uiNbResult*/, RhpPositive& /*uiNbCurveOk*/,
                                                         RhpPositive& /*uiNbCurveNOK*/, RhpBoolean& /*bCurveByType*/,
                                                         RhpPositive& /*uiNbTotalResult*/)
{
    // switched to getResultCount at merge
    return DEVICE_RW_FAILED;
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
    return runOperation<Enum_BTPsetSelectRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.sendSelectPsetInMaintenanceMode(psetId);
    });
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
                                                               RemovableAccessoryForBT& accessory,
                                                               CheckReport& report)
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.sendPSetForLunetAdvanced(&cycle, &runReverse, &params, &accessory, &report);
    });
}

namespace {

// The lines of the two program reads: the program number on the opening and the error line.
template <typename Call>
Enum_DeviceRwResult readProgram(CBerthConnection& connection, const char* sSignature, RhpPositive programId,
                                Call call)
{
    const QByteArray baName = CBerthConnection::shortName(sSignature);
    CBerthConnection::OperationTexts texts;
    texts.sOpening = QStringLiteral("() cycle= ") + QString::number(programId);
    texts.sOk = QStringLiteral(" ok");
    return connection.runOperation<Enum_DeviceRwResult>(sSignature, texts, [&](CBerthLib& lib) {
        const int iStatus = call(lib);
        if (iStatus != 0)
            CBerthConnection::logOperationLine(Loggable::DEBUG1, baName,
                                               QStringLiteral(" error= ") + QString::number(iStatus) +
                                                   QStringLiteral(" cycle= ") + QString::number(programId));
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
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) {
        return lib.sendDeleteLocalProgram(programId);
    });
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
    return runOperation<Enum_DeviceRwResult>(
        __PRETTY_FUNCTION__, plainTexts(), [&](CBerthLib& lib) { return lib.sendTUParameterForLunetAdvanced(&config); });
}

Enum_DeviceRwResult CBerthConnection::flushAllResults()
{
    return runOperation<Enum_DeviceRwResult>(__PRETTY_FUNCTION__, plainTexts(),
                                             [](CBerthLib& lib) { return lib.sendFlushAllResult(); });
}

int CBerthConnection::ReadResultCorrupted(uint32_t uiResultNumber)
{
    return m_pBerthLib ? m_pBerthLib->sendReadResultCorrupted(uiResultNumber) : DEVICE_RW_FAILED;
}

int CBerthConnection::ReadPSetListForCalibration(PSetBTForCalibrationList& list)
{
    return m_pBerthLib ? m_pBerthLib->sendReadPSetListForCalibration(list) : DEVICE_RW_FAILED;
}

// ==== end results

// ==== display ----------------------------------------------------------------------------------------------------

// ==== end display
