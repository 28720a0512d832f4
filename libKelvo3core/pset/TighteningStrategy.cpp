#include "pset/TighteningStrategy.h"

#include "conditions/StopCondition.h"

namespace {
// The id that reads the kind of the stop condition.
constexpr int32_t kStopConditionKindId = 428;

// The stop-condition kinds whose values a tightening strategy reaches by id.
bool isRoutedKind(int32_t kind)
{
    return kind >= 0 && kind <= 3;
}
} // namespace

bool TighteningStrategy::find(const int32_t& id, double& value) const
{
    int32_t whole = 0;
    if (id == kStopConditionKindId && find(id, whole)) {
        value = whole;
        return true;
    }
    const StopCondition* sc = getItsStopCondition();
    return sc != nullptr && id != kStopConditionKindId && isRoutedKind(sc->getType()) && sc->find(id, value);
}

bool TighteningStrategy::find(const int32_t& id, int32_t& value) const
{
    const StopCondition* sc = getItsStopCondition();
    if (sc == nullptr)
        return false;
    if (id == kStopConditionKindId) {
        value = sc->getType();
        return true;
    }
    return isRoutedKind(sc->getType()) && sc->find(id, value);
}

bool TighteningStrategy::findAndSet(const int32_t& id, const double& value)
{
    StopCondition* sc = getItsStopCondition();
    return sc != nullptr && id != kStopConditionKindId && isRoutedKind(sc->getType()) && sc->findAndSet(id, value);
}
