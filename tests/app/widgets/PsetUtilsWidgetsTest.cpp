/*
 * Checks how PsetUtils::updateRotationDirectionButtons sets two radio buttons for a tool. Each
 * case prepares a ToolParameters, and apply runs the function on a fresh pair of buttons and
 * returns their States for comparison. A tube nut forces one direction and disables the other
 * button.
 */
#include "utils/PsetUtils.h"

#include "toolparams/RemovableAccessory.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QWidget>

namespace psetutilswidgetstest {

void ensureApplication()
{
    if (!QApplication::instance()) {
        // QApplication keeps references to argc and argv, so they must live as long as it does,
        // hence static.
        static int argc = 1;
        static char name[] = "pset_utils_widgets";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// The enabled and checked states of the two direction buttons once the tool is applied; the second starts checked.
struct States {
    bool firstEnabled, firstChecked, secondEnabled, secondChecked;
    bool operator==(const States& o) const
    {
        return firstEnabled == o.firstEnabled && firstChecked == o.firstChecked && secondEnabled == o.secondEnabled
               && secondChecked == o.secondChecked;
    }
};

States apply(ToolParameters* tool)
{
    QWidget parent;
    auto* first = new QRadioButton(&parent);
    auto* second = new QRadioButton(&parent);
    // Radio buttons of one parent exclude each other, so checking the first later unchecks this
    // one.
    second->setChecked(true);
    PsetUtils::updateRotationDirectionButtons(tool, first, second);
    return {first->isEnabled(), first->isChecked(), second->isEnabled(), second->isChecked()};
}

TEST(PsetUtilsWidgets, DirectionButtonsFollowTheTubeNut)
{
    ensureApplication();
    ToolParameters sameWay;
    sameWay.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(true);
    sameWay.getItsToolAccessoryConfiguration().setIsToolEquippedOfATubeNut(true);
    EXPECT_TRUE(apply(&sameWay) == (States{true, true, false, false}));

    // The copy keeps the tube nut, so only the direction differs.
    ToolParameters otherWay(sameWay);
    otherWay.getItsToolCharacteristics().setIsMotorAndOutputInSameDirection(false);
    EXPECT_TRUE(apply(&otherWay) == (States{false, false, true, true}));

    // Without the extra parentheses this would declare a function.
    ToolParameters removable((RemovableAccessory()));
    removable.getItsRemovableAccessory()->setBIsTubeNutAccessory(true);
    removable.getItsRemovableAccessory()->setTRotationDirection(1);
    EXPECT_TRUE(apply(&removable) == (States{true, true, false, false}));
    removable.getItsRemovableAccessory()->setTRotationDirection(0);
    EXPECT_TRUE(apply(&removable) == (States{false, false, true, true}));

    ToolParameters free;
    EXPECT_TRUE(apply(&free) == (States{true, false, true, true})) << "both offered, the choice kept";
}

} // namespace psetutilswidgetstest
