/*
 * Generates the controller, its units, PSets, results and assembly processes from a seed and
 * sizes, and answers lookups on them; the same seed and sizes give the same objects. The
 * constructor makes the controller first and then each unit, because results copy from the
 * controller and from the unit's PSets. Results lie in maps ordered by id, on which the range and
 * first/last queries rely. Curves are not held: an index leads from a GUID text to unit, result
 * and tool, from which a curve is made again on demand, and only its text is kept. Code that
 * replaces or removes a result must therefore also drop its kept texts and index entries.
 */
#include "SimulatedControllerData.h"

#include "SimulatedControllerAnswers.h"

#include "results/SpindleParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "sysconfig/SpecificEthParam.h"
#include "toolconfig/ToolConfig.h"

#include <cstdio>
#include <iterator>
#include <utility>

namespace {
// Results and curves are dated from here on, one minute apart.
constexpr int32_t kFirstDate = 1767225600;
// Cabled-tool units.
constexpr int32_t kUnitType = 1;

// The marks a controller records on the samples of a curve: the step separator of the controller channel and
// its peak torque; the start and end of each step (step 0 first) and the angle threshold of the monitoring one.
constexpr int32_t kCtrlStepSeparator = 15;
constexpr int32_t kCtrlTorquePeak = 4;
constexpr int32_t kMntrAngleThreshold = 5;
// The step number is added to these two marks: step 0 starts with 38 and ends with 137, step 1
// with 39 and 138.
constexpr int32_t kMntrStartOfStep = 38;
constexpr int32_t kMntrEndOfStep = 137;

// A small generator of numbers (splitmix64): the same on every platform and library.
class Numbers {
public:
    // Seed, kind, unit and id together form the starting state, so each object draws from its own
    // sequence. Making more PSets or results thus leaves the numbers of the others unchanged.
    Numbers(uint32_t seed, uint32_t kind, uint32_t unit, uint32_t id)
        : itsState((static_cast<uint64_t>(seed) << 32) ^ (static_cast<uint64_t>(kind) << 56)
                   ^ (static_cast<uint64_t>(unit) << 24) ^ id)
    {
        // The first number is dropped. Removing this call would shift each sequence by one and
        // change all generated data.
        next();
    }
    uint64_t next()
    {
        // The additions and products wrap modulo 2^64, which is well defined for unsigned numbers
        // and part of the algorithm.
        uint64_t z = (itsState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From 0 to bound - 1; the bound must not be 0, as it is a divisor.
    uint32_t below(uint32_t bound) { return static_cast<uint32_t>(next() % bound); }
    // The upper half of a number with its lowest bit set, so it is never 0 and a generated GUID
    // has no zero part.
    uint32_t part() { return static_cast<uint32_t>(next() >> 32) | 1u; }
    // Quarter steps from low: exact in every text and binary form.
    double quarters(double low, uint32_t count) { return low + 0.25 * below(count); }

private:
    uint64_t itsState;
};

// What each generated object is derived from, besides the seed.
enum Kind : uint32_t { kController = 1, kPset, kResult, kCurve, kAssemblyProcess };

// Takes four numbers in a fixed order; drawing anything from the same generator beforehand would
// change the GUID.
void fillGuid(UniqueIdentifier& guid, Numbers& numbers)
{
    guid.clear();
    guid.setPart1(numbers.part());
    guid.setPart2(numbers.part());
    guid.setPart3(numbers.part());
    guid.setPart4(numbers.part());
}

// The first and last ids of held results: the lowest and the highest, or, when the ids run on past 4294967295 to
// 0, the oldest (after the gap in the ids) and the newest (before it); both 0 when none is held.
template <class Items>
std::pair<uint32_t, uint32_t> heldRange(const Items& items)
{
    if (items.empty())
        return {0, 0};
    const uint32_t lowest = items.begin()->first;
    const uint32_t highest = items.rbegin()->first;
    // Only ids that touch both ends can have wrapped. With 4294967294, 4294967295, 0 and 1 held,
    // the loop passes 1, finds the gap before 4294967294 and returns first 4294967294, last 1.
    // Without a gap the plain lowest and highest are returned.
    if (lowest == 0 && highest == UINT32_MAX) {
        for (auto it = std::next(items.begin()); it != items.end(); ++it) {
            if (it->first != std::prev(it)->first + 1)
                return {it->first, std::prev(it)->first};
        }
    }
    return {lowest, highest};
}

// The format may use one or two unsigned conversions, as a surplus argument is ignored. Texts
// longer than 95 characters are cut.
OMString text(const char* format, uint32_t a, uint32_t b = 0)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return OMString(buffer);
}
} // namespace

SimulatedControllerData::SimulatedControllerData() : SimulatedControllerData(1, Sizes()) {}

SimulatedControllerData::SimulatedControllerData(uint32_t seed, const Sizes& sizes) : itsSeed(seed), itsSizes(sizes)
{
    // An old version is limited to one unit with id 0, whatever the sizes asked for. This has to
    // happen before the loop below, which reads the adjusted sizes.
    if (isOldSoftwareVersion(itsSizes.softwareVersion)) {
        itsSizes.units = 1;
        itsSizes.firstUnitId = 0;
    }
    // Must come before the units: each result copies the serial number set here.
    makeController();
    for (uint32_t unitId = itsSizes.firstUnitId; unitId < itsSizes.firstUnitId + itsSizes.units; ++unitId)
        makeUnit(unitId);
}

SimulatedControllerData::~SimulatedControllerData() = default;

// Four parts of eight upper-case hexadecimal digits, padded with zeros, 32 characters in all; a
// null GUID gives an empty text. This text is the key of the curve index and what psetByGuid
// compares, so a GUID written in another form, such as lower case, is not found.
std::string SimulatedControllerData::guidText(const UniqueIdentifier& guid)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08X%08X%08X%08X", guid.getPart1(), guid.getPart2(), guid.getPart3(),
                  guid.getPart4());
    return guid.isNull() ? std::string() : std::string(buffer);
}

