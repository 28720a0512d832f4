// The PSet panel offscreen: its form (names, sizes, properties, the rows and their labels in context), every fill
// landing in its own row, the rules that show or hide a row, the systems of each kind with their labels and
// icons, the result number's colours, the identifiers, the minimum height after fills, the date and time
// rendered again on a format change of the real settings (also while hidden) and a language change.
#include "LoadedSettings.h"
#include "ResultWindowsTestSupport.h"

#include "resultwindows/PsetPanel.h"
#include "resultwindows/PsetPanelForm.h"
#include "resultwindows/PsetPanelRules.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QTableWidget>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace psetpaneltest {

namespace {

using resultwindowstest::ContextKeyTranslator;

// Registered while statics are initialised, so it is in place before the tests are run. googletest
// takes ownership of the environment and deletes it; the pointer exists to give the call something
// to initialise and must not be deleted here.
const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(
    new resultwindowstest::WidgetsApplication);

// Installs the translator for the test's life; the widgets made before it get a language change.
struct InstalledTranslator {
    // The translator is borrowed, not owned, so it must outlive this object. The tests declare the
    // translator first and this guard second, which makes C++ destroy them in the right order.
    explicit InstalledTranslator(QTranslator* translator) : m_translator(translator)
    {
        QCoreApplication::installTranslator(m_translator);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(m_translator); }
    QTranslator* m_translator;
};

// Rendering at one size and one pixel format lets two icons be compared by their pixels. QIcon has
// no equality operator, and two icons loaded separately from one path have different cache keys.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The null check matters: an icon that was never set and a path that loads nothing would both give
// null images, and two null images compare equal.
bool sameIcon(const QIcon& icon, const QString& path)
{
    return !icon.isNull() && iconImage(icon) == iconImage(QIcon(path));
}

// Gives each test fresh settings and a fresh panel. The panel's constructor takes no settings, yet
// the panel follows changes made through m_settings, so the settings have to exist before the
// panel and go away after it.
class PsetPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The formats are fixed here so that the expected texts don't depend on whatever the
        // loaded settings hold: 9 March 2026 at 7:05:04 must read "09/03/2026" and "07:05:04".
        m_settings = std::make_unique<apptest::LoadedSettings>();
        (*m_settings)->changeDateFormat(QStringLiteral("dd/MM/yyyy"));
        (*m_settings)->changeTimeFormat(QStringLiteral("HH:mm:ss"));
        m_panel = std::make_unique<PsetPanel>();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the panel goes first, while the settings it follows still exist.
        m_panel.reset();
        m_settings.reset();
    }

    // These shortcuts look the table up through the current panel at every call. The pointers
    // belong to that panel's form, so none may be kept past the reset in TearDown.
    QTableWidget* first() const { return m_panel->form()->tWdgFirst; }
    QTableWidget* second() const { return m_panel->form()->tWdgSecond; }
    QTableWidget* identifiers() const { return m_panel->form()->tbIdentifiers; }
    // A missing item gives a marker text instead of a null dereference, so a lost item shows up as
    // a readable mismatch and can't be confused with an item whose text is empty.
    static QString value(QTableWidget* table, int row)
    {
        const QTableWidgetItem* item = table->item(row, PsetPanelForm::kValueColumn);
        return item ? item->text() : QStringLiteral("<no item>");
    }
    static QString label(QTableWidget* table, int row)
    {
        const QTableWidgetItem* item = table->item(row, PsetPanelForm::kLabelColumn);
        return item ? item->text() : QStringLiteral("<no item>");
    }
    // "h" for each hidden row, "." for each shown one.
    static QString hiddenRows(QTableWidget* table)
    {
        // The string is as long as the table has rows, so comparing it checks the row count too.
        // For example ".h.hh.hhhh" is ten rows of which rows 0, 2 and 5 are shown.
        QString rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows += table->isRowHidden(row) ? QLatin1Char('h') : QLatin1Char('.');
        return rows;
    }

    // Declared before the panel on purpose to keep: members are destroyed in reverse order, so
    // even without TearDown the panel would go before the settings.
    std::unique_ptr<apptest::LoadedSettings> m_settings;
    std::unique_ptr<PsetPanel> m_panel;
};

