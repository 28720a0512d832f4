// The spindle panel offscreen on loaded settings (which install the English texts): the form's names and settings, each layout of the torque
// table, the angle table and the report picture for result lines of every strategy, tool family and result
// kind, the monitoring table's texts, colours and visible rows, the limits of a line and of a tree item with
// its PSet markup, and every shown number and text following a change of unit and of language.
#include "SpindlePanelSupport.h"

#include "LoadedSettings.h"

#include "resultmodels/TreeItem.h"
#include "resultwindows/SpindlePanel.h"
#include "resultwindows/SpindlePanelForm.h"
#include "utils/Utils.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace spindlepaneltest {

namespace {

// The initialiser runs before main, so googletest knows the environment before it starts a test,
// and a QWidget cannot be built without an application object. The pointer is kept only to give
// the call a place at namespace scope; googletest owns and deletes the environment.
const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new WidgetsApplication);

// What a limit or value cell shows when it has no number to give. The tests compare it as text, so
// a cell of "0.00" or an empty one would fail.
const QString kDash = QStringLiteral("---");

// Marks the texts of the panel and of the code texts with their context; others pass to the next translator.
class MarkingTranslator : public QTranslator {
public:
    // Qt asks the installed translators one after another and takes the first non-null string. The
    // null QString for a foreign context therefore passes the text on, while an empty but non-null
    // string would blank it.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        (void)disambiguation;
        (void)n;
        // The wrapper makes the comparisons below compare characters; two bare const char pointers
        // would compare addresses.
        const QLatin1String name(context);
        if (name != QLatin1String("SpindlePanel") && name != QLatin1String("Utils"))
            return QString();
        // For the context "Utils" and the source text DCT_MOT_STOP_SOURCE_UNKNOWN this gives
        // "[Utils:DCT_MOT_STOP_SOURCE_UNKNOWN]", so a test sees both that a text was translated
        // and in which context.
        return QLatin1Char('[') + name + QLatin1Char(':') + QLatin1String(sourceText) + QLatin1Char(']');
    }
    // A QTranslator without a loaded file reports itself empty, and Qt sends no LanguageChange
    // when an empty translator is installed. Without this override the panels would not be told to
    // translate again.
    bool isEmpty() const override { return false; }
};

// googletest builds a new fixture for each test, so m_settings is made anew each time, before
// SetUp and before the panels of the test body.
class SpindlePanelTest : public ::testing::Test {
protected:
    // Runs before each test, so the package registrations are repeated within one program; only
    // the serializer factory is guarded by a null check.
    void SetUp() override { ensureModelClasses(); }
    // Asks the settings at the moment of the call. After changeUnit the same helper gives the new
    // unit's name, so a test that needs the old name must fetch it beforehand.
    QString torqueUnit() const { return m_settings->getUnitNameByType(UNIT_TYPE_TORQUE); }
    QString angleUnit() const { return m_settings->getUnitNameByType(UNIT_TYPE_ANGLE); }
    // Builds the expected header from the current unit, so one helper serves before and after a
    // unit change. It holds the English text and does not fit while the marking translator is
    // installed.
    QString torqueHeader() const { return QStringLiteral("Torque (control) (%1)").arg(torqueUnit()); }
    QString angleHeader() const { return QStringLiteral("Angle (control) (%1)").arg(angleUnit()); }
    // A pixmap does not tell which file it came from, so the tests read the path from the label's
    // dynamic property. A label without the property gives an empty string, which compares equal
    // to the null QString used for "no picture".
    static QString picture(const QLabel* label) { return label->property("picture").toString(); }

    apptest::LoadedSettings m_settings;
};

