// The text configuration: reported when editing finishes, as typed, once per finish; loaded quietly.
#include "filtermenus/FilterConfigIdentifier.h"
#include "filtermenus/FilterConfigIdentifierForm.h"

#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace filterconfigidentifiertest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

TEST(FilterConfigIdentifier, ReportsTheTextAsTypedOncePerFinish)
{
    ensureApplication();
    FilterConfigIdentifier widget(PROFILE_COL_IDENTIFIER_1, nullptr);
    QLineEdit* edit = widget.form()->lEdtStrContained;
    // No validator, so the field takes spaces, % and _ like any other character.
    EXPECT_EQ(edit->validator(), nullptr);
    EXPECT_FALSE(widget.configuration().value.isValid());
    SignalRecorder recorder(&widget);
    QTest::keyClicks(edit, QStringLiteral(" 12%_a "));
    // Typing alone reports nothing; the value goes out only when editing finishes.
    EXPECT_TRUE(recorder.names().isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    // The text has not changed since the first Return, yet a second report is expected: each
    // finish counts, not each change.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(recorder.configurations().size(), 2u);
    for (const struct_FilterConfiguration& c : recorder.configurations()) {
        // The spaces at both ends must survive, so the text may not be trimmed.
        EXPECT_EQ(c.value, QVariant(QStringLiteral(" 12%_a ")));
        EXPECT_EQ(c.valuesType, ARG_TEXT);
        EXPECT_EQ(c.applyType, FILTER_APPLY_RESULT);
    }
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    // An emptied field is reported as an empty string, a valid value, unlike the invalid variant
    // of a new widget.
    EXPECT_EQ(recorder.configurations().back().value, QVariant(QString()));
}

TEST(FilterConfigIdentifier, LoadFillsTheFieldQuietlyAndTheNextFinishReportsIt)
{
    ensureApplication();
    FilterConfigIdentifier widget(PROFILE_COL_TOOL, nullptr);
    SignalRecorder recorder(&widget);
    // The apply type is taken over from the record but the integer values type is not: the next
    // report says ARG_TEXT.
    widget.setConfiguration({QStringLiteral("SN-4"), FILTER_APPLY_TOOL, ARG_INTEGER_CODE});
    EXPECT_EQ(widget.form()->lEdtStrContained->text(), QStringLiteral("SN-4"));
    EXPECT_TRUE(recorder.names().isEmpty());
    // Nothing was typed: Return alone must report the loaded text.
    QTest::keyClick(widget.form()->lEdtStrContained, Qt::Key_Return);
    ASSERT_EQ(recorder.configurations().size(), 1u);
    EXPECT_EQ(recorder.configurations().back().value.toString(), QStringLiteral("SN-4"));
    EXPECT_EQ(recorder.configurations().back().applyType, FILTER_APPLY_TOOL);
    EXPECT_EQ(recorder.configurations().back().valuesType, ARG_TEXT);
}

} // namespace filterconfigidentifiertest
