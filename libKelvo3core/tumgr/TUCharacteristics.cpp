/*
 * Keeps a unit's statuses and values in two arrays behind one run of attribute numbers, and
 * answers whether a characteristic is available. The identifier table and aStatus share their
 * index, so a position in one must stand for the same characteristic in the other. Setters and
 * getters check the number before they turn it into an index.
 */
#include "tumgr/TUCharacteristics.h"

namespace {

// The characteristic identifier of each status attribute, in declaration order.
const uint32_t kStatusIdentifiers[TUCharacteristics::kStatusCount] = {
    59, 5,  25, 21, 92, 27, 39, 81, 31, 4,  30, 74, 98, 66, 16, 76, 71, 38, 35, 67, 89, 36, 47, 80, 17, 54, 53, 46, 45,
    29, 90, 69, 68, 70, 34, 97, 93, 78, 56, 57, 55, 65, 18, 23, 64, 22, 19, 24, 20, 85, 75, 86, 94, 44, 82, 48, 91, 96,
    88, 77, 83, 79, 60, 58, 50, 62, 52, 49, 51, 61, 63, 84, 28, 73, 87, 72, 37, 95, 43, 41, 42, 40, 26, 32, 33};

} // namespace

TUCharacteristics::TUCharacteristics()
{
    // The default 2 is not an available status, so a characteristic that has a status stays
    // unavailable until the manager sets it to 1 or 3.
    for (int32_t& status : aStatus)
        status = kDefaultStatus;
    for (uint32_t& value : aValue)
        value = 0;
}

uint32_t TUCharacteristics::identifierOfStatus(uint32_t number)
{
    return number >= 1 && number <= kStatusCount ? kStatusIdentifiers[number - 1] : 0;
}

bool TUCharacteristics::isAvailable(uint32_t identifier) const
{
    if (identifier > kHighestIdentifier)
        return false;
    if (identifier <= 3 || (identifier >= 6 && identifier <= 15))
        return true;
    // The position found in the table is the index of the status: identifier 5 stands at position
    // 1, so aStatus[1], attribute 2, decides.
    for (uint32_t i = 0; i < kStatusCount; ++i) {
        if (kStatusIdentifiers[i] == identifier)
            return isAvailableStatus(aStatus[i]);
    }
    return false;
}

int32_t TUCharacteristics::getStatusAttribute(uint32_t number) const
{
    return number >= 1 && number <= kStatusCount ? aStatus[number - 1] : 0;
}

uint32_t TUCharacteristics::getValueAttribute(uint32_t number) const
{
    // Value numbers continue after the statuses: 86 reads aValue[0], 88 reads aValue[2] and 100
    // reads aValue[14].
    return number > kStatusCount && number <= kStatusCount + kValueCount ? aValue[number - kStatusCount - 1] : 0;
}

bool TUCharacteristics::setStatusAttribute(uint32_t number, int32_t status)
{
    if (number < 1 || number > kStatusCount)
        return false;
    aStatus[number - 1] = status;
    return true;
}

bool TUCharacteristics::setValueAttribute(uint32_t number, uint32_t value)
{
    if (number <= kStatusCount || number > kStatusCount + kValueCount)
        return false;
    aValue[number - kStatusCount - 1] = value;
    return true;
}
