/*
 * Reads and writes single configuration values in two INI files. A typical reader or writer hands
 * a group, a key and a value to the helpers read and write, which open a QSettings on the chosen
 * file for that one call; readDefault and writeDefault are their short forms for the default
 * store. No state is kept between calls, so a reader and its writer are tied only by using the
 * same group and key text. Writers that save several related keys open a QSettings themselves and
 * put all the keys through that one object.
 */
#include "settings/Configuration.h"

#include "utils/AppLog.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {

const char* const kConfigurationUnit = "Configuration";

// Selects the INI file of an operation. storePath treats whatever is not Ihm as the default store,
// so a third value would need a case of its own there.
enum class Store { Ihm, Default };

QString storePath(Store store)
{
    return store == Store::Ihm ? Configuration::ihmIniPath() : Configuration::defaultStorePath();
}

// The fallback is used only when the key is absent. INI values come back as text, so a stored
// "abc" becomes 0 at the caller's toInt and not the fallback.
QVariant read(Store store, const QString& group, const QString& key, const QVariant& fallback)
{
    QSettings settings(storePath(store), QSettings::IniFormat);
    // beginGroup puts the group before the key: "controllerConfig" and "backlight" address
    // "controllerConfig/backlight". An empty group leaves the key as it is.
    if (!group.isEmpty())
        settings.beginGroup(group);
    return settings.value(key, fallback);
}

// The value reaches the file when settings goes out of scope, because the destructor of QSettings
// writes pending changes. A read that follows opens its own object and still finds the new value.
void write(Store store, const QString& group, const QString& key, const QVariant& value)
{
    QSettings settings(storePath(store), QSettings::IniFormat);
    if (!group.isEmpty())
        settings.beginGroup(group);
    settings.setValue(key, value);
}

// Key and group are read as Latin-1 up to the terminating null, so plain ASCII literals are what
// to pass.
QVariant readDefault(const char* key, const QVariant& fallback, const char* group = "")
{
    return read(Store::Default, QLatin1String(group), QLatin1String(key), fallback);
}

// Needs the same group as the matching readDefault. With another group the value lands under
// another key, and the reader goes on returning its fallback.
void writeDefault(const char* key, const QVariant& value, const char* group = "")
{
    write(Store::Default, QLatin1String(group), QLatin1String(key), value);
}

// The key of one curve inside the group "curveColor", with the colour name that applies until one
// is stored.
struct CurveColor {
    const char* key;
    const char* color;
};
// The position in this table is the curveType of readSettingsCurveColor: 0 is time, 1 is torque, 6
// is number. Reordering the rows gives the types other colours, and a further row needs the upper
// limit in that method raised.
const CurveColor kCurveColors[] = {{"time", "green"},         {"torque", "blue"},    {"angle", "brown"},
                                   {"torque_rate", "orange"}, {"current", "purple"}, {"speed", "red"},
                                   {"number", "black"}};

} // namespace

Configuration::Configuration() : QObject(nullptr) {}

// GenericConfigLocation is the root that all of the user's programs share and has no application
// name in it, so the program's own folder is appended here. The call only builds the path and
// creates nothing.
QString Configuration::configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Kelvo");
}

QString Configuration::ihmIniPath()
{
    return configFolder() + QStringLiteral("/config/ihm.ini");
}

QString Configuration::defaultStorePath()
{
    return configFolder() + QStringLiteral("/analyzer.ini");
}

