#include "toolconfig/TUMgrConfig.h"

#include "toolconfig/MachineParam.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigOpenProtocolForBrannic.h"
#include "toolconfig/TUConfigOpenProtocolForKorrin.h"
#include "toolconfig/TUConfigOpenProtocolForVORTELMC.h"
#include "utilities/CountryCodesAndFlags.h"

namespace {
const char* const kTUMgrConfigUnit = "TUMgrConfig.cpp";
constexpr int32_t kKorrinType = 4;

bool isCabledToolUnit(const TUConfig& unit)
{
    return getTUKind(unit.getTTypeTU()) == TU_KIND_CABLED_TOOL;
}

bool isBatteryToolUnit(const TUConfig& unit)
{
    return getTUKind(unit.getTTypeTU()) == TU_KIND_BATTERY_TOOL;
}

bool isBatteryOrOpenProtocolUnit(const TUConfig& unit)
{
    const TU_KIND kind = getTUKind(unit.getTTypeTU());
    return kind == TU_KIND_BATTERY_TOOL || kind == TU_KIND_OPEN_PROTOCOL;
}
} // namespace

Serializable* TUMgrConfig::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                            unsigned index, bool& toBeFilled)
{
    toBeFilled = false;
    if (sCompName == "itsTUConfig" && className == "TUConfig")
        return newItsTUConfig();
    KLOG(Loggable::ERROR, kTUMgrConfigUnit, "unserializeGetCompositionPointer",
         OMString("Cannot unserialize unknown sCompName") + sCompName);
    (void)index;
    return nullptr;
}

void TUMgrConfig::getBatteryToolTUIds(std::vector<uint32_t>& ids) const
{
    for (const TUConfig* unit : itsTUConfig) {
        if (isBatteryToolUnit(*unit))
            ids.push_back(unit->getUiTUId());
    }
}

void TUMgrConfig::getAllPorts(std::vector<uint32_t>& ports) const
{
    for (const TUConfig* unit : itsTUConfig)
        getPortsFromConfig(*unit, ports);
}

TUConfig* TUMgrConfig::newItsTUConfig()
{
    auto* unit = new TUConfig();
    itsTUConfig.add(unit);
    return unit;
}

TUConfig* TUMgrConfig::newItsTUConfig(uint32_t uiTUId, TYPE_TU tTypeTU)
{
    auto* unit = new TUConfig(uiTUId, tTypeTU);
    itsTUConfig.add(unit);
    return unit;
}

void TUMgrConfig::getPortsFromConfig(const TUConfig& unit, std::vector<uint32_t>& ports) const
{
    const TUConfigSpecific* part = unit.getItsTUConfigSpecific();
    const TUConfigOpenProtocol* pairing = nullptr;
    switch (static_cast<int32_t>(unit.getTTypeTU())) {
    case 2:
    case 6:
        if (const auto* battery = dynamic_cast<const TUConfigBT*>(part)) {
            ports.push_back(battery->getUiTCPListenerPort());
            return;
        }
        break;
    case 4:
        pairing = dynamic_cast<const TUConfigOpenProtocolForKorrin*>(part);
        break;
    case 8:
        pairing = dynamic_cast<const TUConfigOpenProtocolForBrannic*>(part);
        break;
    case 11:
        pairing = dynamic_cast<const TUConfigOpenProtocolForVORTELMC*>(part);
        break;
    default:
        return;
    }
    if (pairing != nullptr)
        ports.push_back(pairing->getUiPairingPort());
    else
        KLOG(Loggable::ERROR, kTUMgrConfigUnit, "getPortsFromConfig", "TU type mismatched the specific configuration");
}

TUConfig* TUMgrConfig::getTUConfigById(uint32_t uiTUId) const
{
    for (TUConfig* unit : itsTUConfig) {
        if (unit->getUiTUId() == uiTUId)
            return unit;
    }
    return nullptr;
}

uint32_t TUMgrConfig::getNbCableTools(uint32_t uiTUId) const
{
    const TUConfig* unit = getTUConfigById(uiTUId);
    return unit == nullptr ? 0u : unit->getNbCableTools();
}

