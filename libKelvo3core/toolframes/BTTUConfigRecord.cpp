#include "toolframes/BTTUConfigRecord.h"

#include "toolconfig/BTBuzzerConfig.h"
#include "toolconfig/ScannerConfig.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/ToolConfig.h"
#include "toolframes/BTFieldCodec.h"

#include <string>

namespace {
// The battery-tool unit and tool type.
constexpr int32_t kTUConfigBatteryToolType = 2;
// The bytes sent for a buzzer entry that is missing or disabled, result types 1 to 3.
constexpr uint8_t kTUConfigBuzzerFallback[3][3] = {{0, 0, 1}, {0, 1, 0}, {0, 0, 1}};

// Writes and reads of a record whose fields the layout may leave out: kAbsent lies beyond every record, so the
// bounded writes of BTFieldCodec skip it; a read of a field the layout leaves out is not made (tuHas).
void tuPut8(BTFieldCodec& out, uint8_t offset, int64_t value)
{
    out.writeU8(offset, static_cast<uint8_t>(value & 0xFF));
}
void tuPutFlag(BTFieldCodec& out, uint8_t offset, bool value)
{
    out.writeU8(offset, value ? 1 : 0);
}
void tuPut16(BTFieldCodec& out, uint8_t offset, int64_t value)
{
    out.writeU16(offset, static_cast<uint16_t>(value & 0xFFFF));
}
bool tuHas(uint8_t offset)
{
    return offset != BTTUConfigLayout::kAbsent;
}
uint8_t tuGet8(const BTFieldCodec& in, uint8_t offset)
{
    uint8_t value = 0;
    in.readU8(offset, value);
    return value;
}
// An enumeration byte, read back signed.
int32_t tuGetE8(const BTFieldCodec& in, uint8_t offset)
{
    return static_cast<int8_t>(tuGet8(in, offset));
}
bool tuGetFlag(const BTFieldCodec& in, uint8_t offset)
{
    return tuGet8(in, offset) != 0;
}
uint16_t tuGet16(const BTFieldCodec& in, uint8_t offset)
{
    uint16_t value = 0;
    in.readU16(offset, value);
    return value;
}

// The curve bytes of a unit that keeps curves: the kept counts, or for the sum layouts their sum in the byte of a
// count that is not 0.
void tuConfigFillCurves(const BTTUConfigLayout& layout, const TUConfig& config, BTFieldCodec& out)
{
    if (layout.curves == BTTUConfigLayout::Curves::Flag) {
        tuPutFlag(out, layout.curveFlag, config.isCurveEnabled());
        return;
    }
    if (!config.isCurveEnabled())
        return;
    const uint64_t ok = config.getEffectiveCurveOkStack();
    const uint64_t nok = config.getEffectiveCurveNokStack();
    if (layout.curves == BTTUConfigLayout::Curves::Counts) {
        tuPut8(out, layout.okCurves, static_cast<int64_t>(ok));
        tuPut8(out, layout.nokCurves, static_cast<int64_t>(nok));
    } else {
        tuPut8(out, layout.okCurves, ok != 0 ? static_cast<int64_t>(ok + nok) : 0);
        tuPut8(out, layout.nokCurves, nok != 0 ? static_cast<int64_t>(ok + nok) : 0);
    }
}

void tuConfigFillBuzzers(const BTTUConfigLayout& layout, const TUConfigBT& part, BTFieldCodec& out)
{
    for (int32_t type = 1; type <= 3; ++type) {
        const uint8_t offset = static_cast<uint8_t>(layout.buzzers + 3 * (type - 1));
        const BTBuzzerConfig* entry = part.getItsBTBuzzerConfig(type);
        if (entry != nullptr && entry->getBIsEntryEnabled()) {
            tuPut8(out, offset, entry->getUiBuzzerBeepCount());
            tuPut8(out, static_cast<uint8_t>(offset + 1), entry->getTBuzzerBeepType());
            tuPut8(out, static_cast<uint8_t>(offset + 2), entry->getTBuzzerBeepFreq());
        } else {
            for (uint8_t i = 0; i < 3; ++i)
                tuPut8(out, static_cast<uint8_t>(offset + i), kTUConfigBuzzerFallback[type - 1][i]);
        }
    }
}

void tuConfigApplyBuzzers(const BTTUConfigLayout& layout, const BTFieldCodec& in, TUConfigBT& part)
{
    for (int32_t type = 1; type <= 3; ++type) {
        const uint8_t offset = static_cast<uint8_t>(layout.buzzers + 3 * (type - 1));
        BTBuzzerConfig* entry = part.newItsBTBuzzerConfig(type);
        const uint8_t count = tuGet8(in, offset);
        entry->setBIsEntryEnabled(count != 0);
        entry->setTBuzzerBeepType(tuGet8(in, static_cast<uint8_t>(offset + 1)));
        entry->setTBuzzerBeepFreq(tuGet8(in, static_cast<uint8_t>(offset + 2)));
        entry->setUiBuzzerBeepCount(count);
    }
}
}

