/*
 * Ties the six torque values to named table rows with defaults, and prints them as text. The
 * constructor and clear() both take the row defaults through classTable().reset(), because
 * resetToDefault() is empty here and would change nothing.
 */
#include "toolparams/TorqueConfiguration.h"

void TorqueConfiguration::declareTable(SerializableClassTable<TorqueConfiguration>& table)
{
    typedef TorqueConfiguration C;
    table.name("TorqueConfiguration")
        .attribute(1, "isMainEmbeddedTorquePresent", &C::isMainEmbeddedTorquePresent, true)
        .attribute(2, "isSecondEmbeddedTorquePresent", &C::isSecondEmbeddedTorquePresent, false)
        .attribute(3, "rTorqueCurrentFactor", &C::rTorqueCurrentFactor, 0.0)
        .attribute(4, "rTorqueCurrentLossFactor", &C::rTorqueCurrentLossFactor, 0.0)
        .attribute(5, "usTorqueFilterFrequency", &C::usTorqueFilterFrequency, 0u)
        .attribute(6, "usSoftwareTorqueFilterFrequency", &C::usSoftwareTorqueFilterFrequency, 0u);
}

void TorqueConfiguration::clear()
{
    classTable().reset(*this);
    // The table's default for this flag is true, so the reset above leaves the main transducer
    // marked present, and this assignment has to follow it. A new record therefore starts with
    // true, a cleared one with false.
    isMainEmbeddedTorquePresent = false;
}

OMString TorqueConfiguration::dump() const
{
    OMString text = "TorqueConfiguration\n";
    text += OMString::format("  isMainEmbeddedTorquePresent : %s\n", isMainEmbeddedTorquePresent ? "true" : "false");
    text += OMString::format("  isSecondEmbeddedTorquePresent : %s\n",
                             isSecondEmbeddedTorquePresent ? "true" : "false");
    // Ten significant digits at most: 0.123456789012 prints as 0.123456789, so the text may not
    // give back the exact value.
    text += OMString::format("  rTorqueCurrentFactor : %.10g\n", rTorqueCurrentFactor);
    text += OMString::format("  rTorqueCurrentLossFactor : %.10g\n", rTorqueCurrentLossFactor);
    text += OMString::format("  usTorqueFilterFrequency : %i\n", static_cast<int32_t>(usTorqueFilterFrequency));
    text += OMString::format("  usSoftwareTorqueFilterFrequency : %i\n",
                             static_cast<int32_t>(usSoftwareTorqueFilterFrequency));
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(TorqueConfiguration)