bool TUMgrConfig::hasKorrinTU() const
{
    for (const TUConfig* unit : itsTUConfig) {
        if (unit->getTTypeTU() == kKorrinType)
            return true;
    }
    return false;
}

bool TUMgrConfig::hasBatteryToolTU() const
{
    return countUnits(&isBatteryToolUnit) != 0;
}

uint32_t TUMgrConfig::getNbCabledToolTUs() const
{
    return countUnits(&isCabledToolUnit);
}

uint32_t TUMgrConfig::getNbBatteryAndOpenProtocolTUs() const
{
    return countUnits(&isBatteryOrOpenProtocolUnit);
}

uint32_t TUMgrConfig::countUnits(bool (*matches)(const TUConfig&)) const
{
    uint32_t count = 0;
    for (const TUConfig* unit : itsTUConfig) {
        if (matches(*unit))
            ++count;
    }
    return count;
}

void TUMgrConfig::removeItsTUConfig(TUConfig* unit)
{
    itsTUConfig.remove(unit);
    delete unit;
}

void TUMgrConfig::removeTUConfigById(uint32_t uiTUId)
{
    if (TUConfig* unit = getTUConfigById(uiTUId))
        removeItsTUConfig(unit);
}

bool TUMgrConfig::ConvertToMachineParam(uint32_t uiTUId, MachineParam& record) const
{
    const TUConfig* unit = getTUConfigById(uiTUId);
    if (unit == nullptr) {
        KLOG(Loggable::ERROR, kTUMgrConfigUnit, "ConvertToMachineParam",
             OMString::format("Tight unit %u not found in the config", uiTUId));
        return false;
    }
    record.setSMachineName(unit->getSName());
    record.setSComment(unit->getSComment());
    record.setTRunReverseMode(unit->getTRunReverseMode());
    record.setUiCurveOkStack(unit->getEffectiveCurveOkStack());
    record.setUiCurveNokStack(unit->getEffectiveCurveNokStack());
    record.setBStoreNonTighteningResults(unit->getBStoreNonTighteningResults());
    record.setBStoreIdentifierInResult(unit->getBStoreIdentifierInResult());
    record.setBExecuteIdentifierAction(unit->getBExecuteIdentifierAction());
    record.setBMainAbortRunningAPWhenAnotherAPRequested(unit->getBAbortRunningAPWhenAnotherAPRequested());
    record.setBMainCoefficientPerPSet(unit->getBCoefficientPerPSet());
    record.setBMainRejectReportOnTimeout(unit->getBRejectReportOnTimeout());
    record.setTMainLockOnReject(unit->getTLockOnReject());
    record.setTMainPSetSelectionSource(unit->getTPSetSelectionSource());
    record.setTMainRunningMode(unit->getTRunningMode());

    const OMList<ToolConfig*>& tools = unit->getItsToolConfig();
    if (tools.isEmpty()) {
        KLOG(Loggable::ERROR, kTUMgrConfigUnit, "ConvertToMachineParam", "Current config has no tool in TU 0");
        return false;
    }
    // The record has a fixed number of spindle entries: a unit with more tools is refused before any is written.
    if (tools.getCount() > MachineParam::kSpindleCount) {
        KLOG(Loggable::ERROR, kTUMgrConfigUnit, "ConvertToMachineParam",
             OMString::format("Tight unit %u has %u tools, more than the %u spindles of the record", uiTUId,
                              static_cast<uint32_t>(tools.getCount()), MachineParam::kSpindleCount));
        return false;
    }
    uint32_t index = 0;
    for (const ToolConfig* tool : tools) {
        if (tool->getUiToolId() != index) {
            KLOG(Loggable::ERROR, kTUMgrConfigUnit, "ConvertToMachineParam", "index != pToolConfig->getUiToolId()");
            return false;
        }
        if (index == 0)
            record.getItsRunReverseParam() = tool->getItsRunReverseParam();
        SpindleParameter& entry = *record.getItsSpindleParameter(index);
        entry.getItsReindexTubenutParam().copyFrom(tool->getItsReindexTubenutParam());
        entry.setTEnableFrontLight(tool->getTEnableFrontLight());
        entry.setTEnableVibrationOnNok(tool->getTEnableVibrationOnNok());
        entry.setTTriggerConfig(tool->getTTriggerConfig());
        entry.setUiTriggerSafetyTimeMs(tool->getUiTriggerSafetyTimeMs());
        ++index;
    }
    record.setINbOfSpindles(static_cast<int32_t>(index));
    return true;
}