QString Configuration::readSettingsSoftVersion()
{
    return read(Store::Ihm, QString(), QStringLiteral("softVersion"), QStringLiteral("X.X.X.X")).toString();
}
void Configuration::writeSettingsSoftVersion(const QString& value)
{
    write(Store::Ihm, QString(), QStringLiteral("softVersion"), value);
}
QString Configuration::readSettingsQmlPath()
{
    return read(Store::Ihm, QStringLiteral("qmlPathBackup"), QStringLiteral("path"), QString()).toString();
}
int Configuration::readSettingsTuId()
{
    return read(Store::Ihm, QStringLiteral("qmlPathBackup"), QStringLiteral("tuId"), -1).toInt();
}
// Path and id go through one QSettings because they belong together; two separate writes could
// leave a new path beside an old id.
void Configuration::writeSettingsQmlPathAndTuId(const QString& path, int tuId)
{
    APP_DEBUG(kConfigurationUnit, path + QLatin1Char(' ') + QString::number(tuId));
    QSettings settings(ihmIniPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("qmlPathBackup"));
    settings.setValue(QStringLiteral("path"), path);
    settings.setValue(QStringLiteral("tuId"), tuId);
}

QString Configuration::readSettingsControllerIpAddress()
{
    return readDefault("controllerIpAddress", QStringLiteral("127.0.0.1")).toString();
}
void Configuration::writeSettingsControllerIpAddress(const QString& value)
{
    writeDefault("controllerIpAddress", value);
}
QString Configuration::readSettingsLanguage()
{
    return readDefault("languageSet", QStringLiteral("en-US")).toString();
}
void Configuration::writeSettingsLanguage(const QString& value)
{
    writeDefault("languageSet", value);
}
int Configuration::readSettingsControlScreen()
{
    return readDefault("controlScreen", 0).toInt();
}
void Configuration::writeSettingsControlScreen(int value)
{
    writeDefault("controlScreen", value);
}
int Configuration::readSettingsCtrlViewToolSelected()
{
    return readDefault("ctrlViewToolSelected", 0).toInt();
}
void Configuration::writeSettingsCtrlViewToolSelected(int value)
{
    writeDefault("ctrlViewToolSelected", value);
}

// Indexes 0 and 1 have keys of their own, and any other index reads networkType2. The writer
// accepts only 0 to 2.
int Configuration::readSettingsNetworkType(int index)
{
    const char* key = index == 0 ? "networkType0" : index == 1 ? "networkType1" : "networkType2";
    return readDefault(key, 0).toInt();
}
void Configuration::writeSettingsNetworkType(int value, int index)
{
    if (index < 0 || index > 2)
        return;
    // Index 1 gives the key "networkType1". The temporary byte array lives until the end of this
    // statement, so the pointer stays valid throughout the call.
    writeDefault(QStringLiteral("networkType%1").arg(index).toLatin1().constData(), value);
}

// 1 and 2 give "controlScreenConfig12"; 0 and -1 give "controlScreenConfig0-1". The position
// reader and writer both take their group from here, so a change of the format reaches both, but
// positions stored under the old names are then no longer found.
QString Configuration::controlScreenGroupName(int first, int second)
{
    return QStringLiteral("controlScreenConfig%1%2").arg(first).arg(second);
}
int Configuration::readSettingsControlScreenPosition(int first, int second, bool bottom)
{
    // The default depends on second alone: 9 when it is -1, otherwise 0, for the top and the
    // bottom key alike.
    return read(Store::Default, controlScreenGroupName(first, second),
                bottom ? QStringLiteral("controlScreenBottom") : QStringLiteral("controlScreenTop"),
                second == -1 ? 9 : 0)
        .toInt();
}
void Configuration::writeSettingsControlScreenPosition(int first, int second, bool bottom, int value)
{
    write(Store::Default, controlScreenGroupName(first, second),
          bottom ? QStringLiteral("controlScreenBottom") : QStringLiteral("controlScreenTop"), value);
}

