// OldSettingsCopy: takes the values of a kept settings database over into the settings object: the torque
// unit, the software and Ethernet parameters, the date and time formats and the custom view profiles. Columns are
// found by name through each row's record, so that a file of an older schema gives what it has.
// Loop thread only: runs on the GUI thread during start-up, on a connection of its own to the kept file.
#pragma once

#include <QString>

#include <functional>

class QSqlQuery;
class Settings;

class OldSettingsCopy {
public:
    // Opens the file at path under the connection "DBOLDSettings" and copies its values into the settings object
    // that loadedSettings gives (asked once the file is open). False when the file cannot be opened.
    static bool copyFrom(const QString& path, const std::function<Settings*()>& loadedSettings);

private:
    static void copySoftParameters(QSqlQuery* query, Settings* settings);
    static void copyEthernetParameters(QSqlQuery* query, Settings* settings);
    static void copyDateTimeFormats(QSqlQuery* query, Settings* settings);
    static void copyViewProfiles(QSqlQuery* query, Settings* settings);
};
