// The spindle panel's layout rules as tables: the torque table's rows by strategy, digital wrench and offset;
// the tool families and result kinds that show "---"; value status colours and style sheets; the status and
// report pictures; the monitoring rows' keys, units and number formats, and which of them show.
#include "resultwindows/SpindlePanelRules.h"

#include <QColor>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace spindlepanelrulestest {

namespace {

using Rules = SpindlePanelRules;

// The expected layout is additive: four basic rows, two more when the offset is not zero, and four
// more for a prevailing strategy without a digital wrench. With prevailing true, no wrench and
// offset 2.0 that gives 4 + 4 + 2 = 10 rows.
TEST(SpindlePanelRules, TorqueTableRowsFollowStrategyWrenchAndOffset)
{
    const struct {
        bool prevailing;
        bool wrench;
        // Only zero counts as no offset. The sign does not matter, so -0.25 must give the same
        // layout as 1.5.
        double offset;
        int rows;
        // Row indices count from 0, and -1 stands for a row that the layout does not have.
        int offsetRow;
        // Minimum, mean and maximum, in that order. An offset takes row 5 and pushes them down by
        // one, from 5, 6, 7 to 6, 7, 8, so code that fills the table has to take the indices from
        // the layout and not from constants.
        int prevailingRows[3];
        QList<int> legend;
    } cases[] = {
        {false, false, 0.0, 4, -1, {-1, -1, -1}, {}},
        {false, false, 1.5, 6, 5, {-1, -1, -1}, {4, 5}},
        {false, false, -0.25, 6, 5, {-1, -1, -1}, {4, 5}},
        {true, false, 0.0, 8, -1, {5, 6, 7}, {4, 6, 7, 8}},
        // Offset and prevailing rows: ten rows, the last one empty.
        {true, false, 2.0, 10, 5, {6, 7, 8}, {4, 5, 6, 7, 8}},
        // A digital wrench shows no prevailing rows.
        {true, true, 0.0, 4, -1, {-1, -1, -1}, {}},
        {true, true, 2.0, 6, 5, {-1, -1, -1}, {4, 5}},
        {false, true, 2.0, 6, 5, {-1, -1, -1}, {4, 5}},
    };
    for (const auto& c : cases) {
        // The EXPECT macros let the loop go on after a failure, so the trace is what tells which
        // case failed.
        SCOPED_TRACE(testing::Message() << c.prevailing << c.wrench << " offset " << c.offset);
        const Rules::TorqueLayout layout = Rules::torqueLayout(c.prevailing, c.wrench, c.offset);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.offsetRow, c.offsetRow);
        EXPECT_EQ(layout.prevailingMinRow, c.prevailingRows[0]);
        EXPECT_EQ(layout.prevailingMeanRow, c.prevailingRows[1]);
        EXPECT_EQ(layout.prevailingMaxRow, c.prevailingRows[2]);
        EXPECT_EQ(layout.legendRows, c.legend);
    }
}

