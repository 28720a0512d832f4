#include "io/InputEventStateMemory.h"

#include "utilities/IOEnumerationTexts.h"

namespace {
const int32_t kPsetSelectionBit0 = 4;
} // namespace

InEventState* InputEventStateMemory::findOrCreateEventState(int32_t event, int32_t tighteningUnit, int32_t spindle)
{
    m_guard.lock();
    const InEventId key(event, tighteningUnit, spindle);
    InEventState*& state = itsStates[key];
    if (state == nullptr) {
        state = new InEventState();
        state->setId(key);
    }
    InEventState* found = state;
    m_guard.unlock();
    return found;
}

bool InputEventStateMemory::get(int32_t event, int32_t tighteningUnit, int32_t spindle)
{
    m_guard.lock();
    const bool state = findOrCreateEventState(event, tighteningUnit, spindle)->computeConsolidatedState();
    m_guard.unlock();
    return state;
}

bool InputEventStateMemory::getBySrc(int32_t event, int32_t tighteningUnit, int32_t spindle, int32_t source)
{
    m_guard.lock();
    const bool state
        = findOrCreateEventState(event, tighteningUnit, spindle)->findOrCreateEventState(source)->getBState();
    m_guard.unlock();
    return state;
}

int32_t InputEventStateMemory::getCycle(int32_t tighteningUnit)
{
    int32_t cycle = 0;
    for (int32_t bit = 0; bit < 8; ++bit) {
        if (get(kPsetSelectionBit0 + bit, tighteningUnit, 0))
            cycle += 1 << bit;
    }
    return cycle;
}

int32_t InputEventStateMemory::getCycle(int32_t tighteningUnit, int32_t source)
{
    int32_t cycle = 0;
    for (int32_t bit = 0; bit < 8; ++bit) {
        if (getBySrc(kPsetSelectionBit0 + bit, tighteningUnit, 0, source))
            cycle += 1 << bit;
    }
    return cycle;
}

bool InputEventStateMemory::set(int32_t event, int32_t tighteningUnit, int32_t spindle, bool value, int32_t source)
{
    m_guard.lock();
    InEventState* state = findOrCreateEventState(event, tighteningUnit, spindle);
    const bool before = state->computeConsolidatedState();
    state->findOrCreateEventState(source)->setBState(value);
    m_guard.unlock();
    return before;
}

void InputEventStateMemory::dump(OMString& text) const
{
    dumpLines(text, false);
}

void InputEventStateMemory::dumpBySrc(OMString& text) const
{
    dumpLines(text, true);
}

void InputEventStateMemory::dumpLines(OMString& text, bool bySource) const
{
    text = OMString(std::string(39, ' ') + "|Unit|Spin|State\n");
    for (const auto& entry : itsStates) {
        const InEventId& key = entry.first;
        const int32_t code = key.getTIEvent();
        text += OMString::format("%i ", code);
        const IO_IN event = static_cast<IO_IN>(code);
        text += ioInToText(event);
        text += getIoInTriggerKind(event) == 2 ? " |S" : " |E";
        text += OMString::format(" | %i | %i | ", key.getITighteningUnit(), key.getISpindle());
        text += entry.second->computeConsolidatedState() ? "true\n" : "false\n";
        if (!bySource)
            continue;
        for (const auto& record : entry.second->getItsInEventStateBySrc())
            text += OMString::format("  Src=%i  state=%s\n", record.first,
                                     record.second->getBState() ? "true" : "false");
    }
}
