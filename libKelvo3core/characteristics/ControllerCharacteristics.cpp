/*
 * Holds the characteristics of a controller and answers queries about them from a merge of two
 * records: the controller's own and that of an attached add-on device. INIT_Subscription must run
 * first, since it looks up the services, loads the controller's record, creates the two updaters
 * and builds the first merge. Loading an add-on hands all three records to the add-on updater, and
 * a detachment resets the add-on's part and merges again. Most getters then read the merged
 * record, so their answers can change whenever a device comes or goes. Changes of state reach
 * other code through three listener lists, each walked under its own publisher lock.
 */
#include "characteristics/ControllerCharacteristics.h"

#include "characteristics/ControllerCharacteristicsUpdater.h"
#include "characteristics/ControllerCharacteristicsUpdaterForAFDevice.h"
#include "configurator/IFileSystemManagerForOSKA.h"
#include "framework/OMResourceGuard.h"
#include "pubsub/ISubscriptionForUSBManager.h"
#include "pubsub/ISystemInfoManager.h"
#include "pubsub/IUsrInfoHandler.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "utilities/ISystemCLI.h"

namespace {
// Names the source of the log entries; the command group below has the same text but a separate
// use, so either can change without the other.
const char* const kControllerCharacteristicsUnit = "ControllerCharacteristics";
// Key under which the command callback is registered and later unregistered; both calls must use
// the same text, or the callback would stay registered after destruction.
const char* const kCommandGroup = "ControllerCharacteristics";
// Designation that isRuvexCompatibleWithController accepts for every controller type, 7 included.
const char* const kProductionRuvex = "ruvexProd";
// The controller type that takes only the essential add-on device.
constexpr int32_t kEssentialOnlyController = 7;
// The user information raised for an add-on device that does not suit the controller.
constexpr int32_t kUnsuitedRuvexInfo = 68;

// Calls notify on every listener of the publisher, in subscription order, under the publisher's lock.
// (The caller holds the lock; the list is walked as it was, so that a listener may leave it meanwhile.)
template <typename Listener, typename Notify>
void notifyAll(const OMList<Listener*>& listeners, Notify notify)
{
    // The copy holds pointers only, and each is dereferenced without a check, so null must not be
    // in the list. A listener that leaves during the walk is still called in this round if its
    // turn has not yet come.
    for (Listener* listener : OMList<Listener*>(listeners))
        notify(*listener);
}
} // namespace

// Construction itself looks up no service and creates no updater; that work waits for
// INIT_Subscription, which can report failure through its result.
ControllerCharacteristics::ControllerCharacteristics() = default;

// Takes the object apart in a fixed order: first it stops incoming USB events and commands, then
// it clears the borrowed pointers, and last it deletes the updaters that those events and commands
// might have used.
ControllerCharacteristics::~ControllerCharacteristics()
{
    // This call leaves itsISystemCLI set, which the unregistration just below relies on. If the
    // pointer were cleared here, the callback would never be removed.
    RESET_Subscription();
    // The command line must not call back into a service that is gone.
    if (itsISystemCLI != nullptr)
        itsISystemCLI->unregisterCallback(kCommandGroup);
    // Has to follow the unregistration, because it sets itsISystemCLI to null. It also drops the
    // two updater aliases before the objects behind them are deleted.
    clearRelations();
    releaseUpdaters();
}

// Deletes the updaters this object owns. Deleting null does nothing and both pointers are nulled
// afterwards, so repeated calls are harmless. The its... aliases are not touched here: the
// destructor clears them beforehand, and INIT_Subscription assigns them anew afterwards.
void ControllerCharacteristics::releaseUpdaters()
{
    delete ownedUpdater;
    delete ownedUpdaterForAFDevice;
    ownedUpdater = nullptr;
    ownedUpdaterForAFDevice = nullptr;
}

// Only forgets pointers and deletes nothing: the services belong to others, and the updaters are
// deleted through the owned pointers in releaseUpdaters.
void ControllerCharacteristics::clearRelations()
{
    itsControllerCharacteristicsUpdater = nullptr;
    itsControllerCharacteristicsUpdaterForAFDevice = nullptr;
    itsIFileSystemManagerForOSKA = nullptr;
    itsISystemCLI = nullptr;
    itsISystemInfoManager = nullptr;
}

