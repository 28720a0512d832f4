/*
 * Builds, from a tool's application-version level, the ordered list of references to subscribe,
 * the list to withdraw and the tool events to announce. Both lists test the same thresholds in the
 * same order, so for one level they name the same references in the same sequence; a reference
 * added to one needs its counterpart in the other. Each call builds its list afresh, and nothing
 * is kept between calls.
 */
#include "batterytool/BTSessionSubscriptionPlan.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

namespace {

constexpr int8_t btToolEventsAbove = 0x41;
constexpr int8_t btFourEventWordsAbove = 0x45;
constexpr int8_t btFourCountWordsAbove = 0x32;
constexpr int8_t btIdentifierAbove = 0x34;
constexpr uint16_t btSlowParameter = 100;

// The cast makes a byte from 0x80 up negative: 0x90 counts as -112 and lies above none of the
// thresholds. The test is strict, so 0x41 is not above 0x41 while 0x42 is.
bool levelAbove(uint8_t level, int8_t threshold)
{
    return static_cast<int8_t>(level) > threshold;
}

} // namespace

std::vector<BTSessionSubscriptionPlan::Step> BTSessionSubscriptionPlan::standingSet(uint8_t level)
{
    std::vector<Step> steps = {
        {statusReference, 0, 0, " status subscription failure.", true, false},
        {22, 6, usualParameter, " supervisor subscription failure.", false, false},
        {82, 1, usualParameter, " acknowledge subscription failure.", false, false},
        {83, 1, usualParameter, " condition subscription failure.", false, false},
        {86, 1, usualParameter, " command subscription failure.", false, false},
        {87, 61, usualParameter, " locks subscription failure.", false, false},
    };
    // Exactly one of 167 and 158 is subscribed. Level 0x46 gives 167 with 4 words, 0x42 gives 167
    // with 3, 0x41 gives 158 with 4 and 0x32 gives 158 with 2.
    if (levelAbove(level, btToolEventsAbove))
        steps.push_back({167, static_cast<uint16_t>(levelAbove(level, btFourEventWordsAbove) ? 4 : 3), usualParameter,
                         " tool event subscription failure.", false, true});
    else
        steps.push_back({158, static_cast<uint16_t>(levelAbove(level, btFourCountWordsAbove) ? 4 : 2), usualParameter,
                         " count subscription failure.", false, false});
    steps.push_back({161, 9, usualParameter, " AP subscription failure.", false, false});
    steps.push_back({162, 14, usualParameter, " PSet subscription failure.", false, false});
    steps.push_back({164, 27, btSlowParameter, " UsrInfo subscription failure.", false, false});
    if (levelAbove(level, btIdentifierAbove))
        steps.push_back({180, 122, btSlowParameter, " Barcode subscription failure.", false, false});
    return steps;
}

// Needs the level that standingSet was given: a tool subscribed at 0x41 has reference 158, while
// the set for 0x42 would withdraw 167 in its place.
std::vector<BTSessionSubscriptionPlan::Step> BTSessionSubscriptionPlan::withdrawalSet(uint8_t level)
{
    std::vector<Step> steps = {
        {statusReference, 0, 0, " status subscription failure.", false, false},
        {22, 0, 0, " supervisor subscription failure.", false, false},
        {82, 0, 0, " acknowledge subscription failure.", false, false},
        {83, 0, 0, " condition subscription failure.", false, false},
        {86, 0, 0, " command subscription failure.", false, false},
        {87, 0, 0, " locks subscription failure.", false, false},
    };
    if (levelAbove(level, btToolEventsAbove))
        steps.push_back({167, 0, 0, " Tool event subscription failure.", false, false});
    else
        steps.push_back({158, 0, 0, " count subscription failure.", false, false});
    steps.push_back({161, 0, 0, " AP subscription failure.", false, false});
    steps.push_back({162, 0, 0, " PSet subscription failure.", false, false});
    steps.push_back({164, 0, 0, " subscription failure.", false, false});
    if (levelAbove(level, btIdentifierAbove))
        steps.push_back({180, 0, 0, " subscription failure.", false, false});
    return steps;
}

OMList<Enum_BTToolEvent> BTSessionSubscriptionPlan::toolEventsOfInterest(uint8_t level)
{
    // Event 2 hangs on the same threshold as the fourth word of reference 167: level 0x45 gives
    // events 0 and 1, level 0x46 gives 0, 1 and 2.
    OMList<Enum_BTToolEvent> events = {static_cast<Enum_BTToolEvent>(0), static_cast<Enum_BTToolEvent>(1)};
    if (levelAbove(level, btFourEventWordsAbove))
        events.add(static_cast<Enum_BTToolEvent>(2));
    return events;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
