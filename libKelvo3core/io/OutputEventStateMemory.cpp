#include "io/OutputEventStateMemory.h"

#include "serialization/PersistenceSupport.h"
#include "utilities/IOEnumerationTexts.h"

namespace {
const char* const kOutputEventStateMemoryUnit = "OutputEventStateMemory";
}

OutputEventStateMemory& OutputEventStateMemory::operator=(const OutputEventStateMemory& other)
{
    if (&other == this)
        return *this;
    while (!itsOutEventState.empty()) {
        OutEventState* state = itsOutEventState.begin()->second;
        removeItsOutEventState(state);
        delete state;
    }
    for (const auto& entry : other.itsOutEventState) {
        auto* copy = new OutEventState(*entry.second);
        addItsOutEventState(copy->getId(), copy);
    }
    return *this;
}

bool OutputEventStateMemory::operator==(const OutputEventStateMemory& other) const
{
    if (itsOutEventState.size() != other.itsOutEventState.size())
        return false;
    auto theirs = other.itsOutEventState.begin();
    for (const auto& mine : itsOutEventState) {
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
    OutEventState*& state = itsOutEventState[key];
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

OutEventState* OutputEventStateMemory::getItsOutEventState(const OutEventId& key) const
{
    auto it = itsOutEventState.find(key);
    return it == itsOutEventState.end() ? nullptr : it->second;
}

void OutputEventStateMemory::addItsOutEventState(const OutEventId& key, OutEventState* state)
{
    if (state == nullptr)
        return;
    OutEventState*& slot = itsOutEventState[key];
    if (slot != nullptr && slot != state)
        delete slot; // a key is filed once: a repeated stored key keeps the last state read
    slot = state;
}

void OutputEventStateMemory::removeItsOutEventState(OutEventState* state)
{
    for (auto it = itsOutEventState.begin(); it != itsOutEventState.end(); ++it) {
        if (it->second == state) {
            itsOutEventState.erase(it);
            return;
        }
    }
}

void OutputEventStateMemory::dump(OMString& text) const
{
    text = OMString(std::string(38, ' ') + "|Unit|Spin|State\n");
    for (const auto& entry : itsOutEventState) {
        const OutEventId& key = entry.first;
        text += OMString::format("%i ", key.getTOEvent());
        text += ioOutToText(static_cast<IO_OUT>(key.getTOEvent()));
        text += OMString::format(" | %i | %i | ", key.getITighteningUnit(), key.getISpindle());
        text += entry.second->getBState() ? "true\n" : "false\n";
    }
}

int OutputEventStateMemory::reportOpen(int result)
{
    const char* message = result == -1   ? "can not open the file"
                          : result == -2 ? "Parse error"
                          : result == -5 ? "Reading file error"
                                         : nullptr;
    if (message == nullptr)
        return 0;
    KLOG(Loggable::ERROR, kOutputEventStateMemoryUnit, "OutputEventStateMemory::Load", message);
    return result;
}

int OutputEventStateMemory::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr || mode < 0 || mode > 2)
        return 0;
    if (mode == 0 || mode == 1) {
        const int result = reportOpen(support->beginLoad(this, 0));
        if (result != 0)
            return result;
        std::size_t kept = loadList.size();
        if (support->enterRelation("itsOutEventState")) {
            for (std::size_t i = 0; i < loadList.size(); ++i) {
                if (!support->nextItem() || support->findLinkIdentById(support->getCurrentIdent()) != nullptr) {
                    kept = i;
                    break;
                }
                const int ident = support->getCurrentIdent();
                loadList[i]->Load(support, 1);
                support->newLinkIdentWithId(ident, loadList[i]);
            }
            support->leaveRelation();
        }
        for (std::size_t i = kept; i < loadList.size(); ++i)
            delete loadList[i];
        loadList.resize(kept);
        for (OutEventState* state : loadList)
            addItsOutEventState(state->getId(), state);
        loadList.clear();
        support->endLoad(this, mode == 1 ? 0 : 1);
        if (mode == 1)
            return 0;
    }
    const int result = reportOpen(support->beginLoad(this, 1));
    if (result != 0)
        return result;
    support->endLoad(this, 0);
    return 0;
}

int OutputEventStateMemory::Store(PersistenceSupport* support)
{
    if (support == nullptr || support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, kOutputEventStateMemoryUnit, "OutputEventStateMemory::Store", " Cannot open the file");
        return -1;
    }
    if (!itsOutEventState.empty()) {
        support->beginRelation("itsOutEventState");
        for (const auto& entry : itsOutEventState)
            support->storeCompositionItem(entry.second);
        support->endRelation();
    }
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kOutputEventStateMemoryUnit, "OutputEventStateMemory::Store",
             " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, kOutputEventStateMemoryUnit, "OutputEventStateMemory::Store",
             " Error during store action");
    return result;
}

void OutputEventStateMemory::releaseRelations()
{
    for (auto& entry : itsOutEventState)
        delete entry.second;
    itsOutEventState.clear();
    for (OutEventState* state : loadList)
        delete state;
    loadList.clear();
}

void OutputEventStateMemory::newLink(const OMString& className, const OMString& relationName)
{
    if (relationName == "itsOutEventState" && className.find("OutEventState") != OMString::npos)
        loadList.push_back(new OutEventState());
}
