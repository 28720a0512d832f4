// BatteryToolAPIAdapter: the battery tool session's single way to its record codecs. Built for one interface
// version, it creates for each of the 54 record kinds the newest codec whose layout is not newer than that version
// (one selection table: record kind, first version, codec class) and leaves a kind without a layout empty. Every
// build and extract goes through it: with a codec the call is passed on with its arguments unchanged, without one
// the operation logs and answers its "not handled" result. It also answers what the version can do (function codes,
// tight-code counts). The codecs are created in the constructor, never replaced, and deleted in the destructor.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "toolframes/Enum_BTAPIVersion.h"
#include "toolframes/Enum_BTToolEvent.h"

#include <cstddef>
#include <cstdint>

class BTFrameADCDriver3;
class BTFrameAPList;
class BTFrameAPSelect;
class BTFrameAPStatus;
class BTFrameAckCurve;
class BTFrameAckGUID;
class BTFrameAckResult;
class BTFrameAssemblyProcess;
class BTFrameAssemblyProcessInRAM;
class BTFrameBatchAction;
class BTFrameBatteryInfo;
class BTFrameCommModule;
class BTFrameCurve;
class BTFrameCustomizedProtocolInfo;
class BTFrameDataMarker;
class BTFrameDisplayButtonsStatus;
class BTFrameFormatNand;
class BTFrameGetGyroCalibStatus;
class BTFrameGetTuningStatus;
class BTFrameIdentifier;
class BTFrameLiveResult;
class BTFrameLocalProgram;
class BTFrameMotorParameters;
class BTFramePSet;
class BTFramePSetList;
class BTFramePSetSelect;
class BTFrameRemoteControlModeSelect;
class BTFrameRemoteControlModeSelectFixture;
class BTFrameRemoteControlPsetLoad;
class BTFrameRemoteControlStart;
class BTFrameRemoteControlStartFixture;
class BTFrameRemovableAccessoryParameter;
class BTFrameResult;
class BTFrameResultCount;
class BTFrameSAPProtocol;
class BTFrameScreenTestSelect;
class BTFrameSendNetworkParameters;
class BTFrameSetLegacyMode;
class BTFrameSetMaintenanceMode;
class BTFrameSetWirelessMode;
class BTFrameStartStopTuning;
class BTFrameTUConfig;
class BTFrameTightCode;
class BTFrameTighteningCounter;
class BTFrameToolContext;
class BTFrameToolEvent;
class BTFrameToolLocks;
class BTFrameToolMaxAcceleration;
class BTFrameToolMaxTorque;
class BTFrameToolMinTorque;
class BTFrameToolOutputs;
class BTFrameToolType;
class BTFrameTorqueFilterFrequency;
class BTFrameUsrInfo;
class ADCDriver3BT;
class APListBT;
class APSelectBT;
class AssemblyProcess;
class CheckReport;
struct CommModuleInfo;
class Curve;
class Cycle;
class CycleParameterPerSpindle;
class MotorParameters;
class PSetBTInfos;
class PSetListBT;
class PSetSelectBT;
class RemovableAccessory;
class Result;
class RunReverseParam;
class SpindlePrgForBT;
class TUConfig;
class TightCode;
class ToolContextBT;
class ToolLocksBT;
class ToolParameters;
class UniqueIdentifier;
class UsrInfoBT;

class BatteryToolAPIAdapter : public virtual Loggable {
public:
    // One row of the selection table: the member it fills, the first interface version of the codec class and
    // the class's name; create stores a new object of the class in the member.
    struct SelectionRow {
        const char* member;
        uint32_t firstVersion;
        const char* codecClass;
        void (*create)(BatteryToolAPIAdapter& adapter);
    };

    explicit BatteryToolAPIAdapter(const Enum_BTAPIVersion& version);
    BatteryToolAPIAdapter(const BatteryToolAPIAdapter&) = delete;
    BatteryToolAPIAdapter& operator=(const BatteryToolAPIAdapter&) = delete;
    virtual ~BatteryToolAPIAdapter();

