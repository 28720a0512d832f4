#include "toolparams/ToolError.h"

#include <cstddef>

void ToolError::declareTable(SerializableClassTable<ToolError>& table)
{
    // Written in this order: ids 1 to 12, 23, 13 to 22, 24 to 27.
    table.name("ToolDefault")
        .attribute(1, "bToolAccessoriesError", &ToolError::bToolAccessoriesError, false)
        .attribute(2, "bToolAngleDefault", &ToolError::bToolAngleDefault, false)
        .attribute(3, "bToolCommunicationError", &ToolError::bToolCommunicationError, false)
        .attribute(4, "bToolEepromVersionError", &ToolError::bToolEepromVersionError, false)
        .attribute(5, "bToolGroundPowerError", &ToolError::bToolGroundPowerError, false)
        .attribute(6, "bToolMotorDataInvalid", &ToolError::bToolMotorDataInvalid, false)
        .attribute(7, "bToolMotorTuneRequired", &ToolError::bToolMotorTuneRequired, false)
        .attribute(8, "bToolOverCurrentLed", &ToolError::bToolOverCurrentLed, false)
        .attribute(9, "bToolTemperatureHigh", &ToolError::bToolTemperatureHigh, false)
        .attribute(10, "bToolTorqueOutOfRange", &ToolError::bToolTorqueOutOfRange, false)
        .attribute(11, "bToolTorquePowerDefault", &ToolError::bToolTorquePowerDefault, false)
        .attribute(12, "bToolOverSpeed", &ToolError::bToolOverSpeed, false)
        .attribute(23, "bToolTorqueOverload", &ToolError::bToolTorqueOverload, false)
        .attribute(13, "bToolOffsetFailure", &ToolError::bToolOffsetFailure, false)
        .attribute(14, "iToolOffsetValue", &ToolError::iToolOffsetValue, 0)
        .attribute(15, "bToolSpanFailure", &ToolError::bToolSpanFailure, false)
        .attribute(16, "iToolSpanValue", &ToolError::iToolSpanValue, 0)
        .attribute(17, "bAdditionalSensorOffsetFailure", &ToolError::bAdditionalSensorOffsetFailure, false)
        .attribute(18, "iAdditionalSensorOffsetValue", &ToolError::iAdditionalSensorOffsetValue, 0)
        .attribute(19, "bAdditionalSensorSpanFailure", &ToolError::bAdditionalSensorSpanFailure, false)
        .attribute(20, "iAdditionalSensorSpanValue", &ToolError::iAdditionalSensorSpanValue, 0)
        .attribute(21, "bRedundancyError", &ToolError::bRedundancyError, false)
        .attribute(22, "bToolNotCalibrated", &ToolError::bToolNotCalibrated, false)
        .attribute(24, "bToolMotorTuneRecommended", &ToolError::bToolMotorTuneRecommended, false)
        .attribute(25, "bToolMainTriggerError", &ToolError::bToolMainTriggerError, false)
        .attribute(26, "bToolReverseTriggerError", &ToolError::bToolReverseTriggerError, false)
        .attribute(27, "bToolPushStartTriggerError", &ToolError::bToolPushStartTriggerError, false);
}

namespace {
// The flags in the order of their lines in dump, with their line, whether they are reportable or make the tool
// faulty, their bit, and for a transducer failure the measured value that follows its line.
struct FlagRow {
    bool ToolError::*flag;
    const char* text;
    bool reportable;
    bool faulty;
    uint32_t bit;
    int32_t ToolError::*value;
    const char* valueLabel;
};
} // namespace

