// The number configuration: the entry grammar as its validator checks it, every change reported, the
// reported value holding only the entry's conditions (an empty entry or an empty list part is none), the
// apply type by column, and the stored value loaded back (a number the settings give back as "2.0" too).
#include "filtermenus/FilterConfigNumber.h"
#include "filtermenus/FilterConfigNumberForm.h"
#include "widgets/HelpButton.h"

#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>

namespace filterconfignumbertest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// A QLineEdit refuses a key that would make its text Invalid and keeps both Intermediate and
// Acceptable texts. Intermediate is therefore no refusal: "7" and "4;7;9" can be typed and are
// reported as conditions.
TEST(FilterConfigNumber, TheValidatorFollowsTheEntryGrammar)
{
    ensureApplication();
    FilterConfigNumber widget(PROFILE_COL_RESULT_NUMBER, nullptr);
    // Taken from the widget's own editor, so the rules tested are the ones that act while typing.
    const QValidator* validator = widget.form()->lEdtResults->validator();
    ASSERT_NE(validator, nullptr);
    struct Row {
        const char* text;
        QValidator::State state;
    };
    // The invalid rows show the limits: no leading zero ("01"), no sign or fraction, no blank
    // inside a number, no empty part within a list ("1;;"), and no range inside a list ("1;2-3").
    const Row rows[] = {
        {"10-20", QValidator::Acceptable},   {"0-5", QValidator::Acceptable},     {" 7 ", QValidator::Acceptable},
        {"1;2; 3 ", QValidator::Acceptable}, {"0", QValidator::Intermediate},     {"7", QValidator::Intermediate},
        {"10-", QValidator::Intermediate},   {"4;7;9", QValidator::Intermediate}, {"5;", QValidator::Intermediate},
        {"", QValidator::Intermediate},      {"a", QValidator::Invalid},          {"-1", QValidator::Invalid},
        {"1-2-", QValidator::Invalid},       {"1;-", QValidator::Invalid},        {"1;;", QValidator::Invalid},
        {"01", QValidator::Invalid},         {"1 2", QValidator::Invalid},        {"1.5", QValidator::Invalid},
        {"1;2-3", QValidator::Invalid},
    };
    for (const Row& row : rows) {
        // validate takes text and cursor position by reference and may change them, so both need
        // variables. The cursor stands at the end, as after typing.
        QString text = QString::fromLatin1(row.text);
        int pos = text.size();
        EXPECT_EQ(validator->validate(text, pos), row.state) << '"' << row.text << '"';
    }
}

// conditionValue is static and works on the text alone, so this test needs neither a widget nor
// the application.
TEST(FilterConfigNumber, ConditionValueOfAnEntry)
{
    struct Row {
        const char* text;
        QVariant value;
    };
    // Blanks go and empty list parts are dropped, so "1;2; 3 " becomes "1;2;3" and "5;" becomes
    // "5". A range with one end keeps its dash ("10-"), while a lone "-" or ";" holds no number
    // and gives an invalid value.
    const Row rows[] = {
        {"7", QStringLiteral("7")},
        {" 7 ", QStringLiteral("7")},
        {"4;7;9", QStringLiteral("4;7;9")},
        {"1;2; 3 ", QStringLiteral("1;2;3")},
        {"5;", QStringLiteral("5")},
        {"10-20", QStringLiteral("10-20")},
        {"10-", QStringLiteral("10-")},
        {"", QVariant()},
        {" ", QVariant()},
        {";", QVariant()},
        {"-", QVariant()},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FilterConfigNumber::conditionValue(QString::fromLatin1(row.text)), row.value)
            << '"' << row.text << '"';
}

