// What every filter configuration widget shares: its configuration at construction, the quiet load of a
// stored configuration, the group bar's on/off report, and the configuration stored through the settings
// service and read back equal (a real settings file from the template).
#include "filtermenus/FilterConfigAPStatus.h"
#include "filtermenus/FilterConfigAPStatusForm.h"
#include "filtermenus/FilterConfigController.h"
#include "filtermenus/FilterConfigControllerForm.h"
#include "filtermenus/FilterConfigDate.h"
#include "filtermenus/FilterConfigDateAndTime.h"
#include "filtermenus/FilterConfigDateAndTimeForm.h"
#include "filtermenus/FilterConfigDateForm.h"
#include "filtermenus/FilterConfigIdentifier.h"
#include "filtermenus/FilterConfigIdentifierForm.h"
#include "filtermenus/FilterConfigNumber.h"
#include "filtermenus/FilterConfigNumberForm.h"
#include "filtermenus/FilterConfigResultType.h"
#include "filtermenus/FilterConfigResultTypeForm.h"
#include "filtermenus/FilterConfigStatus.h"
#include "filtermenus/FilterConfigStatusForm.h"
#include "filtermenus/FilterConfigStopSrc.h"
#include "filtermenus/FilterConfigStopSrcForm.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/GroupBarForm.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"
#include "SavedProfiles.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace filterconfiginterfacetest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// The checked buttons of a widget, by object name, and the texts of its editors: what the user sees.
QString shownState(QWidget* widget)
{
    // Names starting with pBtn and the group bar's chBxActive are left out: the bar's open/close
    // button and its switch tell whether the group is open or on, not which condition is chosen.
    // Two widgets holding the same condition therefore give the same text even when one group is
    // collapsed.
    QStringList shown;
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (button->isCheckable() && button->isChecked() && !button->objectName().startsWith(QLatin1String("pBtn"))
            && button->objectName() != QLatin1String("chBxActive"))
            shown << button->objectName();
    }
    // The index is written rather than the entry's text, so the result does not depend on the
    // language. Index 12 in cBoStropSrc reads "cBoStropSrc=12".
    for (QComboBox* combo : widget->findChildren<QComboBox*>())
        shown << combo->objectName() + '=' + QString::number(combo->currentIndex());
    // QDateEdit derives from QDateTimeEdit, so this search finds plain date editors too. ISODate
    // stops at whole seconds.
    for (QDateTimeEdit* edit : widget->findChildren<QDateTimeEdit*>())
        shown << edit->objectName() + '=' + edit->dateTime().toString(Qt::ISODate);
    // Spin boxes and date editors hold a QLineEdit of their own inside. It is skipped by its
    // parent's class, or a date would be listed a second time in its display format.
    for (QLineEdit* edit : widget->findChildren<QLineEdit*>())
        if (!edit->parent()->inherits("QAbstractSpinBox"))
            shown << edit->objectName() + '=' + edit->text();
    // The search goes type by type, so without sorting the order would follow the widget tree.
    // Sorted, the text can be compared with a fixed one such as "cBxBatchDecr cBxLoosening".
    shown.sort();
    return shown.join(QLatin1Char(' '));
}

// Two values are the same condition when they read the same: the settings give back texts ("-1") for numbers.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // One list is enough to compare as lists. A plain value turned into a list comes out empty, so
    // 4 against a list holding 4 differs in size (0 and 1) and is not the same condition.
    if (a.type() == QVariant::List || b.type() == QVariant::List) {
        const QVariantList la = a.toList();
        const QVariantList lb = b.toList();
        if (la.size() != lb.size())
            return false;
        // Elements go through the same comparison, so a date and its stored text match inside an
        // interval as well.
        for (int i = 0; i < la.size(); ++i)
            if (!sameValue(la.at(i), lb.at(i)))
                return false;
        return true;
    }
    // As texts, the number -1 equals "-1", but "2.0" does not equal "2". An invalid value and an
    // empty text both read as "", so a caller that must tell them apart has to ask isValid()
    // itself.
    return a.toString() == b.toString();
}

