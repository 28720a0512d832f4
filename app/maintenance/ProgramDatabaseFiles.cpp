/*
 * Compares a path with the loaded results file and the settings database, then asks
 * OpenDatabaseFiles about the rest.
 */
#include "maintenance/ProgramDatabaseFiles.h"

#include "database/Datas.h"
#include "database/OpenDatabaseFiles.h"
#include "settings/Settings.h"

bool ProgramDatabaseFiles::holds(const QString& path)
{
    return OpenDatabaseFiles::names({Datas::loadedFile(), Settings::dataBasePath()}, path, true)
           || OpenDatabaseFiles::holds(path);
}