int Configuration::readSettingsLastUnitId()
{
    const int value = readDefault("unitId", -1, "lastUnitAndToolId").toInt();
    APP_DEBUG(kConfigurationUnit, QString::number(value));
    return value;
}
int Configuration::readSettingsLastToolId()
{
    const int value = readDefault("toolId", -1, "lastUnitAndToolId").toInt();
    APP_DEBUG(kConfigurationUnit, QString::number(value));
    return value;
}
// Writes both ids through one object, so that a unit is not left beside the tool of an earlier
// one.
void Configuration::writeSettingsLastUnitAndToolId(int unitId, int toolId)
{
    APP_DEBUG(kConfigurationUnit, QString::number(unitId) + QLatin1Char(' ') + QString::number(toolId));
    QSettings settings(defaultStorePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("lastUnitAndToolId"));
    settings.setValue(QStringLiteral("unitId"), unitId);
    settings.setValue(QStringLiteral("toolId"), toolId);
}

QString Configuration::readSettingsSerialNumber()
{
    return readDefault("serialNumber", QStringLiteral("no serial found"), "controllerConfig").toString();
}
void Configuration::writeSettingsSerialNumber(const QString& value)
{
    writeDefault("serialNumber", value, "controllerConfig");
}
int Configuration::readSettingsDateFormat()
{
    return readDefault("dateFormat", 0, "controllerConfig").toInt();
}
void Configuration::writeSettingsDateFormat(int value)
{
    writeDefault("dateFormat", value, "controllerConfig");
}
bool Configuration::readSettingsBacklight()
{
    return readDefault("backlight", false, "controllerConfig").toBool();
}
void Configuration::writeSettingsBacklight(bool value)
{
    writeDefault("backlight", value, "controllerConfig");
}
bool Configuration::readSettingsKeypadBip()
{
    return readDefault("keypadBip", false, "controllerConfig").toBool();
}
void Configuration::writeSettingsKeypadBip(bool value)
{
    writeDefault("keypadBip", value, "controllerConfig");
}
int Configuration::readSettingsBacklightTempo()
{
    return readDefault("backlightTempo", 1, "controllerConfig").toInt();
}
void Configuration::writeSettingsBacklightTempo(int value)
{
    writeDefault("backlightTempo", value, "controllerConfig");
}
int Configuration::readSettingsTorqueUnit()
{
    return readDefault("UNIT_TORQUE", 0).toInt();
}
void Configuration::writeSettingsTorqueUnit(int value)
{
    writeDefault("UNIT_TORQUE", value);
}
int Configuration::readSettingsSpeedUnit()
{
    return readDefault("UNIT_SPEED", 0).toInt();
}
void Configuration::writeSettingsSpeedUnit(int value)
{
    writeDefault("UNIT_SPEED", value);
}
int Configuration::readSettingsDistanceUnit()
{
    return readDefault("DISTANCE_UNIT", 0).toInt();
}
void Configuration::writeSettingsDistanceUnit(int value)
{
    writeDefault("DISTANCE_UNIT", value);
}
QString Configuration::readSettingsVersionNumber()
{
    return readDefault("versionNumber", QString()).toString();
}
void Configuration::writeSettingsVersionNumber(const QString& value)
{
    writeDefault("versionNumber", value);
}

// A type outside 0 to 6 is logged and answered with black before the table is indexed. Type 1
// reads "curveColor/torque" and gives "blue" while nothing is stored there.
QString Configuration::readSettingsCurveColor(int curveType)
{
    if (curveType < 0 || curveType > 6) {
        APP_CRITICAL(kConfigurationUnit, QStringLiteral(": Bad request"));
        return QStringLiteral("black");
    }
    const CurveColor& c = kCurveColors[curveType];
    return readDefault(c.key, QLatin1String(c.color), "curveColor").toString();
}
// Replaces whatever colours are stored with the table's defaults, writing the same keys that
// readSettingsCurveColor reads.
void Configuration::writeSettingsDefaultCurveColors()
{
    QSettings settings(defaultStorePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("curveColor"));
    for (const CurveColor& c : kCurveColors)
        settings.setValue(QLatin1String(c.key), QLatin1String(c.color));
}

