/*
 * Simulates a battery tool docked at a simulated station. The constructor reads the numbers and
 * sizes of the tool's data items from the table of one API version, and device builds a station
 * device with those items. Records, status and selection live in one State, shared by the tool
 * object and the hook of each device it makes. On a read the hook refreshes the items that can
 * change; on a write it hands the item's words to State::written, which logs them and acts on
 * them. State's own methods take no lock: the hook and the public methods hold the mutex around
 * them.
 */
#include "SimulatedBatteryTool.h"

#include "BTSeedModel.h"

#include "batterytool/BTSessionParameterSet.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolparams/ToolParameters.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>

namespace {

// Stored-data kinds of the selection and delete requests (ASCII letters).
enum Kind : uint16_t {
    // The state before any selection: a write to a record item is then logged but stored nowhere.
    kindNone = 0,
    kindAssemblyProcess = 65,
    kindCurveNok = 66,
    kindCurveOk = 67,
    kindLocalProgram = 68,
    kindAccessory = 70,
    kindTightCode = 73,
    kindListGuid = 77,
    kindPSet = 80,
    kindResult = 82
};

// The parameter items a tool serves, from its parameters: its characteristics (torques, speeds, acceleration,
// gear ratios, motor type, tuning and parameters) and its transducers' configuration and calibration.
const char* const kServedParameters[] = {"ToolNominalTorque",
                                         "ToolMaxTorque",
                                         "ToolMinTorque",
                                         "ToolMaxSpeed",
                                         "Tool Max Acceleration",
                                         "GearRatio",
                                         "MotorTune",
                                         "Releases",
                                         "MotorType",
                                         "MotorControl",
                                         "TorqueTransducerConfig",
                                         "TorqueCurrent",
                                         "TorqueAmplification",
                                         "InitialCalibrationValue",
                                         "CalibrationValue",
                                         "SpanReference",
                                         "OffsetReference"};

// The words a tool holds for data as the analyzer writes it to the named item (it undoes the analyzer's word
// order: a host-word item's bytes are the words in the host's order, little-endian here, the others'
// big-endian words).
std::vector<uint16_t> itemWords(const std::string& name, const uint8_t* data, uint32_t length)
{
    const bool host = BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolManagerTarnSession::isHostWordReference(
        OMString(name.c_str()));
    // Rounded up, so an odd last byte still gets a word, whose other half stays zero.
    std::vector<uint16_t> words((length + 1) / 2, 0);
    for (uint32_t i = 0; i < length; ++i) {
        // Bytes 0x12 0x34 become 0x1234 for an ordinary item and 0x3412 for a host-word item: the
        // comparison with host swaps which byte of each pair goes high.
        const bool high = (i % 2 == 0) != host;
        words[i / 2] = static_cast<uint16_t>(words[i / 2] | (high ? data[i] << 8 : data[i]));
    }
    return words;
}

} // namespace

// Everything the tool remembers between accesses. It is held by shared pointer, so a docked device
// keeps working on the same data as the tool object that made it.
struct SimulatedBatteryTool::State {
    struct Item {
        int number = -1;
        int words = 0;
    };
    // Guards the changing members below. items and names are filled in the constructor and only
    // read afterwards, so number, words and ready look at items without it.
    std::mutex mutex;
    std::map<std::string, Item> items;
    // The reverse of items, for the hook, which is given an item's number and needs its name.
    std::map<int, std::string> names;
    // Oldest first: new records go to the back and remove drops from the front.
    std::vector<std::vector<uint8_t>> results;
    // Counts the results ever added; deleting stored results does not lower it.
    uint32_t totalResults = 0;
    std::vector<std::vector<uint8_t>> curves[2]; // NOK, OK
    std::map<int, std::vector<uint8_t>> psets;
    std::map<int, std::vector<uint8_t>> localPrograms;
    std::map<int, std::vector<uint8_t>> assemblyProcesses;
    std::map<int, std::vector<uint8_t>> accessories;
    std::map<int, std::vector<uint8_t>> guids;
    // The last selection decides which record a later write to a data item replaces.
    uint16_t selectedKind = kindNone;
    uint16_t selectedIndex = 0;
    std::vector<Write> writes;
    int version = 0;
    uint16_t status = 0x0001;
    // While this is empty, the hook leaves the device's SupervisorStatus item as it is.
    std::vector<uint16_t> supervisor;
    std::string serial;
    std::string model;
    bool standalone = false;
    // The served parameter items: (item, first word, words).
    struct ParameterWords {
        std::string name;
        std::size_t first;
        std::vector<uint16_t> words;
    };
    std::vector<ParameterWords> parameters;
    // While this is empty, a press is counted but adds no result.
    std::vector<uint8_t> pressResult;
    bool held = false;
    int presses = 0;