    virtual int32_t buildFrameCustomizedProtocolInfo(RhpBinary& aBuffer, const UniqueIdentifier& identifier,
                                                     uint16_t value, const RhpBinary& protocolData);
    virtual bool buildFrameCommModule(RhpBinary& aBuffer, const CommModuleInfo& module);
    virtual int32_t extractFrameCommModule(const RhpBinary& aBuffer, CommModuleInfo& module);

    // The selection table, kinds in member order, versions rising within a kind.
    static const SelectionRow* selectionRows();
    static size_t selectionRowCount();

    Enum_BTAPIVersion getTAPIVersion() const { return tAPIVersion; }
    const BTFrameAPList* getItsBTFrameAPList() const { return itsBTFrameAPList; }
    const BTFrameAPSelect* getItsBTFrameAPSelect() const { return itsBTFrameAPSelect; }
    const BTFrameAckCurve* getItsBTFrameAckCurve() const { return itsBTFrameAckCurve; }
    const BTFrameAckGUID* getItsBTFrameAckGUID() const { return itsBTFrameAckGUID; }
    const BTFrameAckResult* getItsBTFrameAckResult() const { return itsBTFrameAckResult; }
    const BTFrameAssemblyProcess* getItsBTFrameAssemblyProcess() const { return itsBTFrameAssemblyProcess; }
    const BTFrameBatchAction* getItsBTFrameBatchAction() const { return itsBTFrameBatchAction; }
    const BTFrameCurve* getItsBTFrameCurve() const { return itsBTFrameCurve; }
    const BTFrameCustomizedProtocolInfo* getItsBTFrameCustomizedProtocolInfo() const
    {
        return itsBTFrameCustomizedProtocolInfo;
    }
    const BTFrameDisplayButtonsStatus* getItsBTFrameDisplayButtonsStatus() const
    {
        return itsBTFrameDisplayButtonsStatus;
    }
    const BTFrameFormatNand* getItsBTFrameFormatNand() const { return itsBTFrameFormatNand; }
    const BTFrameGetTuningStatus* getItsBTFrameGetTuningStatus() const { return itsBTFrameGetTuningStatus; }
    const BTFrameIdentifier* getItsBTFrameIdentifier() const { return itsBTFrameIdentifier; }
    const BTFrameLocalProgram* getItsBTFrameLocalProgram() const { return itsBTFrameLocalProgram; }
    const BTFramePSet* getItsBTFramePSet() const { return itsBTFramePSet; }
    const BTFramePSetList* getItsBTFramePSetList() const { return itsBTFramePSetList; }
    const BTFramePSetSelect* getItsBTFramePSetSelect() const { return itsBTFramePSetSelect; }
    const BTFrameRemoteControlModeSelect* getItsBTFrameRemoteControlModeSelect() const
    {
        return itsBTFrameRemoteControlModeSelect;
    }
    const BTFrameRemoteControlPsetLoad* getItsBTFrameRemoteControlPsetLoad() const
    {
        return itsBTFrameRemoteControlPsetLoad;
    }
    const BTFrameRemoteControlStart* getItsBTFrameRemoteControlStart() const { return itsBTFrameRemoteControlStart; }
    const BTFrameRemovableAccessoryParameter* getItsBTFrameRemovableAccessoryParameter() const
    {
        return itsBTFrameRemovableAccessoryParameter;
    }
    const BTFrameResult* getItsBTFrameResult() const { return itsBTFrameResult; }
    const BTFrameScreenTestSelect* getItsBTFrameScreenTestSelect() const { return itsBTFrameScreenTestSelect; }
    const BTFrameSendNetworkParameters* getItsBTFrameSendNetworkParameters() const
    {
        return itsBTFrameSendNetworkParameters;
    }
    const BTFrameSetMaintenanceMode* getItsBTFrameSetMaintenanceMode() const { return itsBTFrameSetMaintenanceMode; }
    const BTFrameStartStopTuning* getItsBTFrameStartStopTuning() const { return itsBTFrameStartStopTuning; }
    const BTFrameTUConfig* getItsBTFrameTUConfig() const { return itsBTFrameTUConfig; }
    const BTFrameToolContext* getItsBTFrameToolContext() const { return itsBTFrameToolContext; }
    const BTFrameToolLocks* getItsBTFrameToolLocks() const { return itsBTFrameToolLocks; }
    const BTFrameUsrInfo* getItsBTFrameUsrInfo() const { return itsBTFrameUsrInfo; }
    const BTFrameADCDriver3* getItsBTFrameADCDriver3() const { return itsBTFrameADCDriver3; }
    const BTFrameDataMarker* getItsBTFrameDataMarker() const { return itsBTFrameDataMarker; }
    const BTFrameMotorParameters* getItsBTFrameMotorParameters() const { return itsBTFrameMotorParameters; }
    const BTFrameTightCode* getItsBTFrameTightCode() const { return itsBTFrameTightCode; }
    const BTFrameTighteningCounter* getItsBTFrameTighteningCounter() const { return itsBTFrameTighteningCounter; }
    const BTFrameToolMaxAcceleration* getItsBTFrameToolMaxAcceleration() const { return itsBTFrameToolMaxAcceleration; }
    const BTFrameToolMaxTorque* getItsBTFrameToolMaxTorque() const { return itsBTFrameToolMaxTorque; }
    const BTFrameToolMinTorque* getItsBTFrameToolMinTorque() const { return itsBTFrameToolMinTorque; }
    const BTFrameToolType* getItsBTFrameToolType() const { return itsBTFrameToolType; }
    const BTFrameTorqueFilterFrequency* getItsBTFrameTorqueFilterFrequency() const
    {
        return itsBTFrameTorqueFilterFrequency;
    }
    const BTFrameAPStatus* getItsBTFrameAPStatus() const { return itsBTFrameAPStatus; }
    const BTFrameAssemblyProcessInRAM* getItsBTFrameAssemblyProcessInRAM() const
    {
        return itsBTFrameAssemblyProcessInRAM;
    }
    const BTFrameBatteryInfo* getItsBTFrameBatteryInfo() const { return itsBTFrameBatteryInfo; }
    const BTFrameCommModule* getItsBTFrameCommModule() const { return itsBTFrameCommModule; }
    const BTFrameGetGyroCalibStatus* getItsBTFrameGetGyroCalibStatus() const { return itsBTFrameGetGyroCalibStatus; }
    const BTFrameLiveResult* getItsBTFrameLiveResult() const { return itsBTFrameLiveResult; }
    const BTFrameRemoteControlModeSelectFixture* getItsBTFrameRemoteControlModeSelectFixture() const
    {
        return itsBTFrameRemoteControlModeSelectFixture;
    }
    const BTFrameRemoteControlStartFixture* getItsBTFrameRemoteControlStartFixture() const
    {
        return itsBTFrameRemoteControlStartFixture;
    }
    const BTFrameResultCount* getItsBTFrameResultCount() const { return itsBTFrameResultCount; }
    const BTFrameSAPProtocol* getItsBTFrameSAPProtocol() const { return itsBTFrameSAPProtocol; }
    const BTFrameSetLegacyMode* getItsBTFrameSetLegacyMode() const { return itsBTFrameSetLegacyMode; }
    const BTFrameSetWirelessMode* getItsBTFrameSetWirelessMode() const { return itsBTFrameSetWirelessMode; }
    const BTFrameToolEvent* getItsBTFrameToolEvent() const { return itsBTFrameToolEvent; }
    const BTFrameToolOutputs* getItsBTFrameToolOutputs() const { return itsBTFrameToolOutputs; }

