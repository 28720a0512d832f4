// The filter configuration panel on a settings database made from the template: its column catalogue and the
// relabelling, profiles created, composed, applied, renamed and deleted (checked in the file with SQL), the
// failures of the store, and several panels kept in step through the settings signals. The tests reach the
// configuration widgets only through their common interface (signals, configuration(), setConfiguration and
// the check box of the group bar "groupBar"), so that they hold whatever widget serves a column.
#include "filtermenus/FilterConfigInterface.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/FilterConfigPanelForm.h"
#include "filtermenus/FiltersListModel.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/GroupBarForm.h"
#include "widgets/AppContext.h"

#include "FilterMenusTestSupport.h"
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"
#include "LoadedSettings.h"
#include "RecordingAsker.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>
#include <QScrollArea>
#include <QValidator>
#include <QVBoxLayout>

#include <memory>

namespace filterconfigpaneltest {

using apptest::LoadedSettings;
using filtermenustest::ensureApplication;

// itemData() without a role reads Qt::UserRole itself, which holds the column code in the list of
// filters and the profile's id in the list of profiles. The mark sits one role above it in both
// lists: there it says that the column is switched on in the shown profile, here that the profile
// is the applied one.
const int kMarkRole = Qt::UserRole + 1;
// Set in the list of filters alone: the code from 0 to 13 that createConfigWidget() takes to
// choose the widget for a column. The blank first entry has none.
const int kKindRole = Qt::UserRole + 2;

// What a panel emits, in order: "ok:KEY", "error:KEY", "info:KEY", "apply:ID", "saved:ID", "deleted:ID",
// "renamed:ID".
class PanelRecorder {
public:
    // One list takes the messages and the ids together, so a test can compare the order between
    // signals of different kinds, such as "apply:-1" before "deleted:1". A recorder made after
    // some clicks knows nothing of them; several tests use that to leave the preparation out of
    // what they compare.
    explicit PanelRecorder(FilterConfigPanel& panel)
    {
        QObject::connect(&panel, &FilterConfigPanel::sendOKMsg, &itsContext, [this](QString m) { all << "ok:" + m; });
        QObject::connect(&panel, &FilterConfigPanel::sendErrorMsg, &itsContext,
                         [this](QString m) { all << "error:" + m; });
        QObject::connect(&panel, &FilterConfigPanel::sendInfoMsg, &itsContext,
                         [this](QString m) { all << "info:" + m; });
        QObject::connect(&panel, &FilterConfigPanel::applyFilter, &itsContext,
                         [this](int id) { all << "apply:" + QString::number(id); });
        QObject::connect(&panel, &FilterConfigPanel::filterSaved, &itsContext,
                         [this](int id) { all << "saved:" + QString::number(id); });
        QObject::connect(&panel, &FilterConfigPanel::filterDeleted, &itsContext,
                         [this](int id) { all << "deleted:" + QString::number(id); });
        QObject::connect(&panel, &FilterConfigPanel::filterRenamed, &itsContext,
                         [this](int id) { all << "renamed:" + QString::number(id); });
    }
    // Tests clear this between steps so that a comparison covers one action. It is declared before
    // the context object and therefore outlives it, so no connection is left when the list goes.
    QStringList all;

private:
    // The receiver that the connections are bound to. The lambdas capture the recorder, so they
    // must not run after it has died; Qt drops the connections when this object is destroyed, even
    // if the panel lives on.
    QObject itsContext;
};

// A translator of the panel's context that writes "T:" before every key.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator that has loaded no file calls itself empty, and Qt does not announce a
    // language change for an empty one. This one makes its texts in code, so it has to say that it
    // has some.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string tells Qt to ask the translator installed before this one, so texts of
        // other contexts keep the translation they had.
        if (qstrcmp(context, "FilterConfigPanel") != 0)
            return QString();
        // This key needs a text with a place marker, because the panel puts a number into it. The
        // plain "T:" form has no %1, and a test could not see whether the number was filled in.
        if (qstrcmp(sourceText, "DCT_MOT_MINIMUM_SIZE") == 0)
            return QStringLiteral("T:at least %1 character");
        return QStringLiteral("T:") + QLatin1String(sourceText);
    }
};

// Shows the panel's keys themselves, whatever language the settings installed.
class KeysTranslator : public QTranslator {
public:
    // Needed for the same reason as in the marking translator: nothing is loaded from a file, yet
    // the translator must count as filled.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // Returning the key itself differs from returning nothing: a null string would let a
        // translator installed earlier supply its own language, and the comparisons with
        // "DCT_MOT_..." texts would depend on the settings.
        return qstrcmp(context, "FilterConfigPanel") == 0 ? QString::fromLatin1(sourceText) : QString();
    }
};

// Settings loaded from the template, with the panel's texts shown as their keys while it lives.
class KeyedSettings : public LoadedSettings {
public:
    // The base class loads the settings first, and the key translator is installed after it. Qt
    // asks the translator installed last before the others, so the keys win over a language that
    // loading put in place. Panels must be made after this object, or their first texts are taken
    // without it.
    explicit KeyedSettings(const QStringList& statements = {}) : LoadedSettings(statements)
    {
        QCoreApplication::installTranslator(&itsKeys);
    }
    // This body runs before the member and the base class are destroyed, so the application lets
    // go of the translator while it is still whole.
    ~KeyedSettings() { QCoreApplication::removeTranslator(&itsKeys); }

private:
    KeysTranslator itsKeys;
};

// Finds a column's position in the list of filters, or -1 for a column that the list does not
// offer, such as 77. Positions follow the catalogue and not the column codes: column 15 stands
// before column 13.
int entryOf(const FilterConfigPanel& panel, int column)
{
    QComboBox* box = panel.form()->cBoFilters;
    // The search skips entry 0 because the blank entry has no data, and toInt() makes 0 of that.
    // Column 0 is a real column, so a search from the start would return the blank entry for it.
    for (int i = 1; i < box->count(); ++i)
        if (box->itemData(i).toInt() == column)
            return i;
    return -1;
}

// The file's answer to every change the panels sent, delivered as the event loop would deliver it.
void answered()
{
    // Changes to the file are answered later than the click that caused them. A test that looks at
    // the recorder, at the stored rows or at another panel right after a click would see the state
    // before the answer, so each helper that changes a profile ends with this call.
    Settings::getInstance()->flushWrites();
}

// The user picks the column in the list of filters to add; the file answers.
void pick(FilterConfigPanel& panel, int column)
{
    // The combo box reports a change only if the index differs from the current one. Picking the
    // entry that is already selected therefore adds nothing, and a column that is not offered
    // clears the selection, since entryOf() gives -1 for it.
    panel.form()->cBoFilters->setCurrentIndex(entryOf(panel, column));
    answered();
}

// Shows a profile in the editors without applying it: the mark stays where it was until the Apply
// button is clicked. A missing name fails the test here, but the assertion leaves just this helper
// and the test goes on.
void selectProfile(FilterConfigPanel& panel, const QString& name)
{
    // findText() compares whole texts and minds the case, so "Alpha" and "alpha" are found as two
    // different profiles.
    const int index = panel.form()->cBoProfile->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    panel.form()->cBoProfile->setCurrentIndex(index);
}

// The id a profile has in the file, read from its list entry. A name that is not listed gives 0
// and no failure, because findText() returns -1 and the data of that position is invalid; the
// profiles in these tests have ids from 1 on.
int idOf(const FilterConfigPanel& panel, const QString& name)
{
    QComboBox* box = panel.form()->cBoProfile;
    return box->itemData(box->findText(name)).toInt();
}

// The names in the order of the list, with the entry for no filter first. That order is part of
// what the tests check: a panel that renames a profile keeps its position, while the other panels
// sort theirs again.
QStringList profileNames(const FilterConfigPanel& panel)
{
    QStringList names;
    for (int i = 0; i < panel.form()->cBoProfile->count(); ++i)
        names << panel.form()->cBoProfile->itemText(i);
    return names;
}

// The positions of the marked profile entries.
QList<int> markedEntries(const FilterConfigPanel& panel)
{
    // A list and not a single position, so that a mark left behind on an old entry shows up as a
    // second element and a lost mark as an empty list.
    QList<int> entries;
    for (int i = 0; i < panel.form()->cBoProfile->count(); ++i)
        if (panel.form()->cBoProfile->itemData(i, kMarkRole).toBool())
            entries << i;
    return entries;
}

// The names of the marked profile entries.
QStringList markedNames(const FilterConfigPanel& panel)
{
    // With the key translator installed, the entry for no filter reads "DCT_MOT_NO_FILTER"; a
    // panel that has applied nothing gives that one name. After setActiveFilter() with an unknown
    // id the result is empty.
    QStringList names;
    QComboBox* box = panel.form()->cBoProfile;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i, kMarkRole).toBool())
            names << box->itemText(i);
    return names;
}

