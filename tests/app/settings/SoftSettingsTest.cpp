// The in-memory settings: translation files, language switch, unit names, conversions.
#include "SettingsTestSupport.h"

#include "utils/Utils.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A resource folder whose translations/ holds copies of the compiled test translations under the given names.
class TranslationFolder {
public:
    // Each pair gives the compiled file to copy first and the name it gets in the folder second. A
    // constructor cannot hold a fatal ASSERT, as that macro returns, so a failed copy is reported
    // with its source name and the test runs on.
    explicit TranslationFolder(const std::vector<std::pair<const char*, const char*>>& files)
    {
        apptest::application();
        // QFile::copy creates no directories, so the target must exist before the loop. It does
        // not overwrite either: two entries with the same target name would make the second copy
        // fail.
        QDir().mkpath(m_dir.path() + QStringLiteral("/translations"));
        for (const auto& f : files)
            EXPECT_TRUE(QFile::copy(QStringLiteral(KELVO_TEST_QM_DIR "/") + QLatin1String(f.first),
                                    m_dir.path() + QStringLiteral("/translations/") + QLatin1String(f.second)))
                << f.first;
        AppFolders::setResourceFolder(m_dir.path());
    }
    ~TranslationFolder()
    {
        // The settings instance goes while the files still exist, because m_dir is destroyed, and
        // its directory removed, only after this body has run.
        Settings::deleteInstance();
        AppFolders::setResourceFolder(QString());
    }

private:
    QTemporaryDir m_dir;
};

// The French content stands under several names, so a test can tell what comes from the file name
// and what from the file's text.
const std::vector<std::pair<const char*, const char*>> kUsualFiles{{"fr-FR.qm", "fr-FR.qm"},
                                                                   {"fr-FR.qm", "de-de.qm"},
                                                                   {"fr-FR.qm", "readme.qm"},
                                                                   {"fr-FR.qm", "pt-br-old.qm"},
                                                                   {"en-US.qm", "en-US.qm"}};

TEST(SoftSettings, TranslationFilesAreKeyedByLanguageAndCountry)
{
    TranslationFolder folder(kUsualFiles);
    Settings* settings = Settings::getInstance();
    // The five files yield four languages in alphabetical order. The country is the last
    // dash-separated part in upper case: de-de becomes de-DE, and pt-br-old becomes pt-OLD with br
    // dropped. A name without a dash, such as readme, gives no entry.
    EXPECT_EQ(settings->getAvailableLanguages(), (QStringList{QStringLiteral("de-DE"), QStringLiteral("en-US"),
                                                              QStringLiteral("fr-FR"), QStringLiteral("pt-OLD")}));
    // Before the first switch the names are the untranslated keys and the pulse type has none.
    EXPECT_EQ(settings->getUnitName(UNIT_N_M), QStringLiteral("DCT_MOT_N_DOT_M"));
    EXPECT_EQ(settings->getUnitTypeName(UNIT_TYPE_TORQUE), QStringLiteral("DCT_MOT_TORQUE"));
    EXPECT_EQ(settings->getUnitTypeName(UNIT_TYPE_PULSE), QString());
}

