/*
 * Makes the copy jobs' types known by name, as queued connections look argument types up by their
 * spelling in the signal.
 */
#include "maintenance/ImportExportTypes.h"

#include "maintenance/ListInt.h"

void registerMaintenanceMetaTypes()
{
    qRegisterMetaType<enum_transferMode>("enum_transferMode");
    qRegisterMetaType<TypeImportExportTable>("TypeImportExportTable");
    qRegisterMetaType<Enum_data_import_overwrite_status>("Enum_data_import_overwrite_status");
    qRegisterMetaType<ListInt>("ListInt");
    // A second name for the same type.
    qRegisterMetaType<ListInt>("qlist_int");
}
