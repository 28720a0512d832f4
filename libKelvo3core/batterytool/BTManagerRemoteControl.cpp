#include "batterytool/BTManagerRemoteControl.h"

#include "batterytool/BatteryToolManagerTarnSession.h"
#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "toolstatus/AllLedsStatus.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

BTManagerRemoteControl::BTManagerRemoteControl(BatteryToolTarnDeviceManager& manager) : itsManager(manager) {}

int BTManagerRemoteControl::logFailure(const char* function, const char* message, int status, int line) const
{
    if (status != 0)
        itsManager.logError(function, message, line);
    return status;
}

// ---- Remote control and outputs ---------------------------------------------------------------------------------

int BTManagerRemoteControl::remoteControlPressTrigger()
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (itsManager.itsBatteryToolManagerTarnSession != nullptr)
        itsManager.itsBatteryToolManagerTarnSession->setBRemoteTriggerPressed(true);
    else
        itsManager.logError("remoteControlPressTrigger", Manager::missingSessionText(Manager::missingA));
    // The session's result watch presses the trigger on every check that finds no new result.
    return itsManager.startLoopWaitingForAResult();
}

int BTManagerRemoteControl::remoteControlUnpressTrigger()
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    BatteryToolManagerTarnSession* session = itsManager.itsBatteryToolManagerTarnSession;
    if (session == nullptr) {
        itsManager.logError("remoteControlUnpressTrigger", Manager::missingSessionText(Manager::missingA));
        return 1;
    }
    session->setBRemoteTriggerPressed(false);
    // The session's wait for a running tightening's result is bounded and ends when the tool disconnects.
    const int status = session->remoteControlUnpressTrigger();
    if (status == 0)
        session->send(new msgStopWaitingForAResult());
    else
        itsManager.logError("remoteControlUnpressTrigger", " remoteControlUnpressTrigger NOK!");
    return status;
}

int BTManagerRemoteControl::remoteControlPressTriggerFixture()
{
    return itsManager.forward("remoteControlPressTriggerFixture", Manager::missingA, [this](Session& s) {
        return logFailure("remoteControlPressTriggerFixture", " remoteControlPressTriggerFixture NOK!",
                          s.remoteControlPressTriggerFixture());
    });
}

int BTManagerRemoteControl::remoteControlUnpressTriggerFixture()
{
    return itsManager.forward("remoteControlUnpressTriggerFixture", Manager::missingA, [this](Session& s) {
        return logFailure("remoteControlUnpressTriggerFixture", " remoteControlUnpressTriggerFixture NOK!",
                          s.remoteControlUnpressTriggerFixture());
    });
}

int BTManagerRemoteControl::remoteControlSelectMode(uint32_t mode)
{
    return itsManager.forward("remoteControlSelectMode", Manager::missingA, [&](Session& s) {
        return logFailure("remoteControlSelectMode", " selectRemoteControlMode NOK!", s.selectRemoteControlMode(mode));
    });
}

int BTManagerRemoteControl::remoteControlSelectModeFixture(uint32_t mode)
{
    return itsManager.forward("remoteControlSelectModeFixture", Manager::missingA, [&](Session& s) {
        return logFailure("remoteControlSelectModeFixture", " selectRemoteControlMode NOK!",
                          s.selectRemoteControlModeFixture(mode));
    });
}

int BTManagerRemoteControl::setToolOutputsControl(uint32_t outputs)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (itsManager.itsBatteryToolManagerTarnSession == nullptr) {
        itsManager.logError("setToolOutputsControl", " setToolOutputsControl is NULL !");
        return 1;
    }
    return logFailure("setToolOutputsControl", " setToolOutputsControl NOK!",
                      itsManager.itsBatteryToolManagerTarnSession->setToolOutputsControl(outputs));
}

// ---- LEDs ---------------------------------------------------------------------------------------------------------

void BTManagerRemoteControl::setLed(int first, int second, int third, int fourth)
{
    // Under the lock: a disconnection on another thread may end the session meanwhile.
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (itsManager.itsBatteryToolManagerTarnSession != nullptr)
        itsManager.itsBatteryToolManagerTarnSession->setLed(first, second, third, fourth);
    else
        itsManager.logError("setLed", Manager::missingSessionText(Manager::missingA));
}

void BTManagerRemoteControl::setMultipleLeds(RhpBinary& pattern)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    AllLedsStatus leds;
    Enum_SerializationType form = SERIALIZATION_AUTODETECTION;
    if (!leds.unserialize(pattern, form)) {
        itsManager.logError("setMultipleLeds", " LedsPattern persistence error !");
        return;
    }
    if (itsManager.itsBatteryToolManagerTarnSession != nullptr)
        itsManager.itsBatteryToolManagerTarnSession->setMultipleLeds(&leds);
}

void BTManagerRemoteControl::setMultipleLeds(AllLedsStatus* leds)
{
    ScopeOMProtected guard(&itsManager.managerLock);
    guard.lock();
    if (leds != nullptr && itsManager.itsBatteryToolManagerTarnSession != nullptr)
        itsManager.itsBatteryToolManagerTarnSession->setMultipleLeds(leds);
}

// ---- Boot options and tasks ---------------------------------------------------------------------------------------

int BTManagerRemoteControl::setBootOptions(uint8_t option, uint32_t value)
{
    // The boot options are the stack session's own settings for the next load: setting them cannot fail.
    return itsManager.onStackSession("setBootOptions", [&](ITarnSession& stack) {
        stack.setBootOptions(option, value);
        return 0;
    });
}

int BTManagerRemoteControl::startTask(uint32_t channel, uint8_t task)
{
    return itsManager.onStackSession(
        "startTask", [&](ITarnSession& stack) { return stack.startTask(task, static_cast<uint8_t>(channel)); });
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