// Compares only the beginning of the text: "1.2.7" and "0.9" are old, "1.4" and "10.0" are not.
bool SimulatedControllerData::isOldSoftwareVersion(const std::string& version)
{
    for (const char* prefix : {"1.3", "1.2", "1.1", "1.0", "0"}) {
        if (version.compare(0, std::char_traits<char>::length(prefix), prefix) == 0)
            return true;
    }
    return false;
}

void SimulatedControllerData::makeController()
{
    Numbers numbers(itsSeed, kController, 0, 0);
    char mac[24];
    // The first byte 02 marks a locally administered address, one that no manufacturer assigns.
    // The same address goes into the description and the network, so both replies agree.
    std::snprintf(mac, sizeof mac, "02:5E:%02X:%02X:%02X:%02X", numbers.below(256), numbers.below(256),
                  numbers.below(256), numbers.below(256));
    itsDescription.setSTighteningSystemDescription(text("Simulated controller %u", itsSeed));
    itsDescription.setSSerialNumber(text("SIM%08u", numbers.below(100000000)));
    itsDescription.setSMacAddress(mac);
    itsDescription.setSSoftVersion(itsSizes.softwareVersion.c_str());
    itsDescription.setSPartNumber(text("PN-%05u", numbers.below(100000)));
    itsDescription.setSManufacturingDate("2026-01-01");
    itsDescription.setTTypController(static_cast<CONTROLLER_TYPE>(itsSizes.controllerType));

    SpecificEthParam* network = itsNetwork.newItsSpecificEthParam(0);
    network->setSMacAddress(mac);
    network->setSIp("127.0.0.1");
    network->setSIpMask("255.0.0.0");
    network->setSName("Simulated network");

    itsWorkgroup.getItsSynchronousWorkgroupConfiguration()->setTRole(0);
}

