/*
 * Checks which attribute each parameter id reaches on the stop-condition classes, first by calling
 * the condition directly and then through its strategy. Two tables map ids to attributes, rows()
 * states what a class should answer under a given strategy, and ownerOf combines them into one
 * expected markup key per id. The sweep writes three values to each id, compares the markup before
 * and after to see what moved, and reads the value back as a double and as an integer. Log output
 * is captured per id and compared as exact text. A second test covers what the sweep cannot reach:
 * a read that falls through to a listed condition, two listed conditions of one kind, and
 * strategies that hold no stop condition.
 */
#include "ConditionsTestSupport.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlBrakeRundown.h"
#include "conditions/ControlBraking.h"
#include "conditions/ControlPrevailing.h"
#include "conditions/ControlResidualTorqueAngle.h"
#include "conditions/ControlSeating.h"
#include "conditions/ControlSelfTap.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/ControlTorqueRate.h"
#include "conditions/ControlYieldPoint.h"
#include "conditions/ControlZeroTorqueAngle.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringTime.h"
#include "pset/BrakeStrategy.h"
#include "pset/LooseningStrategy.h"
#include "pset/PrevailingBackwardStrategy.h"
#include "pset/PrevailingControlTorqueStrategy.h"
#include "pset/PrevailingForwardStrategy.h"
#include "pset/ResidualTorqueAngleStrategy.h"
#include "pset/SelfTapAdvancedStrategy.h"
#include "pset/SelfTapStandardStrategy.h"
#include "pset/TighteningStrategy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace conditionstest;