// The columns of the configuration widgets from top to bottom.
QList<int> widgetOrder(const FilterConfigPanel& panel)
{
    QList<int> columns;
    QVBoxLayout* layout = panel.form()->vLayFilters;
    // The layout also holds a spacer, whose item has no widget. The cast turns that null pointer
    // into null again, so the spacer drops out and just the configuration widgets are counted.
    for (int i = 0; i < layout->count(); ++i)
        if (auto* widget = qobject_cast<FilterConfigInterface*>(layout->itemAt(i)->widget()))
            columns << int(widget->column());
    return columns;
}

// Null stands for a column without a widget. The panel removes widgets when it applies or reloads
// a profile, so tests ask again after such a step and keep a pointer just to prove that the widget
// was not replaced.
FilterConfigInterface* widgetOf(const FilterConfigPanel& panel, int column)
{
    return panel.configWidgets().value(column, nullptr);
}

// The user clicks the check box in the widget's group bar; the file answers.
void clickActive(FilterConfigInterface* widget)
{
    // The bar is looked up by type and object name at any depth below the widget, which keeps this
    // helper independent of the class that serves the column. The assertion stops the helper
    // before a missing bar is used.
    auto* bar = widget->findChild<GroupBar*>(QStringLiteral("groupBar"));
    ASSERT_NE(bar, nullptr);
    // click() toggles the box and sends the signals of a real click, which setChecked() would not
    // do in full. Two calls of this helper therefore switch a filter off and on again, with a
    // store of the profile after each.
    bar->form()->chBxActive->click();
    answered();
}

QString barTitle(FilterConfigInterface* widget)
{
    auto* bar = widget->findChild<GroupBar*>(QStringLiteral("groupBar"));
    // A widget without a bar gives an empty title, which fails the comparison with a label instead
    // of ending the program.
    return bar ? bar->form()->lblTitle->text() : QString();
}

// The stored filters of a profile, one text per row, by column.
QVariantList storedRows(const LoadedSettings& settings, int id)
{
    // A row reads "column valuesType applyType value1|value2": "6 3 0 S1|" is column 6 with values
    // of type 3, application 0, first value S1 and an empty second one. ifnull() is needed because
    // || with a NULL operand gives NULL for the whole text. Sorting by column makes the result
    // independent of the order in which the panel wrote the rows.
    return settings.select(
        QStringLiteral("SELECT Filter_Column_Id || ' ' || Filter_ValuesType || ' ' || Filter_ApplyType "
                       "|| ' ' || ifnull(Filter_Value1, '') || '|' || ifnull(Filter_Value2, '') "
                       "FROM Filter_table WHERE Filter_Id=%1 ORDER BY Filter_Column_Id")
            .arg(id));
}

// Builds what a widget would report to the panel. The default application fits columns that filter
// whole results; a column such as 52 filters steps and has to be given FILTER_APPLY_STEP by the
// caller.
struct_FilterConfiguration configurationOf(const QVariant& value, Enum_ARG_Types type,
                                           Enum_FilterApplication apply = FILTER_APPLY_RESULT)
{
    struct_FilterConfiguration c;
    c.value = value;
    c.valuesType = type;
    c.applyType = apply;
    return c;
}

// True if the user could pick this entry now. Being unmarked is not enough: after its filter is
// switched off, an entry loses the mark but stays disabled until Apply removes the widget. The
// index must be that of an existing entry, since the item is used without a check.
bool entryIsFree(const FilterConfigPanel& panel, int index)
{
    QComboBox* box = panel.form()->cBoFilters;
    const auto* item = qobject_cast<QStandardItemModel*>(box->model())->item(index);
    return item->isEnabled() && item->isSelectable() && !box->itemData(index, kMarkRole).toBool();
}

// ---- The catalogue -----------------------------------------------------------------------------------------

struct CatalogueRow {
    const char* key;
    // The key for the label after a language change, where it differs from the one used when the
    // panel is built; null means that the same key serves both times. The four angle and torque
    // rows of columns 35 to 38 have one.
    const char* relabelKey;
    int column;
    // The expected widget code of the column. Several columns share a code, so it cannot be used
    // to find a row.
    int kind;
};

// The list on screen from position 1 on; identifiers (column 85 to 94) get " 1" to " 10" after their label.
const CatalogueRow kCatalogue[] = {
    {"DCT_MOT_FACTORY", nullptr, 6, 0},
    {"DCT_MOT_ASSEMBLY_LINE", nullptr, 7, 0},
    {"DCT_MOT_WORKING_AREA", nullptr, 8, 0},
    {"DCT_MOT_SYSTEM_NAME", nullptr, 9, 0},
    {"DCT_MOT_SYSTEM_TYPE", nullptr, 11, 2},
    {"DCT_MOT_SOFTWARE_VERSION", nullptr, 12, 0},
    {"DCT_MOT_IP_ADDRESS", nullptr, 15, 0},
    {"DCT_MOT_MAC_ADDRESS", nullptr, 13, 0},
    {"DCT_MOT_SYSTEM_SERIAL_NUMBER", nullptr, 14, 0},
    {"DCT_MOT_TIGHTENING_UNIT", nullptr, 16, 1},
    {"DCT_MOT_TOOL", nullptr, 24, 1},
    {"DCT_MOT_TOOL_SERIAL", nullptr, 25, 0},
    {"DCT_MOT_TOOL_STATUS", nullptr, 30, 4},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 85, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 86, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 87, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 88, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 89, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 90, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 91, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 92, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 93, 0},
    {"DCT_MOT_IDENTIFIERS_SZ15", nullptr, 94, 0},
    {"DCT_MOT_RESULTS", nullptr, 0, 1},
    {"DCT_MOT_TYPE", nullptr, 4, 3},
    {"DCT_MOT_RESULT_STATUS", nullptr, 5, 4},
    {"DCT_MOT_DATE", nullptr, 1, 7},
    {"DCT_MOT_TIME", nullptr, 2, 8},
    {"DCT_MOT_DATE_TIME", nullptr, 3, 9},
    {"DCT_MOT_PSET", nullptr, 21, 1},
    {"DCT_MOT_ASSEMBLY_PROCESS", nullptr, 18, 1},
    {"DCT_MOT_PSET_NAME", nullptr, 22, 0},
    {"DCT_MOT_STEP", nullptr, 23, 1},
    {"DCT_MOT_STEP_STATUS", nullptr, 29, 4},
    {"DCT_MOT_STOP_SOURCE", nullptr, 31, 10},
    {"DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS", "DCT_MOT_ANGLE", 35, 6},
    {"DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS", "DCT_MOT_TORQUE", 36, 6},
    {"DCT_MOT_OFFSET", nullptr, 83, 11},
    {"DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS", "DCT_MOT_ANGLE_ADDITIONAL", 37, 6},
    {"DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS", "DCT_MOT_TORQUE_ADDITIONAL", 38, 6},
    {"DCT_MOT_CURRENT", nullptr, 40, 6},
    {"DCT_MOT_OVERALL_ANGLE", nullptr, 47, 6},
    {"DCT_MOT_OVERALL_TIME", nullptr, 48, 6},
    {"DCT_MOT_RUNDOWN_ANGLE", nullptr, 49, 6},
    {"DCT_MOT_MONITORING_TIME", nullptr, 50, 6},
    {"DCT_MOT_TORQUE_RATE", nullptr, 51, 6},
    {"DCT_MOT_ZERO_T_ANGLE", nullptr, 52, 12},
    {"DCT_MOT_A0_TORQUE_RATE", nullptr, 53, 13},
    {"DCT_MOT_PULSE", nullptr, 54, 6},
    {"DCT_MOT_CONTROLLING_TRANSDUCER", nullptr, 39, 0},
};

QString catalogueLabel(const CatalogueRow& row, bool relabelled, const QString& prefix)
{
    // The second key counts only for a relabelled list and only where the row has one. Column 35
    // with the prefix "T:" gives "T:DCT_MOT_ANGLE" when relabelled, and the long key with the
    // parentheses otherwise.
    QString label = prefix + QLatin1String(relabelled && row.relabelKey ? row.relabelKey : row.key);
    // The ten identifier columns share one key and are told apart by a number that is not
    // translated: column 85 gets " 1", column 90 gets " 6" and column 94 gets " 10".
    if (row.column >= 85 && row.column <= 94)
        label += QLatin1Char(' ') + QString::number(row.column - 84);
    return label;
}

