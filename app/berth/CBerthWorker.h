// CBerthWorker: creates, starts, replaces and deletes the serial thread of one docking-station connection. The
// connection relays its own signals of the same names to the worker's, which drive the thread's slots.
// Thread rule: lives in the connection's thread; every operation is called there, but serialPortThread, which any
// thread may call (null from the moment a thread begins to be deleted).
#pragma once

#include "client/ClientEnums.h"

#include <QObject>
#include <QString>

#include <atomic>

class BerthPortHandle;
class CBerthSerialPortThread;
class IBerthConnectionRegistry;
class QThread;
class SerialPort;

class CBerthWorker : public QObject {
    Q_OBJECT

public:
    CBerthWorker(QThread* pThread, QString sPortName, SerialPort* pSerialPort, IBerthConnectionRegistry* pBerthLib,
                 bool bProductionMode, Enum_DeviceType eDeviceType);
    ~CBerthWorker() override;
    CBerthWorker(const CBerthWorker&) = delete;
    CBerthWorker& operator=(const CBerthWorker&) = delete;

    void CreateSerialPortThread();
    void DeleteSerialPortThread();
    void SetProductionMode(bool bMode);
    // The handle that names each port handed to a serial thread (none by default).
    void setPortHandle(BerthPortHandle* pPortHandle);

    // The running serial thread, null when there is none.
    CBerthSerialPortThread* serialPortThread() const;

signals:
    void sig_berthConnected();
    void sig_connectSerialPort();
    void sig_disconnectSerialPort();
    void sig_registerConnection();
    void sig_unregisterConnection();
    void sig_changeSerialPort(QString sPortName);

public slots:
    void ChangeSerialPort(QString sPortName);

private:
    // Read by the connection's callers on their threads (serialPortThread).
    std::atomic<CBerthSerialPortThread*> m_pSerialPortThread{nullptr};
    // Handed to the next thread, which owns it from then on.
    SerialPort* m_pSerialPort;
    BerthPortHandle* m_pPortHandle = nullptr;
    QString m_sPortName;
    IBerthConnectionRegistry* m_pBerthLib;
    bool m_bProductionMode;
    Enum_DeviceType m_eDeviceType;
};
