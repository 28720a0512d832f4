#include "pset/MacStep.h"

void MacStep::declareTable(SerializableClassTable<MacStep>& table)
{
    table.name("MacStep")
        .numbersWithin(0.0)
        .attribute(0, "sComment", &MacStep::sComment, OMString(" "))
        .attribute(1, "NumOfTheStep", &MacStep::NumOfTheStep, 0u);
}

bool MacStep::isIdentical(const MacStep* other) const
{
    return other == this || (other != nullptr && tableEquals(*other));
}

MacStep& MacStep::operator=(const MacStep& other)
{
    copyAttributesFrom(other);
    return *this;
}

SERIALIZABLE_TABLE_INSTANCE(MacStep)
