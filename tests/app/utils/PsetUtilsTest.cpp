/*
 * Covers the general PsetUtils helpers: step names, batch texts, list conversions, the choice of
 * spindle actions by pulse mode and their printout. Pure functions are run over tables of cases,
 * the others over small cycles put together with the psetfixture helpers. Step names are compared
 * after translation, and for unknown steps the captured log must also name the value that was not
 * recognised.
 */
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "PsetFixture.h"

#include "pset/TighteningStep.h"
#include "utils/PsetUtils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace psetutilstest {
using namespace psetfixture;

// Translates in the "QObject" context. Qt returns the key itself when no translation is found, so
// the comparisons work with or without a loaded language file.
QString objectText(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

// In phase 0 the strategy picks the name, while phase 10 ignores it. An unknown combination still
// gets a name and is logged with the number that did not fit: the strategy for 0/3, the phase for
// 5, -1 and 11.
TEST(PsetUtils, StepNamesByPhaseAndStrategy)
{
    struct Case {
        int phase;
        int strategy;
        const char* key;
        const char* logged; // a critical line, or null
    };
    const Case cases[] = {
        {0, 0, "DCT_MOT_STRATEGY_TIGHTENING", nullptr},
        {0, 1, "DCT_MOT_STRATEGY_SELFTAP", nullptr},
        {0, 2, "DCT_MOT_STRATEGY_LOOSENING", nullptr},
        {0, 4, "DCT_MOT_STRATEGY_PREVAILING", nullptr},
        {0, 3, "DCT_MOT_UNKNOWN_STEP", " default : iTypeStrategy : 3"}, // a jog action has no name
        {1, 7, "DCT_MOT_ACTION_ON_NOK", nullptr},
        {2, 0, "DCT_MOT_JUMP", nullptr},
        {3, 0, "DCT_MOT_END", nullptr},
        {4, 0, "DCT_MOT_SYNCHRO_SZ15", nullptr},
        {10, 99, "DCT_MOT_RESIDUAL_TORQUE_ANGLE_AUTOMATIC_STEP", nullptr}, // whatever the strategy
        {5, 0, "DCT_MOT_UNKNOWN_STEP", " default : iTypePhase : 5"},
        {-1, 0, "DCT_MOT_UNKNOWN_STEP", " default : iTypePhase : -1"},
        {11, 0, "DCT_MOT_UNKNOWN_STEP", " default : iTypePhase : 11"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a line logged by an earlier case cannot satisfy a
        // later one.
        LogCapture log;
        EXPECT_EQ(PsetUtils::stepName(c.phase, c.strategy), objectText(c.key)) << c.phase << "/" << c.strategy;
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
        }
    }
}

TEST(PsetUtils, RotationStepNamesAreKeyedByStepNumberPlusOne)
{
    Cycle pset;
    addRotation(pset, {{1}}, 0);
    addEnd(pset);
    addRotation(pset, {{1}}, 2);
    // Steps 0, 1 and 2 are a rotation, an end and a rotation. The end step is left out and the
    // keys are step number plus one, which gives 1 and 3.
    const QMap<int, QString> names = PsetUtils::getRotationStepMapIdDesc(&pset);
    EXPECT_EQ(names.keys(), (QList<int>{1, 3}));
    EXPECT_EQ(names.value(1), objectText("DCT_MOT_STRATEGY_TIGHTENING"));
    EXPECT_EQ(names.value(3), objectText("DCT_MOT_STRATEGY_LOOSENING"));

    // Steps 0 and 2 only: the numbers 0 and 1 are looked up, so step 2 is not listed.
    Cycle gap;
    addRotation(gap, {{1}});
    MacStep* removed = addRotation(gap, {{1}});
    addRotation(gap, {{1}});
    gap.removeItsMacStep(removed);
    // Removing the step from the cycle only unlinks it, so the test has to delete it.
    delete removed;
    EXPECT_EQ(PsetUtils::getRotationStepMapIdDesc(&gap).keys(), (QList<int>{1}));
    EXPECT_TRUE(PsetUtils::getRotationStepMapIdDesc(nullptr).isEmpty());
}

TEST(PsetUtils, BatchTextsAndPrevailingCodes)
{
    struct Case {
        int count;
        int size;
        QString text;
    };
    // A size of 0 has two outcomes: with a count of 4 it is shown as the infinity sign, with a
    // count of 0 the whole text is empty.
    const Case cases[] = {
        {0, 0, QString()},
        {0, 5, QStringLiteral("0/5")},
        {3, 10, QStringLiteral("3/10")},
        {4, 0, QStringLiteral("4/") + QChar(0x221E)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PsetUtils::getBatchText(c.count, c.size), c.text) << c.count << "/" << c.size;

    QList<int> prevailing;
    // The loop starts below zero and runs past the last prevailing code, so it also proves that
    // the gap at 8 and the codes on both sides are refused.
    for (int code = -1; code <= 12; ++code)
        if (PsetUtils::isPrevailingStrategy(code))
            prevailing << code;
    EXPECT_EQ(prevailing, (QList<int>{5, 6, 7, 9}));
}

TEST(PsetUtils, ListConversions)
{
    // The text keeps the order of the list, while the two conversions below sort. Sorting drops no
    // duplicates: 5, 2, 5 becomes 2, 5, 5.
    EXPECT_EQ(PsetUtils::toCommaSeparatedText({3, 1, 2}), QStringLiteral("3,1,2"));
    EXPECT_EQ(PsetUtils::toCommaSeparatedText({7}), QStringLiteral("7"));
    EXPECT_EQ(PsetUtils::toCommaSeparatedText({}), QString());
    EXPECT_EQ(PsetUtils::toSortedQList(OMList<uint32_t>{5, 2, 5}), (QList<int>{2, 5, 5}));
    EXPECT_EQ(PsetUtils::toSortedOMList({4, 1, 3}), (OMList<uint32_t>{1, 3, 4}));
}

TEST(PsetUtils, TighteningAndLooseningActionsOnePerStepByPulseMode)
{
    Cycle pset;
    RotationMacStep* first = addRotation(pset, {{1}, {2}}, 0); // two tightening actions
    addEnd(pset);
    RotationMacStep* second = addRotation(pset, {{1}}, 2);
    addRotation(pset, {{1}}, 4); // prevailing: never taken
    first->getItsSpindleAction().getFirst()->setTPulseControlMode(0);
    first->getItsSpindleAction().getLast()->setTPulseControlMode(1);
    second->getItsSpindleAction().getFirst()->setTPulseControlMode(0);

    // With true only actions in pulse mode 1 qualify. In the first step that is the second action;
    // the second step has none, so it adds nothing to the list.
    const QList<SpindleAction*> modeOne = PsetUtils::getTighteningAndLooseningActions(&pset, true);
    ASSERT_EQ(modeOne.size(), 1);
    EXPECT_EQ(modeOne.first(), first->getItsSpindleAction().getLast());

    // With false each tightening or loosening step gives its first action in mode 0, in step
    // order. The first step has two actions but appears once, and the end and prevailing steps are
    // skipped.
    const QList<SpindleAction*> both = PsetUtils::getTighteningAndLooseningActions(&pset, false);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.at(0), first->getItsSpindleAction().getFirst());
    EXPECT_EQ(both.at(1), second->getItsSpindleAction().getFirst());
    EXPECT_TRUE(PsetUtils::getTighteningAndLooseningActions(nullptr, false).isEmpty());
    EXPECT_EQ(PsetUtils::getNbMacStep(&pset), 4);
}

// The step holds two references, tool 3 with an action and spindle 4 without one. Both must leave
// a line, which shows that a missing action is reported and not followed.
TEST(PsetUtils, SpindleActionsArePrintedOneLineAReference)
{
    Cycle pset;
    RotationMacStep* step = addRotation(pset, {{3}}, 2);
    step->newItsIdBroche()->setISpindleNb(4); // links no action
    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture log;
    PsetUtils::printSpindleActions(&pset);
    EXPECT_TRUE(log.contains("iToolId = 3 TEnumSpindleAction = 2")) << log.text();
    EXPECT_TRUE(log.contains("pSpindleAction is null")) << log.text();
}

} // namespace psetutilstest
