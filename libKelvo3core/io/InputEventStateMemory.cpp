#include "io/InputEventStateMemory.h"

#include "serialization/LinkIdent.h"
#include "serialization/PersistenceSupport.h"
#include "utilities/IOEnumerationTexts.h"

namespace {
const char* const kInputEventStateMemoryUnit = "InputEventStateMemory";
const int32_t kPsetSelectionBit0 = 4;
} // namespace

InEventState* InputEventStateMemory::findOrCreateEventState(int32_t event, int32_t tighteningUnit, int32_t spindle)
{
    m_guard.lock();
    const InEventId key(event, tighteningUnit, spindle);
    InEventState*& state = itsInEventState[key];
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

InEventState* InputEventStateMemory::getItsInEventState(const InEventId& key) const
{
    auto it = itsInEventState.find(key);
    return it == itsInEventState.end() ? nullptr : it->second;
}

void InputEventStateMemory::addItsInEventState(const InEventId& key, InEventState* state)
{
    if (state == nullptr)
        return;
    InEventState*& slot = itsInEventState[key];
    if (slot != nullptr && slot != state)
        delete slot; // a key is filed once: a repeated stored key keeps the last state read
    slot = state;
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
    for (const auto& entry : itsInEventState) {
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

int InputEventStateMemory::reportOpen(int result)
{
    const char* message = result == -1   ? "can not open the file"
                          : result == -2 ? "Parse error"
                          : result == -5 ? "Reading file error"
                                         : nullptr;
    if (message == nullptr)
        return 0;
    KLOG(Loggable::ERROR, kInputEventStateMemoryUnit, "InputEventStateMemory::Load", message);
    return result;
}

int InputEventStateMemory::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr || mode < 0 || mode > 2)
        return 0;
    if (mode == 0 || mode == 1) {
        const int result = reportOpen(support->beginLoad(this, 0));
        if (result != 0)
            return result;
        std::size_t kept = loadList.size();
        if (support->enterRelation("itsInEventState")) {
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
        for (InEventState* state : loadList)
            addItsInEventState(state->getId(), state);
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

int InputEventStateMemory::Store(PersistenceSupport* support)
{
    if (support == nullptr || support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, kInputEventStateMemoryUnit, "InputEventStateMemory::Store", " Cannot open the file");
        return -1;
    }
    if (!itsInEventState.empty()) {
        support->beginRelation("itsInEventState");
        for (const auto& entry : itsInEventState)
            support->storeCompositionItem(entry.second);
        support->endRelation();
    }
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kInputEventStateMemoryUnit, "InputEventStateMemory::Store", " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, kInputEventStateMemoryUnit, "InputEventStateMemory::Store", " Error during store action");
    return result;
}

void InputEventStateMemory::releaseRelations()
{
    for (auto& entry : itsInEventState)
        delete entry.second;
    itsInEventState.clear();
    for (InEventState* state : loadList)
        delete state;
    loadList.clear();
}

void InputEventStateMemory::newLink(const OMString& className, const OMString& relationName)
{
    if (relationName == "itsInEventState" && className.find("InEventState") != OMString::npos)
        loadList.push_back(new InEventState());
}
