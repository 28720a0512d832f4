/*
 * Builds, restarts and tears down the communication components of one docking station.
 * INIT_Subscription creates them and wires them to each other, init then applies the unit's
 * numbers and timings to the stack, and the serial link adds and removes its connection in
 * between. The component pointers are the shared state: they are null until INIT_Subscription has
 * run, so the other methods test them first. Connections end on threads of their own, so closing
 * is a request to the stack followed by a bounded wait.
 */
#include "batterytool/berthLib.h"

#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "batterytool/BerthLibTimings.h"
#include "tarn/TarnImageLoader.h"
#include "tarn/TarnStack.h"
#include "utilities/EventLogStub.h"
#include "utilities/SystemCLIStub.h"

#include <chrono>
#include <iostream>
#include <thread>

using BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolTarnDeviceManager;
using TarnImageLoaderImplementationPkg::TarnImageLoader;
using TarnStackImplementationPkg::TarnStack;

namespace berthLib_ImplementationPkg {

// Also works on an object whose INIT_Subscription never ran: the pointers are then null, the
// guarded steps are skipped and deleting a null pointer does nothing.
berthLib::~berthLib()
{
    if (itsTarnStack != nullptr) {
        std::cout << "berthLib::~berthLib() >> stopDataStreamServer " << std::endl;
        itsTarnStack->stopDataStreamServer();
        std::cout << "berthLib::~berthLib() >> endAllConnections " << std::endl;
        itsTarnStack->endAllConnections();
        // The sessions close on their own threads and report through the manager's callback as they go: they
        // end before the callback is cleared, so that none reads it while it changes.
        waitForConnectionsEnd();
    }
    // The class name is spelled out because virtual dispatch no longer reaches a more derived
    // class during destruction. The report goes out before the callback is cleared.
    BatteryToolVELU::reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT,
                                            OMString(""));
    if (itsBatteryToolTarnDeviceManager != nullptr)
        itsBatteryToolTarnDeviceManager->setBatteryToolManagerCallBack(nullptr);
    std::cout << "berthLib::~berthLib destructor called DONE " << std::endl;

    // Producers first: the stack's connections have ended (their sessions left the manager) and the stack reports
    // no more; the loader stops calling the manager; then the manager's session and thread end; the stubs last.
    // Deleting the stack waits for the layers of its connections, which log into the event-log stub until they
    // have ended (they end on their own threads after leaving the stack's list).
    if (itsTarnStack != nullptr) {
        delete itsTarnStack;
        itsTarnStack = nullptr;
    }
    if (itsTarnImageLoader != nullptr) {
        itsTarnImageLoader->destroyThread();
        itsTarnImageLoader = nullptr;
    }
    // The facade holds a second pointer to the same manager; it is cleared before the manager is
    // deleted so that it does not dangle.
    setItsIBatteryToolManager(nullptr);
    if (itsBatteryToolTarnDeviceManager != nullptr) {
        itsBatteryToolTarnDeviceManager->shutdown(true);
        delete itsBatteryToolTarnDeviceManager;
        itsBatteryToolTarnDeviceManager = nullptr;
    }
    delete itsSystemCLIStub;
    itsSystemCLIStub = nullptr;
    delete itsEventLogStub;
    itsEventLogStub = nullptr;
}

// Returns normally even when the wait runs out, so returning is no proof that the connections are
// gone; the printed line is the sign of it.
void berthLib::endConnections()
{
    if (itsTarnStack == nullptr)
        return;
    itsTarnStack->endAllConnections();
    waitForConnectionsEnd();
}

// Uses deleteAllConnection where endConnections uses endAllConnections; this is what leaves the
// disconnect delay in force.
void berthLib::closeConnections(const std::atomic<bool>* endsForGood)
{
    if (itsTarnStack == nullptr)
        return;
    itsTarnStack->deleteAllConnection();
    waitForConnectionsEnd(endsForGood);
}

