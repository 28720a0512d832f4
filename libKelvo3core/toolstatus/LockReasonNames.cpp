#include "toolstatus/LockReasonNames.h"

namespace {
const char* const kReserved = "LCK_RESERVED";

// One name per code from 0 to LockReasonNames::kLastCode.
const char* const kNames[LockReasonNames::kLastCode + 1] = {
    "LCK_NO",
    "LCK_ASSEMBLY_OPERATION_DONE",
    "LCK_OPEN_PROTOCOL",
    "LCK_NBR_RETRIES_REACHED",
    "LCK_LOCK_ON_REJECT_IO_ACK",
    "LCK_WAIT_FOR_PLC_ACK",
    "LCK_CONTROLLER_USER_INFO",
    "LCK_TU_USER_INFO",
    "LCK_SPINDLE_USER_INFO",
    "LCK_IO_SPINDLE_VALIDATION_FORWARD",
    "LCK_IO_SPINDLE_VALIDATION_BACKWARD",
    "LCK_LOOSENING_PROHIBITED",
    "LCK_RESULT_PERSIST_DEFAULT",
    "LCK_IO_RESET",
    "LCK_QUICK_STOP",
    "LCK_TOOL_INITIALISATION",
    "LCK_LOCK_ON_REJECT_LOOSENING_ACK",
    "LCK_LOCK_ON_REJECT_REVERSE_ACK",
    "LCK_LOCK_SOCKET_CONFIRM",
    "LCK_KELVONET_FIFO_FULL",
    "LCK_VWXML_TIGHTENING",
    "LCK_VWXML_LOOSENING",
    "LCK_TOOL_DISCONNECTED",
    "LCK_TOOL_UNSUPPORTED",
    "LCK_TOOL_INVALID_TRIGGER_CONFIG_RUNREVERSE",
    "LCK_TOOL_INVALID_TRIGGER_CONFIG",
    "LCK_RUN_REVERSE_DISABLED",
    "LCK_QUORRAL_FIFO_FULL",
    "LCK_TOOL_WRITE_PARAMETER",
    "LCK_INVALID_PSET_SETTINGS",
    "LCK_DRIVE_ERROR",
    "LCK_CABLE_ERROR",
    "LCK_TOOL_ERROR",
    "LCK_PSET_CORRUPTED",
    "LCK_NO_PSET_SELECTED",
    "LCK_PSET_INCORRECT_TOOL",
    "LCK_IPM_PROTOCOL",
    "LCK_CONTROLLER_PLEXRULE_USER_INFO",
    "LCK_TU_PLEXRULE_USER_INFO",
    "LCK_TOOL_UNAUTHORIZED",
    "LCK_TOOL_GEO_LOCKED_TRACKING",
    "LCK_CURVEMGR_FIFO_FULL",
    "LCK_DRIVE_CONNECTION_LOST",
    "LCK_TOOL_GEO_LOCK_LEARNING_MODE",
    "LCK_SW_VERSION_MISMATCH",
    "LCK_WORKGROUP_NOT_AUTHORIZED",
    "LCK_TOOL_GEO_LOCKED_POSITIONING",
    "LCK_EMERGENCY_STOP",
    "LCK_SOCKET_CONFLICT",
    "LCK_INVALID_ADDITIONAL_TRANSDUCER",
    "LCK_MAINTENANCE_OPERATION",
    "LCK_KELVONET_VERSION_INCOMPATIBLE",
    "LCK_PSET_NOT_AUTHORIZED",
    "LCK_EXTERNAL_TOOL_STEP",
    "LCK_SELECTOR_WRONG_POSITION",
    "LCK_PLEXRULE",
    "LCK_WORKING_AREA",
    kReserved,
    kReserved,
    kReserved,
    kReserved,
    kReserved,
    kReserved, // 57 to 62
    kReserved,
    kReserved,
    kReserved,
    kReserved,
    kReserved,
    kReserved, // 63 to 68
    "LCK_TOOL_BACKUP_RESTORE_IN_PROGRESS",
    kReserved,
    kReserved,
    kReserved,
    kReserved,
    kReserved,
    kReserved,
    kReserved, // 70 to 76
    "LCK_BY_TRACKING_SYSTEM",
    kReserved,
    kReserved,
    kReserved,
    kReserved, // 78 to 81
    "LCK_TRACKING_SYSTEM_OUT_WORKSPACE",
    kReserved,
    kReserved,
    kReserved,
    kReserved,
    kReserved, // 83 to 87
    "LCK_MISMATCH_CONFIGURATION",
    "LCK_SYSTEM_ERROR",
    "LCK_INVALID_END_FITTING",
    "LCK_INVALID_SPINDLE_AMOUNT",
    "LCK_VWXML_CONFIGURATION",
    "LCK_QUICK_STOP_DRIVE_NOT_COMPATIBLE",
    "LCK_ABORT_IN_PROGRESS",
    "LCK_VWXML_TU_CONFIGURATION",
    "LCK_SYSTEM_CONFIGURATION",
    "LCK_VWXML_IO_CONFIGURATION",
    "LCK_SOFTWARE_UPGRADE",
    "LCK_OPEN_PROTOCOL_COMMUNICATION_LOST",
    "LCK_OPEN_PROTOCOL_EARLY_LOCK",
    kReserved, // 101
    "LCK_LAST",
};
} // namespace

const char* LockReasonNames::name(uint32_t code)
{
    return code <= kLastCode ? kNames[code] : "LCK_UNKNOWN";
}

const char* LockReasonNames::sectionTitle(Enum_Tool_Lock_Services service)
{
    switch (service) {
    case Enum_TOOL_LOCK_SERVICE_TIGHTENING:
        return "  Tightening locks :\n";
    case Enum_TOOL_LOCK_SERVICE_LOOSENING:
        return "  Loosening locks :\n";
    case Enum_TOOL_LOCK_SERVICE_TUNING:
        return "  Tuning locks :\n";
    case Enum_TOOL_LOCK_SERVICE_REINDEXING:
        return "  Reindexing locks :\n";
    }
    return "  Unknown service locks :\n";
}
