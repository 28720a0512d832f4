// IniSettings: the holder of one QSettings on "settings.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME/Kelvo), with one process-wide instance made by getInstance and freed at exit.
// Not thread-safe: the instance is made and used on one thread.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

class IniSettings {
public:
    IniSettings();

    static QString filePath();
    // The process-wide store, made on the first call.
    static QSettings* getInstance();
    // Both need getInstance to have been called first; neither makes the instance.
    static void writeValue(const QString& key, const QVariant& value);
    static QVariant readValue(const QString& key, const QVariant& fallback);

private:
    static IniSettings*& instance();

    QSettings itsSettings;
};
