// The files of a folder as a kill leaves them at each step of a run of statements on a database in it (before each
// write into a database or a journal, each truncation, sync and deletion of them: the kill hook's watch), put back
// one after the other; SQLite's own runs and reads of the files, as any program makes them. Test thread only.
#pragma once

#include "AppTestSupport.h"
#include "KillPointVfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace apptest {

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The files of a folder by name, as they are.
using FolderFiles = std::map<QString, QByteArray>;

inline FolderFiles folderFiles(const QString& folder)
{
    FolderFiles files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files[info.fileName()] = fileState(info.filePath()).bytes;
    return files;
}

inline void putBack(const QString& folder, const FolderFiles& files)
{
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::remove(info.filePath());
    for (const auto& file : files)
        writeBytes(folder + QLatin1Char('/') + file.first, file.second);
}

// Runs the statements on one connection of SQLite itself (no driver between), as any program does.
inline bool sqliteRuns(const QString& path, const QStringList& statements)
{
    sqlite3* connection = nullptr;
    bool ran = sqlite3_open_v2(QFile::encodeName(path).constData(), &connection,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
               == SQLITE_OK;
    for (const QString& statement : statements) {
        if (!ran)
            break;
        ran = sqlite3_exec(connection, statement.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        EXPECT_TRUE(ran) << statement.toStdString() << ": " << sqlite3_errmsg(connection);
    }
    sqlite3_close(connection);
    return ran;
}

// The files of the folder as a kill leaves them at each step that run takes on them, the last state the run's end.
inline std::vector<FolderFiles> crashStatesOf(const QString& folder, const std::function<bool()>& run)
{
    std::vector<FolderFiles> states;
    EXPECT_TRUE(killpoint::watch([&folder, &states](const char*, const char* file) {
        if (!QFile::decodeName(file).startsWith(folder + QLatin1Char('/')))
            return;
        FolderFiles now = folderFiles(folder);
        if (states.empty() || states.back() != now)
            states.push_back(std::move(now));
    }));
    EXPECT_TRUE(run());
    killpoint::watch({});
    states.push_back(folderFiles(folder));
    return states;
}

// The files of the database's folder as a kill leaves them at each step of the statements' run, the last state
// the run's end.
inline std::vector<FolderFiles> crashStates(const QString& path, const QStringList& statements)
{
    return crashStatesOf(QFileInfo(path).absolutePath(), [&] { return sqliteRuns(path, statements); });
}

// The rows of the table in each file (tables.at(i) of files.at(i)), read by SQLite itself in that order (each
// plays a hot journal first); -1 for a file it cannot read.
inline QList<int> rowsOfEach(const QStringList& files, const QStringList& tables)
{
    QList<int> rows;
    for (int i = 0; i < files.size(); ++i) {
        sqlite3* connection = nullptr;
        sqlite3_stmt* statement = nullptr;
        int count = -1;
        const QByteArray select = "SELECT count(*) FROM " + tables.at(i).toUtf8();
        if (sqlite3_open_v2(QFile::encodeName(files.at(i)).constData(), &connection, SQLITE_OPEN_READWRITE, nullptr)
                == SQLITE_OK
            && sqlite3_prepare_v2(connection, select.constData(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        rows << count;
    }
    return rows;
}

} // namespace apptest
