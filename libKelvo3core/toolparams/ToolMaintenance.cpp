/*
 * Declares how the maintenance counters, the warranty date and the alarms are stored, and handles
 * clearing, alarm access and the text form. The alarms are a composition, apart from the attribute
 * rows, which is why clear() can walk the attributes and leave them untouched. Alarm texts come in
 * as one fixed block that is cut into equal fields.
 */
#include "toolparams/ToolMaintenance.h"

#include "toolparams/DayDateRow.h"
#include "toolparams/ValueArrayCompositionRow.h"

void ToolMaintenance::declareTable(SerializableClassTable<ToolMaintenance>& table)
{
    typedef ToolMaintenance C;
    table.name("ToolMaintenance")
        .attribute(1, "uiMaxNumberUpdates", &C::uiMaxNumberUpdates, 0u)
        .attribute(2, "uiNumberOfTights", &C::uiNumberOfTights, 0u)
        .attribute(14, "uiNumberOfPulses", &C::uiNumberOfPulses, 0u)
        .attribute(3, "uiTorqueMaxCounter", &C::uiTorqueMaxCounter, 0u)
        .attribute(4, "uiTorqueNominalCounter", &C::uiTorqueNominalCounter, 0u)
        .attribute(5, "uiValidatedLifeTimeForAngleHead", &C::uiValidatedLifeTimeForAngleHead, 0u)
        .attribute(6, "uiValidatedLifeTimeForElectricMotor", &C::uiValidatedLifeTimeForElectricMotor, 0u)
        .attribute(7, "uiValidatedLifeTimeForGearBox", &C::uiValidatedLifeTimeForGearBox, 0u)
        .attribute(8, "uiValidatedLifeTimeForTorqueTransducer", &C::uiValidatedLifeTimeForTorqueTransducer, 0u)
        .row(new DayDateRow<C>(9, "WarrantyDate", &C::WarrantyDate))
        .attribute(10, "usConsumedLifeTimeForAngleHead", &C::usConsumedLifeTimeForAngleHead, uint16_t(0))
        .attribute(11, "usConsumedLifeTimeForElectricMotor", &C::usConsumedLifeTimeForElectricMotor, uint16_t(0))
        .attribute(12, "usConsumedLifeTimeForGearBox", &C::usConsumedLifeTimeForGearBox, uint16_t(0))
        .attribute(13, "usConsumedLifeTimeForTorqueTransducer", &C::usConsumedLifeTimeForTorqueTransducer, uint16_t(0))
        .compositionRow(new ValueArrayCompositionRow<C, MaintenanceAlarm, kAlarmCount>("itsMaintenanceAlarm",
                                                                                       &C::itsMaintenanceAlarm));
}

// Resets row by row instead of resetting the whole table, as the constructor does, because the
// whole reset is not limited to the attributes.
void ToolMaintenance::clear()
{
    for (const auto& row : classTable().getAttributes())
        row->reset(*this);
}

MaintenanceAlarm* ToolMaintenance::getItsMaintenanceAlarm(uint32_t index)
{
    // The index is unsigned, so this one comparison also turns away a negative number converted by
    // the caller: -1 arrives as 4294967295 and gives null.
    return index < kAlarmCount ? &itsMaintenanceAlarm[index] : nullptr;
}

const MaintenanceAlarm* ToolMaintenance::getItsMaintenanceAlarm(uint32_t index) const
{
    return index < kAlarmCount ? &itsMaintenanceAlarm[index] : nullptr;
}

// The parameter is a reference to an array of exact size, so a block of another length does not
// compile and the loop needs no length check.
void ToolMaintenance::setMaintenanceAlarmTexts(const uint8_t (&block)[kAlarmCount * kAlarmTextField])
{
    for (uint32_t i = 0; i < kAlarmCount; ++i) {
        // Fields start at bytes 0, 32 and 64.
        const char* field = reinterpret_cast<const char*>(block + i * kAlarmTextField);
        std::size_t length = 0;
        // The length test comes first, so a text that fills its field without a zero byte stops at
        // 32 and the next field is not read. A field starting with zero gives an empty text.
        while (length < kAlarmTextField && field[length] != '\0')
            ++length;
        itsMaintenanceAlarm[i].setSText(OMString(field, length));
    }
}

OMString ToolMaintenance::dump() const
{
    OMString text = "ToolMaintenance\n";
    auto integer = [&text](const char* name, uint32_t value) {
        // Printed as signed: a counter of 4294967295 shows as -1. The 16-bit life times are
        // widened first and cannot turn negative.
        text += OMString::format("  %s : %i\n", name, static_cast<int32_t>(value));
    };
    integer("uiMaxNumberUpdates", uiMaxNumberUpdates);
    integer("uiNumberOfTights", uiNumberOfTights);
    integer("uiNumberOfPulses", uiNumberOfPulses);
    integer("uiTorqueMaxCounter", uiTorqueMaxCounter);
    integer("uiTorqueNominalCounter", uiTorqueNominalCounter);
    integer("uiValidatedLifeTimeForAngleHead", uiValidatedLifeTimeForAngleHead);
    integer("uiValidatedLifeTimeForElectricMotor", uiValidatedLifeTimeForElectricMotor);
    integer("uiValidatedLifeTimeForGearBox", uiValidatedLifeTimeForGearBox);
    integer("uiValidatedLifeTimeForTorqueTransducer", uiValidatedLifeTimeForTorqueTransducer);
    integer("usConsumedLifeTimeForAngleHead", usConsumedLifeTimeForAngleHead);
    integer("usConsumedLifeTimeForElectricMotor", usConsumedLifeTimeForElectricMotor);
    integer("usConsumedLifeTimeForGearBox", usConsumedLifeTimeForGearBox);
    integer("usConsumedLifeTimeForTorqueTransducer", usConsumedLifeTimeForTorqueTransducer);
    text += "  WarrantyDate : " + WarrantyDate.toString(1) + "\n";
    for (uint32_t i = 0; i < kAlarmCount; ++i)
        text += OMString::format("MaintenanceAlarm number %u :\n", i) + itsMaintenanceAlarm[i].dump();
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(ToolMaintenance)
