#include "io/OutputEventStateMemory.h"

#include "utilities/IOEnumerationTexts.h"

OutputEventStateMemory& OutputEventStateMemory::operator=(const OutputEventStateMemory& other)
{
    if (&other == this)
        return *this;
    while (!itsStates.empty()) {
        OutEventState* state = itsStates.begin()->second;
        removeItsOutEventState(state);
        delete state;
    }
    for (const auto& entry : other.itsStates) {
        auto* copy = new OutEventState(*entry.second);
        addItsOutEventState(copy->getId(), copy);
    }
    return *this;
}

bool OutputEventStateMemory::operator==(const OutputEventStateMemory& other) const
{
    if (itsStates.size() != other.itsStates.size())
        return false;
    auto theirs = other.itsStates.begin();
    for (const auto& mine : itsStates) {
        if (!(*mine.second == *theirs->second))
            return false;
        ++theirs;
    }
    return true;
}

OutEventState* OutputEventStateMemory::findOrCreateOuteventState(int32_t event, int32_t tighteningUnit, int32_t spindle,
                                                                 bool& created)
{
    const OutEventId key(event, tighteningUnit, spindle);
    m_mapMutex.lock();
    OutEventState*& state = itsStates[key];
    created = state == nullptr;
    if (created) {
        state = new OutEventState();
        state->setId(key);
    }
    OutEventState* found = state;
    m_mapMutex.unlock();
    return found;
}

bool OutputEventStateMemory::get(int32_t event, int32_t tighteningUnit, int32_t spindle, bool& created)
{
    m_guard.lock();
    const bool state = findOrCreateOuteventState(event, tighteningUnit, spindle, created)->getBState();
    m_guard.unlock();
    return state;
}

bool OutputEventStateMemory::set(int32_t event, int32_t tighteningUnit, int32_t spindle, bool value)
{
    m_guard.lock();
    bool created = false;
    OutEventState* state = findOrCreateOuteventState(event, tighteningUnit, spindle, created);
    m_stateMutex.lock();
    const bool old = state->getBState();
    state->setBState(value);
    m_stateMutex.unlock();
    m_guard.unlock();
    return old != value || created;
}

void OutputEventStateMemory::removeItsOutEventState(OutEventState* state)
{
    for (auto it = itsStates.begin(); it != itsStates.end(); ++it) {
        if (it->second == state) {
            itsStates.erase(it);
            return;
        }
    }
}

void OutputEventStateMemory::dump(OMString& text) const
{
    text = OMString(std::string(38, ' ') + "|Unit|Spin|State\n");
    for (const auto& entry : itsStates) {
        const OutEventId& key = entry.first;
        text += OMString::format("%i ", key.getTOEvent());
        text += ioOutToText(static_cast<IO_OUT>(key.getTOEvent()));
        text += OMString::format(" | %i | %i | ", key.getITighteningUnit(), key.getISpindle());
        text += entry.second->getBState() ? "true\n" : "false\n";
    }
}
