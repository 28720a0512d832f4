// The column vocabulary of the result views: the key of every column number and back, the columns a profile
// lays out and their order, which columns are filterable, and the header texts: translated in the paged model's
// context, with the user's current unit, and their line breaks.
#include "resultmodels/ProfileColumns.h"

#include "LoadedSettings.h"

#include "ResultModelsTestApplication.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QTranslator>

#include <functional>

namespace profilecolumnstest {

using resultmodelstest::ensureApplication;

// English texts of the header keys, answered in the paged model's context only (any other context falls back
// to the key, which the expectations would show).
class HeaderTranslator : public QTranslator {
public:
    // Fills the texts first and installs itself last, so an instance is active from construction
    // to destruction. The application has to exist by then, which is why the header test calls
    // ensureApplication before it creates a translator.
    HeaderTranslator()
        : m_texts{{"DCT_MOT_RESULTS", "Results"},
                  {"DCT_MOT_SYSTEM_SERIAL_NUMBER", "System serial number"},
                  {"DCT_MOT_IDENTIFIERS_SZ15", "Identifier"},
                  {"DCT_MOT_PULSE", "Pulse"},
                  {"DCT_MOT_PULSE_MAX", "Pulse max"},
                  {"DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS", "Torque (control)"},
                  {"DCT_MOT_TORQUERATE_MAX", "Torque rate max"},
                  {"DCT_MOT_A0_TORQUE_RATE", "A0 torque rate"},
                  {"DCT_MOT_CONTROLLING_TRANSDUCER", "Controlling transducer"},
                  {"DCT_MOT_OFFSET", "Offset"},
                  {"DCT_MOT_2TORQUE_MIN", "Torque 2 min"},
                  {"DCT_MOT_OVERALL_TIME", "Overall time"},
                  {"DCT_MOT_CURRENT_MIN", "Current min"},
                  {"DCT_MOT_MONITOR_ANGLE2PART1_INTERV_MAX", "Angle 2 part 1 max"},
                  {"DCT_MOT_TORQUE_MAXWIN1", "Maximum torque in window 1"}}
    {
        QCoreApplication::installTranslator(this);
    }
    // Takes the translator out of the application while m_texts still exists; the member is
    // destroyed only after this body has run.
    ~HeaderTranslator() override { QCoreApplication::removeTranslator(this); }
    HeaderTranslator(const HeaderTranslator&) = delete;
    HeaderTranslator& operator=(const HeaderTranslator&) = delete;