// Two independent reasons hide the measured values: the tool family, which counts for result lines
// only, and the batch kinds, which count for lines and tree items alike. Each loop holds the other
// reason neutral, and both run one value past the listed ones at either end, so that -1 and 12 or
// 7 are seen to fall in no group.
TEST(SpindlePanelRules, FamiliesAndKindsThatShowDashes)
{
    // Families 4, 6, 7, 9 and 11 measure nothing; 4 and 11 also hide the angle table.
    for (int family = -1; family <= 12; ++family) {
        SCOPED_TRACE(family);
        const bool noMeasures = family == 4 || family == 6 || family == 7 || family == 9 || family == 11;
        EXPECT_EQ(Rules::isFamilyWithoutMeasures(family), noMeasures);
        // Families 6, 7 and 9 lose their measured values but keep the angle table, so the two
        // predicates cannot be merged.
        EXPECT_EQ(Rules::familyHidesAngleTable(family), family == 4 || family == 11);
        // A line of such a family shows "---" for the measured values; a tree item (no line) does not.
        EXPECT_EQ(Rules::measuredValuesShown(true, family, 1), !noMeasures);
        // Kind 1 is no batch kind, so the family alone decides here.
        EXPECT_TRUE(Rules::measuredValuesShown(false, family, 1));
    }
    for (int kind = -1; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        const bool batch = kind >= 3 && kind <= 6;
        EXPECT_EQ(Rules::isBatchKind(kind), batch);
        EXPECT_EQ(Rules::measuredValuesShown(true, 0, kind), !batch);
        // Unlike the family rule, this one does not depend on the first argument: kind 3 hides the
        // values of a tree item too.
        EXPECT_EQ(Rules::measuredValuesShown(false, 0, kind), !batch);
    }

    // Limits are hidden only when both are zero. One zero is a real limit, as in 0..5 or -3..0,
    // and equal limits such as 2..2 still show.
    const struct {
        double lower;
        double upper;
        // Matters to the angle limits alone: 1..9 with strategy 5 shows torque limits but no angle
        // limits. Strategy 8 lies between the prevailing codes 7 and 9 and still shows both, so a
        // range check from 5 to 9 would be wrong.
        int strategy;
        bool torque;
        bool angle;
    } limits[] = {
        {0.0, 0.0, 0, false, false},
        {0.0, 5.0, 0, true, true},
        {-3.0, 0.0, 1, true, true},
        {2.0, 2.0, 11, true, true},
        // The prevailing strategies show no angle limits.
        {1.0, 9.0, 5, true, false},
        {1.0, 9.0, 6, true, false},
        {1.0, 9.0, 7, true, false},
        {1.0, 9.0, 9, true, false},
        {1.0, 9.0, 8, true, true},
        {1.0, 9.0, -1, true, true},
    };
    for (const auto& l : limits) {
        SCOPED_TRACE(testing::Message() << l.lower << ".." << l.upper << " strategy " << l.strategy);
        EXPECT_EQ(Rules::torqueLimitsShown(l.lower, l.upper), l.torque);
        EXPECT_EQ(Rules::angleLimitsShown(l.lower, l.upper, l.strategy), l.angle);
    }
}

TEST(SpindlePanelRules, StatusColoursAndStyleSheets)
{
    // The same status is expressed twice, as colours and as a style sheet, and both must change
    // together. Names differ between the two: Qt::green is full green, which style sheets call
    // lime, while their green is darker.
    const struct {
        int status;
        QColor background;
        // A default QColor is invalid and means that the status asks for no text colour of its
        // own. Only the dark backgrounds, red and black, ask for white.
        QColor text;
        // Compared as a whole string, so blanks and the line break count.
        const char* styleSheet;
        // True for 1 to 4 after the reduction to a byte: 259 has a status because it reads as 3,
        // while 255 and 5 have none and fall back to grey.
        bool shown;
    } cases[] = {
        {1, QColor(Qt::yellow), QColor(), "background-color : yellow", true},
        {2, QColor(Qt::green), QColor(), "background-color : lime", true},
        {3, QColor(Qt::red), QColor(Qt::white), "color : white;\nbackground-color : red", true},
        {4, QColor(0, 0, 0), QColor(Qt::white), "color : white;\nbackground-color : black", true},
        {0, QColor(Qt::gray), QColor(), "background-color : grey", false},
        {-1, QColor(Qt::gray), QColor(), "background-color : grey", false},
        // Stored as a byte: 255 reads as -1, 259 as 3.
        {255, QColor(Qt::gray), QColor(), "background-color : grey", false},
        {259, QColor(Qt::red), QColor(Qt::white), "color : white;\nbackground-color : red", true},
        {5, QColor(Qt::gray), QColor(), "background-color : grey", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(Rules::valueBackground(c.status), c.background);
        EXPECT_EQ(Rules::valueTextColour(c.status), c.text);
        EXPECT_EQ(Rules::statusStyleSheet(c.status), QString::fromLatin1(c.styleSheet));
        EXPECT_EQ(Rules::hasStatus(c.status), c.shown);
    }
}

TEST(SpindlePanelRules, StatusAndReportPictures)
{
    const QString step = QStringLiteral(":/img/icones/step.png");
    const QString stepOk = QStringLiteral(":/img/icones/stepOk.png");
    const QString spindle = QStringLiteral(":/img/icones/spindle.png");
    const QString spindleOk = QStringLiteral(":/img/icones/spindleOk.png");
    const QString white = QStringLiteral(":/img/icones/spindleWhite.png");
    // Kinds 3 to 6 give the white picture whatever the statuses are. For the others the tool
    // status decides, and only -3 hands over to the step status: {1, -3, 1} gives stepOk, but {1,
    // 0, 1} gives no picture although the step status is 1.
    const struct {
        int kind;
        int toolStatus;
        int stepStatus;
        QString picture;
    } rows[] = {
        {1, 1, -1, spindleOk}, {1, -1, 1, spindle}, {2, 0, 1, QString()},  {1, 2, 1, QString()},
        {1, -3, -1, step},     {1, -3, 1, stepOk},  {1, -3, 0, QString()}, {3, 1, 1, white},
        {4, -3, 1, white},     {5, -1, 1, white},   {6, 0, 0, white},      {7, 1, 1, spindleOk},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.kind << " " << r.toolStatus << " " << r.stepStatus);
        EXPECT_EQ(Rules::rowStatusPicture(r.kind, r.toolStatus, r.stepStatus), r.picture);
    }
    // Tree items choose by type instead of by a tool status of -3: type 4 reads the tool status,
    // the other types here read the step status. So {3, 1, -1} gives the plain step picture
    // despite tool status 1.
    const struct {
        int itemType;
        int toolStatus;
        int stepStatus;
        QString picture;
    } items[] = {
        {4, 1, -1, spindleOk}, {4, -1, 1, spindle}, {4, 0, 1, QString()},
        {3, 1, -1, step},      {1, -1, 1, stepOk},  {0, 1, 0, QString()},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(testing::Message() << i.itemType << " " << i.toolStatus << " " << i.stepStatus);
        EXPECT_EQ(Rules::itemStatusPicture(i.itemType, i.toolStatus, i.stepStatus), i.picture);
    }
    // Stands for the picture already on display. With a first argument of -1, a second argument of
    // 3 or 6 must hand it back unchanged, while 1 replaces it; a first argument of 0 or 3 clears
    // it.
    const QString shown = QStringLiteral(":/img/icones/ok.png");
    EXPECT_EQ(Rules::reportPicture(1, 1, shown), QStringLiteral(":/img/icones/checkOK.png"));
    EXPECT_EQ(Rules::reportPicture(1, 4, shown), QStringLiteral(":/img/icones/checkOK.png"));
    EXPECT_EQ(Rules::reportPicture(-1, 1, shown), QStringLiteral(":/img/icones/nok.png"));
    EXPECT_EQ(Rules::reportPicture(-1, 3, shown), shown);
    EXPECT_EQ(Rules::reportPicture(-1, 6, shown), shown);
    EXPECT_EQ(Rules::reportPicture(0, 1, shown), QString());
    EXPECT_EQ(Rules::reportPicture(3, 3, shown), QString());
}

