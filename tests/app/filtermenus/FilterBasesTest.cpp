// The group bar's two flags and signals, the Filter record's copies, and the applied flag of a column menu.
#include "filtermenus/GroupBar.h"
#include "filtermenus/GroupBarForm.h"

#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace filterbasestest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

TEST(GroupBar, NewBarIsClosedUncheckedAndThirtyPixelsHigh)
{
    ensureApplication();
    GroupBar bar(nullptr);
    EXPECT_EQ(bar.objectName(), QStringLiteral("GroupBar"));
    // Minimum and maximum are equal, so a layout can neither stretch nor squeeze the bar: its
    // height is fixed.
    EXPECT_EQ(bar.minimumHeight(), 30);
    EXPECT_EQ(bar.maximumHeight(), 30);
    EXPECT_FALSE(bar.form()->pBtnOpenClose->isChecked());
    EXPECT_TRUE(bar.form()->pBtnOpenClose->isCheckable());
    EXPECT_FALSE(bar.isChecked());
    // Until a title is set, the label shows this placeholder text.
    EXPECT_EQ(bar.form()->lblTitle->text(), QStringLiteral("TextLabel"));
    EXPECT_EQ(bar.form()->pBtnOpenClose->iconSize(), QSize(25, 25));
}

// Each row: what is done to the bar, then the signals it emits ("c1" checked(true), "o0" opened(false)...)
// and the state after it (open, button enabled, checked).
TEST(GroupBar, SlotsAndClicksEmitAsTheOwnerExpects)
{
    // The clicks and show() below need a running application, so this comes before any widget is
    // made.
    ensureApplication();
    struct Row {
        const char* name;
        std::function<void(GroupBar&)> act;
        QStringList emitted;
        bool open;
        bool canOpen;
        bool checked;
    };
    // Each row runs on a new bar that is closed, enabled and unchecked, so an expected state
    // counts from there and no row depends on the one before it.
    const std::vector<Row> rows = {
        {"setChecked emits nothing", [](GroupBar& b) { b.setChecked(true); }, {}, false, true, true},
        {"a click on the box reports its new state",
         [](GroupBar& b) { QTest::mouseClick(b.form()->chBxActive, Qt::LeftButton); },
         {"c1"},
         false,
         true,
         true},
        {"setOpen on an open bar emits again",
         [](GroupBar& b) {
             // The second call finds the bar already open, yet "o1" is expected twice: opened is
             // emitted per call and not per change, so a receiver has to bear repeated values.
             b.setOpen(true);
             b.setOpen(true);
         },
         {"o1", "o1"},
         true,
         true,
         false},
        {"canOpen(false) on a closed bar emits opened(false)",
         [](GroupBar& b) { b.canOpen(false); },
         {"o0"},
         false,
         false,
         false},
        {"canOpen(true) after canOpen(false) stays closed and silent",
         [](GroupBar& b) {
             // Only the first call is heard: it emits "o0", while the second just enables the
             // button again. The bar stays closed until something opens it.
             b.canOpen(false);
             b.canOpen(true);
         },
         {"o0"},
         false,
         true,
         false},
        {"setOpen while the button is disabled opens",
         [](GroupBar& b) {
             // Disabling the button bars the user's click but not the slot. The bar closes with
             // "o0", then opens with "o1", and ends open while its button is still disabled.
             b.canOpen(false);
             b.setOpen(true);
         },
         {"o0", "o1"},
         true,
         false,
         false},
        {"a click on the button opens",
         [](GroupBar& b) { QTest::mouseClick(b.form()->pBtnOpenClose, Qt::LeftButton); },
         {"o1"},
         true,
         true,
         false},
    };
    for (const Row& row : rows) {
        GroupBar bar(nullptr);
        // Shown first, so that the simulated clicks reach visible child widgets.
        bar.show();
        QStringList emitted;
        // Both signals write into one list, so the comparison covers their order as well as their
        // number. They are connected before the row acts, or its first signals would be missed.
        QObject::connect(&bar, &GroupBar::checked, [&](bool b) { emitted << (b ? "c1" : "c0"); });
        QObject::connect(&bar, &GroupBar::opened, [&](bool b) { emitted << (b ? "o1" : "o0"); });
        row.act(bar);
        EXPECT_EQ(emitted, row.emitted) << row.name;
        EXPECT_EQ(bar.form()->pBtnOpenClose->isChecked(), row.open) << row.name;
        EXPECT_EQ(bar.form()->pBtnOpenClose->isEnabled(), row.canOpen) << row.name;
        EXPECT_EQ(bar.isChecked(), row.checked) << row.name;
    }
}

