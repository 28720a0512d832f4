// The status and assembly-process state configurations: icons by column, the stored codes (also in the
// settings' text form) checking their button, and the codes the clicks report.
#include "filtermenus/FilterConfigAPStatus.h"
#include "filtermenus/FilterConfigAPStatusForm.h"
#include "filtermenus/FilterConfigStatus.h"
#include "filtermenus/FilterConfigStatusForm.h"

#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>

namespace filterconfigstatustest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

// QIcon has no equality operator, so icons are compared as images rendered at one fixed size.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

// The column given to the constructor picks both icons and the initial applyType, while the
// starting choice is the same for all three columns: NOK checked, with value -1.
TEST(FilterConfigStatus, IconsAndApplyTypeFollowTheColumn)
{
    ensureApplication();
    struct Row {
        Enum_ProfileColumn column;
        const char* okIcon;
        const char* nokIcon;
        int applyType;
    };
    const Row rows[] = {
        {PROFILE_COL_RESULT_STATUS, ":/img/icones/ok.png", ":/img/icones/nok.png", 0},
        {PROFILE_COL_STEP_STATUS, ":/img/icones/stepOk.png", ":/img/icones/step.png", 1},
        {PROFILE_COL_TOOL_STATUS, ":/img/icones/spindleOk.png", ":/img/icones/spindle.png", 2},
    };
    for (const Row& row : rows) {
        FilterConfigStatus widget(row.column, nullptr);
        EXPECT_EQ(iconImage(widget.form()->rBtnOK->icon()), iconImage(QIcon(row.okIcon))) << int(row.column);
        EXPECT_EQ(iconImage(widget.form()->rBtnNOK->icon()), iconImage(QIcon(row.nokIcon))) << int(row.column);
        // Guards the icon comparisons: a resource that failed to load would render as a null
        // image, and two null images compare equal, so the checks above could pass without any
        // icon.
        EXPECT_FALSE(QIcon(row.okIcon).pixmap(16, 16).isNull()) << row.okIcon;
        EXPECT_EQ(int(widget.configuration().applyType), row.applyType);
        EXPECT_EQ(widget.configuration().value.toInt(), -1);
        EXPECT_TRUE(widget.form()->rBtnNOK->isChecked());
    }
}

TEST(FilterConfigStatus, StoredValuesCheckTheirButtonQuietly)
{
    ensureApplication();
    struct Row {
        QVariant value;
        bool ok;
        bool nok;
    };
    // Only a value equal to 1 or -1 checks a button, as a number or as text such as "-1.0". The
    // "1.5" row shows that a fraction is not cut down to 1, and 0, other text and an invalid value
    // leave both buttons off.
    const Row rows[] = {
        {1, true, false},
        {-1, false, true},
        {QStringLiteral("1"), true, false},
        {QStringLiteral("-1.0"), false, true},
        {QStringLiteral("1.0"), true, false},
        {0, false, false},
        {QStringLiteral("ok"), false, false},
        {QVariant(), false, false},
        {QStringLiteral("1.5"), false, false},
    };
    for (const Row& row : rows) {
        FilterConfigStatus widget(PROFILE_COL_TOOL_STATUS, nullptr);
        SignalRecorder recorder(&widget);
        widget.setConfiguration({row.value, FILTER_APPLY_STEP, ARG_TEXT});
        EXPECT_EQ(widget.form()->rBtnOK->isChecked(), row.ok) << row.value.toString().toStdString();
        // NOK starts out checked, so the rows expecting false for it also prove that loading
        // clears the earlier choice.
        EXPECT_EQ(widget.form()->rBtnNOK->isChecked(), row.nok) << row.value.toString().toStdString();
        // Loading must emit nothing; the recorder was attached before setConfiguration, so a
        // signal sent during the load would be listed here.
        EXPECT_TRUE(recorder.names().isEmpty());
        EXPECT_EQ(widget.configuration().applyType, FILTER_APPLY_STEP);
        // Loaded as ARG_TEXT, yet the configuration comes back as an integer code: the widget sets
        // valuesType itself, whereas applyType is taken from what was loaded.
        EXPECT_EQ(widget.configuration().valuesType, ARG_INTEGER_CODE);
        // A click afterwards reports with the loaded applyType.
        widget.form()->rBtnNOK->click();
        // Holds for the -1 rows too, where NOK is already checked: clicking the selected button
        // again still reports once. The assertion also stops the test before back() is called on
        // an empty list.
        ASSERT_EQ(recorder.configurations().size(), 1u);
        EXPECT_EQ(recorder.configurations().back().value.toInt(), -1);
        EXPECT_EQ(recorder.configurations().back().applyType, FILTER_APPLY_STEP);
    }
}

TEST(FilterConfigAPStatus, CodesByButtonBothWays)
{
    ensureApplication();
    FilterConfigAPStatus widget(PROFILE_COL_AP_STATUS, nullptr);
    EXPECT_TRUE(widget.form()->rBtnFailed->isChecked());
    EXPECT_EQ(widget.configuration().value.toInt(), 4);
    // The code for each button, used in both directions: a click must report it, and loading it
    // must check that button. The codes run from 0 to 5 without gaps.
    const std::vector<std::pair<QRadioButton*, int>> buttons = {
        {widget.form()->rBtnRunning, 0},   {widget.form()->rBtnAborted, 1}, {widget.form()->rBtnPaused, 2},
        {widget.form()->rBtnCompleted, 3}, {widget.form()->rBtnFailed, 4},  {widget.form()->rBtnNotRunning, 5},
    };
    SignalRecorder recorder(&widget);
    for (const auto& [button, code] : buttons) {
        button->click();
        ASSERT_FALSE(recorder.configurations().empty());
        EXPECT_EQ(recorder.configurations().back().value.toInt(), code);
        // Loaded back, in the settings' text form too, it checks the same button.
        for (const QVariant& stored : {QVariant(code), QVariant(QString::number(code) + ".0")}) {
            // A fresh widget for each stored form starts with Failed checked, so for the other
            // codes the load has to move the check, and nothing carries over from the previous
            // form.
            FilterConfigAPStatus loaded(PROFILE_COL_AP_STATUS, nullptr);
            SignalRecorder quiet(&loaded);
            loaded.setConfiguration({stored, FILTER_APPLY_RESULT, ARG_INTEGER_CODE});
            const QRadioButton* checked = nullptr;
            for (QRadioButton* b : loaded.findChildren<QRadioButton*>())
                if (b->isChecked())
                    checked = b;
            ASSERT_NE(checked, nullptr);
            // The buttons belong to two different widgets, so they are matched by object name;
            // their pointers could never be equal.
            EXPECT_EQ(checked->objectName(), button->objectName());
            EXPECT_TRUE(quiet.names().isEmpty());
        }
    }
    // One report per click: the button that loses its check when another is chosen adds none of
    // its own.
    EXPECT_EQ(recorder.configurations().size(), buttons.size());

    // Codes just outside the range on both sides, text and an invalid value match no button. Since
    // Failed (4) is checked at construction, finding every button off means the load removed that
    // default, so an unknown state is not shown as a failure.
    for (const QVariant& unknown : {QVariant(6), QVariant(-2), QVariant(QStringLiteral("x")), QVariant()}) {
        FilterConfigAPStatus loaded(PROFILE_COL_AP_STATUS, nullptr);
        loaded.setConfiguration({unknown, FILTER_APPLY_RESULT, ARG_INTEGER_CODE});
        for (QRadioButton* b : loaded.findChildren<QRadioButton*>())
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString() << ' ' << unknown.toString().toStdString();
    }
}

} // namespace filterconfigstatustest
