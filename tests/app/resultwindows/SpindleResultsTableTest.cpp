// The spindle results table offscreen on result-tree items: its form, the cells of each column (text, stored
// value, icon, tooltip, colour), which columns the steps and the tools displays show, the height that fits the
// rows, the user's sort keeping each row whole, the torque unit switched through the real settings (texts
// re-expressed from the stored values, never rounded twice), the language change, and the dock widget that
// reports its closing.
#include "LoadedSettings.h"
#include "ResultWindowsTestSupport.h"

#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/TreeItem.h"
#include "resultwindows/MyDockWidget.h"
#include "resultwindows/SpindleResultsColumns.h"
#include "resultwindows/SpindleResultsTableWidget.h"
#include "resultwindows/SpindleResultsTableWidgetForm.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace spindleresultstabletest {

namespace {

using namespace SpindleResultsColumns;

using resultwindowstest::ContextKeyTranslator;

const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(
    new resultwindowstest::WidgetsApplication);

bool sameIcon(const QIcon& icon, const char* path)
{
    const auto image = [](const QIcon& i) { return i.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); };
    return !icon.isNull() && image(icon) == image(QIcon(QLatin1String(path)));
}

// A tree of result items as the result tree model builds them: a root, its steps, their spindle items.
struct Items {
    std::unique_ptr<TreeItem> root{new TreeItem};

    TreeItem* add(TreeItem* parent, const QHash<QString, QVariant>& data)
    {
        auto* item = new TreeItem(parent ? parent : root.get());
        item->m_itemData = data;
        return item;
    }
    TreeItem* step(int stepId) { return add(nullptr, {{"ItemType", 1}, {"StepID", stepId}}); }
};

// A prevailing spindle of step 1 (OK, offset, torque OK, angle high), a spindle without status and without offset
// (strategy 8), and one that holds no keys at all but its type.
QHash<QString, QVariant> prevailingSpindle()
{
    return {{"ItemType", 3},        {"stepStatus", 1},        {"toolStatus", -1},      {"SpindleID", 0},
            {"strategy", 5},        {"stopCondition", 2},     {"Stop_source", 1},      {"Torque_value", 12.3456},
            {"Torque_status", 2},   {"torqueOffset", 0.5},    {"prevTorqueMean", 2.5}, {"prevTorqueMin", 1.0},
            {"prevTorqueMax", 4.0}, {"Angle_value", 1234.56}, {"Angle_status", 3}};
}
QHash<QString, QVariant> plainSpindle()
{
    return {{"ItemType", 3},       {"stepStatus", -3},      {"SpindleID", 1},       {"strategy", 8},
            {"stopCondition", 0},  {"Stop_source", 0},      {"Torque_value", 8.0},  {"Torque_status", 1},
            {"torqueOffset", 0.0}, {"prevTorqueMean", 7.0}, {"Angle_value", 90.25}, {"Angle_status", 4}};
}

class SpindleResultsTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_settings = std::make_unique<apptest::LoadedSettings>();
        (*m_settings)->changeTorqueUnit(TORQUE_UNIT_N_M);
        m_widget = std::make_unique<SpindleResultsTableWidget>();
    }
    void TearDown() override
    {
        m_widget.reset();
        m_settings.reset();
    }

    QTableWidget* table() const { return m_widget->table(); }
    QString text(int row, int column) const
    {
        const QTableWidgetItem* cell = table()->item(row, column);
        return cell ? cell->text() : QStringLiteral("<no cell>");
    }
    QVariant stored(int row, int column) const
    {
        const QTableWidgetItem* cell = table()->item(row, column);
        return cell ? cell->data(Qt::UserRole) : QVariant();
    }
    QString header(int column) const { return table()->model()->headerData(column, Qt::Horizontal).toString(); }
    // "h" for each hidden column, "." for each shown one.
    QString hiddenColumns() const
    {
        QString columns;
        for (int column = 0; column < table()->columnCount(); ++column)
            columns += table()->isColumnHidden(column) ? QLatin1Char('h') : QLatin1Char('.');
        return columns;
    }
    QString unit(eUnitType type) const { return (*m_settings)->getUnitNameByType(type); }

    std::unique_ptr<apptest::LoadedSettings> m_settings;
    std::unique_ptr<SpindleResultsTableWidget> m_widget;
};