TEST(FilterConfigPanelCatalogue, FiftyColumnsInListOrderWithTheirCodesAndKinds)
{
    ensureApplication();
    KeyedSettings settings;
    FilterConfigPanel panel;
    QComboBox* box = panel.form()->cBoFilters;
    // The 50 catalogue rows and the blank entry. This is an assertion because the loop below reads
    // a position for every row, and a shorter list would only add a failure for each of them.
    ASSERT_EQ(box->count(), 51);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_TRUE(box->itemText(0).isEmpty());
    // The blank entry is recognised by having no data at all. A check of toInt() would not do,
    // because it gives 0 here too, which is the code of the column "DCT_MOT_RESULTS".
    EXPECT_FALSE(box->itemData(0).isValid());
    EXPECT_FALSE(box->itemData(0, kKindRole).isValid());
    int position = 1;
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(position);
        EXPECT_EQ(box->itemText(position), catalogueLabel(row, false, QString()));
        EXPECT_EQ(box->itemData(position).toInt(), row.column);
        EXPECT_EQ(box->itemData(position, kKindRole).toInt(), row.kind);
        // Compared with a stored false on purpose: toBool() would also read false from an entry
        // that never got a mark.
        EXPECT_EQ(box->itemData(position, kMarkRole), QVariant(false));
        EXPECT_TRUE(entryIsFree(panel, position));
        ++position;
    }
}

// Each kind's widget, built for a column, keeps the kind of values and the starting application of the stored
// configuration that its column's filters have, fixes the column and fulfils the loading contract.
TEST(FilterConfigPanelCatalogue, EachKindBuildsAWidgetOfItsConfiguration)
{
    ensureApplication();
    KeyedSettings settings;
    // The starting application belongs to the column and not to the kind, so some kinds occur more
    // than once: kind 1 starts with results for column 16, steps for column 23 and the tool for
    // column 24. Kind 5 with column 20 is built here as well, although the list of filters does
    // not offer it, which makes 14 kinds for the factory against 13 in the list.
    struct KindRow {
        int kind;
        int column;
        Enum_ARG_Types valuesType;
        Enum_FilterApplication applyType;
    };
    const KindRow rows[] = {
        {0, 6, ARG_TEXT, FILTER_APPLY_RESULT},
        {1, 16, ARG_TEXT, FILTER_APPLY_RESULT},
        {1, 23, ARG_TEXT, FILTER_APPLY_STEP},
        {1, 24, ARG_TEXT, FILTER_APPLY_TOOL},
        {2, 11, ARG_INTEGER_CODE, FILTER_APPLY_RESULT},
        {3, 4, ARG_FLAG_MASK, FILTER_APPLY_RESULT},
        {4, 5, ARG_INTEGER_CODE, FILTER_APPLY_RESULT},
        {4, 29, ARG_INTEGER_CODE, FILTER_APPLY_STEP},
        {4, 30, ARG_INTEGER_CODE, FILTER_APPLY_TOOL},
        {5, 20, ARG_INTEGER_CODE, FILTER_APPLY_RESULT},
        {6, 35, ARG_FLAG_MASK, FILTER_APPLY_STEP},
        {7, 1, ARG_DATE_INTERVAL, FILTER_APPLY_RESULT},
        {8, 2, ARG_TIME_INTERVAL, FILTER_APPLY_RESULT},
        {9, 3, ARG_DATE_TIME_INTERVAL, FILTER_APPLY_RESULT},
        {10, 31, ARG_INTEGER_CODE, FILTER_APPLY_STEP},
        {11, 83, ARG_NUMBER_INTERVAL, FILTER_APPLY_STEP},
        {12, 52, ARG_NUMBER_INTERVAL, FILTER_APPLY_STEP},
        {13, 53, ARG_NUMBER_INTERVAL, FILTER_APPLY_STEP},
    };
    for (const KindRow& row : rows) {
        // Names the row in a failure message: kind 4 with column 29 gives 429. The columns are
        // below 100, so two rows cannot give the same number.
        SCOPED_TRACE(row.kind * 100 + row.column);
        std::unique_ptr<FilterConfigInterface> widget(FilterConfigPanel::createConfigWidget(
            row.kind, static_cast<Enum_ProfileColumn>(row.column), FilterConfigPanel::torqueRateUnit(false)));
        ASSERT_NE(widget, nullptr);
        // A widget comes without a parent, so whoever asked for it has to delete it or put it into
        // a layout; here the smart pointer does so.
        EXPECT_EQ(widget->parent(), nullptr);
        EXPECT_EQ(int(widget->column()), row.column);
        EXPECT_EQ(widget->configuration().valuesType, row.valuesType);
        EXPECT_EQ(widget->configuration().applyType, row.applyType);
        filtermenustest::SignalRecorder recorder(widget.get());
        struct_FilterConfiguration loaded = widget->configuration();
        // Takes a values type that surely differs from the widget's own: date and time for all
        // rows except the one that has this type already, which gets text. Were the same type
        // loaded, the check below could not tell a kept type from an overwritten one.
        loaded.valuesType = ARG_DATE_TIME_INTERVAL == row.valuesType ? ARG_TEXT : ARG_DATE_TIME_INTERVAL;
        widget->setConfiguration(loaded);
        EXPECT_EQ(widget->configuration().valuesType, row.valuesType) << "the widget's own kind of values stays";
        // Loading a configuration must stay silent. The panel stores the profile whenever a widget
        // reports a change, so a signal here would write a profile back to the file merely because
        // it was shown.
        EXPECT_TRUE(recorder.names().isEmpty());
        clickActive(widget.get());
        // The first click reports false, which proves that a new widget starts switched on and
        // that loading did not change that. The column sent along tells the panel which filter is
        // meant.
        EXPECT_EQ(recorder.texts(), QStringList{"applied:false " + QString::number(row.column)});
    }
    // The codes run from 0 to 13, so 14 and -1 are the nearest ones outside on either side. The
    // factory answers them with null, and a caller has to expect that.
    EXPECT_EQ(FilterConfigPanel::createConfigWidget(14, PROFILE_COL_FACTORY, QString()), nullptr);
    EXPECT_EQ(FilterConfigPanel::createConfigWidget(-1, PROFILE_COL_FACTORY, QString()), nullptr);
}

// The torque-rate interval reads newton-metre per degree when added by hand, and the user's units when a stored
// profile is shown again.
TEST(FilterConfigPanelCatalogue, TorqueRateUnitByHandAndFromAStoredProfile)
{
    ensureApplication();
    KeyedSettings settings;
    // The unit consists of two translated parts joined by a slash, which the key translator makes
    // visible.
    EXPECT_EQ(FilterConfigPanel::torqueRateUnit(false), QStringLiteral("DCT_MOT_N_DOT_M/DCT_MOT_DEG"));
    // The torque unit is changed so that the two variants can be told apart; the one for adding by
    // hand must not follow this setting, as the last comparison shows.
    settings->changeUnit(UNIT_TYPE_TORQUE, UNIT_FT_LB);
    const QString stored = FilterConfigPanel::torqueRateUnit(true);
    EXPECT_EQ(stored, settings->getUnitName(UNIT_FT_LB) + QLatin1Char('/') + settings->getUnitName(UNIT_DEGREE));
    EXPECT_NE(stored, FilterConfigPanel::torqueRateUnit(false));
}

// Shows a profile with two stored filters and one added by hand, then sends the language change
// with a translator that marks its texts. After that the labels, titles and buttons must be new,
// while selection, marks and widgets must be as before.
TEST(FilterConfigPanelCatalogue, LanguageChangeRelabelsEntriesTitlesAndTheNoFilterEntry)
{
    ensureApplication();
    // The values of a filter row are profile id, column, values type, application, first value and
    // second value. Column 35 is chosen because its label changes its key, column 90 because its
    // label carries a number.
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (4, 'p')"),
                            QStringLiteral("INSERT INTO Filter_table VALUES (4, 35, 1, 1, '2', '')"),
                            QStringLiteral("INSERT INTO Filter_table VALUES (4, 90, 3, 0, 'x', '')")});
    FilterConfigPanel panel;
    selectProfile(panel, QStringLiteral("p"));
    pick(panel, 39);
    // Stored filters are shown in reverse list order, so 35 stands above 90. A filter added by
    // hand goes on top of those already there, which puts 39 first.
    ASSERT_EQ(widgetOrder(panel), (QList<int>{39, 35, 90}));
    EXPECT_EQ(barTitle(widgetOf(panel, 35)), QStringLiteral("DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS"));
    EXPECT_EQ(barTitle(widgetOf(panel, 90)), QStringLiteral("DCT_MOT_IDENTIFIERS_SZ15 6"));
    // Leaves one entry in the state between used and free, without its mark but still disabled, so
    // that the checks at the end can see whether relabelling resets it.
    clickActive(widgetOf(panel, 39));
    const QList<int> marksBefore = markedEntries(panel);

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() runs the panel's handler before it returns, so the new texts are fetched while
    // the marking translator is installed. It can be removed at once, and what is compared below
    // are the texts that the panel kept from this one event.
    QCoreApplication::sendEvent(&panel, &change);
    QCoreApplication::removeTranslator(&translator);

    QComboBox* box = panel.form()->cBoFilters;
    int position = 1;
    for (const CatalogueRow& row : kCatalogue) {
        EXPECT_EQ(box->itemText(position), catalogueLabel(row, true, QStringLiteral("T:"))) << position;
        ++position;
    }
    EXPECT_TRUE(box->itemText(0).isEmpty());
    EXPECT_EQ(panel.form()->cBoProfile->itemText(0), QStringLiteral("T:DCT_MOT_NO_FILTER"));
    EXPECT_EQ(panel.form()->pBtnApplyButton->text(), QStringLiteral("T:DCT_MOT_APPLY"));
    EXPECT_EQ(panel.form()->lblAddFilter->text(), QStringLiteral("T:DCT_MOT_ADD_FILTER"));
    EXPECT_EQ(panel.form()->pBtnNew->toolTip(), QStringLiteral("T:DCT_MOT_NEW"));
    // A title is compared with the label of its column's entry rather than with a fixed text,
    // because the two have to stay the same after each relabelling, the number of an identifier
    // included.
    for (int column : {35, 90, 39})
        EXPECT_EQ(barTitle(widgetOf(panel, column)), box->itemText(entryOf(panel, column))) << column;
    EXPECT_EQ(barTitle(widgetOf(panel, 35)), QStringLiteral("T:DCT_MOT_ANGLE"));
    // Mark, selection, widgets and the entries' states are untouched.
    EXPECT_EQ(markedEntries(panel), marksBefore);
    EXPECT_EQ(panel.currentProfileName(), QStringLiteral("p"));
    EXPECT_EQ(widgetOrder(panel), (QList<int>{39, 35, 90}));
    EXPECT_FALSE(box->itemData(entryOf(panel, 39), kMarkRole).toBool()) << "switched off before";
    EXPECT_TRUE(box->itemData(entryOf(panel, 35), kMarkRole).toBool());
    EXPECT_FALSE(entryIsFree(panel, entryOf(panel, 39)));
}

