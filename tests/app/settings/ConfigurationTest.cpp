// The INI configuration stores in a temporary user configuration folder.
#include "AppTestSupport.h"

#include "settings/Configuration.h"
#include "settings/IniSettings.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// Points XDG_CONFIG_HOME at a fresh temporary directory for as long as the object lives, so a test
// starts with empty stores and leaves the user's own configuration alone. Each test declares it
// first: it is then destroyed last, after any QSettings objects of the test that still use the
// directory. The variable belongs to the whole process, so two of these must not overlap in
// different threads.
class ConfigFolder {
public:
    ConfigFolder()
    {
        apptest::application();
        m_old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    }
    ~ConfigFolder()
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so either
        // case ends with the variable unset.
        if (m_old.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_old);
    }
    QString path() const { return m_dir.path(); }

private:
    // Members are destroyed after the destructor body, so the variable is restored before the
    // directory is deleted.
    QTemporaryDir m_dir;
    QByteArray m_old;
};

TEST(Configuration, ReadersGiveTheirDefaultsOnAnEmptyStore)
{
    ConfigFolder folder;
    // Wrapping each reader in a lambda that returns a QVariant lets strings, numbers and booleans
    // share one table. The lambdas run only in the loop below, once the folder is in place.
    const struct {
        const char* name;
        std::function<QVariant()> read;
        QVariant expected;
    } cases[] = {
        {"softVersion", [] { return QVariant(Configuration::readSettingsSoftVersion()); }, QStringLiteral("X.X.X.X")},
        {"qml path", [] { return QVariant(Configuration::readSettingsQmlPath()); }, QString()},
        {"tuId", [] { return QVariant(Configuration::readSettingsTuId()); }, -1},
        {"controller IP", [] { return QVariant(Configuration::readSettingsControllerIpAddress()); },
         QStringLiteral("127.0.0.1")},
        {"language", [] { return QVariant(Configuration::readSettingsLanguage()); }, QStringLiteral("en-US")},
        {"serial", [] { return QVariant(Configuration::readSettingsSerialNumber()); },
         QStringLiteral("no serial found")},
        {"last unit", [] { return QVariant(Configuration::readSettingsLastUnitId()); }, -1},
        {"last tool", [] { return QVariant(Configuration::readSettingsLastToolId()); }, -1},
        {"ping time-out", [] { return QVariant(Configuration::readSettingsPingTimeout()); }, 20000},
        {"ping attempts", [] { return QVariant(Configuration::readSettingsNbAttempt()); }, 4},
        {"max TU total", [] { return QVariant(Configuration::readSettingsMaxNbTotalOfTu()); }, 4},
        {"backlight tempo", [] { return QVariant(Configuration::readSettingsBacklightTempo()); }, 1},
        {"spindles", [] { return QVariant(Configuration::readSettingsTotalNbOfSpindle()); }, 1},
        {"backlight", [] { return QVariant(Configuration::readSettingsBacklight()); }, false},
        {"control screen 1 -1", [] { return QVariant(Configuration::readSettingsControlScreenPosition(1, -1, true)); },
         9},
        {"control screen 1 0", [] { return QVariant(Configuration::readSettingsControlScreenPosition(1, 0, false)); },
         0},
        {"curve colour 5", [] { return QVariant(Configuration::readSettingsCurveColor(5)); }, QStringLiteral("red")},
        {"curve colour 7", [] { return QVariant(Configuration::readSettingsCurveColor(7)); }, QStringLiteral("black")},
        {"curve colour -1", [] { return QVariant(Configuration::readSettingsCurveColor(-1)); },
         QStringLiteral("black")},
        {"tile", [] { return QVariant(Configuration::readSettingsTile(3)); }, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.name;
    // Reading writes nothing.
    EXPECT_FALSE(QFileInfo::exists(Configuration::defaultStorePath()));
    EXPECT_FALSE(QFileInfo::exists(Configuration::ihmIniPath()));
}

// All writes come first, then the readers, then a direct look into both INI files. The direct look
// pins down file and key names, which a round trip alone would not: a key misspelt in both writer
// and reader would still come back.
TEST(Configuration, WrittenValuesComeBackFromTheirStore)
{
    ConfigFolder folder;
    Configuration::writeSettingsSoftVersion(QStringLiteral("2.1.0.0"));
    Configuration::writeSettingsQmlPathAndTuId(QStringLiteral("/q.qml"), 3);
    Configuration::writeSettingsLastUnitAndToolId(5, 6);
    Configuration::writeSettingsControlScreenPosition(1, 2, true, 7);
    Configuration::writeSettingsTile(12, 4);
    Configuration::writeSettingsMaxNbTotalOfTu(8);
    // Has to follow the write of 8: the reader must still give 8 afterwards, while in the other
    // order the 8 would hide a stored 0.
    Configuration::writeSettingsMaxNbTotalOfTu(0); // ignored
    // The value comes first and the index second: 2 is stored for index 1 and read back with
    // readSettingsNetworkType(1).
    Configuration::writeSettingsNetworkType(2, 1);
    Configuration::writeSettingsNetworkType(9, 3); // no key for index 3
    Configuration::writeSettingsNetworkType(5, 2);
    Configuration::writeSettingsDefaultCurveColors();

    EXPECT_EQ(Configuration::readSettingsSoftVersion(), QStringLiteral("2.1.0.0"));
    EXPECT_EQ(Configuration::readSettingsQmlPath(), QStringLiteral("/q.qml"));
    EXPECT_EQ(Configuration::readSettingsTuId(), 3);
    EXPECT_EQ(Configuration::readSettingsLastUnitId(), 5);
    EXPECT_EQ(Configuration::readSettingsLastToolId(), 6);
    EXPECT_EQ(Configuration::readSettingsControlScreenPosition(1, 2, true), 7);
    // The flag is part of what is addressed: the 7 was written with true, so the same pair read
    // with false still gives the default 0.
    EXPECT_EQ(Configuration::readSettingsControlScreenPosition(1, 2, false), 0);
    EXPECT_EQ(Configuration::controlScreenGroupName(1, 2), QStringLiteral("controlScreenConfig12"));
    // Both numbers are appended without a separator, and a negative one keeps its sign: 1 and -1
    // give "1-1".
    EXPECT_EQ(Configuration::controlScreenGroupName(1, -1), QStringLiteral("controlScreenConfig1-1"));
    EXPECT_EQ(Configuration::readSettingsTile(12), 4);
    EXPECT_EQ(Configuration::readSettingsMaxNbTotalOfTu(), 8);
    EXPECT_EQ(Configuration::readSettingsNetworkType(1), 2);
    EXPECT_EQ(Configuration::readSettingsNetworkType(3), 5); // every other index reads networkType2
    EXPECT_EQ(Configuration::readSettingsCurveColor(2), QStringLiteral("brown"));

    // The three values of config/ihm.ini and the others are kept apart, both in the configuration folder.
    QSettings ihm(folder.path() + QStringLiteral("/Kelvo/config/ihm.ini"), QSettings::IniFormat);
    EXPECT_EQ(ihm.value(QStringLiteral("softVersion")).toString(), QStringLiteral("2.1.0.0"));
    // The slash separates group and key in QSettings, so this is tuId in the section
    // qmlPathBackup.
    EXPECT_EQ(ihm.value(QStringLiteral("qmlPathBackup/tuId")).toInt(), 3);
    QSettings store(folder.path() + QStringLiteral("/Kelvo/analyzer.ini"), QSettings::IniFormat);
    EXPECT_EQ(store.value(QStringLiteral("lastUnitAndToolId/toolId")).toInt(), 6);
    EXPECT_EQ(store.value(QStringLiteral("tilesGroup/12")).toInt(), 4);
    EXPECT_FALSE(store.contains(QStringLiteral("networkType3")));
    EXPECT_EQ(store.value(QStringLiteral("curveColor/number")).toString(), QStringLiteral("black"));
}

// The options are packed into one integer: one to five weigh 1, 2, 4, 8 and 16, and the returned
// flag weighs 32. So 17 = 16 + 1 reads as five and one. A stored value of exactly 1 is the
// exception and reads as everything off, although 3 and 17 do count that bit.
TEST(Configuration, CurveOptionBits)
{
    ConfigFolder folder;
    const struct {
        int stored;
        bool one, two, three, four, five, result;
    } cases[] = {{1, false, false, false, false, false, false},
                 {3, true, true, false, false, false, false},
                 {32, false, false, false, false, false, true},
                 {17, true, false, false, false, true, false},
                 {30, false, true, true, true, true, false}};
    for (const auto& c : cases) {
        // Stores the raw number directly, so reading is tested apart from the writer. The
        // temporary QSettings is destroyed at the end of the statement, which flushes the value
        // before the reader runs.
        QSettings(Configuration::defaultStorePath(), QSettings::IniFormat)
            .setValue(QStringLiteral("curveOptions"), c.stored);
        // Each variable starts as the opposite of what is expected, so an output the reader leaves
        // untouched fails the comparison.
        bool one = !c.one, two = !c.two, three = !c.three, four = !c.four, five = !c.five;
        EXPECT_EQ(Configuration::readSettingsCurveOptions(one, two, three, four, five), c.result) << c.stored;
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((QList<bool>{one, two, three, four, five}), (QList<bool>{c.one, c.two, c.three, c.four, c.five}))
            << c.stored;
    }
    // One, three and the last flag are on: 1 + 4 + 32 = 37.
    Configuration::writeSettingsCurveOptions(true, false, true, false, false, true);
    EXPECT_EQ(QSettings(Configuration::defaultStorePath(), QSettings::IniFormat)
                  .value(QStringLiteral("curveOptions"))
                  .toInt(),
              37);
}

// Depends on order: the first two calls expect no instance, so nothing earlier in the same process
// may have called getInstance().
TEST(IniSettings, OneStoreInTheConfigurationFolder)
{
    ConfigFolder folder;
    // Before the instance exists nothing is read or written.
    IniSettings::writeValue(QStringLiteral("early"), 1);
    // The fallback 5 differs from the 1 just written, so the result shows that the early write was
    // dropped.
    EXPECT_EQ(IniSettings::readValue(QStringLiteral("early"), 5).toInt(), 5);
    QSettings* store = IniSettings::getInstance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(IniSettings::getInstance(), store);
    EXPECT_EQ(store->fileName(), folder.path() + QStringLiteral("/Kelvo/settings.ini"));
    IniSettings::writeValue(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(IniSettings::readValue(QStringLiteral("k"), QString()).toString(), QStringLiteral("v"));
    EXPECT_EQ(IniSettings::readValue(QStringLiteral("missing"), 42).toInt(), 42);
    // QSettings may hold changes back for a while; sync() puts them into the file now, before it
    // is opened by its path.
    store->sync();
    EXPECT_EQ(QSettings(folder.path() + QStringLiteral("/Kelvo/settings.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("k"))
                  .toString(),
              QStringLiteral("v"));
}

} // namespace
