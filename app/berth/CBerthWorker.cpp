/*
 * Starts and stops the serial thread and passes the port's ownership to it. A port waits in
 * m_pSerialPort until CreateSerialPortThread gives it to a new thread; ChangeSerialPort ends the
 * running thread, makes a port for the new name and starts again. The worker's signals reach the
 * thread object's slots through connections made at each creation and cut at each deletion.
 */
#include "berth/CBerthWorker.h"

#include "berth/BerthPortHandle.h"
#include "berth/CBerthSerialPortThread.h"
#include "berth/SerialPort.h"
#include "utils/AppLog.h"

#include <QThread>

namespace {

const char* const kBerthWorkerUnit = "BerthWorker";

QString currentThreadId()
{
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

} // namespace

CBerthWorker::CBerthWorker(QThread* pThread, QString sPortName, SerialPort* pSerialPort,
                           IBerthConnectionRegistry* pBerthLib, bool bProductionMode, Enum_DeviceType eDeviceType)
    : QObject(nullptr),
      m_pSerialPort(pSerialPort),
      m_sPortName(std::move(sPortName)),
      m_pBerthLib(pBerthLib),
      m_bProductionMode(bProductionMode),
      m_eDeviceType(eDeviceType)
{
    Q_UNUSED(pThread)
    connect(this, &CBerthWorker::sig_changeSerialPort, this, &CBerthWorker::ChangeSerialPort);
    APP_DEBUG(kBerthWorkerUnit, QStringLiteral("() - threadId: ") + currentThreadId());
}

CBerthWorker::~CBerthWorker()
{
    DeleteSerialPortThread();
    // A port never handed to a thread is still ours.
    delete m_pSerialPort;
}

CBerthSerialPortThread* CBerthWorker::serialPortThread() const
{
    return m_pSerialPortThread;
}

void CBerthWorker::CreateSerialPortThread()
{
    APP_DEBUG(kBerthWorkerUnit, QString());
    auto* pThread = new CBerthSerialPortThread(nullptr, m_sPortName, m_pSerialPort, m_pBerthLib, m_bProductionMode,
                                               m_eDeviceType);
    pThread->setPortHandle(m_pPortHandle);
    // A QObject can only be moved from the thread it lives in, so this is done here, before start;
    // the QSerialPort inside is a child and moves along.
    if (m_pSerialPort)
        m_pSerialPort->moveToThread(pThread);
    if (m_pPortHandle)
        m_pPortHandle->set(m_pSerialPort);
    // The thread owns the port now, also when it cannot open it.
    m_pSerialPort = nullptr;
    connect(this, &CBerthWorker::sig_connectSerialPort, pThread, &CBerthSerialPortThread::connectSerialPort);
    connect(this, &CBerthWorker::sig_disconnectSerialPort, pThread, &CBerthSerialPortThread::disconnectSerialPort);
    connect(this, &CBerthWorker::sig_registerConnection, pThread, &CBerthSerialPortThread::registerConnection);
    connect(this, &CBerthWorker::sig_unregisterConnection, pThread, &CBerthSerialPortThread::unregisterConnection);
    m_pSerialPortThread = pThread;
    pThread->start(QThread::InheritPriority);
    // setPriority has an effect only on a running thread, so it has to follow start.
    pThread->setPriority(QThread::HighestPriority);
    emit sig_berthConnected();
}

void CBerthWorker::DeleteSerialPortThread()
{
    APP_DEBUG(kBerthWorkerUnit, QString());
    CBerthSerialPortThread* pThread = m_pSerialPortThread;
    if (!pThread)
        return;
    // Must come before the disconnect, or the slot would not be reached. The thread object lives
    // in the thread that created it, here the worker's own, so the slot has run when emit returns.
    emit sig_disconnectSerialPort();
    disconnect(this, nullptr, pThread, nullptr);
    // Callers on other threads see no thread from here on.
    m_pSerialPortThread = nullptr;
    pThread->quit();
    // A QThread may be deleted only after run has returned; wait blocks until then.
    pThread->wait();
    delete pThread;
}

void CBerthWorker::ChangeSerialPort(QString sPortName)
{
    APP_DEBUG(kBerthWorkerUnit, QStringLiteral(": ") + sPortName + QStringLiteral(" - threadId: ") + currentThreadId());
    m_sPortName = sPortName;
    // The old thread ends first, and its port with it, so the same device can be named again. With
    // an empty name nothing is started afterwards.
    DeleteSerialPortThread();
    if (sPortName.isEmpty())
        return;
    // Null once a thread has taken the port; otherwise the unused port is replaced here.
    delete m_pSerialPort;
    m_pSerialPort = new SerialPort(sPortName, SerialPort::EventDriven, nullptr);
    CreateSerialPortThread();
}

void CBerthWorker::setPortHandle(BerthPortHandle* pPortHandle)
{
    m_pPortHandle = pPortHandle;
}

void CBerthWorker::SetProductionMode(bool bMode)
{
    // Kept for threads created later; a running one is told below.
    m_bProductionMode = bMode;
    if (CBerthSerialPortThread* pThread = m_pSerialPortThread) {
        APP_DEBUG(kBerthWorkerUnit, QStringLiteral(": ") + (bMode ? QStringLiteral("true") : QStringLiteral("false")));
        pThread->setProductionMode(bMode);
    }
}

#include "moc_CBerthWorker.cpp"