// ---- The form ------------------------------------------------------------------------------------------------

TEST(FilterConfigPanelForm, ObjectsPropertiesAndTheNameValidator)
{
    ensureApplication();
    KeyedSettings settings;
    FilterConfigPanel panel;
    const FilterConfigPanelForm* ui = panel.form();
    EXPECT_EQ(panel.objectName(), QStringLiteral("FilterConfigPanel"));
    EXPECT_EQ(panel.size(), QSize(250, 777));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Form"));
    // One row for a dynamic property that a widget must carry. A property that is missing or has
    // another name reads as an empty string, so it fails the comparison with the expected value.
    struct PropertyRow {
        QWidget* widget;
        const char* name;
        const char* property;
        const char* value;
    };
    const PropertyRow rows[] = {
        {&panel, "FilterConfigPanel", "wdgType", "panelWidget"},
        {ui->wdgContainer, "wdgContainer", "wdgType", "panelWidget"},
        {ui->pBtnDeleteFilter, "pBtnDeleteFilter", "pBtnType", "pBtnFilterMenu"},
        {ui->scAreaFilter, "scAreaFilter", "scrollType", "panelWidget"},
        {ui->scrollAreaWidgetContents, "scrollAreaWidgetContents", "wdgType", "dialogWidget"},
    };
    for (const PropertyRow& row : rows) {
        EXPECT_EQ(row.widget->objectName(), QLatin1String(row.name));
        EXPECT_EQ(row.widget->property(row.property).toString(), QLatin1String(row.value)) << row.name;
    }
    for (QPushButton* button : {ui->pBtnNew, ui->pBtnDeleteFilter}) {
        EXPECT_EQ(button->minimumSize(), QSize(25, 25));
        EXPECT_EQ(button->maximumSize(), QSize(25, 25));
        EXPECT_EQ(button->iconSize(), QSize(23, 23));
        EXPECT_TRUE(button->text().isEmpty());
    }
    EXPECT_EQ(ui->pBtnNew->toolTip(), QStringLiteral("DCT_MOT_NEW"));
    EXPECT_EQ(ui->pBtnDeleteFilter->toolTip(), QStringLiteral("DCT_MOT_DELETE"));
    EXPECT_EQ(ui->pBtnApplyButton->text(), QStringLiteral("DCT_MOT_APPLY"));
    EXPECT_EQ(ui->lblAddFilter->text(), QStringLiteral("DCT_MOT_ADD_FILTER"));
    EXPECT_EQ(ui->lEdtProfile->maxLength(), 40);
    EXPECT_EQ(ui->cBoFilters->maximumWidth(), 300);
    EXPECT_EQ(ui->cBoProfile->minimumContentsLength(), 3);
    EXPECT_EQ(ui->vLayFilters->spacing(), 3);
    // The spacer is part of the layout from the start and counts as an item, so code that walks
    // this layout must expect an item without a widget.
    EXPECT_EQ(ui->vLayFilters->count(), 1) << "only the spacer until a filter is shown";
    // The name field refuses a leading space and a name of spaces only.
    ASSERT_NE(ui->lEdtProfile->validator(), nullptr);
    for (const char* text : {"", "   ", " a"}) {
        // validate() takes text and position by reference and may change them, so each case works
        // on variables of its own.
        QString input = QLatin1String(text);
        int position = 0;
        // Invalid and not Intermediate: a line edit takes back typing that leads to an invalid
        // text but lets an intermediate one stand. setText() is not held back this way, and the
        // panel's own check for an empty name is reached like that in the rename test.
        EXPECT_EQ(ui->lEdtProfile->validator()->validate(input, position), QValidator::Invalid) << text;
    }
    QString good = QStringLiteral("night shift");
    int position = 0;
    EXPECT_EQ(ui->lEdtProfile->validator()->validate(good, position), QValidator::Acceptable);
}

// ---- Profiles ----------------------------------------------------------------------------------------------

TEST(FilterConfigPanelProfiles, NewPanelListsTheStoredProfilesByNameAfterNoFilter)
{
    ensureApplication();
    // The ids run against the alphabet, so a list sorted by id would start with "beta" and fail.
    // "Alpha" and "alpha" differ in case alone and must both be listed.
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'beta')"),
                            QStringLiteral("INSERT INTO FilterProfile_table VALUES (2, 'Alpha')"),
                            QStringLiteral("INSERT INTO FilterProfile_table VALUES (3, 'alpha')")});
    FilterConfigPanel panel;
    EXPECT_EQ(profileNames(panel), (QStringList{"DCT_MOT_NO_FILTER", "Alpha", "alpha", "beta"}));
    EXPECT_EQ(panel.currentProfileIndex(), 0);
    EXPECT_EQ(markedNames(panel), QStringList{"DCT_MOT_NO_FILTER"});
    // The id -1 stands for no filter, here and in the applyFilter signal.
    EXPECT_EQ(panel.activeFilterId(), -1);
    EXPECT_EQ(panel.form()->cBoProfile->itemData(3, Qt::ToolTipRole).toString(), QStringLiteral("beta"));
    // Entry 3 is "beta", whose id is 1: position and id are different numbers, and the id has to
    // be read from the entry.
    EXPECT_EQ(panel.form()->cBoProfile->itemData(3).toInt(), 1);
    // isHidden() is asked because the panel itself is never shown here, and isVisible() would be
    // false for all its children. Hidden is true just for those that the panel hid on purpose.
    EXPECT_TRUE(panel.form()->lEdtProfile->isHidden());
    EXPECT_TRUE(panel.form()->cBoFilters->isHidden());
    EXPECT_TRUE(panel.form()->lblAddFilter->isHidden());
    EXPECT_FALSE(panel.form()->pBtnApplyButton->isEnabled());
    EXPECT_FALSE(panel.form()->pBtnDeleteFilter->isEnabled());
    EXPECT_TRUE(panel.form()->pBtnNew->isEnabled());
    EXPECT_TRUE(panel.configWidgets().isEmpty());
}

