// The enumerations of the database copy jobs carried in queued signals: the kind of a job, the tables it counts
// and the standing answer to its overwrite question. registerMaintenanceMetaTypes() makes them (and ListInt)
// known to queued connections.
// Thread-safe: plain values.
#pragma once

#include <QMetaType>

enum enum_transferMode : int { TRANSFER_IMPORT = 0, TRANSFER_EXPORT = 1, TRANSFER_ARCHIVE = 2 };

enum TypeImportExportTable : int {
    TABLE_FACTORY = 0,
    TABLE_ASSEMBLY_LINE = 1,
    TABLE_WORKING_AREA = 2,
    TABLE_CONTROLLERS = 3,
    TABLE_CONTROLLER_TOOL = 4,
    TABLE_ASSEMBLY_PROCESS_RESULTS = 5,
    TABLE_CURVES_RESULTS = 6,
    TABLE_PSET_INFO = 7,
    TABLE_RESULTS = 8,
    TABLE_TIGHTENING_UNITS = 9,
    TABLE_TOOLS = 10,
    TABLE_COUNT = 11
};

enum Enum_data_import_overwrite_status : int {
    OVERWRITE_ASK = 0,
    OVERWRITE_YES = 1,
    OVERWRITE_YES_TO_ALL = 2,
    OVERWRITE_NO = 3,
    OVERWRITE_NO_TO_ALL = 4,
    OVERWRITE_CANCEL = 5
};

Q_DECLARE_METATYPE(enum_transferMode)
Q_DECLARE_METATYPE(TypeImportExportTable)
Q_DECLARE_METATYPE(Enum_data_import_overwrite_status)

// Registers the three enumerations under their names and ListInt as "ListInt" and "qlist_int"; safe to repeat.
void registerMaintenanceMetaTypes();