// The form: names, size, layout without margins, the table's settings and the column titles in the widget's
// context, the unit columns with the settings' units.
TEST_F(SpindleResultsTableTest, FormAndColumnTitles)
{
    ContextKeyTranslator keys;
    QCoreApplication::installTranslator(&keys);
    SpindleResultsTableWidget widget;
    QCoreApplication::removeTranslator(&keys);
    QTableWidget* t = widget.table();
    EXPECT_EQ(widget.objectName(), QStringLiteral("SpindleResultsTableWidget"));
    EXPECT_EQ(widget.windowTitle(), QStringLiteral("<SpindleResultsTableWidget:Form>"));
    EXPECT_EQ(widget.size(), QSize(400, 300));
    auto* layout = qobject_cast<QVBoxLayout*>(widget.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->objectName(), QStringLiteral("verticalLayout"));
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(t->objectName(), QStringLiteral("tWdgSpindles"));
    EXPECT_EQ(t->columnCount(), 13);
    EXPECT_EQ(t->rowCount(), 0);
    EXPECT_EQ(t->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(t->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(t->font().pointSize(), 9);
    EXPECT_EQ(t->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(t->tabKeyNavigation());
    EXPECT_FALSE(t->showDropIndicator());
    EXPECT_FALSE(t->dragDropOverwriteMode());
    EXPECT_TRUE(t->alternatingRowColors());
    EXPECT_EQ(t->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(t->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(t->textElideMode(), Qt::ElideMiddle);
    EXPECT_TRUE(t->showGrid());
    EXPECT_EQ(t->gridStyle(), Qt::SolidLine);
    EXPECT_TRUE(t->isSortingEnabled());
    EXPECT_FALSE(t->horizontalHeader()->isHidden());
    EXPECT_TRUE(t->verticalHeader()->isHidden());
    EXPECT_EQ(t->verticalHeader()->defaultSectionSize(), 20);
    EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    EXPECT_EQ(t->property("tWdgType").toString(), QStringLiteral("<SpindleResultsTableWidget:blackHeader>"));

    const QString torque = unit(UNIT_TYPE_TORQUE);
    const QString angle = unit(UNIT_TYPE_ANGLE);
    ASSERT_FALSE(torque.isEmpty());
    const QString titles[13] = {"DCT_MOT_TOOL_STATUS",
                                "DCT_MOT_STEP_STATUS",
                                "DCT_MOT_STEP",
                                "DCT_MOT_TOOL",
                                "DCT_MOT_STRATEGY",
                                "DCT_MOT_CONTROL",
                                "DCT_MOT_STOP_SOURCE",
                                "DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS> (" + torque + ")",
                                "DCT_MOT_OFFSET> (" + torque + ")",
                                "DCT_MOT_AVERAGE> (" + torque + ")",
                                "DCT_MOT_MINIMUM_abbr> (" + torque + ")",
                                "DCT_MOT_MAXIMUM_abbr> (" + torque + ")",
                                "DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS> (" + angle + ")"};
    for (int column = 0; column < 13; ++column) {
        QString expected = QStringLiteral("<SpindleResultsTableWidget:") + titles[column];
        if (column < 7)
            expected += QLatin1Char('>');
        EXPECT_EQ(t->model()->headerData(column, Qt::Horizontal).toString(), expected) << column;
    }
}

// Every column of a steps display: text, stored value, and the icon, tooltip or colour of the columns that have
// one; a key an item lacks reads as 0.
TEST_F(SpindleResultsTableTest, CellsOfEachColumn)
{
    Items items;
    TreeItem* step1 = items.step(1);
    items.add(step1, prevailingSpindle());
    items.add(step1, plainSpindle());
    TreeItem* step4 = items.step(4);
    items.add(step4, {{"ItemType", 3}, {"stepStatus", -1}, {"strategy", 12}});
    m_widget->displaySteps({step1, step4});
    ASSERT_EQ(table()->rowCount(), 3);
    EXPECT_EQ(table()->verticalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);

    const struct {
        int row, column;
        QString text;
        QVariant stored;
    } cells[] = {
        {0, ColStatus, "", 1},
        {0, ColStep, "Step 2", 2},
        {0, ColTool, "Tool 1", 1},
        {0, ColStrategy, "Prevailing", 5},
        {0, ColControl, "Torque or angle", 2},
        {0, ColStopSource, "Maximum torque", 1},
        {0, ColTorque, "12.35", 12.3456},
        {0, ColOffset, "0.500", 0.5},
        {0, ColMean, "2.500", 2.5},
        {0, ColMinimum, "1.000", 1.0},
        {0, ColMaximum, "4.000", 4.0},
        {0, ColAngle, "1235", 1234.56},
        {1, ColStatus, "", -3},
        {1, ColTool, "Tool 2", 2},
        // Strategy 8 has no text; a value stored without a prevailing strategy is not shown.
        {1, ColStrategy, "", 8},
        {1, ColControl, "Torque", 0},
        {1, ColStopSource, "No stop", 0},
        {1, ColOffset, "", 0.0},
        {1, ColMean, "", 7.0},
        {1, ColAngle, "90.3", 90.25},
        {2, ColStatus, "", -1},
        {2, ColStep, "Step 5", 5},
        {2, ColTool, "Tool 1", 1},
        {2, ColStrategy, "", 12},
        {2, ColTorque, "0.000", 0.0},
        {2, ColAngle, "0.0", 0.0},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(c.row).arg(c.column).toStdString());
        EXPECT_EQ(text(c.row, c.column), c.text);
        EXPECT_EQ(stored(c.row, c.column).toDouble(), c.stored.toDouble());
    }
    // Column 1 is never filled.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table()->item(row, ColStepStatus), nullptr);

    const struct {
        int row;
        const char* icon;
        QString tooltip;
    } statuses[] = {{0, ":/img/icones/stepOk.png", "OK"}, {1, nullptr, ""}, {2, ":/img/icones/step.png", "NOK"}};
    for (const auto& s : statuses) {
        const QTableWidgetItem* cell = table()->item(s.row, ColStatus);
        EXPECT_EQ(cell->toolTip(), s.tooltip) << s.row;
        if (s.icon)
            EXPECT_TRUE(sameIcon(cell->icon(), s.icon)) << s.row;
        else
            EXPECT_TRUE(cell->icon().isNull()) << s.row;
    }
    const struct {
        int row, column;
        const char* colour;
    } backgrounds[] = {{0, ColTorque, "lime"}, {0, ColAngle, "red"},   {1, ColTorque, "yellow"},
                       {1, ColAngle, "black"}, {2, ColTorque, "grey"}, {2, ColAngle, "grey"}};
    for (const auto& b : backgrounds)
        EXPECT_EQ(table()->item(b.row, b.column)->background().color(), QColor(QLatin1String(b.colour)))
            << b.row << " " << b.column;
}

// The tools display reads the tool status with the spindle icons, step 0 in its hidden column.
TEST_F(SpindleResultsTableTest, ToolsDisplayReadsTheToolStatus)
{
    Items items;
    QHash<QString, QVariant> tool = prevailingSpindle();
    tool.insert("ItemType", 4);
    tool.insert("toolStatus", 1);
    tool.insert("stepStatus", -1);
    TreeItem* okTool = items.add(nullptr, tool);
    tool.insert("toolStatus", 2);
    tool.insert("SpindleID", 3);
    TreeItem* nokTool = items.add(nullptr, tool);
    m_widget->displayTools({okTool, nokTool});
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(stored(0, ColStatus).toInt(), 1);
    EXPECT_TRUE(sameIcon(table()->item(0, ColStatus)->icon(), ":/img/icones/spindleOk.png"));
    EXPECT_EQ(table()->item(0, ColStatus)->toolTip(), QStringLiteral("OK"));
    EXPECT_TRUE(sameIcon(table()->item(1, ColStatus)->icon(), ":/img/icones/spindle.png"));
    EXPECT_EQ(table()->item(1, ColStatus)->toolTip(), QStringLiteral("NOK"));
    EXPECT_EQ(text(1, ColTool), QStringLiteral("Tool 4"));
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(stored(row, ColStep).toInt(), 0);
        EXPECT_EQ(text(row, ColStep), QStringLiteral("Step 0"));
    }
}

// Which columns each display shows, by the rows' offsets and strategies, one display after the other on the same
// table; the steps display caps the height, the tools display leaves it.
TEST_F(SpindleResultsTableTest, ColumnsShownByEachDisplay)
{
    Items items;
    TreeItem* withOffset = items.step(0);
    items.add(withOffset, plainSpindle());
    QHash<QString, QVariant> offset = plainSpindle();
    offset.insert("torqueOffset", -0.25);
    items.add(withOffset, offset);
    TreeItem* noOffset = items.step(1);
    items.add(noOffset, plainSpindle());
    TreeItem* prevailing = items.step(2);
    QHash<QString, QVariant> flat = prevailingSpindle();
    flat.insert("torqueOffset", 0.0);
    items.add(prevailing, flat);
    items.add(prevailing, plainSpindle());
    TreeItem* childless = items.step(3);
    TreeItem* tool = items.add(nullptr, plainSpindle());

    const struct {
        const char* display;
        bool steps;
        QList<TreeItem*> items;
        int rows;
        const char* hidden;
    } displays[] = {
        {"empty steps", true, {}, 0, "........hhhh."},
        {"empty tools", false, {}, 0, ".hh.....hhhh."},
        {"an offset in one row", true, {withOffset}, 2, ".........hhh."},
        {"no offset at all", true, {noOffset, childless}, 1, "........hhhh."},
        {"a step without children adds no row", true, {childless}, 0, "........hhhh."},
        {"prevailing in one row", true, {prevailing}, 2, "........h...."},
        {"tools hide the step columns", false, {tool, tool}, 2, ".hh.....hhhh."},
        {"steps show them again", true, {noOffset, withOffset}, 3, ".........hhh."},
    };
    for (const auto& d : displays) {
        SCOPED_TRACE(d.display);
        m_widget->setMaximumHeight(QWIDGETSIZE_MAX);
        if (d.steps)
            m_widget->displaySteps(d.items);
        else
            m_widget->displayTools(d.items);
        EXPECT_EQ(table()->rowCount(), d.rows);
        EXPECT_EQ(hiddenColumns(), QLatin1String(d.hidden));
        if (!d.steps)
            EXPECT_EQ(m_widget->maximumHeight(), QWIDGETSIZE_MAX);
        else
            EXPECT_LT(m_widget->maximumHeight(), 100 + 40 * d.rows);
    }
    // The prevailing row shows its range, the other row of that step does not.
    m_widget->displaySteps({prevailing});
    EXPECT_EQ(text(0, ColMean), QStringLiteral("2.500"));
    EXPECT_EQ(text(1, ColMean), QString());
    EXPECT_EQ(text(1, ColMaximum), QString());
}

// The height the steps display sets shows every row and the header without a vertical scroll bar, in a window
// wide enough for every column and in one so narrow that the horizontal scroll bar takes room; an empty table
// keeps the header alone.
TEST_F(SpindleResultsTableTest, StepsDisplayFitsItsRows)
{
    Items items;
    QList<TreeItem*> steps;
    for (int s = 0; s < 3; ++s) {
        steps << items.step(s);
        for (int spindle = 0; spindle < 3; ++spindle) {
            QHash<QString, QVariant> data = prevailingSpindle();
            data.insert("SpindleID", spindle);
            items.add(steps.last(), data);
        }
    }
    for (const int width : {3000, 700}) {
        SCOPED_TRACE(width);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        SpindleResultsTableWidget widget;
        layout->addWidget(&widget);
        window.resize(width, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTableWidget* t = widget.table();

        widget.displaySteps({});
        const int headerHeight = t->horizontalHeader()->sizeHint().height();
        const int scrollBar = width < t->horizontalHeader()->length() ? t->horizontalScrollBar()->sizeHint().height()
                                                                      : 0;
        EXPECT_EQ(widget.maximumHeight(), headerHeight + scrollBar + 1);

        widget.displaySteps(steps);
        ASSERT_EQ(t->rowCount(), 9);
        QTest::qWait(50);
        EXPECT_EQ(t->horizontalScrollBar()->isVisible(), width < t->horizontalHeader()->length());
        EXPECT_EQ(widget.height(), widget.maximumHeight());
        EXPECT_EQ(t->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(t->rowViewportPosition(8) + t->rowHeight(8), t->viewport()->height());
        EXPECT_LE(widget.maximumHeight(),
                  9 * t->rowHeight(8) + headerHeight + t->horizontalScrollBar()->sizeHint().height() + 1);
    }
}

// A column the user sorted by orders the next fill too, and every row keeps the cells of one item (the tool column
// is written before the value columns: a table sorting while it fills would move a row between its cells).
TEST_F(SpindleResultsTableTest, SortedByTheUserRowsStayWhole)
{
    Items items;
    TreeItem* step = items.step(0);
    const double torques[] = {5.0, 30.0, 12.0, 0.5};
    for (int spindle = 0; spindle < 4; ++spindle) {
        QHash<QString, QVariant> data = plainSpindle();
        data.insert("SpindleID", spindle);
        data.insert("Torque_value", torques[spindle]);
        data.insert("Angle_value", 100.0 + spindle);
        items.add(step, data);
    }
    m_widget->displaySteps({step});
    // Without a sort by the user the rows follow the items.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(stored(row, ColTool).toInt(), row + 1);
    table()->sortByColumn(ColTool, Qt::DescendingOrder);
    m_widget->displaySteps({step});
    ASSERT_EQ(table()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const int spindle = 3 - row;
        EXPECT_EQ(stored(row, ColTool).toInt(), spindle + 1) << row;
        EXPECT_EQ(stored(row, ColTorque).toDouble(), torques[spindle]) << row;
        EXPECT_EQ(stored(row, ColAngle).toDouble(), 100.0 + spindle) << row;
        EXPECT_EQ(text(row, ColAngle), QString::number(100.0 + spindle, 'f', 1)) << row;
    }
}

// The torque unit switched through the settings re-expresses the torque columns from the stored base values (so
// that switching back gives the first texts exactly), leaves the angle as it is and changes the titles; an empty
// table changes nothing, titles included.
TEST_F(SpindleResultsTableTest, UnitChangesReExpressTheStoredValues)
{
    const QString firstTitle = header(ColTorque);
    (*m_settings)->changeTorqueUnit(TORQUE_UNIT_FT_LB);
    EXPECT_EQ(header(ColTorque), firstTitle);
    (*m_settings)->changeTorqueUnit(TORQUE_UNIT_N_M);

    Items items;
    TreeItem* step = items.step(0);
    items.add(step, prevailingSpindle());
    QHash<QString, QVariant> odd = prevailingSpindle();
    odd.insert("Torque_value", 1.23449);
    odd.insert("torqueOffset", 0.0);
    items.add(step, odd);
    m_widget->displaySteps({step});
    QStringList first;
    for (int row = 0; row < 2; ++row)
        for (int column = ColTorque; column < ColumnCount; ++column)
            first << text(row, column);

    const struct {
        Enum_TorqueUnit unit;
        const char* torque;
        const char* offset;
        const char* mean;
    } units[] = {{TORQUE_UNIT_FT_LB, "9.106", "0.369", "1.844"},
                 {TORQUE_UNIT_N_CM, "1235", "50.00", "250.0"},
                 {TORQUE_UNIT_IN_LB, "109.3", "4.425", "22.13"},
                 {TORQUE_UNIT_N_M, "12.35", "0.500", "2.500"}};
    for (int round = 0; round < 3; ++round)
        for (const auto& u : units) {
            SCOPED_TRACE(QStringLiteral("round %1 unit %2").arg(round).arg(u.unit).toStdString());
            (*m_settings)->changeTorqueUnit(u.unit);
            EXPECT_EQ(text(0, ColTorque), QLatin1String(u.torque));
            EXPECT_EQ(text(0, ColOffset), QLatin1String(u.offset));
            EXPECT_EQ(text(0, ColMean), QLatin1String(u.mean));
            EXPECT_EQ(text(1, ColOffset), QString());
            EXPECT_EQ(text(0, ColAngle), QStringLiteral("1235"));
            EXPECT_EQ(stored(0, ColTorque).toDouble(), 12.3456);
            EXPECT_TRUE(header(ColTorque).endsWith(" (" + unit(UNIT_TYPE_TORQUE) + ")"))
                << header(ColTorque).toStdString();
            EXPECT_TRUE(header(ColMaximum).endsWith(" (" + unit(UNIT_TYPE_TORQUE) + ")"));
            EXPECT_TRUE(header(ColAngle).endsWith(" (" + unit(UNIT_TYPE_ANGLE) + ")"));
        }
    QStringList last;
    for (int row = 0; row < 2; ++row)
        for (int column = ColTorque; column < ColumnCount; ++column)
            last << text(row, column);
    EXPECT_EQ(last, first);
    EXPECT_EQ(text(1, ColTorque), QStringLiteral("1.234"));
}

// A language change rebuilds every title and text from the stored values in the widget's context (control and
// stop-source texts in the utilities' context); icons and colours stay.
TEST_F(SpindleResultsTableTest, LanguageChangeRebuildsTitlesAndTexts)
{
    Items items;
    TreeItem* step = items.step(2);
    items.add(step, prevailingSpindle());
    items.add(step, plainSpindle());
    m_widget->displaySteps({step});
    ContextKeyTranslator keys;
    QCoreApplication::installTranslator(&keys);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_widget.get(), &change);
    QCoreApplication::removeTranslator(&keys);
    const QString context = QStringLiteral("<SpindleResultsTableWidget:%1>");
    EXPECT_EQ(header(ColStatus), context.arg("DCT_MOT_TOOL_STATUS"));
    EXPECT_EQ(header(ColStopSource), context.arg("DCT_MOT_STOP_SOURCE"));
    EXPECT_TRUE(header(ColTorque).startsWith(context.arg("DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS")));
    EXPECT_EQ(text(0, ColStep), context.arg("DCT_MOT_STEP") + " 3");
    EXPECT_EQ(text(1, ColTool), context.arg("DCT_MOT_TOOL") + " 2");
    EXPECT_EQ(text(0, ColStrategy), context.arg("DCT_MOT_STRATEGY_PREVAILING"));
    EXPECT_EQ(text(1, ColStrategy), QString());
    EXPECT_EQ(text(0, ColControl), QStringLiteral("<Utils:DCT_MOT_TORQUE_OR_ANGLE>"));
    EXPECT_EQ(text(0, ColStopSource), QStringLiteral("<Utils:DCT_MOT_STOP_SOURCE_CMAX>"));
    EXPECT_EQ(table()->item(0, ColStatus)->toolTip(), context.arg("DCT_MOT_OK"));
    EXPECT_EQ(table()->item(1, ColStatus)->toolTip(), QString());
    EXPECT_TRUE(sameIcon(table()->item(0, ColStatus)->icon(), ":/img/icones/stepOk.png"));
    EXPECT_EQ(text(0, ColMean), QStringLiteral("2.500"));
    EXPECT_EQ(text(1, ColMean), QString());
    EXPECT_EQ(table()->item(0, ColAngle)->background().color(), QColor(QStringLiteral("red")));
}

// The texts of the strategy codes and the value rules as plain functions.
TEST(SpindleResultsColumnsTest, StrategyTextsAndValueRules)
{
    const struct {
        int code;
        const char* text;
        bool prevailing;
    } strategies[] = {{0, "DCT_MOT_TIGHTENING", false},
                      {1, "DCT_MOT_LOOSENING", false},
                      {2, "DCT_MOT_SELFTAP", false},
                      {3, "DCT_MOT_SELFTAP_STANDARD", false},
                      {4, "DCT_MOT_SELFTAP_ADVANCED", false},
                      {5, "DCT_MOT_STRATEGY_PREVAILING", true},
                      {6, "DCT_MOT_STRATEGY_FORWARD_PREVAILING", true},
                      {7, "DCT_MOT_STRATEGY_BACKWARD_PREVAILING", true},
                      {8, "", false},
                      {9, "DCT_MOT_TORQUE_CONTROL_PREVAILING", true},
                      {10, "", false},
                      {11, "DCT_MOT_RESIDUAL_TORQUE_ANGLE_STRATEGY", false},
                      {12, "", false},
                      {-1, "", false}};
    ContextKeyTranslator keys;
    QCoreApplication::installTranslator(&keys);
    for (const auto& s : strategies) {
        const QString text = *s.text ? QStringLiteral("<SpindleResultsTableWidget:%1>").arg(s.text) : QString();
        EXPECT_EQ(SpindleResultsTableWidget::getStrategyText(s.code), text) << s.code;
        EXPECT_EQ(isPrevailing(s.code), s.prevailing) << s.code;
    }
    QCoreApplication::removeTranslator(&keys);
    const struct {
        int column;
        double value;
        bool prevailing;
        const char* text;
    } values[] = {{ColTorque, 0.0004, false, "0.000"}, {ColTorque, -12.3456, false, "-12.35"},
                  {ColTorque, 999.96, false, "1000"},  {ColOffset, 0.0, true, ""},
                  {ColOffset, -0.5, false, "-0.500"},  {ColMean, 3.0, false, ""},
                  {ColMinimum, 3.0, true, "3.000"},    {ColAngle, 999.94, false, "999.9"},
                  {ColAngle, 999.96, false, "1000"},   {ColStrategy, 5.0, true, ""}};
    for (const auto& v : values)
        EXPECT_EQ(valueText(v.column, v.value, v.prevailing, nullptr), QLatin1String(v.text))
            << v.column << " " << v.value;
}

// The dock widget ignores a double click on its title bar (a plain dock widget floats back into its window on
// one) and reports each close once.
TEST(MyDockWidgetTest, TitleDoubleClickIgnoredAndCloseReported)
{
    QMainWindow window;
    MyDockWidget dock(&window);
    QDockWidget plain(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, &dock);
    window.addDockWidget(Qt::RightDockWidgetArea, &plain);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dock.setFloating(true);
    plain.setFloating(true);
    const auto doubleClick = [](QDockWidget& target) {
        QMouseEvent click(QEvent::NonClientAreaMouseButtonDblClick, QPointF(5, -5), QPointF(5, -5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        return static_cast<QObject&>(target).event(&click);
    };
    EXPECT_FALSE(doubleClick(dock));
    EXPECT_TRUE(dock.isFloating());
    doubleClick(plain);
    EXPECT_FALSE(plain.isFloating());

    QSignalSpy closed(&dock, &MyDockWidget::closed);
    dock.close();
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toBool(), false);
    dock.show();
    dock.close();
    EXPECT_EQ(closed.count(), 2);
}

} // namespace

} // namespace spindleresultstabletest