TEST(SpindlePanelRules, MonitoringRowsKeysUnitsAndNumbers)
{
    const struct {
        int row;
        const char* valueKey;
        const char* statusKey;
        eUnitType unit;
    } keys[] = {
        {0, "Torque_value", "Torque_status", UNIT_TYPE_TORQUE},
        {1, "TorqueAdditional_value", "Torque_Additional_status", UNIT_TYPE_TORQUE},
        {5, "TorqueRate_value", "TorqueRate_status", UNIT_TYPE_TORQUE},
        {6, "Angle_value", "Angle_status", UNIT_TYPE_ANGLE},
        {7, "AngleAdditional_value", "Angle_Additional_status", UNIT_TYPE_ANGLE},
        {11, "OverAllAngle_value", "OverAllAngle_status", UNIT_TYPE_ANGLE},
        {13, "Current_value", "Current_status", UNIT_TYPE_CURRENT},
        {15, "OverAllTime_value", "OverAllTime_status", UNIT_TYPE_TIME},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.row);
        const Rules::MonitoringRow& row = Rules::monitoringRow(k.row);
        // Compares the characters; EXPECT_EQ on two const char pointers would compare addresses.
        EXPECT_STREQ(row.valueKey, k.valueKey);
        EXPECT_STREQ(row.statusKey, k.statusKey);
        EXPECT_EQ(row.unitType, k.unit);
    }
    // Formats by row: torques and the current adaptive, angles with one decimal, times with three or two.
    const char formats[] = "AAAAAABBBBBBBACC";
    // The enumerators' values are the letters themselves, hence the cast. A row added to the rules
    // needs its letter in the string at the same index, or the loop runs past the last letter.
    for (int row = 0; row < Rules::kMonitoringRows; ++row)
        EXPECT_EQ(static_cast<char>(Rules::monitoringRow(row).format), formats[row]) << row;

    // The number of decimals follows the rounded value, not the raw one: 99.9996 with three
    // decimals would become 100.000, so it is written 100.00, and 999.96 as an angle becomes 1000
    // without a decimal. The adaptive format goes by magnitude, so -42.126 keeps two decimals like
    // its positive counterpart.
    const struct {
        double value;
        Rules::NumberFormat format;
        const char* text;
    } numbers[] = {
        {12.5, Rules::FormatTime, "12.500"},        {150.25, Rules::FormatTime, "150.25"},
        {99.9996, Rules::FormatTime, "100.00"},     {12.34, Rules::FormatAngle, "12.3"},
        {999.94, Rules::FormatAngle, "999.9"},      {999.96, Rules::FormatAngle, "1000"},
        {0.0004, Rules::FormatAdaptive, "0.000"},   {3.14159, Rules::FormatAdaptive, "3.142"},
        {-42.126, Rules::FormatAdaptive, "-42.13"}, {512.34, Rules::FormatAdaptive, "512.3"},
        {2048.6, Rules::FormatAdaptive, "2049"},
    };
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.value);
        EXPECT_EQ(Rules::monitoringNumber(n.value, n.format), QString::fromLatin1(n.text));
    }
}

