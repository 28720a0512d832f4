/*
 * Holds the configuration of one tightening unit: its own settings, a list of tools, a map of
 * socket collections by PSet number and one owned part whose class depends on the unit's kind. The
 * table in declareTable drives defaults and serialisation, and the overrides around it recompute
 * the effective curve stacks, which are derived from the two configured stacks and the
 * controller's curve limit. The typed getters and creators work on the single part slot, and most
 * other methods are queries or presets that walk the tools or the map. Changes to the socket map
 * are made under itsGuard.
 */
#include "toolconfig/TUConfig.h"

#include "pubsub/IControllerCharacteristics.h"
#include "toolconfig/ConfigEnumerationChecks.h"
#include "toolconfig/ConfigPartKindRow.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"
#include "toolconfig/TUConfigOpenProtocolForBrannic.h"
#include "toolconfig/TUConfigOpenProtocolForKorrin.h"
#include "toolconfig/TUConfigOpenProtocolForVORTELMC.h"
#include "toolconfig/UnitKindParts.h"
#include "utilities/CountryCodesAndFlags.h"

#include <climits>
#include <cstring>

namespace {
const char* const kTUConfigUnit = "TUConfig.cpp";
constexpr int32_t kTypeWithoutTools = 3;
constexpr int32_t kSourceOneCollectionPerPSet = 6;
constexpr int32_t kSourcePresetWithTools = 11;
constexpr int32_t kRunReverseAngleMode = 2;

// A stored unit-kind part is known by the first of these names that its class name contains.
const char* const kStoredPartNames[] = {"TUConfigCabledTool",
                                        "TUConfigBT",
                                        "TUConfigOpenProtocolForKorrin",
                                        "TUConfigOpenProtocolForBrannic",
                                        "TUConfigOpenProtocolForVORTELMC",
                                        "TUConfigOpenProtocol"};

// Matches by substring, so a class name with something around the known name is still recognised.
// The order of the names matters: TUConfigOpenProtocol is contained in the three longer names
// before it and would hide them if it came first. Returns null when no name fits.
const ConfigPartKinds<TUConfigSpecific>::Kind* findStoredPart(const ConfigPartKinds<TUConfigSpecific>& kinds,
                                                              const OMString& className)
{
    for (const char* name : kStoredPartNames) {
        if (std::strstr(className.c_str(), name) != nullptr)
            return kinds.byClassName(name);
    }
    return nullptr;
}

// The kind code lives in the unit and not in the part, so the part argument is unused here and in
// adoptUnitType. The two functions give the part's table row its read and write access to tTypeTU.
int32_t unitTypeOf(const TUConfig& unit, const TUConfigSpecific&)
{
    return unit.getTTypeTU();
}

void adoptUnitType(TUConfig& unit, TUConfigSpecific&, int32_t code)
{
    unit.setTTypeTU(static_cast<TYPE_TU>(code));
}

// Null for an empty slot as well as for a part of another class, since dynamic_cast passes null
// through.
template <typename T>
T* partAs(const SerializableOwnedPointer<TUConfigSpecific>& slot)
{
    return dynamic_cast<T*>(slot.get());
}

// The slot owns the new part; the returned pointer is only for filling it in and must not be
// deleted by the caller.
template <typename T>
T* replacePart(SerializableOwnedPointer<TUConfigSpecific>& slot)
{
    T* made = new T();
    slot = made;
    return made;
}
} // namespace

