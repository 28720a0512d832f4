// libFuzzer target: the battery tool's records read through the adapter that the tool's session uses. The first byte
// names the extract operation (its low seven bits modulo the number of operations), the second is the tool's
// interface version as the tool reports it (every value, so also the versions without codecs); the rest is the
// record, handed to that operation on fresh objects. With the first byte's high bit set the record is sealed first
// (its length field and CRC made right), so that mutations reach the decoders behind the envelope. Every record
// kind the three frame families read is reachable; built with clang and -fsanitize=fuzzer,address: every crash, leak
// or read outside the record is a finding.
#include "BTSeedModel.h"
#include "FuzzInput.h"

#include "assembly/AssemblyProcess.h"
#include "base/Loggable.h"
#include "base/RhpBinary.h"
#include "framework/OMList.h"
#include "framework/OMString.h"
#include "pset/Cycle.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "results/TightCode.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/TUConfig.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/APListBT.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/CommModuleInfo.h"
#include "toolframes/PSetBTInfos.h"
#include "toolframes/PSetListBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/ToolContextBT.h"
#include "toolframes/ToolLocksBT.h"
#include "toolframes/UsrInfoBT.h"
#include "toolparams/MotorParameters.h"
#include "toolparams/RemovableAccessory.h"
#include "toolparams/ToolParameters.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr uint8_t kSealFlag = 0x80;
constexpr uint8_t kOperations = 41;

// The length field and the CRC of an envelope over the whole record (the first 65535 bytes of a longer one).
void seal(RhpBinary& record)
{
    if (record.getLength() < BTFrameEnvelope::MINIMUM_FRAME_SIZE)
        return;
    uint8_t* bytes = record.getData();
    const uint32_t length = record.getLength() < 0xFFFFu ? record.getLength() : 0xFFFFu;
    bytes[0] = static_cast<uint8_t>(length >> 8);
    bytes[1] = static_cast<uint8_t>(length);
    const uint16_t crc = BTFrameEnvelope::crcOf(bytes, length - 2);
    bytes[length - 2] = static_cast<uint8_t>(crc >> 8);
    bytes[length - 1] = static_cast<uint8_t>(crc);
}

