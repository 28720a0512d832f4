// CBerthSerialPortThread: the serial link of one docking station under the device stack's serial link layer. It
// owns the station's port and opens it on its own thread (run), sends the link frames that the link layer hands
// down (packetTransmit), cuts the received bytes into pieces that end with the link end marker FF FF FF and hands
// each piece to the link layer's receive callback (processDataRead), drops the tool's start-up banners and
// registers itself with the device stack through the docking station's library object.
// Thread rule: the object lives in the connection's thread, where its slots and processDataRead run; the port
// lives in the serial thread and is read, written, opened and closed there only: packetTransmit, called from the
// link layer's thread, hands its bytes to the serial thread and waits (bounded) for the write: a write not begun
// by then is cancelled, one begun is waited for, so that false means not written. takeArrived (any thread) has
// the serial thread read what the line holds, then this object's thread cut it and answer. The receive
// callback is never used after unregisterConnection has begun, and unregisterConnection waits for a hand-over
// in progress to end and, through the registry, for the stack to let go of the link (no send in progress or to
// come); run's end and the destructor unregister a link still registered, so the stack never holds a freed one.
#pragma once

#include "berth/SerialPort.h"
#include "client/ClientEnums.h"
#include "tarn/ITarnEthOverRs232Connection.h"
#include "tarn/ITarnEthOverRs232ConnectionCallback.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <mutex>

class BerthPortHandle;
class IBerthConnectionRegistry;

Q_DECLARE_INTERFACE(TarnStackSpecificationPkg::ITarnEthOverRs232Connection,
                    "TarnStackSpecificationPkg::ITarnEthOverRs232Connection")

class CBerthSerialPortThread : public QThread, public TarnStackSpecificationPkg::ITarnEthOverRs232Connection {
    Q_OBJECT
    Q_INTERFACES(TarnStackSpecificationPkg::ITarnEthOverRs232Connection)

public:
    // The link layer's receive buffer: no piece longer than this is handed up, none longer is held.
    static constexpr int kLinkBufferBytes = 1600;
    // Received bytes waiting for the connection's thread beyond this are dropped.
    static constexpr int kInboxBytes = 16 * kLinkBufferBytes;

    CBerthSerialPortThread(QObject* pParent, const QString& sPortName, SerialPort* pSerialPort,
                           IBerthConnectionRegistry* pBerthLib, bool bProductionMode, Enum_DeviceType eDeviceType);
    ~CBerthSerialPortThread() override;

    bool openComPort();
    void closeComPort();

    // The interface's operations in its order; only packetTransmit does anything.
    void setConnectionNumber(uint16_t uiNumber) override;
    void startReceiving() override;
    void stopReceiving() override;
    void setBaudRate(uint32_t uiBaudRate) override;
    bool packetTransmit(uint8_t* pBuffer, uint16_t uiLength) override;
    bool takeArrived(uint32_t uiTicket) override;
    bool setMasterMode(bool bMaster) override;
    bool setReplyTimeout(uint32_t uiTimeoutMs) override;
    void configurePort(uint32_t uiBaudRate, uint8_t uiDataBits, uint8_t uiParity, uint8_t uiStopBits) override;
    void setTransmitEnable(bool bEnable) override;
    void flushBuffers(uint8_t uiWhich) override;

    void setProductionMode(bool bProductionMode);
    // The handle told of the port's deletion before it happens (none by default); set before the thread starts.
    void setPortHandle(BerthPortHandle* pPortHandle);
    // How long packetTransmit waits for the serial thread's write (2000 ms by default).
    void setWriteTimeout(int iTimeoutMs);
    // The received bytes that processDataRead has cut so far (held, handed up or dropped).
    qint64 bytesProcessed() const;

signals:
    void sig_newLog(QString sLog);
    void sig_toolReconnected();

public slots:
    void connectSerialPort();
    void disconnectSerialPort();
    void registerConnection();
    void unregisterConnection();
    void processDataRead();

protected:
    void run() override;

private:
    // On the serial thread: takes what the port has into the inbox and asks the connection's thread to cut it.
    void readPort();
    bool writePort(const QByteArray& baBytes);
    void processRead(QByteArray data);
    void handOver(const QByteArray& baFrame);
    // On the connection's thread: what the serial thread has read is cut and handed up, then the ticket answered.
    void answerTake(uint32_t uiTicket);
    void trace(const char* pDirection, const QByteArray& baBytes);
    // Under m_portMutex: the port closed (when asked), released from the handle and deleted.
    void deletePort(bool bClose);

    std::mutex m_callbackMutex;
    TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* m_pCallback = nullptr;
    // Guards the pointer only (run deletes the port at its end); the port itself is used on the serial thread.
    mutable std::mutex m_portMutex;
    SerialPort* m_pSerialPort;
    BerthPortHandle* m_pPortHandle = nullptr;
    IBerthConnectionRegistry* m_pBerthLib;
    QByteArray m_baBuffer;
    QByteArray m_baStartHeader;
    QByteArray m_baEndMarker;
    QByteArray m_baFrame;
    std::atomic<bool> m_bProductionMode;
    std::atomic<bool> m_bConnected{false};
    Enum_DeviceType m_eDeviceType;
    bool m_bNoTrace = false;
    bool m_bDevMode = false;
    std::atomic<int> m_iWriteTimeoutMs{2000};
    // The reads of the serial thread not yet cut, each as it came from the port, and their byte count.
    std::mutex m_inboxMutex;
    QList<QByteArray> m_inbox;
    int m_iInboxBytes = 0;
    std::atomic<qint64> m_iBytesProcessed{0};
    std::mutex m_readMutex;
    QMetaObject::Connection m_readConnection;
};