namespace {

// How a value passes: a real, a boolean, a signed integer, an unsigned integer, a real kept as a whole number
// (truncated like an unsigned value) and the seating offset mode (kept only within -1..2).
enum Type { Real, Bool, Int, Unsigned, WholeReal, OffsetMode };

// The name must match the attribute name in the markup text exactly, since ownerOf builds the key
// that attributesOf is expected to produce from it.
struct Attribute {
    const char* name;
    Type type;
    // The bound applies to reads alone, and only from above. With a bound of 1, writing 2.9
    // succeeds and stores 2, but both reads then return false; writing -2.9 stores -2, which is
    // read back normally.
    int32_t readMax = 0x7fffffff; // an enumeration beyond it is not read
};

// The values of the stop conditions themselves.
const std::map<int32_t, Attribute>& ownAttributes()
{
    // Being a union over all the control classes, the table does not say who answers an id:
    // Row::own decides that. Every id put in an own set needs an entry here, because ownerOf looks
    // it up with at(), which throws for a missing key.
    static const std::map<int32_t, Attribute> table = {
        {400, {"rAbortAngle", Real}},
        {401, {"rAbortTorque", Real}},
        {404, {"rTargetAngle", Real}},
        {407, {"rAbortTorqueMax", Real}},
        {408, {"rAbortTorqueMin", Real}},
        {409, {"rBackAngle1", Real}},
        {410, {"rBackAngle2", Real}},
        {411, {"rEndValue", Real}},
        {412, {"rPrevailingThreshold", Real}},
        {413, {"rStartValue", Real}},
        {414, {"rTargetTorque", Real}},
        {415, {"tEnumEnd", Int}},
        {416, {"tEnumStart", Int}},
        {417, {"rEndAngle", Real}},
        {418, {"rFadeOutAngle", Real}},
        {419, {"rSelfTapThreshold", Real}},
        {420, {"rStartAngle", Real}},
        {421, {"bHoldTorqueEnabled", Bool}},
        {422, {"bSynchronisation", Bool}},
        {423, {"rBreakAwayTorque", Real}},
        {424, {"rHoldTime", Real}},
        {425, {"rHoldTorqueValue", Real}},
        {426, {"rTargetTorqueRate", Real}},
        {433, {"uiYieldRatio", Unsigned}},
        {435, {"bDisplayOnNok", Bool}},
        {436, {"rPrevailingTorqueConstantValue", Real}},
        {437, {"tEnumPrevailingTorqueOffset", Int}},
        {438, {"tEnumResult", Int}},
        {439, {"tPrevailingTorqueOffsetValue", Int}},
        {440, {"tPrevailingOffsetLevelType", Int}},
        {441, {"rTorsionValue", Real}},
        {442, {"rDelay", Real}},
        {443, {"tOffsetMode", OffsetMode}},
        {444, {"rAdditionalAngle", Real}},
        {445, {"rAdditionalTorque", Real}},
        {446, {"rTorqueRateCalcAngle", Real}},
        {449, {"uiAngularSample", Unsigned}},
        {450, {"rAngleDelay", Real}},
        {451, {"ResetNbPulses", Bool}},
        {525, {"rMaxSelfTap1", Real}},
        {526, {"rMaxSelfTap2", Real}},
        {527, {"rMaxSelfTapAngle1", Real}},
        {528, {"rMaxSelfTapAngle2", Real}},
        {529, {"rMinSelfTap1", Real}},
        {530, {"rMinSelfTap2", Real}},
        {531, {"rMinSelfTapAngle1", Real}},
        {532, {"rMinSelfTapAngle2", Real}},
        {533, {"rSelfTapThreshold1", Real}},
        {534, {"rSelfTapThreshold2", Real}},
    };
    return table;
}

// One possible holder of a monitoring id. The kind number is what Row::kinds filters on, and
// className is matched against kListed, so all entries of one class must carry the same kind.
struct MonitoringValue {
    const char* className;
    int32_t kind;
    Attribute attribute;
};

// The values of the monitoring conditions; 545, 546 and 548 belong to two classes.
const std::map<int32_t, std::vector<MonitoringValue>>& monitoringAttributes()
{
    // The order inside a vector does not decide which class wins: ownerOf walks kListed for that.
    // The types can differ between two holders: writing -2.9 to 548 keeps -2.9 in the yield point
    // monitoring but gives 4294967294 in the torque rate one. Ids absent from the table, such as
    // 506 or 547, are expected to be answered by nobody.
    static const std::map<int32_t, std::vector<MonitoringValue>> table = {
        {500, {{"Monitoring2ndSensor", 8, {"eMode", Int}}}},
        {501, {{"Monitoring2ndSensor", 8, {"rMonitoringThreshold", WholeReal}}}},
        {502, {{"Monitoring2ndPartAngle", 7, {"rCrossOverTorque", Real}}}},
        {503, {{"Monitoring2ndPartAngle", 7, {"rMaxAngle1", Real}}}},
        {504, {{"Monitoring2ndPartAngle", 7, {"rMaxAngle2", Real}}}},
        {505, {{"Monitoring2ndPartAngle", 7, {"rMinAngle1", Real}}}},
        {507, {{"Monitoring2ndPartAngle", 7, {"rMinAngle2", Real}}}},
        {508, {{"Monitoring2ndSensor", 8, {"rTorqueConsistencyTolerance", WholeReal}}}},
        {509, {{"Monitoring2ndSensor", 8, {"rAngleConsistencyTolerance", WholeReal}}}},
        {510, {{"MonitoringAngle", 1, {"bAngleReset", Bool}}}},
        {511, {{"MonitoringAngle", 1, {"bLatchThreshold", Bool}}}},
        {512, {{"MonitoringAngle", 1, {"rAngleThreshold", Real}}}},
        {513, {{"MonitoringAngle", 1, {"rMaxAngle", Real}}}},
        {514, {{"MonitoringAngle", 1, {"rMinAngle", Real}}}},
        {515, {{"MonitoringAngle", 1, {"tEnumAngleMonitoring", Int, 2}}}},
        {516, {{"MonitoringCurrent", 2, {"rCurrentThreshold", Real}}}},
        {517, {{"MonitoringCurrent", 2, {"rCurrentTolerance", Real}}}},
        {518, {{"MonitoringCurrent", 2, {"rMaxCurrent", Real}}}},
        {519, {{"MonitoringCurrent", 2, {"rMinCurrent", Real}}}},
        {520, {{"MonitoringCurrent", 2, {"tEnumCurrentMode", Int, 1}}}},
        {521, {{"MonitoringCurrent", 2, {"tEnumCurrentMonitoring", Int, 2}}}},
        {522, {{"MonitoringRehit", 10, {"rRehitAngle", Real}}}},
        {523, {{"MonitoringRehit", 10, {"rRehitThreshold", Real}}}},
        {524, {{"MonitoringRehit", 10, {"rRehitTorque", Real}}}},
        {535, {{"MonitoringSlipOff", 3, {"rSlipOffAngle", Real}}}},
        {536, {{"MonitoringSlipOff", 3, {"rSlipOffAngleThreshold", Real}}}},
        {537, {{"MonitoringSlipOff", 3, {"rTorqueDrop", Real}}}},
        {538, {{"MonitoringStickSlip", 4, {"iNbSlips", Int}}}},
        {539, {{"MonitoringStickSlip", 4, {"rStickSlipMonitoringThreshold", Real}}}},
        {540, {{"MonitoringTime", 11, {"rMaxTime", Real}}}},
        {541, {{"MonitoringTime", 11, {"rMinTime", Real}}}},
        {542, {{"MonitoringTorque", 0, {"rMaxTorque", Real}}}},
        {543, {{"MonitoringTorque", 0, {"rMinTorque", Real}}}},
        {544, {{"MonitoringTorque", 0, {"tEnumTorqueMonitoring", Int, 2}}}},
        {545,
         {{"MonitoringYieldPoint", 5, {"rAbortMaxTorqueRate", Real}},
          {"MonitoringTorqueRate", 6, {"rAbortMaxTorqueRate", Real}}}},
        {546,
         {{"MonitoringYieldPoint", 5, {"rAbortMinTorqueRate", Real}},
          {"MonitoringTorqueRate", 6, {"rAbortMinTorqueRate", Real}}}},
        {548,
         {{"MonitoringYieldPoint", 5, {"rTorqueRateSamplesNb", Real}},
          {"MonitoringTorqueRate", 6, {"uiTorqueRateSamplesNb", Unsigned}}}},
        {550, {{"MonitoringYieldPoint", 5, {"rTargetPlasticAngle", Real}}}},
        {552, {{"MonitoringYieldPoint", 5, {"rYieldRatio", Real}}}},
        {553, {{"MonitoringYieldPoint", 5, {"tEnumYieldPointMonitoring", Int, 2}}}},
        {554, {{"MonitoringYieldPoint", 5, {"tEnumYieldRatio", Int, 1}}}},
        {555, {{"MonitoringTorqueRatio", 13, {"rTorqueRatioLimit", Real}}}},
        {556, {{"MonitoringTorque", 0, {"bTorqueReset", Bool}}}},
        {557, {{"MonitoringRundownAngle", 14, {"rRundownMaxAngle", Real}}}},
        {558, {{"MonitoringRundownAngle", 14, {"rRundownMinAngle", Real}}}},
        {559, {{"MonitoringRundownAngle", 14, {"rRundownAngleThreshold", Real}}}},
        {560, {{"MonitoringRundownAngle", 14, {"rRundownCompleteTorque", Real}}}},
        {561, {{"MonitoringTorque", 0, {"bOffsetReset", Bool}}}},
        {562, {{"MonitoringTorqueRate", 6, {"rTorqueRateThreshold", Real}}}},
        {563, {{"Monitoring2ndSensor", 8, {"eSource", Int}}}},
        {564, {{"MonitoringSlipOff", 3, {"rTorqueLowLimit", Real}}}},
        {565, {{"MonitoringPulses", 15, {"MinNbPulses", Unsigned}}}},
        {566, {{"MonitoringPulses", 15, {"MaxNbPulses", Unsigned}}}},
        {567, {{"MonitoringTorqueRate", 6, {"bBackwardTorqueRate", Bool}}}},
        {568, {{"MonitoringTorqueRate", 6, {"uiTorqueRateBackAngle", Unsigned}}}},
    };
    return table;
}

// The list every stop condition holds in the sweep: one monitoring of each class, the yield point before the
// torque rate (both answer 545, 546 and 548).
const std::vector<const char*> kListed = {"MonitoringTorque",       "MonitoringAngle",        "MonitoringCurrent",
                                          "MonitoringSlipOff",      "MonitoringStickSlip",    "MonitoringYieldPoint",
                                          "MonitoringTorqueRate",   "Monitoring2ndPartAngle", "Monitoring2ndSensor",
                                          "MonitoringRehit",        "MonitoringTime",         "MonitoringTorqueRatio",
                                          "MonitoringRundownAngle", "MonitoringPulses"};

// Finds the kind by scanning the table for the first entry of that class. A name without an entry
// gives -1, which is in no kinds set, so such a listed condition would simply be skipped by
// ownerOf.
int32_t kindOf(const char* className)
{
    for (const auto& [id, values] : monitoringAttributes()) {
        for (const MonitoringValue& v : values) {
            if (std::string(v.className) == className)
                return v.kind;
        }
    }
    return -1;
}

// The stored value, and what the two readings give, when v is written to an attribute of that type.
double storedAsDouble(Type type, double v)
{
    // Truncation goes toward zero, so 2.9 becomes 2 and -2.9 becomes -2, not -3.
    const double t = std::trunc(v);
    switch (type) {
    case Real:
        return v;
    case Bool:
        return v != 0.0 ? 1.0 : 0.0;
    case Int:
        return t;
    case Unsigned:
    case WholeReal:
        // The step through int64_t matters: converting a negative double straight to uint32_t is
        // undefined, while int64_t to uint32_t wraps modulo 2^32. So -2.9 becomes -2 and then
        // 4294967294.
        return static_cast<double>(static_cast<uint32_t>(static_cast<int64_t>(t)));
    case OffsetMode:
        // The limits are exclusive and are tested after truncation. 2.9 becomes 2 and is kept,
        // while -2.9 becomes -2, falls outside and is replaced by 0.
        return t > -2.0 && t < 3.0 ? t : 0.0;
    }
    return 0.0;
}
// The integer reading starts from the stored value, not from the written one, so the conversion of
// the type shows in it: 2.9 written to a boolean reads as 1.
int32_t storedAsInt(Type type, double v)
{
    if (type == Real)
        return static_cast<int32_t>(std::trunc(v));
    // An unsigned value above the int32_t range comes back as the negative number with the same
    // bits: 4294967294 reads as -2. Casting the double directly to int32_t would be out of range
    // there, hence the detour through the wider and the unsigned type.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(storedAsDouble(type, v))));
}

// Each attribute of a markup text, as "composition/Class.attribute" ("/Class.attribute" at the top), with its
// value.
std::map<std::string, std::string> attributesOf(const std::string& markup)
{
    // Two stacks follow the nesting, one for tags starting with "its" and one for class tags. A
    // key uses just the top of each, so two conditions of the same class in one composition would
    // share keys and the later one would overwrite the earlier. The sweep avoids this by listing
    // one condition of each class.
    std::map<std::string, std::string> out;
    // The empty string at the bottom stands for the top level, so back() has a value before any
    // composition opens, and the condition's own attributes get keys that start with "/". This
    // relies on opening and closing tags being balanced.
    std::vector<std::string> compositions{""};
    std::vector<std::string> classes;
    std::istringstream in(markup);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > 2 && line[0] == '<' && line[1] == '/') {
            // The length drops three characters, "</" in front and ">" at the end, so
            // "</itsMonitoringAngle>" yields "itsMonitoringAngle". A line must start with its tag,
            // without indentation, to be recognised.
            const std::string tag = line.substr(2, line.size() - 3);
            if (tag.rfind("its", 0) == 0)
                compositions.pop_back();
            else if (!classes.empty())
                classes.pop_back();
        } else if (!line.empty() && line[0] == '<') {
            const std::string tag = line.substr(1, line.size() - 2);
            if (tag.rfind("its", 0) == 0)
                compositions.push_back(tag);
            else
                classes.push_back(tag);
        } else {
            const std::size_t colon = line.find(" : ");
            // Lines without a separator, lines starting with "__" and lines outside any class are
            // not attributes and are passed over.
            if (colon == std::string::npos || line.rfind("__", 0) == 0 || classes.empty())
                continue;
            // Example: "rMaxTorque : 5" inside MonitoringTorque inside itsMonitoringTorque is
            // stored as "itsMonitoringTorque/MonitoringTorque.rMaxTorque" with the value "5". The
            // split is at the first " : ", so a later one stays part of the value.
            out[compositions.back() + "/" + classes.back() + "." + line.substr(0, colon)] = line.substr(colon + 3);
        }
    }
    return out;
}