QString describe(const struct_FilterConfiguration& c)
{
    // A single value is wrapped in a list, so both shapes take the same path. The number 4 with
    // apply type 0 and values type 0 reads "[4] apply 0 type 0", and no condition reads "[]".
    QStringList value;
    for (const QVariant& v : c.value.type() == QVariant::List ? c.value.toList() : QVariantList{c.value})
        value << v.toString();
    // The three texts go into one arg call, which fills the places in a single pass. A per cent
    // sign inside a value, as in the identifier's " Ab%'c ", is therefore not searched for further
    // places.
    return QStringLiteral("[%1] apply %2 type %3")
        .arg(value.join(','), QString::number(c.applyType), QString::number(c.valuesType));
}

// One row of the table the tests loop over. The column also serves as the key when all rows go
// into one filter profile, so two rows with the same column would overwrite each other there.
struct Kind {
    const char* name;
    Enum_ProfileColumn column;
    // Returns a new widget without a parent, so the caller owns it and puts it into a unique_ptr.
    std::function<FilterConfigInterface*(Enum_ProfileColumn)> make;
    // The configuration a new widget holds: value as text(s), applyType, valuesType.
    QVariant defaultValue;
    // Kept as plain numbers and compared after a cast to int, which lets a failure print the code.
    int defaultApply;
    int defaultType;
    // One user edit and the configuration it reports.
    std::function<void(FilterConfigInterface*)> edit;
    // Used in two ways: loaded as a stored configuration, and expected as the last report after
    // the edit. Its type is free, because sameValue compares texts.
    QVariant editedValue;
    int editedApply;
};

// The cast is unchecked. A row's edit must name the same class its make creates, or the form is
// read through the wrong type.
template <class W>
W* as(FilterConfigInterface* w)
{
    return static_cast<W*>(w);
}

// Taken once at program start; it is both ends of the interval expected from a new date widget.
const QDate kToday = QDate::currentDate();