// Scales the two configured stacks to fill the controller's limit exactly, keeping their ratio.
// With 10 and 10 and a limit of 15, the OK share is 10 * 15 / 20 = 7 and the other stack gets the
// remaining 8. A limit of 0 means that none is known and leaves both as configured.
TUConfig::CurveStacks TUConfig::effectiveCurveStacks(uint32_t ok, uint32_t nok, uint32_t maxCurves)
{
    // Summed in 64 bits, as two large 32-bit stacks could wrap and give a wrong ratio or a false
    // 0.
    const uint64_t sum = static_cast<uint64_t>(ok) + nok;
    if (maxCurves == 0 || sum == maxCurves)
        return {ok, nok};
    // Without a ratio to keep, and with no division by 0, the limit is halved; an odd one gives
    // the extra curve to OK, so 15 becomes 8 and 7.
    if (sum == 0)
        return {maxCurves - maxCurves / 2, maxCurves / 2};
    // ok <= sum, so the share never exceeds maxCurves.
    const uint32_t okShare = static_cast<uint32_t>(static_cast<uint64_t>(ok) * maxCurves / sum);
    // The second share is the remainder, not a division of its own, so rounding never loses a
    // curve.
    return {okShare, maxCurves - okShare};
}

TUConfig::TUConfig()
{
    resetToDefault();
}

// Starts from the table defaults, then makes the part that belongs to the type. A type without a
// part is logged and leaves the slot empty, which the methods using the part have to allow for.
TUConfig::TUConfig(uint32_t uiTUId, TYPE_TU tTypeTU) : TUConfig()
{
    // The parameters hide the members of the same names, so without this-> the assignment would
    // not reach the member.
    this->uiTUId = uiTUId;
    // The name counts from 1 while the id counts from 0: unit 0 is called "Tightening unit - 1".
    sName = OMString("Tightening unit - ") + OMString::format("%u", uiTUId + 1u);
    this->tTypeTU = tTypeTU;
    itsTUConfigSpecific = UnitKindParts::table().make(tTypeTU);
    if (itsTUConfigSpecific.get() == nullptr)
        KLOG(Loggable::ERROR, kTUConfigUnit, "TUConfig",
             OMString::format("Not handled eTypeTU=%d", static_cast<int32_t>(tTypeTU)));
}

void TUConfig::declareTable(SerializableClassTable<TUConfig>& table)
{
    using namespace ConfigEnumerationChecks;
    typedef TUConfig C;
    // Written in this order (id 20 before 15); the effective stacks are held and copied, never stored or
    // compared.
    table.name("TUConfig")
        .attribute(1, "uiTUId", &C::uiTUId, 0u)
        .attribute(2, "sName", &C::sName, "")
        .attribute(3, "sComment", &C::sComment, "")
        .attribute(4, "iIdMasterToolForTriggers", &C::iIdMasterToolForTriggers, -1)
        .attribute(5, "bWaitAckResult", &C::bWaitAckResult, false)
        .attribute(6, "uiCurveOkStack", &C::uiCurveOkStack, 10u)
        .attribute(7, "uiCurveNokStack", &C::uiCurveNokStack, 10u)
        .attribute(8, "bStoreNonTighteningResults", &C::bStoreNonTighteningResults, true)
        .attribute(9, "bStoreIdentifierInResult", &C::bStoreIdentifierInResult, false)
        .attribute(10, "bEnableGeoLoc", &C::bEnableGeoLoc, false)
        .attribute(11, "bExecuteIdentifierAction", &C::bExecuteIdentifierAction, false)
        .attribute(12, "bAbortRunningAPWhenAnotherAPRequested", &C::bAbortRunningAPWhenAnotherAPRequested, false)
        .attribute(13, "bCoefficientPerPSet", &C::bCoefficientPerPSet, false)
        .attribute(14, "bRejectReportOnTimeout", &C::bRejectReportOnTimeout, false)
        .attribute(20, "bUnauthorizedTool", &C::bUnauthorizedTool, false)
        .readingLabel("unserializeAttributes")
        .checked<int32_t>(15, "tRunReverseMode", &C::tRunReverseMode, Enum_RUN_REVERS_ALTERNATE, kRunReverse)
        .checked<int32_t>(16, "tLockOnReject", &C::tLockOnReject, LCK_ON_NOK_DISABLED, kLockOnNok)
        .checked<int32_t>(17, "tPSetSelectionSource", &C::tPSetSelectionSource, SOURCE_HMI, kSourceAP)
        .checked<int32_t>(18, "tRunningMode", &C::tRunningMode, Enum_TU_RUNNING_MODE_PSET, kRunningMode)
        .checked<int32_t>(19, "tTypeTU", &C::tTypeTU, TYPE_TU_UNDEFINED, kTypeTU)
        .attribute(21, "uiMaxCurveSamplePoint", &C::uiMaxCurveSamplePoint, 2000u)
        .attribute(22, "bStoreBatchIncrementResults", &C::bStoreBatchIncrementResults, false)
        .attribute(23, "bStopOngoingTightIfOutsideWS", &C::bStopOngoingTightIfOutsideWS, false)
        .field("uiEffectiveCurveOkStack", &C::uiEffectiveCurveOkStack, 10u)
        .notCompared()
        .field("uiEffectiveCurveNokStack", &C::uiEffectiveCurveNokStack, 10u)
        .notCompared()
        .compositionMap("itsSocketsCollectionsByPset", &C::itsSocketsCollectionsByPset,
                        &SocketsCollectionsByPset::uiPsetNb)
        .compositionList("itsToolConfig", &C::itsToolConfig)
        .compositionRow(new ConfigPartKindRow<C, TUConfigSpecific>(
            "itsTUConfigSpecific", &C::itsTUConfigSpecific, UnitKindParts::table(), &unitTypeOf, &adoptUnitType,
            "Cannot unserialize itsTUConfigSpecific because classname is unknown: ",
            "Unknown type of TUConfigSpecific (getTTypeTU()=", nullptr, &findStoredPart));
}