// PSets are made before results because a result refers to one of them. Tool ids count from 0,
// PSet numbers and assembly-process ids from 1.
void SimulatedControllerData::makeUnit(uint32_t unitId)
{
    TUConfig* unit = itsUnitManager.newItsTUConfig(unitId, static_cast<TYPE_TU>(kUnitType));
    unit->setSName(text("Simulated unit %u", unitId));
    for (uint32_t toolId = 0; toolId < itsSizes.toolsPerUnit; ++toolId) {
        ToolConfig* tool = unit->newItsToolConfig();
        tool->setUiToolId(toolId);
    }
    // This access creates the unit's entry, so unitData finds the unit even when it gets no PSets
    // or results.
    UnitData& data = itsUnits[unitId];
    for (uint32_t number = 1; number <= itsSizes.psetsPerUnit; ++number) {
        Numbers numbers(itsSeed, kPset, unitId, number);
        auto pset = std::make_unique<Cycle>();
        pset->setIId(static_cast<int32_t>(number));
        pset->setSDescription(text("PSet %u of unit %u", number, unitId));
        fillGuid(pset->getItsUniqueId(), numbers);
        // Up to a day before the first date, so no PSet is changed later than the time of the
        // first result.
        pset->setTLastChangeDate(TimeValue(kFirstDate - static_cast<int32_t>(numbers.below(86400))));
        data.psets.push_back(std::move(pset));
    }
    for (uint32_t made = 0; made < itsSizes.resultsPerUnit; ++made)
        makeResult(unitId, itsSizes.firstResultId + made);
    for (uint32_t id = 1; id <= itsSizes.assemblyProcessResultsPerUnit; ++id)
        makeAssemblyProcessResult(unitId, id);
}

// Makes one result with a step per tool and, if the sizes ask for curves, a curve GUID per tool,
// then puts it in the place of a result already held under the same id. The unit's PSets and the
// controller's description must already be made.
void SimulatedControllerData::makeResult(uint32_t unitId, uint32_t resultId)
{
    UnitData& data = itsUnits[unitId];
    Numbers numbers(itsSeed, kResult, unitId, resultId);
    auto result = std::make_unique<Result>();
    result->setUiIdRes(resultId);
    result->setUiIdTightStation(unitId);
    result->setUiVersion(1);
    // One value in ten gives a result that is not OK, with status -1.
    const bool ok = numbers.below(10) != 0;
    result->setTenumGeneralStatus(ok ? 1 : -1);
    // One minute after the one before, counted from the first result (the count wraps with the ids).
    result->setTimeEnd(TimeValue(kFirstDate + 60 * static_cast<int32_t>(resultId - itsSizes.firstResultId + 1)));
    fillGuid(*result->getItsUid(), numbers);
    result->getItsTightUnitParams()->setSTightUnitName(text("Simulated unit %u", unitId));
    result->getItsTightUnitParams()->setSControllerSerialNumber(itsDescription.getSSerialNumber());

    // The PSets are used in turn: with three of them, results 1, 2, 3 and 4 take the first,
    // second, third and first again. Without PSets the result names none.
    const Cycle* pset = data.psets.empty() ? nullptr : data.psets[(resultId - 1) % data.psets.size()].get();
    TighteningResult* tightening = result->newItsTighteningResult();
    if (pset != nullptr) {
        tightening->setUiCycleId(static_cast<uint32_t>(pset->getIId()));
        *tightening->getItsUid_PsetPar() = pset->getItsUniqueId();
    }
    for (uint32_t toolId = 0; toolId < itsSizes.toolsPerUnit; ++toolId) {
        // The tool's place in the unit from 1: its step and serial number, and what its numbers derive from.
        const uint32_t place = toolId + 1;
        TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
        bySpindle->setUiSpindleID(toolId);
        // Step numbers go in tens by tool: 10 for tool 0, 20 for tool 1.
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(static_cast<int32_t>(place) * 10, 0);
        TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(
            static_cast<int32_t>(toolId));
        // Torques lie between 8.0 and 17.75, angles between 60.0 and 119.75, in quarter steps.
        stepResult->getItsSpindleActionResult().setRTorque(static_cast<float>(numbers.quarters(8.0, 40)));
        stepResult->getItsSpindleActionResult().setRAngle(static_cast<float>(numbers.quarters(60.0, 240)));
        stepResult->getItsSpindleActionResult().setTEnumStopSource(3);
        // The step result made above is registered a second time as the tool's last executed one;
        // it is the same object, not a copy.
        tightening->addItsLastExecutedStepResultBySpindle(toolId, stepResult);
        SpindleParams* params = result->newItsSpindleParams();
        params->setISpindleID(static_cast<int32_t>(toolId));
        params->setSSerialNumber(text("T%u-%u", unitId, place));
        if (itsSizes.curves) {
            UniqueIdentifier* curveGuid = result->newItsUid_CrvRes();
            // Each result has 64 numbers for its curves: the GUID uses the tool's place, the
            // samples in madeCurve the place plus 32. For tool 0 of result 3 these are 193 and
            // 225, so the two sequences stay apart for up to 32 tools.
            Numbers curveNumbers(itsSeed, kCurve, unitId, resultId * 64 + place);
            fillGuid(*curveGuid, curveNumbers);
            // The key holds the tool id, the value that the later calls of findItsUid_CrvRes pass.
            curveGuid->setIKey(static_cast<int32_t>(toolId));
            const std::string key = guidText(*curveGuid);
            // A result made again under the same id gets the same curve GUIDs, so a text still
            // kept under this key belongs to the result being replaced.
            itsTexts.forgetCurve(key);
            itsCurves[key] = CurveOrigin{unitId, resultId, toolId};
        }
    }
    // The text is forgotten by the address of the old result, so this has to come before the
    // assignment, which destroys that object.
    std::unique_ptr<Result>& held = data.results[resultId];
    if (held)
        itsTexts.forget(held.get());
    held = std::move(result);
}