// Rows 0 and 6 are the control rows. They neither open the table nor appear in it when another row
// does.
TEST(SpindlePanelRules, MonitoringRowsShowByValueButNeverTheControlRows)
{
    QList<bool> none;
    for (int row = 0; row < Rules::kMonitoringRows; ++row)
        none << false;
    EXPECT_FALSE(Rules::monitoringTableShown(none));
    // The answer has one entry per row, as the input has, so the list comparison also checks its
    // length.
    EXPECT_EQ(Rules::shownMonitoringRows(none), none);

    // The control torque and angle alone: the table stays hidden.
    QList<bool> control = none;
    control[0] = control[6] = true;
    EXPECT_FALSE(Rules::monitoringTableShown(control));
    EXPECT_EQ(Rules::shownMonitoringRows(control), none);

    for (int row : {1, 5, 7, 12, 15}) {
        SCOPED_TRACE(row);
        // A fresh copy for each row, with the control rows still set. For row 5 the input is true
        // at 0, 5 and 6, and the result may be true at 5 only.
        QList<bool> one = control;
        one[row] = true;
        EXPECT_TRUE(Rules::monitoringTableShown(one));
        QList<bool> expected = none;
        expected[row] = true;
        EXPECT_EQ(Rules::shownMonitoringRows(one), expected);
    }
}

// Having a key does not imply a stop condition in the title: strategies 0 to 4 have both, while 5,
// 6, 7, 9 and 11 have a key only.
TEST(SpindlePanelRules, StrategyKeysAndTitleStopCondition)
{
    const struct {
        int strategy;
        const char* key;
        bool stopCondition;
    } cases[] = {
        {0, "DCT_MOT_TIGHTENING", true},
        {1, "DCT_MOT_LOOSENING", true},
        {2, "DCT_MOT_SELFTAP", true},
        {3, "DCT_MOT_SELFTAP_STANDARD", true},
        {4, "DCT_MOT_SELFTAP_ADVANCED", true},
        {5, "DCT_MOT_STRATEGY_PREVAILING", false},
        {6, "DCT_MOT_STRATEGY_FORWARD_PREVAILING", false},
        {7, "DCT_MOT_STRATEGY_BACKWARD_PREVAILING", false},
        {8, nullptr, false},
        {9, "DCT_MOT_TORQUE_CONTROL_PREVAILING", false},
        {10, nullptr, false},
        {11, "DCT_MOT_RESIDUAL_TORQUE_ANGLE_STRATEGY", false},
        {12, nullptr, false},
        {-1, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strategy);
        // Codes without a name, 8, 10, 12 and -1 here, give a null pointer and not an empty
        // string, so a caller has to test for it before using the key as text.
        if (c.key == nullptr)
            EXPECT_EQ(Rules::strategyKey(c.strategy), nullptr);
        else
            EXPECT_STREQ(Rules::strategyKey(c.strategy), c.key);
        EXPECT_EQ(Rules::titleHasStopCondition(c.strategy), c.stopCondition);
    }
}

} // namespace

} // namespace spindlepanelrulestest