TEST_F(SpindlePanelTest, FormHoldsItsNamesAndSettingsAndNoRowsBeforeTheFirstDisplay)
{
    // No display call follows in this test, so everything checked here is what construction alone
    // leaves behind.
    SpindlePanel panel;
    const SpindlePanelForm& ui = *panel.form();
    EXPECT_EQ(panel.objectName(), QStringLiteral("SpindlePanel"));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(panel.minimumSize(), QSize(200, 0));
    EXPECT_EQ(panel.property("wdgType").toString(), QStringLiteral("wdgInfoContainer"));
    EXPECT_EQ(ui.gBxInfo->title(), QStringLiteral("Information"));
    EXPECT_EQ(ui.gBxInfo->property("wdgType").toString(), QStringLiteral("infoContainer"));
    EXPECT_EQ(ui.gBxInfo->font().pointSize(), 12);
    EXPECT_EQ(ui.lEdtStopSrc->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(ui.lEdtStopSrc->isReadOnly());
    EXPECT_EQ(ui.lEdtStopSrc->toolTip(), QStringLiteral("Stop source"));
    EXPECT_EQ(ui.lEdtStopSrc->property("lEdtType").toString(), QStringLiteral("BigLine"));
    EXPECT_EQ(ui.lblstepStatus->size(), QSize(20, 20));
    EXPECT_EQ(ui.lblReportStatus->size(), QSize(32, 32));
    // Both labels start with an OK picture, so a picture on a label is no proof that a result was
    // displayed.
    EXPECT_EQ(picture(ui.lblstepStatus), QStringLiteral(":/img/icones/stepOk.png"));
    EXPECT_EQ(picture(ui.lblReportStatus), QStringLiteral(":/img/icones/ok.png"));
    EXPECT_FALSE(ui.lblstepStatus->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(ui.splitter->orientation(), Qt::Horizontal);
    EXPECT_EQ(ui.tWdgTorque->rowCount(), 0);
    EXPECT_EQ(ui.tWdgAngle->rowCount(), 0);
    // The legend names the lines of the torque table beside it: row 0 faces the header, row 2 the
    // value and row 4 the blank line before the offset, which is why these three are empty.
    EXPECT_EQ(cellTexts(ui.tWdgLegend),
              QStringList({"", "Min", "", "Max", "", "Offset", "Min prevailing", "Mean prevailing", "Max prevailing"}));
    for (const QTableWidget* table : {ui.tWdgTorque, ui.tWdgLegend, ui.tWdgAngle}) {
        SCOPED_TRACE(table->objectName().toStdString());
        EXPECT_EQ(table->maximumWidth(), 200);
        EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(table->selectionMode(), QAbstractItemView::NoSelection);
        EXPECT_TRUE(table->horizontalHeader()->isHidden());
        EXPECT_TRUE(table->verticalHeader()->isHidden());
        EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 20);
        // The comparison gives the expected value per table: true for torque and angle, false for
        // the legend.
        EXPECT_EQ(table->alternatingRowColors(), table != ui.tWdgLegend);
    }
    EXPECT_FALSE(ui.tWdgLegend->showGrid());
    const QTableWidget* monitoring = ui.tableWdgMonitoring;
    EXPECT_EQ(monitoring->rowCount(), 16);
    EXPECT_EQ(monitoring->columnCount(), 2);
    EXPECT_EQ(monitoring->property("tWdgType").toString(), QStringLiteral("tWdgWithLedt"));
    EXPECT_EQ(monitoring->item(5, 0)->text(), QStringLiteral("Torque rate"));
    EXPECT_EQ(monitoring->item(15, 0)->text(), QStringLiteral("Overall time"));
    for (int row = 0; row < 16; ++row) {
        const auto* edit = qobject_cast<const QLineEdit*>(monitoring->cellWidget(row, 1));
        // Stops the test at a row without a line edit, since the next lines dereference the
        // pointer.
        ASSERT_NE(edit, nullptr) << row;
        EXPECT_FALSE(edit->isEnabled());
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->maximumWidth(), 100);
    }
    // Limits before any display: none.
    EXPECT_EQ(panel.getTorqueMax(), 0.0);
    // A limit that is not there reads as 0.0, so the getters alone do not tell a missing limit
    // from a real limit of zero; the cells do, with "---".
    EXPECT_EQ(panel.getAngleMin(), 0.0);
}