TEST(FilterConfigNumber, EveryKeystrokeReportsAndRefusedOnesNothing)
{
    ensureApplication();
    FilterConfigNumber widget(PROFILE_COL_RESULT_NUMBER, nullptr);
    // The widget is not shown here, so isVisible() would be false in any case; isVisibleTo asks
    // whether the button would appear along with it.
    EXPECT_FALSE(widget.form()->pBtnHelp->isVisibleTo(&widget));
    EXPECT_EQ(widget.form()->pBtnHelp->text(), QStringLiteral("?"));
    EXPECT_EQ(widget.form()->pBtnHelp->property("PDF_path").toString(),
              QCoreApplication::translate("FilterConfigNumber", "FILTER"));
    SignalRecorder recorder(&widget);
    // Typed key by key, so three accepted keys give three reports, the half-finished "1-" among
    // them.
    QTest::keyClicks(widget.form()->lEdtResults, QStringLiteral("1-5"));
    QStringList values;
    for (const struct_FilterConfiguration& c : recorder.configurations()) {
        values << c.value.toString();
        EXPECT_EQ(c.applyType, FILTER_APPLY_RESULT);
        EXPECT_EQ(c.valuesType, ARG_TEXT);
    }
    EXPECT_EQ(values, (QStringList{"1", "1-", "1-5"}));
    // After "1-5" none of these keys can follow: a letter, a second dash, or a semicolon that
    // would mix range and list. The text stays as it is, so nothing is reported.
    QTest::keyClicks(widget.form()->lEdtResults, QStringLiteral("a-;"));
    EXPECT_EQ(recorder.configurations().size(), 3u);
    EXPECT_EQ(widget.form()->lEdtResults->text(), QStringLiteral("1-5"));

    // Emptied by the user: no condition is left.
    widget.form()->lEdtResults->selectAll();
    // With the whole text selected, one key empties the editor.
    QTest::keyClick(widget.form()->lEdtResults, Qt::Key_Delete);
    EXPECT_FALSE(recorder.configurations().back().value.isValid());
}

TEST(FilterConfigNumber, ApplyTypeByColumnAndLoadedValues)
{
    ensureApplication();
    // The expected apply type is given as its number: 1 for the step, 2 for the spindle and 0 for
    // the other two.
    const std::pair<Enum_ProfileColumn, int> columns[] = {{PROFILE_COL_STEP, 1},
                                                          {PROFILE_COL_SPINDLE, 2},
                                                          {PROFILE_COL_TIGHTENING_UNIT, 0},
                                                          {PROFILE_COL_PSET_NUMBER, 0}};
    for (const auto& [column, apply] : columns) {
        FilterConfigNumber widget(column, nullptr);
        EXPECT_EQ(int(widget.configuration().applyType), apply);
        EXPECT_FALSE(widget.configuration().value.isValid());
    }

    // Loaded quietly; the last character deleted then reports the entry's conditions.
    FilterConfigNumber widget(PROFILE_COL_STEP, nullptr);
    // Stays connected to the end of the test, so its count also covers the loads in the last loop.
    SignalRecorder recorder(&widget);
    // The values type handed in differs from the one expected in the later report: the apply type
    // is kept as loaded, while the values type is the widget's own ARG_TEXT.
    widget.setConfiguration({QStringLiteral("2;4"), FILTER_APPLY_RESULT, ARG_INTEGER_CODE});
    EXPECT_EQ(widget.form()->lEdtResults->text(), QStringLiteral("2;4"));
    EXPECT_TRUE(recorder.names().isEmpty());
    // Moves the cursor to the end without selecting, so that Backspace removes just the "4".
    widget.form()->lEdtResults->end(false);
    QTest::keyClick(widget.form()->lEdtResults, Qt::Key_Backspace);
    ASSERT_EQ(recorder.configurations().size(), 1u);
    EXPECT_EQ(recorder.configurations().back().value.toString(), QStringLiteral("2"));
    EXPECT_EQ(recorder.configurations().back().applyType, FILTER_APPLY_RESULT);
    EXPECT_EQ(recorder.configurations().back().valuesType, ARG_TEXT);
    // The editor keeps "2;" so the user can go on typing the list, although the report held only
    // "2".
    EXPECT_EQ(widget.form()->lEdtResults->text(), QStringLiteral("2;"));

    // Stored values as the settings give them back.
    const std::pair<QVariant, const char*> stored[] = {{QStringLiteral("2.0"), "2"},
                                                       {QStringLiteral("12"), "12"},
                                                       {3, "3"},
                                                       {2.0, "2"},
                                                       {QStringLiteral("10-20"), "10-20"},
                                                       {QVariant(), ""},
                                                       {QStringLiteral("1;2; 3 "), "1;2; 3 "}};
    // Whole numbers lose their ".0" whether they arrive as text or as a number, an invalid value
    // empties the editor, and a list is shown as stored, blanks included.
    for (const auto& [value, text] : stored) {
        widget.setConfiguration({value, FILTER_APPLY_STEP, ARG_TEXT});
        EXPECT_EQ(widget.form()->lEdtResults->text(), QString::fromLatin1(text)) << value.toString().toStdString();
    }
    // Still the one report from the Backspace: none of the seven loads added another, not even the
    // one that empties the editor.
    EXPECT_EQ(recorder.configurations().size(), 1u);
}

} // namespace filterconfignumbertest