// The table puts 10 into both effective stacks whatever the controller's limit is, so they are
// recomputed last. Clearing socketsRead ends the time for which displaced map elements are kept.
void TUConfig::resetToDefault()
{
    SerializableTable<TUConfig, SerializableCompatiblePersistentItem>::resetToDefault();
    socketsRead.clear();
    updateEffectiveCurveStacks();
}

// The effective stacks are not in the stored data, so they have to be derived again once the
// configured ones have been read.
void TUConfig::unserializeAttributes(UnserializerForAttributes& u)
{
    SerializableTable<TUConfig, SerializableCompatiblePersistentItem>::unserializeAttributes(u);
    updateEffectiveCurveStacks();
}

// Handles only the socket map; other names, and objects of another class, go to the base. When two
// elements carry the same PSet number, the one read last takes the place.
bool TUConfig::unserializeFillMap(const OMString& sCompName, Serializable* object)
{
    auto* element = dynamic_cast<SocketsCollectionsByPset*>(object);
    if (sCompName != "itsSocketsCollectionsByPset" || element == nullptr)
        return SerializableTable<TUConfig, SerializableCompatiblePersistentItem>::unserializeFillMap(sCompName, object);
    // The element displaced was registered by the reader when it was read itself: it is kept until the reset.
    itsGuard.lock();
    // The former element is taken out of the map but not deleted here, and the comparison keeps an
    // element from being displaced by itself.
    SocketsCollectionsByPset* former = nullptr;
    if (itsSocketsCollectionsByPset.lookUp(element->getUiPsetNb(), former) && former != element) {
        itsSocketsCollectionsByPset.remove(element->getUiPsetNb());
        socketsRead.displace(former);
    }
    itsSocketsCollectionsByPset.add(element->getUiPsetNb(), element);
    socketsRead.noteFilled(element);
    itsGuard.unlock();
    return true;
}

// Has to run after each change of a configured stack. Without a controller characteristics
// instance the limit is passed as 0, so the configured values apply unchanged.
void TUConfig::updateEffectiveCurveStacks()
{
    IControllerCharacteristics* characteristics = IControllerCharacteristics::GetInstance();
    const uint32_t maxCurves = characteristics == nullptr ? 0u
                                                          : static_cast<uint32_t>(characteristics->getUiNbMaxCurve());
    const CurveStacks stacks = effectiveCurveStacks(uiCurveOkStack, uiCurveNokStack, maxCurves);
    uiEffectiveCurveOkStack = stacks.ok;
    uiEffectiveCurveNokStack = stacks.nok;
}