TEST(GroupBar, HiddenCheckBoxKeepsItsState)
{
    ensureApplication();
    GroupBar bar(nullptr);
    // isVisible() is false for a child of a hidden window whatever its own setting, so without
    // show() the visibility checks below would say nothing about setCheckable().
    bar.show();
    bar.setChecked(true);
    // This hides the box but leaves its state: isChecked() may be true while the user sees no box.
    bar.setCheckable(false);
    EXPECT_FALSE(bar.form()->chBxActive->isVisible());
    EXPECT_TRUE(bar.isChecked());
    bar.setCheckable(true);
    EXPECT_TRUE(bar.form()->chBxActive->isVisible());
    // A second, separate switch: enableCheck() greys the box, where setCheckable() hides it.
    bar.enableCheck(false);
    EXPECT_FALSE(bar.form()->chBxActive->isEnabled());
}

// The least column menu: a choice of 1 applies "Value" 1, a choice of -2 (all) removes the condition.
class ChoiceMenu : public FilterColumnMenu {
public:
    // The match function is set once here, so each filter sent by choose() carries it.
    ChoiceMenu() : FilterColumnMenu(PROFILE_COL_RESULT_STATUS, nullptr) { filter.match = filterIntEquals; }
    void choose(int value)
    {
        // The value is stored before the branch, so -2 also stays in the record. Each choice
        // overwrites the same key, which is why the test must hold a copy to compare an older
        // filter.
        filter.values[QStringLiteral("Value")] = value;
        if (value == -2) {
            // Removing needs only the column, no record. The test expects isApplied() to be false
            // once this pair of signals has gone out.
            emit removeFilter(eColumn);
            emit filterApplied(false);
        } else {
            emit applyFilter(eColumn, filter);
            emit filterApplied(true);
        }
    }
    // removeFilter goes out either way; bApply only decides whether filterApplied(false) follows
    // it.
    void resetFilter(bool bApply) override
    {
        filter.values.clear();
        emit removeFilter(eColumn);
        if (bApply)
            emit filterApplied(false);
    }
    void showCurrentFilter() override {}
    void onInit(const struct_FilterConfiguration&, bool) override {}
    struct_FilterConfiguration save(bool& bHasFilter) override
    {
        // Nothing is offered for saving: the flag tells the caller so, and the returned record is
        // a default one.
        bHasFilter = false;
        return struct_FilterConfiguration();
    }
};

TEST(FilterColumnMenu, AppliedFollowsTheLastFilterAppliedAndCopiesKeepTheirValues)
{
    ensureApplication();
    ChoiceMenu menu;
    SignalRecorder recorder(&menu);
    EXPECT_FALSE(menu.isApplied());
    menu.choose(1);
    EXPECT_TRUE(menu.isApplied());
    // A copy is taken here, because the next choose() writes -1 over the 1 under the same key. The
    // copy must still read 1 afterwards, along with its match pointer.
    const Filter first = recorder.lastFilter();
    menu.choose(-1);
    EXPECT_EQ(first.values.value(QStringLiteral("Value")).toInt(), 1);
    EXPECT_EQ(first.match, &filterIntEquals);
    EXPECT_EQ(recorder.lastFilter().values.value(QStringLiteral("Value")).toInt(), -1);
    menu.choose(-2);
    EXPECT_FALSE(menu.isApplied());
    // Emptied first, so that the names compared are only those of resetFilter(false), whose bApply
    // skips filterApplied.
    recorder.clear();
    menu.resetFilter(false);
    EXPECT_EQ(recorder.names(), QStringList{QStringLiteral("removeFilter")});
}

TEST(Filter, DefaultRecordsAndMetaTypes)
{
    ensureApplication();
    const Filter filter;
    EXPECT_TRUE(filter.values.isEmpty() && filter.operators.isEmpty() && filter.functions.isEmpty()
                && filter.connectors.isEmpty());
    EXPECT_EQ(filter.applyType, FILTER_APPLY_RESULT);
    EXPECT_EQ(filter.match, nullptr);
    const struct_FilterConfiguration configuration;
    EXPECT_FALSE(configuration.value.isValid());
    EXPECT_EQ(configuration.applyType, 0);
    EXPECT_EQ(configuration.valuesType, 0);
    // The type is looked up by name with a menu already built. QMetaType::type() gives 0 for a
    // name that is not registered at run time.
    ChoiceMenu menu;
    EXPECT_NE(QMetaType::type("Filter"), 0);

    // A Filter travels in a QVariant by value, match included.
    Filter sent;
    sent.values[QStringLiteral("Value")] = 3;
    sent.match = filterIntEquals;
    const QVariant carried = QVariant::fromValue(sent);
    // Changed after the variant was made: the variant must still hold 3. If it shared the record,
    // the received value would be 4.
    sent.values[QStringLiteral("Value")] = 4;
    Filter received = carried.value<Filter>();
    EXPECT_EQ(received.values.value(QStringLiteral("Value")).toInt(), 3);
    // match is called from the received record itself, so it must have survived the trip: 3 is
    // tested against the 3 held there.
    EXPECT_TRUE(received.match(QVariantList{3, true}, received.values));
}

} // namespace filterbasestest
