// TemperatureSupervision: a tool's motor temperature limits in degrees Celsius and its two thermal
// coefficients, with the conversions between the tool's raw thermistor readings and degrees Celsius. Loading
// merges into what the record holds (the reset before reading does nothing); clear sets everything to 0.
// Not thread-safe: a plain value (the conversions are pure and thread-safe).
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class TemperatureSupervision : public SerializableTable<TemperatureSupervision, SerializableCompatiblePersistentItem> {
public:
    TemperatureSupervision() { classTable().reset(*this); }
    ~TemperatureSupervision() override = default;
    SERIALIZABLE_TABLE_COPY(TemperatureSupervision)

    static void declareTable(SerializableClassTable<TemperatureSupervision>& table);

    // Loading merges into what the record holds.
    void resetToDefault() override {}
    // Every value 0.
    void clear() { classTable().reset(*this); }
    // "TemperatureSupervision" and one "  <name> : <value>" line per value.
    OMString dump() const;

    // The tool reads a thermistor (B = 3988 K) in a divider with 4700 ohms at 5 V. The 8-bit reading is on an
    // inverted scale with a 10 kohm thermistor, the 12-bit one on a straight scale with a 2.2 kohm thermistor.
    // A reading at either end of its scale gives -273; the inputs are not checked otherwise.
    static double convertRaw8ToTemperature(int32_t raw);
    static double convertRaw12ToTemperature(int32_t raw);
    // The raw readings of a temperature, truncated toward zero. A temperature at or just above absolute zero
    // gives the cold end of the scale (0 for 8 bits, 4096 for 12 bits), one below it the hot end (255, 0); a
    // temperature that is not a number gives 0.
    static int32_t convertTemperatureToRaw8(double temperature);
    static int32_t convertTemperatureToRaw12(double temperature);

    MODEL_ATTRIBUTE(double, rHighMotorTempLimit, RHighMotorTempLimit)
    MODEL_ATTRIBUTE(double, rHotMotorTempLimit, RHotMotorTempLimit)
    MODEL_ATTRIBUTE(double, rTempAlarmReleaseLimit, RTempAlarmReleaseLimit)
    MODEL_ATTRIBUTE(double, rKFill, RKFill)
    MODEL_ATTRIBUTE(double, rKLeak, RKLeak)
};

SERIALIZABLE_TABLE_EXTERN(TemperatureSupervision)
