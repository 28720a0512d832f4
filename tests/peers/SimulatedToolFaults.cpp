#include "SimulatedToolFaults.h"

#include <vector>

namespace {

// Tasks a misbehaviour looks at: the item reads (single and of a range) and the write of a range.
const uint8_t kTaskSingleRead = 19;
const uint8_t kTaskWrite = 27;
const uint8_t kTaskRead = 28;
// The stored-data kind of a result, as the selection names it.
const uint16_t kKindResult = 82;
// The first word of the maintenance-mode frame, and the entry flag in the high word of its services.
const uint16_t kMaintenanceFrame = 0x0100;
const uint16_t kMaintenanceEntry = 0x4000;

} // namespace

struct SimulatedToolFaults::State {
    Settings settings;
    int selectionItem = -1;
    int resultItem = -1;
    int countItem = -1;
    int modeItem = -1;
    // The stored-data selection in force.
    uint16_t kind = 0;
    uint16_t index = 0;
    int countReads = 0;
    std::atomic<int> triggered{0};
    std::atomic<bool> lifted{false};

    bool resultSelected(int at) const { return at >= 0 && kind == kKindResult && index == at; }
    bool resultSelected(const std::set<int>& at) const { return kind == kKindResult && at.count(index) > 0; }
    bool answer(SimulatedStationDevice& device, uint8_t task, uint8_t key, const std::vector<uint16_t>& words,
                SimulatedStationDevice::Answer& answer);
    // The record in the result item with its CRC (its last two bytes) spoilt.
    static void spoil(std::vector<uint16_t>& item);
};

bool SimulatedToolFaults::State::answer(SimulatedStationDevice& device, uint8_t task, uint8_t key,
                                        const std::vector<uint16_t>& words, SimulatedStationDevice::Answer& answer)
{
    if (lifted)
        return false;
    if (task == kTaskWrite && key == selectionItem && words.size() >= 4 && words[0] == 0 && words[1] == 2) {
        kind = words[2];
        index = words[3];
        return false;
    }
    const bool reading = task == kTaskRead || task == kTaskSingleRead;
    if (reading && key == countItem && settings.countRefusedFrom >= 0 && countReads++ >= settings.countRefusedFrom) {
        ++triggered;
        answer = SimulatedStationDevice::statusAnswer(refusal);
        return true;
    }
    if (task == kTaskWrite && key == modeItem && words.size() >= 3 && words[0] == 0 && words[2] == kMaintenanceFrame) {
        const bool entry = words.size() >= 4 && (words[3] & kMaintenanceEntry) != 0;
        if (entry ? settings.entryRefused : settings.exitRefused) {
            ++triggered;
            answer = SimulatedStationDevice::statusAnswer(refusal);
            return true;
        }
        return false;
    }
    if (!reading || key != resultItem)
        return false;
    if (resultSelected(settings.liftedOffAt)) {
        // Off the station: no item any more, whatever is asked.
        lifted = true;
        device.items.clear();
        ++triggered;
        answer = SimulatedStationDevice::statusAnswer(SimulatedStationDevice::statusUnknownItem);
        return true;
    }
    if (resultSelected(settings.silentAt)) {
        ++triggered;
        answer = SimulatedStationDevice::Answer();
        return true;
    }
    if (resultSelected(settings.refusedAt)) {
        ++triggered;
        answer = SimulatedStationDevice::statusAnswer(refusal);
        return true;
    }
    return false;
}

void SimulatedToolFaults::State::spoil(std::vector<uint16_t>& item)
{
    std::vector<uint8_t> bytes = SimulatedBatteryTool::bytesOf(item);
    const std::size_t length = item.empty() ? 0 : item[0];
    if (length < 4 || length > bytes.size())
        return;
    bytes[length - 2] = static_cast<uint8_t>(bytes[length - 2] ^ 0x5A);
    bytes[length - 1] = static_cast<uint8_t>(bytes[length - 1] ^ 0xA5);
    item = SimulatedBatteryTool::wordsOf(bytes);
}

bool SimulatedToolFaults::Settings::any() const
{
    return silentAt >= 0 || !refusedAt.empty() || !corruptedAt.empty() || liftedOffAt >= 0 || countRefusedFrom >= 0
           || entryRefused || exitRefused || replyDelayMs > 0 || chatterBytes > 0;
}

SimulatedToolFaults::SimulatedToolFaults(const Settings& settings, const SimulatedBatteryTool& tool)
    : itsSettings(settings), itsState(std::make_shared<State>())
{
    itsState->settings = settings;
    itsState->selectionItem = tool.number("AccessStoredData");
    itsState->resultItem = tool.number("Result");
    itsState->countItem = tool.number("ResultCount");
    itsState->modeItem = tool.number("Mode");
}

void SimulatedToolFaults::install(SimulatedStationDevice& device) const
{
    device.replyDelayMs = itsSettings.replyDelayMs;
    std::shared_ptr<State> state = itsState;
    device.requestHook = [state](SimulatedStationDevice& self, uint8_t task, uint8_t key,
                                 const std::vector<uint16_t>& words, SimulatedStationDevice::Answer& answer) {
        return state->answer(self, task, key, words, answer);
    };
    auto answering = device.itemHook;
    device.itemHook = [state, answering](SimulatedStationDevice& self, uint8_t reference, bool written, uint16_t offset,
                                         uint16_t count) {
        // A tool lifted off presents nothing any more.
        if (state->lifted)
            return;
        if (answering)
            answering(self, reference, written, offset, count);
        // The record is spoilt once, as the selection presents it.
        if (written && reference == state->selectionItem && state->resultSelected(state->settings.corruptedAt)
            && state->resultItem >= 0) {
            ++state->triggered;
            State::spoil(self.item(static_cast<uint8_t>(state->resultItem)));
        }
    };
}

int SimulatedToolFaults::triggered() const
{
    return itsState->triggered;
}

bool SimulatedToolFaults::liftedOff() const
{
    return itsState->lifted;
}