    // Builds. A flag result is the codec's; a status result 0 when built, 1 when the codec refused.
    bool buildFrameAP(RhpBinary& aBuffer, const AssemblyProcess& process);
    int32_t buildFrameAPInRAM(RhpBinary& aBuffer, const AssemblyProcess& process);
    bool buildFrameAPSelect(RhpBinary& aBuffer, const APSelectBT& selection);
    int32_t buildFrameAPStatus(RhpBinary& aBuffer, uint16_t word1, const UniqueIdentifier& identifier, uint16_t word2,
                               uint16_t word3, uint16_t word4, uint16_t word5);
    bool buildFrameAckCurve(RhpBinary& aBuffer, const int32_t& curveNumber);
    bool buildFrameAckGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier);
    bool buildFrameAckResult(RhpBinary& aBuffer, const int32_t& resultNumber);
    int32_t buildFrameBatchAction(RhpBinary& aBuffer, const int32_t& action, int32_t value);
    int32_t buildFrameDataMarker(RhpBinary& aBuffer, const UniqueIdentifier& identifier);
    int32_t buildFrameAPListGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier);
    int32_t buildFrameLocalProgramListGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier);
    int32_t buildFramePSetListGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier);
    int32_t buildFrameRAListGUID(RhpBinary& aBuffer, const UniqueIdentifier& identifier);
    int32_t buildFrameDisplayButtonsStatus(RhpBinary& aBuffer);
    bool buildFrameEraseLiveResult(RhpBinary& aBuffer);
    bool buildFrameFormatNand(OMList<RhpBinary>& records, uint16_t value);
    int32_t buildFrameLocalProgram(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool,
                                   int32_t spindleNumber, CheckReport& report, const RunReverseParam& runReverse);
    int32_t buildFrameLocalProgram(RhpBinary& aBuffer, Cycle& program, const ToolParameters& tool,
                                   int32_t spindleNumber, CheckReport& report);
    bool buildFrameMotorParameters(RhpBinary& aBuffer, const MotorParameters& motor, const ToolParameters& tool);
    int32_t buildFramePSet(RhpBinary& aBuffer, const SpindlePrgForBT& program, const RunReverseParam& runReverse,
                           const CycleParameterPerSpindle& spindleParameters, const ToolParameters& tool);
    bool buildFramePSetSelect(RhpBinary& aBuffer, const PSetSelectBT& selection);
    bool buildFrameRemoteControlModeSelect(RhpBinary& aBuffer, uint32_t mode);
    bool buildFrameRemoteControlModeSelectFixture(RhpBinary& aBuffer, uint32_t mode);
    int32_t buildFrameRemoteControlPsetLoad(RhpBinary& aBuffer, uint32_t psetNumber);
    bool buildFrameRemoteControlStart(RhpBinary& aBuffer, bool release, uint16_t value);
    bool buildFrameRemoteControlStartFixture(RhpBinary& aBuffer, bool release);
    bool buildFrameRemovableAccessoryParameter(RhpBinary& aBuffer, const RemovableAccessory& accessory);
    bool buildFrameSAPProtocol(RhpBinary& aBuffer);
    int32_t buildFrameScreenTestSelect(RhpBinary& aBuffer, uint32_t image);
    int32_t buildFrameSendNetworkParameters(RhpBinary& aBuffer, uint32_t value1, uint32_t value2, uint32_t value3);
    int32_t buildFrameSetLegacyMode(RhpBinary& aBuffer, bool legacy);
    int32_t buildFrameSetMaintenanceMode(RhpBinary& aBuffer, bool enter, const OMList<uint32_t>& services);
    int32_t buildFrameStartGyroCalibration();
    int32_t buildFrameStartStopTuning(RhpBinary& aBuffer, bool start);
    bool buildFrameTUConfig(RhpBinary& aBuffer, const TUConfig& config);
    int32_t buildFrameTightCode(RhpBinary& aBuffer, const TightCode& code);
    bool buildFrameToolEvent(RhpBinary& aBuffer, const OMList<Enum_BTToolEvent>& first,
                             const OMList<Enum_BTToolEvent>& second);
    bool buildFrameToolLocks(OMList<RhpBinary>& records, const ToolLocksBT& locks);
    bool buildFrameToolMaxAcceleration(RhpBinary& aBuffer, uint32_t value1, uint32_t value2, uint32_t value3,
                                       uint32_t value4);
    bool buildFrameToolMaxTorque(RhpBinary& aBuffer, bool pulseSupported, double torque1, double torque2,
                                 double torque3, double torque4);
    bool buildFrameToolMinTorque(RhpBinary& aBuffer, double torque1, double torque2);
    int32_t buildFrameToolOutputs(RhpBinary& aBuffer, uint32_t outputs);
    bool buildFrameToolType(RhpBinary& aBuffer, uint32_t family, uint32_t type, bool flag1, bool flag2, bool flag3,
                            bool flag4, bool flag5);
    bool buildFrameTorqueFilterFrequency(RhpBinary& aBuffer, uint32_t frequency1, uint32_t frequency2);
    bool buildFrameUsrInfo(RhpBinary& aBuffer, const UsrInfoBT& info);
    bool buildFrameWirelessMode(RhpBinary& aBuffer, bool standalone);

    // Extracts: frame status codes.
    int32_t extractBTFrameIdentifier(OMString& text, const RhpBinary& aBuffer);
    int32_t extractFrameADCDriver3(ADCDriver3BT& readings, const RhpBinary& aBuffer);
    int32_t extractFrameAP(AssemblyProcess& process, const RhpBinary& aBuffer);
    int32_t extractFrameAPInRAM(AssemblyProcess& process, const RhpBinary& aBuffer);
    int32_t extractFrameAPList(APListBT& list, const RhpBinary& aBuffer);
    int32_t extractFrameAPSelect(APSelectBT& selection, const RhpBinary& aBuffer);
    int32_t extractFrameAPStatus(uint16_t& word1, UniqueIdentifier& identifier, uint16_t& word2, uint16_t& word3,
                                 uint16_t& word4, uint16_t& word5, const RhpBinary& aBuffer);
    int32_t extractFrameBatteryInfos(const RhpBinary& aBuffer, uint32_t& batteryType, uint32_t& batteryVersion,
                                     uint32_t& value3, uint32_t& value4);
    int32_t extractFrameCurve(Curve& curve, const RhpBinary& aBuffer, ToolParameters& tool, int32_t unitNumber,
                              int32_t spindleNumber);
    int32_t extractFrameCustomizedProtocolInfo(UniqueIdentifier& identifier, const RhpBinary& aBuffer);
    int32_t extractFrameDataMarker(UniqueIdentifier& identifier, const RhpBinary& aBuffer);
    int32_t extractFrameAPListGUID(UniqueIdentifier& identifier, const RhpBinary& aBuffer);
    int32_t extractFrameLocalProgramListGUID(UniqueIdentifier& identifier, const RhpBinary& aBuffer);
    int32_t extractFramePSetListGUID(UniqueIdentifier& identifier, const RhpBinary& aBuffer);
    int32_t extractFrameRAListGUID(UniqueIdentifier& identifier, const RhpBinary& aBuffer);
    int32_t extractFrameDisplayButtonsStatus(const RhpBinary& aBuffer, bool& button1, bool& button2, bool& button3,
                                             bool& button4, bool& button5, bool& button6, bool& button7);
    int32_t extractFrameGetGyroCalibrationStatus(uint32_t& status1, uint32_t& status2, const RhpBinary& aBuffer);
    int32_t extractFrameGetTuningStatus(uint32_t& status1, uint32_t& status2, const RhpBinary& aBuffer);
    int32_t extractFrameLiveResult(Result& result, const RhpBinary& aBuffer, const ToolParameters& tool,
                                   int32_t unitNumber, int32_t spindleNumber);
    int32_t extractFrameLocalProgram(Cycle*& program, int32_t spindleNumber, const RhpBinary& aBuffer,
                                     const ToolParameters& tool, RunReverseParam& runReverse);
    int32_t extractFrameLocalProgram(Cycle*& program, int32_t spindleNumber, const RhpBinary& aBuffer);
    int32_t extractFrameMotorParameters(const RhpBinary& aBuffer, MotorParameters& motor, const ToolParameters& tool);
    int32_t extractFramePSetList(PSetListBT& list, const RhpBinary& aBuffer);
    int32_t extractFramePSetSelect(PSetSelectBT& selection, const RhpBinary& aBuffer);
    int32_t extractFramePsetInfos(const RhpBinary& aBuffer, PSetBTInfos& infos);
    int32_t extractFrameRemoteControlPsetLoad(uint32_t& psetNumber, const RhpBinary& aBuffer);
    int32_t extractFrameRemovableAccessoryParameter(RemovableAccessory& accessory, const RhpBinary& aBuffer);
    int32_t extractFrameResult(Result& result, const RhpBinary& aBuffer, ToolParameters& tool, int32_t unitNumber,
                               int32_t spindleNumber, int32_t& corrupted);
    int32_t extractFrameResultCount(uint32_t& results, uint32_t& okCurves, uint32_t& nokCurves, bool& curvesByType,
                                    uint32_t& total, const RhpBinary& aBuffer);
    int32_t extractFrameSAPProtocol(const RhpBinary& aBuffer, OMString& text);
    int32_t extractFrameTUConfig(const RhpBinary& aBuffer, TUConfig& config);
    int32_t extractFrameTightCode(const RhpBinary& aBuffer, TightCode& code);
    int32_t extractFrameTighteningCounter(const RhpBinary& aBuffer, uint32_t& tightenings, uint32_t& pulses);
    int32_t extractFrameToolContext(ToolContextBT& context, const RhpBinary& aBuffer);
    int32_t extractFrameToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                                  uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter,
                                  const RhpBinary& aBuffer);
    int32_t extractFrameToolEventCounters(uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                                          bool& hasThirdCounter, const RhpBinary& aBuffer);
    int32_t extractFrameToolLocks(ToolLocksBT& locks, const RhpBinary& aBuffer);
    int32_t extractFrameToolMaxAcceleration(const RhpBinary& aBuffer, uint32_t& value1, uint32_t& value2,
                                            uint32_t& value3, uint32_t& value4);
    int32_t extractFrameToolMaxTorque(const RhpBinary& aBuffer, bool pulseSupported, double& torque1, double& torque2,
                                      double& torque3, double& torque4);
    int32_t extractFrameToolMinTorque(const RhpBinary& aBuffer, double& torque1, double& torque2);
    int32_t extractFrameToolType(const RhpBinary& aBuffer, uint32_t& family, uint32_t& type, bool& flag1, bool& flag2,
                                 bool& flag3, bool& flag4, bool& flag5);
    int32_t extractFrameTorqueFilterFrequency(const RhpBinary& aBuffer, uint32_t& frequency1, uint32_t& frequency2);
    int32_t extractFrameUsrInfo(UsrInfoBT& info, const RhpBinary& aBuffer);
    int32_t extractFrameWirelessMode(const RhpBinary& aBuffer, bool& standalone);

    // Checks.
    bool checkCurveSize(uint32_t size);
    bool checkResultSize(uint32_t size);
    int32_t isCustomizedProtocolHandled();

    // What the interface version can do (none of these logs).
    bool isFunctionHandled(const uint32_t& functionCode) const;
    bool isAPIVersionAbove35() const;
    bool isAPIVersionAbove36() const;
    bool isAPIVersionAbove40() const;
    bool isAPIVersionAbove41() const;
    bool isAPIVersionAbove42() const;
    bool isAPIVersionAbove43() const;
    bool isAPIVersionAbove44() const;
    bool isAPIVersionAbove46() const;
    bool isAPIVersionAbove48() const;
    bool isAPIVersionAbove56() const;
    bool isAPIVersionAbove57() const;
    int32_t getNbTightCode() const;
    void getMinimumAPIForFunctions(int32_t& tightCodeVersion, int32_t& liveResultVersion, int32_t& tightCodeCount,
                                   int32_t& gyroVersion) const;
    bool isTightCodeHandled(uint32_t& tightCodeCount, bool deletedByCommand) const;