// Nine clicks on New give the plain name and then the endings _1 to _8. With the entry for no
// filter the list then has ten entries, and New is disabled until a profile is deleted.
TEST(FilterConfigPanelProfiles, NewProposesFreeNamesUpToTheLimitAndDeletingFreesOne)
{
    ensureApplication();
    KeyedSettings settings;
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    FilterConfigPanel panel;
    PanelRecorder recorder(panel);
    for (int i = 0; i < 9; ++i) {
        // A click on a disabled button does nothing, so the loop checks the button first;
        // otherwise a limit reached too early would show up only as missing names further down.
        // Each click is answered before the next one, because the next free name depends on the
        // profiles already there.
        ASSERT_TRUE(panel.form()->pBtnNew->isEnabled()) << i;
        panel.form()->pBtnNew->click();
        answered();
    }
    EXPECT_FALSE(panel.form()->pBtnNew->isEnabled()) << "ten entries, the no-filter entry included";
    EXPECT_EQ(
        settings.select(QStringLiteral("SELECT FilterProfile_name FROM FilterProfile_table ORDER BY FilterProfile_id")),
        (QVariantList{"DCT_MOT_FILTER", "DCT_MOT_FILTER_1", "DCT_MOT_FILTER_2", "DCT_MOT_FILTER_3", "DCT_MOT_FILTER_4",
                      "DCT_MOT_FILTER_5", "DCT_MOT_FILTER_6", "DCT_MOT_FILTER_7", "DCT_MOT_FILTER_8"}));
    // The last one made is current, empty, and shown in the editors.
    EXPECT_EQ(panel.currentProfileName(), QStringLiteral("DCT_MOT_FILTER_8"));
    EXPECT_EQ(panel.form()->lEdtProfile->text(), QStringLiteral("DCT_MOT_FILTER_8"));
    EXPECT_FALSE(panel.form()->cBoFilters->isHidden());
    EXPECT_TRUE(panel.form()->pBtnApplyButton->isEnabled());
    EXPECT_TRUE(panel.form()->pBtnDeleteFilter->isEnabled());
    EXPECT_EQ(recorder.all.count(QStringLiteral("ok:DCT_MOT_FILTER_SAVED")), 9);

    selectProfile(panel, QStringLiteral("DCT_MOT_FILTER_3"));
    const int third = idOf(panel, QStringLiteral("DCT_MOT_FILTER_3"));
    recorder.all.clear();
    panel.form()->pBtnDeleteFilter->click();
    answered();
    // No "apply:-1" comes here, because this profile was shown but never applied.
    EXPECT_EQ(recorder.all, (QStringList{"deleted:" + QString::number(third), "ok:DCT_MOT_PROFILE_DELETED"}));
    EXPECT_TRUE(panel.form()->pBtnNew->isEnabled());
    EXPECT_EQ(panel.currentProfileIndex(), 0);
    panel.form()->pBtnNew->click();
    answered();
    EXPECT_EQ(panel.currentProfileName(), QStringLiteral("DCT_MOT_FILTER_3")) << "the first free name again";
    // The freed name is used again, the id is not. Whoever remembered the old id does not get the
    // new profile in its place.
    EXPECT_NE(idOf(panel, QStringLiteral("DCT_MOT_FILTER_3")), third);
    EXPECT_FALSE(panel.form()->pBtnNew->isEnabled());
    EXPECT_EQ(asker.boxCount(), 0) << "the panel tells its window, never the user directly";
    // The asker is a local variable of this test, while the pointer to it is shared by the whole
    // program, so it has to be cleared before the test ends.
    AppContext::setUserAsker(nullptr);
}

// Both panels have applied profile 5 when one of them creates a profile under the same name. The
// old profile goes with its filter row and a new one with another id takes its place, so the
// applied filter no longer exists and both panels must fall back to none.
TEST(FilterConfigPanelProfiles, CreatingOverAnExistingNameReplacesThatProfile)
{
    ensureApplication();
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (5, 'p')"),
                            QStringLiteral("INSERT INTO Filter_table VALUES (5, 6, 3, 0, 'F', '')")});
    FilterConfigPanel panel;
    FilterConfigPanel other;
    for (FilterConfigPanel* p : {&panel, &other}) {
        selectProfile(*p, QStringLiteral("p"));
        p->form()->pBtnApplyButton->click();
    }
    // The recorders are made after the two Apply clicks, so "apply:5" is not part of the lists
    // compared below.
    PanelRecorder recorder(panel);
    PanelRecorder otherRecorder(other);
    panel.form()->lEdtProfile->setText(QStringLiteral("p"));
    // Creates a profile from the text in the name field. The slot is called directly because the
    // New button would propose a free name first, and this name has to be one already taken.
    panel.onCreate();
    answered();
    // The applied profile is gone in both windows: they show their results without a filter.
    for (FilterConfigPanel* p : {&panel, &other}) {
        EXPECT_EQ(markedNames(*p), QStringList{"DCT_MOT_NO_FILTER"});
        EXPECT_EQ(p->activeFilterId(), -1);
    }
    // The other panel did not ask for the change, so it reports no "saved" and no message to its
    // user; it merely tells its window that the results are no longer filtered.
    EXPECT_EQ(otherRecorder.all, QStringList{"apply:-1"});
    EXPECT_EQ(settings.select(QStringLiteral("SELECT count(*) FROM Filter_table")), QVariantList{0});
    const QVariantList ids = settings.select(QStringLiteral("SELECT FilterProfile_id FROM FilterProfile_table"));
    // An assertion, because the next lines read the first element.
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(recorder.all, (QStringList{"saved:" + ids.at(0).toString(), "ok:DCT_MOT_FILTER_SAVED", "apply:-1"}));
    EXPECT_NE(ids.at(0).toInt(), 5);
    EXPECT_EQ(panel.currentProfileName(), QStringLiteral("p"));
    EXPECT_EQ(idOf(panel, QStringLiteral("p")), ids.at(0).toInt());
    EXPECT_TRUE(panel.configWidgets().isEmpty());
}

