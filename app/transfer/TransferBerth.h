// TransferBerth: the transfer of battery tools on docking stations. Each controller entry is one tool, addressed
// by the name of its station's serial port; the tool becomes a controller of the results database with the single
// tightening unit -1 (TransferBerthRegistration.cpp), and only its tightening results are read, by the
// retriever of action 4. The transfer connects the station through its own docking-station client (one rescan of
// the serial ports when the first try fails, a time-out from the settings), asks the user before a long read from
// a tool whose battery is low, and turns the retriever's read requests into the client's reads.
// Loop thread only: created without parent and moved to its manager's worker thread with its client and timer;
// the discovery's signals reach it queued.
#pragma once

#include "utils/AppLog.h"

#include "berth/BerthEnums.h"
#include "berth/berthInfo.h"
#include "transfer/Transfer.h"

#include "framework/RhpTypes.h"

#include <memory>

class BerthClient;
class RepeatedLogRecords;
class QTimer;
class RetrieverBerthTighteningResult;
class berthDiscovery;

class TransferBerth : public Transfer {
    Q_OBJECT

public:
    // The requests of this source.
    enum EBerthRequest : int {
        REQUEST_CONTROLLER = 1,
        REQUEST_RESULT_COUNT = 12,
        REQUEST_READ_RESULTS = 13,
        REQUEST_TEST_READ = 14,
        REQUEST_CHECK_BATTERY = 27
    };
    // A read of more results than this checks the battery first; a level at or below the low level asks the user.
    static constexpr int kBatteryCheckAbove = 1000;
    static constexpr RhpPositive kLowBatteryLevel = 24;
    // Controller types of a battery tool.
    static constexpr int kToolType = 50;
    static constexpr int kWirelessToolType = 51;
    // The error notice of a failed read, which skips the tool.
    static constexpr int kErrorRead = 13;

    TransferBerth(CommunicationStack* communicationStack, TransferContext* context, StorageStack* storageStack,
                  ItemRetriever** retrievers, QObject* parent = nullptr);
    ~TransferBerth() override;

    void processRequest(RequestObject* request) override;
    void transferFinished() override;

    void setBerthDiscovery(berthDiscovery* discovery);
    BerthClient* client() const { return m_pBerthClient; }

    void processTighteningResultRequest(const int& first, const int& last);
    void processTighteningResultRequestTest(const int& first, const int& last);
    void checkBatteryLevel(const int& first, const int& last);
    // Turns the tool of the connected station into the current controller and stores it with its unit.
    void readControllerParameter();
    // Inserts the row of the tool's tightening unit: number -1, empty name.
    bool storeNewTighteningUnit();
    using Transfer::storeNewTighteningUnit;

signals:
    void sg_lowBatteryAnswer();
    void sg_lowBattery(berthInfo berth);

public slots:
    void doTransfer() override;
    void onAddBerth(const berthInfo& berth);
    void onBerthClientConnected();
    void onBerthClientDisconnected();
    void onBerthClientError(Enum_BerthClientErrorType eType, Enum_DeviceRwResult eResult);
    void onConnectionTimeout();
    void onLowBatteryAnswer(bool p_bContinue);

protected:
    void connectSourceSignals() override;
    // Asks the user whether to update the stored controller at sPath; the wait ends with the answer (or with the
    // worker thread's end: no answer, taken as no). True only when the answer came and accepted.
    bool askUpdate(const QString& sPath);

private:
    void requestConnection();
    RetrieverBerthTighteningResult* resultRetriever() const;
    // Runs the client's read for the offsets; false when it failed or the offsets are not a range.
    bool readResults(const int& first, const int& last);
    void pushReadRequest(const int& first, const int& last);
    // Records the context error of a failed device step for the current controller.
    void addDeviceError(int code, Enum_DeviceRwResult eResult);
    BerthClient* m_pBerthClient;
    QTimer* m_pConnectionTimer;
    bool m_bContinue = false;
    bool m_bLowBatteryAnswered = false;
    bool m_bRetried = true;
    bool m_bWaiting = false;
    int m_iCurrentRequest = 0;
    // While the transfer runs: a warning that the tools' library gives for every result is logged once, with its
    // count at the end.
    std::unique_ptr<RepeatedLogRecords> m_pRepeatedLogRecords;
};