private:
    bool isAPIVersionAbove(uint32_t version) const;
    void select();
    void logMessage(int32_t level, const char* method, const OMString& message) const;
    void logMissing(int32_t level, const char* method, const char* message) const;
    void logMissingForAPI(const char* method, const char* member) const;

    BTFrameAPList* itsBTFrameAPList = nullptr;
    BTFrameAPSelect* itsBTFrameAPSelect = nullptr;
    BTFrameAckCurve* itsBTFrameAckCurve = nullptr;
    BTFrameAckGUID* itsBTFrameAckGUID = nullptr;
    BTFrameAckResult* itsBTFrameAckResult = nullptr;
    BTFrameAssemblyProcess* itsBTFrameAssemblyProcess = nullptr;
    BTFrameBatchAction* itsBTFrameBatchAction = nullptr;
    BTFrameCurve* itsBTFrameCurve = nullptr;
    BTFrameCustomizedProtocolInfo* itsBTFrameCustomizedProtocolInfo = nullptr;
    BTFrameDisplayButtonsStatus* itsBTFrameDisplayButtonsStatus = nullptr;
    BTFrameFormatNand* itsBTFrameFormatNand = nullptr;
    BTFrameGetTuningStatus* itsBTFrameGetTuningStatus = nullptr;
    BTFrameIdentifier* itsBTFrameIdentifier = nullptr;
    BTFrameLocalProgram* itsBTFrameLocalProgram = nullptr;
    BTFramePSet* itsBTFramePSet = nullptr;
    BTFramePSetList* itsBTFramePSetList = nullptr;
    BTFramePSetSelect* itsBTFramePSetSelect = nullptr;
    BTFrameRemoteControlModeSelect* itsBTFrameRemoteControlModeSelect = nullptr;
    BTFrameRemoteControlPsetLoad* itsBTFrameRemoteControlPsetLoad = nullptr;
    BTFrameRemoteControlStart* itsBTFrameRemoteControlStart = nullptr;
    BTFrameRemovableAccessoryParameter* itsBTFrameRemovableAccessoryParameter = nullptr;
    BTFrameResult* itsBTFrameResult = nullptr;
    BTFrameScreenTestSelect* itsBTFrameScreenTestSelect = nullptr;
    BTFrameSendNetworkParameters* itsBTFrameSendNetworkParameters = nullptr;
    BTFrameSetMaintenanceMode* itsBTFrameSetMaintenanceMode = nullptr;
    BTFrameStartStopTuning* itsBTFrameStartStopTuning = nullptr;
    BTFrameTUConfig* itsBTFrameTUConfig = nullptr;
    BTFrameToolContext* itsBTFrameToolContext = nullptr;
    BTFrameToolLocks* itsBTFrameToolLocks = nullptr;
    BTFrameUsrInfo* itsBTFrameUsrInfo = nullptr;
    Enum_BTAPIVersion tAPIVersion{};
    BTFrameADCDriver3* itsBTFrameADCDriver3 = nullptr;
    BTFrameDataMarker* itsBTFrameDataMarker = nullptr;
    BTFrameMotorParameters* itsBTFrameMotorParameters = nullptr;
    BTFrameTightCode* itsBTFrameTightCode = nullptr;
    BTFrameTighteningCounter* itsBTFrameTighteningCounter = nullptr;
    BTFrameToolMaxAcceleration* itsBTFrameToolMaxAcceleration = nullptr;
    BTFrameToolMaxTorque* itsBTFrameToolMaxTorque = nullptr;
    BTFrameToolMinTorque* itsBTFrameToolMinTorque = nullptr;
    BTFrameToolType* itsBTFrameToolType = nullptr;
    BTFrameTorqueFilterFrequency* itsBTFrameTorqueFilterFrequency = nullptr;
    BTFrameAPStatus* itsBTFrameAPStatus = nullptr;
    BTFrameAssemblyProcessInRAM* itsBTFrameAssemblyProcessInRAM = nullptr;
    BTFrameBatteryInfo* itsBTFrameBatteryInfo = nullptr;
    BTFrameCommModule* itsBTFrameCommModule = nullptr;
    BTFrameGetGyroCalibStatus* itsBTFrameGetGyroCalibStatus = nullptr;
    BTFrameLiveResult* itsBTFrameLiveResult = nullptr;
    BTFrameRemoteControlModeSelectFixture* itsBTFrameRemoteControlModeSelectFixture = nullptr;
    BTFrameRemoteControlStartFixture* itsBTFrameRemoteControlStartFixture = nullptr;
    BTFrameResultCount* itsBTFrameResultCount = nullptr;
    BTFrameSAPProtocol* itsBTFrameSAPProtocol = nullptr;
    BTFrameSetLegacyMode* itsBTFrameSetLegacyMode = nullptr;
    BTFrameSetWirelessMode* itsBTFrameSetWirelessMode = nullptr;
    BTFrameToolEvent* itsBTFrameToolEvent = nullptr;
    BTFrameToolOutputs* itsBTFrameToolOutputs = nullptr;
};