TEST(SoftSettings, LanguageSwitchInstallsTheTranslatorAndRenamesTheUnits)
{
    TranslationFolder folder(kUsualFiles);
    Settings* settings = Settings::getInstance();
    QSignalSpy changed(settings, &SoftSettings::languageChanged);
    // The rows run in order on one instance. The repeated fr-FR row expects a signal even though
    // the language stays the same. The unknown and the empty locale fall back to en-US. The de-DE
    // row reports its own language and code 4 but French texts, since its file is a copy of the
    // French one.
    struct Case {
        const char* locale;
        const char* language;
        const char* torqueName;
        const char* torqueRateTypeName;
        const char* pulseTypeName;
        int code;
    } cases[] = {
        {"fr-FR", "fr-FR", "N.m (fr)", "Couple/Angle (fr)", "Impulsion", 2},
        {"fr-FR", "fr-FR", "N.m (fr)", "Couple/Angle (fr)", "Impulsion", 2},
        {"xx-XX", "en-US", "N.m", "Torque/Angle", "Pulse", 1},
        {"de-DE", "de-DE", "N.m (fr)", "Couple/Angle (fr)", "Impulsion", 4},
        {"", "en-US", "N.m", "Torque/Angle", "Pulse", 1},
    };
    int emitted = 0;
    for (const Case& c : cases) {
        settings->changeLanguage(QLatin1String(c.locale));
        EXPECT_EQ(changed.count(), ++emitted) << c.locale;
        EXPECT_EQ(settings->getLanguage(), QLatin1String(c.language)) << c.locale;
        EXPECT_EQ(settings->getLanguageCode(), c.code) << c.locale;
        EXPECT_EQ(settings->getUnitName(UNIT_N_M), QString::fromUtf8(c.torqueName)) << c.locale;
        EXPECT_EQ(settings->getUnitTypeName(UNIT_TYPE_TORQUE_RATE), QString::fromUtf8(c.torqueRateTypeName))
            << c.locale;
        EXPECT_EQ(settings->getUnitTypeName(UNIT_TYPE_PULSE), QString::fromUtf8(c.pulseTypeName)) << c.locale;
        EXPECT_EQ(settings->getUnitNameByType(UNIT_TYPE_PULSE), QStringLiteral("P")) << c.locale;
    }
    // The last row left English active, so French is chosen again before a translated language
    // name is expected.
    settings->changeLanguage(QStringLiteral("fr-FR"));
    QString name;
    int code = 0;
    EXPECT_TRUE(SoftSettings::getLanguageName(QStringLiteral("ja-JP"), name, code));
    EXPECT_EQ(name, QStringLiteral("Japonais"));
    EXPECT_EQ(code, 7);
    // The unit names follow the current units: ft.lb over degrees for the torque rate.
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    EXPECT_EQ(settings->getUnitNameByType(UNIT_TYPE_TORQUE_RATE), QStringLiteral("ft.lb (fr)/deg (fr)"));
}

