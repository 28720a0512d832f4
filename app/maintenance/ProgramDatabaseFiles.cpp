#include "maintenance/ProgramDatabaseFiles.h"

#include "database/Datas.h"
#include "database/OpenDatabaseFiles.h"
#include "settings/Settings.h"

#include <QStringList>

bool ProgramDatabaseFiles::holds(const QString& path)
{
    QStringList held{Datas::loadedFile(), Settings::dataBasePath()};
    held << OpenDatabaseFiles::files();
    return OpenDatabaseFiles::names(held, path, true);
}