    // The status word into the device's item, the station's attention bit kept.
    void presentStatus(SimulatedStationDevice& device) const
    {
        // The attention bit belongs to the device, not to the tool, so it is read from the current
        // word before that word is replaced.
        const uint16_t attention = device.statusWord() & SimulatedStationDevice::statusAttention;
        device.item(SimulatedStationDevice::referenceStatus) = {static_cast<uint16_t>(status | attention)};
    }
    void presentSerial(SimulatedStationDevice& device) { presentText(device, "SerialNumber", serial); }
    void presentModel(SimulatedStationDevice& device) { presentText(device, "Model", model); }
    void presentText(SimulatedStationDevice& device, const std::string& name, const std::string& text)
    {
        // An empty text leaves the item's present content alone.
        if (!text.empty())
            present(device, name, wordsOf(std::vector<uint8_t>(text.begin(), text.end())));
    }
    void remoteControl(const std::vector<uint16_t>& words);
    void presentParameters(SimulatedStationDevice& device) const
    {
        for (const ParameterWords& part : parameters) {
            const auto found = items.find(part.name);
            if (found == items.end())
                continue;
            std::vector<uint16_t>& item = device.item(static_cast<uint8_t>(found->second.number));
            // Parts of one item can start at different words, so each is laid over the item
            // instead of replacing it as present does. Words past the item's end are dropped.
            for (std::size_t i = 0; i < part.words.size() && part.first + i < item.size(); ++i)
                item[part.first + i] = part.words[i];
        }
    }

    // Sets the named item of device to the words, padded with zeros or cut to the item's size.
    void present(SimulatedStationDevice& device, const std::string& name, const std::vector<uint16_t>& words)
    {
        const auto found = items.find(name);
        if (found == items.end())
            return;
        std::vector<uint16_t> content(words);
        // An empty list of words thus clears the item to zeros, which is how a missing record
        // reads.
        content.resize(static_cast<std::size_t>(found->second.words), 0);
        device.item(static_cast<uint8_t>(found->second.number)) = content;
    }
    std::vector<uint16_t> resultCountWords() const
    {
        const uint16_t stored = static_cast<uint16_t>(results.size());
        const uint16_t ok = static_cast<uint16_t>(curves[1].size());
        const uint16_t nok = static_cast<uint16_t>(curves[0].size());
        // The total goes out as two words, high one first: 70000 is 0x11170 and becomes 1 and
        // 0x1170.
        const uint16_t totalHigh = static_cast<uint16_t>(totalResults >> 16);
        const uint16_t totalLow = static_cast<uint16_t>(totalResults & 0xFFFF);
        // The layout grows with the API version. With 3 stored results, 1 OK and 2 NOK curves and
        // a total of 5, version 32 gives {3, 3}, version 40 gives {3, 3, 0, 5} and version 46
        // gives {3, 0, 1, 2, 0, 5}.
        if (version <= 32)
            return {stored, static_cast<uint16_t>(ok + nok)};
        if (version < 46)
            return {stored, static_cast<uint16_t>(ok + nok), totalHigh, totalLow};
        return {stored, 0, ok, nok, totalHigh, totalLow};
    }
    static std::vector<uint8_t> kept(const std::map<int, std::vector<uint8_t>>& records, int number)
    {
        // Uses find, not the index operator, so that asking for an unknown number does not create
        // a record. The caller gets an empty vector instead.
        const auto found = records.find(number);
        return found == records.end() ? std::vector<uint8_t>() : found->second;
    }
    void select(SimulatedStationDevice& device, uint16_t kind, uint16_t index);
    void remove(uint8_t kind, uint16_t index);
    // selection: a write of the first two words only (of "AccessStoredData": a selection request).
    void written(SimulatedStationDevice& device, const std::string& name, const std::vector<uint16_t>& words,
                 bool selection);
};

