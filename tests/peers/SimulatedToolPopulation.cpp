#include "SimulatedToolPopulation.h"

#include "BTRecordBytes.h"
#include "BTSeedModel.h"
#include "BTSoundRecords.h"

#include "assembly/AOCplxSequential.h"
#include "assembly/AssemblyProcess.h"
#include "base/RhpBinary.h"
#include "batterytool/BTSessionPSetConversion.h"
#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/EndMacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindlePrgForBT.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/RunReverseParam.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/RemovableAccessoryForBT.h"
#include "toolparams/ToolParameters.h"

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>

using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionPSetConversion;

namespace {

// The unit and spindle (the tool) of every record.
const int32_t kUnit = 1;
const int32_t kTool = 1;
// A stored record is named by a 16-bit index.
const long kMostRecords = 65535;

const ToolParameters& batteryTool()
{
    static const ToolParameters tool = BTSeedModel::batteryTool();
    return tool;
}

// A PSet of one rotation of the tool, its description from the seed, as the tool of the version stores it.
std::vector<uint8_t> psetRecord(int version, int number, uint32_t seed)
{
    Cycle pset;
    pset.setIId(number);
    pset.setSDescription(("PSet " + std::to_string(number) + "-" + std::to_string(seed % 1000)).c_str());
    auto* block = new CycleParameterPerSpindle();
    block->setUiSpindleNumber(static_cast<uint32_t>(kUnit));
    pset.addItsCycleParameterPerSpindle(block);
    const std::string spindle = std::to_string(kTool);
    auto* rotation = new RotationMacStep();
    rotation->setSEnabledSpindle(spindle.c_str());
    rotation->createSpindleAction(spindle.c_str(), 0, 0);
    rotation->setBStoreResults(true);
    pset.addItsMacStep(rotation);
    pset.addItsMacStep(new EndMacStep());
    SpindlePrgForBT program;
    BTSessionPSetConversion conversion;
    conversion.bind(program, batteryTool(), kUnit, kTool, [](const char*, const OMString&) {});
    RemovableAccessoryForBT accessory;
    int32_t analysis = 0;
    if (!conversion.convertPSet(pset, &accessory, analysis))
        return {};
    BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(version));
    RhpBinary frame;
    RunReverseParam runReverse;
    const CycleParameterPerSpindle* spindleBlock = pset.getCycleParameterPerSpindle(static_cast<uint32_t>(kUnit));
    if (spindleBlock == nullptr
        || adapter.buildFramePSet(frame, program, runReverse, *spindleBlock, batteryTool()) != 0)
        return {};
    return BTRecordBytes::bytesOf(frame);
}

// An assembly process of one sequence, its identifier drawn from random, as the tool of the version stores it.
std::vector<uint8_t> assemblyProcessRecord(int version, int number, std::mt19937& random)
{
    AssemblyProcess process;
    process.setUiId(static_cast<uint32_t>(number));
    UniqueIdentifier identifier;
    identifier.setPart1(random());
    identifier.setPart2(random());
    identifier.setPart3(random());
    identifier.setPart4(random());
    process.setItsUniqueIdentifier(identifier);
    process.setSName(("AP" + std::to_string(number)).c_str());
    process.setItsAssemblyOperation(new AOCplxSequential());
    BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(version));
    RhpBinary frame;
    if (!adapter.buildFrameAP(frame, process))
        return {};
    return BTRecordBytes::bytesOf(frame);
}

bool parsedNumber(const std::string& text, long low, long high, long& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return false;
    value = std::stol(text);
    return value >= low && value <= high;
}

// The tool stores records of an even number of bytes only (it is read in words): a record is made until one
// is, from the draws that follow. Empty when the version has no writer.
std::vector<uint8_t> evenRecord(const std::function<RhpBinary()>& make)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const RhpBinary record = make();
        if (record.getLength() == 0)
            return {};
        if (record.getLength() % 2 == 0)
            return BTRecordBytes::bytesOf(record);
    }
    return {};
}

// A record's own seed, one no other record of the tool has had: a record's GUIDs are made from its seed, and among
// the 65535 records of a full memory two 32-bit draws are likely to meet.
uint32_t distinctSeed(std::mt19937& random, std::set<uint32_t>& used)
{
    uint32_t seed = random();
    while (!used.insert(seed).second)
        seed = random();
    return seed;
}

} // namespace

