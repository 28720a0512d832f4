// CBerthLib: the library object of one docking station as the program uses it: it holds the station's library
// object (BerthLibObject over berthLib: device stack, firmware loader and battery tool manager over the station's
// serial link), turns the manager's reports into signals for the connection, keeps whether a tool is connected
// and parses the tool's parameter text into a ToolParameters object. It is also the registry through which the
// station's serial thread registers its link with the stack.
// Thread rule: created, set up and deleted on the connection's thread; the reports arrive on the manager's threads
// and emit there; the two flags are atomics read from any thread; loadToolParameters runs on its caller's thread.
#pragma once

#include "berth/BerthLibObject.h"
#include "berth/IBerthConnectionRegistry.h"

#include <QObject>

#include <atomic>
#include <memory>

class ToolParameters;

class CBerthLib : public QObject, public IBerthConnectionRegistry {
    Q_OBJECT

public:
    // Over a library object of its own.
    CBerthLib();
    // Over pLibrary (a test's library object), owned from here on.
    explicit CBerthLib(std::unique_ptr<BerthLibObject> pLibrary);
    ~CBerthLib() override;
    CBerthLib(const CBerthLib&) = delete;
    CBerthLib& operator=(const CBerthLib&) = delete;

    // The library object: its facade serves the connection's tool operations.
    BerthLibObject& library() const { return *itsLibrary; }

    // The station's serial link, registered with the library object's stack.
    TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(
        TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection, uint8_t uiMode,
        uint16_t uiDeviceType) override;
    void unregisterEthOverRs232Connection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection) override;

    // ---- The manager's reports, as the library object hands them on
    // Status 1 sets the tool-connected flag, 5 clears it; every status is emitted, none once destroying.
    void reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DeviceStatusType eStatus,
                                const OMString& sInfo);
    void reportTMAStatus(TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& eStatus, RhpPositive uiProgress,
                         TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& eError);
    // The end of the tightening program (12) with the state set emits sig_tighteningFinished.
    void reportTighteningStatus(Enum_TighteningStatus eStatus, RhpBoolean bState);
    void reportToolTriggerStatus(uint16_t uiStatus);
    // The two trigger flags of a serialised VELUStatus become the trigger signals; no data, nothing.
    void reportSpindleStatus(RhpPositive uiDeviceId, const RhpBinary& data);
    void reportSupervisorStatus(RhpPositive uiDeviceId, RhpBinary* pData);

    // Parses the tool's parameter text into the one ToolParameters object (created on first use). False when the
    // text does not load; the object then keeps what it held before.
    bool loadToolParameters(const OMString& sParameters);
    // The parameters as last loaded; null before the first load.
    ToolParameters* toolParameters() const;

    bool isToolConnected() const { return m_bToolConnected.load(); }
    // Set by the connection once its event loop has ended: no status is reported from then on.
    void setDestroying(bool bDestroying) { m_bDestroying = bDestroying; }
    bool isDestroying() const { return m_bDestroying.load(); }

signals:
    void sig_TarnDeviceStatusReported(int status);
    void sig_statusReported(int status, int uiProgress);
    void sig_toolMainTriggerPushed(bool bPushed);
    void sig_toolDirectionTriggerPushed(bool bPushed);
    void sig_tighteningFinished();

private:
    std::unique_ptr<ToolParameters> m_pToolParameters;
    std::atomic<bool> m_bToolConnected{false};
    std::atomic<bool> m_bDestroying{false};
    // Last member: the library object goes first, before the flags its reports read.
    std::unique_ptr<BerthLibObject> itsLibrary;
};