// Builds the table anew at each call. No widget exists until a row's make runs, so callers set up
// the application and the settings before they use a row.
std::vector<Kind> kinds()
{
    // Fixed moments in whole seconds keep the edited values the same on whatever day the tests
    // run. The lambda copies them, since these locals are gone once the table is returned.
    const QDateTime start(QDate(2026, 3, 2), QTime(8, 15, 30));
    const QDateTime end(QDate(2026, 3, 2), QTime(17, 0, 0));
    // Each row reads: name, column, make, default value, default apply type, default values type,
    // edit, edited value, edited apply type. For the status, a new widget holds -1 with apply type
    // 1 and values type 0, and a click on rBtnOK reports 1 with apply type 1. For the result type,
    // clicking cBxLoosening takes its 4 out of the default 15, which leaves 11.
    return {
        {"status", PROFILE_COL_STEP_STATUS, [](Enum_ProfileColumn c) { return new FilterConfigStatus(c, nullptr); }, -1,
         1, 0, [](FilterConfigInterface* w) { as<FilterConfigStatus>(w)->form()->rBtnOK->click(); }, 1, 1},
        {"assembly-process state", PROFILE_COL_AP_STATUS,
         [](Enum_ProfileColumn c) { return new FilterConfigAPStatus(c, nullptr); }, 4, 0, 0,
         [](FilterConfigInterface* w) { as<FilterConfigAPStatus>(w)->form()->rBtnPaused->click(); }, 2, 0},
        {"controller type", PROFILE_COL_CONTROLLER_TYPE,
         [](Enum_ProfileColumn c) { return new FilterConfigController(c, nullptr); }, QVariant(), 0, 0,
         [](FilterConfigInterface* w) { as<FilterConfigController>(w)->form()->rBtnStation->click(); }, 4, 0},
        {"date", PROFILE_COL_RESULT_DATE, [](Enum_ProfileColumn c) { return new FilterConfigDate(c, nullptr); },
         QVariantList{kToday, kToday}, 0, 4,
         [](FilterConfigInterface* w) {
             // Two edits make one interval. Only the last report is compared, so a report in
             // between that still holds today as one end does no harm.
             as<FilterConfigDate>(w)->form()->dEdtEnd->setDate(QDate(2026, 3, 9));
             as<FilterConfigDate>(w)->form()->dEdtStart->setDate(QDate(2026, 3, 2));
         },
         QVariantList{QDate(2026, 3, 2), QDate(2026, 3, 9)}, 0},
        {"identifier", PROFILE_COL_IDENTIFIER_1,
         [](Enum_ProfileColumn c) { return new FilterConfigIdentifier(c, nullptr); }, QVariant(), 0, 3,
         [](FilterConfigInterface* w) {
             // The text has outer spaces, a per cent sign and a quote. All must come back
             // unchanged, also after the trip through the settings database in the profile test.
             QLineEdit* edit = as<FilterConfigIdentifier>(w)->form()->lEdtStrContained;
             QTest::keyClicks(edit, QStringLiteral(" Ab%'c "));
             // Return ends the entry the way a user does; typing alone does not make a QLineEdit
             // tell that editing is finished.
             QTest::keyClick(edit, Qt::Key_Return);
         },
         QStringLiteral(" Ab%'c "), 0},
        {"stop source", PROFILE_COL_INFORMATION,
         [](Enum_ProfileColumn c) { return new FilterConfigStopSrc(c, nullptr); }, QVariant(), 1, 0,
         [](FilterConfigInterface* w) {
             // The index becomes the value, while the button below moves the apply type from its
             // default 1 to 2. The last report has to carry both.
             as<FilterConfigStopSrc>(w)->form()->cBoStropSrc->setCurrentIndex(12);
             as<FilterConfigStopSrc>(w)->form()->rBtnTool->click();
         },
         12, 2},
        {"result type", PROFILE_COL_RESULT_TYPE,
         [](Enum_ProfileColumn c) { return new FilterConfigResultType(c, nullptr); }, 15, 0, 1,
         [](FilterConfigInterface* w) { as<FilterConfigResultType>(w)->form()->cBxLoosening->click(); }, 11, 0},
        {"number", PROFILE_COL_SPINDLE, [](Enum_ProfileColumn c) { return new FilterConfigNumber(c, nullptr); },
         QVariant(), 2, 3,
         [](FilterConfigInterface* w) { QTest::keyClicks(as<FilterConfigNumber>(w)->form()->lEdtResults, "4;7;9"); },
         QStringLiteral("4;7;9"), 2},
        {"date and time", PROFILE_COL_RESULT_DATE_TIME,
         [](Enum_ProfileColumn c) { return new FilterConfigDateAndTime(c, nullptr); }, QVariant(), 0, 6,
         [start, end](FilterConfigInterface* w) {
             // As with the plain dates, the pair is complete only after the second edit, and the
             // last report is the one compared.
             as<FilterConfigDateAndTime>(w)->form()->dtEdtEnd->setDateTime(end);
             as<FilterConfigDateAndTime>(w)->form()->dtEdtStart->setDateTime(start);
         },
         QVariantList{start, end}, 0},
    };
}

// Looks the bar up by object name and gives null when there is none, so a test has to check the
// result before using it.
GroupBar* barOf(FilterConfigInterface* widget)
{
    return widget->findChild<GroupBar*>(QStringLiteral("groupBar"));
}

