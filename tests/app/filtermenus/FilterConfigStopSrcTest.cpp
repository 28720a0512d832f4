// The stop-source configuration: the 37 sources by index, the step / tool choice, the quiet load (codes in
// the settings' text form too) and the list retranslated in place.
#include "filtermenus/FilterConfigStopSrc.h"
#include "filtermenus/FilterConfigStopSrcForm.h"
#include "utils/Utils.h"

#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QRadioButton>

namespace filterconfigstopsrctest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Drives a stop-source widget through its form and checks what it holds and what it reports. Each
// test builds a fresh widget, attaches a recorder once the starting state is set, then acts by
// clicks, by setConfiguration or by a language event. User changes must report the whole
// configuration, while loading and retranslating must stay silent. The combo index doubles as the
// source code, so the checks on index, text and stored value depend on one another.
TEST(FilterConfigStopSrc, SourcesAndApplyChoiceReportTheWholeConfiguration)
{
    ensureApplication();
    FilterConfigStopSrc widget(PROFILE_COL_INFORMATION, nullptr);
    QComboBox* combo = widget.form()->cBoStropSrc;
    ASSERT_EQ(combo->count(), 37);
    // The position in the list is the code itself, so an entry inserted or sorted elsewhere would
    // make every later index report the wrong source.
    for (int code = 0; code < 37; ++code)
        EXPECT_EQ(combo->itemText(code), Utils::getSStopSource(code));
    EXPECT_TRUE(widget.form()->rbtnStep->isChecked());
    // The combo already shows entry 0, yet the held value stays invalid until the user picks a
    // source.
    EXPECT_FALSE(widget.configuration().value.isValid());

    SignalRecorder recorder(&widget);
    combo->setCurrentIndex(0); // already current: nothing
    EXPECT_TRUE(recorder.names().isEmpty());
    combo->setCurrentIndex(36);
    widget.form()->rBtnTool->click();
    // A click on a checked radio button changes no state but still counts as a click, so the total
    // is one combo change plus three clicks, four reports.
    widget.form()->rBtnTool->click(); // already checked: reported again
    widget.form()->rbtnStep->click();
    ASSERT_EQ(recorder.configurations().size(), 4u);
    // The first report comes from the combo and carries the step choice (1) that a new widget
    // starts with; each later one follows the button clicked.
    const int expectedApply[] = {1, 2, 2, 1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(recorder.configurations()[i].value.toInt(), 36);
        EXPECT_EQ(int(recorder.configurations()[i].applyType), expectedApply[i]);
        EXPECT_EQ(recorder.configurations()[i].valuesType, ARG_INTEGER_CODE);
    }
}

TEST(FilterConfigStopSrc, LoadSetsSourceAndApplyQuietly)
{
    ensureApplication();
    struct Row {
        QVariant value;
        Enum_FilterApplication apply;
        int index;
        bool tool;
    };
    // Valid indexes run from 0 to 36, so 37 is the first code past the end and selects nothing
    // (-1), as do a negative code and a null value.
    const Row rows[] = {
        {7, FILTER_APPLY_TOOL, 7, true},
        {QStringLiteral("12.0"), FILTER_APPLY_STEP, 12, false},
        {QStringLiteral("3"), FILTER_APPLY_RESULT, 3, true}, // applyType 0 leaves the buttons
        {37, FILTER_APPLY_TOOL, -1, true},
        {QStringLiteral("-1"), FILTER_APPLY_TOOL, -1, true},
        {QVariant(), FILTER_APPLY_TOOL, -1, true},
    };
    for (const Row& row : rows) {
        FilterConfigStopSrc widget(PROFILE_COL_INFORMATION, nullptr);
        // A new widget has the step button checked; starting from tool makes it visible whether a
        // load moved the buttons or left them.
        widget.form()->rBtnTool->setChecked(true);
        SignalRecorder recorder(&widget);
        // The values type passed in is deliberately a different one: the widget keeps reporting
        // ARG_INTEGER_CODE whatever was loaded.
        widget.setConfiguration({row.value, row.apply, ARG_TEXT});
        EXPECT_EQ(widget.form()->cBoStropSrc->currentIndex(), row.index) << row.value.toString().toStdString();
        EXPECT_EQ(widget.form()->rBtnTool->isChecked(), row.tool);
        // The value is held as loaded even when no entry matches it, so showing a profile with
        // code 37 does not lose that code.
        EXPECT_EQ(widget.configuration().value, row.value);
        EXPECT_EQ(widget.configuration().applyType, row.apply);
        EXPECT_EQ(widget.configuration().valuesType, ARG_INTEGER_CODE);
        EXPECT_TRUE(recorder.names().isEmpty());
    }
}

TEST(FilterConfigStopSrc, LanguageChangeKeepsTheCurrentSource)
{
    ensureApplication();
    FilterConfigStopSrc widget(PROFILE_COL_INFORMATION, nullptr);
    widget.form()->cBoStropSrc->setCurrentIndex(5);
    // The language does not really change here, so a wrong text is planted to prove that the event
    // rewrites the entry.
    widget.form()->cBoStropSrc->setItemText(5, QStringLiteral("stale"));
    SignalRecorder recorder(&widget);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&widget, &change);
    // Emptying and refilling the list would lose the selection and could emit index changes;
    // replacing the texts in place avoids both.
    EXPECT_EQ(widget.form()->cBoStropSrc->currentIndex(), 5);
    EXPECT_EQ(widget.form()->cBoStropSrc->itemText(5), Utils::getSStopSource(5));
    EXPECT_TRUE(recorder.names().isEmpty());
}

} // namespace filterconfigstopsrctest