// Connects the object to its services and fills the records. A missing service is logged and turns
// the result to false, but the remaining steps still run, so a false result can go with a partly
// working object whose getters already have data.
bool ControllerCharacteristics::INIT_Subscription()
{
    bool result = true;
    itsISystemCLI = SystemCLISpecificationPkg::ISystemCLI::getInstance();
    if (itsISystemCLI != nullptr) {
        // The group name is the handle for this registration; the destructor passes the same one
        // to unregister.
        itsISystemCLI->registerCallback(kCommandGroup, this);
    } else {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUnit, "INIT_Subscription", "ptr on ISystemCLI is NULL !");
        result = false;
    }
    itsISystemInfoManager = ISystemInfoManager::GetInstance();
    if (itsISystemInfoManager == nullptr) {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUnit, "INIT_Subscription", "itsISystemInfoManager is NULL");
        result = false;
    }
    itsIFileSystemManagerForOSKA = IFileSystemManagerForOSKA::GetInstance();
    if (itsIFileSystemManagerForOSKA == nullptr) {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUnit, "INIT_Subscription",
             "itsIFileSystemManagerForOSKA is NULL");
        result = false;
    }
    // The USB manager is not kept in a member; RESET_Subscription asks for the instance again when
    // it unsubscribes.
    if (ISubscriptionForUSBManager* usb = ISubscriptionForUSBManager::GetInstance()) {
        usb->subscribe(this);
    } else {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUnit, "INIT_Subscription",
             "pISubscriptionForUSBManager is NULL");
        result = false;
    }
    // Frees the updaters of an earlier call, so that running the initialisation twice does not
    // leak the first pair.
    releaseUpdaters();
    ownedUpdater = new ControllerCharacteristicsUpdater();
    itsControllerCharacteristicsUpdater = ownedUpdater;
    // The load stands to the left of && so that it runs even when an earlier step has failed. With
    // no command line service, for example, result is already false; the load still fills
    // itsCharacteristics, and true && false keeps the result false. With the operands swapped, the
    // load would be skipped.
    result = itsControllerCharacteristicsUpdater->LoadCharactController(itsCharacteristics) && result;
    ownedUpdaterForAFDevice = new ControllerCharacteristicsUpdaterForAFDevice();
    itsControllerCharacteristicsUpdaterForAFDevice = ownedUpdaterForAFDevice;
    // Must come after the load, since the merge reads itsCharacteristics. Until this point the
    // merged getters do not reflect the loaded values.
    rebuildMergedCharacteristics();
    return result;
}

// Forgets two services and ends the USB subscription. The updaters, the records and the command
// callback stay as they are, so the getters go on answering from the last merge.
void ControllerCharacteristics::RESET_Subscription()
{
    itsIFileSystemManagerForOSKA = nullptr;
    itsISystemInfoManager = nullptr;
    if (ISubscriptionForUSBManager* usb = ISubscriptionForUSBManager::GetInstance())
        usb->unsubscribe(this);
}

// Handles the loss of the add-on device. Listeners for the curve count are told in every case; the
// detachment event and the workgroup event go out only if the device had been found compatible.
// After a device that was refused, for example, bRuvexCompatible is false and only
// onCurvesCountChange is called.
void ControllerCharacteristics::sendRUVEXDetached()
{
    // Done before any listener is called, so that a listener that queries this object from its
    // callback already gets the values without the add-on.
    rebuildMergedCharacteristics();
    {
        // The enclosing block releases this lock before the next publisher's lock is taken, so
        // this method holds only one publisher lock at a time.
        OMResourceGuard<OMProtected> guard(ISubscriptionForCurvesCountChange::getPublisherLock());
        notifyAll(ISubscriptionForCurvesCountChange::getItsSubscribers(),
                  [](ListenerOnCurvesCountChange& listener) { listener.onCurvesCountChange(); });
    }
    if (bRuvexCompatible) {
        KLOG(Loggable::WARNING, kControllerCharacteristicsUnit, "sendRUVEXDetached", "RUVEX DISCONNECTED");
        // Takes and releases its own lock inside, which is why it is called before the guard for
        // the workgroup listeners is created.
        notifyAFDeviceDetached();
        OMResourceGuard<OMProtected> guard(
            ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange::getPublisherLock());
        notifyAll(ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange::getItsSubscribers(),
                  [](ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange& listener) {
                      listener.onSynchronousWorkgroupPrimaryAuthorizationChange();
                  });
    }
    // Cleared last: the condition above needs the old value, and listeners that call
    // getBRuvexCompatible during the notifications still see true. A second call without a new
    // compatibility check sends only the curve count event.
    bRuvexCompatible = false;
}