// Remembers the selection and loads the chosen record into the item that serves its kind, where a
// following read finds it. A kind without a case is remembered but changes no item.
void SimulatedBatteryTool::State::select(SimulatedStationDevice& device, uint16_t kind, uint16_t index)
{
    selectedKind = kind;
    selectedIndex = index;
    switch (kind) {
    case kindResult:
        // The index is a position counted from 0 at the oldest stored result, so positions shift
        // when results are deleted.
        present(device, "Result", index < results.size() ? wordsOf(results[index]) : std::vector<uint16_t>());
        break;
    case kindCurveOk:
    case kindCurveNok: {
        // The index is not used for curves: the oldest one is presented, and the next comes up
        // once that one is deleted.
        const auto& list = curves[kind == kindCurveOk ? 1 : 0];
        present(device, "Curve", list.empty() ? std::vector<uint16_t>() : wordsOf(list.front()));
        break;
    }
    case kindPSet:
        present(device, "PSet", wordsOf(kept(psets, index)));
        break;
    case kindLocalProgram:
        // Local programs are read and written in the selection item itself.
        present(device, "AccessStoredData", wordsOf(kept(localPrograms, index)));
        break;
    case kindAssemblyProcess:
        present(device, "AP", wordsOf(kept(assemblyProcesses, index)));
        break;
    case kindAccessory:
        present(device, "RAParameters", wordsOf(kept(accessories, index)));
        break;
    case kindListGuid: {
        const std::vector<uint8_t> guid = kept(guids, index);
        present(device, "AccessStoredData", wordsOf(guid.empty() ? std::vector<uint8_t>(16, 0) : guid));
        break;
    }
    default:
        break;
    }
}

void SimulatedBatteryTool::State::remove(uint8_t kind, uint16_t index)
{
    // For results and curves the index is a number of records to drop, cut to what is there: of 5
    // results, index 2 leaves 3 and index 9 leaves none. For the other kinds it is the number of
    // the one record to erase.
    auto dropFront = [index](std::vector<std::vector<uint8_t>>& list) {
        list.erase(list.begin(), list.begin() + std::min<std::size_t>(index, list.size()));
    };
    switch (kind) {
    case kindResult:
        dropFront(results);
        break;
    case kindCurveOk:
    case kindCurveNok:
        dropFront(curves[kind == kindCurveOk ? 1 : 0]);
        break;
    case kindPSet:
        psets.erase(index);
        break;
    case kindLocalProgram:
        localPrograms.erase(index);
        break;
    case kindAssemblyProcess:
        assemblyProcesses.erase(index);
        break;
    case kindAccessory:
        accessories.erase(index);
        break;
    default:
        break;
    }
}

// Turns start requests into presses and releases of the trigger. Only a change from released to
// held counts: a start with 1, again with 1, then 0, then 1 makes two presses.
void SimulatedBatteryTool::State::remoteControl(const std::vector<uint16_t>& words)
{
    if (words.size() < 2 || words[0] != remoteControlStart)
        return;
    if (words[1] == 0) {
        held = false;
        status = static_cast<uint16_t>(status & ~statusMainTrigger);
        return;
    }
    // Only the tool's own status changes here; the device's item follows at its next status read
    // or through sendStatus.
    status = static_cast<uint16_t>(status | statusMainTrigger);
    // A repeated request while the trigger is held must not add another press or result.
    if (held)
        return;
    held = true;
    ++presses;
    if (!pressResult.empty()) {
        results.push_back(pressResult);
        ++totalResults;
    }
}

