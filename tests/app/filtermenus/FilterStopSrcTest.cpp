// The stop-source filter menu: its list of stop sources, the apply-on choice, what Apply, Cancel, onInit,
// resetFilter and save emit and return, the text after a change of language, and createFilter.
#include "filtermenus/FilterMenu.h"
#include "filtermenus/FilterStopSrc.h"
#include "filtermenus/FilterStopSrcForm.h"
#include "utils/Utils.h"

#include "FilterMenuIcons.h"
#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace filterstopsrctest {

using filtermenustest::SignalRecorder;

// The application is made first and the icons second, because Qt cannot create pixmaps before a
// GUI application exists. Each test here that builds a menu calls this before anything else.
void ensureApplication()
{
    filtermenustest::ensureApplication();
    filterMenusLoadIcons();
}

TEST(FilterStopSrc, StopSourceListIsIndexedByCode)
{
    ensureApplication();
    // The position in this array is the stop code: DCT_MOT_NO_STOP is code 0,
    // DCT_MOT_STOP_SOURCE_EXTERNAL is 3 and DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF is 36. A key
    // inserted in the middle shifts the code of those after it, so the order has to match both the
    // combo box and Utils::getSStopSource.
    const char* const keys[] = {
        "DCT_MOT_NO_STOP",
        "DCT_MOT_STOP_SOURCE_CMAX",
        "DCT_MOT_STOP_SOURCE_DCY",
        "DCT_MOT_STOP_SOURCE_EXTERNAL",
        "DCT_MOT_STOP_SOURCE_INTERNAL",
        "DCT_MOT_STOP_SOURCE_TIMEOUT",
        "DCT_MOT_STOP_SOURCE_SETTINGS",
        "DCT_MOT_STOP_SOURCE_TORQUE_ABORT",
        "DCT_MOT_STOP_SOURCE_ANGLE_ABORT",
        "DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MIN",
        "DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MAX",
        "DCT_MOT_STOP_SOURCE_OVERALL_ANGLE_MAX",
        "DCT_MOT_STOP_SOURCE_STICKSLIP",
        "DCT_MOT_STOP_SOURCE_SLIPOFF",
        "DCT_MOT_STOP_SOURCE_REHIT",
        "DCT_MOT_STOP_SOURCE_YIELDPOINT_REACHED",
        "DCT_MOT_STOP_SOURCE_TORQUE_STOP",
        "DCT_MOT_STOP_SOURCE_ANGLE_STOP",
        "DCT_MOT_STOP_SOURCE_TIME_STOP",
        "DCT_MOT_STOP_SOURCE_RFASTENER_LIMIT",
        "DCT_MOT_STOP_SOURCE_HW_FAILURE",
        "DCT_MOT_STOP_SOURCE_MONITORING_NOK",
        "DCT_MOT_STOP_SOURCE_EXTERNAL_STEP",
        "DCT_MOT_STOP_SOURCE_SYNCHRO_TIMEOUT",
        "DCT_MOT_STOP_SOURCE_UNDER_THRESHOLD",
        "DCT_MOT_STOP_SOURCE_ACTION_ON_NOK",
        "DCT_MOT_STOP_SOURCE_END_NOT_REACHED",
        "DCT_MOT_STOP_SOURCE_PSET_CORRUPTED",
        "DCT_MOT_STOP_SOURCE_TOOL_DISCONNECTED",
        "DCT_MOT_STOP_SOURCE_NO_RESULT",
        "DCT_MOT_STOP_SOURCE_MAX_TORQUE",
        "DCT_MOT_STOP_SOURCE_CONSISTENCY_ERROR",
        "DCT_MOT_STOP_SOURCE_REDUNDANCY_ERROR",
        "DCT_MOT_STOP_SOURCE_GYRO_LIMIT",
        "DCT_MOT_STOP_SOURCE_LOCATING_SYSTEM",
        "DCT_MOT_STOP_SOURCE_OVER_SPEED",
        "DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF",
    };
    FilterStopSrc menu(PROFILE_COL_INFORMATION, nullptr);
    QComboBox* combo = menu.form()->comboStropSrc;
    // Adding a stop source means changing this count, the loop limit below and the key array
    // together.
    ASSERT_EQ(combo->count(), 37);
    for (int code = 0; code < 37; ++code) {
        // With no translation installed, translate returns the key itself, so the comparison holds
        // in either case.
        EXPECT_EQ(combo->itemText(code), QCoreApplication::translate("Utils", keys[code])) << code;
        EXPECT_EQ(combo->itemText(code), Utils::getSStopSource(code)) << code;
        // The rows carry no item data, so the row number alone is the stop code. Sorting the combo
        // box or putting an extra entry in front would change the meaning of the filter.
        EXPECT_FALSE(combo->itemData(code).isValid()) << code;
        EXPECT_TRUE(combo->itemIcon(code).isNull()) << code;
    }
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(menu.form()->rbtnStep->isChecked());
    // currentFilter already describes a complete condition before anything is applied: code 0,
    // compared with "=", on the step.
    EXPECT_EQ(menu.currentFilter().values, (QMap<QString, QVariant>{{"Value", 0}}));
    EXPECT_EQ(menu.currentFilter().operators, (QMap<QString, QString>{{"Value", "="}}));
    EXPECT_EQ(menu.currentFilter().applyType, FILTER_APPLY_STEP);
    // The match function is compared by address, so a different function with the same behaviour
    // would fail here.
    EXPECT_EQ(menu.currentFilter().match, &filterIntEquals);
    // An invalid QVariant is how the menu says that nothing has been applied, which code 0 could
    // not express because it is a real stop source.
    EXPECT_FALSE(menu.lastAppliedValue().isValid());
    // Cancel is usable on a new menu; it becomes disabled only once a reset has run.
    EXPECT_TRUE(menu.form()->pBtnReset->isEnabled());
}