// Answers a command line request with text; errors are also returned as text, not thrown. Only the
// first argument is examined, so "gmc" followed by further words gives the same answer as "gmc"
// alone.
OMString ControllerCharacteristics::executeCommand(const std::vector<OMString>& arguments, void*)
{
    // Guards the call to front() below, which is undefined on an empty vector.
    if (arguments.empty())
        return OMString("Invalid number of parameters !");
    const OMString& command = arguments.front();
    // If the record cannot be stored, getSerialization returns an empty string and the reply
    // consists of the heading line alone.
    if (command == "getMergedConfig" || command == "gmc")
        return OMString("Merged controller characteristics \n") + getSerialization();
    // Recognised but always refused, with an answer that differs from the one for an unknown
    // command.
    if (command == "setCurrProt")
        return OMString("Operation not permitted");
    return OMString("Invalid command !");
}

OMString ControllerCharacteristics::getHelp()
{
    return OMString("ControllerCharacteristics commands:\nget Merged Controller characteristics      - gmc \n");
}

// Passes the updater the controller's record, the add-on record, the merged record and the
// addresses of the two state members, so that one call can bring them all up to date. While no
// updater is set, nothing happens and nothing is logged. No listener is told from here; that is
// the task of notifyAFDeviceCharacteristicsFound.
void ControllerCharacteristics::loadAFDeviceCharacteristics(int32_t argument)
{
    if (itsControllerCharacteristicsUpdaterForAFDevice != nullptr) {
        itsControllerCharacteristicsUpdaterForAFDevice->loadCharacteristics(
            argument, itsCharacteristics, itsAFDeviceCharacteristics, itsMergedCharacteristics, &iAFDeviceState,
            &bAFDeviceState);
    }
}

// Passes the query on to the add-on updater and answers 0 while there is none.
int32_t ControllerCharacteristics::queryAFDevice(int32_t argument)
{
    return itsControllerCharacteristicsUpdaterForAFDevice != nullptr
               ? itsControllerCharacteristicsUpdaterForAFDevice->queryDevice(argument)
               : 0;
}

// Store reports success with 0; any other value leads to the empty answer. The caller supplies the
// buffer and with it the name given at its construction.
OMString ControllerCharacteristics::serializationOf(Characteristics& record, MarkUpPSBuffer& buffer)
{
    // A failed store leaves no text of this record in the buffer: nothing is answered then.
    if (record.Store(&buffer) != 0)
        return OMString();
    return buffer.getBuffer();
}

// Uses a fresh buffer for each call, so the text of one request never mixes with that of an
// earlier one.
OMString ControllerCharacteristics::getSerialization()
{
    MarkUpPSBuffer buffer("ConfigFile");
    return serializationOf(itsMergedCharacteristics, buffer);
}

// Decides whether the add-on suits the controller, stores the verdict in bRuvexCompatible and
// returns it. Designation and controller type come from the merged record, so the device's data
// must be merged beforehand; serialNumber only goes into the message and has no influence on the
// verdict.
bool ControllerCharacteristics::isRuvexCompatibleWithController(const OMString& serialNumber)
{
    IUsrInfoHandler* userInfo = IUsrInfoHandler::GetInstance();
    // The handler is required even for a device that would suit, because this test comes before
    // the comparison.
    if (userInfo == nullptr) {
        KLOG(Loggable::ERROR, kControllerCharacteristicsUnit, "isRuvexCompatibleWithController",
             "pIUsrInfoHandler is NULL");
        return false;
    }
    const OMString designation = itsMergedCharacteristics.getSRuvexLongText();
    const int32_t controllerType = itsMergedCharacteristics.getUiControllerType();
    bool compatible = false;
    // Three cases, with the production designation first as it ignores the type. The essential
    // device suits type 7 only, and any other designation suits every type but 7. On type 3, for
    // example, the essential device is refused and an ordinary one accepted; on type 7 it is the
    // other way round.
    if (designation == kProductionRuvex)
        compatible = true;
    else if (designation == Characteristics::kEssentialRuvex)
        compatible = controllerType == kEssentialOnlyController;
    else
        compatible = controllerType != kEssentialOnlyController;
    // The user is informed only of a refusal; a suitable device passes without a message.
    if (!compatible) {
        int32_t code = kUnsuitedRuvexInfo;
        userInfo->sendUsrInfo(code, -1, -1, 0, "Type " + designation + " S/N " + serialNumber, -1);
    }
    // Kept for sendRUVEXDetached, which uses it to decide whether the detachment is announced to
    // all three groups of listeners.
    bRuvexCompatible = compatible;
    return compatible;
}

