#include "io/InEventState.h"

#include "serialization/PersistenceSupport.h"

namespace {
const char* const kInEventStateUnit = "InEventState";
}

InEventState& InEventState::operator=(const InEventState& other)
{
    if (&other != this) {
        m_id = other.m_id;
        bConsolidatedState = other.bConsolidatedState;
    }
    return *this;
}

bool InEventState::computeConsolidatedState() const
{
    for (const auto& entry : itsInEventStateBySrc) {
        if (entry.second->getBState())
            return true;
    }
    return false;
}

InEventStateBySrc* InEventState::findOrCreateEventState(int32_t source)
{
    m_guard.lock();
    InEventStateBySrc*& record = itsInEventStateBySrc[source];
    if (record == nullptr) {
        record = new InEventStateBySrc();
        record->setTSrc(source);
    }
    InEventStateBySrc* found = record;
    m_guard.unlock();
    return found;
}

InEventStateBySrc* InEventState::getItsInEventStateBySrc(int32_t source) const
{
    auto it = itsInEventStateBySrc.find(source);
    return it == itsInEventStateBySrc.end() ? nullptr : it->second;
}

void InEventState::addItsInEventStateBySrc(int32_t source, InEventStateBySrc* record)
{
    if (record != nullptr)
        itsInEventStateBySrc[source] = record;
}

void InEventState::removeItsInEventStateBySrc(int32_t source)
{
    itsInEventStateBySrc.erase(source);
}

void InEventState::removeItsInEventStateBySrc(InEventStateBySrc* record)
{
    for (auto it = itsInEventStateBySrc.begin(); it != itsInEventStateBySrc.end(); ++it) {
        if (it->second == record) {
            itsInEventStateBySrc.erase(it);
            return;
        }
    }
}

void InEventState::releaseRelations()
{
    while (!itsInEventStateBySrc.empty()) {
        auto first = itsInEventStateBySrc.begin();
        InEventStateBySrc* record = first->second;
        itsInEventStateBySrc.erase(first);
        delete record;
    }
}

int InEventState::Load(PersistenceSupport* support, const int& mode)
{
    if (static_cast<unsigned>(mode) >= 2 || support == nullptr)
        return 0;
    if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 0), *this, kInEventStateUnit,
                                                          "InEventState::Load"))
        return failed;
    support->readBool("bConsolidatedState", bConsolidatedState);
    int32_t value = m_id.getTIEvent();
    support->readInt("tIEvent", value);
    m_id.setTIEvent(value);
    value = m_id.getISpindle();
    support->readInt("iSpindle", value);
    m_id.setISpindle(value);
    value = m_id.getITighteningUnit();
    support->readInt("iTighteningUnit", value);
    m_id.setITighteningUnit(value);
    support->endLoad(this, 0);
    return 0;
}

int InEventState::Store(PersistenceSupport* support)
{
    if (support == nullptr || support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, kInEventStateUnit, "InEventState::Store", " Cannot open the file");
        return -1;
    }
    support->writeBool("bConsolidatedState", computeConsolidatedState());
    support->writeInt("tIEvent", m_id.getTIEvent());
    support->writeInt("iSpindle", m_id.getISpindle());
    support->writeInt("iTighteningUnit", m_id.getITighteningUnit());
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kInEventStateUnit, "InEventState::Store", " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, kInEventStateUnit, "InEventState::Store", " Error during store action");
    return result;
}