// Each row: what is done to a new menu, the signals, the filter of the last applyFilter / updateFilter
// ("Value", applyType), then what save returns (value, applyType, active) and the Cancel button's state.
TEST(FilterStopSrc, ApplyCancelInitResetAndSave)
{
    ensureApplication();
    using Act = std::function<void(FilterStopSrc&)>;
    const QString src0 = Utils::getSStopSource(0);
    const QString src12 = Utils::getSStopSource(12);
    const QString src20 = Utils::getSStopSource(20);
    // Builds the action of an onInit row. The inner lambda captures by copy because it is run
    // after this call has returned and its parameters are gone.
    const auto init = [](QVariant value, Enum_FilterApplication apply, bool emitIt) {
        return [=](FilterStopSrc& m) { m.onInit(struct_FilterConfiguration{value, apply, ARG_INTEGER_CODE}, emitIt); };
    };
    // lastValue and lastApply are 0 in the rows that emit neither applyFilter nor updateFilter,
    // since the recorder then has no filter to give and a missing "Value" converts to 0. In those
    // rows only the emitted list and the saved fields tell something.
    struct Row {
        const char* name;
        Act act;
        QStringList emitted;
        int lastValue;
        int lastApply;
        int savedValue;
        int savedApply;
        bool active;
        bool resetEnabled;
    };
    // The number after showFilterText is the apply type: 1 for the step, 2 for the tool, 0 for
    // neither. The text "12.0" is a case of its own because QVariant::toInt gives 0 for it, so the
    // row gets 12 only if the value is read as a decimal number. Code 50 has no row in the list:
    // the button text is empty, yet the filter and save still carry 50.
    const std::vector<Row> rows = {
        {"Apply at once",
         [](FilterStopSrc& m) { QTest::mouseClick(m.form()->pBtnApply, Qt::LeftButton); },
         {"showFilterText:1 " + src0, "applyFilter:31", "filterApplied:true"},
         0,
         1,
         0,
         1,
         true,
         true},
        {"a tool filter of source 12",
         [](FilterStopSrc& m) {
             // Neither the combo box nor the radio button emits anything here; the first recorded
             // signal comes from onApply, which reads both choices at once.
             m.form()->comboStropSrc->setCurrentIndex(12);
             m.form()->rBtnTool->click();
             m.onApply();
         },
         {"showFilterText:2 " + src12, "applyFilter:31", "filterApplied:true"},
         12,
         2,
         12,
         2,
         true,
         true},
        {"a new choice then Cancel keeps the choice",
         [](FilterStopSrc& m) {
             m.onApply();
             // Source 20 is chosen but not applied, so the last recorded filter still holds 0.
             // After Cancel there is no applied value left and save falls back to the combo box,
             // which gives 20 with active false.
             m.form()->comboStropSrc->setCurrentIndex(20);
             QTest::mouseClick(m.form()->pBtnReset, Qt::LeftButton);
         },
         {"showFilterText:1 " + src0, "applyFilter:31", "filterApplied:true", "showFilterText:1 ", "removeFilter:31",
          "filterApplied:false"},
         0,
         1,
         20,
         1,
         false,
         false},
        {"clicking the checked step again",
         [](FilterStopSrc& m) { m.form()->rbtnStep->click(); },
         {},
         0,
         0,
         0,
         1,
         false,
         true},
        {"onInit applying emits updateFilter only",
         init(20, FILTER_APPLY_TOOL, true),
         {"showFilterText:2 " + src20, "updateFilter:31", "filterApplied:true"},
         20,
         2,
         20,
         2,
         true,
         true},
        {"onInit with the stored text \"12.0\"",
         init(QStringLiteral("12.0"), FILTER_APPLY_STEP, false),
         {"showFilterText:1 " + src12, "filterApplied:true"},
         0,
         0,
         12,
         1,
         true,
         true},
        {"onInit with applyType 0 shows no step or tool",
         init(12, FILTER_APPLY_RESULT, true),
         {"showFilterText:0 " + src12, "updateFilter:31", "filterApplied:true"},
         12,
         0,
         12,
         0,
         true,
         true},
        {"onInit out of the list",
         init(50, FILTER_APPLY_STEP, true),
         {"showFilterText:1 ", "updateFilter:31", "filterApplied:true"},
         50,
         1,
         50,
         1,
         true,
         true},
        {"resetFilter(false) after Apply",
         [](FilterStopSrc& m) {
             m.onApply();
             // With false the closing filterApplied:false is left out, while the text is still
             // cleared, the filter removed and the Cancel button disabled.
             m.resetFilter(false);
         },
         {"showFilterText:1 " + src0, "applyFilter:31", "filterApplied:true", "showFilterText:1 ", "removeFilter:31"},
         0,
         1,
         0,
         1,
         false,
         false},
        {"resetFilter(true)",
         [](FilterStopSrc& m) { m.resetFilter(true); },
         {"showFilterText:1 ", "removeFilter:31", "filterApplied:false"},
         0,
         0,
         0,
         1,
         false,
         false},
    };
    for (const Row& row : rows) {
        // Each row gets its own menu, because the applied value, the combo box and the Cancel
        // button all keep their state from one action to the next.
        FilterStopSrc menu(PROFILE_COL_INFORMATION, nullptr);
        menu.show();
        // Connected after construction and before the action, so the list holds the signals of the
        // action alone.
        SignalRecorder recorder(&menu);
        row.act(menu);
        EXPECT_EQ(recorder.texts(), row.emitted) << row.name;
        const Filter last = recorder.lastFilter();
        EXPECT_EQ(last.values.value("Value").toInt(), row.lastValue) << row.name;
        EXPECT_EQ(int(last.applyType), row.lastApply) << row.name;
        // Starts as the opposite of the expected flag, so a save that leaves its output argument
        // unwritten fails the check below.
        bool active = !row.active;
        const struct_FilterConfiguration saved = menu.save(active);
        EXPECT_EQ(saved.value, QVariant(row.savedValue)) << row.name;
        EXPECT_EQ(int(saved.applyType), row.savedApply) << row.name;
        // The same values type is expected from every row, whether or not a filter is active.
        EXPECT_EQ(int(saved.valuesType), 0) << row.name;
        EXPECT_EQ(active, row.active) << row.name;
        EXPECT_EQ(menu.form()->pBtnReset->isEnabled(), row.resetEnabled) << row.name;
        menu.hide();
    }
}

