/*
 * Declares the stored attributes of a tool's trigger set-up and answers whether a given trigger
 * configuration suits the triggers present. declareTable fixes number, name and default for each
 * attribute, and construction takes its values from those defaults through the table's reset.
 * clear and dump do not go through the table but list the members by hand, so an attribute added
 * to declareTable needs a line in both. isValid reads just the handle, front and push start flags.
 */
#include "toolparams/ToolTriggerConfiguration.h"

void ToolTriggerConfiguration::declareTable(SerializableClassTable<ToolTriggerConfiguration>& table)
{
    typedef ToolTriggerConfiguration C;
    // Numbers 11 to 13 are declared between 3 and 4, so the numbers do not run in order; dump
    // follows the same sequence. Each pair of negative and positive thresholds defaults to 248 and
    // 620, while the hystereses and the working mode start at 0.
    table.name("ToolTriggerConfiguration")
        .attribute(1, "isToolEquippedOfAFrontTrigger", &C::isToolEquippedOfAFrontTrigger, false)
        .attribute(2, "isToolEquippedOfAHandleTrigger", &C::isToolEquippedOfAHandleTrigger, false)
        .attribute(3, "isToolEquippedOfAPushStart", &C::isToolEquippedOfAPushStart, false)
        .attribute(11, "isToolEquippedOfASafetyTriggerGuard", &C::isToolEquippedOfASafetyTriggerGuard, false)
        .attribute(12, "isToolEquippedOfABistableReverse", &C::isToolEquippedOfABistableReverse, false)
        .attribute(13, "isToolEquippedOfAFunctionTrigger", &C::isToolEquippedOfAFunctionTrigger, false)
        .attribute(4, "usMiddleCourseNegativeThreshold", &C::usMiddleCourseNegativeThreshold, kDefaultNegativeThreshold)
        .attribute(5, "usMiddleCoursePositiveThreshold", &C::usMiddleCoursePositiveThreshold, kDefaultPositiveThreshold)
        .attribute(6, "usMiddleCourseReleaseHysteresis", &C::usMiddleCourseReleaseHysteresis, 0)
        .attribute(7, "usMiddleCourseNegativeBistableThreshold", &C::usMiddleCourseNegativeBistableThreshold,
                   kDefaultNegativeThreshold)
        .attribute(8, "usMiddleCoursePositiveBistableThreshold", &C::usMiddleCoursePositiveBistableThreshold,
                   kDefaultPositiveThreshold)
        .attribute(9, "usMiddleCourseReleaseBistableHysteresis", &C::usMiddleCourseReleaseBistableHysteresis, 0)
        .attribute(10, "usToolWorkingMode", &C::usToolWorkingMode, 0);
}

void ToolTriggerConfiguration::clear()
{
    isToolEquippedOfAFrontTrigger = false;
    isToolEquippedOfAHandleTrigger = false;
    isToolEquippedOfAPushStart = false;
    isToolEquippedOfASafetyTriggerGuard = false;
    isToolEquippedOfABistableReverse = false;
    isToolEquippedOfAFunctionTrigger = false;
    usMiddleCourseNegativeThreshold = 0;
    usMiddleCoursePositiveThreshold = 0;
    usMiddleCourseReleaseHysteresis = 0;
    usMiddleCourseNegativeBistableThreshold = 0;
    usMiddleCoursePositiveBistableThreshold = 0;
    usMiddleCourseReleaseBistableHysteresis = 0;
    usToolWorkingMode = 0;
}

bool ToolTriggerConfiguration::isValid(TRIGGER_CONFIG triggerConfig) const
{
    const bool handle = isToolEquippedOfAHandleTrigger;
    const bool front = isToolEquippedOfAFrontTrigger;
    const bool pushStart = isToolEquippedOfAPushStart;
    // The cast lets the cases be plain numbers, and a value outside them reaches default. With
    // only a handle trigger, 1 gives true, 2 to 5 give false with no log entry, and 6 gives false
    // with the ERROR entry.
    switch (static_cast<int32_t>(triggerConfig)) {
    case 0:
        return true;
    case 1:
        return handle;
    case 2:
        return front;
    case 3:
        return pushStart;
    case 4:
    case 5:
        return handle && front;
    // Only the three flags read above count as triggers here: a tool with just a function trigger,
    // safety guard or bistable reverse is refused without a log entry.
    default:
        // A tool without any trigger refuses every configuration quietly.
        if (handle || front || pushStart)
            KLOG(Loggable::ERROR, "ToolTriggerConfiguration.cpp", "isValid", "Wrong switch case value");
        return false;
    }
}

OMString ToolTriggerConfiguration::dump() const
{
    OMString text = "ToolTriggerConfiguration\n";
    // Both helpers append to text through a reference capture, so the order of the calls below is
    // the order of the lines. A newly built object gives 620 on the
    // usMiddleCoursePositiveThreshold line and false for each flag.
    auto flag = [&text](const char* name, bool value) {
        text += OMString::format("  %s : %s\n", name, value ? "true" : "false");
    };
    auto integer = [&text](const char* name, int32_t value) { text += OMString::format("  %s : %i\n", name, value); };
    flag("isToolEquippedOfAFrontTrigger", isToolEquippedOfAFrontTrigger);
    flag("isToolEquippedOfAHandleTrigger", isToolEquippedOfAHandleTrigger);
    flag("isToolEquippedOfAPushStart", isToolEquippedOfAPushStart);
    flag("isToolEquippedOfASafetyTriggerGuard", isToolEquippedOfASafetyTriggerGuard);
    flag("isToolEquippedOfABistableReverse", isToolEquippedOfABistableReverse);
    flag("isToolEquippedOfAFunctionTrigger", isToolEquippedOfAFunctionTrigger);
    integer("usMiddleCourseNegativeThreshold", usMiddleCourseNegativeThreshold);
    integer("usMiddleCoursePositiveThreshold", usMiddleCoursePositiveThreshold);
    integer("usMiddleCourseReleaseHysteresis", usMiddleCourseReleaseHysteresis);
    integer("usMiddleCourseNegativeBistableThreshold", usMiddleCourseNegativeBistableThreshold);
    integer("usMiddleCoursePositiveBistableThreshold", usMiddleCoursePositiveBistableThreshold);
    integer("usMiddleCourseReleaseBistableHysteresis", usMiddleCourseReleaseBistableHysteresis);
    integer("usToolWorkingMode", usToolWorkingMode);
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(ToolTriggerConfiguration)