// Asks each kind for its configuration before any input. The date-and-time kind has a branch of
// its own because it starts at the current moment, which cannot stand in the table.
TEST(FilterConfigInterface, NewWidgetsHoldTheirDefaultConfigurationAndEmitNothing)
{
    // Qt needs the application object before the first widget is made.
    ensureApplication();
    apptest::LoadedSettings settings;
    for (const Kind& kind : kinds()) {
        std::unique_ptr<FilterConfigInterface> widget(kind.make(kind.column));
        const struct_FilterConfiguration c = widget->configuration();
        EXPECT_EQ(int(c.applyType), kind.defaultApply) << kind.name;
        EXPECT_EQ(int(c.valuesType), kind.defaultType) << kind.name;
        if (kind.column == PROFILE_COL_RESULT_DATE_TIME) {
            // What the edits show, to the second.
            const QVariantList pair = c.value.toList();
            // An assertion that ends the test, since reading at(0) and at(1) below needs both
            // entries.
            ASSERT_EQ(pair.size(), 2);
            EXPECT_TRUE(pair.at(0).toDateTime().isValid());
            EXPECT_EQ(pair.at(0).toDateTime(), pair.at(1).toDateTime());
            // Milliseconds would be a part of the value the user cannot see in the editors.
            EXPECT_EQ(pair.at(0).toDateTime().time().msec(), 0);
            // Some time passes between building the widget and reading the clock here, so up to
            // five seconds of difference are allowed.
            EXPECT_LE(qAbs(pair.at(0).toDateTime().secsTo(QDateTime::currentDateTime())), 5);
        } else if (!kind.defaultValue.isValid()) {
            // No condition must be an invalid value, not an empty text. sameValue would take the
            // two as equal, which is why validity is asked directly.
            EXPECT_FALSE(c.value.isValid()) << kind.name << ' ' << describe(c).toStdString();
        } else {
            EXPECT_TRUE(sameValue(c.value, kind.defaultValue)) << kind.name << ' ' << describe(c).toStdString();
        }
        // The expected name comes from the meta-object, so a row added to the table needs no
        // further entry here.
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(widget->metaObject()->className())) << kind.name;
        GroupBar* bar = barOf(widget.get());
        ASSERT_NE(bar, nullptr) << kind.name;
        // A new group starts switched on and open; the next test relies on this when its first
        // click on the bar has to switch it off.
        EXPECT_TRUE(bar->isChecked()) << kind.name;
        EXPECT_TRUE(bar->form()->pBtnOpenClose->isChecked()) << kind.name;
    }
}