// Each layout of a line: the torque and angle cells, the legend rows shown, the angle table and the report
// picture, the status picture, the title and the stop source.
TEST_F(SpindlePanelTest, EachLineLayout)
{
    const QString noPicture;
    // One row per layout. The numbers go into a fresh Line; the lists, flags and pictures are what
    // the panel must show for it. The torque and angle lists leave out the header cell, which is
    // added at the comparison.
    const struct {
        const char* name;
        int family;
        int strategy;
        // An offset other than zero adds a blank row and the offset itself: 1.5 gives "" and
        // "1.500" after the maximum, and -2.0 gives "-2.000". With 0.0 neither an offset row nor
        // its legend row appears.
        double offset;
        // Becomes resultType. The kinds 3 and 4 replace the measured values by "---" but leave the
        // limits of a measuring family, as "batch increment" shows with 10.00 and 20.00.
        int kind;
        // Becomes spindleStatus, which chooses the status picture of a tightening: 1 gives
        // spindleOk, -1 gives spindle, 2 gives none, and -3 hands the choice to the step status,
        // where 1 gives stepOk and -1 gives step. The batch cases show spindleWhite although their
        // status is 1.
        int toolStatus;
        int stepStatus;
        int general;
        QStringList torque;
        QStringList angle;
        // Row numbers of the legend left visible. Prevailing rows without an offset hide row 5, so
        // the eight visible rows 0 to 4 and 6 to 8 face the eight rows of the torque table.
        QList<int> legend;
        bool angleShown;
        // Empty stands for two outcomes: a hidden label, or a visible one without a picture, as
        // for family 9 with general status 0. The visibility check in the loop tells them apart.
        QString report;
        QString status;
        QString title;
    } cases[] = {
        {"plain tightening",
         0,
         0,
         0.0,
         1,
         1,
         1,
         1,
         {"10.00", "12.50", "20.00"},
         {"30.0", "45.3", "90.0"},
         {0, 1, 2, 3},
         true,
         noPicture,
         ":/img/icones/spindleOk.png",
         "Tightening Torque"},
        {"offset",
         0,
         1,
         1.5,
         1,
         -1,
         1,
         -1,
         {"10.00", "12.50", "20.00", "", "1.500"},
         {"30.0", "45.3", "90.0"},
         {0, 1, 2, 3, 4, 5},
         true,
         noPicture,
         ":/img/icones/spindle.png",
         "Loosening Torque"},
        {"prevailing",
         0,
         5,
         0.0,
         1,
         -3,
         -1,
         1,
         {"10.00", "12.50", "20.00", "", "0.500", "0.750", "1.250"},
         {kDash, "45.3", kDash},
         {0, 1, 2, 3, 4, 6, 7, 8},
         true,
         noPicture,
         ":/img/icones/step.png",
         "Prevailing "},
        {"prevailing with offset",
         0,
         9,
         -2.0,
         1,
         -3,
         1,
         1,
         {"10.00", "12.50", "20.00", "", "-2.000", "0.500", "0.750", "1.250", ""},
         {kDash, "45.3", kDash},
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         true,
         noPicture,
         ":/img/icones/stepOk.png",
         "Torque control prevailing "},
        // A digital wrench shows no prevailing rows.
        {"prevailing with offset on a digital wrench",
         8,
         6,
         2.0,
         1,
         2,
         1,
         1,
         {"10.00", "12.50", "20.00", "", "2.000"},
         {kDash, "45.3", kDash},
         {0, 1, 2, 3, 4, 5},
         true,
         noPicture,
         noPicture,
         "Forward prevailing "},
        {"residual strategy on a digital wrench",
         8,
         11,
         0.0,
         1,
         1,
         1,
         1,
         {"10.00", "12.50", "20.00"},
         {kDash, "45.3", kDash},
         {0, 1, 2, 3},
         true,
         noPicture,
         ":/img/icones/spindleOk.png",
         "Residual torque/angle "},
        {"family 4",
         4,
         0,
         0.0,
         1,
         1,
         1,
         1,
         {kDash, kDash, kDash},
         {kDash, kDash, kDash},
         {0, 1, 2, 3},
         false,
         ":/img/icones/checkOK.png",
         ":/img/icones/spindleOk.png",
         "Tightening Torque"},
        {"family 11",
         11,
         0,
         0.0,
         1,
         1,
         1,
         -1,
         {kDash, kDash, kDash},
         {kDash, kDash, kDash},
         {0, 1, 2, 3},
         false,
         ":/img/icones/nok.png",
         ":/img/icones/spindleOk.png",
         "Tightening Torque"},
        {"family 6",
         6,
         0,
         0.0,
         1,
         1,
         1,
         -1,
         {kDash, kDash, kDash},
         {kDash, kDash, kDash},
         {0, 1, 2, 3},
         true,
         ":/img/icones/nok.png",
         ":/img/icones/spindleOk.png",
         "Tightening Torque"},
        {"family 9 of no general status",
         9,
         0,
         0.0,
         1,
         1,
         1,
         0,
         {kDash, kDash, kDash},
         {kDash, kDash, kDash},
         {0, 1, 2, 3},
         true,
         noPicture,
         ":/img/icones/spindleOk.png",
         "Tightening Torque"},
        // A batch line of a family without measures keeps the report picture for a NOK status.
        {"batch decrement",
         7,
         0,
         0.0,
         4,
         1,
         1,
         -1,
         {kDash, kDash, kDash},
         {kDash, kDash, kDash},
         {0, 1, 2, 3},
         true,
         ":/img/icones/ok.png",
         ":/img/icones/spindleWhite.png",
         "Batch increment"},
        {"batch increment",
         0,
         0,
         0.0,
         3,
         1,
         1,
         3,
         {"10.00", kDash, "20.00"},
         {"30.0", kDash, "90.0"},
         {0, 1, 2, 3},
         true,
         noPicture,
         ":/img/icones/spindleWhite.png",
         "Batch increment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh line and a fresh panel per case, so no picture, title or hidden row carries over
        // from the case before. The line is declared first and so outlives the panel.
        Line line(c.family);
        line.common.resultType = static_cast<qint8>(c.kind);
        line.common.generalStatus = static_cast<qint8>(c.general);
        line.row.stepStrategy = static_cast<qint8>(c.strategy);
        line.row.torqueOffset = c.offset;
        // The three prevailing values are set in every case. A case without prevailing rows, such
        // as "offset" with strategy 1, thus shows that strategy and family decide, not missing
        // numbers.
        line.row.minTorque = 0.5;
        line.row.meanTorque = 0.75;
        line.row.maxTorque = 1.25;
        line.row.spindleStatus = static_cast<qint8>(c.toolStatus);
        line.row.stepStatus = static_cast<qint8>(c.stepStatus);
        SpindlePanel panel;
        const SpindlePanelForm& ui = *panel.form();
        panel.displayResultRow(&line.row);

        EXPECT_EQ(cellTexts(ui.tWdgTorque), QStringList(torqueHeader()) + c.torque);
        EXPECT_EQ(cellTexts(ui.tWdgAngle), QStringList(angleHeader()) + c.angle);
        EXPECT_EQ(shownRows(ui.tWdgLegend), c.legend);
        // The panel is not shown on screen here, so isVisible would be false for every child.
        // isHidden reports only what was hidden explicitly.
        EXPECT_EQ(!ui.tWdgAngle->isHidden(), c.angleShown);
        // The second half covers family 9 with general status 0, whose label stays visible with an
        // empty picture.
        EXPECT_EQ(!ui.lblReportStatus->isHidden(), !c.report.isEmpty() || (c.general == 0 && c.family == 9));
        // A hidden label may still hold an older picture, such as the one set at construction, so
        // its path is compared only while it is visible.
        if (!ui.lblReportStatus->isHidden()) {
            EXPECT_EQ(picture(ui.lblReportStatus), c.report);
        }
        EXPECT_EQ(picture(ui.lblstepStatus), c.status);
        EXPECT_EQ(ui.lblstepStatus->pixmap(Qt::ReturnByValue).isNull(), c.status.isEmpty());
        EXPECT_EQ(ui.gBxInfo->title(), c.title);
        // Each Line has stop source 3. Kinds from 3 upwards must leave the field empty instead of
        // showing that text.
        EXPECT_EQ(ui.lEdtStopSrc->text(), c.kind >= 3 ? QString() : Utils::getSStopSource(3));
        // The scroll bars are off, so a table lower than its rows would cut them. The "offset"
        // case has six rows, header included, and must be six row heights tall.
        EXPECT_EQ(ui.tWdgTorque->height(), ui.tWdgTorque->rowCount() * ui.tWdgTorque->rowHeight(0));
        // The angle table has four rows in every case: header, minimum, value and maximum.
        EXPECT_EQ(ui.tWdgAngle->height(), 4 * ui.tWdgAngle->rowHeight(0));
        // The header rows are bold; the limit cells carry their tool tips, "---" too.
        EXPECT_EQ(ui.tWdgTorque->item(0, 0)->font().weight(), 75);
        EXPECT_EQ(ui.tWdgAngle->item(1, 0)->toolTip(), QStringLiteral("Min"));
        EXPECT_EQ(ui.tWdgTorque->item(3, 0)->toolTip(), QStringLiteral("Max"));
        // The value cells take the colours of their statuses, "---" too: torque OK, angle high.
        EXPECT_EQ(ui.tWdgTorque->item(2, 0)->background().color(), QColor(Qt::green));
        EXPECT_EQ(ui.tWdgAngle->item(2, 0)->background().color(), QColor(Qt::red));
        EXPECT_EQ(ui.tWdgAngle->item(2, 0)->foreground().color(), QColor(Qt::white));
        // For these families the getters give 0.0 although the Line's PSet holds 20 and 30.
        const bool noMeasures = c.family == 4 || c.family == 6 || c.family == 7 || c.family == 9 || c.family == 11;
        EXPECT_EQ(panel.getTorqueMax(), noMeasures ? 0.0 : 20.0);
        // The getter and the cell can differ: with strategy 5 the minimum angle cell shows "---"
        // while the getter still gives 30.0. Only strategy 11 on family 8 clears the angle limit
        // of a measuring family, and its torque maximum stays 20.0.
        EXPECT_EQ(panel.getAngleMin(), noMeasures || (c.family == 8 && c.strategy == 11) ? 0.0 : 30.0);
    }
}

TEST_F(SpindlePanelTest, ALineWithoutPsetLimitsShowsDashesForItsLimits)
{
    Line line;
    line.row.step = 2; // no record for step 2
    SpindlePanel panel;
    panel.displayResultRow(&line.row);
    EXPECT_EQ(cellTexts(panel.form()->tWdgTorque), QStringList({torqueHeader(), kDash, "12.50", kDash}));
    // The step goes back to 1, which does have a limit record, so the missing PSet is now the only
    // reason for the dashes. The measured angle still shows, as it comes from the row.
    line.common.pPset = nullptr;
    line.row.step = 1;
    panel.displayResultRow(&line.row);
    EXPECT_EQ(cellTexts(panel.form()->tWdgAngle), QStringList({angleHeader(), kDash, "45.3", kDash}));
    EXPECT_EQ(panel.getTorqueMin(), 0.0);
}

// The monitoring table of a line: texts with their units, colours by status, rows shown by status but never
// the control torque and angle; a digital wrench never shows the rundown angle and the current; the families
// without measures and lines without any status hide the whole table.
TEST_F(SpindlePanelTest, MonitoringTableOfALine)
{
    // Adds to the control torque (status 2) and angle (status 3) that Line sets, so that the
    // statuses 0 to 4 all occur. Expected colours: 0 grey, 1 yellow, 2 lime, 3 red and 4 black,
    // the last two with white text.
    const auto fill = [](Line& line) {
        // The monitoring transducer's values show when the second sensor is displayed.
        line.row.secondSensorMode = SECOND_SENSOR_DISPLAYED;
        auto& m = line.row.monitorings;
        m[ResultToolRow::MONITOR_TORQUE_ADDITIONAL] = {11.25, 1};
        m[ResultToolRow::MONITOR_ANGLE_ADDITIONAL] = {44.0, 0};
        m[ResultToolRow::MONITOR_TORQUE2VS1] = {1.0, 2}; // the line gives no value for it
        m[ResultToolRow::MONITOR_TORQUERATE] = {3.5, 2};
        m[ResultToolRow::MONITOR_OVERALLANGLE] = {720.04, 3};
        m[ResultToolRow::MONITOR_RUNDOWNANGLE] = {360.0, 4};
        m[ResultToolRow::MONITOR_CURRENT] = {7.25, 2};
        m[ResultToolRow::MONITOR_TIME] = {12.5, 2};
        m[ResultToolRow::MONITOR_OVERALLTIME] = {150.25, 0};
    };
    const QString torque = torqueUnit();
    const QString angle = angleUnit();
    const QString time = m_settings->getUnitNameByType(UNIT_TYPE_TIME);
    const QString current = m_settings->getUnitNameByType(UNIT_TYPE_CURRENT);
    {
        Line line;
        fill(line);
        SpindlePanel panel;
        panel.displayResultRow(&line.row);
        const QTableWidget* table = panel.form()->tableWdgMonitoring;
        EXPECT_FALSE(table->isHidden());
        // Rows 0 and 6 are the control values, rows 7 and 15 have status 0, and row 2 has no value
        // from the line, so these stay hidden.
        EXPECT_EQ(shownRows(table), QList<int>({1, 5, 11, 12, 13, 14}));
        const auto edit = [table](int row) { return qobject_cast<const QLineEdit*>(table->cellWidget(row, 1)); };
        // Hidden rows are listed as well: text and colour are set whether or not the row shows.
        // Row 0, for example, reads "12.50" on lime while hidden.
        const struct {
            int row;
            QString text;
            const char* styleSheet;
        } rows[] = {
            {0, "12.50 " + torque, "background-color : lime"},
            {1, "11.25 " + torque, "background-color : yellow"},
            {2, "0.000 " + torque, "background-color : grey"},
            {5, "3.500 " + torque, "background-color : lime"},
            {6, "45.3 " + angle, "color : white;\nbackground-color : red"},
            {7, "44.0 " + angle, "background-color : grey"},
            {11, "720.0 " + angle, "color : white;\nbackground-color : red"},
            {12, "360.0 " + angle, "color : white;\nbackground-color : black"},
            {13, "7.250 " + current, "background-color : lime"},
            {14, "12.500 " + time, "background-color : lime"},
            {15, "150.25 " + time, "background-color : grey"},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row);
            EXPECT_EQ(edit(r.row)->text(), r.text);
            EXPECT_EQ(edit(r.row)->styleSheet(), QString::fromLatin1(r.styleSheet));
        }
        // Each edit is sized to its own text plus 20 pixels, so the width follows the value and
        // the unit name.
        EXPECT_EQ(edit(5)->width(), edit(5)->fontMetrics().horizontalAdvance(edit(5)->text()) + 20);
        // Without a second sensor the line has no monitoring-transducer values.
        line.row.secondSensorMode = SECOND_SENSOR_NOT_USED;
        panel.displayResultRow(&line.row);
        // Row 1 must go on a panel that has just shown it, so a second display hides rows again as
        // well as showing them.
        EXPECT_EQ(shownRows(table), QList<int>({5, 11, 12, 13, 14}));
    }
    {
        Line line(8);
        fill(line);
        SpindlePanel panel;
        panel.displayResultRow(&line.row);
        // Compared with family 0, rows 12 and 13 are missing although their statuses are 4 and 2.
        EXPECT_EQ(shownRows(panel.form()->tableWdgMonitoring), QList<int>({1, 5, 11, 14}));
    }
    // The lines are filled with the same statuses as above, so the family alone hides the table.
    for (int family : {4, 6, 7, 9, 11}) {
        Line line(family);
        fill(line);
        SpindlePanel panel;
        panel.displayResultRow(&line.row);
        EXPECT_TRUE(panel.form()->tableWdgMonitoring->isHidden()) << family;
    }
    {
        // Only the control values and statuses 0 or 255 elsewhere: the table hides.
        Line line;
        // In a signed 8-bit field 255 becomes -1, and the panel must treat that like status 0:
        // nothing to show.
        line.row.monitorings[ResultToolRow::MONITOR_TIME] = {2.0, static_cast<qint8>(255)};
        line.row.monitorings[ResultToolRow::MONITOR_CURRENT] = {2.0, 0};
        SpindlePanel panel;
        panel.displayResultRow(&line.row);
        // The control torque and angle still have the statuses 2 and 3 here, but they do not count
        // towards showing the table.
        EXPECT_TRUE(panel.form()->tableWdgMonitoring->isHidden());
    }
}

