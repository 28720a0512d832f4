// Codes of controllers, user information messages, tool calibration runs and PSet parameters, as the
// controllers send them; the values travel as integers and every value a controller may send is passed on.
// Thread-safe: constants only.
#pragma once

#include <cstdint>

// The controller model. 50 and 51 are the battery-tool controllers. 0 is the function controller, named
// CONTROLLER_TYPE_FUNCTION by the controller description's enumeration (toolparams/ControllerEnumerations.h): one
// name for both, so that a file may read both headers.
enum Enum_ControllerType : int32_t {
    CONTROLLER_TYPE_VISION = 1,
    CONTROLLER_TYPE_TWIN = 2,
    CONTROLLER_TYPE_SARNET_W = 4,
    CONTROLLER_TYPE_SARNET_X = 6,
    CONTROLLER_TYPE_ESSENTIAL = 7,
    CONTROLLER_TYPE_ORVIK = 8,
    CONTROLLER_TYPE_SARNET_SOLO = 9
};

// The class of a user information message.
enum Enum_UsrInfoClassification : int32_t { USR_INFO_INFO = 0, USR_INFO_WARNING = 1, USR_INFO_ERROR = 2 };

// The state of a tool calibration run (0 to 27, -1 unknown).
enum Enum_CalibStatus : int32_t { CALIB_STATUS_UNKNOWN = -1, CALIB_STATUS_OK = 0, CALIB_STATUS_RUNNING = 20 };

// The id of a PSet parameter that a check finding concerns (401 a torque bound, 604 a speed in percent, ...).
enum Enum_CycleParameter : int32_t {};