// The table reaches the private members: a member of the class.
struct ToolError::Flags {
    static const FlagRow* rows(std::size_t& count)
    {
        typedef ToolError C;
        static const FlagRow table[] = {
            {&C::bAdditionalSensorOffsetFailure, " TOOL ADDITIONAL SENSOR OFFSET FAILURE \n", false, false, 8,
             &C::iAdditionalSensorOffsetValue, " Second sensor Offset value: "},
            {&C::bAdditionalSensorSpanFailure, " TOOL ADDITIONAL SENSOR SPAN FAILURE \n", false, false, 11,
             &C::iAdditionalSensorSpanValue, " Second sensor Span value: "},
            {&C::bToolAccessoriesError, " TOOL ACCESSORIES ERROR \n", true, true, 0, nullptr, nullptr},
            {&C::bToolAngleDefault, " TOOL ANGLE ERROR \n", true, true, 1, nullptr, nullptr},
            {&C::bToolCommunicationError, " TOOL COM ERROR \n", true, false, 2, nullptr, nullptr},
            {&C::bToolEepromVersionError, " TOOL EEPROM VERSION ERROR \n", true, false, 3, nullptr, nullptr},
            {&C::bToolGroundPowerError, " TOOL GROUND ERROR \n", true, true, 4, nullptr, nullptr},
            {&C::bToolMotorDataInvalid, " TOOL MOTOR DATA INVALID \n", true, false, 5, nullptr, nullptr},
            {&C::bToolMotorTuneRequired, " TOOL MOTOR TUNE REQUIRED \n", true, false, 6, nullptr, nullptr},
            {&C::bToolNotCalibrated, " TOOL NOT CALIBRATED \n", false, false, 21, nullptr, nullptr},
            {&C::bToolOffsetFailure, " TOOL OFFSET FAILURE \n", false, false, 7, &C::iToolOffsetValue,
             " Tool Offset value: "},
            {&C::bToolOverCurrentLed, " TOOL OVERCURRENT LED \n", true, true, 9, nullptr, nullptr},
            {&C::bToolOverSpeed, " TOOL OVER SPEED \n", false, true, 15, nullptr, nullptr},
            {&C::bToolSpanFailure, " TOOL SPAN FAILURE \n", false, false, 10, &C::iToolSpanValue, " Tool Span value: "},
            {&C::bToolTemperatureHigh, " TOOL TEMPERATURE HIGH \n", true, true, 12, nullptr, nullptr},
            {&C::bToolTorqueOutOfRange, " TOOL TORQUE OUT OF RANGE \n", true, true, 13, nullptr, nullptr},
            {&C::bToolTorqueOverload, " TOOL TORQUE OVERLOAD \n", false, true, 22, nullptr, nullptr},
            {&C::bToolTorquePowerDefault, " TOOL TORQUE POWER DEFAULT \n", true, true, 14, nullptr, nullptr},
            {&C::bRedundancyError, " REDUNDANCY ERROR \n", false, true, 20, nullptr, nullptr},
            {&C::bToolMotorTuneRecommended, " MOTOR TUNE RECOMMENDED \n", false, false, 23, nullptr, nullptr},
            {&C::bToolMainTriggerError, " TOOL MAIN TRIGGER ERROR \n", true, true, 24, nullptr, nullptr},
            {&C::bToolReverseTriggerError, " TOOL REVERSE TRIGGER ERROR \n", true, true, 25, nullptr, nullptr},
            {&C::bToolPushStartTriggerError, " TOOL PUSH START TRIGGER ERROR \n", true, true, 26, nullptr, nullptr},
        };
        count = sizeof table / sizeof table[0];
        return table;
    }

    template <typename Test>
    static bool any(const ToolError& e, Test test)
    {
        std::size_t count = 0;
        const FlagRow* table = rows(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (test(table[i]) && e.*(table[i].flag))
                return true;
        }
        return false;
    }
};

bool ToolError::hasAnyFlag() const
{
    return Flags::any(*this, [](const FlagRow&) { return true; });
}

bool ToolError::isReportable() const
{
    return Flags::any(*this, [](const FlagRow& row) { return row.reportable; });
}

bool ToolError::isToolFaulty() const
{
    return Flags::any(*this, [](const FlagRow& row) { return row.faulty; });
}

uint32_t ToolError::getBitField() const
{
    std::size_t count = 0;
    const FlagRow* table = Flags::rows(count);
    uint32_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (this->*(table[i].flag))
            bits |= 1u << table[i].bit;
    }
    return bits;
}

OMString ToolError::dump() const
{
    std::size_t count = 0;
    const FlagRow* table = Flags::rows(count);
    OMString text;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(this->*(table[i].flag)))
            continue;
        text += table[i].text;
        if (table[i].value != nullptr) {
            text += table[i].valueLabel;
            text += OMString::format("%i\n", this->*(table[i].value));
        }
    }
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(ToolError)