TEST(SoftSettings, WithoutAnEnglishTranslatorTheChoiceIsStillEnglish)
{
    TranslationFolder folder(std::vector<std::pair<const char*, const char*>>{{"fr-FR.qm", "fr-FR.qm"}});
    Settings* settings = Settings::getInstance();
    QSignalSpy changed(settings, &SoftSettings::languageChanged);
    // Neither it-IT nor the fallback en-US has a file here. The language still becomes en-US, but
    // no signal is sent and the unit names stay untranslated keys.
    settings->changeLanguage(QStringLiteral("it-IT"));
    EXPECT_EQ(settings->getLanguage(), QStringLiteral("en-US"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(settings->getUnitName(UNIT_N_M), QStringLiteral("DCT_MOT_N_DOT_M"));
}

TEST(SoftSettings, LanguageNames)
{
    apptest::application();
    // No translation folder is set up, so some names are expected as bare keys. The French literal
    // is split because a hex escape takes in every hex digit after it: the "a" of "ais" would
    // otherwise join \xa7. The "o" after \xb1 is no hex digit, so the Spanish one needs no split.
    const struct {
        const char* locale;
        const char* name;
        int code;
    } cases[] = {{"en-US", "English", 1},
                 {"fr-FR",
                  "Fran\xc3\xa7"
                  "ais",
                  2},
                 {"es-ES", "Espa\xc3\xb1ol", 3},
                 {"pl-PL", "Polsku", 9},
                 {"pt-BR", "Brazil", 13},
                 {"ko-KR", "DCT_MOT_KOREAN", 14},
                 {"cs-CZ", "DCT_MOT_CZECH", 16},
                 {"hu-HU", "Magyar", 18},
                 {"sk-SK", "DCT_MOT_SLOVAKIAN", 21}};
    for (const auto& c : cases) {
        QString name;
        int code = 0;
        EXPECT_TRUE(Utils::getLanguageName(QLatin1String(c.locale), name, code)) << c.locale;
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.locale;
        EXPECT_EQ(code, c.code) << c.locale;
    }
    // The lookup is exact and case-sensitive. On failure both output arguments must keep their
    // values, which the preset "kept" and 99 make visible.
    for (const char* unknown : {"en-us", "EN-US", "en", "", "xx-XX"}) {
        QString name = QStringLiteral("kept");
        int code = 99;
        EXPECT_FALSE(Utils::getLanguageName(QLatin1String(unknown), name, code)) << unknown;
        EXPECT_EQ(name, QStringLiteral("kept"));
        EXPECT_EQ(code, 99);
    }
}

TEST(SoftSettings, TorqueConversionsFollowTheTorqueUnit)
{
    apptest::application();
    Settings* settings = Settings::getInstance();
    // Inputs are in N.m: 10 becomes 1000 N.cm. A torque rate scales by its torque part alone, so 2
    // becomes 200, while time and angle pass through unchanged.
    const struct {
        eUnit torqueUnit;
        eUnitType type;
        double value;
        double expected;
    } cases[] = {
        {UNIT_N_CM, UNIT_TYPE_TIME, 10.0, 10.0},
        {UNIT_N_CM, UNIT_TYPE_TORQUE, 10.0, 1000.0},
        {UNIT_N_CM, UNIT_TYPE_TORQUE_RATE, 2.0, 200.0},
        {UNIT_N_CM, UNIT_TYPE_ANGLE, 2.0, 2.0},
        {UNIT_FT_LB, UNIT_TYPE_TORQUE, 10.0, 7.3756},
        {UNIT_IN_LB, UNIT_TYPE_TORQUE, 1.0, 8.85074},
        {UNIT_KG_M, UNIT_TYPE_TORQUE, 1.0, 0.10197162129779283},
        {UNIT_KG_CM, UNIT_TYPE_TORQUE, 1.0, 10.197162129779283},
        {UNIT_OZ_IN, UNIT_TYPE_TORQUE, 1.0, 141.61192},
        {UNIT_DN_M, UNIT_TYPE_TORQUE, 1.5, 15.0},
        {UNIT_N_M, UNIT_TYPE_TORQUE, 3.25, 3.25},
    };
    for (const auto& c : cases) {
        settings->changeUnit(UNIT_TYPE_TORQUE, c.torqueUnit);
        EXPECT_DOUBLE_EQ(settings->convertValueByType(c.value, c.type), c.expected) << c.torqueUnit << " " << c.type;
        // Checking the second element shows that the in-place conversion goes beyond the first.
        double values[2] = {c.value, c.value};
        settings->convertValuesByType(values, 2, c.type);
        EXPECT_DOUBLE_EQ(values[1], c.expected);
        // The static form takes the unit as an argument and must agree with the two calls that use
        // the current unit.
        EXPECT_DOUBLE_EQ(SoftSettings::convertValueToUnit(c.value, c.type, c.torqueUnit), c.expected);
    }
    // A unit that measures no torque converts to 0.
    EXPECT_EQ(TorqueUnit::toTorqueUnit(UNIT_RPM), TORQUE_UNIT_NONE);
    EXPECT_DOUBLE_EQ(TorqueUnit::convertTorque(5.0, UNIT_AMPERE), 0.0);
    // Without a TranslationFolder nothing else here drops the shared instance, and the unit chosen
    // last would carry over to the next test.
    Settings::deleteInstance();
}

TEST(SoftSettings, TorqueUnitCodesSelectTheirUnit)
{
    apptest::application();
    Settings* settings = Settings::getInstance();
    // The codes are plain integers, so renumbering the enum makes this test fail.
    const struct {
        int code;
        eUnit unit;
    } cases[] = {{0, UNIT_N_M},   {1, UNIT_FT_LB}, {2, UNIT_IN_LB}, {3, UNIT_KG_M},
                 {4, UNIT_KG_CM}, {5, UNIT_OZ_IN}, {6, UNIT_DN_M},  {7, UNIT_N_CM}};
    for (const auto& c : cases) {
        settings->changeTorqueUnit(static_cast<Enum_TorqueUnit>(c.code));
        EXPECT_EQ(settings->getUnitByType(UNIT_TYPE_TORQUE), c.unit) << c.code;
        EXPECT_EQ(static_cast<int>(settings->getTorqueUnit()), c.code);
    }
    // TORQUE_UNIT_NONE leaves the current unit alone. The N.cm expected next is the one set by the
    // loop's last row, code 7, so reordering the rows changes this expectation.
    settings->changeTorqueUnit(TORQUE_UNIT_NONE);
    EXPECT_EQ(settings->getUnitByType(UNIT_TYPE_TORQUE), UNIT_N_CM);
    Settings::deleteInstance();
}

} // namespace
