/*
 * Computes unit limits from the stored limits, which the getters of the same names without
 * arguments supply. Controller types with station limits take one path and other types subtract
 * the units in use from the total. The total limit calls both other computations, so a change to
 * either also alters it.
 */
#include "pubsub/IControllerCharacteristics.h"

#include <algorithm>

namespace {

// a - b wrapping like 32-bit two's complement arithmetic.
int32_t wrappingDifference(int32_t a, int32_t b)
{
    // Unsigned subtraction avoids the undefined behaviour of signed overflow; a missing limit of
    // -1 less 2 units gives -3.
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

} // namespace

bool IControllerCharacteristics::hasStationLimits()
{
    const int32_t type = getUiControllerType();
    return type == 4 || type == 6;
}

int32_t IControllerCharacteristics::getUiNbMaxBTTU(int32_t nbCabledTU, bool bInternalAP)
{
    if (hasStationLimits()) {
        if (nbCabledTU != 0)
            return getUiNbMaxBTTUStationMixed();
        return bInternalAP ? getUiNbMaxBTTUInternalAP() : getUiNbMaxBTTU();
    }
    // Not floored at zero: a total of 4 with 6 cabled units gives -2.
    return std::min(wrappingDifference(getUiNbMaxTotalTU(), nbCabledTU), getUiNbMaxBTTU());
}

int32_t IControllerCharacteristics::getUiNbMaxTU(int32_t nbBTTU)
{
    if (hasStationLimits() && getUiNbMaxBTTUStationMixed() < nbBTTU)
        return 0;
    // Units above the battery-tool limit are not charged to the total: 10 units, limit 8, total 12
    // leave 4 cabled units, or fewer if the cabled limit is lower.
    const int32_t batteryUnits = std::min(nbBTTU, getUiNbMaxBTTU());
    return std::min(wrappingDifference(getUiNbMaxTotalTU(), batteryUnits), getUiNbMaxTU());
}

int32_t IControllerCharacteristics::getUiNbMaxTotalTU(int32_t nbCabledTU, int32_t nbBTTU)
{
    if (!hasStationLimits())
        return getUiNbMaxTotalTU();
    // Compared as signed values: a limit of -1 (none given) never wins over a given one.
    const int32_t withAccessPoint = getUiNbMaxBTTU(nbCabledTU, true);
    const int32_t withoutAccessPoint = getUiNbMaxBTTU(nbCabledTU, false);
    const int32_t batteryUnits = std::max(std::max(withAccessPoint, withoutAccessPoint), int32_t(0));
    return batteryUnits + getUiNbMaxTU(nbBTTU);
}