// Changing one stack can move both effective values: with a limit of 20 and stacks of 10 and 10,
// setting OK to 30 gives 15 and 5.
void TUConfig::setUiCurveOkStack(const uint32_t& value)
{
    uiCurveOkStack = value;
    updateEffectiveCurveStacks();
}

void TUConfig::setUiCurveNokStack(const uint32_t& value)
{
    uiCurveNokStack = value;
    updateEffectiveCurveStacks();
}

TU_KIND TUConfig::getKind() const
{
    return getTUKind(tTypeTU);
}

// Leaves tTypeTU alone. The caller keeps the type in step with the part, because the battery and
// cabled getters also test the kind and return null on a mismatch.
void TUConfig::setItsTUConfigSpecific(TUConfigSpecific* part)
{
    itsTUConfigSpecific.release();
    itsTUConfigSpecific = part;
}

// Needs both the kind derived from tTypeTU and the class of the part to agree; the Open Protocol
// getters below go by the class alone.
TUConfigBT* TUConfig::getItsTUConfigBT() const
{
    return getKind() == TU_KIND_BATTERY_TOOL ? partAs<TUConfigBT>(itsTUConfigSpecific) : nullptr;
}

TUConfigCabledTool* TUConfig::getItsTUConfigCabledTool() const
{
    return getKind() == TU_KIND_CABLED_TOOL ? partAs<TUConfigCabledTool>(itsTUConfigSpecific) : nullptr;
}

// The cast also accepts a part of a class derived from TUConfigOpenProtocol, so a result here does
// not prove the exact class.
TUConfigOpenProtocol* TUConfig::getItsTUConfigOpenProtocol() const
{
    return partAs<TUConfigOpenProtocol>(itsTUConfigSpecific);
}

TUConfigOpenProtocolForKorrin* TUConfig::getItsTUConfigOpenProtocolForKorrin() const
{
    return partAs<TUConfigOpenProtocolForKorrin>(itsTUConfigSpecific);
}

TUConfigOpenProtocolForBrannic* TUConfig::getItsTUConfigOpenProtocolForBrannic() const
{
    return partAs<TUConfigOpenProtocolForBrannic>(itsTUConfigSpecific);
}

TUConfigOpenProtocolForVORTELMC* TUConfig::getItsTUConfigOpenProtocolForVORTELMC() const
{
    return partAs<TUConfigOpenProtocolForVORTELMC>(itsTUConfigSpecific);
}

// Like the other creators below, replaces the part without changing tTypeTU, and pointers obtained
// earlier from the getters should no longer be used.
TUConfigBT* TUConfig::newItsTUConfigBT()
{
    return replacePart<TUConfigBT>(itsTUConfigSpecific);
}

TUConfigCabledTool* TUConfig::newItsTUConfigCabledTool()
{
    return replacePart<TUConfigCabledTool>(itsTUConfigSpecific);
}

TUConfigOpenProtocol* TUConfig::newItsTUConfigOpenProtocol()
{
    return replacePart<TUConfigOpenProtocol>(itsTUConfigSpecific);
}

TUConfigOpenProtocolForKorrin* TUConfig::newItsTUConfigOpenProtocolForKorrin()
{
    return replacePart<TUConfigOpenProtocolForKorrin>(itsTUConfigSpecific);
}

TUConfigOpenProtocolForBrannic* TUConfig::newItsTUConfigOpenProtocolForBrannic()
{
    return replacePart<TUConfigOpenProtocolForBrannic>(itsTUConfigSpecific);
}

TUConfigOpenProtocolForVORTELMC* TUConfig::newItsTUConfigOpenProtocolForVORTELMC()
{
    return replacePart<TUConfigOpenProtocolForVORTELMC>(itsTUConfigSpecific);
}

// A unit without a part reports curves as enabled, and setCurveEnabled does nothing there, so
// switching them off does not show in this result.
bool TUConfig::isCurveEnabled() const
{
    return itsTUConfigSpecific.get() == nullptr || itsTUConfigSpecific->getBCurveEnabled();
}

