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
    : QObject(nullptr), m_pSerialPort(pSerialPort), m_sPortName(std::move(sPortName)), m_pBerthLib(pBerthLib),
      m_bProductionMode(bProductionMode), m_eDeviceType(eDeviceType)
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
    m_pSerialPortThread =
        new CBerthSerialPortThread(nullptr, m_sPortName, m_pSerialPort, m_pBerthLib, m_bProductionMode, m_eDeviceType);
    m_pSerialPortThread->setPortHandle(m_pPortHandle);
    if (m_pSerialPort)
        m_pSerialPort->moveToThread(m_pSerialPortThread);
    if (m_pPortHandle)
        m_pPortHandle->set(m_pSerialPort);
    // The thread owns the port now, also when it cannot open it.
    m_pSerialPort = nullptr;
    connect(this, &CBerthWorker::sig_connectSerialPort, m_pSerialPortThread, &CBerthSerialPortThread::connectSerialPort);
    connect(this, &CBerthWorker::sig_disconnectSerialPort, m_pSerialPortThread,
            &CBerthSerialPortThread::disconnectSerialPort);
    connect(this, &CBerthWorker::sig_registerConnection, m_pSerialPortThread,
            &CBerthSerialPortThread::registerConnection);
    connect(this, &CBerthWorker::sig_unregisterConnection, m_pSerialPortThread,
            &CBerthSerialPortThread::unregisterConnection);
    m_pSerialPortThread->start(QThread::InheritPriority);
    m_pSerialPortThread->setPriority(QThread::HighestPriority);
    emit sig_berthConnected();
}

void CBerthWorker::DeleteSerialPortThread()
{
    APP_DEBUG(kBerthWorkerUnit, QString());
    if (!m_pSerialPortThread)
        return;
    emit sig_disconnectSerialPort();
    disconnect(this, nullptr, m_pSerialPortThread, nullptr);
    m_pSerialPortThread->quit();
    m_pSerialPortThread->wait();
    delete m_pSerialPortThread;
    m_pSerialPortThread = nullptr;
}

void CBerthWorker::ChangeSerialPort(QString sPortName)
{
    APP_DEBUG(kBerthWorkerUnit, QStringLiteral(": ") + sPortName + QStringLiteral(" - threadId: ") + currentThreadId());
    m_sPortName = sPortName;
    DeleteSerialPortThread();
    if (sPortName.isEmpty())
        return;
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
    m_bProductionMode = bMode;
    if (m_pSerialPortThread) {
        APP_DEBUG(kBerthWorkerUnit, QStringLiteral(": ") + (bMode ? QStringLiteral("true") : QStringLiteral("false")));
        m_pSerialPortThread->setProductionMode(bMode);
    }
}
