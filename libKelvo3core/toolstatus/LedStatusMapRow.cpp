#include "toolstatus/LedStatusMapRow.h"

#include "toolstatus/AllLedsStatus.h"

#include <vector>

LedStatusMapRow::LedStatusMapRow() : SerializableCompositionRow("itsLedStatus") {}

void LedStatusMapRow::write(const AllLedsStatus& owner, SerializerForCompositions& s) const
{
    std::vector<const Serializable*> objects;
    for (const auto& entry : owner.getItsLedStatus())
        objects.push_back(entry.second);
    s.serializeCompositionList(getName(), objects);
}

Serializable* LedStatusMapRow::create(AllLedsStatus&, const OMString&, unsigned, bool& toBeFilled) const
{
    toBeFilled = true;
    return new LedStatus();
}

bool LedStatusMapRow::fillMap(AllLedsStatus& owner, Serializable* object) const
{
    auto* status = dynamic_cast<LedStatus*>(object);
    if (status == nullptr)
        return false;
    owner.addItsLedStatus(status->getTLed(), status);
    return true;
}

void LedStatusMapRow::reset(AllLedsStatus& owner) const
{
    owner.clearItsLedStatus();
}

bool LedStatusMapRow::equal(const AllLedsStatus& a, const AllLedsStatus& b, const SerializableTreeComparison&) const
{
    if (a.getItsLedStatus().size() != b.getItsLedStatus().size())
        return false;
    for (const auto& entry : a.getItsLedStatus()) {
        const LedStatus* other = b.getItsLedStatus(entry.second->getTLed());
        if (other == nullptr || !(*other == *entry.second))
            return false;
    }
    return true;
}

void LedStatusMapRow::copy(AllLedsStatus& to, const AllLedsStatus& from, SerializableTreeCopy&) const
{
    if (&to == &from)
        return;
    to.clearItsLedStatus();
    for (const auto& entry : from.getItsLedStatus()) {
        auto* status = new LedStatus(*entry.second);
        to.addItsLedStatus(status->getTLed(), status);
    }
}

void LedStatusMapRow::fill(AllLedsStatus& owner, uint32_t seed, int depth) const
{
    if (depth >= SerializableTreeOperations::kMaxFillDepth)
        return;
    owner.clearItsLedStatus();
    for (uint32_t i = 0; i < 2; ++i) {
        auto* status = new LedStatus();
        SerializableTreeOperations::fillObject(*status, seed + i, depth + 1);
        status->setTLed(static_cast<Enum_LED>((seed + i) % kLedUpperBound));
        owner.addItsLedStatus(status->getTLed(), status);
    }
}