void TUConfig::setCurveEnabled(bool value)
{
    if (itsTUConfigSpecific.get() != nullptr)
        itsTUConfigSpecific->setBCurveEnabled(value);
}

// False for a unit that is not cabled, where the setter is likewise without effect.
bool TUConfig::getBQuickStopRedundancy() const
{
    const TUConfigCabledTool* part = getItsTUConfigCabledTool();
    return part != nullptr && part->getBQuickStopRedundancy();
}

void TUConfig::setBQuickStopRedundancy(bool value)
{
    if (TUConfigCabledTool* part = getItsTUConfigCabledTool())
        part->setBQuickStopRedundancy(value);
}

int32_t TUConfig::getEStepMarkersOrder() const
{
    const TUConfigCabledTool* part = getItsTUConfigCabledTool();
    return part == nullptr ? 0 : part->getEStepMarkersOrder();
}

// The tool stays in the unit's list and is deleted through removeItsToolConfig, not by the caller.
ToolConfig* TUConfig::newItsToolConfig()
{
    auto* tool = new ToolConfig();
    itsToolConfig.add(tool);
    return tool;
}

// Returns the first match in list order, so ids should be unique within the unit; null when the id
// is not found.
ToolConfig* TUConfig::getItsToolConfig(uint32_t uiToolId) const
{
    for (ToolConfig* tool : itsToolConfig) {
        if (tool->getUiToolId() == uiToolId)
            return tool;
    }
    return nullptr;
}

// Takes the tool off the list before deleting it, so that the list never holds a dangling pointer.
// The caller's pointer is invalid afterwards.
void TUConfig::removeItsToolConfig(ToolConfig* tool)
{
    if (tool == nullptr)
        return;
    itsToolConfig.remove(tool);
    delete tool;
}

// An unknown id gives null from the lookup, which the other overload ignores.
void TUConfig::removeItsToolConfig(uint32_t uiToolId)
{
    removeItsToolConfig(getItsToolConfig(uiToolId));
}

// Counts the tools only for a cabled unit; other kinds give 0 even when they have tools. A missing
// part is logged and also gives 0, whatever the type says.
uint32_t TUConfig::getNbCableTools() const
{
    if (itsTUConfigSpecific.get() == nullptr) {
        KLOG(Loggable::ERROR, kTUConfigUnit, "getNbCableTools", "itsTUConfigSpecific is NULL!");
        return 0;
    }
    return getKind() == TU_KIND_CABLED_TOOL ? static_cast<uint32_t>(itsToolConfig.getCount()) : 0u;
}

// The map takes ownership of the element, and one already held under the number is deleted. The
// removal locks itsGuard a second time on the same thread, so the guard has to be recursive.
void TUConfig::addItsSocketsCollectionsByPset(uint32_t psetNumber, SocketsCollectionsByPset* element)
{
    itsGuard.lock();
    // Adding the element already held must do nothing: the removal would delete the very object
    // about to be added.
    if (getItsSocketsCollectionsByPset(psetNumber) != element) {
        removeItsSocketsCollectionsByPset(psetNumber);
        itsSocketsCollectionsByPset.add(psetNumber, element);
    }
    itsGuard.unlock();
}

void TUConfig::removeItsSocketsCollectionsByPset(uint32_t psetNumber)
{
    itsGuard.lock();
    SocketsCollectionsByPset* element = nullptr;
    if (itsSocketsCollectionsByPset.lookUp(psetNumber, element)) {
        itsSocketsCollectionsByPset.remove(psetNumber);
        delete element;
    }
    itsGuard.unlock();
}

// Null when the number has no entry. The element remains the map's, so the pointer is good only
// until the entry is removed or replaced.
SocketsCollectionsByPset* TUConfig::getItsSocketsCollectionsByPset(uint32_t psetNumber) const
{
    SocketsCollectionsByPset* element = nullptr;
    itsSocketsCollectionsByPset.lookUp(psetNumber, element);
    return element;
}

