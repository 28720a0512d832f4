// Enum_SecondSensorMode and Enum_SensorId: how a step used its second measuring sensor (the step result's
// tEnumSecondSensorMode) and which sensor controlled it (its tEnumControlSensor).
// Thread-safe: plain enumerations.
#pragma once

enum Enum_SecondSensorMode : int {
    SECOND_SENSOR_NOT_USED = 0,
    SECOND_SENSOR_DISPLAYED = 1,
    SECOND_SENSOR_COMPARED = 2
};

enum Enum_SensorId : int { SENSOR_EMBEDDED = 1, SENSOR_ADDITIONAL = 2 };