// setConfiguration loads quietly; a user edit reports once (or as the widget's own rule says); switching the
// group bar off and on reports applied and collapses the group; setConfiguration keeps the widget's own
// valuesType.
TEST(FilterConfigInterface, LoadIsQuietEditsAndTheBarReport)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    for (const Kind& kind : kinds()) {
        std::unique_ptr<FilterConfigInterface> widget(kind.make(kind.column));
        widget->show();
        // Connected after construction, so only what the load itself emits is recorded.
        SignalRecorder recorder(widget.get());
        struct_FilterConfiguration stored;
        stored.value = kind.editedValue;
        stored.applyType = static_cast<Enum_FilterApplication>(kind.editedApply);
        // Handed in from outside so that the check below can see the widget answer with its own
        // values type instead.
        stored.valuesType = ARG_NUMBER_INTERVAL;
        widget->setConfiguration(stored);
        // To a listener, a signal sent by a load would look the same as an edit by the user.
        EXPECT_TRUE(recorder.names().isEmpty()) << kind.name << ' ' << recorder.names().join(',').toStdString();
        EXPECT_EQ(int(widget->configuration().valuesType), kind.defaultType) << kind.name;
        EXPECT_TRUE(sameValue(widget->configuration().value, kind.editedValue)) << kind.name;

        // A second widget edited by the user reports what the first loaded.
        std::unique_ptr<FilterConfigInterface> edited(kind.make(kind.column));
        // isVisible() is false for any child of a hidden window, so the check on the collapsed
        // container below would prove nothing without this.
        edited->show();
        SignalRecorder editRecorder(edited.get());
        kind.edit(edited.get());
        // Ends the test when nothing was reported, because back() needs at least one entry.
        ASSERT_FALSE(editRecorder.configurations().empty()) << kind.name;
        // Some edits report more than once: typing "4;7;9" into the number widget reports at each
        // accepted key. Only the last report holds the whole entry.
        const struct_FilterConfiguration last = editRecorder.configurations().back();
        EXPECT_TRUE(sameValue(last.value, kind.editedValue)) << kind.name << ' ' << describe(last).toStdString();
        EXPECT_EQ(int(last.applyType), kind.editedApply) << kind.name;
        // The user's edit and the load must leave the controls in the same state, not just give
        // the same value.
        EXPECT_EQ(shownState(edited.get()), shownState(widget.get())) << kind.name;
        for (const QString& text : editRecorder.texts())
            EXPECT_EQ(text, QStringLiteral("sg_filterValueChanged:%1").arg(int(kind.column))) << kind.name;

        GroupBar* bar = barOf(edited.get());
        // Drops the reports of the edit, so the list compared below holds the bar's two clicks
        // alone.
        editRecorder.clear();
        bar->form()->chBxActive->click();
        EXPECT_FALSE(bar->form()->pBtnOpenClose->isEnabled()) << kind.name;
        EXPECT_FALSE(edited->findChild<QWidget*>(QStringLiteral("wdgContainer"))->isVisible()) << kind.name;
        // Switching on again enables the open/close button but leaves it unchecked: the group
        // stays collapsed although it was open before.
        bar->form()->chBxActive->click();
        EXPECT_TRUE(bar->form()->pBtnOpenClose->isEnabled()) << kind.name;
        EXPECT_FALSE(bar->form()->pBtnOpenClose->isChecked()) << kind.name;
        // Comparing the whole list also proves that the clicks report no value change beside the
        // two applied signals.
        EXPECT_EQ(editRecorder.texts(), (QStringList{QStringLiteral("applied:false %1").arg(int(kind.column)),
                                                     QStringLiteral("applied:true %1").arg(int(kind.column))}))
            << kind.name;
        // Switching off and on must not lose the condition that was entered.
        EXPECT_TRUE(sameValue(edited->configuration().value, kind.editedValue)) << kind.name;

        // Invoked through the meta-object, onApply runs the widget's own override.
        editRecorder.clear();
        // The call goes by name at run time, so a slot that is renamed or has another argument
        // type shows up here as a failed call, not as a build error.
        ASSERT_TRUE(QMetaObject::invokeMethod(edited.get(), "onApply", Q_ARG(bool, false))) << kind.name;
        EXPECT_EQ(editRecorder.names(), QStringList{QStringLiteral("applied")}) << kind.name;
        // The bar must follow although its own check box was not clicked this time.
        EXPECT_FALSE(bar->form()->pBtnOpenClose->isEnabled()) << kind.name;
    }
}