// On screen, each value of the monitoring table is whole and dark on its light status colours.
TEST_F(SpindlePanelTest, MonitoringValuesAreWholeAndReadable)
{
    Line line;
    auto& m = line.row.monitorings;
    // The values run from a very small number to long negative ones such as -18290.6, whose text
    // needs the widest edit.
    m[ResultToolRow::MONITOR_TORQUERATE] = {0.006, 2};
    m[ResultToolRow::MONITOR_OVERALLANGLE] = {-18290.6, 2};
    m[ResultToolRow::MONITOR_RUNDOWNANGLE] = {-14327.4, 1};
    m[ResultToolRow::MONITOR_OVERALLTIME] = {345.32, 2};
    // As narrow as the details show it beside a curve.
    QWidget window;
    // The window owns the panel as its child and deletes it, hence the plain new.
    auto* panel = new SpindlePanel(&window);
    window.resize(700, 309);
    // The window has no layout, so its size does not pass to the panel, which must be resized
    // itself.
    panel->resize(700, 309);
    panel->displayResultRow(&line.row);
    window.show();
    // Column widths and scroll ranges are measured on the exposed window; without it the checks
    // below would say nothing, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QTableWidget* table = panel->form()->tableWdgMonitoring;
    // A horizontal scroll range of zero means that the columns fit the visible width.
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "the values do not fit the table";
    // These are the rows given a status other than 0 above, hence the visible ones.
    for (int row : {5, 11, 12, 15}) {
        SCOPED_TRACE(row);
        auto* edit = qobject_cast<QLineEdit*>(table->cellWidget(row, 1));
        ASSERT_NE(edit, nullptr);
        EXPECT_GE(table->columnWidth(1), edit->width()) << edit->text().toStdString();
        const QImage drawn = edit->grab().toImage();
        int dark = 0;
        // Counts pixels darker than grey level 80. By qGray's weights lime is 127 and yellow 215,
        // so neither background counts, while black text is 0. White or pale text would leave the
        // count near zero.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                dark += qGray(drawn.pixel(x, y)) < 80 ? 1 : 0;
        EXPECT_GT(dark, 20) << "no dark text in " << edit->text().toStdString();
    }
}