// Reports the outcome of a search for the add-on's characteristics: listeners get 1 if they were
// found and -1 if not, and only the second case is logged. The same callback also delivers 2 from
// notifyAFDeviceDetached, so listeners must tell three values apart.
void ControllerCharacteristics::notifyAFDeviceCharacteristicsFound(bool found)
{
    int32_t status = 1;
    if (!found) {
        status = -1;
        KLOG(Loggable::ERROR, kControllerCharacteristicsUnit, "notifyAFDeviceCharacteristicsFound",
             "RUVEX ERROR - ruvex characteristics not found");
    }
    OMResourceGuard<OMProtected> guard(ISubscriptionForControllerCharacteristics::getPublisherLock());
    notifyAll(ISubscriptionForControllerCharacteristics::getItsSubscribers(),
              [&status](ListenerOnControllerCharacteristics& listener) {
                  listener.onControllerCharacteristicsEvent(status);
              });
}

// Sends status 2 through the same listener list and lock as the found and not found events. The
// records are not changed here; sendRUVEXDetached has rebuilt them before it calls this.
void ControllerCharacteristics::notifyAFDeviceDetached()
{
    int32_t status = 2;
    OMResourceGuard<OMProtected> guard(ISubscriptionForControllerCharacteristics::getPublisherLock());
    notifyAll(ISubscriptionForControllerCharacteristics::getItsSubscribers(),
              [&status](ListenerOnControllerCharacteristics& listener) {
                  listener.onControllerCharacteristicsEvent(status);
              });
}

// Brings the merged record back to the controller's own data. The add-on record is reset first, so
// the merge takes in no values from a device loaded earlier; calling this while a device is in use
// would therefore drop its characteristics.
void ControllerCharacteristics::rebuildMergedCharacteristics()
{
    itsAFDeviceCharacteristics.ResetAttributes();
    itsMergedCharacteristics.ResetAttributes();
    itsMergedCharacteristics.Merge(itsCharacteristics, itsAFDeviceCharacteristics);
}

// Writes to the controller's own record and does not start a merge, which is why the matching
// getter reads that record too.
void ControllerCharacteristics::setBIsPowerOverEthernetAvailable(bool available)
{
    itsCharacteristics.setBIsPowerOverEthernetAvailable(available);
}

// Like most getters below, this reads the merged record directly, without a lock or a stored copy.
// A caller that keeps the value has to ask again after an add-on has been loaded or detached.
bool ControllerCharacteristics::getBActionOnNok()
{
    return itsMergedCharacteristics.getBActionOnNok();
}

bool ControllerCharacteristics::getBBMWProtocol()
{
    return itsMergedCharacteristics.getBBMWProtocol();
}

bool ControllerCharacteristics::getBBackup()
{
    return itsMergedCharacteristics.getBBackup();
}

bool ControllerCharacteristics::getBBrakeRundownCtrl()
{
    return itsMergedCharacteristics.getBBrakeRundownCtrl();
}

bool ControllerCharacteristics::getBBrakingCtrl()
{
    return itsMergedCharacteristics.getBBrakingCtrl();
}

bool ControllerCharacteristics::getBKelvo2HdlTool()
{
    return itsMergedCharacteristics.getBKelvo2HdlTool();
}

bool ControllerCharacteristics::getBKelvo2Spindle()
{
    return itsMergedCharacteristics.getBKelvo2Spindle();
}

bool ControllerCharacteristics::getBKelvo3HdlTool()
{
    return itsMergedCharacteristics.getBKelvo3HdlTool();
}