bool TUMgrConfig::ConvertFromMachineParam(uint32_t uiTUId, const MachineParam& record)
{
    // The record has a fixed number of spindle entries: a count beyond them is refused before anything changes.
    const int32_t spindles = record.getINbOfSpindles();
    if (spindles > static_cast<int32_t>(MachineParam::kSpindleCount)) {
        KLOG(Loggable::ERROR, kTUMgrConfigUnit, "ConvertFromMachineParam",
             OMString::format("iNbOfSpindles %d is more than the %u spindles of the record", spindles,
                              MachineParam::kSpindleCount));
        return false;
    }
    removeTUConfigById(uiTUId);
    TUConfig* unit = newItsTUConfig();
    if (unit == nullptr) {
        KLOG(Loggable::ERROR, kTUMgrConfigUnit, "ConvertFromMachineParam", "NULL == pTUConfig");
        return false;
    }
    const bool batteryTools = uiTUId >= kFirstBatteryToolUnitId;
    if (batteryTools) {
        unit->setTTypeTU(static_cast<TYPE_TU>(2));
        unit->newItsTUConfigBT();
    } else {
        unit->setTTypeTU(static_cast<TYPE_TU>(1));
        unit->newItsTUConfigCabledTool();
    }
    unit->setUiTUId(uiTUId);
    unit->setSName(record.getSMachineName());
    unit->setSComment(record.getSComment());
    unit->setTRunReverseMode(record.getTRunReverseMode());
    unit->setUiCurveOkStack(record.getUiCurveOkStack());
    unit->setUiCurveNokStack(record.getUiCurveNokStack());
    unit->setBStoreNonTighteningResults(record.getBStoreNonTighteningResults());
    unit->setBStoreIdentifierInResult(record.getBStoreIdentifierInResult());
    unit->setBExecuteIdentifierAction(record.getBExecuteIdentifierAction());
    unit->setBAbortRunningAPWhenAnotherAPRequested(record.getBMainAbortRunningAPWhenAnotherAPRequested());
    unit->setBCoefficientPerPSet(record.getBMainCoefficientPerPSet());
    unit->setBRejectReportOnTimeout(record.getBMainRejectReportOnTimeout());
    unit->setTLockOnReject(record.getTMainLockOnReject());
    unit->setTPSetSelectionSource(record.getTMainPSetSelectionSource());
    unit->setTRunningMode(record.getTMainRunningMode());
    for (int32_t i = 0; i < spindles; ++i) {
        const SpindleParameter& entry = *record.getItsSpindleParameter(static_cast<uint32_t>(i));
        ToolConfig* tool = unit->newItsToolConfig();
        tool->setTTypeTool(batteryTools ? TYPE_TOOL_BATTERY : TYPE_TOOL_CABLED);
        tool->setUiToolId(batteryTools ? static_cast<uint32_t>(i) + kFirstBatteryToolUnitId : static_cast<uint32_t>(i));
        tool->setTEnableFrontLight(entry.getTEnableFrontLight());
        tool->setTEnableVibrationOnNok(entry.getTEnableVibrationOnNok());
        tool->setTTriggerConfig(entry.getTTriggerConfig());
        tool->setUiTriggerSafetyTimeMs(entry.getUiTriggerSafetyTimeMs());
        tool->getItsRunReverseParam() = record.getItsRunReverseParam();
        tool->getItsReindexTubenutParam().copyFrom(entry.getItsReindexTubenutParam());
    }
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(TUMgrConfig)