// A tree item: named values, its PSet markup for the limits (here markup that does not load: "---"); the
// report picture, the angle table's visibility and the result kind stay as the last line display set them.
TEST_F(SpindlePanelTest, ATreeItemKeepsWhatTheLastLineDisplaySet)
{
    // Family 4 with general status -1 hides the angle table and shows the NOK picture. Neither is
    // how a new panel starts, so both can be recognised after the item display.
    Line line(4);
    line.common.generalStatus = -1;
    SpindlePanel panel;
    const SpindlePanelForm& ui = *panel.form();
    panel.displayResultRow(&line.row);
    // These two are conditions for the rest: if the line display did not set them, "unchanged"
    // below would prove nothing.
    ASSERT_TRUE(ui.tWdgAngle->isHidden());
    ASSERT_EQ(picture(ui.lblReportStatus), QStringLiteral(":/img/icones/nok.png"));

    TreeItem item;
    // The item holds its values by name. Angle_status 259 is 256 + 3, and the red cell expected
    // below shows it acting as status 3; RundownAngle_status 255 must keep its row hidden.
    item.m_itemData = {{"ItemType", 4},
                       {"toolStatus", -1},
                       {"stepStatus", 1},
                       {"SpindleID", 2},
                       {"StepID", 1},
                       {"strategy", 7},
                       {"stopCondition", 1},
                       {"torqueOffset", 0.25},
                       {"prevTorqueMin", 1.0},
                       {"prevTorqueMean", 2.0},
                       {"prevTorqueMax", 3.0},
                       {"Torque_value", 8.0},
                       {"Torque_status", 1},
                       {"Angle_value", 100.0},
                       {"Angle_status", 259},
                       {"Stop_source", 2},
                       {"RundownAngle_value", 5.0},
                       {"RundownAngle_status", 255},
                       {"Time_value", 0.5},
                       {"Time_status", 4}};
    panel.displayResultItem(&item, QStringLiteral("<not a PSet"));
    EXPECT_TRUE(ui.tWdgAngle->isHidden());
    EXPECT_FALSE(ui.lblReportStatus->isHidden());
    EXPECT_EQ(picture(ui.lblReportStatus), QStringLiteral(":/img/icones/nok.png"));
    EXPECT_EQ(picture(ui.lblstepStatus), QStringLiteral(":/img/icones/spindle.png"));
    // An item display consults no line: its values show, in the ten-row layout of a prevailing strategy.
    EXPECT_EQ(cellTexts(ui.tWdgTorque),
              QStringList({torqueHeader(), kDash, "8.000", kDash, "", "0.250", "1.000", "2.000", "3.000", ""}));
    EXPECT_EQ(cellTexts(ui.tWdgAngle), QStringList({angleHeader(), kDash, "100.0", kDash}));
    EXPECT_EQ(ui.tWdgTorque->item(2, 0)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(ui.tWdgAngle->item(2, 0)->background().color(), QColor(Qt::red));
    EXPECT_EQ(ui.gBxInfo->title(), QStringLiteral("Backward prevailing "));
    EXPECT_EQ(ui.lEdtStopSrc->text(), Utils::getSStopSource(2));
    // Only the time, with status 4, is left: the control values do not show here and the rundown
    // angle has status 255.
    EXPECT_EQ(shownRows(ui.tableWdgMonitoring), QList<int>({14}));
    EXPECT_FALSE(ui.tableWdgMonitoring->isHidden());
    EXPECT_EQ(panel.getTorqueMax(), 0.0);

    // A step item without any status: no status picture, no monitoring table.
    TreeItem step;
    // Names that are absent act like zero: no strategy gives the title of strategy 0, and no
    // torque status gives a grey cell.
    step.m_itemData = {{"ItemType", 3}, {"Torque_value", 1.0}};
    panel.displayResultItem(&step, QString());
    EXPECT_EQ(picture(ui.lblstepStatus), QString());
    EXPECT_TRUE(ui.tableWdgMonitoring->isHidden());
    EXPECT_EQ(ui.gBxInfo->title(), QStringLiteral("Tightening Torque"));
    EXPECT_EQ(ui.tWdgTorque->item(2, 0)->background().color(), QColor(Qt::gray));
}

// A unit change renders every number again in the new unit: limits, values, offset and prevailing rows and the
// monitoring texts; "---" stays; nothing happens before the first display.
TEST_F(SpindlePanelTest, AUnitChangeRendersEveryNumberAgain)
{
    SpindlePanel before;
    m_settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    EXPECT_EQ(before.form()->tWdgTorque->rowCount(), 0);
    // Back to newton metres, so that the second panel starts from the unit its first expected
    // texts are written in.
    m_settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);

    Line line;
    line.row.stepStrategy = 5;
    line.row.torqueOffset = 1.5;
    line.row.minTorque = 0.5;
    line.row.meanTorque = 0.75;
    line.row.maxTorque = 1.25;
    line.row.monitorings[ResultToolRow::MONITOR_TORQUERATE] = {3.5, 2};
    SpindlePanel panel;
    const SpindlePanelForm& ui = *panel.form();
    panel.displayResultRow(&line.row);
    // Looks up the cell widget at every call, so it reads the text of the moment even if the edit
    // was replaced.
    const auto rateText = [&ui]() {
        return qobject_cast<const QLineEdit*>(ui.tableWdgMonitoring->cellWidget(5, 1))->text();
    };
    EXPECT_EQ(rateText(), "3.500 " + torqueUnit());

    // No events are processed between this call and the checks, so the panel must render again
    // within changeUnit itself.
    m_settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_CM);
    const QString centimetres = torqueUnit();
    EXPECT_NE(centimetres, m_settings->getUnitName(UNIT_N_M));
    // One newton metre is 100 newton centimetres: 12.5 becomes 1250, the offset 1.5 becomes 150.0
    // and the prevailing minimum 0.5 becomes 50.00. The decimals shrink as the numbers grow, so
    // the texts are formatted anew from the values.
    EXPECT_EQ(cellTexts(ui.tWdgTorque),
              QStringList({torqueHeader(), "1000", "1250", "2000", "", "150.0", "50.00", "75.00", "125.0", ""}));
    // Dashes because of strategy 5, not because of the unit; a change of the torque unit leaves
    // the angle table as it was.
    EXPECT_EQ(cellTexts(ui.tWdgAngle), QStringList({angleHeader(), kDash, "45.3", kDash}));
    // Colour, tool tip and table height must survive the new rendering, not only the text.
    EXPECT_EQ(ui.tWdgTorque->item(2, 0)->background().color(), QColor(Qt::green));
    EXPECT_EQ(ui.tWdgTorque->item(1, 0)->toolTip(), QStringLiteral("Min"));
    EXPECT_EQ(ui.tWdgTorque->height(), 10 * ui.tWdgTorque->rowHeight(0));
    EXPECT_EQ(rateText(), "350.0 " + centimetres);
    // The getters give limits in the unit shown, here 20 N m as 2000, so a caller must read them
    // again after a unit change.
    EXPECT_EQ(panel.getTorqueMax(), 2000.0);
    EXPECT_EQ(shownRows(ui.tableWdgMonitoring), QList<int>({5}));

    // Equal limits are numbers and follow the unit; a batch line keeps its "---" values.
    Line batch;
    batch.common.resultType = 3;
    // Lower and upper limit are now both 20. The change comes before the display, so the panel
    // reads the equal pair.
    batch.pset.monitoringLimits[0].lower[ResultToolRow::MONITOR_TORQUE] = 20.0;
    // The unit is still newton centimetres, so the first texts are 2000; the change back then
    // gives 20.00 on both sides.
    panel.displayResultRow(&batch.row);
    EXPECT_EQ(cellTexts(ui.tWdgTorque), QStringList({torqueHeader(), "2000", kDash, "2000"}));
    m_settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_N_M);
    EXPECT_EQ(cellTexts(ui.tWdgTorque), QStringList({torqueHeader(), "20.00", kDash, "20.00"}));
    EXPECT_EQ(cellTexts(ui.tWdgAngle), QStringList({angleHeader(), "30.0", kDash, "90.0"}));
}