// Adding columns, changing values, switching a filter off and on: every change rewrites the stored profile.
TEST(FilterConfigPanelProfiles, ComposedProfileIsStoredAtEveryChange)
{
    ensureApplication();
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (7, 'p')")});
    FilterConfigPanel panel;
    panel.show();
    PanelRecorder recorder(panel);
    selectProfile(panel, QStringLiteral("p"));
    EXPECT_EQ(panel.form()->lEdtProfile->text(), QStringLiteral("p"));

    // Three columns whose values are stored in different forms: text, a date interval and a number
    // interval.
    for (int column : {6, 1, 52}) {
        recorder.all.clear();
        pick(panel, column);
        FilterConfigInterface* widget = widgetOf(panel, column);
        ASSERT_NE(widget, nullptr) << column;
        EXPECT_EQ(recorder.all, (QStringList{"saved:7", "ok:DCT_MOT_FILTER_SAVED"})) << column;
        EXPECT_EQ(barTitle(widget), panel.form()->cBoFilters->itemText(entryOf(panel, column)));
        QWidget* focused = panel.focusWidget();
        // The focus may lie in an editor inside the new widget instead of on the widget itself;
        // both let the user type at once.
        EXPECT_TRUE(focused == widget || widget->isAncestorOf(focused)) << column;
        const int entry = entryOf(panel, column);
        EXPECT_FALSE(entryIsFree(panel, entry));
        EXPECT_TRUE(panel.form()->cBoFilters->itemData(entry, kMarkRole).toBool());
        EXPECT_EQ(panel.form()->cBoFilters->itemData(entry, Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(Qt::gray));
        EXPECT_EQ(panel.form()->cBoFilters->currentIndex(), entry) << "stays selected until applied";
        // The widget's own configuration is stored as it was built.
        EXPECT_EQ(
            settings.select(QStringLiteral("SELECT Filter_ValuesType || ' ' || Filter_ApplyType FROM Filter_table "
                                           "WHERE Filter_Column_Id=%1")
                                .arg(column)),
            QVariantList{QStringLiteral("%1 %2")
                             .arg(int(widget->configuration().valuesType))
                             .arg(int(widget->configuration().applyType))});
    }
    EXPECT_EQ(widgetOrder(panel), (QList<int>{52, 1, 6})) << "each new widget on top";

    // Values reported by the widgets.
    emit widgetOf(panel, 6)->sg_filterValueChanged(configurationOf(QStringLiteral("S1"), ARG_TEXT), 6);
    answered();
    emit widgetOf(panel, 1)->sg_filterValueChanged(
        configurationOf(QVariantList{QDate(2024, 3, 5), QDate(2024, 3, 7)}, ARG_DATE_INTERVAL), 1);
    answered();
    emit widgetOf(panel, 52)->sg_filterValueChanged(
        configurationOf(QVariantList{-1.5, 2.0}, ARG_NUMBER_INTERVAL, FILTER_APPLY_STEP), 52);
    answered();
    // Dates are written as day/month/year without leading zeros, so 5 March 2024 becomes
    // "5/3/2024". A whole number keeps a decimal place: -1.5 and 2.0 become "-1.5|2.0".
    EXPECT_EQ(storedRows(settings, 7), (QVariantList{"1 4 0 5/3/2024|7/3/2024", "6 3 0 S1|", "52 2 1 -1.5|2.0"}));

    // Switched off: the column leaves the stored profile, its widget stays until the profile is applied.
    recorder.all.clear();
    clickActive(widgetOf(panel, 1));
    EXPECT_EQ(storedRows(settings, 7), (QVariantList{"6 3 0 S1|", "52 2 1 -1.5|2.0"}));
    EXPECT_EQ(recorder.all, (QStringList{"saved:7", "ok:DCT_MOT_FILTER_SAVED"}));
    EXPECT_FALSE(panel.form()->cBoFilters->itemData(entryOf(panel, 1), kMarkRole).toBool());
    EXPECT_NE(widgetOf(panel, 1), nullptr);
    // On again before applying: the widget's configuration is back.
    clickActive(widgetOf(panel, 1));
    // The bounds are read from the widget, because the dates sent by hand above never went through
    // its editors. Switching on again stores what the widget holds, so these are the dates
    // expected in the file from here on.
    const struct_FilterConfiguration dateBack = widgetOf(panel, 1)->configuration();
    EXPECT_EQ(panel.configurations().value(PROFILE_COL_RESULT_DATE).value, dateBack.value);
    EXPECT_EQ(storedRows(settings, 7).size(), 3);
    // Switched off and left so, to give Apply a widget that it has to remove.
    clickActive(widgetOf(panel, 52));

    recorder.all.clear();
    panel.form()->pBtnApplyButton->click();
    // Apply stores nothing, so no "saved" appears: the file already has each change from the
    // moment it was made.
    EXPECT_EQ(recorder.all, (QStringList{"apply:7"}));
    EXPECT_EQ(panel.form()->cBoFilters->currentIndex(), 0);
    EXPECT_EQ(widgetOrder(panel), (QList<int>{1, 6})) << "the switched-off widget is gone";
    EXPECT_TRUE(entryIsFree(panel, entryOf(panel, 52)));
    EXPECT_EQ(panel.form()->cBoFilters->itemData(entryOf(panel, 52), Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::black));
    const QVariantList bounds = dateBack.value.toList();
    ASSERT_EQ(bounds.size(), 2);
    // Column 52 left the file when it was switched off, so two rows remain. The dates are
    // formatted here in the stored form, since the widget chose them and they are not known
    // beforehand.
    EXPECT_EQ(storedRows(settings, 7),
              (QVariantList{QStringLiteral("1 4 0 %1|%2")
                                .arg(bounds.at(0).toDate().toString(QStringLiteral("d/M/yyyy")),
                                     bounds.at(1).toDate().toString(QStringLiteral("d/M/yyyy"))),
                            "6 3 0 S1|"}));
    // A picked column that has a widget is ignored; so is the blank entry.
    recorder.all.clear();
    // Called directly, because the entry of a used column is disabled for the user. Adding it
    // again would put a second widget on the same column and store the profile for nothing.
    panel.onChangeFilter(entryOf(panel, 6));
    panel.onChangeFilter(0);
    EXPECT_TRUE(recorder.all.isEmpty());
}

// A stored profile, in SQLite's text forms, is shown with the last column of the list on top, each widget
// loaded with its stored configuration; switched off and on again, every widget stores exactly what it loaded.
TEST(FilterConfigPanelProfiles, StoredProfileIsShownInReverseListOrderAndStoresBackUnchanged)
{
    ensureApplication();
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (3, 'all')")});
    // Every catalogue column once, written by a first panel from its widgets' own configurations.
    std::unique_ptr<FilterConfigPanel> first(new FilterConfigPanel);
    selectProfile(*first, QStringLiteral("all"));
    for (const CatalogueRow& row : kCatalogue)
        pick(*first, row.column);
    const QVariantList written = storedRows(settings, 3);
    // One row for each of the 50 catalogue columns. A smaller number would mean that a pick was
    // ignored or that two rows share a column.
    ASSERT_EQ(written.size(), 50);
    // The first panel goes before the second is made, so the second can know the profile from the
    // settings alone.
    first.reset();

    FilterConfigPanel panel;
    selectProfile(panel, QStringLiteral("all"));
    QList<int> expectedOrder;
    for (const CatalogueRow& row : kCatalogue)
        expectedOrder.prepend(row.column);
    EXPECT_EQ(widgetOrder(panel), expectedOrder);
    const auto stored = settings->loadFilterProfile(3);
    for (const CatalogueRow& row : kCatalogue) {
        FilterConfigInterface* widget = widgetOf(panel, row.column);
        ASSERT_NE(widget, nullptr) << row.column;
        EXPECT_EQ(widget->configuration().value, stored.value(static_cast<Enum_ProfileColumn>(row.column)).value)
            << row.column;
        EXPECT_EQ(barTitle(widget), panel.form()->cBoFilters->itemText(entryOf(panel, row.column)));
        // Off and on again makes the panel drop the column and store it once more from the widget.
        // After the loop each row has been written by the widget that was loaded from it, so a
        // value changed by loading would show in the final comparison.
        clickActive(widget);
        clickActive(widget);
    }
    // A numeric interval not set yet is stored with empty bounds, which read back as 0 to 0: the widget shown
    // again holds those, and stores them.
    QVariantList expected = written;
    for (QVariant& row : expected)
        for (const char* interval : {"52 2 1 |", "53 2 1 |", "83 2 1 |"})
            if (row.toString() == QLatin1String(interval))
                row = row.toString().replace(QLatin1Char('|'), QStringLiteral("0.0|0.0"));
    // For column 52 the row "52 2 1 |" is expected as "52 2 1 0.0|0.0"; the rows that are not one
    // of the three empty intervals must match letter for letter.
    EXPECT_EQ(storedRows(settings, 3), expected);
}

// Feeds rows as text straight into the database, with a number that has a decimal place, a
// negative one and a column that is not in the catalogue, and checks what arrives in the widgets.
TEST(FilterConfigPanelProfiles, StoredNumbersInTextFormReachTheWidgets)
{
    ensureApplication();
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (2, 'p')"),
                            QStringLiteral("INSERT INTO Filter_table VALUES (2, 83, 2, 1, '2.0', '-1.5')"),
                            QStringLiteral("INSERT INTO Filter_table VALUES (2, 30, 0, 2, '-1', '')"),
                            QStringLiteral("INSERT INTO Filter_table VALUES (2, 77, 1, 1, '4', '')")});
    FilterConfigPanel panel;
    selectProfile(panel, QStringLiteral("p"));
    EXPECT_EQ(widgetOrder(panel), (QList<int>{83, 30})) << "a stored column the list does not offer gets no widget";
    // The first bound is larger than the second, and the pair still arrives in the stored order:
    // loading does not sort it.
    EXPECT_EQ(widgetOf(panel, 83)->configuration().value, (QVariantList{2.0, -1.5}));
    EXPECT_EQ(widgetOf(panel, 83)->configuration().applyType, FILTER_APPLY_STEP);
    EXPECT_EQ(widgetOf(panel, 30)->configuration().value.toInt(), -1);
    // Column 77 has no widget but is still among the configurations, so what the panel shows and
    // what it holds can differ in number.
    EXPECT_EQ(panel.configurations().size(), 3);
}

// Separates three things that are easily mixed up: the profile selected in the list, the profile
// applied with the button, and the one the window names through setActiveFilter(). The mark
// follows the last two and ignores the first.
TEST(FilterConfigPanelProfiles, ApplyingMovesTheMarkAndSetActiveFilterFollowsTheWindow)
{
    ensureApplication();
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'A')"),
                            QStringLiteral("INSERT INTO FilterProfile_table VALUES (2, 'B')")});
    FilterConfigPanel panel;
    PanelRecorder recorder(panel);
    selectProfile(panel, QStringLiteral("A"));
    panel.form()->pBtnApplyButton->click();
    EXPECT_EQ(markedNames(panel), QStringList{"A"});
    selectProfile(panel, QStringLiteral("B"));
    panel.form()->pBtnApplyButton->click();
    EXPECT_EQ(markedNames(panel), QStringList{"B"});
    EXPECT_EQ(panel.activeFilterId(), 2);
    selectProfile(panel, QStringLiteral("DCT_MOT_NO_FILTER"));
    EXPECT_TRUE(panel.form()->lEdtProfile->isHidden());
    EXPECT_FALSE(panel.form()->pBtnApplyButton->isEnabled());
    EXPECT_EQ(markedNames(panel), QStringList{"B"}) << "selecting is not applying";
    EXPECT_EQ(recorder.all, (QStringList{"apply:1", "apply:2"}));

    recorder.all.clear();
    panel.setActiveFilter(2);
    EXPECT_EQ(markedNames(panel), QStringList{"B"});
    panel.setActiveFilter(-1);
    EXPECT_EQ(markedNames(panel), QStringList{"DCT_MOT_NO_FILTER"});
    panel.setActiveFilter(1);
    EXPECT_EQ(markedNames(panel), QStringList{"A"});
    // An id that no profile has leaves no entry marked, not even the one for no filter, and
    // activeFilterId() gives -1 all the same. The id alone does not tell these two states apart.
    panel.setActiveFilter(99);
    EXPECT_TRUE(markedNames(panel).isEmpty());
    EXPECT_EQ(panel.activeFilterId(), -1);
    EXPECT_TRUE(recorder.all.isEmpty()) << "the window's mark emits nothing";
    // Applying from there unmarks the entry of the last applied id.
    selectProfile(panel, QStringLiteral("B"));
    panel.form()->pBtnApplyButton->click();
    EXPECT_EQ(markedNames(panel), QStringList{"B"});
}