// Gives the keys of after that are new or hold another text than in before. A key that exists only
// in before is not reported.
std::set<std::string> changed(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : after) {
        auto it = before.find(key);
        if (it == before.end() || it->second != value)
            keys.insert(key);
    }
    return keys;
}

// The log lines of the conditions, with their source lines taken out (the serialiser's own notices of the
// markup texts taken for comparison are left out).
std::string conditionLog(const std::string& text)
{
    std::string kept;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("| SerializerFactory|") == std::string::npos)
            kept += std::regex_replace(line, std::regex("\\|L[0-9]+\\|"), "|L|") + "\n";
    }
    return kept;
}

// Describes one error record: the source name it carries and a printf format that takes the id as
// its single integer. Initialising it with a file name alone keeps the default message.
struct Log {
    const char* file = nullptr; // none
    const char* message = "unable to find %i";
};

constexpr Log kNoLog{};
constexpr Log kBaseLog{"StopCondition"};

// Says whether findAndSet and find are called on the stop condition itself or on the strategy that
// holds it.
enum Route { Direct, ThroughStrategy };

// One class under one strategy, with the answers expected from it. The sets describe the class
// when it is called directly; routed tells whether the same answers are expected through the
// strategy. make and strategy create new objects at each call, so the two routes of a row share no
// state.
struct Row {
    const char* what;
    std::function<StopCondition*()> make;
    std::function<Strategy*()> strategy; // null for none
    std::set<int32_t> own; // the ids the class answers itself
    std::set<int32_t> kinds; // the listed kinds it searches
    bool embeddedRate; // a torque-rate monitoring of its own answers its ids first
    bool routed; // the strategy reaches it
    Log onWriting; // an unanswered id up to 451
    Log onReading;
};

