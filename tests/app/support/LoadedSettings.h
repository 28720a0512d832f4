// A settings object loaded from a fresh copy of the template in a fresh data folder, for the tests of every
// window layer that stores through the settings service.
#pragma once

#include "AppTestSupport.h"

#include "paths/AppFolders.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>

namespace apptest {

// A settings object loaded from a fresh copy of the template in a fresh data folder; statements run on the
// file first when given.
class LoadedSettings {
public:
    explicit LoadedSettings(const QStringList& statements = {})
    {
        if (!statements.isEmpty()) {
            QDir().mkpath(AppFolders::dataBasesFolder());
            const QString path = Settings::dataBasePath();
            QFile::copy(Settings::templatePath(), path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            runSql(path, statements);
        }
        m_settings = Settings::getInstance();
        m_settings->load();
    }
    ~LoadedSettings() { Settings::deleteInstance(); }
    LoadedSettings(const LoadedSettings&) = delete;
    LoadedSettings& operator=(const LoadedSettings&) = delete;

    Settings* operator->() const { return m_settings; }
    Settings* get() const { return m_settings; }
    QString file() const { return Settings::dataBasePath(); }
    // Reads the file once every change queued so far is in it (by the object of now: a test may have made
    // another since).
    QVariantList select(const QString& statement) const
    {
        if (Settings* current = Settings::existingInstance())
            current->flushWrites();
        return selectColumn(file(), statement);
    }

private:
    DataFolder m_folder;
    Settings* m_settings = nullptr;
};

} // namespace apptest