void SimulatedBatteryTool::State::written(SimulatedStationDevice& device, const std::string& name,
                                          const std::vector<uint16_t>& words, bool selection)
{
    // Logged before the name is looked at, so writes that have no further effect appear in writes
    // too. The words are the whole item as the device holds it, not just the part written.
    writes.push_back({name, words});
    if (name == "AccessStoredData" && selection) {
        select(device, words[0], words[1]);
    } else if (name == "AccessStoredData" && selectedKind == kindLocalProgram) {
        // The selection branch above comes first, since both use the same item: a write of exactly
        // the first two words selects, another one stores the local program.
        localPrograms[selectedIndex] = bytesOf(words);
    } else if (name == "DeleteStoredData" && words.size() >= 2) {
        // The kind is in the high byte of the first word: {0x5200, 3} gives kind 82 and drops the
        // three oldest results.
        remove(static_cast<uint8_t>(words[0] >> 8), words[1]);
    } else if (name == "PSet" && selectedKind == kindPSet) {
        // The whole item is stored after each write, so a record sent in several parts is complete
        // once its last part has arrived.
        psets[selectedIndex] = bytesOf(words);
    } else if (name == "AP" && selectedKind == kindAssemblyProcess) {
        assemblyProcesses[selectedIndex] = bytesOf(words);
    } else if (name == "RAParameters" && selectedKind == kindAccessory) {
        accessories[selectedIndex] = bytesOf(words);
    } else if (name == "Mode" && !words.empty() && words[0] == wirelessModeQuery) {
        // The query is answered in the second word of the mailbox, where the session reads it back.
        present(device, name, {wirelessModeQuery, static_cast<uint16_t>(standalone ? 1 : 0)});
    } else if (name == "Mode") {
        // Mode writes other than the wireless query come here; remoteControl ignores those that do
        // not begin with its start word.
        remoteControl(words);
    }
}

// The folder is put directly before the file name, so it must end with a separator. A table that
// cannot be read leaves items empty, and ready then returns false.
SimulatedBatteryTool::SimulatedBatteryTool(int apiVersion, const std::string& tableFolder)
    : itsVersion(apiVersion), itsState(std::make_shared<State>())
{
    itsState->version = apiVersion;
    std::ifstream file(tableFolder + "BatteryToolAlpRef_V" + std::to_string(apiVersion) + ".xml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    // The attributes must stand in exactly this order. The groups are the number, the name and the
    // size, which is used as a count of 16-bit words.
    const std::regex item("<Item Number=\"([0-9]+)\" Name=\"([^\"]*)\" Class=\"[^\"]*\" Size=\"([0-9]+)\"");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), item); it != std::sregex_iterator(); ++it) {
        State::Item entry;
        entry.number = std::stoi((*it)[1]);
        entry.words = std::stoi((*it)[3]);
        itsState->items[(*it)[2]] = entry;
        itsState->names[entry.number] = (*it)[2];
    }
    // Needs itsVersion, and gives the tool a default parameter set until the caller sets another.
    setParameters(BTSeedModel::batteryTool());
}

