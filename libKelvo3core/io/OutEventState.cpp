#include "io/OutEventState.h"

#include "serialization/PersistenceSupport.h"

namespace {
const char* const kOutEventStateUnit = "OutEventState";
}

int OutEventState::Load(PersistenceSupport* support, const int& mode)
{
    if (static_cast<unsigned>(mode) >= 2 || support == nullptr)
        return 0;
    if (const int failed = PersistenceSupport::failedLoad(support->beginLoad(this, 0), *this, kOutEventStateUnit,
                                                          "OutEventState::Load"))
        return failed;
    support->readBool("bState", bState);
    int32_t value = m_id.getTOEvent();
    support->readInt("tOEvent", value);
    m_id.setTOEvent(value);
    value = m_id.getISpindle();
    support->readInt("iSpindle", value);
    m_id.setISpindle(value);
    value = m_id.getITighteningUnit();
    support->readInt("iTighteningUnit", value);
    m_id.setITighteningUnit(value);
    support->endLoad(this, 0);
    return 0;
}

int OutEventState::Store(PersistenceSupport* support)
{
    if (support == nullptr || support->beginStore(this) == -1) {
        KLOG(Loggable::ERROR, kOutEventStateUnit, "OutEventState::Store", " Cannot open the file");
        return -1;
    }
    support->writeBool("bState", bState);
    support->writeInt("tOEvent", m_id.getTOEvent());
    support->writeInt("iSpindle", m_id.getISpindle());
    support->writeInt("iTighteningUnit", m_id.getITighteningUnit());
    const int result = support->endStore(this);
    if (result == -4)
        KLOG(Loggable::ERROR, kOutEventStateUnit, "OutEventState::Store", " Error during write action");
    else if (result == -3)
        KLOG(Loggable::ERROR, kOutEventStateUnit, "OutEventState::Store", " Error during store action");
    return result;
}