// Every widget's configuration, new and edited, stored in a filter profile through the settings service and
// read back: the same configuration, and a widget loaded with it shows the same.
TEST(FilterConfigInterface, ConfigurationsStoredInAProfileReadBackEqual)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    // The first pass stores the defaults and the second the edited values, each in a profile of
    // its own.
    for (const bool edit : {false, true}) {
        int id = -1;
        ASSERT_TRUE(
            apptest::createNewFilterProfile(settings, edit ? QStringLiteral("edited") : QStringLiteral("new"), id));
        QMap<Enum_ProfileColumn, struct_FilterConfiguration> profile;
        std::map<int, QString> shown;
        std::vector<std::unique_ptr<FilterConfigInterface>> widgets;
        // All kinds go into one profile, so the store has to keep conditions of different value
        // types side by side.
        for (const Kind& kind : kinds()) {
            widgets.emplace_back(kind.make(kind.column));
            if (edit)
                kind.edit(widgets.back().get());
            profile.insert(kind.column, widgets.back()->configuration());
            shown[kind.column] = shownState(widgets.back().get());
        }
        ASSERT_TRUE(apptest::updateFilter(settings, id, profile));
        const QMap<Enum_ProfileColumn, struct_FilterConfiguration> loaded = settings->loadFilterProfile(id);
        // Ends the test on a missing column: reading an absent key from the constant map below
        // would give a default configuration without any error. QMap returns its keys sorted, so
        // the order of insertion does not matter.
        ASSERT_EQ(loaded.keys(), profile.keys());
        for (const Kind& kind : kinds()) {
            const struct_FilterConfiguration& before = profile[kind.column];
            const struct_FilterConfiguration& after = loaded[kind.column];
            const std::string what = std::string(kind.name) + (edit ? " edited " : " new ")
                                     + describe(before).toStdString() + " / " + describe(after).toStdString();
            EXPECT_TRUE(sameValue(after.value, before.value)) << what;
            EXPECT_EQ(after.applyType, before.applyType) << what;
            EXPECT_EQ(after.valuesType, before.valuesType) << what;
            // In the first pass a fresh widget would show its defaults with or without the load;
            // only edited values can prove that the load reached the controls.
            if (edit) {
                std::unique_ptr<FilterConfigInterface> reloaded(kind.make(kind.column));
                reloaded->setConfiguration(after);
                EXPECT_EQ(shownState(reloaded.get()), shown[kind.column]) << what;
                EXPECT_TRUE(sameValue(reloaded->configuration().value, before.value)) << what;
            }
        }
    }
}

// Stored rows as the settings database holds them (texts; numbers written "2.0"), read back through the
// settings service and loaded into the widgets.
TEST(FilterConfigInterface, StoredTextFormsLoadAsTheirCodes)
{
    ensureApplication();
    // A row holds the profile, the column, the values type, the apply type and the value as text.
    // The one with '2' and '12.0' has to show index 12 and rBtnTool.
    apptest::LoadedSettings settings({
        "INSERT INTO FilterProfile_table (FilterProfile_id, FilterProfile_name) VALUES (7, 'stored')",
        "INSERT INTO Filter_table VALUES (7, 5, '0', '0', '1.0', '')",
        "INSERT INTO Filter_table VALUES (7, 29, '0', '1', '-1', '')",
        "INSERT INTO Filter_table VALUES (7, 20, '0', '0', '2.0', '')",
        "INSERT INTO Filter_table VALUES (7, 11, '0', '0', '9.0', '')",
        "INSERT INTO Filter_table VALUES (7, 4, '1', '0', '5.0', '')",
        "INSERT INTO Filter_table VALUES (7, 31, '0', '2', '12.0', '')",
        "INSERT INTO Filter_table VALUES (7, 21, '3', '0', '2.0', '')",
    });
    const QMap<Enum_ProfileColumn, struct_FilterConfiguration> loaded = settings->loadFilterProfile(7);
    // One entry for each inserted row; two rows with the same column number would leave fewer.
    ASSERT_EQ(loaded.size(), 7);
    struct Row {
        Enum_ProfileColumn column;
        std::function<FilterConfigInterface*(Enum_ProfileColumn)> make;
        QString shown;
    };
    // The expected texts follow shownState: names in sorted order, joined by a blank, editors with
    // "=" and their content.
    const std::vector<Row> rows = {
        {PROFILE_COL_RESULT_STATUS, [](Enum_ProfileColumn c) { return new FilterConfigStatus(c, nullptr); }, "rBtnOK"},
        {PROFILE_COL_STEP_STATUS, [](Enum_ProfileColumn c) { return new FilterConfigStatus(c, nullptr); }, "rBtnNOK"},
        {PROFILE_COL_AP_STATUS, [](Enum_ProfileColumn c) { return new FilterConfigAPStatus(c, nullptr); },
         "rBtnPaused"},
        {PROFILE_COL_CONTROLLER_TYPE, [](Enum_ProfileColumn c) { return new FilterConfigController(c, nullptr); },
         "rBtnStation"},
        {PROFILE_COL_RESULT_TYPE, [](Enum_ProfileColumn c) { return new FilterConfigResultType(c, nullptr); },
         "cBxBatchDecr cBxLoosening"},
        {PROFILE_COL_INFORMATION, [](Enum_ProfileColumn c) { return new FilterConfigStopSrc(c, nullptr); },
         "cBoStropSrc=12 rBtnTool"},
        {PROFILE_COL_PSET_NUMBER, [](Enum_ProfileColumn c) { return new FilterConfigNumber(c, nullptr); },
         "lEdtResults=2"},
    };
    for (const Row& row : rows) {
        std::unique_ptr<FilterConfigInterface> widget(row.make(row.column));
        SignalRecorder recorder(widget.get());
        widget->setConfiguration(loaded[row.column]);
        EXPECT_EQ(shownState(widget.get()), row.shown) << int(row.column);
        EXPECT_TRUE(recorder.names().isEmpty()) << int(row.column);
    }
}

