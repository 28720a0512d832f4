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

// Writes of a record whose fields the layout may leave out (offset kAbsent: nothing written).
class TUConfigWriter {
public:
    explicit TUConfigWriter(std::vector<uint8_t>& record)
        : itsFields(record.data(), static_cast<uint32_t>(record.size())) {}
    void u8(uint8_t offset, int64_t value)
    {
        if (offset != BTTUConfigLayout::kAbsent)
            itsFields.writeU8(offset, static_cast<uint8_t>(value & 0xFF));
    }
    void flag(uint8_t offset, bool value) { u8(offset, value ? 1 : 0); }
    void u16(uint8_t offset, int64_t value)
    {
        if (offset != BTTUConfigLayout::kAbsent)
            itsFields.writeU16(offset, static_cast<uint16_t>(value & 0xFFFF));
    }

private:
    BTFieldCodec itsFields;
};

// Reads of the same; a field the layout leaves out is not given to the setter.
class TUConfigReader {
public:
    TUConfigReader(const uint8_t* record, uint32_t size) : itsFields(record, size) {}
    bool has(uint8_t offset) const { return offset != BTTUConfigLayout::kAbsent; }
    uint8_t u8(uint8_t offset) const
    {
        uint8_t value = 0;
        itsFields.readU8(offset, value);
        return value;
    }
    // An enumeration byte, read back signed.
    int32_t e8(uint8_t offset) const { return static_cast<int8_t>(u8(offset)); }
    bool flag(uint8_t offset) const { return u8(offset) != 0; }
    uint16_t u16(uint8_t offset) const
    {
        uint16_t value = 0;
        itsFields.readU16(offset, value);
        return value;
    }

private:
    BTFieldCodec itsFields;
};

// The curve bytes of a unit that keeps curves: the kept counts, or for the sum layouts their sum in the byte of a
// count that is not 0.
void tuConfigFillCurves(const BTTUConfigLayout& layout, const TUConfig& config, TUConfigWriter& out)
{
    if (layout.curves == BTTUConfigLayout::Curves::Flag) {
        out.flag(layout.curveFlag, config.isCurveEnabled());
        return;
    }
    if (!config.isCurveEnabled())
        return;
    const uint64_t ok = config.getEffectiveCurveOkStack();
    const uint64_t nok = config.getEffectiveCurveNokStack();
    if (layout.curves == BTTUConfigLayout::Curves::Counts) {
        out.u8(layout.okCurves, static_cast<int64_t>(ok));
        out.u8(layout.nokCurves, static_cast<int64_t>(nok));
    } else {
        out.u8(layout.okCurves, ok != 0 ? static_cast<int64_t>(ok + nok) : 0);
        out.u8(layout.nokCurves, nok != 0 ? static_cast<int64_t>(ok + nok) : 0);
    }
}

void tuConfigFillBuzzers(const BTTUConfigLayout& layout, const TUConfigBT& part, TUConfigWriter& out)
{
    for (int32_t type = 1; type <= 3; ++type) {
        const uint8_t offset = static_cast<uint8_t>(layout.buzzers + 3 * (type - 1));
        const BTBuzzerConfig* entry = part.getItsBTBuzzerConfig(type);
        if (entry != nullptr && entry->getBIsEntryEnabled()) {
            out.u8(offset, entry->getUiBuzzerBeepCount());
            out.u8(static_cast<uint8_t>(offset + 1), entry->getTBuzzerBeepType());
            out.u8(static_cast<uint8_t>(offset + 2), entry->getTBuzzerBeepFreq());
        } else {
            for (uint8_t i = 0; i < 3; ++i)
                out.u8(static_cast<uint8_t>(offset + i), kTUConfigBuzzerFallback[type - 1][i]);
        }
    }
}