const char* SimulatedToolPopulation::help()
{
    return "  --tool V               a battery tool of interface version V in a station of its own (each --tool\n"
           "                         one more station port); the options below apply to the tool given last\n"
           "  --seed N               the seed its records are made from (default 1; the same seed, the same\n"
           "                         records)\n"
           "  --results N            stored results: tightenings, loosenings, batch actions (default 5)\n"
           "  --curves N             stored curves, OK and NOK (default 2)\n"
           "  --psets N              PSets 1 to N (default 2)\n"
           "  --aps N                assembly processes 1 to N (default 1)\n"
           "  --serial S             its serial number (default its place: 0001, 0002, ...)\n"
           "  --model M              its name, the tool's model text (default \"Battery tool\")\n"
           "  --standalone           it works in standalone mode, not wireless: the analyzer's configuration\n"
           "                         window offers a tool of its family only then\n"
           "misbehaviours of the tool given last (a result is named by its stored index, 0 the oldest):\n"
           "  --no-answer-at I       the read of stored result I is never answered (the read times out, and\n"
           "                         the stack gives the tool up)\n"
           "  --refuse-read-at I     the read of stored result I is refused (may be given more than once)\n"
           "  --corrupt-at I         stored result I comes with a wrong CRC, a corrupted record (may be given\n"
           "                         more than once)\n"
           "  --lift-off-at I        the tool is lifted off the station as stored result I is read: that read\n"
           "                         and every later one is refused, the station drops the tool\n"
           "  --refuse-count         the read of the result count is refused\n"
           "  --refuse-count-from N  the reads of the result count are refused from the Nth on (0 the first)\n"
           "  --refuse-maintenance   the entry into maintenance mode is refused\n"
           "  --refuse-maintenance-exit\n"
           "                         the exit from maintenance mode is refused\n"
           "  --slow MS              every answer of the tool comes MS milliseconds late (an answer later than the\n"
           "                         stack waits counts as no answer)\n"
           "  --chatter N            its station sends, besides its answers, unsolicited complete frames of N\n"
           "                         bytes (no packet in them) at about 20 KB/s, from the start until it ends\n";
}

bool SimulatedToolPopulation::parse(const std::vector<std::string>& arguments, std::string& error)
{
    // Options with a number: where it goes, and its bounds.
    using Setter = std::function<void(Tool&, long)>;
    struct Numeric {
        long low;
        long high;
        Setter set;
    };
    const std::map<std::string, Numeric> numeric = {
        {"--seed", {0, 999999999, [](Tool& t, long v) { t.seed = static_cast<uint32_t>(v); }}},
        {"--results", {0, kMostRecords, [](Tool& t, long v) { t.results = static_cast<int>(v); }}},
        {"--curves", {0, kMostRecords, [](Tool& t, long v) { t.curves = static_cast<int>(v); }}},
        {"--psets", {0, 999, [](Tool& t, long v) { t.psets = static_cast<int>(v); }}},
        {"--aps", {0, 999, [](Tool& t, long v) { t.assemblyProcesses = static_cast<int>(v); }}},
        {"--no-answer-at", {0, kMostRecords, [](Tool& t, long v) { t.faults.silentAt = static_cast<int>(v); }}},
        {"--refuse-read-at",
         {0, kMostRecords, [](Tool& t, long v) { t.faults.refusedAt.insert(static_cast<int>(v)); }}},
        {"--corrupt-at", {0, kMostRecords, [](Tool& t, long v) { t.faults.corruptedAt.insert(static_cast<int>(v)); }}},
        {"--lift-off-at", {0, kMostRecords, [](Tool& t, long v) { t.faults.liftedOffAt = static_cast<int>(v); }}},
        {"--refuse-count-from",
         {0, kMostRecords, [](Tool& t, long v) { t.faults.countRefusedFrom = static_cast<int>(v); }}},
        {"--slow", {0, 60000, [](Tool& t, long v) { t.faults.replyDelayMs = static_cast<int>(v); }}},
        {"--chatter", {6, 1600, [](Tool& t, long v) { t.faults.chatterBytes = static_cast<int>(v); }}}};
    const std::map<std::string, std::function<void(Tool&)>> flags = {
        {"--standalone", [](Tool& t) { t.standalone = true; }},
        {"--refuse-count", [](Tool& t) { t.faults.countRefusedFrom = 0; }},
        {"--refuse-maintenance", [](Tool& t) { t.faults.entryRefused = true; }},
        {"--refuse-maintenance-exit", [](Tool& t) { t.faults.exitRefused = true; }}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const auto flag = flags.find(option);
        const auto valued = numeric.find(option);
        const bool takesValue = option == "--tool" || option == "--serial" || option == "--model"
                                || valued != numeric.end();
        if (flag == flags.end() && !takesValue) {
            error = "unknown option " + option;
            return false;
        }
        if (option != "--tool" && itsTools.empty()) {
            error = option + " needs a --tool before it";
            return false;
        }
        if (flag != flags.end()) {
            flag->second(itsTools.back());
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = option + " needs a value";
            return false;
        }
        const std::string& text = arguments[++i];
        if (option == "--serial") {
            itsTools.back().serial = text;
            continue;
        }
        if (option == "--model") {
            itsTools.back().model = text;
            continue;
        }
        long value = 0;
        const long low = option == "--tool" ? 1 : valued->second.low;
        const long high = option == "--tool" ? 99 : valued->second.high;
        if (!parsedNumber(text, low, high, value)) {
            error = option + ": " + text + " is not a number from " + std::to_string(low) + " to "
                    + std::to_string(high);
            return false;
        }
        if (option == "--tool") {
            Tool tool;
            tool.version = static_cast<int>(value);
            itsTools.push_back(tool);
        } else {
            valued->second.set(itsTools.back(), value);
        }
    }
    return true;
}

