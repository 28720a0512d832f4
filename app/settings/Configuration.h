// Configuration: static readers and writers of loose configuration values kept with QSettings. Three values
// live in the INI file "config/ihm.ini", all others in the program's default store "analyzer.ini"; both lie in
// the user's configuration folder $XDG_CONFIG_HOME/Kelvo, beside the launcher's files. Each operation opens
// its store, reads or writes its keys and closes it again; a missing key gives the default.
// Thread-safe: every operation uses a QSettings of its own.
#pragma once

#include <QObject>
#include <QString>

class QSettings;

// Has no data members, and its value operations are static, so callers need no object and no
// set-up call. Reading before anything was written gives the default.
class Configuration : public QObject {
    Q_OBJECT

public:
    Configuration();

    // $XDG_CONFIG_HOME/Kelvo (default ~/.config/Kelvo).
    static QString configFolder();
    // The file for the software version, the QML path and the tuId.
    static QString ihmIniPath();
    static QString defaultStorePath();

    static QString readSettingsSoftVersion();
    static void writeSettingsSoftVersion(const QString& value);
    static QString readSettingsQmlPath();
    // Gives -1 when no id is stored.
    static int readSettingsTuId();
    // Saves the pair that readSettingsQmlPath and readSettingsTuId return one by one.
    static void writeSettingsQmlPathAndTuId(const QString& path, int tuId);

    static QString readSettingsControllerIpAddress();
    static void writeSettingsControllerIpAddress(const QString& value);
    static QString readSettingsLanguage();
    static void writeSettingsLanguage(const QString& value);
    static int readSettingsControlScreen();
    static void writeSettingsControlScreen(int value);
    static int readSettingsCtrlViewToolSelected();
    static void writeSettingsCtrlViewToolSelected(int value);
    static int readSettingsNetworkType(int index);
    // The value comes first and the index second; both are int, so swapped arguments compile. An
    // index outside 0 to 2 is ignored.
    static void writeSettingsNetworkType(int value, int index);
    // Builds the settings group that the two position methods below share for the same first and
    // second.
    static QString controlScreenGroupName(int first, int second);
    // bottom chooses between the two positions kept for one pair of first and second.
    static int readSettingsControlScreenPosition(int first, int second, bool bottom);
    static void writeSettingsControlScreenPosition(int first, int second, bool bottom, int value);
    // Like readSettingsLastToolId, gives -1 when nothing is stored and logs the value it returns.
    static int readSettingsLastUnitId();
    static int readSettingsLastToolId();
    // Replaces both ids at once; there is no writer for one alone.
    static void writeSettingsLastUnitAndToolId(int unitId, int toolId);
    static QString readSettingsSerialNumber();
    static void writeSettingsSerialNumber(const QString& value);
    static int readSettingsDateFormat();
    static void writeSettingsDateFormat(int value);
    static bool readSettingsBacklight();
    static void writeSettingsBacklight(bool value);
    static bool readSettingsKeypadBip();
    static void writeSettingsKeypadBip(bool value);
    static int readSettingsBacklightTempo();
    static void writeSettingsBacklightTempo(int value);
    static int readSettingsTorqueUnit();
    static void writeSettingsTorqueUnit(int value);
    static int readSettingsSpeedUnit();
    static void writeSettingsSpeedUnit(int value);
    static int readSettingsDistanceUnit();
    static void writeSettingsDistanceUnit(int value);
    static QString readSettingsVersionNumber();
    static void writeSettingsVersionNumber(const QString& value);
    // Returns a colour name such as "blue". Stored text is passed on unchecked, and a curveType
    // outside 0 to 6 gives "black".
    static QString readSettingsCurveColor(int curveType);
    static void writeSettingsDefaultCurveColors();
    static int readSettingsTotalNbOfSpindle();
    static void writeSettingsTotalNbOfSpindle(int value);
    static int readSettingsMaxNbTotalOfTu();
    // A value of 0 or less is ignored.
    static void writeSettingsMaxNbTotalOfTu(int value);
    static int readSettingsMaxNbOfTu();
    static void writeSettingsMaxNbOfTu(int value);
    static int readSettingsMaxNbOfBtTu();
    static void writeSettingsMaxNbOfBtTu(int value);
    static int readSettingsNbOfTightUnit();
    static void writeSettingsNbOfTightUnit(int value);
    // Overwrites all five references on each call, whatever they held; the sixth option is the
    // return value.
    static bool readSettingsCurveOptions(bool& one, bool& two, bool& three, bool& four, bool& five);
    // b0 to b4 come back as one to five, and b5 as the return value of the reader.
    static void writeSettingsCurveOptions(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5);
    static int readSettingsPingTimeout();
    static void writeSettingsPingTimeout(int value);
    static QString readSettingsPingIpAddress();
    static void writeSettingsPingIpAddress(const QString& value);
    static int readSettingsNbAttempt();
    static void writeSettingsNbAttempt(int value);
    // Accepts any tile number; one without a stored value gives 0.
    static int readSettingsTile(int tile);
    static void writeSettingsTile(int tile, int value);
};