void SimulatedBatteryTool::setParameters(const ToolParameters& parameters)
{
    using BatteryToolTarnDeviceManagerImplementationPkg::BTSessionParameterSet;
    // What a real tool of this kind holds beyond the records' conversions: a motor, its speed, acceleration and
    // nominal and low-voltage torques.
    ToolParameters served(parameters);
    ToolCharacteristics& characteristics = served.getItsToolCharacteristics();
    if (characteristics.getTMotorType() == 0)
        characteristics.setTMotorType(1);
    // A maximum speed of 0 marks this whole group as unset. With a maximum torque of 50, the
    // nominal torque becomes 40, the continuous torque 25, and their low-voltage values 30 and 20.
    // A caller who sets the speed keeps its own values for the rest of the group, zeros included.
    if (characteristics.getRToolMaximumSpeed() == 0.0) {
        characteristics.setRToolMaximumSpeed(1200.0);
        characteristics.setRToolMaximumSpeedLowVoltage(900.0);
        characteristics.setUsToolMaximumAcceleration(200);
        characteristics.setUsToolMaximumAccelerationLowVoltage(150);
        characteristics.setRToolNominalTorque(characteristics.getRToolMaximumTorque() * 0.8);
        characteristics.setRToolNominalTorqueLowVoltage(characteristics.getRToolMaximumTorque() * 0.6);
        characteristics.setRToolMaximumTorqueLowVoltage(characteristics.getRToolMaximumTorque() * 0.8);
        characteristics.setRToolContinuousTorque(characteristics.getRToolMaximumTorque() * 0.5);
        characteristics.setRToolContinuousTorqueLowVoltage(characteristics.getRToolMaximumTorque() * 0.4);
    }
    MotorParameters& motor = characteristics.getItsMotorParameters();
    // In the same way, revision 0 marks the motor parameters as unset.
    if (motor.getRevision() == 0) {
        motor.setRevision(3);
        motor.setRevisionMinor(1);
        motor.setRotorInertia(0.0025);
        motor.setIQSetLimit(30.0);
        motor.setSpeedPGain(0.5);
        motor.setSpeedIGain(0.05);
        motor.setFullSpeed(18000.0);
    }
    BatteryToolAPIAdapter adapter(static_cast<Enum_BTAPIVersion>(itsVersion));
    std::vector<BTSessionParameterSet::Write> writes;
    // The parameters go through the analyzer's own write sequence, so the words served follow the
    // layout it uses for this API version. This is done before locking; the mutex covers only the
    // exchange of the stored parts.
    BTSessionParameterSet::wholeSet(served, adapter, 0, writes);
    std::lock_guard<std::mutex> lock(itsState->mutex);
    // The new parts show up in devices made from now on: the hook does not refresh parameter items
    // of a device already docked.
    itsState->parameters.clear();
    for (const BTSessionParameterSet::Write& write : writes) {
        const std::string name(write.name.c_str());
        if (std::find_if(std::begin(kServedParameters), std::end(kServedParameters),
                         [&](const char* served) { return name == served; })
            == std::end(kServedParameters))
            continue;
        // A length of 0 stands for all the data; another length is cut to the data there is.
        const uint32_t length = write.length == 0 ? write.data.getLength()
                                                  : std::min(write.length, write.data.getLength());
        // The write's offset counts bytes and the item is filled by words, so offset 6 starts at
        // word 3.
        itsState->parameters.push_back(
            {name, static_cast<std::size_t>(write.offset / 2), itemWords(name, write.data.getData(), length)});
    }
}

bool SimulatedBatteryTool::ready() const
{
    return !itsState->items.empty();
}

uint8_t SimulatedBatteryTool::versionLevel(int apiVersion)
{
    // Puts the two decimal digits into one half-byte each: version 46 becomes 0x46. This holds for
    // versions 0 to 99.
    return static_cast<uint8_t>((apiVersion / 10) << 4 | (apiVersion % 10));
}

int SimulatedBatteryTool::number(const std::string& name) const
{
    const auto found = itsState->items.find(name);
    return found == itsState->items.end() ? -1 : found->second.number;
}

int SimulatedBatteryTool::words(const std::string& name) const
{
    const auto found = itsState->items.find(name);
    return found == itsState->items.end() ? -1 : found->second.words;
}