TEST(FilterStopSrc, OnInitOutOfTheListLeavesNoCurrentItem)
{
    ensureApplication();
    FilterStopSrc menu(PROFILE_COL_INFORMATION, nullptr);
    menu.onInit(struct_FilterConfiguration{50, FILTER_APPLY_TOOL, ARG_INTEGER_CODE}, false);
    // QComboBox drops its selection when given an index past its end, so 50 ends as -1. The
    // applied value is therefore kept apart from the combo box, and reading the index back would
    // lose the stored code.
    EXPECT_EQ(menu.form()->comboStropSrc->currentIndex(), -1);
    EXPECT_TRUE(menu.form()->rBtnTool->isChecked());
    EXPECT_EQ(menu.lastAppliedValue(), QVariant(50));
}

// A translator that gives every stop-source text a mark, standing for another language.
class StopSrcMarkTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Only the stop-source keys are marked, so code 3 reads "#DCT_MOT_STOP_SOURCE_EXTERNAL".
        // For other texts the null string tells Qt to go on to the next translator or to the
        // source text.
        if (qstrcmp(context, "Utils") == 0 && QByteArray(source).startsWith("DCT_MOT_"))
            return QStringLiteral("#") + QLatin1String(source);
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, and Qt sends no LanguageChange event
    // when an empty one is installed. Without this override the menus would not be told of the
    // change.
    bool isEmpty() const override { return false; }
};