void tuConfigApplyBuzzers(const BTTUConfigLayout& layout, const TUConfigReader& in, TUConfigBT& part)
{
    for (int32_t type = 1; type <= 3; ++type) {
        const uint8_t offset = static_cast<uint8_t>(layout.buzzers + 3 * (type - 1));
        BTBuzzerConfig* entry = part.newItsBTBuzzerConfig(type);
        const uint8_t count = in.u8(offset);
        entry->setBIsEntryEnabled(count != 0);
        entry->setTBuzzerBeepType(in.u8(static_cast<uint8_t>(offset + 1)));
        entry->setTBuzzerBeepFreq(in.u8(static_cast<uint8_t>(offset + 2)));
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
    TUConfigWriter out(record);
    out.flag(0, config.getBAbortRunningAPWhenAnotherAPRequested());
    out.flag(1, config.getBExecuteIdentifierAction());
    out.flag(2, config.getBStoreIdentifierInResult());
    out.flag(3, config.getBStoreNonTighteningResults());
    out.u8(4, config.getTLockOnReject());
    out.u8(5, config.getTPSetSelectionSource());
    out.u8(6, config.getTRunningMode());
    out.u8(7, config.getTRunReverseMode());
    tuConfigFillCurves(layout, config, out);
    out.flag(layout.soundEnabled, part->getBSoundEnabled());
    if (layout.buzzers != BTTUConfigLayout::kAbsent)
        tuConfigFillBuzzers(layout, *part, out);
    out.flag(layout.offlineProhibited, part->getBTighteningOfflineProhibited());
    out.u8(layout.torqueUnit, part->getTTorqueUnit());
    out.u8(layout.senderPower, part->getTToolNetworkSenderPower());
    out.u8(layout.workingMode, part->getTWorkingMode());
    out.u16(layout.displayMode, part->getUiDisplayMode());
    out.flag(layout.displayModuleEnable, part->getBDisplayModuleEnable());
    if (layout.powerSavingWide)
        out.u16(layout.powerSavingMode, part->getIToolPowerSavingMode());
    else
        out.u8(layout.powerSavingMode, part->getIToolPowerSavingMode());
    out.u8(layout.powerOffTime, part->getIToolPowerOffTime());
    out.u8(layout.displayStandbyTime, part->getIToolDisplayStandbyTime());
    out.flag(layout.blockIfResultFifoFull, part->getBBlockIfResultFifoFull());
    out.flag(layout.blockIfCurveFifoFull, part->getBBlockIfCurveFifoFull());
    out.u8(layout.speedUnit, part->getTSpeedUnit());
    out.u8(layout.language, part->getTLanguage());
    out.flag(layout.autoAdaptivePSet, part->getBAutoAdaptivePSet());
    out.u8(layout.batteryAllowedMode, part->getTBatteryAllowedMode());
    out.u8(layout.triggerConfig, tool->getTTriggerConfig());
    out.u16(layout.triggerSafetyTime, tool->getUiTriggerSafetyTimeMs());
    if (scanner != nullptr) {
        out.u8(layout.scanTime, scanner->getUiMaxScanTime() * 10);
        out.u8(layout.startTriggers,
               ScannerConfig::computeStartTriggerMask(
                   scanner->getBStartWithScanButton(), scanner->getBStartWithScanInputEvent(),
                   scanner->getBStartWithHandleTrigger(), scanner->getBStartWithFrontTrigger(),
                   scanner->getBStartWithFunctionTrigger(), scanner->getBStartWithMiddleCourseTrigger()));
    }
    out.u16(layout.maxCurveSamplePoint, config.getUiMaxCurveSamplePoint());
    out.flag(layout.pulsePrevailingControlMode, part->getBPulsePrevailingControlModeAllowed());
    out.flag(layout.waitAckResult, config.getBWaitAckResult());
    return true;
}

void BTTUConfigRecord::apply(const BTTUConfigLayout& layout, const uint8_t* record, TUConfig& config)
{
    const TUConfigReader in(record, layout.size);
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

    config.setBAbortRunningAPWhenAnotherAPRequested(in.flag(0));
    config.setBExecuteIdentifierAction(in.flag(1));
    config.setBStoreIdentifierInResult(in.flag(2));
    config.setBStoreNonTighteningResults(in.flag(3));
    config.setTLockOnReject(static_cast<LCK_ON_NOK>(in.e8(4)));
    config.setTPSetSelectionSource(static_cast<SOURCE_AP>(in.e8(5)));
    config.setTRunningMode(static_cast<Enum_TU_RUNNING_MODE>(in.e8(6)));
    config.setTRunReverseMode(static_cast<Enum_RUN_REVERS>(in.e8(7)));
    if (layout.curves == BTTUConfigLayout::Curves::Flag) {
        config.setCurveEnabled(in.flag(layout.curveFlag));
    } else {
        // The sum layouts are read as they come: both counts take the sum.
        const uint32_t ok = in.u8(layout.okCurves);
        const uint32_t nok = in.u8(layout.nokCurves);
        config.setUiCurveOkStack(ok);
        config.setUiCurveNokStack(nok);
        config.setCurveEnabled(ok != 0 || nok != 0);
    }
    if (in.has(layout.soundEnabled))
        part->setBSoundEnabled(in.flag(layout.soundEnabled));
    if (in.has(layout.buzzers))
        tuConfigApplyBuzzers(layout, in, *part);
    if (in.has(layout.offlineProhibited))
        part->setBTighteningOfflineProhibited(in.flag(layout.offlineProhibited));
    if (in.has(layout.torqueUnit))
        part->setTTorqueUnit(static_cast<TORK_UNIT>(in.e8(layout.torqueUnit)));
    if (in.has(layout.senderPower))
        part->setTToolNetworkSenderPower(in.e8(layout.senderPower));
    if (in.has(layout.workingMode))
        part->setTWorkingMode(in.e8(layout.workingMode));
    if (in.has(layout.displayMode))
        part->setUiDisplayMode(in.u16(layout.displayMode));
    if (in.has(layout.displayModuleEnable))
        part->setBDisplayModuleEnable(in.flag(layout.displayModuleEnable));
    if (in.has(layout.powerSavingMode))
        part->setIToolPowerSavingMode(layout.powerSavingWide ? in.u16(layout.powerSavingMode)
                                                             : in.e8(layout.powerSavingMode));
    if (in.has(layout.powerOffTime))
        part->setIToolPowerOffTime(in.e8(layout.powerOffTime));
    if (in.has(layout.displayStandbyTime))
        part->setIToolDisplayStandbyTime(in.e8(layout.displayStandbyTime));
    if (in.has(layout.blockIfResultFifoFull))
        part->setBBlockIfResultFifoFull(in.flag(layout.blockIfResultFifoFull));
    if (in.has(layout.blockIfCurveFifoFull))
        part->setBBlockIfCurveFifoFull(in.flag(layout.blockIfCurveFifoFull));
    if (in.has(layout.speedUnit))
        part->setTSpeedUnit(static_cast<SPEED_UNIT>(in.e8(layout.speedUnit)));
    if (in.has(layout.language))
        part->setTLanguage(static_cast<LANG>(in.e8(layout.language)));
    if (in.has(layout.autoAdaptivePSet))
        part->setBAutoAdaptivePSet(in.flag(layout.autoAdaptivePSet));
    if (in.has(layout.batteryAllowedMode))
        part->setTBatteryAllowedMode(in.e8(layout.batteryAllowedMode));
    if (in.has(layout.triggerConfig))
        tool->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(in.e8(layout.triggerConfig)));
    if (in.has(layout.triggerSafetyTime))
        tool->setUiTriggerSafetyTimeMs(in.u16(layout.triggerSafetyTime));
    if (in.has(layout.scanTime)) {
        ScannerConfig* scanner = tool->getItsScannerConfig();
        if (scanner == nullptr)
            scanner = tool->newItsScannerConfig();
        scanner->setUiMaxScanTime(in.u8(layout.scanTime) / 10u);
        const uint8_t triggers = in.u8(layout.startTriggers);
        scanner->setBStartWithScanButton((triggers & 0x01) != 0);
        scanner->setBStartWithScanInputEvent((triggers & 0x02) != 0);
        scanner->setBStartWithHandleTrigger((triggers & 0x04) != 0);
        scanner->setBStartWithFrontTrigger((triggers & 0x08) != 0);
        scanner->setBStartWithFunctionTrigger((triggers & 0x10) != 0);
        scanner->setBStartWithMiddleCourseTrigger((triggers & 0x20) != 0);
    }
    if (in.has(layout.maxCurveSamplePoint))
        config.setUiMaxCurveSamplePoint(in.u16(layout.maxCurveSamplePoint));
    if (in.has(layout.pulsePrevailingControlMode))
        part->setBPulsePrevailingControlModeAllowed(in.flag(layout.pulsePrevailingControlMode));
    // Set last, after the fields the layouts before it share.
    if (in.has(layout.waitAckResult))
        config.setBWaitAckResult(in.flag(layout.waitAckResult));
}