// setTitle shows in the group bar; a language change sets the form's texts again (the date presets too).
TEST(FilterConfigInterface, TitleAndLanguageChange)
{
    ensureApplication();
    apptest::LoadedSettings settings;
    for (const Kind& kind : kinds()) {
        std::unique_ptr<FilterConfigInterface> widget(kind.make(kind.column));
        // The class name is also the translation context of the widget's own texts.
        const char* context = widget->metaObject()->className();
        widget->setTitle(QStringLiteral("Column title"));
        EXPECT_EQ(barOf(widget.get())->form()->lblTitle->text(), QStringLiteral("Column title")) << kind.name;
        auto* box = widget->findChild<QGroupBox*>(QStringLiteral("groupBox"));
        ASSERT_NE(box, nullptr) << kind.name;
        // The expected text is looked up the same way at run time, so the check holds with or
        // without a translation installed.
        EXPECT_EQ(box->property("gbxType").toString(), QCoreApplication::translate(context, "gradient"));
        // The language does not really change, so a text set again would look just like one never
        // touched. Overwriting the texts first makes the difference visible.
        widget->setWindowTitle(QStringLiteral("stale"));
        box->setProperty("gbxType", QStringLiteral("stale"));
        QStringList before;
        // The texts are paired by position with a second search further down, which works as long
        // as the event neither adds nor removes a button.
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
            before << button->text();
            button->setText(QStringLiteral("stale"));
        }
        // Null for a kind without date presets, so both uses are guarded.
        QComboBox* presets = widget->findChild<QComboBox*>(QStringLiteral("cboIntervalType"));
        if (presets)
            presets->setItemText(2, QStringLiteral("stale"));
        // Created after the texts were overwritten, so it records only what the language change
        // emits.
        SignalRecorder recorder(widget.get());
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the texts can be read on the next line without running
        // the event loop.
        QCoreApplication::sendEvent(widget.get(), &change);
        EXPECT_EQ(widget->windowTitle(), QCoreApplication::translate(context, "Form")) << kind.name;
        EXPECT_EQ(box->property("gbxType").toString(), QCoreApplication::translate(context, "gradient")) << kind.name;
        QStringList after;
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
            after << button->text();
        // The group bar's own texts are its owner's affair; the form's buttons are back.
        for (int i = 0; i < after.size(); ++i) {
            // A button that had no text at the start has none to get back, so it is not judged.
            if (before.at(i) != QLatin1String("")) {
                EXPECT_EQ(after.at(i), before.at(i)) << kind.name;
            }
        }
        if (presets) {
            // The context is written out here, because the preset texts belong to
            // FilterConfigDate.
            EXPECT_EQ(presets->itemText(2), QCoreApplication::translate("FilterConfigDate", "DCT_MOT_YESTERDAY"));
        }
        // Replacing texts, the entries of a combo box included, must not pass for a choice made by
        // the user.
        EXPECT_TRUE(recorder.names().isEmpty()) << kind.name;
    }
}

} // namespace filterconfiginterfacetest