// A language change translates the form, the headers, tool tips, title and stop source again, and leaves the
// value cells, the offset and prevailing rows among them. The test's translator marks every text of the panel
// and of the code texts with its context.
TEST_F(SpindlePanelTest, ALanguageChangeTranslatesEveryText)
{
    SpindlePanel before;
    Line line;
    line.row.stepStrategy = 6;
    line.row.torqueOffset = 1.5;
    line.row.minTorque = 0.5;
    SpindlePanel panel;
    const SpindlePanelForm& ui = *panel.form();
    panel.displayResultRow(&line.row);
    // The header is left out because it will be translated; the remaining cells are kept to
    // compare after the language change.
    const QStringList values = cellTexts(ui.tWdgTorque).mid(1);

    MarkingTranslator marking;
    // The newest translator is asked first, so the marks win over the English texts. Qt then posts
    // a LanguageChange to the top-level widgets.
    QCoreApplication::installTranslator(&marking);
    // Takes the translator out however the test ends. It is declared after the translator and so
    // is destroyed before it, while the pointer is still valid.
    struct Remove {
        QTranslator* t;
        ~Remove()
        {
            QCoreApplication::removeTranslator(t);
            // Removing a translator posts a LanguageChange again; this delivers it at once instead
            // of leaving it in the queue.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
    } remove{&marking};
    // There is no running event loop here, so the posted events must be delivered by hand before
    // the texts are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Before any display: a title of one blank and the unknown stop source.
    EXPECT_EQ(before.form()->gBxInfo->title(), QStringLiteral(" "));
    EXPECT_EQ(before.form()->lEdtStopSrc->text(), QStringLiteral("[Utils:DCT_MOT_STOP_SOURCE_UNKNOWN]"));
    EXPECT_EQ(before.form()->lEdtStopSrc->toolTip(), QStringLiteral("[SpindlePanel:DCT_MOT_STOP_SOURCE]"));
    EXPECT_EQ(before.form()->tWdgTorque->rowCount(), 0);

    EXPECT_EQ(ui.gBxInfo->title(), QStringLiteral("[SpindlePanel:DCT_MOT_STRATEGY_FORWARD_PREVAILING] "));
    // The unit stands outside the marks: it comes from the settings and not from a text of the two
    // marked contexts.
    EXPECT_EQ(ui.tWdgTorque->item(0, 0)->text(),
              "[SpindlePanel:DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS] (" + torqueUnit() + ")");
    EXPECT_EQ(ui.tWdgAngle->item(0, 0)->text(),
              "[SpindlePanel:DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS] (" + angleUnit() + ")");
    EXPECT_EQ(ui.tWdgAngle->item(3, 0)->toolTip(), QStringLiteral("[SpindlePanel:DCT_MOT_MAX]"));
    EXPECT_EQ(ui.tWdgTorque->item(1, 0)->toolTip(), QStringLiteral("[SpindlePanel:DCT_MOT_MIN]"));
    EXPECT_EQ(cellTexts(ui.tWdgTorque).mid(1), values);
    EXPECT_EQ(ui.tWdgLegend->item(7, 0)->text(), QStringLiteral("[SpindlePanel:DCT_MOT_AVERAGE_PREVAILING]"));
    EXPECT_EQ(ui.tableWdgMonitoring->item(1, 0)->text(),
              QStringLiteral("[SpindlePanel:DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS]"));
    EXPECT_EQ(ui.lEdtStopSrc->text(), Utils::getSStopSource(3));
    // The line above compares two results of the same lookup and would pass with both
    // untranslated; the prefix proves that the new translator was used.
    EXPECT_TRUE(ui.lEdtStopSrc->text().startsWith(QLatin1String("[Utils:")));
    EXPECT_EQ(ui.tWdgTorque->height(), ui.tWdgTorque->rowCount() * ui.tWdgTorque->rowHeight(0));
    // The strategy text is looked up at the call, so it follows the language without a panel.
    // Strategy 10 has no text and gives an empty string.
    EXPECT_EQ(SpindlePanel::getStrategyText(0), QStringLiteral("[SpindlePanel:DCT_MOT_TIGHTENING]"));
    EXPECT_EQ(SpindlePanel::getStrategyText(10), QString());

    // A batch line's stop source stays empty through a language change.
    Line batch;
    // Kind 5, like 3 and 4 earlier, leaves the stop source empty, although the line still has stop
    // source 3.
    batch.common.resultType = 5;
    panel.displayResultRow(&batch.row);
    QEvent change(QEvent::LanguageChange);
    // Sent straight to the panel and handled before the call returns. The translator is unchanged,
    // so this tests only that translating again does not fill in the stop source.
    QCoreApplication::sendEvent(&panel, &change);
    EXPECT_EQ(ui.lEdtStopSrc->text(), QString());
    EXPECT_EQ(ui.gBxInfo->title(), QStringLiteral("[SpindlePanel:DCT_MOT_BATCH_INCREMENT_SZ15]"));
}

} // namespace

} // namespace spindlepaneltest