void SimulatedToolPopulation::add(const Tool& tool)
{
    itsTools.push_back(tool);
}

std::string SimulatedToolPopulation::serialOf(std::size_t position) const
{
    if (position < itsTools.size() && !itsTools[position].serial.empty())
        return itsTools[position].serial;
    char text[16];
    std::snprintf(text, sizeof text, "%04u", static_cast<unsigned>(position + 1) % 10000);
    return text;
}

SimulatedToolPopulation::Records SimulatedToolPopulation::records(const Tool& toolSetup)
{
    Records made;
    std::mt19937 random(toolSetup.seed);
    std::set<uint32_t> seeds;
    uint32_t next = toolSetup.firstNumber;
    const auto addResults = [&](std::mt19937& from, std::set<uint32_t>& used, int count) {
        for (int i = 0; i < count; ++i) {
            const std::optional<uint32_t> number = next > 0 ? std::optional<uint32_t>(next++) : std::nullopt;
            std::vector<uint8_t> record = evenRecord([&]() {
                // Mostly tightenings, some loosenings, now and then a batch action (types 3 to 6).
                const uint32_t draw = from() % 20;
                const uint16_t type = draw < 12 ? 1 : draw < 17 ? 2 : static_cast<uint16_t>(3 + draw % 4);
                const uint32_t steps = 1 + from() % 5;
                return BTSoundRecords::result(toolSetup.version, distinctSeed(from, used), type, steps,
                                              toolSetup.numberShift, number);
            });
            if (!record.empty())
                made.results.push_back(std::move(record));
        }
    };
    addResults(random, seeds, toolSetup.results);
    if (toolSetup.thenResults > 0) {
        std::mt19937 then(toolSetup.thenSeed);
        std::set<uint32_t> thenSeeds;
        addResults(then, thenSeeds, toolSetup.thenResults);
    }
    for (int i = 0; i < toolSetup.curves; ++i) {
        const bool ok = random() % 4 != 0;
        std::vector<uint8_t> record = evenRecord([&]() {
            const uint32_t points = 20 + random() % 200;
            return BTSoundRecords::curve(toolSetup.version, distinctSeed(random, seeds), points, BTCurveRing());
        });
        if (!record.empty())
            made.curves.emplace_back(ok, std::move(record));
    }
    for (int n = 1; n <= toolSetup.psets; ++n) {
        std::vector<uint8_t> record = psetRecord(toolSetup.version, n, random());
        if (!record.empty())
            made.psets.emplace_back(n, std::move(record));
    }
    for (int n = 1; n <= toolSetup.assemblyProcesses; ++n) {
        std::vector<uint8_t> record = assemblyProcessRecord(toolSetup.version, n, random);
        if (!record.empty())
            made.assemblyProcesses.emplace_back(n, std::move(record));
    }
    return made;
}

void SimulatedToolPopulation::stock(SimulatedBatteryTool& tool, const Tool& toolSetup, const std::string& serial)
{
    const Records made = records(toolSetup);
    tool.setStandaloneMode(toolSetup.standalone);
    for (const std::vector<uint8_t>& result : made.results)
        tool.addResult(result);
    for (const auto& curve : made.curves)
        tool.addCurve(curve.first, curve.second);
    for (const auto& pset : made.psets)
        tool.setPSet(pset.first, pset.second);
    for (const auto& process : made.assemblyProcesses)
        tool.setAssemblyProcess(process.first, process.second);
    tool.setSerialNumber(serial);
    tool.setModel(toolSetup.model.empty() ? std::string("Battery tool") : toolSetup.model);
}
