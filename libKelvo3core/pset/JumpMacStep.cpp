/*
 * Stores a jump target counted from 1 and renumbers it when the steps' keys change.
 */
#include "pset/JumpMacStep.h"

void JumpMacStep::declareTable(SerializableClassTable<JumpMacStep>& table)
{
    table.name("JumpMacStep").attribute(100, "uiStepNumber", &JumpMacStep::uiStepNumber, 1u);
}

bool JumpMacStep::remapJumpTarget(const std::vector<int32_t>& newKeyOfOldKey)
{
    if (uiStepNumber == 0 || uiStepNumber > newKeyOfOldKey.size())
        return true;
    // With the table {0, -1, 1}, target 3 becomes 2, while target 2 gives false and stays
    // unchanged.
    const int32_t newKey = newKeyOfOldKey[uiStepNumber - 1];
    if (newKey < 0)
        return false;
    uiStepNumber = static_cast<uint32_t>(newKey) + 1;
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(JumpMacStep)
