#include "toolframes/PSetBTForCalibrationList.h"

PSetBTForCalibrationList::~PSetBTForCalibrationList()
{
    clear();
}

PSetBTForCalibration* PSetBTForCalibrationList::newItsPSetBTForCalibration(uint32_t key)
{
    auto* entry = new PSetBTForCalibration(key);
    itsEntries.emplace(key, entry);
    return entry;
}

PSetBTForCalibration* PSetBTForCalibrationList::getItsPSetBTForCalibration(uint32_t key) const
{
    const auto found = itsEntries.find(key);
    return found != itsEntries.end() ? found->second : nullptr;
}

void PSetBTForCalibrationList::deleteItsPSetBTForCalibration(PSetBTForCalibration* entry)
{
    for (auto it = itsEntries.begin(); it != itsEntries.end(); ++it) {
        if (it->second == entry) {
            itsEntries.erase(it);
            delete entry;
            return;
        }
    }
}

void PSetBTForCalibrationList::deleteItsPSetBTForCalibration(uint32_t key)
{
    const auto found = itsEntries.find(key);
    if (found == itsEntries.end())
        return;
    PSetBTForCalibration* entry = found->second;
    itsEntries.erase(found);
    delete entry;
}

void PSetBTForCalibrationList::clear()
{
    for (auto& item : itsEntries)
        delete item.second;
    itsEntries.clear();
}