TEST(FilterStopSrc, LanguageChangeRenamesTheSourcesAndReEmitsAnAppliedText)
{
    ensureApplication();
    FilterStopSrc applied(PROFILE_COL_INFORMATION, nullptr);
    applied.form()->comboStropSrc->setCurrentIndex(3);
    applied.onApply();
    FilterStopSrc idle(PROFILE_COL_INFORMATION, nullptr);
    // The recorders come after onApply, so its signals do not mix with the one text expected from
    // the change of language.
    SignalRecorder appliedRecorder(&applied);
    SignalRecorder idleRecorder(&idle);
    StopSrcMarkTranslator translator;
    // The change reaches the application and from there each window: two rounds of posted events.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(applied.form()->comboStropSrc->itemText(3), QStringLiteral("#DCT_MOT_STOP_SOURCE_EXTERNAL"));
    EXPECT_EQ(appliedRecorder.texts(), QStringList{"showFilterText:1 #DCT_MOT_STOP_SOURCE_EXTERNAL"});
    EXPECT_TRUE(idleRecorder.texts().isEmpty());
    // Removing the translator is a second change of language. It must bring the plain names back,
    // and it leaves the application's translators as the other tests expect them.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(applied.form()->comboStropSrc->itemText(3), Utils::getSStopSource(3));
}

TEST(FilterStopSrc, CreateFilterFromStoredCodes)
{
    // The texts "12" and "36.0" must give the same integer codes as numbers would; 0 is a real
    // code and not a missing value.
    const std::vector<std::pair<QVariant, int>> rows = {
        {12, 12}, {QStringLiteral("12"), 12}, {QStringLiteral("36.0"), 36}, {0, 0}};
    for (const auto& row : rows) {
        const Filter condition = FilterStopSrc::createFilter(row.first);
        EXPECT_EQ(condition.values, (QMap<QString, QVariant>{{"Value", row.second}}))
            << row.first.toString().toStdString();
        // Unlike currentFilter, which sets "=", the condition built from a stored code has no
        // operators; the match function alone decides.
        EXPECT_TRUE(condition.operators.isEmpty());
        EXPECT_TRUE(condition.functions.isEmpty());
        EXPECT_TRUE(condition.connectors.isEmpty());
        EXPECT_EQ(int(condition.applyType), 0);
        EXPECT_EQ(condition.match, &filterIntEquals);
        // A modifiable copy, because condition is const and match does not take its parameters as
        // const.
        FilterParameters parameters = condition.values;
        EXPECT_TRUE(condition.match(QVariantList{row.second, 1}, parameters))
            << "a list value is compared by its first item";
        EXPECT_FALSE(condition.match(row.second + 1, parameters));
    }
}

} // namespace filterstopsrctest

namespace filterstopsrctest {

// Slots invoked by name run the menu's own Apply and Cancel; a connection by name of the form with the apply
// type picks that form of the strip's slot.
TEST(FilterStopSrc, SlotsByNameAndTheApplyTypeFormOfTheTextSignal)
{
    ensureApplication();
    FilterStopSrc menu(PROFILE_COL_INFORMATION, nullptr);
    SignalRecorder recorder(&menu);
    // invokeMethod returns false when no slot of that name is known to the meta-object, so the
    // assertion also guards the slot declarations.
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onApply"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&menu, "onReset"));
    EXPECT_EQ(recorder.names(), (QStringList{"showFilterText", "applyFilter", "filterApplied", "showFilterText",
                                             "removeFilter", "filterApplied"}));
    FilterMenu strip(nullptr);
    // A connection by text is checked only at run time, and a wrong signature merely returns
    // false. The char in it selects the overload that carries the apply type. It is made after the
    // first Apply and Cancel, so the strip receives only the text of the second Apply.
    ASSERT_TRUE(
        QObject::connect(&menu, SIGNAL(showFilterText(char, QString)), &strip, SLOT(setFilterText(char, QString))));
    menu.form()->rBtnTool->click();
    menu.onApply();
    QLayout* panel = strip.panel()->layout();
    // Checked with ASSERT because itemAt returns null past the end and the next lines dereference
    // its result.
    ASSERT_EQ(panel->count(), 2);
    EXPECT_EQ(panel->itemAt(0)->widget()->objectName(), QStringLiteral("Application"));
    EXPECT_EQ(qobject_cast<QLabel*>(panel->itemAt(1)->widget())->text(), Utils::getSStopSource(0));
}

} // namespace filterstopsrctest