int Configuration::readSettingsTotalNbOfSpindle()
{
    return readDefault("totalNbOfSpindle", 1).toInt();
}
void Configuration::writeSettingsTotalNbOfSpindle(int value)
{
    writeDefault("totalNbOfSpindle", value);
}
int Configuration::readSettingsMaxNbTotalOfTu()
{
    return readDefault("maxNbTotalOfTu", 4).toInt();
}
// Zero and negative counts are ignored and leave the stored value as it was, so this writer cannot
// make the reader return a count below 1.
void Configuration::writeSettingsMaxNbTotalOfTu(int value)
{
    if (value > 0)
        writeDefault("maxNbTotalOfTu", value);
}
int Configuration::readSettingsMaxNbOfTu()
{
    return readDefault("maxNbOfTu", 1).toInt();
}
void Configuration::writeSettingsMaxNbOfTu(int value)
{
    writeDefault("maxNbOfTu", value);
}
int Configuration::readSettingsMaxNbOfBtTu()
{
    return readDefault("maxNbOfBtTu", 0).toInt();
}
void Configuration::writeSettingsMaxNbOfBtTu(int value)
{
    writeDefault("maxNbOfBtTu", value);
}
int Configuration::readSettingsNbOfTightUnit()
{
    return readDefault("nbOfTightUnit", 1).toInt();
}
void Configuration::writeSettingsNbOfTightUnit(int value)
{
    writeDefault("nbOfTightUnit", value);
}

// Unpacks the bits packed by writeSettingsCurveOptions. The mask 30 is 2+4+8+16, so one is true
// only if at least one of two to five is set as well. A stored 37 = 32+4+1 makes one, three and
// the return value true; a stored 1 leaves one false.
bool Configuration::readSettingsCurveOptions(bool& one, bool& two, bool& three, bool& four, bool& five)
{
    const int bits = readDefault("curveOptions", 0).toInt();
    two = (bits & 2) != 0;
    three = (bits & 4) != 0;
    four = (bits & 8) != 0;
    five = (bits & 16) != 0;
    one = (bits & 1) != 0 && (bits & 30) != 0;
    return (bits & 32) != 0;
}
// Each argument is one bit, from b0 = 1 to b5 = 32: with b0, b2 and b5 true, 1+4+32 = 37 is
// stored. b0 is stored as given even when b1 to b4 are false; the reader applies that condition.
void Configuration::writeSettingsCurveOptions(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5)
{
    const int bits = (b0 ? 1 : 0) | (b1 ? 2 : 0) | (b2 ? 4 : 0) | (b3 ? 8 : 0) | (b4 ? 16 : 0) | (b5 ? 32 : 0);
    writeDefault("curveOptions", bits);
}

int Configuration::readSettingsPingTimeout()
{
    return readDefault("PingTimeout", 20000, "WorkgroupPing").toInt();
}
void Configuration::writeSettingsPingTimeout(int value)
{
    writeDefault("PingTimeout", value, "WorkgroupPing");
}
// The spelling of the key must stay the same here and in the writer, or an address already stored
// is no longer found.
QString Configuration::readSettingsPingIpAddress()
{
    return readDefault("PingIpAdress", QString(), "WorkgroupPing").toString();
}
void Configuration::writeSettingsPingIpAddress(const QString& value)
{
    writeDefault("PingIpAdress", value, "WorkgroupPing");
}
int Configuration::readSettingsNbAttempt()
{
    return readDefault("NbAttempt", 4, "WorkgroupPing").toInt();
}
void Configuration::writeSettingsNbAttempt(int value)
{
    writeDefault("NbAttempt", value, "WorkgroupPing");
}

// The tile number itself is the key: tile 3 is stored as "tilesGroup/3". A tile that was never
// written gives 0.
int Configuration::readSettingsTile(int tile)
{
    return read(Store::Default, QStringLiteral("tilesGroup"), QString::number(tile), 0).toInt();
}
void Configuration::writeSettingsTile(int tile, int value)
{
    write(Store::Default, QStringLiteral("tilesGroup"), QString::number(tile), value);
}

#include "moc_Configuration.cpp"
