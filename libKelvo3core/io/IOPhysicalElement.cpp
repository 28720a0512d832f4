/*
 * Declares the panel element's table and keeps its colour, behaviour and type compatible: the last
 * setter called wins and adjusts the other two. The setters write the members directly, because
 * calling each other could undo the value just set.
 */
#include "io/IOPhysicalElement.h"

void IOPhysicalElement::declareTable(SerializableClassTable<IOPhysicalElement>& table)
{
    typedef IOPhysicalElement C;
    table.name("IOPhysicalElement")
        .checked<int32_t>(0, "tColor", &C::tColor, 0, {-1, 7, "LIGHT_COLOR", "LIGHT_COLOR_NONE"})
        .checked<int32_t>(1, "tElementBehavior", &C::tElementBehavior, 0,
                          {-1, 4, "Enum_ElementBehavior", "Enum_ElementBehavior_NONE"})
        .checked<int32_t>(2, "tElementType", &C::tElementType, 0, {-1, 6, "INPUT_ELEMENT", "INPUT_ELEMENT_NONE"})
        .attribute(3, "uiPosition", &C::uiPosition, 0u)
        .attribute(4, "sDescription", &C::sDescription, "");
}

void IOPhysicalElement::setTColor(int32_t color)
{
    tColor = color;
    if (color == 0) {
        tElementBehavior = 0;
    } else if (color >= 1 && color <= 4) {
        // An element without behaviour stays without one; behaviour 2 or 3 turns into 1. Type 5
        // survives a colour, whereas type 3 would be reset to 0.
        if (tElementBehavior != 0)
            tElementBehavior = 1;
        if (tElementType >= 1 && tElementType <= 4)
            tElementType = 0;
    }
}

void IOPhysicalElement::setTElementBehavior(int32_t behavior)
{
    tElementBehavior = behavior;
    if (behavior == 1) {
        // A light needs a colour, so 0 becomes 2 and a colour already chosen is kept.
        if (tColor == 0)
            tColor = 2;
        if (tElementType >= 1 && tElementType <= 4)
            tElementType = 0;
    } else if (behavior == 2 || behavior == 3) {
        tElementType = 0;
        tColor = 0;
    }
}

void IOPhysicalElement::setTElementType(int32_t type)
{
    tElementType = type;
    if (type >= 1 && type <= 4) {
        tColor = 0;
        tElementBehavior = 0;
    } else if (type == 5) {
        // Type 5 can coexist with a coloured light, so behaviour 1 stays, while 2 or 3 falls back
        // to 0.
        tElementBehavior = tElementBehavior == 1 ? 1 : 0;
    }
}

bool IOPhysicalElement::acceptsOutput(bool variableOutput) const
{
    if (tElementBehavior == 1 || tElementBehavior == 2)
        return !variableOutput;
    if (tElementBehavior == 3)
        return variableOutput;
    return false;
}

SERIALIZABLE_TABLE_INSTANCE(IOPhysicalElement)