bool ControllerCharacteristics::getBKelvo3Spindle()
{
    return itsMergedCharacteristics.getBKelvo3Spindle();
}

bool ControllerCharacteristics::getBPlexrule()
{
    return itsMergedCharacteristics.getBPlexrule();
}

bool ControllerCharacteristics::getBKelvoPC()
{
    return itsMergedCharacteristics.getBKelvoPC();
}

bool ControllerCharacteristics::getBKelvonet()
{
    return itsMergedCharacteristics.getBKelvonet();
}

// Comes from a member rather than from a record; its address is handed to the add-on updater in
// loadAFDeviceCharacteristics.
bool ControllerCharacteristics::getBAFDeviceState()
{
    return bAFDeviceState;
}

bool ControllerCharacteristics::getBChryslerProtocol()
{
    return itsMergedCharacteristics.getBChryslerProtocol();
}

bool ControllerCharacteristics::getBVeltraneProtocolActivation()
{
    return itsMergedCharacteristics.getBVeltraneProtocolActivation();
}

// Gives the verdict of the last completed compatibility check, and false once sendRUVEXDetached
// has finished. It does not run the check itself.
bool ControllerCharacteristics::getBRuvexCompatible()
{
    return bRuvexCompatible;
}

bool ControllerCharacteristics::getBDistributedAP()
{
    return itsMergedCharacteristics.getBDistributedAP();
}

bool ControllerCharacteristics::getBDynamicAP()
{
    return itsMergedCharacteristics.getBDynamicAP();
}

bool ControllerCharacteristics::getBECompass()
{
    return itsMergedCharacteristics.getBECompass();
}

bool ControllerCharacteristics::getBEmbeddedFieldbuses()
{
    return itsMergedCharacteristics.getBEmbeddedFieldbuses();
}

bool ControllerCharacteristics::getBErgoStop()
{
    return itsMergedCharacteristics.getBErgoStop();
}

bool ControllerCharacteristics::getBFordProtocol()
{
    return itsMergedCharacteristics.getBFordProtocol();
}

bool ControllerCharacteristics::getBGMProtocol()
{
    return itsMergedCharacteristics.getBGMProtocol();
}

bool ControllerCharacteristics::getBHoldTorque()
{
    return itsMergedCharacteristics.getBHoldTorque();
}

bool ControllerCharacteristics::getBIPMProtocol()
{
    return itsMergedCharacteristics.getBIPMProtocol();
}

// Reads the controller's own record, not the merged one, so a value just set is visible at once
// without a new merge.
bool ControllerCharacteristics::getBIsPowerOverEthernetAvailable()
{
    return itsCharacteristics.getBIsPowerOverEthernetAvailable();
}

bool ControllerCharacteristics::getBJog()
{
    return itsMergedCharacteristics.getBJog();
}

bool ControllerCharacteristics::getBJumpStep()
{
    return itsMergedCharacteristics.getBJumpStep();
}

bool ControllerCharacteristics::getBLearningMode()
{
    return itsMergedCharacteristics.getBLearningMode();
}

bool ControllerCharacteristics::getBLoosAngleCtrl()
{
    return itsMergedCharacteristics.getBLoosAngleCtrl();
}

bool ControllerCharacteristics::getBLoosTorqueCtrl()
{
    return itsMergedCharacteristics.getBLoosTorqueCtrl();
}

bool ControllerCharacteristics::getBMercedesProtocol()
{
    return itsMergedCharacteristics.getBMercedesProtocol();
}

bool ControllerCharacteristics::getBMon2ndAngle()
{
    return itsMergedCharacteristics.getBMon2ndAngle();
}

bool ControllerCharacteristics::getBMon2ndPartAngle()
{
    return itsMergedCharacteristics.getBMon2ndPartAngle();
}

bool ControllerCharacteristics::getBMon2ndTorque()
{
    return itsMergedCharacteristics.getBMon2ndTorque();
}

bool ControllerCharacteristics::getBMonCurrent()
{
    return itsMergedCharacteristics.getBMonCurrent();
}

bool ControllerCharacteristics::getBMonOverAllAngle()
{
    return itsMergedCharacteristics.getBMonOverAllAngle();
}

