// BerthClient: the transfer's side of one docking station: connects the station on a port through the discovery
// (with one rescan of the serial ports when the tool has moved to another port), and reads the tool's battery
// level, result count and results by offset (0 the oldest), each result handed to sg_resultRead before the next
// one is read (sg_readingRecord names the offset of each record before it is read). A running read stops after the current result once onStopReading was called. A record that cannot
// be read while the tool still answers (the tool flags it as corrupted, or it fails its check or its read is
// refused and the tool then gives its count again) is reported through sg_recordNotRead and skipped: the read goes
// on with the next record, so one bad record does not hold back every later one. A read that the tool does not
// answer around ends the read with sg_error.
// Lives in the thread of the transfer that owns it; the discovery's operations run in the discovery's thread, and
// onBerthStatusChanged and onDeleteBerth are called directly from there. The connection is used under a lock
// that those slots take to clear it, so the discovery cannot delete it while a call into it is running.
#pragma once

#include "utils/AppLog.h"

#include "berth/BerthEnums.h"
#include "berth/berthInfo.h"

#include "framework/RhpTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class BerthConnection;
class Result;
class berthDiscovery;

class BerthClient : public QObject {
    Q_OBJECT

public:
    explicit BerthClient(QObject* parent = nullptr);
    ~BerthClient() override;

    void setBerthDiscovery(berthDiscovery* discovery);
    berthDiscovery* getBerthDiscovery() const;
    QString getPortName() const;
    // Whether a call into the discovery's thread that has not begun there is given up, and fails: the transfer
    // gives its calls up once its run is canceled, since the quit that cancels it then waits for the transfer's
    // thread on the discovery's without serving its calls. Checked before each call and at each onRunCanceled().
    // Set before the transfer's thread runs.
    void setCallsGiveUpWhen(std::function<bool()> givesUp);
    // For the checks: called on the caller's thread just before each call handed to the discovery's thread.
    // Empty: none.
    static void setDiscoveryCallHook(std::function<void()> hook);

    // Connects the station on port; when that fails and a serial number is given, rescans the serial ports and
    // tries the port where that tool is now, which is written into port. Success is told by sg_connected().
    void connection(QString& port, const QString& serial);
    bool getBerthInfo(berthInfo& info);
    Enum_DeviceRwResult getBatteryLevel(RhpPositive& uiLevel);
    bool getResultCount(RhpPositive& uiCount);
    // The transfer's maintenance services; -1 without a connection.
    Enum_DeviceRwResult enterMaintenanceMode();
    bool readResult(const int& offset);
    // Offsets first to last, both included.
    bool readResultPackage(const int& first, const int& last);
    // The offsets given, ascending, in one read.
    bool readResultOffsets(const std::vector<int>& offsets);
    // The newest n results.
    bool readAllResult(const int& n);

public slots:
    void onBerthStatusChanged(const berthInfo& berth);
    void onDeleteBerth(QString sPortName);
    void onStopReading();
    // From any thread: a call waiting for the discovery's thread looks again whether it is given up.
    void onRunCanceled();

signals:
    // Without a device status (no discovery, no connection) the second argument is -1.
    void sg_error(Enum_BerthClientErrorType eType, Enum_DeviceRwResult p_result = DEVICE_RW_NO_CONNECTION);
    void sg_connected();
    void sg_disconnected();
    void sg_resultRead(Result& p_resultTightening, bool p_bLast);
    // The record at offset is read next: its sg_resultRead or sg_recordNotRead follows, unless the read fails.
    void sg_readingRecord(int offset);
    // The record at offset could not be read, while the tool answered around it; the read goes on past it.
    void sg_recordNotRead(int offset, Enum_DeviceRwResult status);

private:
    // Runs call in the discovery's thread and waits for it (directly when that is this thread); false, with call
    // not run, when the call was given up (setCallsGiveUpWhen) or dropped unrun. For the thread checker too, the
    // call comes after what this thread did before it, and the return after the call.
    template <typename Call>
    bool callDiscovery(berthDiscovery* discovery, Call call);
    // Calls the discovery in its own thread and waits for the answer.
    bool discoveryConnect(const QString& port);
    bool discoveryBerthInfo(const QString& port, berthInfo& info);
    QString discoveryRescan(const QString& serial);

    void setConnection(BerthConnection* connection);
    // Runs call with the connection under the lock; false, with nothing called, without a connection.
    template <typename Call>
    bool withConnection(Call call);

    // Enters maintenance mode and reads the count there, as every read begins; logs and signals a failure of either.
    bool enterMaintenance(RhpPositive& count);
    // Leaves maintenance mode after a read; a lost link is told as an error unless a record's read failed and
    // told it already.
    void leaveMaintenance();
    // Clears the stop flag and the told failure at the start of a read.
    void beginRead();
    // Reads the count while in maintenance mode; logs and signals a failure.
    bool readCount(RhpPositive& uiCount);
    // What became of one record's read.
    enum EReadOutcome { READ_HANDED_OVER, READ_SKIPPED, READ_FAILED };
    // Reads and hands over one result; READ_FAILED after sg_error for a failed read, READ_SKIPPED after
    // sg_recordNotRead for a record that cannot be read while the tool answers.
    EReadOutcome readAndEmit(int offset, bool bLast);

    QPointer<berthDiscovery> m_pBerthDiscovery;
    struct CallWait;
    std::shared_ptr<CallWait> m_pCallWait;
    std::function<bool()> m_callsGiveUp;
    // Guarded by m_connectionMutex (a standard one: its waits order the threads for the thread checker too);
    // m_pConnectionObject tracks a connection that is also a QObject, so that one deleted without notice is not
    // used.
    BerthConnection* m_pBerthConnection = nullptr;
    QPointer<QObject> m_pConnectionObject;
    bool m_bConnectionTracked = false;
    std::recursive_mutex m_connectionMutex;
    QString m_sPort;
    std::atomic<bool> m_bStop{false};
    // A record's read failed in the current read, and sg_error told it.
    bool m_bReadFailureTold = false;
};
