#include "pset/TighteningStrategy.h"

#include "conditions/StopCondition.h"

namespace {
// The id that reads the kind of the stop condition.
constexpr int32_t kStopConditionKindId = 428;
} // namespace

bool TighteningStrategy::routesStopConditionKind(int32_t kind) const
{
    return (kind >= 0 && kind <= 5) || kind == 9 || kind == 10;
}

bool TighteningStrategy::find(const int32_t& id, double& value) const
{
    int32_t whole = 0;
    if (id == kStopConditionKindId) {
        if (!find(id, whole))
            return false;
        value = whole;
        return true;
    }
    return Strategy::find(id, value);
}

bool TighteningStrategy::find(const int32_t& id, int32_t& value) const
{
    const StopCondition* sc = getItsStopCondition();
    if (sc != nullptr && id == kStopConditionKindId) {
        value = sc->getType();
        return true;
    }
    return Strategy::find(id, value);
}

bool TighteningStrategy::findAndSet(const int32_t& id, const double& value)
{
    return id != kStopConditionKindId && Strategy::findAndSet(id, value);
}

SERIALIZABLE_TABLE_INSTANCE(TighteningStrategy)
