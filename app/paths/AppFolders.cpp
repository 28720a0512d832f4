/*
 * Works out the program's read-only and writable folders anew at each call, from a choice made
 * earlier, the environment or a default. Only the two chosen folders are kept, under one mutex;
 * the other methods append fixed names to resourceFolder() or dataFolder(). A --data-dir argument
 * therefore has to be taken by useArguments() before the first path is asked for, or that path
 * lies in another folder.
 */
#include "paths/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

#ifndef KELVO_BUILT_RESOURCE_DIR
#define KELVO_BUILT_RESOURCE_DIR ""
#endif

namespace {

struct Chosen {
    std::mutex mutex;
    QString resources;
    QString dataFromArguments;
};

Chosen& chosen()
{
    // Made at the first call, so that it also exists for code that runs during static
    // initialization.
    static Chosen c;
    return c;
}

QString programFolder()
{
    // Qt knows the program's folder only once the application object exists; before that, Linux's
    // link to the running executable gives it.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QString AppFolders::resourceFolder()
{
    {
        std::lock_guard<std::mutex> lock(chosen().mutex);
        if (!chosen().resources.isEmpty())
            return chosen().resources;
    }
    const QString program = programFolder();
    if (!program.isEmpty() && QFileInfo::exists(program + QStringLiteral("/virginDB")))
        return program;
    return QString::fromUtf8(KELVO_BUILT_RESOURCE_DIR);
}

void AppFolders::setResourceFolder(const QString& folder)
{
    std::lock_guard<std::mutex> lock(chosen().mutex);
    chosen().resources = folder;
}

QString AppFolders::dataFolder()
{
    QString folder;
    {
        std::lock_guard<std::mutex> lock(chosen().mutex);
        folder = chosen().dataFromArguments;
    }
    if (folder.isEmpty())
        folder = qEnvironmentVariable("KELVO_DATA_DIR");
    if (folder.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        folder = base + QStringLiteral("/Kelvo");
    }
    // A relative folder is resolved against the current directory of this moment, so a later
    // change of directory would move it.
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    QDir().mkpath(folder);
    return folder;
}

bool AppFolders::useArguments(const QStringList& arguments)
{
    const QString option = QStringLiteral("--data-dir");
    for (int i = 0; i < arguments.size(); ++i) {
        QString folder;
        // The option as last argument, or with an empty folder, is passed over and the search goes
        // on; the first folder found wins.
        if (arguments.at(i) == option && i + 1 < arguments.size())
            folder = arguments.at(i + 1);
        else if (arguments.at(i).startsWith(option + QLatin1Char('=')))
            folder = arguments.at(i).mid(option.size() + 1);
        if (!folder.isEmpty()) {
            std::lock_guard<std::mutex> lock(chosen().mutex);
            chosen().dataFromArguments = folder;
            return true;
        }
    }
    // No folder was given: one kept from an earlier call is dropped as well.
    std::lock_guard<std::mutex> lock(chosen().mutex);
    chosen().dataFromArguments.clear();
    return false;
}

QString AppFolders::templateFolder()
{
    return resourceFolder() + QStringLiteral("/virginDB");
}

QString AppFolders::templatePath(const QString& name)
{
    return templateFolder() + QLatin1Char('/') + name;
}

QString AppFolders::itemTableFolder()
{
    return resourceFolder() + QStringLiteral("/tarn/");
}

QString AppFolders::dataBasesFolder()
{
    return dataFolder() + QStringLiteral("/DataBases");
}

QString AppFolders::backupFolder()
{
    const QString folder = dataFolder() + QStringLiteral("/Backup");
    QDir().mkpath(folder);
    return folder;
}

QString AppFolders::dataFile(const QString& relative)
{
    return dataFolder() + QLatin1Char('/') + relative;
}