SimulatedStationDevice SimulatedBatteryTool::device(uint16_t id) const
{
    SimulatedStationDevice device(deviceType, id);
    // Each item must have its full size before the parameters are laid in, because
    // presentParameters drops words beyond the item's present end.
    for (const auto& entry : itsState->items)
        device.item(static_cast<uint8_t>(entry.second.number)).assign(static_cast<std::size_t>(entry.second.words), 0);
    // The version level takes the high byte of the fifth word: version 46 gives 0x4602.
    device.item(applicationVersionReference) = {
        0x0004, 0x0005, 0x0000, 0x0000, static_cast<uint16_t>(versionLevel(itsVersion) << 8 | 0x02), 0, 0, 0};
    {
        // A tool of family 4, type 1 (bits 31 and 22 always set).
        std::lock_guard<std::mutex> lock(itsState->mutex);
        device.item(SimulatedStationDevice::referenceStatus) = {itsState->status};
        itsState->present(device, "ToolType", {0x8044, 0x0040});
        itsState->presentParameters(device);
        itsState->presentSerial(device);
        itsState->presentModel(device);
    }
    // The hook captures this shared pointer and not the tool object, so a device can outlive the
    // tool that made it.
    std::shared_ptr<State> state = itsState;
    device.itemHook = [state](SimulatedStationDevice& self, uint8_t reference, bool written, uint16_t offset,
                              uint16_t count) {
        std::lock_guard<std::mutex> lock(state->mutex);
        // An item number that the table does not name is neither refreshed nor logged.
        const auto name = state->names.find(reference);
        if (name == state->names.end())
            return;
        // Only items that can change behind the device's back are refreshed on a read. The others
        // keep what the last selection or write put there.
        if (!written) {
            if (name->second == "ResultCount")
                state->present(self, name->second, state->resultCountWords());
            else if (reference == SimulatedStationDevice::referenceStatus)
                state->presentStatus(self);
            else if (name->second == "SupervisorStatus" && !state->supervisor.empty())
                state->present(self, name->second, state->supervisor);
            else if (name->second == "SerialNumber")
                state->presentSerial(self);
            else if (name->second == "Model")
                state->presentModel(self);
            return;
        }
        // A write of two words from offset 0 is what written treats as a selection when it goes to
        // AccessStoredData.
        state->written(self, name->second, self.item(reference), offset == 0 && count == 2);
    };
    return device;
}

void SimulatedBatteryTool::addResult(const std::vector<uint8_t>& record)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->results.push_back(record);
    ++itsState->totalResults;
}

void SimulatedBatteryTool::addCurve(bool ok, const std::vector<uint8_t>& record)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->curves[ok ? 1 : 0].push_back(record);
}

void SimulatedBatteryTool::setListGuid(int list, const std::vector<uint8_t>& guid)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->guids[list] = guid;
}

void SimulatedBatteryTool::setPSet(int number, const std::vector<uint8_t>& record)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->psets[number] = record;
}

void SimulatedBatteryTool::setAssemblyProcess(int number, const std::vector<uint8_t>& record)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->assemblyProcesses[number] = record;
}

int SimulatedBatteryTool::resultCount() const
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    return static_cast<int>(itsState->results.size());
}

int SimulatedBatteryTool::curveCount(bool ok) const
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    return static_cast<int>(itsState->curves[ok ? 1 : 0].size());
}

// A record written through the device comes back as long as the whole item, padding included: an
// item of 4 words gives 8 bytes. One set by setPSet and not written since comes back as given.
std::vector<uint8_t> SimulatedBatteryTool::pset(int number) const
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    return State::kept(itsState->psets, number);
}

std::vector<uint8_t> SimulatedBatteryTool::assemblyProcess(int number) const
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    return State::kept(itsState->assemblyProcesses, number);
}

std::vector<SimulatedBatteryTool::Write> SimulatedBatteryTool::writes() const
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    return itsState->writes;
}

