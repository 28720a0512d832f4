// The controller-type configuration: one code per choice, Station reported once as the code that stands for
// the types 4, 6 and 9, stored codes (also in the settings' text form) checking their button, and nothing
// held until a choice is made.
#include "filtermenus/FilterConfigController.h"
#include "filtermenus/FilterConfigControllerForm.h"

#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QRadioButton>

namespace filterconfigcontrollertest {

using filtermenustest::ensureApplication;
using filtermenustest::SignalRecorder;

QString checkedButton(const FilterConfigController& widget)
{
    // Returns the object name of the first checked button found, or an empty string when none is
    // checked, which lets the tests compare by name.
    for (QRadioButton* b : widget.findChildren<QRadioButton*>())
        if (b->isChecked())
            return b->objectName();
    return QString();
}

TEST(FilterConfigController, ANewWidgetHoldsNoCodeAndReportsNothing)
{
    ensureApplication();
    FilterConfigController widget(PROFILE_COL_CONTROLLER_TYPE, nullptr);
    SignalRecorder recorder(&widget);
    widget.show();
    // An invalid variant means that no choice has been made, which differs from code 0, a real
    // choice. The apply type and the values type are already set at this point.
    EXPECT_FALSE(widget.configuration().value.isValid());
    EXPECT_EQ(widget.configuration().applyType, FILTER_APPLY_RESULT);
    EXPECT_EQ(widget.configuration().valuesType, ARG_INTEGER_CODE);
    EXPECT_TRUE(checkedButton(widget).isEmpty());
    EXPECT_TRUE(recorder.names().isEmpty());
}

TEST(FilterConfigController, EachChoiceReportsItsCodeOnceAndLoadsBack)
{
    ensureApplication();
    FilterConfigController widget(PROFILE_COL_CONTROLLER_TYPE, nullptr);
    SignalRecorder recorder(&widget);
    // The codes do not follow the order of the buttons: Workgroup is -1 and the last two jump to
    // 50 and 51, so a position can never stand in for a code.
    const std::vector<std::pair<QRadioButton*, int>> choices = {
        {widget.form()->rBtnFonction, 0},       {widget.form()->rBtnVision, 1},
        {widget.form()->rBtnTwin, 2},           {widget.form()->rBtnWorkgroup, -1},
        {widget.form()->rBtnNode, 3},           {widget.form()->rBtnStation, 4},
        {widget.form()->rBtnLunetAdvanced, 50}, {widget.form()->rBtnLunetCStandalone, 51},
    };
    for (const auto& [button, code] : choices) {
        recorder.clear();
        // click() acts as the user does and emits clicked(), whereas setChecked() would not.
        button->click();
        // The whole list is compared, so the button that loses its check must not add a second
        // report.
        ASSERT_EQ(recorder.texts(), QStringList{QStringLiteral("sg_filterValueChanged:11")}) << code;
        EXPECT_EQ(recorder.configurations().back().value.toInt(), code);
        EXPECT_EQ(widget.configuration().value.toInt(), code);
        // The same choice clicked again reports again.
        button->click();
        // The recorder was not cleared, so the second click makes two. A checked radio button in
        // an exclusive group does not toggle when clicked again, so reporting on toggled() alone
        // would fail here.
        EXPECT_EQ(recorder.configurations().size(), 2u);

        // Round trip: the reported configuration, loaded into a second widget, must check the
        // button of the same name.
        FilterConfigController loaded(PROFILE_COL_CONTROLLER_TYPE, nullptr);
        loaded.setConfiguration(widget.configuration());
        EXPECT_EQ(checkedButton(loaded), button->objectName());
    }
}

TEST(FilterConfigController, StoredCodesCheckTheirChoice)
{
    ensureApplication();
    struct Row {
        QVariant value;
        const char* checked; // "" = the button checked before stays
    };
    // Text counts when it reads as a whole number: "4.0" gives 4 and "-1.0" gives -1. The numbers
    // 6 and "9" fall to Station, while 5, an invalid variant and "node" match no choice.
    const Row rows[] = {
        {6, "rBtnStation"},
        {QStringLiteral("9"), "rBtnStation"},
        {QStringLiteral("4.0"), "rBtnStation"},
        {QStringLiteral("-1"), "rBtnWorkgroup"},
        {QStringLiteral("-1.0"), "rBtnWorkgroup"},
        {QStringLiteral("50"), "rBtnLunetAdvanced"},
        {51, "rBtnLunetCStandalone"},
        {0, "rBtnFonction"},
        {5, ""},
        {QVariant(), ""},
        {QStringLiteral("node"), ""},
        {QStringLiteral("3.5"), ""},
    };
    for (const Row& row : rows) {
        FilterConfigController widget(PROFILE_COL_CONTROLLER_TYPE, nullptr);
        // Node is checked beforehand so that a value without a choice has something to leave
        // alone. It happens before the recorder is attached, so it cannot show up among the
        // signals.
        widget.form()->rBtnNode->setChecked(true);
        SignalRecorder recorder(&widget);
        widget.setConfiguration({row.value, FILTER_APPLY_STEP, ARG_TEXT});
        // The first character is tested: for "" it is the terminating zero, so the row expects
        // Node to stay checked.
        const QString expected = *row.checked ? QString::fromLatin1(row.checked) : QStringLiteral("rBtnNode");
        EXPECT_EQ(checkedButton(widget), expected) << row.value.toString().toStdString();
        // The value is taken over as it came (a loaded 6 stays 6 until the user chooses again).
        EXPECT_EQ(widget.configuration().value, row.value);
        // The apply type is taken from the loaded record, but the values type is the widget's own:
        // ARG_TEXT went in and ARG_INTEGER_CODE comes out.
        EXPECT_EQ(widget.configuration().applyType, FILTER_APPLY_STEP);
        EXPECT_EQ(widget.configuration().valuesType, ARG_INTEGER_CODE);
        EXPECT_TRUE(recorder.names().isEmpty());
    }
}

} // namespace filterconfigcontrollertest
