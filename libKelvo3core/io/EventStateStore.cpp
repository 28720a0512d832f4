#include "io/EventStateStore.h"

#include "io/InEventState.h"
#include "io/OutEventState.h"
#include "serialization/PersistenceSupport.h"

#include <string>

template <typename Key, typename State>
State* EventStateStore<Key, State>::findState(const Key& key) const
{
    auto it = itsStates.find(key);
    return it == itsStates.end() ? nullptr : it->second;
}

template <typename Key, typename State>
void EventStateStore<Key, State>::addState(const Key& key, State* state)
{
    if (state == nullptr)
        return;
    State*& slot = itsStates[key];
    if (slot != nullptr && slot != state)
        delete slot; // a key is filed once: a repeated stored key keeps the last state read
    slot = state;
}

template <typename Key, typename State>
int EventStateStore<Key, State>::reportOpen(int result)
{
    const char* message = PersistenceSupport::loadFailureText(result, PersistenceSupport::LoadWording::File);
    if (message == nullptr)
        return 0;
    KLOG(Loggable::ERROR, itsClassName, (std::string(itsClassName) + "::Load").c_str(), message);
    return result;
}

template <typename Key, typename State>
int EventStateStore<Key, State>::Load(PersistenceSupport* support, const int& mode)
{
    if (support == nullptr || mode < 0 || mode > 2)
        return 0;
    if (mode == 0 || mode == 1) {
        const int result = reportOpen(support->beginLoad(this, 0));
        if (result != 0)
            return result;
        std::size_t kept = loadList.size();
        if (support->enterRelation(itsRelationName)) {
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
        for (State* state : loadList)
            addState(state->getId(), state);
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

template <typename Key, typename State>
int EventStateStore<Key, State>::Store(PersistenceSupport* support)
{
    if (support == nullptr || support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, itsClassName, (std::string(itsClassName) + "::Store").c_str(), " Cannot open the file");
        return -1;
    }
    if (!itsStates.empty()) {
        support->beginRelation(itsRelationName);
        for (const auto& entry : itsStates)
            support->storeCompositionItem(entry.second);
        support->endRelation();
    }
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, itsClassName, (std::string(itsClassName) + "::Store").c_str(),
             " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, itsClassName, (std::string(itsClassName) + "::Store").c_str(),
             " Error during store action");
    return result;
}

template <typename Key, typename State>
void EventStateStore<Key, State>::releaseRelations()
{
    for (auto& entry : itsStates)
        delete entry.second;
    itsStates.clear();
    for (State* state : loadList)
        delete state;
    loadList.clear();
}

template <typename Key, typename State>
void EventStateStore<Key, State>::newLink(const OMString& className, const OMString& relationName)
{
    if (relationName == itsRelationName && className.find(itsStateClassName) != OMString::npos)
        loadList.push_back(new State());
}

template class EventStateStore<InEventId, InEventState>;
template class EventStateStore<OutEventId, OutEventState>;