std::vector<SimulatedBatteryTool::Write> SimulatedBatteryTool::writesOf(const std::string& name) const
{
    // Does not lock here: writes takes the mutex itself and returns a copy, and a std::mutex must
    // not be locked twice by one thread.
    std::vector<Write> found;
    for (const Write& write : writes()) {
        if (write.name == name)
            found.push_back(write);
    }
    return found;
}

void SimulatedBatteryTool::setStatus(uint16_t word)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    // The attention bit is removed because presentStatus adds the device's own; left in, it would
    // stay set whatever the device holds.
    itsState->status = static_cast<uint16_t>(word & ~SimulatedStationDevice::statusAttention);
}

void SimulatedBatteryTool::setBatteryBand(uint16_t band)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    // Only the battery bits change: bits of band outside the mask are dropped, and the rest of the
    // status is kept.
    itsState->status = static_cast<uint16_t>((itsState->status & ~statusBatteryMask) | (band & statusBatteryMask));
}

uint16_t SimulatedBatteryTool::status() const
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    return itsState->status;
}

void SimulatedBatteryTool::setSupervisorStatus(uint32_t value1, uint16_t value2)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    // The low word goes first here, unlike the total in ResultCount: 0x00020001 is stored as 1,
    // then 2, then value2.
    itsState->supervisor = {static_cast<uint16_t>(value1 & 0xFFFF), static_cast<uint16_t>(value1 >> 16), value2};
}

bool SimulatedBatteryTool::sendStatus(SimulatedStation& station, uint8_t address) const
{
    std::shared_ptr<State> state = itsState;
    // The device's status item is brought up to date before the station sends it. The mutex is
    // held only inside the lambda, so it is free again when sendStatus runs.
    const bool there = station.withDevice(address, [state](SimulatedStationDevice& device) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->presentStatus(device);
    });
    return there && station.sendStatus(address);
}

void SimulatedBatteryTool::setSerialNumber(const std::string& serial)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->serial = serial;
}

void SimulatedBatteryTool::setModel(const std::string& model)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->model = model;
}

void SimulatedBatteryTool::setStandaloneMode(bool standalone)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->standalone = standalone;
}

void SimulatedBatteryTool::setPressResult(const std::vector<uint8_t>& record)
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    itsState->pressResult = record;
}

int SimulatedBatteryTool::remotePresses() const
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    return itsState->presses;
}

bool SimulatedBatteryTool::triggerHeld() const
{
    std::lock_guard<std::mutex> lock(itsState->mutex);
    return itsState->held;
}

void SimulatedBatteryTool::dock(SimulatedStation& station, uint8_t parent, uint16_t id) const
{
    // Each docking builds a new device from the present state, so records, selection and counters
    // carry over from an earlier docking.
    station.announceDynamicDevice(parent, device(id));
}

bool SimulatedBatteryTool::undock(SimulatedStation& station, uint8_t address)
{
    // The device is replaced by a new one of the same type and id, without this tool's hook. The
    // tool's State is untouched, so it can be docked again with its data.
    return station.withDevice(
        address, [](SimulatedStationDevice& device) { device = SimulatedStationDevice(device.type, device.id); });
}

std::vector<uint16_t> SimulatedBatteryTool::wordsOf(const std::vector<uint8_t>& bytes)
{
    // High byte first, an odd last byte padded with zero: {0x12, 0x34, 0x56} gives {0x1234,
    // 0x5600}.
    std::vector<uint16_t> words((bytes.size() + 1) / 2, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / 2] = static_cast<uint16_t>(words[i / 2] | (i % 2 == 0 ? bytes[i] << 8 : bytes[i]));
    return words;
}

std::vector<uint8_t> SimulatedBatteryTool::bytesOf(const std::vector<uint16_t>& words)
{
    // The reverse of wordsOf, except that an odd length is not restored: three bytes turned into
    // words come back as four, the last one zero.
    std::vector<uint8_t> bytes;
    bytes.reserve(words.size() * 2);
    for (uint16_t word : words) {
        bytes.push_back(static_cast<uint8_t>(word >> 8));
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    }
    return bytes;
}