// The rows run one after the other on the same panel with "c" as its current profile. The first
// four names must leave the file alone, so the last one still starts from "c" and renames id 2.
TEST(FilterConfigPanelProfiles, RenameStoresOnlyAFreeNonEmptyName)
{
    ensureApplication();
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'b')"),
                            QStringLiteral("INSERT INTO FilterProfile_table VALUES (2, 'c')")});
    FilterConfigPanel panel;
    FilterConfigPanel other;
    PanelRecorder recorder(panel);
    selectProfile(panel, QStringLiteral("c"));
    // The text put into the name field and the signals that must follow. An unchanged name gives
    // none at all, and the label of the entry for no filter counts as taken.
    struct RenameRow {
        QString typed;
        QStringList emitted;
    };
    const RenameRow rows[] = {
        {QString(), {"info:DCT_MOT_NEED_AT_LEAST_ONE_CHARACTER"}},
        {QStringLiteral("c"), {}},
        {QStringLiteral("b"), {"info:DCT_MOT_FILTER_ALREADY_EXISTS"}},
        {QStringLiteral("DCT_MOT_NO_FILTER"), {"info:DCT_MOT_FILTER_ALREADY_EXISTS"}},
        {QStringLiteral("a"), {"renamed:2", "ok:DCT_MOT_FILTER_SAVED"}},
    };
    for (const RenameRow& row : rows) {
        recorder.all.clear();
        // setText() gets past the validator, which would take back typing that empties the field.
        // That is how the panel's own check for an empty name is reached.
        panel.form()->lEdtProfile->setText(row.typed);
        panel.onProfileNameEditFinished();
        answered();
        EXPECT_EQ(recorder.all, row.emitted) << row.typed.toStdString();
        EXPECT_EQ(panel.form()->lEdtProfile->text(), row.typed) << "the typed text stays";
    }
    EXPECT_EQ(
        settings.select(QStringLiteral("SELECT FilterProfile_name FROM FilterProfile_table ORDER BY FilterProfile_id")),
        (QVariantList{"b", "a"}));
    // The panel that renamed keeps the entry where it was, so "a" stands after "b" here, while the
    // other panel rebuilds its list and puts "a" first.
    EXPECT_EQ(profileNames(panel), (QStringList{"DCT_MOT_NO_FILTER", "b", "a"})) << "renamed in place";
    EXPECT_EQ(panel.form()->cBoProfile->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("a"));
    EXPECT_EQ(profileNames(other), (QStringList{"DCT_MOT_NO_FILTER", "a", "b"})) << "sorted again there";
}

// ---- Deleting the applied profile ----------------------------------------------------------------------------

// The window's results were filtered by the profile deleted: every window that had applied it applies no filter.
TEST(FilterConfigPanelProfiles, DeletingTheAppliedProfileAppliesNoFilterInEveryWindow)
{
    ensureApplication();
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'A')"),
                            QStringLiteral("INSERT INTO FilterProfile_table VALUES (2, 'B')"),
                            QStringLiteral("INSERT INTO Filter_table VALUES (1, 6, 3, 0, 'F', '')")});
    // Three windows with different states: one that deletes, one that applied the same profile,
    // and one that merely shows it. Only the first two have results filtered by it.
    FilterConfigPanel panel;
    FilterConfigPanel appliedThere;
    FilterConfigPanel elsewhere;
    PanelRecorder recorder(panel);
    PanelRecorder appliedRecorder(appliedThere);
    PanelRecorder elsewhereRecorder(elsewhere);
    for (FilterConfigPanel* p : {&panel, &appliedThere}) {
        selectProfile(*p, QStringLiteral("A"));
        p->form()->pBtnApplyButton->click();
    }
    selectProfile(elsewhere, QStringLiteral("A"));
    ASSERT_EQ(elsewhere.configWidgets().size(), 1);
    recorder.all.clear();
    appliedRecorder.all.clear();

    selectProfile(panel, QStringLiteral("A"));
    panel.form()->pBtnDeleteFilter->click();
    answered();
    // The window is told to drop the filter before it hears that the profile is gone. When a
    // profile is replaced by a new one of the same name, "apply:-1" comes after the other messages
    // instead.
    EXPECT_EQ(recorder.all, (QStringList{"apply:-1", "deleted:1", "ok:DCT_MOT_PROFILE_DELETED"}));
    EXPECT_EQ(markedNames(panel), QStringList{"DCT_MOT_NO_FILTER"});
    EXPECT_EQ(panel.activeFilterId(), -1);
    EXPECT_EQ(profileNames(panel), (QStringList{"DCT_MOT_NO_FILTER", "B"}));
    // The filter rows of the profile have to go with it, or they would be left in the table under
    // an id that no profile has.
    EXPECT_EQ(settings.select(QStringLiteral("SELECT count(*) FROM Filter_table")), QVariantList{0});
    EXPECT_EQ(settings.select(QStringLiteral("SELECT FilterProfile_name FROM FilterProfile_table")), QVariantList{"B"});

    EXPECT_EQ(appliedRecorder.all, QStringList{"apply:-1"});
    EXPECT_EQ(markedNames(appliedThere), QStringList{"DCT_MOT_NO_FILTER"});
    EXPECT_EQ(profileNames(appliedThere), (QStringList{"DCT_MOT_NO_FILTER", "B"}));
    EXPECT_TRUE(elsewhereRecorder.all.isEmpty()) << "it had not applied the profile";
    // With its current profile gone, the panel falls back to the entry for no filter and clears
    // its widgets, but it emits nothing because its window's results did not change.
    EXPECT_EQ(elsewhere.currentProfileIndex(), 0) << "the deleted profile was current there";
    EXPECT_TRUE(elsewhere.configWidgets().isEmpty());
    EXPECT_EQ(profileNames(elsewhere), (QStringList{"DCT_MOT_NO_FILTER", "B"}));

    // A profile that is not applied goes without applying anything.
    recorder.all.clear();
    selectProfile(panel, QStringLiteral("B"));
    panel.form()->pBtnDeleteFilter->click();
    answered();
    EXPECT_EQ(recorder.all, (QStringList{"deleted:2", "ok:DCT_MOT_PROFILE_DELETED"}));
    EXPECT_EQ(markedNames(panel), QStringList{"DCT_MOT_NO_FILTER"});
}

// ---- Panels in step ------------------------------------------------------------------------------------------

TEST(FilterConfigPanelInStep, OtherPanelsFollowEachChangeAndTheSenderIgnoresItsEcho)
{
    ensureApplication();
    KeyedSettings settings({QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'A')"),
                            QStringLiteral("INSERT INTO FilterProfile_table VALUES (2, 'B')"),
                            QStringLiteral("INSERT INTO Filter_table VALUES (1, 6, 3, 0, 'F', '')")});
    FilterConfigPanel sender;
    FilterConfigPanel sameProfile;
    FilterConfigPanel otherProfile;
    selectProfile(sender, QStringLiteral("A"));
    selectProfile(sameProfile, QStringLiteral("A"));
    selectProfile(otherProfile, QStringLiteral("B"));
    // Counts what the settings announce, once for each change, no matter how many panels listen.
    QSignalSpy saved(settings.get(), &Settings::filterSaved);

    // Switched off in the sender: its widget stays there (no reload of its own change) ...
    FilterConfigInterface* factory = widgetOf(sender, 6);
    clickActive(factory);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(widgetOf(sender, 6), factory);
    // ... while the panel showing the same profile loaded the stored version, without the column.
    EXPECT_TRUE(sameProfile.configWidgets().isEmpty());
    pick(sender, 31);
    EXPECT_EQ(widgetOf(sender, 6), factory) << "still not reloaded by its own echo";
    EXPECT_EQ(widgetOrder(sameProfile), QList<int>{31});
    EXPECT_TRUE(otherProfile.configWidgets().isEmpty()) << "another profile is not touched";
    EXPECT_EQ(otherProfile.currentProfileName(), QStringLiteral("B"));

    // A new profile reaches the other lists; a rename sorts them again.
    sender.form()->pBtnNew->click();
    answered();
    EXPECT_EQ(profileNames(sameProfile), (QStringList{"DCT_MOT_NO_FILTER", "A", "B", "DCT_MOT_FILTER"}));
    EXPECT_EQ(sameProfile.currentProfileName(), QStringLiteral("A")) << "the current profile stays";
    EXPECT_EQ(widgetOrder(sameProfile), QList<int>{31});
    sender.form()->lEdtProfile->setText(QStringLiteral("0 first"));
    sender.onProfileNameEditFinished();
    answered();
    // The digit sorts before the letters, so the renamed profile moves from the end to the front
    // in this panel; in the sender it keeps its last place.
    EXPECT_EQ(profileNames(otherProfile), (QStringList{"DCT_MOT_NO_FILTER", "0 first", "A", "B"}));
    EXPECT_EQ(otherProfile.currentProfileName(), QStringLiteral("B"));
    EXPECT_EQ(profileNames(sender), (QStringList{"DCT_MOT_NO_FILTER", "A", "B", "0 first"}));
}

// ---- Failures of the store -----------------------------------------------------------------------------------