bool ControllerCharacteristics::getBMonOverAllTime()
{
    return itsMergedCharacteristics.getBMonOverAllTime();
}

bool ControllerCharacteristics::getBMonRehit()
{
    return itsMergedCharacteristics.getBMonRehit();
}

bool ControllerCharacteristics::getBMonSlipOff()
{
    return itsMergedCharacteristics.getBMonSlipOff();
}

bool ControllerCharacteristics::getBMonStickSlip()
{
    return itsMergedCharacteristics.getBMonStickSlip();
}

bool ControllerCharacteristics::getBMonTime()
{
    return itsMergedCharacteristics.getBMonTime();
}

bool ControllerCharacteristics::getBMonTorqueRate()
{
    return itsMergedCharacteristics.getBMonTorqueRate();
}

bool ControllerCharacteristics::getBMonYieldPoint()
{
    return itsMergedCharacteristics.getBMonYieldPoint();
}

bool ControllerCharacteristics::getBMotorAutoSpeed()
{
    return itsMergedCharacteristics.getBMotorAutoSpeed();
}

bool ControllerCharacteristics::getBMotorCtlr2Speed()
{
    return itsMergedCharacteristics.getBMotorCtlr2Speed();
}

bool ControllerCharacteristics::getBMotorCtlr3Speed()
{
    return itsMergedCharacteristics.getBMotorCtlr3Speed();
}

bool ControllerCharacteristics::getBOneAccessPoint()
{
    return itsMergedCharacteristics.getBOneAccessPoint();
}

bool ControllerCharacteristics::getBOpenProtocol()
{
    return itsMergedCharacteristics.getBOpenProtocol();
}

bool ControllerCharacteristics::getBPrevalingBw()
{
    return itsMergedCharacteristics.getBPrevalingBw();
}

bool ControllerCharacteristics::getBPrevalingFw()
{
    return itsMergedCharacteristics.getBPrevalingFw();
}

bool ControllerCharacteristics::getBPsetRemoteProg()
{
    return itsMergedCharacteristics.getBPsetRemoteProg();
}

bool ControllerCharacteristics::getBPsetsAPsOnRuvex()
{
    return itsMergedCharacteristics.getBPsetsAPsOnRuvex();
}

bool ControllerCharacteristics::getBQuickStep()
{
    return itsMergedCharacteristics.getBQuickStep();
}

bool ControllerCharacteristics::getBRemoteProg()
{
    return itsMergedCharacteristics.getBRemoteProg();
}

bool ControllerCharacteristics::getBResultsOnRuvex()
{
    return itsMergedCharacteristics.getBResultsOnRuvex();
}

bool ControllerCharacteristics::getBSeatingDetection()
{
    return itsMergedCharacteristics.getBSeatingDetection();
}

bool ControllerCharacteristics::getBSelfTapAdv()
{
    return itsMergedCharacteristics.getBSelfTapAdv();
}

bool ControllerCharacteristics::getBSelfTapStd()
{
    return itsMergedCharacteristics.getBSelfTapStd();
}

bool ControllerCharacteristics::getBSimpleAP()
{
    return itsMergedCharacteristics.getBSimpleAP();
}

bool ControllerCharacteristics::getBSocketRelease()
{
    return itsMergedCharacteristics.getBSocketRelease();
}

bool ControllerCharacteristics::getBStaticAP()
{
    return itsMergedCharacteristics.getBStaticAP();
}

bool ControllerCharacteristics::getBStepSynchro()
{
    return itsMergedCharacteristics.getBStepSynchro();
}

bool ControllerCharacteristics::getBSynchronousWorkgroup()
{
    return itsMergedCharacteristics.getBSynchronousWorkgroup();
}

// A listener that asks for this in onSynchronousWorkgroupPrimaryAuthorizationChange after a
// detachment gets the value of the rebuilt merge.
bool ControllerCharacteristics::getBSynchronousWorkgroupPrimary()
{
    return itsMergedCharacteristics.getBSynchronousWorkgroupPrimary();
}

bool ControllerCharacteristics::getBTightAngleCtrl()
{
    return itsMergedCharacteristics.getBTightAngleCtrl();
}

bool ControllerCharacteristics::getBTightTorqueCtrl()
{
    return itsMergedCharacteristics.getBTightTorqueCtrl();
}