// Builds the text that conditionLog should leave for a given number of failed calls. For example
// id 402 with kBaseLog and "find" gives "ERROR | StopCondition|L|find|unable to find 402" and a
// newline. A Log without a file gives an empty string, which means that silence is expected.
std::string expectedLog(const Log& log, const char* method, int32_t id, int times)
{
    if (log.file == nullptr)
        return "";
    // The formatted message must fit in 63 characters, as snprintf cuts anything longer and the
    // comparison with the captured log would then fail.
    char message[64];
    std::snprintf(message, sizeof message, log.message, id);
    const std::string record = std::string("ERROR | ") + log.file + "|L|" + method + "|" + message + "\n";
    std::string all;
    for (int i = 0; i < times; ++i)
        all += record;
    return all;
}

// Where the value of id lives for that row: the key of its attribute, its attribute; empty when not answered.
std::pair<std::string, Attribute> ownerOf(const Row& row, const std::string& className, int32_t id)
{
    const auto& own = ownAttributes();
    // The class's own ids come first, before the 451 limit below, because the advanced self-tap
    // control owns 525 to 534 itself. On the other rows those ids have no entry in the monitoring
    // table and end up unanswered.
    if (row.own.count(id) != 0)
        return {"/" + className + "." + own.at(id).name, own.at(id)};
    auto mon = monitoringAttributes().find(id);
    if (id <= 451 || mon == monitoringAttributes().end())
        return {"", {"", Real}};
    const std::vector<MonitoringValue>& values = mon->second;
    // A torque-rate monitoring embedded in the control takes its ids before any listed condition.
    // In the torque-rate control 545 therefore changes the embedded one, although a listed
    // MonitoringTorqueRate could hold it too.
    if (row.embeddedRate) {
        for (const MonitoringValue& v : values) {
            if (v.kind == 6)
                return {"itsMonitoringTorqueRate/MonitoringTorqueRate." + std::string(v.attribute.name), v.attribute};
        }
    }
    // Looking at the first holder is enough for kinds 1 and 0, since the ids with two holders
    // belong to kinds 5 and 6. These two kinds are taken from the embedded monitorings on every
    // row, so they appear in none of the kinds sets.
    if (values[0].kind == 1)
        return {"itsMonitoringAngle/MonitoringAngle." + std::string(values[0].attribute.name), values[0].attribute};
    if (values[0].kind == 0)
        return {"itsMonitoringTorque/MonitoringTorque." + std::string(values[0].attribute.name), values[0].attribute};
    // The first listed condition that is of a searched kind and also holds the id wins. For 545
    // the angle control searches kind 5 and finds MonitoringYieldPoint; the torque control does
    // not search kind 5, passes over it and finds MonitoringTorqueRate.
    for (const char* listed : kListed) {
        if (row.kinds.count(kindOf(listed)) == 0)
            continue;
        for (const MonitoringValue& v : values) {
            if (std::string(v.className) == listed)
                return {"itsAdditionalMonitoringCondition/" + std::string(listed) + "." + v.attribute.name,
                        v.attribute};
        }
    }
    // An empty key tells the sweep that writes and reads must fail; the attribute beside it is
    // then not used.
    return {"", {"", Real}};
}