// Polls the stack about every 10 ms until its connections are gone or the time is up, so at most
// about 1000 rounds for 10000 ms. The steady clock keeps the limit unaffected by changes of the
// system time. The stack must exist: the callers test that first.
void berthLib::waitForConnectionsEnd(const std::atomic<bool>* endsForGood)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(connectionsEndWaitMs);
    // Makes the switch to the quick ending happen once per wait, although the flag is looked at in
    // each round.
    bool bEndedForGood = false;
    while (!itsTarnStack->areAllConnectionsDeleted() && std::chrono::steady_clock::now() < until) {
        if (!bEndedForGood && endsForGood != nullptr && endsForGood->load()) {
            // The connections still listed end without the rest of their disconnect delay.
            itsTarnStack->endAllConnections();
            bEndedForGood = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asked again because the loop also ends when the time is up.
    if (!itsTarnStack->areAllConnectionsDeleted())
        std::cout << "berthLib: the stack's connections did not end within " << connectionsEndWaitMs << " ms"
                  << std::endl;
}

// Run it once per object, because it overwrites the component pointers. The unit index and the
// tightening-unit number are used as they stand: with unit index 2 the stack gets log port 2 +
// 6678 = 6680. A later init moves the port with setLogPort, but the manager keeps the number given
// here.
bool berthLib::INIT_Subscription()
{
    std::cout << "berthLib::INIT_Subscription() " << std::endl;
    itsEventLogStub = new EventLogStub();
    itsTarnStack = new TarnStack(unitIndex + logPortBase);
    itsTarnImageLoader = new TarnImageLoader();
    itsBatteryToolTarnDeviceManager = new BatteryToolTarnDeviceManager(static_cast<unsigned>(tuNumber));
    setItsIBatteryToolManager(itsBatteryToolTarnDeviceManager);
    itsSystemCLIStub = new SystemCLIStub();
    if (itsTarnStack == nullptr || itsSystemCLIStub == nullptr || itsTarnImageLoader == nullptr
        || itsBatteryToolTarnDeviceManager == nullptr) {
        std::cout << "berthLib::INIT_Subscription() sub BatteryToolVELUOverEthernet components null pointer access"
                  << std::endl;
        return false;
    }
    itsTarnStack->clearRs485Flag();
    itsTarnStack->start();
    itsBatteryToolTarnDeviceManager->startBehavior();
    itsTarnImageLoader->startBehavior();
    itsTarnStack->setEventLog(itsEventLogStub);
    itsTarnImageLoader->setupSystemCLI(itsEventLogStub, itsSystemCLIStub);
    itsBatteryToolTarnDeviceManager->setupRelations(itsEventLogStub, itsTarnStack, itsSystemCLIStub,
                                                    itsTarnImageLoader);
    // Comes after the wiring, so that reports reach this object once the manager has its
    // relations.
    itsBatteryToolTarnDeviceManager->setBatteryToolManagerCallBack(this);
    std::cout << "berthLib::INIT_Subscription() TarnDeviceManager started ... " << std::endl;
    return true;
}

// Stores both numbers before testing the stack. A call made ahead of INIT_Subscription therefore
// answers false, yet its numbers are the ones INIT_Subscription then uses.
bool berthLib::init(int32_t iUnitIndex, int32_t iTuNumber, int32_t iOption)
{
    unitIndex = iUnitIndex;
    tuNumber = iTuNumber;
    if (itsTarnStack == nullptr)
        return false;
    itsTarnStack->stopDataStreamServer();
    itsTarnStack->deleteAllConnection();
    itsTarnStack->setLogPort(iUnitIndex + logPortBase);
    std::cout << "berthLib::init() restart listening  " << std::endl;
    itsTarnStack->setMaxRetries(BerthLibTimings::ms(BerthLibTimings::LinkLossResends));
    itsTarnStack->setTimeouts(BerthLibTimings::ms(BerthLibTimings::DisconnectDelay),
                              BerthLibTimings::ms(BerthLibTimings::LinkTimeout));
    // Option 0 means that setServer1 is not called; other values, negative ones included, are
    // passed on.
    if (iOption != 0)
        itsTarnStack->setServer1(true, iOption);
    return itsTarnStack->checkReady(0) == 0;
}

TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* berthLib::registerEthOverRs232Connection(
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection, uint8_t uiMode, uint16_t uiDeviceType)
{
    if (itsTarnStack == nullptr) {
        std::cout << "berthLib::registerEthOverRs232Connection() getItsTarnStack() null pointer access " << std::endl;
        return nullptr;
    }
    // The mode is cast because a uint8_t would be printed as a character and not as a number.
    std::cout << "BatteryToolVELU::registerEthOverRs232Connection() >> registerEthOverRs232Connection mode "
              << static_cast<int>(uiMode) << ", deviceType = " << uiDeviceType << std::endl;
    return itsTarnStack->registerEthOverRs232Connection(pConnection, uiMode, uiDeviceType);
}

// Goes through the facade's manager pointer, so it answers 1 until INIT_Subscription has set it.
int berthLib::setXmlBTFolder(OMString sFolder)
{
    IBatteryToolManager* manager = getItsIBatteryToolManager();
    if (manager == nullptr)
        return 1;
    return manager->setXmlBTFolder(sFolder);
}

void berthLib::unregisterEthOverRs232Connection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* pConnection)
{
    if (itsTarnStack == nullptr)
        return;
    // The caller frees the connection once this returns: the stack lets go of it first (its layers, which end
    // on their own threads, may still be ticking).
    itsTarnStack->releaseConnection(pConnection);
    std::cout << "berthLib::unregisterEthOverRs232Connection() >> stopDataStreamServer " << std::endl;
    itsTarnStack->stopDataStreamServer();
    std::cout << "berthLib::unregisterEthOverRs232Connection() >> deleteAllConnection " << std::endl;
    itsTarnStack->deleteAllConnection();
    reportTarnDeviceStatus(TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT, OMString(""));
}

// The cast to Enum_DeviceType selects the facade's two-argument overload; the number is not
// checked against the enumeration. The connections are dropped whatever the write answered, and
// the method does not wait for them to end.
int berthLib::writeAllDeviceParameters(uint16_t uiDeviceType, OMString sParameters, bool bDeleteAllConnection)
{
    const int result = writeAllDeviceParameters(static_cast<Enum_DeviceType>(uiDeviceType), sParameters);
    if (bDeleteAllConnection && itsTarnStack != nullptr) {
        std::cout << "berthLib::writeAllDeviceParameters() >> deleteAllConnection " << std::endl;
        itsTarnStack->deleteAllConnection();
    }
    return result;
}

} // namespace berthLib_ImplementationPkg