bool ControllerCharacteristics::getBTightTorqueRate()
{
    return itsMergedCharacteristics.getBTightTorqueRate();
}

bool ControllerCharacteristics::getBTightTqAndAngleCtrl()
{
    return itsMergedCharacteristics.getBTightTqAndAngleCtrl();
}

bool ControllerCharacteristics::getBTightTqOrAngleCtrl()
{
    return itsMergedCharacteristics.getBTightTqOrAngleCtrl();
}

bool ControllerCharacteristics::getBTightYieldPt()
{
    return itsMergedCharacteristics.getBTightYieldPt();
}

bool ControllerCharacteristics::getBToolCalib()
{
    return itsMergedCharacteristics.getBToolCalib();
}

bool ControllerCharacteristics::getBToolCalibComplete()
{
    return itsMergedCharacteristics.getBToolCalibComplete();
}

bool ControllerCharacteristics::getBQuorral()
{
    return itsMergedCharacteristics.getBQuorral();
}

bool ControllerCharacteristics::getBTorqueSynchro()
{
    return itsMergedCharacteristics.getBTorqueSynchro();
}

bool ControllerCharacteristics::getBToyotaProtocol()
{
    return itsMergedCharacteristics.getBToyotaProtocol();
}

bool ControllerCharacteristics::getBVWXMLProtocol()
{
    return itsMergedCharacteristics.getBVWXMLProtocol();
}

bool ControllerCharacteristics::getBVibrationOnNok()
{
    return itsMergedCharacteristics.getBVibrationOnNok();
}

bool ControllerCharacteristics::getBVirtualCable()
{
    return itsMergedCharacteristics.getBVirtualCable();
}

bool ControllerCharacteristics::getBVolvoSJC()
{
    return itsMergedCharacteristics.getBVolvoSJC();
}

bool ControllerCharacteristics::getBWebserver()
{
    return itsMergedCharacteristics.getBWebserver();
}

bool ControllerCharacteristics::getBZeroTorqueAngle()
{
    return itsMergedCharacteristics.getBZeroTorqueAngle();
}

// Numeric counterpart of getBAFDeviceState, passed to the updater in the same call.
int32_t ControllerCharacteristics::getIAFDeviceState()
{
    return iAFDeviceState;
}

OMString ControllerCharacteristics::getSRuvexCustomer()
{
    return itsMergedCharacteristics.getSRuvexCustomer();
}

// This is the text that the compatibility check compares with the known designations and quotes in
// the message to the user.
OMString ControllerCharacteristics::getSRuvexLongText()
{
    return itsMergedCharacteristics.getSRuvexLongText();
}

OMString ControllerCharacteristics::getSRuvexShortText()
{
    return itsMergedCharacteristics.getSRuvexShortText();
}

OMString ControllerCharacteristics::getSVersionNumberArg()
{
    return itsMergedCharacteristics.getSVersionNumberArg();
}

// The compatibility check reads the same field and compares it with kEssentialOnlyController.
int32_t ControllerCharacteristics::getUiControllerType()
{
    return itsMergedCharacteristics.getUiControllerType();
}

int32_t ControllerCharacteristics::getUiRuvexModel()
{
    return itsMergedCharacteristics.getUiRuvexModel();
}

int32_t ControllerCharacteristics::getUiRuvexVersion()
{
    return itsMergedCharacteristics.getUiRuvexVersion();
}

// The result is a signed number despite the Ui in the name, and it is passed on as stored, without
// a range check.
int32_t ControllerCharacteristics::getUiMaxNbOfEvents()
{
    return itsMergedCharacteristics.getUiMaxNbOfEvents();
}

int32_t ControllerCharacteristics::getUiMaxTessenConfig()
{
    return itsMergedCharacteristics.getUiMaxTessenConfig();
}

int32_t ControllerCharacteristics::getUiMaxSynchronousWorkgroupTessenConfig()
{
    return itsMergedCharacteristics.getUiMaxSynchronousWorkgroupTessenConfig();
}

int32_t ControllerCharacteristics::getUiNbInternalInput()
{
    return itsMergedCharacteristics.getUiNbInternalInput();
}

int32_t ControllerCharacteristics::getUiNbInternalOutput()
{
    return itsMergedCharacteristics.getUiNbInternalOutput();
}

