#include "database/OpenDatabaseFiles.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <mutex>

namespace {

// The held files by their holds' numbers; a file held by several roads is there under each.
struct OpenDatabaseFilesTable {
    std::mutex mutex;
    std::map<uint64_t, QString> files;
    uint64_t lastId = 0;
};

OpenDatabaseFilesTable& openDatabaseFilesTable()
{
    static OpenDatabaseFilesTable table;
    return table;
}

} // namespace

OpenDatabaseFiles::Hold::Hold(const QString& path) : itsId(add(path)) {}

OpenDatabaseFiles::Hold::~Hold()
{
    end();
}

OpenDatabaseFiles::Hold::Hold(Hold&& other) noexcept : itsId(other.itsId)
{
    other.itsId = 0;
}

OpenDatabaseFiles::Hold& OpenDatabaseFiles::Hold::operator=(Hold&& other) noexcept
{
    if (this != &other) {
        end();
        itsId = other.itsId;
        other.itsId = 0;
    }
    return *this;
}

void OpenDatabaseFiles::Hold::end()
{
    if (itsId != 0)
        remove(itsId);
    itsId = 0;
}

QStringList OpenDatabaseFiles::files()
{
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    QStringList held;
    std::lock_guard<std::mutex> lock(table.mutex);
    for (const auto& entry : table.files)
        if (!held.contains(entry.second))
            held << entry.second;
    return held;
}

uint64_t OpenDatabaseFiles::add(const QString& path)
{
    // SQLite's names of a database in memory and of a temporary one: no file.
    if (path.isEmpty() || path == QLatin1String(":memory:"))
        return 0;
    // Absolute by the folder the road opened it from: the folder may change before the file is looked for.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    const uint64_t id = ++table.lastId;
    table.files.emplace(id, absolute);
    return id;
}

void OpenDatabaseFiles::remove(uint64_t id)
{
    OpenDatabaseFilesTable& table = openDatabaseFilesTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.files.erase(id);
}
