// PSetBTForCalibrationList: the programs a battery tool offers for calibration, keyed and ordered by program
// number. The list owns its entries: it creates them and deletes them. A number already present is not replaced:
// the list then holds two entries under it.
// Not thread-safe: used by one thread at a time (the tool session's).
#pragma once

#include "toolframes/PSetBTForCalibration.h"

#include <cstdint>
#include <map>

class PSetBTForCalibrationList {
public:
    using Entries = std::multimap<uint32_t, PSetBTForCalibration*>;
    using const_iterator = Entries::const_iterator;

    PSetBTForCalibrationList() = default;
    PSetBTForCalibrationList(const PSetBTForCalibrationList&) = delete;
    PSetBTForCalibrationList& operator=(const PSetBTForCalibrationList&) = delete;
    virtual ~PSetBTForCalibrationList();

    // A new entry with that number and an empty description, owned by the list.
    PSetBTForCalibration* newItsPSetBTForCalibration(uint32_t key);
    // The (first) entry under the number, or null.
    PSetBTForCalibration* getItsPSetBTForCalibration(uint32_t key) const;
    uint32_t getNbPSetBTForCalibration() const { return static_cast<uint32_t>(itsEntries.size()); }
    const_iterator begin() const { return itsEntries.begin(); }
    const_iterator end() const { return itsEntries.end(); }
    // Removes and deletes the entry; nothing for one the list does not hold.
    void deleteItsPSetBTForCalibration(PSetBTForCalibration* entry);
    // The same for the (first) entry under the number; nothing when there is none.
    void deleteItsPSetBTForCalibration(uint32_t key);
    void clear();

private:
    Entries itsEntries;
};