int32_t ControllerCharacteristics::getUiNbMaxAP()
{
    return itsMergedCharacteristics.getUiNbMaxAP();
}

int32_t ControllerCharacteristics::getUiNbMaxAPLoaded()
{
    return itsMergedCharacteristics.getUiNbMaxAPLoaded();
}

int32_t ControllerCharacteristics::getUiNbMaxBatchCount()
{
    return itsMergedCharacteristics.getUiNbMaxBatchCount();
}

// Listeners called through onCurvesCountChange on a detachment already find the rebuilt value
// here.
int32_t ControllerCharacteristics::getUiNbMaxCurve()
{
    return itsMergedCharacteristics.getUiNbMaxCurve();
}

int32_t ControllerCharacteristics::getUiNbMaxDrives()
{
    return itsMergedCharacteristics.getUiNbMaxDrives();
}

int32_t ControllerCharacteristics::getUiNbMaxDrivesPerPowerbox()
{
    return itsMergedCharacteristics.getUiNbMaxDrivesPerPowerbox();
}

int32_t ControllerCharacteristics::getUiNbMaxGeoLocPosition()
{
    return itsMergedCharacteristics.getUiNbMaxGeoLocPosition();
}

int32_t ControllerCharacteristics::getUiNbMaxGeoLocPositionLoaded()
{
    return itsMergedCharacteristics.getUiNbMaxGeoLocPositionLoaded();
}

int32_t ControllerCharacteristics::getUiNbMaxGeoLocPositionVersion()
{
    return itsMergedCharacteristics.getUiNbMaxGeoLocPositionVersion();
}

int32_t ControllerCharacteristics::getUiNbMaxPowerbox()
{
    return itsMergedCharacteristics.getUiNbMaxPowerbox();
}

int32_t ControllerCharacteristics::getUiNbMaxPset()
{
    return itsMergedCharacteristics.getUiNbMaxPset();
}

int32_t ControllerCharacteristics::getUiNbMaxPsetLoaded()
{
    return itsMergedCharacteristics.getUiNbMaxPsetLoaded();
}

int32_t ControllerCharacteristics::getUiNbMaxPsetVersions()
{
    return itsMergedCharacteristics.getUiNbMaxPsetVersions();
}

int32_t ControllerCharacteristics::getUiNbMaxResults()
{
    return itsMergedCharacteristics.getUiNbMaxResults();
}

int32_t ControllerCharacteristics::getUiNbMaxResultsAP()
{
    return itsMergedCharacteristics.getUiNbMaxResultsAP();
}

int32_t ControllerCharacteristics::getUiNbMaxSpindle()
{
    return itsMergedCharacteristics.getUiNbMaxSpindle();
}

// The only limit that is not returned as stored: it goes through boundNbMaxStep first. It may
// therefore differ from the value in the text of getSerialization, which comes straight from the
// merged record.
int32_t ControllerCharacteristics::getUiNbMaxStep()
{
    return boundNbMaxStep(itsMergedCharacteristics.getUiNbMaxStep());
}

int32_t ControllerCharacteristics::getUiNbMaxSynchronousWorkgroupTools()
{
    return itsMergedCharacteristics.getUiNbMaxSynchronousWorkgroupTools();
}

int32_t ControllerCharacteristics::getUiOpenProtocolV2Level()
{
    return itsMergedCharacteristics.getUiOpenProtocolV2Level();
}

int32_t ControllerCharacteristics::getUiNbMaxBTTU()
{
    return itsMergedCharacteristics.getUiNbMaxBTTU();
}

int32_t ControllerCharacteristics::getUiNbMaxBTTUStationMixed()
{
    return itsMergedCharacteristics.getUiNbMaxBTTUStationMixed();
}

int32_t ControllerCharacteristics::getUiNbMaxBTTUInternalAP()
{
    return itsMergedCharacteristics.getUiNbMaxBTTUInternalAP();
}

// Read as a field of its own; nothing here computes it from the other TU limits or checks it
// against them.
int32_t ControllerCharacteristics::getUiNbMaxTotalTU()
{
    return itsMergedCharacteristics.getUiNbMaxTotalTU();
}

int32_t ControllerCharacteristics::getUiNbMaxTU()
{
    return itsMergedCharacteristics.getUiNbMaxTU();
}
