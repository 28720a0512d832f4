// berthLib: the docking station's library object, the concrete battery-tool facade of one station's serial port.
// INIT_Subscription creates and wires the components that serve the station (event-log stub, device stack,
// firmware image loader, battery tool manager, command-line stub) and starts their threads; init sets the unit
// and tightening-unit numbers and restarts the stack's listening; the station's serial link registers and
// unregisters its connection here; the three-argument parameter write may drop every stack connection afterwards.
// Every other battery-tool operation is the facade's. Its own messages are whole lines on standard output.
// The destructor ends the components in order (stack, image loader, manager, stubs) and deletes them: nothing it
// created outlives it, and no report reaches it once it has started to go.
// Thread rule: INIT_Subscription, init and setXmlBTFolder run on the owner's thread before the link is used;
// the link operations run on the serial thread; the reports arrive on the manager's and its sessions' threads.
#pragma once

#include "batterytool/BatteryToolVELU.h"
#include "framework/OMString.h"

#include <atomic>
#include <cstdint>

class EventLogStub;
class SystemCLIStub;

namespace TarnStackImplementationPkg {
class TarnStack;
}
namespace TarnImageLoaderImplementationPkg {
class TarnImageLoader;
}
namespace TarnStackSpecificationPkg {
class ITarnEthOverRs232Connection;
class ITarnEthOverRs232ConnectionCallback;
}
namespace BatteryToolTarnDeviceManagerImplementationPkg {
class BatteryToolTarnDeviceManager;
}

namespace berthLib_ImplementationPkg {

class berthLib : public BatteryToolVELU_Implementation::BatteryToolVELU {
public:
    // The stack's log port is the unit index plus this base.
    static constexpr int logPortBase = 6678;
    // init gives the stack the disconnect delay, link time-out and link-loss resends of BerthLibTimings for the
    // connections registered afterwards.
    // How long the destructor waits for the stack to end its connections (their sessions leave the manager).
    static constexpr int connectionsEndWaitMs = 10000;

    berthLib() = default;
    ~berthLib() override;
    berthLib(const berthLib&) = delete;
    berthLib& operator=(const berthLib&) = delete;

    using BatteryToolVELU::writeAllDeviceParameters;

    // Ends the stack's connections and waits (connectionsEndWaitMs at most) until their sessions have left the
    // manager. The owner calls it before it deletes the object: a session that closes reports through the
    // manager's callback, which must not reach an object already being destroyed. No new connection follows on
    // this object, so the connections do not wait out their disconnect delay (nor in the destructor).
    void endConnections();
    // As endConnections for an owner after which a new connection may follow on the same port: the connections
    // wait out their disconnect delay (the tool's reset time), so that the tool has let the link go before. Once
    // endsForGood (when given) is set meanwhile, no connection follows after all: the rest of the delay is not
    // waited out.
    void closeConnections(const std::atomic<bool>* endsForGood = nullptr);

    // False (after its line) when a component is missing.
    bool INIT_Subscription() override;
    // True when the stack listens again.
    bool init(int32_t iUnitIndex, int32_t iTuNumber, int32_t iOption) override;
    // The link layer's receive callback of the connection; null without a stack.
    virtual TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* registerEthOverRs232Connection(
        TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection, uint8_t uiMode, uint16_t uiDeviceType);
    // 1 without a manager, else the manager's answer (0).
    virtual int setXmlBTFolder(OMString sFolder);
    // Returns once the stack no longer uses the connection (it may be freed then), drops every stack connection
    // and reports the tool disconnected (status 5); nothing without a stack.
    virtual void unregisterEthOverRs232Connection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection);
    // The facade's write; with the flag, every stack connection is dropped afterwards. The facade's result.
    virtual int writeAllDeviceParameters(uint16_t uiDeviceType, OMString sParameters, bool bDeleteAllConnection);

    TarnStackImplementationPkg::TarnStack* getItsTarnStack() const { return itsTarnStack; }
    TarnImageLoaderImplementationPkg::TarnImageLoader* getItsTarnImageLoader() const { return itsTarnImageLoader; }
    EventLogStub* getItsEventLogStub() const { return itsEventLogStub; }
    SystemCLIStub* getItsSystemCLIStub() const { return itsSystemCLIStub; }
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolTarnDeviceManager* getItsBatteryToolTarnDeviceManager()
        const
    {
        return itsBatteryToolTarnDeviceManager;
    }

private:
    void waitForConnectionsEnd(const std::atomic<bool>* endsForGood = nullptr);

    TarnImageLoaderImplementationPkg::TarnImageLoader* itsTarnImageLoader = nullptr;
    TarnStackImplementationPkg::TarnStack* itsTarnStack = nullptr;
    EventLogStub* itsEventLogStub = nullptr;
    SystemCLIStub* itsSystemCLIStub = nullptr;
    // The manager that itsIBatteryToolManager of the facade points to; owned.
    BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolTarnDeviceManager* itsBatteryToolTarnDeviceManager
        = nullptr;
};

} // namespace berthLib_ImplementationPkg
