// IBatteryToolVELU_Common: the common battery-tool operations of the tool platform towards the application's
// docking-station connection. Each operation that reaches the tool calls the battery tool device manager's
// operation of the same meaning and answers its status (0 done); without a manager it logs
// "getItsIBatteryToolManager() is NULL" and fails.
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

// The record types of its operations are those of the manager's interface.
#include "toolframes/Enum_BTAPIVersion.h"
#include "batterytool/IBatteryToolManager.h"

#include <cstdint>

namespace BatteryToolVELU_Interface {

// The application side calls these operations through this base, so adding, removing or retyping
// one means changing each implementing class with it: everything but the destructor is pure
// virtual. Most operations share one shape: the status is the return value and the data comes back
// through reference arguments. Check the status before using those arguments, because this
// interface does not say what they hold after a failure.
class IBatteryToolVELU_Common {
public:
    // Virtual, so that an object deleted through a pointer to this base runs the destructor of its
    // real class.
    virtual ~IBatteryToolVELU_Common() = default;

    // The level comes back through the reference and the status is the return value, so a level of
    // 0 and a status of 0 are separate answers.
    virtual int getBatteryLevel(uint32_t& level) = 0;
    virtual int getBatteryVoltage(RhpPositive& voltage) = 0;
    // Answers the number itself and not a status, so a caller must not compare the result with 0
    // to learn whether the call worked.
    virtual int32_t getSessionNumber() = 0;
    // Counterpart of sendStartGyroCalibration: that one only starts the calibration, while the
    // state and the progress are fetched here by separate calls.
    virtual int getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression) = 0;
    // Fills four separate int references, which the compiler cannot tell apart: keep the argument
    // order, as swapped variables would still compile.
    virtual bool getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                           int& gyroVersion)
        = 0;
    // The tuning status: the tool reports its factory reset there.
    virtual int getResetFactoryStatus(RhpPositive& status, RhpPositive& progression) = 0;
    virtual int getUsrInfo(UsrInfoBT& info) = 0;
    // The client's start values; false when the client could not start.
    virtual bool init(int32_t toolId, int32_t tighteningUnitNumber, int32_t third) = 0;
    // Answers yes or no about one version, with no status beside it.
    virtual bool isAPIHandled(Enum_BTAPIVersion apiVersion) = 0;
    virtual int readAPListGUID(UniqueIdentifier& identifier) = 0;
    virtual int readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                             uint16_t& value4, uint16_t& value5)
        = 0;
    virtual int readCustomizedProtocol(UniqueIdentifier& identifier) = 0;
    virtual int readLocalProgramListGUID(UniqueIdentifier& identifier) = 0;
    // The program and the reverse parameters are references to pointers: the implementation can
    // change where the caller's own pointers point. The tool parameters are filled into an object
    // that the caller provides.
    virtual int readPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                          RunReverseParam*& runReverse)
        = 0;
    // Overload for a caller that wants the program alone. A class that declares one of the two
    // forms hides the other for calls made through that class, unless it declares both or adds a
    // using declaration.
    virtual int readPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program) = 0;
    virtual int readPSetListGUID(UniqueIdentifier& identifier) = 0;
    virtual int readRAListGUID(UniqueIdentifier& identifier) = 0;
    virtual int readRemovableAcccessoryParameters(uint16_t accessoryNumber, RemovableAccessory& accessory) = 0;
    virtual int readStaticOrDynamicToolParameters(OMString& parameters) = 0;
    virtual int readTUParameter(TUConfig& config) = 0;
    virtual int readTUParameterForLunetAdvanced(TUConfig& config) = 0;
    // Has no output argument, so the return value is all that the caller gets directly.
    virtual int readToolStatus() = 0;
    // Arguments taken by pointer, as here, can be null as far as the signature goes; the reference
    // arguments of the read operations cannot.
    virtual int sendAP(AssemblyProcess* process, bool inRam) = 0;
    virtual int sendAPListGUID(UniqueIdentifier* identifier) = 0;
    virtual int sendBatchAction(uint16_t action, uint16_t value) = 0;
    virtual int sendCurveAck(UniqueIdentifier* identifier) = 0;
    // Names the curve by its index, where sendCurveAck names it by its unique identifier.
    virtual int sendCurveAckByIndex(int32_t curveIndex) = 0;
    virtual int sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content) = 0;
    virtual int sendDeleteAP(RhpPositive apNumber) = 0;
    virtual int sendDeleteAllTightCode() = 0;
    virtual int sendDeleteCurves(uint8_t subKind, bool kindFlag, uint16_t count) = 0;
    virtual int sendDeleteLocalProgram(RhpPositive programNumber) = 0;
    virtual int sendDeletePSet(RhpPositive psetNumber) = 0;
    virtual int sendDeleteRemovableAccessory(RhpPositive accessoryNumber) = 0;
    virtual int sendDeleteTightCode(OMList<uint32_t>& tightCodes) = 0;
    virtual int sendFlushAllResult() = 0;
    virtual int sendGetBatteryInfos(uint32_t& batteryType, uint32_t& batteryVersion, uint32_t& third, uint32_t& fourth)
        = 0;
    virtual int sendGetBatterySerialNumber(OMString& serialNumber) = 0;
    virtual int sendGetResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO,
                                   bool& bCurveByType, uint32_t& uiNbTotalResult)
        = 0;
    virtual int sendGetSelectedPset(PSetSelectBT& selection) = 0;
    virtual int sendGetToolContext(ToolContextBT& context) = 0;
    // Fills two lists and three counters; the bool tells the caller about the third counter, so
    // look at it before using counter3.
    virtual int sendGetToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                                 uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter)
        = 0;
    virtual int sendGetToolLock(ToolLocksBT& locks) = 0;
    virtual int sendGetToolMutex(uint32_t& mutex) = 0;
    // Holds the tool in maintenance mode for remote control.
    virtual void sendInitModeForRemoteControl() = 0;
    virtual int sendLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet) = 0;
    virtual int sendLocalProgramListGUID(UniqueIdentifier* identifier) = 0;
    virtual int sendNewTightCode(IdentifierInfo& info) = 0;
    virtual int sendPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                         RemovableAccessoryForBT* accessory)
        = 0;
    // Takes the same four arguments as sendPSet and adds a report object through which the
    // implementation can tell more than the status does.
    virtual int sendPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                         RemovableAccessoryForBT* accessory, CheckReport* report)
        = 0;
    virtual int sendPSetListGUID(UniqueIdentifier* identifier) = 0;
    virtual int sendRAListGUID(UniqueIdentifier* identifier) = 0;
    // The seventh and the fourth readings of the driver's converter; both -1 when they cannot be read.
    virtual int sendReadADCDriver3(RhpInteger& seventh, RhpInteger& fourth) = 0;
    virtual int sendReadAPIVersion(OMString& apiVersionText, OMString& versionByteText) = 0;
    virtual int sendReadAPList(APListBT& list) = 0;
    virtual int sendReadCurve(bool kindFlag, Curve& curve, uint32_t value) = 0;
    virtual int sendReadCurveCorrupted(bool kindFlag, uint8_t acknowledge) = 0;
    virtual int sendReadPSetList(PSetListBT& list) = 0;
    virtual int sendReadPSetListForCalibration(PSetBTForCalibrationList& list) = 0;
    virtual int sendReadResult(Result& result, uint32_t& corrupted, uint32_t index) = 0;
    virtual int sendReadResultCorrupted(uint32_t resultNumber) = 0;
    virtual int sendReadTraces(OMString* traces) = 0;
    virtual int sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory) = 0;
    virtual int sendResultAck(UniqueIdentifier* identifier) = 0;
    virtual int sendSelectAP(APSelectBT* selection) = 0;
    virtual int sendSelectPSet(PSetSelectBT* selection) = 0;
    virtual int sendSelectPsetInCalibrationMode(RhpPositive psetNumber) = 0;
    virtual int sendSetToolLock(ToolLocksBT* locks) = 0;
    // Takes 16 bits, while sendGetToolMutex hands back 32: a wider value read there does not fit
    // here unchanged.
    virtual int sendSetToolMutex(uint16_t value) = 0;
    // Stores the client's tool id; reaches no manager.
    virtual void setToolId(int32_t toolId) = 0;
    virtual int sendStartAcknowledge(uint16_t first, uint16_t second) = 0;
    virtual int sendStartGyroCalibration() = 0;
    virtual int sendStartSubscription() = 0;
    virtual int sendStopSubscription() = 0;
    virtual int sendTUParameter(TUConfig* config) = 0;
    virtual int sendTUParameterForLunetAdvanced(TUConfig* config) = 0;
    virtual int sendUpdateTime() = 0;
    virtual int sendUsrInfo(UsrInfoBT* info) = 0;
};

} // namespace BatteryToolVELU_Interface
