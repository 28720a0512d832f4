/*
 * Maps the LED ratios to numbered, named table rows that each default to 0, and prints them as
 * text. The header's constructor and clear() both run the table's reset, so the defaults given
 * here are also what a new or cleared record holds.
 */
#include "toolparams/ToolLights.h"

void ToolLights::declareTable(SerializableClassTable<ToolLights>& table)
{
    typedef ToolLights C;
    table.name("ToolLights")
        .attribute(1, "uiPWMRatioForGreenLed", &C::uiPWMRatioForGreenLed, 0u)
        .attribute(2, "uiPWMRatioForRedLed", &C::uiPWMRatioForRedLed, 0u)
        .attribute(3, "uiPWMRatioForWhiteLed", &C::uiPWMRatioForWhiteLed, 0u)
        .attribute(4, "uiPWMRatioForYellowLed", &C::uiPWMRatioForYellowLed, 0u)
        .attribute(5, "uiPWMRatioForBlueLed", &C::uiPWMRatioForBlueLed, 0u)
        .attribute(6, "uiPWMRatioForFrontGreenLed", &C::uiPWMRatioForFrontGreenLed, 0u)
        .attribute(7, "uiPWMRatioForFrontRedLed", &C::uiPWMRatioForFrontRedLed, 0u);
}

OMString ToolLights::dump() const
{
    OMString text = "ToolLights\n";
    auto integer = [&text](const char* name, uint32_t value) {
        // The cast matches the signed %i, so a ratio above 2147483647 prints as negative:
        // 4294967295 appears as -1.
        text += OMString::format("  %s : %i\n", name, static_cast<int32_t>(value));
    };
    integer("uiPWMRatioForBlueLed", uiPWMRatioForBlueLed);
    integer("uiPWMRatioForGreenLed", uiPWMRatioForGreenLed);
    integer("uiPWMRatioForRedLed", uiPWMRatioForRedLed);
    integer("uiPWMRatioForWhiteLed", uiPWMRatioForWhiteLed);
    integer("uiPWMRatioForYellowLed", uiPWMRatioForYellowLed);
    integer("uiPWMRatioForFrontGreenLed", uiPWMRatioForFrontGreenLed);
    integer("uiPWMRatioForFrontRedLed", uiPWMRatioForFrontRedLed);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(ToolLights)