bool BTTUConfigRecord::fill(const BTTUConfigLayout& layout, const TUConfig& config, std::vector<uint8_t>& record,
                            OMString& error)
{
    record.clear();
    TUConfigBT* part = config.getItsTUConfigBT();
    if (part == nullptr) {
        error = "aTUConfig is not a BT TU Config";
        return false;
    }
    ToolConfig* tool = config.getItsToolConfig(config.getUiTUId());
    if (tool == nullptr) {
        error = "ToolConfig is not a BT TU ToolConfig";
        return false;
    }
    const ScannerConfig* scanner = nullptr;
    if (layout.scanTime != BTTUConfigLayout::kAbsent) {
        scanner = tool->getItsScannerConfig();
        if (scanner == nullptr)
            scanner = tool->newItsScannerConfig();
        // The scan time travels in tenths in one byte: a longer time is refused rather than cut.
        if (scanner->getUiMaxScanTime() > 25) {
            error = "uiMaxScanTime does not fit its field: " + std::to_string(scanner->getUiMaxScanTime());
            return false;
        }
    }

    record.assign(layout.size, 0);
    BTFieldCodec out(record.data(), static_cast<uint32_t>(record.size()));
    tuPutFlag(out, 0, config.getBAbortRunningAPWhenAnotherAPRequested());
    tuPutFlag(out, 1, config.getBExecuteIdentifierAction());
    tuPutFlag(out, 2, config.getBStoreIdentifierInResult());
    tuPutFlag(out, 3, config.getBStoreNonTighteningResults());
    tuPut8(out, 4, config.getTLockOnReject());
    tuPut8(out, 5, config.getTPSetSelectionSource());
    tuPut8(out, 6, config.getTRunningMode());
    tuPut8(out, 7, config.getTRunReverseMode());
    tuConfigFillCurves(layout, config, out);
    tuPutFlag(out, layout.soundEnabled, part->getBSoundEnabled());
    if (layout.buzzers != BTTUConfigLayout::kAbsent)
        tuConfigFillBuzzers(layout, *part, out);
    tuPutFlag(out, layout.offlineProhibited, part->getBTighteningOfflineProhibited());
    tuPut8(out, layout.torqueUnit, part->getTTorqueUnit());
    tuPut8(out, layout.senderPower, part->getTToolNetworkSenderPower());
    tuPut8(out, layout.workingMode, part->getTWorkingMode());
    tuPut16(out, layout.displayMode, part->getUiDisplayMode());
    tuPutFlag(out, layout.displayModuleEnable, part->getBDisplayModuleEnable());
    if (layout.powerSavingWide)
        tuPut16(out, layout.powerSavingMode, part->getIToolPowerSavingMode());
    else
        tuPut8(out, layout.powerSavingMode, part->getIToolPowerSavingMode());
    tuPut8(out, layout.powerOffTime, part->getIToolPowerOffTime());
    tuPut8(out, layout.displayStandbyTime, part->getIToolDisplayStandbyTime());
    tuPutFlag(out, layout.blockIfResultFifoFull, part->getBBlockIfResultFifoFull());
    tuPutFlag(out, layout.blockIfCurveFifoFull, part->getBBlockIfCurveFifoFull());
    tuPut8(out, layout.speedUnit, part->getTSpeedUnit());
    tuPut8(out, layout.language, part->getTLanguage());
    tuPutFlag(out, layout.autoAdaptivePSet, part->getBAutoAdaptivePSet());
    tuPut8(out, layout.batteryAllowedMode, part->getTBatteryAllowedMode());
    tuPut8(out, layout.triggerConfig, tool->getTTriggerConfig());
    tuPut16(out, layout.triggerSafetyTime, tool->getUiTriggerSafetyTimeMs());
    if (scanner != nullptr) {
        tuPut8(out, layout.scanTime, scanner->getUiMaxScanTime() * 10);
        tuPut8(out, layout.startTriggers,
               ScannerConfig::computeStartTriggerMask(
                   scanner->getBStartWithScanButton(), scanner->getBStartWithScanInputEvent(),
                   scanner->getBStartWithHandleTrigger(), scanner->getBStartWithFrontTrigger(),
                   scanner->getBStartWithFunctionTrigger(), scanner->getBStartWithMiddleCourseTrigger()));
    }
    tuPut16(out, layout.maxCurveSamplePoint, config.getUiMaxCurveSamplePoint());
    tuPutFlag(out, layout.pulsePrevailingControlMode, part->getBPulsePrevailingControlModeAllowed());
    tuPutFlag(out, layout.waitAckResult, config.getBWaitAckResult());
    return true;
}