// Depends only on the seed, the sizes and the result, so repeated calls give equal curves. The
// unit, ids and date are taken from the result to keep the two consistent.
std::unique_ptr<Curve> SimulatedControllerData::madeCurve(Result& result, uint32_t toolId,
                                                          const UniqueIdentifier& guid) const
{
    Numbers numbers(itsSeed, kCurve, result.getUiIdTightStation(), result.getUiIdRes() * 64 + toolId + 1 + 32);
    auto curve = std::make_unique<Curve>();
    curve->getSCurveGUID() = guid;
    // In the result the key is the tool id; the curve's own GUID carries 0 and names the tool in
    // its spindle id instead.
    curve->getSCurveGUID().setIKey(0);
    curve->getSResultGUID() = *result.getItsUid();
    curve->setUiCurveSpindleId(toolId);
    curve->setUiTUId(result.getUiIdTightStation());
    curve->setUiTightResultId(result.getUiIdRes());
    curve->setTCurveDate(result.getTimeEnd());
    curve->setUiCurvePointDuration(1);
    // Two steps, the second from the middle sample on; the angle threshold passed two samples into it; the
    // torque grows to its peak on the last sample.
    const uint32_t last = itsSizes.pointsPerCurve - 1;
    // With 10 samples, last is 9 and second is 5. The control marks are 15 on samples 0 and 5 and
    // 4 on sample 9; the monitoring marks are 38 on sample 0, 137 on 4, 39 on 5, 5 on 7 and 138 on
    // 9.
    const uint32_t second = itsSizes.pointsPerCurve / 2;
    double angle = 0.0;
    double torque = 0.0;
    for (uint32_t point = 0; point < itsSizes.pointsPerCurve; ++point) {
        // The angle grows by 1.0 to 2.75 a sample and the torque by 0 to 0.75. Neither falls,
        // which makes the last sample the right place for the peak mark.
        angle += numbers.quarters(1.0, 8);
        torque += numbers.quarters(0.0, 4);
        int32_t control = 0;
        if (point == 0 || point == second)
            control = kCtrlStepSeparator;
        else if (point == last)
            control = kCtrlTorquePeak;
        // A sample carries one monitoring mark, and the order of the tests decides which. With 5
        // samples, sample 4 is both the last one and two past the middle: it gets the end of step,
        // and the curve has no angle threshold.
        int32_t monitoring = 0;
        if (point == 0)
            monitoring = kMntrStartOfStep;
        else if (point + 1 == second)
            monitoring = kMntrEndOfStep;
        else if (point == second)
            monitoring = kMntrStartOfStep + 1;
        else if (point == last)
            monitoring = kMntrEndOfStep + 1;
        else if (point == second + 2)
            monitoring = kMntrAngleThreshold;
        curve->addCurvePoint(angle, 1.0, angle, 100.0, torque, 0.5, control, monitoring, 0.0, 0.0);
    }
    return curve;
}