    // A QTranslator that has loaded no file reports itself as empty, and installTranslator then
    // returns false. The texts here come from a hash, so the answer has to be given by hand.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string means "no translation here": Qt goes on to the next translator and in the
        // end returns the source text, the key itself. A key missing from m_texts takes the same
        // way, because value() then gives a null string.
        if (qstrcmp(context, "ProfileResultTreeModel") != 0)
            return QString();
        return m_texts.value(QLatin1String(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};

// Every column number with its key; the columns of the row data have none.
const QHash<int, QString>& expectedKeys()
{
    // Built once, on the first call, and shared by the tests through the returned reference.
    static const QHash<int, QString> keys = [] {
        // The numbers run from 0 to 95, with twelve gaps: 10, 12, 17, 19, 20, 26 to 28, 32 to 34
        // and 84. A lookup of a gap gives an empty string, which the tests take as "no key".
        QHash<int, QString> table{{0, "res_resNum"},
                                  {1, "res_date"},
                                  {2, "res_time"},
                                  {3, "res_date_time"},
                                  {4, "res_type"},
                                  {5, "res_status"},
                                  {6, "ctrl_factory"},
                                  {7, "ctrl_assemblyLine"},
                                  {8, "ctrl_workingArea"},
                                  {9, "ControllerName"},
                                  {11, "ctrl_type"},
                                  {13, "ctrl_MAC"},
                                  {14, "ctrl_serial"},
                                  {15, "ctrl_IP"},
                                  {16, "res_tuID"},
                                  {18, "res_apNum"},
                                  {21, "res_psetNum"},
                                  {22, "PsetName"},
                                  {23, "step"},
                                  {24, "spindle"},
                                  {25, "Serial"},
                                  {29, "stepStatus"},
                                  {30, "spindleStatus"},
                                  {31, "stopSRC"},
                                  {35, "MONITOR_ANGLE"},
                                  {36, "MONITOR_TORQUE"},
                                  {37, "MONITOR_ANGLE_ADDITIONAL"},
                                  {38, "MONITOR_TORQUE_ADDITIONAL"},
                                  {39, "MONITOR_CONTROLLING_TRANSDUCER"},
                                  {40, "MONITOR_CURRENT"},
                                  {41, "MONITOR_ANGLE2VS1"},
                                  {42, "MONITOR_ANGLE2PART1"},
                                  {43, "MONITOR_ANGLE2PART2"},
                                  {44, "MONITOR_TORQUE2VS1"},
                                  {45, "MONITOR_MAXTORQUEWIN1"},
                                  {46, "MONITOR_MAXTORQUEWIN2"},
                                  {47, "MONITOR_OVERALLANGLE"},
                                  {48, "MONITOR_OVERALLTIME"},
                                  {49, "MONITOR_RUNDOWNANGLE"},
                                  {50, "MONITOR_TIME"},
                                  {51, "MONITOR_TORQUERATE"},
                                  {52, "MONITOR_ANGLE_OFFSET"},
                                  {53, "MONITOR_A0_TORQUERATE"},
                                  {54, "MONITOR_PULSE"},
                                  {83, "torqueOffset"},
                                  {95, "curves_selection"}};
        // The limits: lower 55 to 68, upper 69 to 82, in this order of kinds.
        const char* limited[] = {"ANGLE",       "TORQUE",       "CURRENT",       "ANGLE2VS1",     "ANGLE2PART1",
                                 "ANGLE2PART2", "TORQUE2VS1",   "MAXTORQUEWIN1", "MAXTORQUEWIN2", "OVERALLANGLE",
                                 "OVERALLTIME", "RUNDOWNANGLE", "TIME",          "TORQUERATE"};
        // A kind's lower and upper limits lie 14 numbers apart. TORQUE, at i = 1, gets 56 for its
        // minimum and 70 for its maximum; TORQUERATE, at i = 13, gets 68 and 82. Reordering the
        // names above would shift both numbers.
        for (int i = 0; i < 14; ++i) {
            table.insert(55 + i, QStringLiteral("MONITOR_%1_INTERV_MIN").arg(QLatin1String(limited[i])));
            table.insert(69 + i, QStringLiteral("MONITOR_%1_INTERV_MAX").arg(QLatin1String(limited[i])));
        }
        // The identifiers count from 1, so res_tightCode1 is column 85 and res_tightCode10 is
        // column 94.
        for (int n = 1; n <= 10; ++n)
            table.insert(84 + n, QStringLiteral("res_tightCode%1").arg(n));
        return table;
    }();
    return keys;
}

TEST(ProfileColumnsTest, EveryColumnHasItsKeyAndEachKeyItsColumn)
{
    // Starts one below the first number and ends one above the last, so that out-of-range columns
    // are asked for too. They and the gaps are expected to give an empty key.
    for (int column = -1; column <= 96; ++column) {
        const QString key = expectedKeys().value(column);
        EXPECT_EQ(ProfileColumns::keyOf(column), key) << column;
        // Only a column with a key can be looked up backwards; the empty key belongs to no column
        // and is expected to give -1 below.
        if (!key.isEmpty()) {
            EXPECT_EQ(ProfileColumns::columnOfKey(key), column) << key.toStdString();
        }
    }
    // 96 numbers less the twelve gaps. This checks the expectation table itself: a number entered
    // twice in it would collapse into one entry and show up here.
    EXPECT_EQ(expectedKeys().size(), 96 - 12);
    // The identifiers stop at 1 and 10, the pulse has no limit columns although it has limit
    // headers, and the comparison of keys is case sensitive.
    for (const char* stranger : {"", "res_tightCode0", "res_tightCode11", "MONITOR_PULSE_INTERV_MIN", "RES_RESNUM"})
        EXPECT_EQ(ProfileColumns::columnOfKey(QLatin1String(stranger)), -1) << stranger;
}

TEST(ProfileColumnsTest, FilterableColumns)
{
    // Column 10 is filterable although it has no key, so this property can't be derived from the
    // key table. Keyed columns such as the controller's name (9) and serial (14) are not
    // filterable.
    QSet<int> filterable{0, 1, 2, 3, 6, 7, 8, 10, 11, 13, 15, 16, 18, 21};
    // All ten identifier columns are filterable.
    for (int column = 85; column <= 94; ++column)
        filterable.insert(column);
    for (int column = -1; column <= 96; ++column)
        EXPECT_EQ(ProfileColumns::isFilterableColumn(column), filterable.contains(column)) << column;
}

sCustomViewProfile emptyProfile()
{
    // Clears the flags that the struct switches on by default. The others, such as those for the
    // factory, the tolerance and the identifiers, are left as constructed and count on being off.
    // A new flag that defaults to on must be cleared here as well, or its column would turn up in
    // the cases that start from this profile, "nothing" first of all.
    sCustomViewProfile profile;
    profile.bShowTighteningUnit = profile.bShowPsetID = profile.bShowPsetName = profile.bShowResultID = false;
    profile.bShowResultDate = profile.bShowResultTime = profile.bShowResultStatus = profile.bShowStepStatus = false;
    profile.bShowSpindle = profile.bShowToolSerial = profile.bShowStopSrc = profile.bShowStep = false;
    profile.bShowCurveSelection = false;
    // Iterates by reference, since a copy would leave the profile's own flags unchanged.
    for (bool& shown : profile.bShowValues)
        shown = false;
    return profile;
}

// The monitoring flags by their place in the profile.
enum { kTorque = 0, kAngle = 1, kTorqueAdditional = 2, kCurrent = 5, kPulse = 19 };

TEST(ProfileColumnsTest, ProfilesLayOutTheirColumnsInTheViewsOrder)
{
    struct Case {
        const char* name;
        // Applied to an empty profile, so the expected columns come from the flags set here alone.
        // The last two cases assign a default-constructed profile over it first.
        std::function<void(sCustomViewProfile&)> set;
        // The expected column numbers in display order; the comparison is sensitive to order.
        QList<int> columns;
    };
    const QList<Case> cases{
        {"nothing", [](sCustomViewProfile&) {}, {}},
        {"result number: type first, number later", [](sCustomViewProfile& p) { p.bShowResultID = true; }, {4, 0}},
        {"spindle: status early, number later", [](sCustomViewProfile& p) { p.bShowSpindle = true; }, {30, 24}},
        {"controller name: type then name", [](sCustomViewProfile& p) { p.bShowControllerName = true; }, {11, 9}},
        {"torque, its offset, then its limits",
         [](sCustomViewProfile& p) {
             // The offset (83) stands between the torque value (36) and its limits, minimum (56)
             // before maximum (70).
             p.bShowValues[kTorque] = true;
             p.bShowTorqueOffset = true;
             p.bShowTolerance = true;
         },
         {36, 83, 56, 70}},
        {"the offset alone", [](sCustomViewProfile& p) { p.bShowTorqueOffset = true; }, {83}},
        {"the offset with tolerance but no torque",
         [](sCustomViewProfile& p) {
             // The offset depends on its own flag only, while the limits need both the tolerance
             // flag and the monitoring flag of their kind. Without the torque flag, 56 and 70 stay
             // away.
             p.bShowTorqueOffset = true;
             p.bShowTolerance = true;
         },
         {83}},
        {"tolerance without a monitoring flag", [](sCustomViewProfile& p) { p.bShowTolerance = true; }, {}},
        {"limits only with tolerance",
         [](sCustomViewProfile& p) { p.bShowValues[kAngle] = p.bShowValues[kCurrent] = p.bShowValues[kPulse] = true; },
         {35, 40, 54}},
        {"a kind without limits keeps its single column",
         [](sCustomViewProfile& p) {
             // The additional torque has no limit columns in the key table, so the tolerance flag
             // adds nothing to 38.
             p.bShowValues[kTorqueAdditional] = true;
             p.bShowTolerance = true;
         },
         {38}},
        {"identifiers in their order",
         [](sCustomViewProfile& p) { p.bShowTightCodes[9] = p.bShowTightCodes[0] = p.bShowTightCodes[2] = true; },
         {85, 87, 94}},
        {"the struct's defaults",
         [](sCustomViewProfile& p) { p = sCustomViewProfile(); },
         {4, 5, 95, 30, 29, 0, 1, 2, 21, 22, 23, 31, 36, 35, 16, 24, 25}},
        {"everything",
         [](sCustomViewProfile& p) {
             // With every flag on, the list holds 84 entries: each column that has a key, exactly
             // once. A monitoring value is followed directly by its limits where it has any, as in
             // 40, 57, 71. A new column needs a place in this list as well as in expectedKeys().
             p = sCustomViewProfile();
             p.bShowFactory = p.bShowAssemblyLine = p.bShowStation = p.bShowControllerName = true;
             p.bShowControllerMAC = p.bShowControllerSerial = p.bShowControllerIP = p.bShowAPID = true;
             p.bShowResultDateTime = p.bShowTorqueOffset = p.bShowTolerance = true;
             for (bool& shown : p.bShowValues)
                 shown = true;
             for (bool& shown : p.bShowTightCodes)
                 shown = true;
         },
         {4,  5,  95, 30, 29, 0,  1,  2,  3,  21, 18, 22, 23, 31, 36, 83, 56, 70, 35, 55, 69,
          38, 37, 39, 6,  7,  8,  11, 9,  13, 14, 15, 16, 24, 25, 85, 86, 87, 88, 89, 90, 91,
          92, 93, 94, 40, 57, 71, 41, 58, 72, 42, 59, 73, 43, 60, 74, 44, 61, 75, 45, 62, 76,
          46, 63, 77, 47, 64, 78, 48, 65, 79, 49, 66, 80, 50, 67, 81, 51, 68, 82, 52, 53, 54}},
    };
    for (const Case& c : cases) {
        sCustomViewProfile profile = emptyProfile();
        c.set(profile);
        // Whatever the lists held before is gone.
        QStringList keys{QStringLiteral("stale")};
        QList<Enum_ProfileColumn> columns{PROFILE_COL_LAST_STEP};
        // Both lists are filled in parallel: keys[i] is the key of columns[i].
        ProfileColumns::setupColumns(profile, keys, columns);
        // Copied into plain integers so that the result can be compared with the expected numbers.
        QList<int> numbers;
        for (Enum_ProfileColumn column : columns)
            numbers << column;
        EXPECT_EQ(numbers, c.columns) << c.name;
        // The loop below indexes both lists by the size of one, so a difference in size has to end
        // the test here.
        ASSERT_EQ(keys.size(), columns.size()) << c.name;
        for (int i = 0; i < keys.size(); ++i)
            EXPECT_EQ(keys[i], expectedKeys().value(columns[i])) << c.name << " at " << i;
    }
}

TEST(ProfileColumnsTest, HeaderLineBreaks)
{
    // With one or two blanks, each becomes a break, wherever it stands. From three blanks on there
    // are at most two breaks: at the first blank from position 8 on, then at the first remaining
    // blank from position 16 on. "Maximum torque in window 1 (N.m)" has blanks at 7, 14, 17, 24
    // and 26 and so breaks at 14 and 17.
    const QList<QPair<QString, QString>> cases{
        {"", ""},
        {"Results", "Results"},
        {"Tool status", "Tool\nstatus"},
        {"Angle 2 vs", "Angle\n2\nvs"},
        // Blanks at 6, 16 and 19: breaks at 16 and 19, the first blank stays.
        {"abcdef ghijklmno ab cd", "abcdef ghijklmno\nab\ncd"},
        // Blanks at 3, 9 and 18: breaks at 9 and 18.
        {"abc defgh ijklmnop qrs", "abc defgh\nijklmnop\nqrs"},
        // A blank at position 8 itself breaks; none at 16 or after.
        {"a b cdef ghij", "a b cdef\nghij"},
        // Three blanks, all before 8: nothing breaks.
        {"a b c d", "a b c d"},
        // The second break is searched in the text after the first: a break at 16 is no blank any more.
        {"Maximum torque in window 1 (N.m)", "Maximum torque\nin\nwindow 1 (N.m)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileColumns::withLineBreaks(c.first), c.second) << c.first.toStdString();
}

TEST(ProfileColumnsTest, HeaderTextsAreTranslatedWithTheCurrentUnit)
{
    // Needed before the translator below, which installs itself into the application.
    ensureApplication();
    apptest::LoadedSettings settings;
    HeaderTranslator translator;
    // The torque unit is set to foot-pounds here and to newton metres at the end, so a header with
    // a fixed unit would fail at one of the two.
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    // The unit names are read from the settings, so the expectations don't depend on how a unit is
    // spelled.
    const QString torque = settings->getUnitName(UNIT_FT_LB);
    const QString angle = settings->getUnitName(settings->getUnitByType(UNIT_TYPE_ANGLE));
    const QString time = settings->getUnitName(settings->getUnitByType(UNIT_TYPE_TIME));
    const QString current = settings->getUnitName(settings->getUnitByType(UNIT_TYPE_CURRENT));
    // With an empty name, the expectations would accept a header with nothing between its
    // parentheses.
    ASSERT_FALSE(torque.isEmpty() || angle.isEmpty() || time.isEmpty() || current.isEmpty());
    // A blank inside a unit name would count as a possible break. "Offset (a b)" has two blanks
    // and would break at both, which the expected texts don't allow for.
    ASSERT_FALSE(torque.contains(QLatin1Char(' ')) || angle.contains(QLatin1Char(' ')));

    // The unit is added before the lines are broken, so it counts for the positions. "Angle 2 part
    // 1 max (...)" has blanks at 5, 7, 12, 14 and 18 and breaks at 12 and 18. The torque rates
    // combine two units, torque over angle. Identifier headers append the number to one shared
    // text, and only 1 to 10 without a leading zero are accepted.
    const QList<QPair<const char*, QString>> cases{
        {"res_resNum", "Results"},
        {"ctrl_serial", "System\nserial\nnumber"},
        {"res_tightCode1", "Identifier\n1"},
        {"res_tightCode10", "Identifier\n10"},
        {"MONITOR_PULSE", "Pulse\n(P)"},
        {"MONITOR_PULSE_INTERV_MAX", "Pulse\nmax\n(P)"},
        {"MONITOR_TORQUE", "Torque\n(control)\n(" + torque + ")"},
        {"torqueOffset", "Offset\n(" + torque + ")"},
        {"MONITOR_2TORQUE_INTERV_MIN", "Torque 2\nmin (" + torque + ")"},
        {"MONITOR_TORQUERATE_INTERV_MAX", "Torque rate\nmax (" + torque + "/" + angle + ")"},
        {"MONITOR_A0_TORQUERATE", "A0 torque\nrate (" + torque + "/" + angle + ")"},
        {"MONITOR_ANGLE2PART1_INTERV_MAX", "Angle 2 part\n1 max\n(" + angle + ")"},
        {"MONITOR_OVERALLTIME", "Overall\ntime\n(" + time + ")"},
        {"MONITOR_CURRENT_INTERV_MIN", "Current\nmin\n(" + current + ")"},
        {"MONITOR_MAXTORQUEWIN1", "Maximum torque\nin\nwindow 1 (" + torque + ")"},
        // No unit for the controlling transducer.
        {"MONITOR_CONTROLLING_TRANSDUCER", "Controlling\ntransducer"},
        // Keys outside the tables.
        {"", ""},
        {"nothing", ""},
        {"res_tightCode0", ""},
        {"res_tightCode11", ""},
        {"res_tightCode01", ""},
        {"MONITOR_TORQUE_ADDITIONAL_INTERV_MIN", ""},
        {"MONITOR_PULSE_INTERV_MINX", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileColumns::headerText(QLatin1String(c.first)), c.second) << c.first;

    // On one line, as the exports write it, the pulse header ends with its unit.
    EXPECT_TRUE(ProfileColumns::headerText(QStringLiteral("MONITOR_PULSE"))
                    .replace(QLatin1Char('\n'), QLatin1Char(' '))
                    .endsWith(QLatin1String(" (P)")));
    // The unit is the one chosen now.
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);
    // The same key was already asked for under the former unit, so a text kept from that call
    // would fail here.
    EXPECT_EQ(ProfileColumns::headerText(QStringLiteral("torqueOffset")),
              "Offset\n(" + settings->getUnitName(UNIT_N_M) + ")");
}

// Every key of the tables and every further limit key has a header.
TEST(ProfileColumnsTest, EveryKeyHasAHeader)
{
    // HeaderTranslator is not installed in this test. A text without a translation falls back to
    // its key, so the test shows that a header exists, not how it reads.
    ensureApplication();
    apptest::LoadedSettings settings;
    QStringList keys = expectedKeys().values();
    // These limit keys have headers but no column number, so expectedKeys() doesn't contain them.
    for (const char* extra : {"MONITOR_2ANGLE_INTERV_MIN", "MONITOR_2ANGLE_INTERV_MAX", "MONITOR_2TORQUE_INTERV_MIN",
                              "MONITOR_2TORQUE_INTERV_MAX", "MONITOR_PULSE_INTERV_MIN", "MONITOR_PULSE_INTERV_MAX"})
        keys << QLatin1String(extra);
    for (const QString& key : keys) {
        // The order of the keys is that of a hash and doesn't matter, because each key is checked
        // by itself and a failure names it.
        const QString header = ProfileColumns::headerText(key);
        EXPECT_FALSE(header.isEmpty()) << key.toStdString();
    }
}

} // namespace profilecolumnstest