// A class appears more than once when its answers depend on the strategy: the torque control owns
// 421 under a tightening strategy but not under a loosening one, where it owns 401 and 423
// instead. When a control gains or loses an id, every row of that class has to be checked.
std::vector<Row> rows()
{
    // The four sets differ in kinds 4, 5, 6 and 13. Kind 13 is in angle alone, so 555 is answered
    // only on the rows that use that set. Kind 5 is in angle and torqueAndAngle.
    const std::set<int32_t> base = {2, 3, 4, 6, 7, 8, 10, 11, 14, 15};
    const std::set<int32_t> angle = {2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15};
    const std::set<int32_t> torqueAndAngle = {2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 15};
    // Without kinds 4, 5 and 6, the self-tap and prevailing rows leave 538, 545, 546 and 548
    // unanswered even though the listed conditions hold them.
    const std::set<int32_t> withoutRates = {2, 3, 7, 8, 10, 11, 14, 15};
    auto tightening = []() -> Strategy* { return new TighteningStrategy(0); };
    auto loosening = []() -> Strategy* { return new LooseningStrategy(); };
    // These six ids are shared by all the prevailing rows. Under a strategy of another kind they
    // are the only ones the control still owns.
    auto prevailing = {435, 436, 437, 438, 439, 440};
    // Joins two id lists into one set; an id present in both is kept once.
    auto with = [](std::initializer_list<int32_t> common, std::initializer_list<int32_t> more) {
        std::set<int32_t> ids(common);
        ids.insert(more);
        return ids;
    };
    // This wording is expected from the torque control under tightening, while the loosening row
    // of the same class uses the default message. The comparison is on exact text, so the two must
    // stay apart.
    const Log torqueLog{"ControlTorque", "unable to find the parameter \"%i\""};
    return {
        {"torque control, tightening",
         [] { return new ControlTorque(); },
         tightening,
         {400, 414, 421, 422, 424, 425},
         base,
         false,
         true,
         torqueLog,
         kNoLog},
        {"torque control, loosening",
         [] { return new ControlTorque(); },
         loosening,
         {401, 414, 423},
         base,
         false,
         true,
         {"ControlTorque"},
         kNoLog},
        {"angle control, tightening",
         [] { return new ControlAngle(); },
         tightening,
         {401, 404, 441},
         angle,
         false,
         true,
         kNoLog,
         kNoLog},
        {"angle control, loosening",
         [] { return new ControlAngle(); },
         loosening,
         {401, 404, 441},
         angle,
         false,
         true,
         kNoLog,
         kNoLog},
        {"torque-or-angle control",
         [] { return new ControlTorqueORAngle(); },
         tightening,
         {404, 414, 421, 422, 424, 425, 441},
         torqueAndAngle,
         false,
         true,
         {"ControlTorqueORAngle"},
         kNoLog},
        {"torque-and-angle control",
         [] { return new ControlTorqueANDAngle(); },
         tightening,
         {400, 401, 404, 414, 421, 422, 424, 425, 441},
         torqueAndAngle,
         false,
         true,
         {"ControlTorqueANDAngle"},
         kNoLog},
        {"torque-rate control",
         [] { return new ControlTorqueRate(); },
         tightening,
         {426, 444, 445, 400, 401, 451},
         base,
         true,
         true,
         kBaseLog,
         kBaseLog},
        {"yield-point control",
         [] { return new ControlYieldPoint(); },
         tightening,
         {433, 441, 444, 445, 400, 401, 451},
         base,
         true,
         true,
         kBaseLog,
         kBaseLog},
        {"zero-torque angle control",
         [] { return new ControlZeroTorqueAngle(); },
         tightening,
         {446, 401, 404, 441},
         angle,
         true,
         true,
         kNoLog,
         kNoLog},
        {"seating control",
         [] { return new ControlSeating(); },
         tightening,
         {426, 442, 443, 444, 445, 400, 401, 451},
         base,
         true,
         true,
         kBaseLog,
         kBaseLog},
        {"self-tap control, standard",
         [] { return new ControlSelfTap(); },
         []() -> Strategy* { return new SelfTapStandardStrategy(); },
         {401, 417, 419, 420},
         withoutRates,
         false,
         true,
         {"ControlSelfTap"},
         kNoLog},
        {"self-tap control, advanced",
         [] { return new ControlSelfTap(); },
         []() -> Strategy* { return new SelfTapAdvancedStrategy(); },
         with({400, 401, 414, 418}, {525, 526, 527, 528, 529, 530, 531, 532, 533, 534}),
         withoutRates,
         false,
         true,
         {"ControlSelfTap"},
         kNoLog},
        {"self-tap control without a strategy",
         [] { return new ControlSelfTap(); },
         nullptr,
         {400, 401, 414, 418},
         withoutRates,
         false,
         false,
         {"ControlSelfTap"},
         kNoLog},
        {"prevailing control, forward",
         [] { return new ControlPrevailing(); },
         []() -> Strategy* { return new PrevailingForwardStrategy(); },
         with(prevailing, {407, 408, 411, 412, 413, 415, 416}),
         withoutRates,
         false,
         true,
         {"ControlPrevailing"},
         kNoLog},
        {"prevailing control, backward",
         [] { return new ControlPrevailing(); },
         []() -> Strategy* { return new PrevailingBackwardStrategy(); },
         with(prevailing, {400, 409, 410, 412, 414}),
         withoutRates,
         false,
         true,
         {"ControlPrevailing"},
         kNoLog},
        {"prevailing control, control torque",
         [] { return new ControlPrevailing(); },
         []() -> Strategy* { return new PrevailingControlTorqueStrategy(); },
         with(prevailing, {400, 407, 408, 412, 414, 449, 450}),
         withoutRates,
         false,
         true,
         {"ControlPrevailing"},
         kNoLog},
        {"prevailing control under a strategy of another kind", [] { return new ControlPrevailing(); }, tightening,
         with(prevailing, {}), withoutRates, false, false, kNoLog, kNoLog},
        {"brake rundown control",
         [] { return new ControlBrakeRundown(); },
         []() -> Strategy* { return new BrakeStrategy(); },
         {401, 404},
         angle,
         false,
         true,
         kNoLog,
         kNoLog},
        {"braking control",
         [] { return new ControlBraking(); },
         []() -> Strategy* { return new BrakeStrategy(); },
         {400, 401},
         angle,
         false,
         true,
         kNoLog,
         kNoLog},
        {"residual torque/angle control",
         [] { return new ControlResidualTorqueAngle(); },
         []() -> Strategy* { return new ResidualTorqueAngleStrategy(); },
         {400, 401, 451},
         base,
         false,
         true,
         kBaseLog,
         kBaseLog},
        {"seating control under a loosening strategy",
         [] { return new ControlSeating(); },
         loosening,
         {426, 442, 443, 444, 445, 400, 401, 451},
         base,
         true,
         false,
         kBaseLog,
         kBaseLog},
    };
}

} // namespace