// The form as the results panel places it: names, size, policy, style property, layout margins, the three
// tables' settings and the row labels (bold, in the panel's context, empty values ready in column 1).
TEST_F(PsetPanelTest, FormHoldsTheThreeTablesWithTheirRows)
{
    // The expected texts have the form "<context:key>", so a label translated in the wrong context
    // fails even when its key is right.
    ContextKeyTranslator keys;
    InstalledTranslator installed(&keys);
    // A local panel is used instead of m_panel because that one got its texts in SetUp, before the
    // translator was installed. Being declared last, it is also destroyed before the translator is
    // removed.
    PsetPanel panel;
    const PsetPanelForm& form = *panel.form();
    EXPECT_EQ(panel.objectName(), QStringLiteral("PsetPanel"));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("<PsetPanel:Form>"));
    EXPECT_EQ(panel.size(), QSize(1038, 480));
    EXPECT_EQ(panel.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(panel.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(panel.property("wdgType").toString(), QStringLiteral("<PsetPanel:wdgInfoContainer>"));
    EXPECT_EQ(form.horizontalLayout_2->spacing(), 0);
    EXPECT_EQ(form.horizontalLayout_2->contentsMargins(), QMargins(3, 0, 3, 3));
    EXPECT_EQ(form.gBxResult->objectName(), QStringLiteral("gBxResult"));
    EXPECT_EQ(form.gBxResult->title(), QStringLiteral("<PsetPanel:DCT_MOT_RESULT>"));
    // Asserted, not just expected, because itemAt() returns null past the end and the next lines
    // dereference its result.
    ASSERT_EQ(form.horizontalLayout->count(), 3);
    EXPECT_EQ(form.horizontalLayout->itemAt(0)->widget(), form.tWdgFirst);
    EXPECT_EQ(form.horizontalLayout->itemAt(1)->widget(), form.tWdgSecond);
    EXPECT_EQ(form.horizontalLayout->itemAt(2)->widget(), form.tbIdentifiers);

    const struct {
        QTableWidget* table;
        const char* name;
        int rows;
    } tables[] = {{form.tWdgFirst, "tWdgFirst", 10},
                  {form.tWdgSecond, "tWdgSecond", 9},
                  {form.tbIdentifiers, "tbIdentifiers", 0}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.table->objectName(), QLatin1String(t.name));
        EXPECT_EQ(t.table->rowCount(), t.rows);
        EXPECT_EQ(t.table->columnCount(), 2);
        EXPECT_EQ(t.table->frameShape(), QFrame::NoFrame);
        // With the vertical bar off, rows that don't fit can't be reached by it. That is why the
        // panel's minimum height has to cover the longest table.
        EXPECT_EQ(t.table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(t.table->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_FALSE(t.table->tabKeyNavigation());
        EXPECT_EQ(t.table->selectionMode(), QAbstractItemView::NoSelection);
        EXPECT_EQ(t.table->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_TRUE(t.table->alternatingRowColors());
        EXPECT_TRUE(t.table->horizontalHeader()->isHidden());
        EXPECT_TRUE(t.table->verticalHeader()->isHidden());
        EXPECT_FALSE(t.table->horizontalHeader()->highlightSections());
        EXPECT_FALSE(t.table->horizontalHeader()->stretchLastSection());
        // The same 25 pixels are the height per row that PsetPanelRules::minimumHeight counts
        // with; a change to one needs a change to the other.
        EXPECT_EQ(t.table->verticalHeader()->defaultSectionSize(), 25);
        for (int row = 0; row < t.rows; ++row) {
            EXPECT_EQ(t.table->rowHeight(row), 25) << row;
            // Asserted because the following line dereferences the item; a failure ends the whole
            // test, not just this row.
            ASSERT_NE(t.table->item(row, 0), nullptr) << row;
            EXPECT_TRUE(t.table->item(row, 0)->font().bold()) << row;
            ASSERT_NE(t.table->item(row, 1), nullptr) << row;
            EXPECT_EQ(t.table->item(row, 1)->text(), QString()) << row;
        }
    }
    EXPECT_EQ(form.tbIdentifiers->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
    for (QTableWidget* table : {form.tWdgFirst, form.tWdgSecond})
        EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);

    // The position in the array is the table row, so these two lists also pin the row order that
    // the fills rely on. DCT_MOT_TIGHTENING_UNIT at index 3, for instance, is the row
    // setTighteningUnit writes and hides.
    const char* const firstLabels[] = {"DCT_MOT_SYSTEM",          "DCT_MOT_SERIAL_NUMBER", "DCT_MOT_SOFTWARE_VERSION",
                                       "DCT_MOT_TIGHTENING_UNIT", "DCT_MOT_TOOL_MODEL",    "DCT_MOT_TOOL_SERIAL",
                                       "DCT_MOT_TOOL_COMMENT",    "DCT_MOT_CABLE_SERIAL",  "DCT_MOT_CABLE_COMMENT",
                                       "DCT_MOT_CURVE_COMMENT"};
    const char* const secondLabels[] = {
        "DCT_MOT_RESULT",     "DCT_MOT_DATE",         "DCT_MOT_HOUR_TIME",        "DCT_MOT_PSET",
        "DCT_MOT_PSET_NAME",  "DCT_MOT_PSET_VERSION", "DCT_MOT_ASSEMBLY_PROCESS", "DCT_MOT_ASSEMBLY_PROCESS_NAME",
        "DCT_MOT_BATCH_COUNT"};
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(label(form.tWdgFirst, row), QStringLiteral("<PsetPanel:%1>").arg(firstLabels[row])) << row;
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(label(form.tWdgSecond, row), QStringLiteral("<PsetPanel:%1>").arg(secondLabels[row])) << row;
}

// Each fill writes its own row and no other: the value of one call lands in (table, row) only.
TEST_F(PsetPanelTest, EachFillWritesItsOwnRow)
{
    // One panel takes all the cases in turn and keeps the earlier values, so a fill that cleared
    // or overwrote a row filled before it is noticed as well.
    PsetPanel& p = *m_panel;
    const struct {
        const char* fill;
        std::function<void()> call;
        bool firstTable;
        int row;
        QString shown;
    } cases[] = {
        {"setSystem", [&] { p.setSystem(7, false, QStringLiteral("Station 4")); }, true, 0, "Station 4"},
        {"setSerialNumber", [&] { p.setSerialNumber(QStringLiteral("SN-77")); }, true, 1, "SN-77"},
        {"setSoftwareVersion", [&] { p.setSoftwareVersion(QStringLiteral("2.4.1")); }, true, 2, "2.4.1"},
        {"setTighteningUnit", [&] { p.setTighteningUnit(3, QStringLiteral("Door")); }, true, 3, "Door"},
        {"setToolModel", [&] { p.setToolModel(QStringLiteral("EC-20"), true); }, true, 4, "EC-20"},
        {"setToolSerial", [&] { p.setToolSerial(QStringLiteral("T-9"), true); }, true, 5, "T-9"},
        {"setToolComment", [&] { p.setToolComment(QStringLiteral("worn"), true); }, true, 6, "worn"},
        {"setCableSerial", [&] { p.setCableSerial(QStringLiteral("C-1"), true); }, true, 7, "C-1"},
        {"setCableComment", [&] { p.setCableComment(QStringLiteral("long"), true); }, true, 8, "long"},
        {"setCurveComment", [&] { p.setCurveComment(QStringLiteral("rehit"), true); }, true, 9, "rehit"},
        {"setResultNumber", [&] { p.setResultNumber(4711, true, false); }, false, 0, "4711"},
        {"setDateTime", [&] { p.setDateTime(QDateTime(QDate(2026, 3, 9), QTime(7, 5, 4))); }, false, 1, "09/03/2026"},
        {"setPset", [&] { p.setPset(12); }, false, 3, "12"},
        {"setPsetName", [&] { p.setPsetName(QStringLiteral("Hinge")); }, false, 4, "Hinge"},
        {"setPsetVersion", [&] { p.setPsetVersion(QStringLiteral("v3")); }, false, 5, "v3"},
        {"setAssemblyProcess", [&] { p.setAssemblyProcess(5); }, false, 6, "5"},
        {"setAssemblyProcessName", [&] { p.setAssemblyProcessName(QStringLiteral("Door line")); }, false, 7,
         "Door line"},
        {"setBatchCount", [&] { p.setBatchCount(3, 10); }, false, 8, "3/10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        // Snapshot of both tables taken anew for every case, since the earlier cases have already
        // changed them. Index 0 is the first table, index 1 the second.
        QStringList before[2];
        for (int t = 0; t < 2; ++t)
            for (int row = 0; row < (t ? second() : first())->rowCount(); ++row)
                before[t] << value(t ? second() : first(), row);
        c.call();
        QTableWidget* table = c.firstTable ? first() : second();
        EXPECT_EQ(value(table, c.row), c.shown);
        EXPECT_FALSE(table->isRowHidden(c.row));
        for (int t = 0; t < 2; ++t)
            for (int row = 0; row < before[t].size(); ++row) {
                // The date fill also writes the time below it.
                const bool written = (t == 0) == c.firstTable
                                     && (row == c.row || (!c.firstTable && c.row == 1 && row == 2));
                // Only rows outside the fill's own are compared with the snapshot. For
                // setDateTime, which is row 1 of the second table, row 2 is left out too, because
                // the time changes there legitimately.
                if (!written) {
                    EXPECT_EQ(value(t ? second() : first(), row), before[t].at(row)) << "table " << t << " row " << row;
                }
            }
    }
    // The case table has room for one text per fill, so the time written by setDateTime is checked
    // here. It also shows that the fills after it left the row alone.
    EXPECT_EQ(value(second(), PsetPanelForm::RowTime), QStringLiteral("07:05:04"));
}

// The rules that show a row with its text or hide it with "---", as plain values.
TEST(PsetPanelRulesTest, RowsShownOrHiddenByTheirValues)
{
    using PsetPanelRules::RowState;
    // The states are computed while the array is built, without a panel or settings. Both parts
    // are compared: a hidden row must also carry "---", so that no stale text remains in it.
    const struct {
        const char* name;
        RowState state;
        RowState expected;
    } cases[] = {
        {"text shown", PsetPanelRules::shownText(QStringLiteral("a"), true), {true, "a"}},
        {"text not to be shown", PsetPanelRules::shownText(QStringLiteral("a"), false), {false, "---"}},
        {"empty text", PsetPanelRules::shownText(QString(), true), {false, "---"}},
        {"PSet 0 is shown", PsetPanelRules::psetRow(0), {true, "0"}},
        {"PSet -1 is hidden", PsetPanelRules::psetRow(-1), {false, "---"}},
        {"assembly process 0 is hidden", PsetPanelRules::assemblyProcessRow(0), {false, "---"}},
        {"assembly process 1", PsetPanelRules::assemblyProcessRow(1), {true, "1"}},
        {"batch 0 of 0 is hidden", PsetPanelRules::batchRow(0, 0), {false, "---"}},
        {"batch 3 without size", PsetPanelRules::batchRow(3, 0), {true, "3"}},
        {"batch 3 of 10", PsetPanelRules::batchRow(3, 10), {true, "3/10"}},
        {"batch 0 of 10", PsetPanelRules::batchRow(0, 10), {true, "0/10"}},
        // Both numbers are unsigned 32-bit: above 2^31 they keep their value.
        {"assembly process above 2^31", PsetPanelRules::assemblyProcessRow(4293478623u), {true, "4293478623"}},
        {"batch above 2^31", PsetPanelRules::batchRow(4293478623u, 4294967295u), {true, "4293478623/4294967295"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.state.shown, c.expected.shown) << c.name;
        EXPECT_EQ(c.state.text, c.expected.text) << c.name;
    }
    // The number stands in when the name is empty or a single space. Two spaces count as a name
    // and come back unchanged, so the rule is not a general trim.
    const struct {
        int number;
        const char* name;
        const char* expected;
    } units[] = {{0, "", "0"}, {2, " ", "2"}, {2, "  ", "  "}, {4, "Door", "Door"}};
    for (const auto& u : units)
        EXPECT_EQ(PsetPanelRules::tighteningUnitText(u.number, QLatin1String(u.name)), QLatin1String(u.expected))
            << u.number << " '" << u.name << "'";
    // The longest of the three tables decides, not their sum: 3, 3 and 5 rows give 5 * 25 + 40 =
    // 165. With no rows at all the 40 remains.
    const struct {
        int first, second, identifiers, expected;
    } heights[] = {{10, 9, 0, 290}, {3, 9, 0, 265}, {3, 3, 0, 115}, {3, 3, 5, 165}, {0, 0, 0, 40}};
    for (const auto& h : heights)
        EXPECT_EQ(PsetPanelRules::minimumHeight(h.first, h.second, h.identifiers), h.expected)
            << h.first << " " << h.second << " " << h.identifiers;
}

// The rows each fill hides and the panel's minimum height after it: 25 pixels a row of the longest table
// (shown rows only), plus 40. The fills run one after the other on the same panel.
TEST_F(PsetPanelTest, FillsHideRowsAndTheMinimumHeightFollows)
{
    // The steps build on each other: rows hidden by one step stay hidden until a later one shows
    // them. Inserting, removing or moving a step therefore changes the expectations of those after
    // it.
    PsetPanel& p = *m_panel;
    const struct {
        const char* step;
        std::function<void()> fill;
        const char* firstHidden;
        const char* secondHidden;
        int minimumHeight;
    } steps[] = {
        {"fresh panel", [] {}, "..........", ".........", 290},
        {"tightening unit 0 is shown", [&] { p.setTighteningUnit(0, QString()); }, "..........", ".........", 290},
        {"negative unit hides its row", [&] { p.setTighteningUnit(-1, QStringLiteral("x")); }, "...h......",
         ".........", 265},
        {"tool rows hidden", [&] { p.showToolRows(false); }, "...hhhh...", ".........", 265},
        {"a system shows the system and tool rows again", [&] { p.setSystem(0, false, QStringLiteral("A")); },
         "..........", ".........", 290},
        {"battery system keeps three rows", [&] { p.setSystem(50, false, QStringLiteral("B")); }, ".h.hh.hhhh",
         ".........", 265},
        {"empty PSet fields, AP 0, no batch",
         [&] {
             // Each call hides its row by its own rule: -1 for the PSet, 0 for the assembly
             // process, 0 of 0 for the batch, empty text for the rest. Rows 3 to 8 go, leaving
             // three shown rows in either table: 3 * 25 + 40 = 115.
             p.setPset(-1);
             p.setPsetName(QString());
             p.setPsetVersion(QString());
             p.setAssemblyProcess(0);
             p.setAssemblyProcessName(QString());
             p.setBatchCount(0, 0);
         },
         ".h.hh.hhhh", "...hhhhhh", 115},
        {"five identifiers",
         [&] {
             // Five identifiers now outnumber the three shown rows of the other tables, so the
             // third table sets the height: 5 * 25 + 40 = 165.
             p.setIdentifiers({"1", "2", "3", "4", "5"}, {"a", "b", "c", "d", "e"});
         },
         ".h.hh.hhhh", "...hhhhhh", 165},
        {"standalone battery keeps the same rows", [&] { p.setSystem(51, false, QStringLiteral("C")); }, ".h.hh.hhhh",
         "...hhhhhh", 165},
        {"a workgroup shows every row", [&] { p.setSystem(51, true, QStringLiteral("W")); }, "..........", "...hhhhhh",
         290},
        {"hidden texts",
         [&] {
             // Two separate reasons to hide a row: the model has a text but its flag is false, the
             // cable serial has its flag set but no text. Eight rows of the first table remain,
             // which gives 8 * 25 + 40 = 240.
             p.setToolModel(QStringLiteral("m"), false);
             p.setCableSerial(QString(), true);
             p.setIdentifiers({}, {});
         },
         "....h..h..", "...hhhhhh", 240},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.fill();
        // Called explicitly after the fill, before the height is read, so this test does not show
        // whether a fill alone would adjust the height.
        p.updateMinimumHeight();
        EXPECT_EQ(hiddenRows(first()), QLatin1String(s.firstHidden));
        EXPECT_EQ(hiddenRows(second()), QLatin1String(s.secondHidden));
        EXPECT_EQ(p.minimumHeight(), s.minimumHeight);
    }
    // A negative unit leaves the text; hidden rows hold "---".
    p.setTighteningUnit(4, QStringLiteral("Door"));
    p.setTighteningUnit(-1, QStringLiteral("Other"));
    EXPECT_EQ(value(first(), PsetPanelForm::RowTighteningUnit), QStringLiteral("Door"));
    // The text "m" passed with a false flag in the last step was replaced by "---", unlike the
    // tightening unit, whose old text survives hiding.
    EXPECT_EQ(value(first(), PsetPanelForm::RowToolModel), QStringLiteral("---"));
    EXPECT_EQ(value(second(), PsetPanelForm::RowAssemblyProcess), QStringLiteral("---"));
    EXPECT_EQ(value(second(), PsetPanelForm::RowBatchCount), QStringLiteral("---"));
}

// The system row of each kind of system: its label (context QObject for what setSystem writes), its icon, the
// controller type it keeps; a language change puts the battery labels back, but not on a workgroup shown after
// a battery system.
TEST_F(PsetPanelTest, SystemsOfEachKindWithTheirLabelsAndIcons)
{
    ContextKeyTranslator keys;
    InstalledTranslator installed(&keys);
    PsetPanel& p = *m_panel;
    // setSystem writes the label in the QObject context, while the form's own labels use
    // PsetPanel. The context in the shown text therefore tells which of the two wrote the label
    // last.
    const QString system = QStringLiteral("<QObject:DCT_MOT_SYSTEM>");
    const struct {
        int type;
        bool workgroup;
        QString label;
        const char* icon;
        QVariant keptType;
        QString labelAfterLanguageChange;
    } cases[] = {
        {0, false, system, ":/img/icones/Kelvofunction.png", 0, "<PsetPanel:DCT_MOT_SYSTEM>"},
        {50, false, "<QObject:DCT_MOT_LUNETA>", ":/img/icones/Tamsel.png", 50, "<QObject:DCT_MOT_LUNETA>"},
        {5, false, system, ":/img/icones/KelvoUnknown.png", 5, "<PsetPanel:DCT_MOT_SYSTEM>"},
        {51, false, "<QObject:DCT_MOT_LUNETC_STANDALONE>", ":/img/icones/Tamsel.png", 51,
         "<QObject:DCT_MOT_LUNETC_STANDALONE>"},
        // A workgroup keeps the last type that was none.
        {50, true, system, ":/img/icones/workgroup.png", 51, "<PsetPanel:DCT_MOT_SYSTEM>"},
        {8, false, system, ":/img/icones/OrvikFM-X.png", 8, "<PsetPanel:DCT_MOT_SYSTEM>"},
        {9, false, system, ":/img/icones/SarnetSolo.png", 9, "<PsetPanel:DCT_MOT_SYSTEM>"},
    };
    // The order of the cases counts: the workgroup case passes type 50 but expects 51, the type
    // kept from the case just before it. It also has to follow a battery system to show that the
    // battery label does not return.
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 workgroup %2").arg(c.type).arg(c.workgroup).toStdString());
        p.setSystem(c.type, c.workgroup, QStringLiteral("Name %1").arg(c.type));
        // Fetched again after setSystem in every round, so the test does not depend on the item
        // object staying the same between fills.
        const QTableWidgetItem* item = first()->item(0, 1);
        EXPECT_EQ(item->text(), QStringLiteral("Name %1").arg(c.type));
        EXPECT_EQ(label(first(), 0), c.label);
        EXPECT_TRUE(sameIcon(item->icon(), QLatin1String(c.icon)));
        EXPECT_EQ(item->data(Qt::UserRole), c.keptType);
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the label can be read on the next
        // line without running an event loop.
        QCoreApplication::sendEvent(&p, &change);
        EXPECT_EQ(label(first(), 0), c.labelAfterLanguageChange);
    }
    // Shows that the comparison can tell the battery icon from the workgroup icon. If it accepted
    // any pair, the icon checks in the loop would prove nothing.
    EXPECT_FALSE(
        sameIcon(QIcon(QStringLiteral(":/img/icones/Tamsel.png")), QStringLiteral(":/img/icones/workgroup.png")));
}

// The result number (unsigned 32-bit: one above 2^31 as it is) on its colours, the identifiers with their icon,
// shown only with rows.
TEST_F(PsetPanelTest, ResultNumberColoursAndIdentifiers)
{
    // The batch flag wins over the ok flag: with it set the number is black on white for either
    // result. Green and red appear only without it.
    const struct {
        bool ok, batch;
        QColor background, text;
    } colours[] = {{true, false, Qt::green, Qt::black},
                   {false, false, Qt::red, Qt::white},
                   {false, true, Qt::white, Qt::black},
                   {true, true, Qt::white, Qt::black}};
    for (const auto& c : colours) {
        // Read as a signed 32-bit number, this value would show as -1488673, so the text check
        // catches a conversion to int on the way.
        m_panel->setResultNumber(4293478623u, c.ok, c.batch);
        const QTableWidgetItem* item = second()->item(0, 1);
        EXPECT_EQ(item->text(), QStringLiteral("4293478623"));
        EXPECT_EQ(item->background().color(), c.background) << c.ok << c.batch;
        EXPECT_EQ(item->foreground().color(), c.text) << c.ok << c.batch;
    }

    // The first list holds the values and the second the labels, paired by position: row 0 reads
    // "VIN" and "VIN-1".
    m_panel->setIdentifiers({"VIN-1", "B-2"}, {"VIN", "Body"});
    // Asserted because item(1, 0) is dereferenced further down and would be null with fewer than
    // two rows.
    ASSERT_EQ(identifiers()->rowCount(), 2);
    EXPECT_EQ(identifiers()->columnCount(), 2);
    EXPECT_EQ(label(identifiers(), 0), QStringLiteral("VIN"));
    EXPECT_EQ(value(identifiers(), 1), QStringLiteral("B-2"));
    EXPECT_TRUE(sameIcon(identifiers()->item(1, 0)->icon(), QStringLiteral(":/img/icones/StartConditionByID.png")));
    // isHidden() reports whether the table itself was hidden. isVisible() would be of no use, as
    // it is false for every child of a panel that was never shown.
    EXPECT_FALSE(identifiers()->isHidden());
    // A second, shorter fill has to replace the rows, not add to them: two become one.
    m_panel->setIdentifiers({"only"}, {"One"});
    EXPECT_EQ(identifiers()->rowCount(), 1);
    EXPECT_EQ(value(identifiers(), 0), QStringLiteral("only"));
    m_panel->setIdentifiers({}, {});
    EXPECT_EQ(identifiers()->rowCount(), 0);
    EXPECT_TRUE(identifiers()->isHidden());
}

// The date and time of the last result are rendered again when the real settings change a format, also while
// the panel is hidden; the date-and-time form builds local time.
TEST_F(PsetPanelTest, DateAndTimeFollowTheSettingsFormats)
{
    EXPECT_FALSE(m_panel->shownDateTime().isValid());
    // Day 28 cannot be a month and hour 14 differs from its 12-hour form, so swapped fields or a
    // wrong hour format would change the expected texts.
    m_panel->setDateTime(QDate(2026, 12, 28), QTime(14, 3, 9));
    EXPECT_EQ(m_panel->shownDateTime(), QDateTime(QDate(2026, 12, 28), QTime(14, 3, 9), Qt::LocalTime));
    // Checked separately because QDateTime compares points in time: an equal moment expressed in
    // UTC would pass the comparison above.
    EXPECT_EQ(m_panel->shownDateTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(value(second(), PsetPanelForm::RowDate), QStringLiteral("28/12/2026"));
    EXPECT_EQ(value(second(), PsetPanelForm::RowTime), QStringLiteral("14:03:09"));
    m_panel->hide();
    (*m_settings)->changeDateFormat(QStringLiteral("yyyy-MM-dd"));
    // The panel is not called and no event loop runs between the format change and this check, so
    // the new text has to be in place when changeDateFormat returns.
    EXPECT_EQ(value(second(), PsetPanelForm::RowDate), QStringLiteral("2026-12-28"));
    (*m_settings)->changeTimeFormat(QStringLiteral("HH.mm"));
    EXPECT_EQ(value(second(), PsetPanelForm::RowTime), QStringLiteral("14.03"));
    // Rendering the time again must not bring back the earlier date format, so the date is checked
    // once more after the second change.
    EXPECT_EQ(value(second(), PsetPanelForm::RowDate), QStringLiteral("2026-12-28"));
}

} // namespace

} // namespace psetpaneltest