// A store the file refuses is undone there whole and told to the user, not reported saved: the file and the
// settings keep the profile's stored conditions, the panel shows them again (not the change the file refused, which
// Apply would not apply), and no other panel is told.
TEST(FilterConfigPanelFailures, AStoreTheFileRefusesIsToldKeepsItsRowsAndTheNextNotificationIsHandled)
{
    ensureApplication();
    // The trigger refuses rows of column 31 alone, so the stored row of column 6 could be written
    // again without trouble. RAISE(ABORT) ends just the failing statement and leaves earlier ones
    // of the same transaction standing, so the old row survives only if the store undoes the rest
    // as well.
    KeyedSettings settings(
        {QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'A')"),
         QStringLiteral("INSERT INTO Filter_table VALUES (1, 6, 3, 0, 'F', '')"),
         QStringLiteral("CREATE TRIGGER refuseStopSource BEFORE INSERT ON Filter_table "
                        "WHEN NEW.Filter_Column_Id = 31 BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    RecordingAsker asker;
    AppContext::setUserAsker(&asker);
    FilterConfigPanel failing;
    FilterConfigPanel other;
    PanelRecorder recorder(failing);
    selectProfile(failing, QStringLiteral("A"));
    selectProfile(other, QStringLiteral("A"));
    QSignalSpy saved(settings.get(), &Settings::filterSaved);

    pick(failing, 31);
    EXPECT_EQ(recorder.all, QStringList{"error:DCT_MOT_SAVE_FAILS"});
    // No announcement goes out for a refused store, so the other panels have no reason to load
    // anything.
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(storedRows(settings, 1), QVariantList{"6 3 0 F|"});
    EXPECT_EQ(widgetOrder(failing), QList<int>{6}) << "the panel shows the profile as the file holds it";
    EXPECT_FALSE(failing.configurations().contains(PROFILE_COL_INFORMATION));
    // The entry has to be free again, or the user could not try the same column a second time.
    EXPECT_TRUE(entryIsFree(failing, entryOf(failing, 31)));

    // The other panel stores a change: the failing panel, not waiting for an echo, loads the stored profile.
    pick(other, 7);
    EXPECT_EQ(saved.count(), 1);
    // A panel ignores the answer to its own change. If the refused one were still counted as
    // outstanding, this message from the other panel would be taken for it and column 7 would be
    // missing here.
    EXPECT_EQ(widgetOrder(failing), (QList<int>{7, 6})) << "reloaded with the other panel's column";
    EXPECT_EQ(failing.configurations().size(), 2);
    EXPECT_EQ(storedRows(settings, 1), (QVariantList{"6 3 0 F|", "7 3 0 |"}));
    EXPECT_EQ(asker.boxCount(), 0);
    AppContext::setUserAsker(nullptr);
}

// A create, rename or delete the file refuses is told to the user and changes neither the file nor any panel.
TEST(FilterConfigPanelFailures, CreateRenameAndDeleteTheFileRefusesAreToldAndLeaveItsRows)
{
    ensureApplication();
    // The three triggers refuse one kind of change each. The one for new profiles looks at the
    // name, so it answers just the attempt with "bad" at the end of the test.
    KeyedSettings settings(
        {QStringLiteral("INSERT INTO FilterProfile_table VALUES (1, 'kept')"),
         QStringLiteral("CREATE TRIGGER refuseNew BEFORE INSERT ON FilterProfile_table "
                        "WHEN NEW.FilterProfile_name = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END"),
         QStringLiteral("CREATE TRIGGER refuseRename BEFORE UPDATE ON FilterProfile_table "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
         QStringLiteral("CREATE TRIGGER refuseDelete BEFORE DELETE ON FilterProfile_table "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    FilterConfigPanel panel;
    FilterConfigPanel other;
    PanelRecorder recorder(panel);
    PanelRecorder otherRecorder(other);
    selectProfile(other, QStringLiteral("kept"));
    const QString names = QStringLiteral(
        "SELECT FilterProfile_id || ' ' || FilterProfile_name FROM FilterProfile_table");

    selectProfile(panel, QStringLiteral("kept"));
    panel.form()->lEdtProfile->setText(QStringLiteral("renamed"));
    panel.onProfileNameEditFinished();
    answered();
    EXPECT_EQ(recorder.all, QStringList{"error:DCT_MOT_SAVE_FAILS"});
    EXPECT_EQ(panel.currentProfileName(), QStringLiteral("kept"));
    // The field goes back to the stored name because the file refused the change. When the panel
    // itself turns a name down, as in the rename test, the typed text stays for the user to
    // correct.
    EXPECT_EQ(panel.form()->lEdtProfile->text(), QStringLiteral("kept")) << "the stored name is shown again";
    EXPECT_EQ(other.currentProfileName(), QStringLiteral("kept"));
    EXPECT_EQ(settings.select(names), QVariantList{"1 kept"});

    recorder.all.clear();
    panel.form()->pBtnDeleteFilter->click();
    answered();
    EXPECT_EQ(recorder.all, QStringList{"error:DCT_MOT_PROFILE_NOT_DELETED"});
    EXPECT_EQ(profileNames(panel), (QStringList{"DCT_MOT_NO_FILTER", "kept"}));
    EXPECT_EQ(panel.currentProfileName(), QStringLiteral("kept"));
    EXPECT_EQ(settings.select(names), QVariantList{"1 kept"});

    recorder.all.clear();
    panel.form()->lEdtProfile->setText(QStringLiteral("bad"));
    panel.onCreate();
    answered();
    EXPECT_EQ(recorder.all, QStringList{"error:DCT_MOT_SAVE_FAILS"});
    EXPECT_EQ(profileNames(panel), (QStringList{"DCT_MOT_NO_FILTER", "kept"}));
    // The refused profile leaves no entry behind, and the panel does not return to "kept" but
    // selects the entry for no filter.
    EXPECT_EQ(panel.currentProfileIndex(), 0);
    EXPECT_EQ(settings.select(names), QVariantList{"1 kept"});
    EXPECT_TRUE(otherRecorder.all.isEmpty());
}

// Another program holds the settings file past the busy time-out: the new filter is told refused, not saved, and
// no entry stands for it; once the file is free the same click stores it, and it is there after a restart.
TEST(FilterConfigPanelFailures, ANewFilterTheLockedFileRefusesIsToldAndMadeAgainOnceItIsFree)
{
    ensureApplication();
    const apptest::BusyTimeoutScope busy(100);
    KeyedSettings settings;
    FilterConfigPanel panel;
    PanelRecorder recorder(panel);
    {
        // The lock lasts until the end of this block. The answer has to be fetched inside it, so
        // that the write is tried while the file is held; the second click comes after the brace
        // and finds the file free.
        const apptest::HeldFileLock lock(settings.file(), apptest::HeldFileLock::Exclusive);
        panel.form()->pBtnNew->click();
        answered();
    }
    EXPECT_EQ(recorder.all, QStringList{"error:DCT_MOT_SAVE_FAILS"});
    EXPECT_EQ(profileNames(panel), QStringList{"DCT_MOT_NO_FILTER"});
    EXPECT_EQ(panel.currentProfileIndex(), 0);

    recorder.all.clear();
    panel.form()->pBtnNew->click();
    answered();
    // The new profile gets id 1, so the refused attempt used up no id.
    EXPECT_EQ(recorder.all, (QStringList{"saved:1", "ok:DCT_MOT_FILTER_SAVED"}));
    // The settings object is thrown away and loaded anew, so the profile found below comes from
    // the file and not from what was still in memory.
    Settings::deleteInstance();
    Settings::getInstance()->load();
    EXPECT_EQ(Settings::getInstance()->filterProfiles(), (QMap<QString, int>{{QStringLiteral("DCT_MOT_FILTER"), 1}}));
}

TEST(FilterConfigPanelMessages, MinimumSizeNamesOneCharacter)
{
    ensureApplication();
    KeyedSettings settings;
    FilterConfigPanel panel;
    PanelRecorder recorder(panel);
    // Installed on top of the key translator and asked before it, so the message text with its
    // place marker is the one used. The "1" in the expected message is the number that the panel
    // filled in.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    panel.onNameMinimSize();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(recorder.all, QStringList{"info:T:at least 1 character"});
}

// ---- The filter list model -----------------------------------------------------------------------------------

TEST(FiltersListModel, EmptyFlatReadOnlyListWithoutHeaders)
{
    ensureApplication();
    FiltersListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    // The model has a column but no rows, so position (0, 0) is already outside it and gives an
    // invalid index.
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_FALSE(model.index(0, 0).isValid());
    EXPECT_FALSE(model.index(-1, 0).isValid());
    EXPECT_FALSE(model.parent(QModelIndex()).isValid());
    // An invalid index has to be answered with an invalid value instead of being used to look up
    // an entry.
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Qt::ToolTipRole).isValid());
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::UserRole)})
            EXPECT_FALSE(model.headerData(0, orientation, role).isValid());
}

} // namespace filterconfigpaneltest