// Every id from 399 to 570 written and read on every stop-condition class under every strategy kind that owns it,
// directly and through the strategy: which attribute it reaches (the embedded monitorings, the class's own
// torque-rate monitoring or the first listed condition of a searched kind), the conversion of each type, the read
// bounds of the enumerations, the ids that are not found with the exact log lines, and the stop-condition kind 428
// that only the tightening strategy reads.
TEST(ParameterRouting, EveryIdOfEveryStopConditionUnderEveryStrategy)
{
    registerPackages();
    // Each type stores at least two different results from these values: a boolean gets 1, 1, 0,
    // an unsigned gets 2, 4294967294, 0, and the offset mode gets 2, 0, 0. Whatever the attribute
    // held before, at least one write must therefore change it, which is what the seen check
    // relies on.
    const double values[] = {2.9, -2.9, 0.0};
    for (const Row& row : rows()) {
        for (Route route : {Direct, ThroughStrategy}) {
            SCOPED_TRACE(std::string(row.what) + (route == Direct ? ", directly" : ", through the strategy"));
            std::unique_ptr<Strategy> strategy(row.strategy ? row.strategy() : nullptr);
            if (route == ThroughStrategy && !strategy)
                continue;
            StopCondition* sc = row.make();
            // The test deletes the condition itself only when there is no strategy. Once it is
            // attached to a strategy, no pointer here owns it, so it must not also be put in a
            // smart pointer.
            std::unique_ptr<StopCondition> unowned(strategy ? nullptr : sc);
            if (strategy)
                sc->setItsStrategy(strategy.get());
            // The conditions are added in the order of kListed, the same order ownerOf walks to
            // predict the winner. The two must agree for 545, 546 and 548 to come out right.
            for (const char* listed : kListed)
                sc->addItsAdditionalMonitoringCondition(StopCondition::createMonitoringCondition(listed));
            const std::string className = sc->getClassName().c_str();
            const bool viaTightening = route == ThroughStrategy && dynamic_cast<TighteningStrategy*>(strategy.get());
            // On rows that are not routed the strategy is expected to answer none of the ids of
            // its condition and to log nothing, while the direct route on the same row still has
            // the full set of answers.
            const bool reached = route == Direct || row.routed;

            auto write = [&](int32_t id, double v) {
                return route == Direct ? sc->findAndSet(id, v) : strategy->findAndSet(id, v);
            };
            // Both readers go through a const pointer, so the const find is the one tested.
            auto readDouble = [&](int32_t id, double& out) {
                return route == Direct ? static_cast<const StopCondition*>(sc)->find(id, out)
                                       : static_cast<const Strategy*>(strategy.get())->find(id, out);
            };
            auto readInt = [&](int32_t id, int32_t& out) {
                return route == Direct ? static_cast<const StopCondition*>(sc)->find(id, out)
                                       : static_cast<const Strategy*>(strategy.get())->find(id, out);
            };

            // The condition is kept across ids, so every attribute holds 0 after its turn. That is
            // why the markup is taken again for each id instead of being compared with a starting
            // state.
            for (int32_t id = 399; id <= 570; ++id) {
                SCOPED_TRACE(id);
                const auto [key, attribute] = reached ? ownerOf(row, className, id)
                                                      : std::make_pair(std::string(), Attribute{"", Real});
                // A new capture for each id keeps the expected text limited to the calls made for
                // that id.
                LogCapture log;
                const std::string before = markupOf(*sc);
                // This comes before the test for an empty key because ownerOf knows no owner for
                // 428. It holds even on the row that is not routed, the prevailing control under a
                // tightening strategy, since the strategy gives the kind itself. On any other
                // route 428 is an ordinary id without an owner.
                if (viaTightening && id == 428) {
                    double d = -7.0;
                    int32_t i = -7;
                    EXPECT_TRUE(readDouble(id, d));
                    EXPECT_TRUE(readInt(id, i));
                    EXPECT_EQ(d, sc->getType());
                    EXPECT_EQ(i, sc->getType());
                    EXPECT_FALSE(write(id, 1.0)) << "the kind is not written";
                    EXPECT_EQ(markupOf(*sc), before);
                    EXPECT_EQ(conditionLog(log.text()), "");
                    continue;
                }
                if (key.empty()) {
                    for (double v : values) {
                        // -7 is a result that none of the written values can produce, so finding
                        // it afterwards shows that a failed read left the output untouched.
                        double d = -7.0;
                        int32_t i = -7;
                        EXPECT_FALSE(write(id, v));
                        EXPECT_FALSE(readDouble(id, d));
                        EXPECT_FALSE(readInt(id, i));
                        EXPECT_EQ(d, -7.0);
                        EXPECT_EQ(i, -7);
                    }
                    EXPECT_EQ(markupOf(*sc), before) << "nothing is written";
                    std::string expected;
                    // Ids above 451 without an owner fail silently, as do those the strategy does
                    // not pass on.
                    if (reached && id <= 451) {
                        // The three rounds stand for the three entries of values and must follow
                        // their number. Each round is one write and two reads, in that order, so a
                        // row with kBaseLog in both places expects nine lines for an id, and a row
                        // that logs on writing alone expects three.
                        for (int n = 0; n < 3; ++n) {
                            expected += expectedLog(row.onWriting, "findAndSet", id, 1);
                            expected += expectedLog(row.onReading, "find", id, 2);
                        }
                    }
                    EXPECT_EQ(conditionLog(log.text()), expected);
                    continue;
                }
                bool seen = false;
                // Each write is compared with the state left by the one before it. A value that is
                // already stored, such as the second 1 of a boolean, gives an empty set and is
                // accepted.
                std::map<std::string, std::string> previous = attributesOf(before);
                for (double v : values) {
                    SCOPED_TRACE(v);
                    EXPECT_TRUE(write(id, v));
                    const std::map<std::string, std::string> now = attributesOf(markupOf(*sc));
                    const std::set<std::string> keys = changed(previous, now);
                    // Comparing the whole set also proves that no other holder of the id was
                    // written, for example the listed torque-rate monitoring next to the embedded
                    // one. The message may use begin() because the check fails only when the set
                    // is not empty.
                    EXPECT_TRUE(keys.empty() || keys == std::set<std::string>{key}) << *keys.begin() << " for " << key;
                    seen = seen || !keys.empty();
                    previous = now;
                    double d = -7.0;
                    int32_t i = -7;
                    // The bound is compared with the stored integer. For 520, with a bound of 1,
                    // the first value stores 2, so both reads must fail and leave -7 although the
                    // write succeeded; the stored -2 and 0 are read.
                    const bool readable = storedAsInt(attribute.type, v) <= attribute.readMax;
                    EXPECT_EQ(readDouble(id, d), readable);
                    EXPECT_EQ(readInt(id, i), readable);
                    EXPECT_EQ(d, readable ? storedAsDouble(attribute.type, v) : -7.0);
                    EXPECT_EQ(i, readable ? storedAsInt(attribute.type, v) : -7);
                }
                EXPECT_TRUE(seen) << key << " never changed";
                EXPECT_EQ(conditionLog(log.text()), "");
            }
        }
    }
}