void SimulatedControllerData::makeAssemblyProcessResult(uint32_t unitId, uint32_t resultId)
{
    Numbers numbers(itsSeed, kAssemblyProcess, unitId, resultId);
    auto process = std::make_unique<AssemblyProcess>();
    process->setUiId(resultId);
    process->setSName(text("Assembly process %u of unit %u", resultId, unitId));
    // Ten minutes apart by id: process 1 is dated 600 seconds after the first date.
    process->setUiDateTime(kFirstDate + 600 * static_cast<int32_t>(resultId));
    UniqueIdentifier guid;
    fillGuid(guid, numbers);
    process->setItsUniqueIdentifier(guid);
    itsUnits[unitId].assemblyProcessResults[resultId] = std::move(process);
}

// Searches without creating, unlike the [] access of the functions that make data, so asking for
// an unknown unit does not add it.
SimulatedControllerData::UnitData* SimulatedControllerData::unitData(uint32_t unitId)
{
    const auto it = itsUnits.find(unitId);
    return it == itsUnits.end() ? nullptr : &it->second;
}

const SimulatedControllerData::UnitData* SimulatedControllerData::unitData(uint32_t unitId) const
{
    const auto it = itsUnits.find(unitId);
    return it == itsUnits.end() ? nullptr : &it->second;
}

std::vector<uint32_t> SimulatedControllerData::unitIds() const
{
    std::vector<uint32_t> ids;
    for (const auto& entry : itsUnits)
        ids.push_back(entry.first);
    return ids;
}

// Searches the units of the configuration; the answers use a null from here to refuse a request
// for an unknown unit.
const TUConfig* SimulatedControllerData::unit(uint32_t unitId) const
{
    for (const TUConfig* unit : itsUnitManager.getItsTUConfig()) {
        if (unit->getUiTUId() == unitId)
            return unit;
    }
    return nullptr;
}

std::vector<uint32_t> SimulatedControllerData::toolIds(uint32_t unitId) const
{
    std::vector<uint32_t> ids;
    if (const TUConfig* u = unit(unitId)) {
        for (const ToolConfig* tool : u->getItsToolConfig())
            ids.push_back(tool->getUiToolId());
    }
    return ids;
}

// 0 stands for an unknown unit as well as for one without results.
uint32_t SimulatedControllerData::firstResultId(uint32_t unitId) const
{
    const UnitData* data = unitData(unitId);
    return data == nullptr ? 0 : heldRange(data->results).first;
}

uint32_t SimulatedControllerData::lastResultId(uint32_t unitId) const
{
    const UnitData* data = unitData(unitId);
    return data == nullptr ? 0 : heldRange(data->results).second;
}

// The pointer is good until the result is made again or dropped by beforeResultRead.
const Result* SimulatedControllerData::result(uint32_t unitId, uint32_t resultId) const
{
    const UnitData* data = unitData(unitId);
    if (data == nullptr)
        return nullptr;
    const auto it = data->results.find(resultId);
    return it == data->results.end() ? nullptr : it->second.get();
}

