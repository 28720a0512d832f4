// The result-type configuration: one bit per box, the clicks changing their own bit of the held mask, and the
// quiet load of a mask (in the settings' text form too).
#include "filtermenus/FilterConfigResultType.h"
#include "filtermenus/FilterConfigResultTypeForm.h"

#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace filterconfigresulttypetest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// Spells the four boxes in the order T, L, I, D, which is also bits 8, 4, 2, 1, so the string
// reads like the mask in binary: 5 is "-L-D". It reads the boxes themselves, so a test can compare
// them with the held value.
QString ticked(const FilterConfigResultType& widget)
{
    const FilterConfigResultTypeForm* f = widget.form();
    return QString("%1%2%3%4")
        .arg(f->cBxTightening->isChecked() ? 'T' : '-')
        .arg(f->cBxLoosening->isChecked() ? 'L' : '-')
        .arg(f->cBxBatchIncr->isChecked() ? 'I' : '-')
        .arg(f->cBxBatchDecr->isChecked() ? 'D' : '-');
}

TEST(FilterConfigResultType, ClicksChangeTheirBit)
{
    ensureApplication();
    FilterConfigResultType widget(PROFILE_COL_RESULT_TYPE, nullptr);
    EXPECT_EQ(widget.configuration().value.toInt(), 15);
    EXPECT_EQ(ticked(widget), QStringLiteral("TLID"));
    // Attached after construction, so the recorded masks come from the clicks below alone.
    SignalRecorder recorder(&widget);
    FilterConfigResultTypeForm* f = widget.form();
    f->cBxTightening->click();
    f->cBxTightening->click();
    f->cBxLoosening->click();
    f->cBxBatchIncr->click();
    f->cBxBatchDecr->click();
    f->cBxTightening->click();
    std::vector<int> masks;
    for (const struct_FilterConfiguration& c : recorder.configurations()) {
        masks.push_back(c.value.toInt());
        EXPECT_EQ(c.valuesType, ARG_FLAG_MASK);
    }
    // Traced from 15: Tightening off takes 8 away (7) and on again restores it (15), then
    // Loosening off leaves 11, Incr off 9, Decr off 8, and the last Tightening click 0.
    EXPECT_EQ(masks, (std::vector<int>{7, 15, 11, 9, 8, 0}));
}

TEST(FilterConfigResultType, LoadedMasksTickTheirBoxes)
{
    ensureApplication();
    struct Row {
        QVariant value;
        const char* boxes;
        int afterIncrClick;
    };
    // Text that is no number and an invalid QVariant both load as an empty mask, so the Incr click
    // gives just its own bit, 2. From 5 the same click gives 5 + 2 = 7, from "8" it gives 10.
    const Row rows[] = {
        {5, "-L-D", 7},
        {QStringLiteral("5.0"), "-L-D", 7},
        {QStringLiteral("8"), "T---", 10},
        {QStringLiteral("all"), "----", 2},
        {QVariant(), "----", 2},
    };
    for (const Row& row : rows) {
        FilterConfigResultType widget(PROFILE_COL_RESULT_TYPE, nullptr);
        SignalRecorder recorder(&widget);
        widget.setConfiguration({row.value, FILTER_APPLY_TOOL, ARG_TEXT});
        EXPECT_EQ(ticked(widget), QString::fromLatin1(row.boxes)) << row.value.toString().toStdString();
        // The value is held exactly as loaded, so "5.0" stays text until a click replaces it with
        // a number.
        EXPECT_EQ(widget.configuration().value, row.value);
        EXPECT_TRUE(recorder.names().isEmpty());
        widget.form()->cBxBatchIncr->click();
        ASSERT_EQ(recorder.configurations().size(), 1u);
        EXPECT_EQ(recorder.configurations().back().value.toInt(), row.afterIncrClick);
        EXPECT_EQ(recorder.configurations().back().applyType, FILTER_APPLY_TOOL);
        // The row was loaded as ARG_TEXT; a click reports a flag mask whatever type came in, while
        // the loaded applyType is kept.
        EXPECT_EQ(recorder.configurations().back().valuesType, ARG_FLAG_MASK);
    }
}

} // namespace filterconfigresulttypetest
