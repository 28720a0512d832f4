// LegacyParamFile: the load and store steps that the older parameter-file items (MachineParam,
// SpindleParameter, RunReverseParam, ReindexTubenutParam) share: opening and closing an item on a
// persistence support with their status messages, and the reading of a checked enumeration line.
// Thread rule: as the item and the support handed in (one load or store at a time).
#pragma once

#include "base/Loggable.h"
#include "serialization/PersistenceSupport.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableWidthRow.h"

#include <cstdint>

namespace LegacyParamFile {

// Where an item's messages go: the item, its source unit and the function named in the records.
struct LogSite {
    const Loggable& logger;
    const char* unit;
    const char* function;
};

// Opens the item's block for reading: 0 when reading may go on; -1 "can not open the file", -2 "Parse error",
// -5 "Reading file error" (logged at ERROR and returned). Any other answer of the support lets reading go on.
int beginLoad(PersistenceSupport& support, PersistentItem& item, int mode, const LogSite& site);

// Opens the item's block for writing: 0; -1 logged "can not open the file"; any other failure as it is.
int beginStore(PersistenceSupport& support, PersistentItem& item, const LogSite& site);
// Closes it: 0; -4 logged "can not write in the file", -3 logged "store operation failed"; others as they are.
int endStore(PersistenceSupport& support, PersistentItem& item, const LogSite& site);

// Reads the signed line name into a value preset to fallback and keeps it when check.lower < value <
// check.upper; otherwise value is fallback and message is logged at ERROR (a missing line gives fallback).
int32_t readChecked(PersistenceSupport& support, const char* name, int32_t fallback, const SerializableEnumCheck& check,
                    const LogSite& site, const char* message);

template <typename E>
void readChecked(PersistenceSupport& support, const char* name, E& field, E fallback,
                 const SerializableEnumCheck& check, const LogSite& site, const char* message)
{
    field = static_cast<E>(readChecked(support, name, static_cast<int32_t>(fallback), check, site, message));
}

// Writes a signed value as its decimal text (the text writer).
void writeDecimalText(PersistenceSupport& support, const char* name, int32_t value);

} // namespace LegacyParamFile