// Both bounds are included, and a first id above the last finds nothing. A range across the wrap
// therefore takes two calls, such as 4294967294 to 4294967295 and then 0 to 1. A unit for which
// answersEmptyHole is true returns nothing, although firstResultId and lastResultId still report
// its ids.
std::vector<const Result*> SimulatedControllerData::results(uint32_t unitId, uint32_t first, uint32_t last) const
{
    std::vector<const Result*> found;
    const UnitData* data = unitData(unitId);
    if (data == nullptr || answersEmptyHole(unitId) || first > last)
        return found;
    for (auto it = data->results.lower_bound(first); it != data->results.end() && it->first <= last; ++it)
        found.push_back(it->second.get());
    return found;
}

bool SimulatedControllerData::addResults(uint32_t unitId, uint32_t count)
{
    if (unitData(unitId) == nullptr)
        return false;
    // Read once before the loop, since each new result moves the last id. Ids continue from there,
    // past 4294967295 to 0 if need be; a unit without results starts at 1.
    const uint32_t last = lastResultId(unitId);
    for (uint32_t added = 1; added <= count; ++added)
        makeResult(unitId, last + added);
    return true;
}

void SimulatedControllerData::setEmptyHole(uint32_t unitId, bool empty)
{
    if (empty)
        itsHoles.insert(unitId);
    else
        itsHoles.erase(unitId);
}

// Stores the capacity first and the number produced per read second; capacity 0 takes the ring
// away. Nothing is added or removed until beforeResultRead is next called.
void SimulatedControllerData::setRingBuffer(uint32_t unitId, uint32_t capacity, uint32_t produced)
{
    if (capacity == 0)
        itsRings.erase(unitId);
    else
        itsRings[unitId] = std::make_pair(capacity, produced);
}

// Imitates a controller that goes on producing while it is read. With capacity 100, 5 produced and
// ids 1 to 100 held, the call adds 101 to 105 and drops 1 to 5, so a range asked for earlier may
// have lost its beginning. Units without a ring stay as they are.
void SimulatedControllerData::beforeResultRead(uint32_t unitId)
{
    const auto ring = itsRings.find(unitId);
    UnitData* data = unitData(unitId);
    if (ring == itsRings.end() || data == nullptr)
        return;
    addResults(unitId, ring->second.second);
    while (data->results.size() > ring->second.first) {
        const Result& oldest = *data->results.begin()->second;
        // The curves go before their result, because their GUIDs are read from it.
        for (uint32_t toolId = 0; toolId < itsSizes.toolsPerUnit; ++toolId) {
            const UniqueIdentifier* guid = oldest.findItsUid_CrvRes(static_cast<int32_t>(toolId));
            const auto curve = guid != nullptr ? itsCurves.find(guidText(*guid)) : itsCurves.end();
            if (curve != itsCurves.end()) {
                // The key belongs to the index entry, so the text must be forgotten before the
                // entry is erased.
                itsTexts.forgetCurve(curve->first);
                itsCurves.erase(curve);
            }
        }
        // Has to precede the erase, after which the reference to the oldest result is no longer
        // valid.
        itsTexts.forget(&oldest);
        data->results.erase(data->results.begin());
    }
}

// Asks once for the text of each result and each indexed curve and ignores what comes back, so
// that later reads find the texts already made.
void SimulatedControllerData::prepareTexts() const
{
    for (const auto& unit : itsUnits) {
        for (const auto& result : unit.second.results)
            itsTexts.result(*result.second);
    }
    for (const auto& curve : itsCurves)
        curveText(curve.first);
}

std::vector<const Cycle*> SimulatedControllerData::psets(uint32_t unitId) const
{
    std::vector<const Cycle*> found;
    if (const UnitData* data = unitData(unitId)) {
        for (const auto& pset : data->psets)
            found.push_back(pset.get());
    }
    return found;
}

// Searches by the PSet's own number, not by its position in the list.
const Cycle* SimulatedControllerData::pset(uint32_t unitId, int32_t number) const
{
    for (const Cycle* pset : psets(unitId)) {
        if (pset->getIId() == number)
            return pset;
    }
    return nullptr;
}