void extract(BatteryToolAPIAdapter& a, uint8_t operation, const RhpBinary& in, ToolParameters& tool)
{
    uint32_t u[5] = {};
    uint16_t w[5] = {};
    bool b[7] = {};
    double d[4] = {};
    int32_t corrupted = 0;
    OMString text;
    UniqueIdentifier guid;
    switch (operation) {
    case 0: {
        Result result;
        a.extractFrameResult(result, in, tool, 1, 1, corrupted);
        break;
    }
    case 1: {
        Curve curve;
        a.extractFrameCurve(curve, in, tool, 1, 1);
        break;
    }
    case 2: {
        Result result;
        a.extractFrameLiveResult(result, in, tool, 1, 1);
        break;
    }
    case 3:
        a.extractFrameResultCount(u[0], u[1], u[2], b[0], u[3], in);
        break;
    case 4:
        a.extractFrameDataMarker(guid, in);
        break;
    case 5: {
        OMList<Enum_BTToolEvent> first, second;
        a.extractFrameToolEvent(first, second, u[0], u[1], u[2], b[0], in);
        break;
    }
    case 6:
        a.extractFrameToolEventCounters(u[0], u[1], u[2], b[0], in);
        break;
    case 7: {
        PSetBTInfos infos;
        a.extractFramePsetInfos(in, infos);
        break;
    }
    case 8: {
        Cycle* program = nullptr;
        a.extractFrameLocalProgram(program, 1, in);
        delete program;
        break;
    }
    case 9: {
        Cycle* program = nullptr;
        RunReverseParam runReverse;
        a.extractFrameLocalProgram(program, 1, in, tool, runReverse);
        delete program;
        break;
    }
    case 10: {
        AssemblyProcess process;
        a.extractFrameAP(process, in);
        break;
    }
    case 11: {
        AssemblyProcess process;
        a.extractFrameAPInRAM(process, in);
        break;
    }
    case 12:
        a.extractFrameAPStatus(w[0], guid, w[1], w[2], w[3], w[4], in);
        break;
    case 13: {
        APListBT list;
        a.extractFrameAPList(list, in);
        break;
    }
    case 14: {
        APSelectBT selection;
        a.extractFrameAPSelect(selection, in);
        break;
    }
    case 15: {
        PSetListBT list;
        a.extractFramePSetList(list, in);
        break;
    }
    case 16: {
        PSetSelectBT selection;
        a.extractFramePSetSelect(selection, in);
        break;
    }
    case 17: {
        TightCode code;
        a.extractFrameTightCode(in, code);
        break;
    }
    case 18:
        a.extractFrameRemoteControlPsetLoad(u[0], in);
        break;
    case 19: {
        TUConfig config;
        a.extractFrameTUConfig(in, config);
        break;
    }
    case 20: {
        UsrInfoBT info;
        a.extractFrameUsrInfo(info, in);
        break;
    }
    case 21: {
        ToolContextBT context;
        a.extractFrameToolContext(context, in);
        break;
    }
    case 22: {
        MotorParameters motor;
        a.extractFrameMotorParameters(in, motor, tool);
        break;
    }
    case 23: {
        ADCDriver3BT readings;
        a.extractFrameADCDriver3(readings, in);
        break;
    }
    case 24:
        a.extractFrameToolType(in, u[0], u[1], b[0], b[1], b[2], b[3], b[4]);
        break;
    case 25:
        a.extractFrameToolMaxTorque(in, false, d[0], d[1], d[2], d[3]);
        break;
    case 26:
        a.extractFrameToolMaxTorque(in, true, d[0], d[1], d[2], d[3]);
        break;
    case 27:
        a.extractFrameToolMinTorque(in, d[0], d[1]);
        break;
    case 28:
        a.extractFrameToolMaxAcceleration(in, u[0], u[1], u[2], u[3]);
        break;
    case 29:
        a.extractFrameTorqueFilterFrequency(in, u[0], u[1]);
        break;
    case 30:
        a.extractFrameTighteningCounter(in, u[0], u[1]);
        break;
    case 31: {
        CommModuleInfo module {};
        a.extractFrameCommModule(in, module);
        break;
    }
    case 32:
        a.extractFrameBatteryInfos(in, u[0], u[1], u[2], u[3]);
        break;
    case 33: {
        ToolLocksBT locks;
        a.extractFrameToolLocks(locks, in);
        break;
    }
    case 34: {
        RemovableAccessory accessory;
        a.extractFrameRemovableAccessoryParameter(accessory, in);
        break;
    }
    case 35:
        a.extractBTFrameIdentifier(text, in);
        break;
    case 36:
        a.extractFrameCustomizedProtocolInfo(guid, in);
        break;
    case 37:
        a.extractFrameSAPProtocol(in, text);
        break;
    case 38:
        a.extractFrameDisplayButtonsStatus(in, b[0], b[1], b[2], b[3], b[4], b[5], b[6]);
        break;
    case 39:
        a.extractFrameGetTuningStatus(u[0], u[1], in);
        break;
    default:
        a.extractFrameGetGyroCalibrationStatus(u[0], u[1], in);
        a.extractFrameWirelessMode(in, b[0]);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size < 2)
        return 0;
    static const ToolParameters battery = [] {
        Loggable::setLogLevel(Loggable::SHUTDOWN);
        return BTSeedModel::batteryTool();
    }();
    // One adapter per version, built once: the adapter does not change after construction.
    static std::unique_ptr<BatteryToolAPIAdapter> adapters[256];
    std::unique_ptr<BatteryToolAPIAdapter>& adapter = adapters[data[1]];
    if (!adapter)
        adapter.reset(new BatteryToolAPIAdapter(static_cast<Enum_BTAPIVersion>(data[1])));
    ToolParameters tool(battery);
    RhpBinary record(data + 2, static_cast<uint32_t>(size - 2));
    if ((data[0] & kSealFlag) != 0)
        seal(record);
    extract(*adapter, static_cast<uint8_t>((data[0] & ~kSealFlag) % kOperations), record, tool);
    return 0;
}