// The sweep cannot show the fall-through for 515: it stores 2, -2 and 0 there, all within the
// bound of 2, so the embedded angle monitoring always answers first.
TEST(ParameterRouting, ListedConditionsAndStrategiesWithoutStopCondition)
{
    registerPackages();
    // A listed angle monitoring answers a read of 515 in the self-tap and prevailing controls once the embedded
    // one holds a value it does not read; the base version does not search it. Of two listed conditions of one
    // kind only the first is reached.
    PrevailingBackwardStrategy backward;
    auto* prevailing = new ControlPrevailing();
    prevailing->setItsStrategy(&backward);
    ControlResidualTorqueAngle residual;
    // The casts give both pointers one common type for the list, and the comparisons with
    // prevailing below then select the expectation for each class.
    for (StopCondition* sc : {static_cast<StopCondition*>(prevailing), static_cast<StopCondition*>(&residual)}) {
        auto* listedAngle = new MonitoringAngle();
        // The value 1 is within the read bound and differs from both the 7 written to the embedded
        // monitoring and the -1 the output starts with, so the result shows where it came from.
        listedAngle->setTEnumAngleMonitoring(1);
        sc->addItsAdditionalMonitoringCondition(listedAngle);
        auto* first = new MonitoringTime();
        auto* second = new MonitoringTime();
        sc->addItsAdditionalMonitoringCondition(first);
        sc->addItsAdditionalMonitoringCondition(second);
        // 7 is above the read bound of 2, so the embedded monitoring takes the write but no longer
        // answers the read that follows.
        EXPECT_TRUE(sc->findAndSet(515, 7.0));
        EXPECT_EQ(sc->getItsMonitoringAngle()->getTEnumAngleMonitoring(), 7) << "writes go to the embedded one";
        EXPECT_EQ(listedAngle->getTEnumAngleMonitoring(), 1);
        int32_t value = -1;
        // The prevailing control goes on to the listed monitoring and gives its 1. The residual
        // control reports failure and leaves the output at -1.
        EXPECT_EQ(sc->find(515, value), sc == prevailing);
        EXPECT_EQ(value, sc == prevailing ? 1 : -1);
        EXPECT_TRUE(sc->findAndSet(540, 30.0));
        EXPECT_EQ(first->getRMaxTime(), 30.0);
        // A newly built MonitoringTime supplies the default, so the check shows that the second
        // condition was not written without fixing the default here.
        EXPECT_EQ(second->getRMaxTime(), MonitoringTime().getRMaxTime());
    }

    // Every strategy answers nothing without a stop condition, the kind 428 included.
    std::vector<std::unique_ptr<Strategy>> strategies;
    // One instance of each strategy class used in rows(); a strategy added there belongs here too.
    strategies.push_back(std::make_unique<TighteningStrategy>(0));
    strategies.push_back(std::make_unique<LooseningStrategy>());
    strategies.push_back(std::make_unique<SelfTapStandardStrategy>());
    strategies.push_back(std::make_unique<SelfTapAdvancedStrategy>());
    strategies.push_back(std::make_unique<PrevailingForwardStrategy>());
    strategies.push_back(std::make_unique<PrevailingBackwardStrategy>());
    strategies.push_back(std::make_unique<PrevailingControlTorqueStrategy>());
    strategies.push_back(std::make_unique<BrakeStrategy>());
    strategies.push_back(std::make_unique<ResidualTorqueAngleStrategy>());
    for (const auto& strategy : strategies) {
        SCOPED_TRACE(strategy->getClassName().c_str());
        // The ids cover a control's own values (400 and 414), the kind that a tightening strategy
        // otherwise answers itself (428) and a value of an embedded monitoring (542).
        for (int32_t id : {400, 414, 428, 542}) {
            double d = -7.0;
            int32_t i = -7;
            EXPECT_FALSE(strategy->findAndSet(id, 1.0));
            EXPECT_FALSE(static_cast<const Strategy&>(*strategy).find(id, d));
            EXPECT_FALSE(static_cast<const Strategy&>(*strategy).find(id, i));
            EXPECT_EQ(d, -7.0);
            EXPECT_EQ(i, -7);
        }
    }
}