// Compares the tools pairwise in list order, so the same tools in another order count as a
// different layout. Units of type kTypeWithoutTools never match, not even a unit with itself.
bool TUConfig::hasSameToolLayout(const TUConfig& other) const
{
    if (tTypeTU != other.tTypeTU || uiTUId != other.uiTUId || tTypeTU == kTypeWithoutTools)
        return false;
    // Equal counts are required before the loop, which advances the other iterator without testing
    // for its end.
    if (itsToolConfig.getCount() != other.itsToolConfig.getCount())
        return false;
    auto theirs = other.itsToolConfig.begin();
    for (const ToolConfig* tool : itsToolConfig) {
        const ToolConfig* counterpart = *theirs++;
        if (tool->getTTypeTool() != counterpart->getTTypeTool() || tool->getUiToolId() != counterpart->getUiToolId()
            || tool->getIDrivePosition() != counterpart->getIDrivePosition())
            return false;
    }
    return true;
}

// One source settles the answer without a look at the map. Otherwise an empty map, or entries with
// no collection, also count as single.
bool TUConfig::hasSingleSocketsCollectionPerPSet() const
{
    if (tPSetSelectionSource == kSourceOneCollectionPerPSet)
        return true;
    for (const auto& entry : itsSocketsCollectionsByPset) {
        if (entry.second->getItsSocketsCollectionCount() > 1)
            return false;
    }
    return true;
}

// The number is written while searching, so it is meaningful only when the result is true; after a
// failed search it holds the last entry visited, or 0 for an empty map. The first equal collection
// ends the search.
bool TUConfig::findPSetOfSocketsCollection(const SocketsCollection& collection, uint32_t& psetNumber) const
{
    psetNumber = 0;
    for (const auto& entry : itsSocketsCollectionsByPset) {
        psetNumber = entry.first;
        for (const SocketsCollection* held : entry.second->getItsSocketsCollection()) {
            if (held->isEqual(collection, false))
                return true;
        }
    }
    return false;
}

// Returns -1 for a unit without tools. The strict comparison lets the first tool in the list win a
// tie: positions 2, 1, 1 give the id of the second tool.
int32_t TUConfig::getToolIdOfLowestDrivePosition() const
{
    int32_t lowest = INT32_MAX;
    int32_t toolId = -1;
    for (const ToolConfig* tool : itsToolConfig) {
        if (tool->getIDrivePosition() < lowest) {
            lowest = tool->getIDrivePosition();
            toolId = static_cast<int32_t>(tool->getUiToolId());
        }
    }
    return toolId;
}

// A master tool id of 0 or more already counts as configured, 0 being a valid tool id; the default
// is -1.
bool TUConfig::areTriggersUnconfigured() const
{
    if (iIdMasterToolForTriggers >= 0)
        return false;
    const uint32_t count = static_cast<uint32_t>(itsToolConfig.getCount());
    for (uint32_t id = 0; id < count; ++id) {
        const ToolConfig* tool = getItsToolConfig(id);
        if (tool != nullptr && tool->getTTriggerConfig() != 0)
            return false;
    }
    return true;
}

void TUConfig::applyRunReverseTurnsPreset()
{
    bStoreNonTighteningResults = false;
    for (ToolConfig* tool : itsToolConfig)
        tool->applyRunReverseTurnsPreset();
}

// A unit without tools keeps its selection source.
void TUConfig::applyPSetSourcePreset()
{
    if (!itsToolConfig.isEmpty())
        tPSetSelectionSource = static_cast<SOURCE_AP>(kSourcePresetWithTools);
}

// Sets the unit's own values first, then passes the preset to each tool. The curve setting takes
// effect only if the unit has a part.
void TUConfig::applyRunReverseAnglePreset()
{
    setCurveEnabled(true);
    tRunReverseMode = static_cast<Enum_RUN_REVERS>(kRunReverseAngleMode);
    bStoreNonTighteningResults = false;
    for (ToolConfig* tool : itsToolConfig)
        tool->applyRunReverseAnglePreset();
}

SERIALIZABLE_TABLE_INSTANCE(TUConfig)
