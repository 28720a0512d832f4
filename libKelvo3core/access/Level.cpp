/*
 * Maps the rights array to the serialization table and guards access to it by number. Each right
 * gets its own pair of accessors, instantiated at compile time from its index, because the table
 * takes plain functions that carry no index of their own. The public methods check the range
 * before they index, so a number outside it reads as not granted and writes nothing.
 */
#include "access/Level.h"

#include <utility>

namespace {
// Stored names of the rights: one row per function number, numbered 1 to 27 after the level's name.
const char* const kRightNames[Level::kFunctionCount] = {
    "bFunction0",  "bFunction1",  "bFunction2",  "bFunction3",  "bFunction4",  "bFunction5",  "bFunction6",
    "bFunction7",  "bFunction8",  "bFunction9",  "bFunction10", "bFunction11", "bFunction12", "bFunction13",
    "bFunction14", "bFunction15", "bFunction16", "bFunction17", "bFunction18", "bFunction19", "bFunction20",
    "bFunction21", "bFunction22", "bFunction23", "bFunction24", "bFunction25", "bFunction26"};
} // namespace

template <int32_t... N>
void Level::declareRights(SerializableClassTable<Level>& table, std::integer_sequence<int32_t, N...>)
{
    (table.accessor<bool>(static_cast<uint32_t>(N + 1), kRightNames[N], &Level::rightOf<N>, &Level::setRightOf<N>,
                          false),
     ...);
}

void Level::declareTable(SerializableClassTable<Level>& table)
{
    table.name("Level").attribute(0, "sName", &Level::sName, "");
    declareRights(table, std::make_integer_sequence<int32_t, kFunctionCount>());
}

bool Level::isFunctionGranted(int32_t function) const
{
    return function >= 0 && function < kFunctionCount && bFunctionRights[function];
}

void Level::setFunctionRight(int32_t function, bool granted)
{
    if (function >= 0 && function < kFunctionCount)
        bFunctionRights[function] = granted;
}

void Level::setAllFunctionRights(bool granted)
{
    for (bool& right : bFunctionRights)
        right = granted;
}

SERIALIZABLE_TABLE_INSTANCE(Level)