void BTTUConfigRecord::apply(const BTTUConfigLayout& layout, const uint8_t* record, TUConfig& config)
{
    const BTFieldCodec in(record, layout.size);
    config.setTTypeTU(static_cast<TYPE_TU>(kTUConfigBatteryToolType));
    TUConfigBT* part = config.getItsTUConfigBT();
    if (part == nullptr)
        part = config.newItsTUConfigBT();
    ToolConfig* tool = config.getItsToolConfig(config.getUiTUId());
    if (tool == nullptr) {
        tool = config.newItsToolConfig();
        tool->setTTypeTool(static_cast<TYPE_TOOL>(kTUConfigBatteryToolType));
        tool->setUiToolId(config.getUiTUId());
    }

    config.setBAbortRunningAPWhenAnotherAPRequested(tuGetFlag(in, 0));
    config.setBExecuteIdentifierAction(tuGetFlag(in, 1));
    config.setBStoreIdentifierInResult(tuGetFlag(in, 2));
    config.setBStoreNonTighteningResults(tuGetFlag(in, 3));
    config.setTLockOnReject(static_cast<LCK_ON_NOK>(tuGetE8(in, 4)));
    config.setTPSetSelectionSource(static_cast<SOURCE_AP>(tuGetE8(in, 5)));
    config.setTRunningMode(static_cast<Enum_TU_RUNNING_MODE>(tuGetE8(in, 6)));
    config.setTRunReverseMode(static_cast<Enum_RUN_REVERS>(tuGetE8(in, 7)));
    if (layout.curves == BTTUConfigLayout::Curves::Flag) {
        config.setCurveEnabled(tuGetFlag(in, layout.curveFlag));
    } else {
        // The sum layouts are read as they come: both counts take the sum.
        const uint32_t ok = tuGet8(in, layout.okCurves);
        const uint32_t nok = tuGet8(in, layout.nokCurves);
        config.setUiCurveOkStack(ok);
        config.setUiCurveNokStack(nok);
        config.setCurveEnabled(ok != 0 || nok != 0);
    }
    if (tuHas(layout.soundEnabled))
        part->setBSoundEnabled(tuGetFlag(in, layout.soundEnabled));
    if (tuHas(layout.buzzers))
        tuConfigApplyBuzzers(layout, in, *part);
    if (tuHas(layout.offlineProhibited))
        part->setBTighteningOfflineProhibited(tuGetFlag(in, layout.offlineProhibited));
    if (tuHas(layout.torqueUnit))
        part->setTTorqueUnit(static_cast<TORK_UNIT>(tuGetE8(in, layout.torqueUnit)));
    if (tuHas(layout.senderPower))
        part->setTToolNetworkSenderPower(tuGetE8(in, layout.senderPower));
    if (tuHas(layout.workingMode))
        part->setTWorkingMode(tuGetE8(in, layout.workingMode));
    if (tuHas(layout.displayMode))
        part->setUiDisplayMode(tuGet16(in, layout.displayMode));
    if (tuHas(layout.displayModuleEnable))
        part->setBDisplayModuleEnable(tuGetFlag(in, layout.displayModuleEnable));
    if (tuHas(layout.powerSavingMode))
        part->setIToolPowerSavingMode(layout.powerSavingWide ? tuGet16(in, layout.powerSavingMode)
                                                             : tuGetE8(in, layout.powerSavingMode));
    if (tuHas(layout.powerOffTime))
        part->setIToolPowerOffTime(tuGetE8(in, layout.powerOffTime));
    if (tuHas(layout.displayStandbyTime))
        part->setIToolDisplayStandbyTime(tuGetE8(in, layout.displayStandbyTime));
    if (tuHas(layout.blockIfResultFifoFull))
        part->setBBlockIfResultFifoFull(tuGetFlag(in, layout.blockIfResultFifoFull));
    if (tuHas(layout.blockIfCurveFifoFull))
        part->setBBlockIfCurveFifoFull(tuGetFlag(in, layout.blockIfCurveFifoFull));
    if (tuHas(layout.speedUnit))
        part->setTSpeedUnit(static_cast<SPEED_UNIT>(tuGetE8(in, layout.speedUnit)));
    if (tuHas(layout.language))
        part->setTLanguage(static_cast<LANG>(tuGetE8(in, layout.language)));
    if (tuHas(layout.autoAdaptivePSet))
        part->setBAutoAdaptivePSet(tuGetFlag(in, layout.autoAdaptivePSet));
    if (tuHas(layout.batteryAllowedMode))
        part->setTBatteryAllowedMode(tuGetE8(in, layout.batteryAllowedMode));
    if (tuHas(layout.triggerConfig))
        tool->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(tuGetE8(in, layout.triggerConfig)));
    if (tuHas(layout.triggerSafetyTime))
        tool->setUiTriggerSafetyTimeMs(tuGet16(in, layout.triggerSafetyTime));
    if (tuHas(layout.scanTime)) {
        ScannerConfig* scanner = tool->getItsScannerConfig();
        if (scanner == nullptr)
            scanner = tool->newItsScannerConfig();
        scanner->setUiMaxScanTime(tuGet8(in, layout.scanTime) / 10u);
        const uint8_t triggers = tuGet8(in, layout.startTriggers);
        scanner->setBStartWithScanButton((triggers & 0x01) != 0);
        scanner->setBStartWithScanInputEvent((triggers & 0x02) != 0);
        scanner->setBStartWithHandleTrigger((triggers & 0x04) != 0);
        scanner->setBStartWithFrontTrigger((triggers & 0x08) != 0);
        scanner->setBStartWithFunctionTrigger((triggers & 0x10) != 0);
        scanner->setBStartWithMiddleCourseTrigger((triggers & 0x20) != 0);
    }
    if (tuHas(layout.maxCurveSamplePoint))
        config.setUiMaxCurveSamplePoint(tuGet16(in, layout.maxCurveSamplePoint));
    if (tuHas(layout.pulsePrevailingControlMode))
        part->setBPulsePrevailingControlModeAllowed(tuGetFlag(in, layout.pulsePrevailingControlMode));
    // Set last, after the fields the layouts before it share.
    if (tuHas(layout.waitAckResult))
        config.setBWaitAckResult(tuGetFlag(in, layout.waitAckResult));
}