const Cycle* SimulatedControllerData::psetByGuid(uint32_t unitId, const std::string& guid) const
{
    for (const Cycle* pset : psets(unitId)) {
        if (guidText(pset->getItsUniqueId()) == guid)
            return pset;
    }
    return nullptr;
}

// Goes through the results in ascending order of id and leaves out those without a curve for this
// tool.
std::vector<std::string> SimulatedControllerData::curveGuids(uint32_t unitId, uint32_t toolId) const
{
    std::vector<std::string> guids;
    const UnitData* data = unitData(unitId);
    if (data == nullptr)
        return guids;
    for (const auto& entry : data->results) {
        if (const UniqueIdentifier* guid = entry.second->findItsUid_CrvRes(static_cast<int32_t>(toolId)))
            guids.push_back(guidText(*guid));
    }
    return guids;
}

// Follows the index to the unit, the result and the tool's GUID, and returns null if a step finds
// nothing. Each call makes a new curve that the caller owns.
std::unique_ptr<Curve> SimulatedControllerData::curve(const std::string& guid) const
{
    const auto it = itsCurves.find(guid);
    if (it == itsCurves.end())
        return nullptr;
    const CurveOrigin& origin = it->second;
    const UnitData* data = unitData(origin.unitId);
    if (!data)
        return nullptr;
    const auto found = data->results.find(origin.resultId);
    if (found == data->results.end())
        return nullptr;
    // (the result is only read: its GUID has no reader for a constant result)
    Result& held = *found->second;
    const UniqueIdentifier* made = held.findItsUid_CrvRes(static_cast<int32_t>(origin.toolId));
    return made ? madeCurve(held, origin.toolId, *made) : nullptr;
}

// When the GUID is unknown, unitId keeps the value the caller gave it.
bool SimulatedControllerData::curveUnit(const std::string& guid, uint32_t& unitId) const
{
    const auto it = itsCurves.find(guid);
    if (it == itsCurves.end())
        return false;
    unitId = it->second.unitId;
    return true;
}

// Makes the curve and its markup only when no text is kept yet. An unknown GUID gives a reference
// to a static empty string, which stays valid after the return, and nothing is kept for it.
const std::string& SimulatedControllerData::curveText(const std::string& guid) const
{
    static const std::string kNone;
    if (const std::string* kept = itsTexts.curve(guid))
        return *kept;
    const std::unique_ptr<Curve> made = curve(guid);
    return made ? itsTexts.keepCurve(guid, SimulatedControllerAnswers::curveMarkup(*made)) : kNone;
}

// The constructor numbers these results from 1, so the lowest id is the first and the wrap handled
// by heldRange is not considered here; 0 means none or an unknown unit.
uint32_t SimulatedControllerData::firstAssemblyProcessResultId(uint32_t unitId) const
{
    const UnitData* data = unitData(unitId);
    return data == nullptr || data->assemblyProcessResults.empty() ? 0 : data->assemblyProcessResults.begin()->first;
}

uint32_t SimulatedControllerData::lastAssemblyProcessResultId(uint32_t unitId) const
{
    const UnitData* data = unitData(unitId);
    return data == nullptr || data->assemblyProcessResults.empty() ? 0 : data->assemblyProcessResults.rbegin()->first;
}

// Both bounds are included, as in results, but the empty-hole setting has no effect here.
std::vector<const AssemblyProcess*> SimulatedControllerData::assemblyProcessResults(uint32_t unitId, uint32_t first,
                                                                                    uint32_t last) const
{
    std::vector<const AssemblyProcess*> found;
    const UnitData* data = unitData(unitId);
    if (data == nullptr || first > last)
        return found;
    for (auto it = data->assemblyProcessResults.lower_bound(first);
         it != data->assemblyProcessResults.end() && it->first <= last; ++it)
        found.push_back(it->second.get());
    return found;
}
