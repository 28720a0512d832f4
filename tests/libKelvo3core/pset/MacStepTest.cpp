// Macro steps: defaults, the step object made by step kind, the reading of stored step objects by the name
// they contain, the comparison of spindle entries in any order, the deep copy with shared step objects, the
// per-spindle look-ups and the golden markup of a rotation step.
#include "PsetTestSupport.h"

#include "pset/EndMacStep.h"
#include "pset/JogStep.h"
#include "pset/JumpMacStep.h"
#include "pset/LooseningStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SocketReleaseStep.h"
#include "pset/SynchroMacStep.h"
#include "pset/TighteningStep.h"
#include "pset/VibrationOnNOKStep.h"
#include "serialization/SerializableClassRegistry.h"

#include <limits>
#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace macsteptest {

using namespace psettest;

namespace {

// Keeps the order of the entries and any repeated number, so a test can check both.
std::vector<int32_t> spindlesOf(const RotationMacStep& step)
{
    std::vector<int32_t> numbers;
    for (const IdBroche* entry : step.getItsIdBroche())
        numbers.push_back(entry->getISpindleNb());
    return numbers;
}

// Copies the groups into plain vectors so that they can be compared with a literal. Group order
// and the order inside a group are kept.
std::vector<std::vector<int32_t>> groupsOf(const RotationMacStep& step)
{
    IntegerGroupList groups;
    groups.add(IntegerList{99}); // replaced, not appended to
    step.getListOfGroupOfIdBroche(groups);
    std::vector<std::vector<int32_t>> out;
    for (const IntegerList& g : groups)
        out.emplace_back(g.begin(), g.end());
    return out;
}

// Spindles 1 and 2 run one tightening step, spindle 3 a loosening step.
void makeTwoGroups(RotationMacStep& step)
{
    // The second argument is the step kind and the third goes to the step object's constructor.
    // The result is two step objects and the entries 1, 2, 3. A failed ASSERT leaves only this
    // helper, not the calling test, and it is allowed here because the function returns void.
    ASSERT_TRUE(step.createSpindleAction("1,2", 0, 0));
    ASSERT_TRUE(step.createSpindleAction("3", 2, 1));
}

} // namespace

TEST(MacSteps, KindsDefaultsAndRegistration)
{
    registerPackages();
    RotationMacStep rotation;
    JumpMacStep jump;
    EndMacStep end;
    SynchroMacStep synchro;
    // These three arrays belong together by index. The kind numbers are not consecutive: 1 does
    // not occur among these classes.
    const MacStep* steps[] = {&rotation, &jump, &end, &synchro};
    const char* names[] = {"RotationMacStep", "JumpMacStep", "EndMacStep", "SynchroMacStep"};
    const int32_t kinds[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(steps[i]->getClassName(), OMString(names[i]));
        EXPECT_EQ(steps[i]->getMacStepType(), kinds[i]);
        // The default comment is one blank, not an empty string.
        EXPECT_EQ(steps[i]->getSComment(), OMString(" "));
        EXPECT_EQ(steps[i]->getNumOfTheStep(), 0u);
        // Finding the class by name depends on registerPackages() having run.
        EXPECT_NE(SerializableClassRegistry::instance().find(names[i]), nullptr);
        std::unique_ptr<MacStep> clone(steps[i]->clone());
        EXPECT_EQ(clone->getClassName(), OMString(names[i]));
        EXPECT_TRUE(clone->isIdentical(steps[i]));
        // Two steps of different classes are never identical, even with equal common values.
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(steps[i]->isIdentical(steps[j]), i == j);
        EXPECT_FALSE(steps[i]->isIdentical(nullptr));
    }
    EXPECT_NE(SerializableClassRegistry::instance().find("IdBroche"), nullptr);
    EXPECT_TRUE(rotation.getBRejectOnTimeout());
    // One expectation for three flags: the whole expression is false only if each of them is.
    EXPECT_FALSE(rotation.getBContinueOnNok() || rotation.getBIgnoreNokForFinalReporting()
                 || rotation.getBStoreResults());
    EXPECT_EQ(rotation.getRPostStepDelay(), 0.0);
    EXPECT_EQ(rotation.getSEnabledSpindle(), OMString(""));
    EXPECT_EQ(rotation.getItsSpindleAction().getCount(), 0u);
    EXPECT_EQ(jump.getUiStepNumber(), 1u);
    EXPECT_EQ(synchro.getUiMaxWaitTimeMs(), 10000u);
    EXPECT_EQ(synchro.getTSynchroSource(), 0);

    bool flags[4];
    double delay = 0;
    OMString enabled;
    // The flags alternate, so two neighbouring ones swapped between setter and getter would show.
    rotation.setStepParameters(false, true, false, true, 1.5, "1-2");
    rotation.getStepParameters(flags[0], flags[1], flags[2], flags[3], delay, enabled);
    EXPECT_EQ(std::vector<bool>(flags, flags + 4), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(delay, 1.5);
    EXPECT_EQ(enabled, OMString("1-2"));
}

TEST(MacSteps, StepObjectMadeByStepKind)
{
    registerPackages();
    // The position in the array is the step kind, so the order must follow the numbering: index 3
    // is JogStep, index 6 SocketReleaseStep.
    const char* classes[] = {"TighteningStep",   "SelfTapStep",        "LooseningStep",          "JogStep",
                             "PrevailingStep",   "LooseningOnNOKStep", "SocketReleaseStep",      "VibrationOnNOKStep",
                             "ExternalToolStep", "BrakeStep",          "ResidualTorqueAngleStep"};
    for (uint32_t kind = 0; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        // This constructor makes one step object together with one entry, for spindle 0, already
        // linked to it. The list of enabled spindles stays empty.
        RotationMacStep step(kind, 0);
        ASSERT_EQ(step.getItsSpindleAction().getCount(), 1u);
        const SpindleAction* action = step.getItsSpindleAction().getFirst();
        EXPECT_EQ(action->getClassName(), OMString(classes[kind]));
        EXPECT_EQ(action->getStepKind(), static_cast<int32_t>(kind));
        EXPECT_EQ(spindlesOf(step), std::vector<int32_t>{0});
        EXPECT_EQ(step.getSpindleActionOfSpindle(0), action);
        EXPECT_EQ(step.getSEnabledSpindle(), OMString(""));
    }
    // The kind argument reaches the step object's constructor: an angle control for a tightening of kind 1.
    RotationMacStep angle(0, 1);
    EXPECT_EQ(static_cast<TighteningStep*>(angle.getItsSpindleAction().getFirst())
                  ->getItsTighteningStrategy()
                  ->getStopConditionType(),
              1);

    RotationMacStep step;
    // Set before the step object is made, because the object is expected to receive the number 4
    // on creation.
    step.setNumOfTheStep(4);
    // Traced piece by piece: "1" gives 1, "3-5" gives 3, 4 and 5, "x" gives nothing, and the last
    // 3 is already there. That leaves four entries, all linked to one shared step object.
    ASSERT_TRUE(step.createSpindleAction("1,3-5,x,3", 0, 0));
    ASSERT_EQ(step.getItsSpindleAction().getCount(), 1u);
    SpindleAction* tightening = step.getItsSpindleAction().getFirst();
    EXPECT_EQ(tightening->getUiNumOfTheStep(), 4u);
    EXPECT_EQ(spindlesOf(step), (std::vector<int32_t>{1, 3, 4, 5}));
    for (const IdBroche* entry : step.getItsIdBroche())
        EXPECT_EQ(entry->getItsSpindleAction(), tightening);
    EXPECT_EQ(step.getSEnabledSpindle(), OMString(""));
    {
        LogLevelScope level(3);
        LogCapture log;
        // 11 is the first number past the known kinds. The call must fail before it changes
        // anything, hence the unchanged counts of 1 object and 4 entries below.
        EXPECT_FALSE(step.createSpindleAction("7", 11, 0));
        // The place and the message are searched separately, so the test does not depend on the
        // number of the line that logs.
        EXPECT_NE(log.text().find("RotationMacStep.cpp|L"), std::string::npos) << log.text();
        EXPECT_NE(log.text().find("|createSpindleAction|Step type not managed: 11"), std::string::npos) << log.text();
    }
    EXPECT_EQ(step.getItsSpindleAction().getCount(), 1u);
    EXPECT_EQ(step.getItsIdBroche().getCount(), 4u);
}

TEST(MacSteps, ReadingCreatesStepObjectsByTheNameTheyContain)
{
    registerPackages();
    struct Case {
        const char* stored;
        const char* created; // empty: refused
    };
    // The match is by containment, not equality: "MyLooseningStepV2" contains LooseningStep and is
    // accepted. "LooseningOnNOKStep" does not contain that name, so it cannot be mistaken for it.
    // The last two rows contain no step class name.
    const Case cases[] = {
        {"TighteningStep", "TighteningStep"},
        {"NewJogStepLooseningStep", "JogStep"}, // the first name of the order decides
        {"LooseningOnNOKStep", "LooseningOnNOKStep"},
        {"MyLooseningStepV2", "LooseningStep"},
        {"ResidualTorqueAngleStep", "ResidualTorqueAngleStep"},
        {"SpindleAction", ""},
        {"IdBroche", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RotationMacStep step;
        step.setNumOfTheStep(6);
        // Starts as true so that the expected false can only come from the call.
        bool later = true;
        Serializable* made = step.unserializeGetCompositionPointer("itsSpindleAction", c.stored, 0, later);
        EXPECT_FALSE(later);
        if (*c.created == '\0') {
            EXPECT_EQ(made, nullptr);
            EXPECT_EQ(step.getItsSpindleAction().getCount(), 0u);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getClassName(), OMString(c.created));
        ASSERT_EQ(step.getItsSpindleAction().getCount(), 1u);
        // The step object is converted to the same base type before the addresses are compared.
        // The match shows that the returned object is the one the step holds, so the reader fills
        // it in place.
        EXPECT_EQ(static_cast<Serializable*>(step.getItsSpindleAction().getFirst()), made);
        // The number set on the macro step beforehand reaches an object made by reading too.
        EXPECT_EQ(step.getItsSpindleAction().getFirst()->getUiNumOfTheStep(), 6u);
    }
    RotationMacStep step;
    bool later = false;
    EXPECT_NE(step.unserializeGetCompositionPointer("itsIdBroche", "IdBroche", 0, later), nullptr);
    // For entries the class name has to match as a whole, unlike for step objects, so the added X
    // is refused.
    EXPECT_EQ(step.unserializeGetCompositionPointer("itsIdBroche", "IdBrocheX", 1, later), nullptr);
    EXPECT_EQ(step.unserializeGetCompositionPointer("itsOther", "IdBroche", 0, later), nullptr);
    // The two refused calls must not leave an entry behind.
    EXPECT_EQ(step.getItsIdBroche().getCount(), 1u);

    // A stored step whose step object is of no known kind: the object is skipped, the rest is read.
    RotationMacStep stored;
    makeTwoGroups(stored);
    stored.setSEnabledSpindle("1-3");
    std::string text = markupOf(stored);
    const std::size_t at = text.find("<LooseningStep>");
    ASSERT_NE(at, std::string::npos);
    // 15 is the length of "<LooseningStep>" and 16 below that of its closing tag. The closing tag
    // is searched after this replacement, because the new name is two letters shorter and shifts
    // what follows.
    text.replace(at, 15, "<UnknownStep>");
    const std::size_t close = text.find("</LooseningStep>");
    ASSERT_NE(close, std::string::npos);
    text.replace(close, 16, "</UnknownStep>");
    RotationMacStep read;
    // Made outside the block with the capture, so that messages from its creation do not mix with
    // those of the reading.
    SerializerFactoryScope factory;
    {
        LogLevelScope level(3);
        LogCapture log;
        EXPECT_TRUE(readMarkup(text, read));
        EXPECT_NE(log.text().find("Refused object of type UnknownStep"), std::string::npos) << log.text();
    }
    EXPECT_EQ(read.getSEnabledSpindle(), OMString("1-3"));
    ASSERT_EQ(read.getItsSpindleAction().getCount(), 1u);
    // The link of spindle 1 still finds its object although a neighbour was skipped.
    EXPECT_EQ(read.getSpindleActionOfSpindle(1), read.getItsSpindleAction().getFirst());
    EXPECT_EQ(read.getSpindleActionOfSpindle(3), nullptr) << "its link names no step object any more";
}

TEST(MacSteps, EntriesAndStepObjectsCompareInAnyOrder)
{
    registerPackages();
    // a: entries 1, 2, 3; b: the same step objects made in the other order, so entries 3, 1, 2.
    RotationMacStep a;
    makeTwoGroups(a);
    RotationMacStep b;
    ASSERT_TRUE(b.createSpindleAction("3", 2, 1));
    ASSERT_TRUE(b.createSpindleAction("1,2", 0, 0));
    // Both directions are tested, since a comparison that only searches the left side's entries in
    // the right side could accept a right side with more.
    EXPECT_TRUE(a.isIdentical(&b));
    EXPECT_TRUE(b.isIdentical(&a));
    EXPECT_TRUE(a == b);
    // Through the base class reference the operator must still reach the comparison of the
    // rotation step.
    EXPECT_FALSE(static_cast<const MacStep&>(a) != b);

    struct Change {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*apply)(RotationMacStep&);
    };
    // Each row alters one aspect of an otherwise equal step. The entry rows keep the step objects
    // as they are, so they show that number, link and count of entries are compared too.
    const Change changes[] = {
        {"one more entry", [](RotationMacStep& s) { s.newItsIdBroche()->setISpindleNb(1); }},
        {"an entry of another spindle", [](RotationMacStep& s) { s.getIdBrocheOfSpindle(2)->setISpindleNb(4); }},
        {"an entry linked to the other object",
         [](RotationMacStep& s) { s.getIdBrocheOfSpindle(2)->setItsSpindleAction(s.getSpindleActionOfSpindle(3)); }},
        {"an entry without link", [](RotationMacStep& s) { s.getIdBrocheOfSpindle(2)->setItsSpindleAction(nullptr); }},
        {"a changed step object", [](RotationMacStep& s) { s.getSpindleActionOfSpindle(3)->setRMaximumTime(3); }},
        {"one more step object", [](RotationMacStep& s) { s.addItsSpindleAction(new JogStep()); }},
        {"a flag", [](RotationMacStep& s) { s.setBStoreResults(true); }},
        {"the delay", [](RotationMacStep& s) { s.setRPostStepDelay(0.001); }},
        {"the enabled spindles", [](RotationMacStep& s) { s.setSEnabledSpindle("1"); }},
        {"the comment", [](RotationMacStep& s) { s.setSComment("x"); }},
        {"the number", [](RotationMacStep& s) { s.setNumOfTheStep(2); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each row keeps the changes from adding up, and the ASSERT below makes
        // sure that the later inequality comes from this row's change alone.
        RotationMacStep changed(b);
        ASSERT_TRUE(changed.isIdentical(&a));
        c.apply(changed);
        EXPECT_FALSE(changed.isIdentical(&a));
        EXPECT_FALSE(a.isIdentical(&changed));
    }
    // A NaN delay equals nothing, not even itself in another step.
    RotationMacStep nan1(a), nan2(a);
    nan1.setRPostStepDelay(std::numeric_limits<double>::quiet_NaN());
    nan2.setRPostStepDelay(std::numeric_limits<double>::quiet_NaN());
    // All else is equal in these copies, so the NaN alone makes the difference.
    EXPECT_FALSE(nan1.isIdentical(&nan2));
    // The delay would fail an ordinary comparison even here, so a step compared with itself has to
    // be recognised as the same object first.
    EXPECT_TRUE(nan1.isIdentical(&nan1));
}

TEST(MacSteps, CopyKeepsSharedStepObjectsSharedAndDropsUnlinkedEntries)
{
    registerPackages();
    RotationMacStep source;
    // The number has to go along with each copy, both to the macro step and to its step objects,
    // which the loop below checks.
    source.setNumOfTheStep(3);
    makeTwoGroups(source);
    source.newItsIdBroche()->setISpindleNb(8); // no link: not copied
    IdBroche* stray = source.newItsIdBroche(); // linked to an object the step does not hold: not copied
    stray->setISpindleNb(9);
    JogStep outside;
    stray->setItsSpindleAction(&outside);
    source.setSComment("copied");
    source.setBContinueOnNok(true);

    RotationMacStep assigned;
    ASSERT_TRUE(assigned.createSpindleAction("5", 3, 0)); // replaced by the assignment
    assigned = source;
    RotationMacStep constructed(source);
    std::unique_ptr<MacStep> cloned(source.clone());
    // Assignment, copy constructor and clone() must give the same result, so all three go through
    // one set of checks. The cast is needed because clone() returns the base class.
    for (const RotationMacStep* copy : {&assigned, &constructed, static_cast<RotationMacStep*>(cloned.get())}) {
        EXPECT_EQ(copy->getSComment(), OMString("copied"));
        EXPECT_TRUE(copy->getBContinueOnNok());
        EXPECT_EQ(copy->getNumOfTheStep(), 3u);
        // The source holds entries 1, 2, 3, 8 and 9. Only those linked to a step object held by
        // the source have a counterpart in the copy.
        EXPECT_EQ(spindlesOf(*copy), (std::vector<int32_t>{1, 2, 3}));
        ASSERT_EQ(copy->getItsSpindleAction().getCount(), 2u);
        // Sharing must be rebuilt within the copy: spindles 1 and 2 use one new object, not two,
        // and not the source's. A copy that cloned the object once per entry would give three step
        // objects instead of two.
        const SpindleAction* shared = copy->getSpindleActionOfSpindle(1);
        EXPECT_EQ(copy->getSpindleActionOfSpindle(2), shared);
        EXPECT_EQ(shared, copy->getItsSpindleAction().getFirst());
        EXPECT_NE(shared, source.getSpindleActionOfSpindle(1));
        EXPECT_NE(copy->getSpindleActionOfSpindle(3), source.getSpindleActionOfSpindle(3));
        EXPECT_TRUE(copy->getSpindleActionOfSpindle(3)->isIdentical(source.getSpindleActionOfSpindle(3)));
        for (const SpindleAction* action : copy->getItsSpindleAction())
            EXPECT_EQ(action->getUiNumOfTheStep(), 3u);
    }
    // Assigning a step to itself changes nothing.
    RotationMacStep& self = constructed;
    // An assignment that emptied its own lists before copying would leave nothing. Three entries
    // and two step objects must remain.
    self = constructed;
    EXPECT_EQ(spindlesOf(constructed), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(constructed.getItsSpindleAction().getCount(), 2u);
    // The copy of an entry shares the linked step object.
    IdBroche entryCopy(*source.getIdBrocheOfSpindle(1));
    EXPECT_EQ(entryCopy.getItsSpindleAction(), source.getSpindleActionOfSpindle(1));
    EXPECT_TRUE(entryCopy.isIdentical(source.getIdBrocheOfSpindle(1)));
}

TEST(MacSteps, RenumberingReachesEveryStepObject)
{
    registerPackages();
    RotationMacStep step;
    makeTwoGroups(step);
    step.setNumOfTheStep(7);
    EXPECT_EQ(step.getNumOfTheStep(), 7u);
    // An object added after the renumbering takes over the number at that moment, so the order of
    // the two calls does not matter.
    step.addItsSpindleAction(new VibrationOnNOKStep());
    for (const SpindleAction* action : step.getItsSpindleAction())
        EXPECT_EQ(action->getUiNumOfTheStep(), 7u);
    MacStep& base = step;
    // The call through the base class must reach the step objects as well. If it only changed the
    // macro step's own number, they would stay at 7.
    base.setNumOfTheStep(2);
    for (const SpindleAction* action : step.getItsSpindleAction())
        EXPECT_EQ(action->getUiNumOfTheStep(), 2u);
}

TEST(MacSteps, PerSpindleLookUps)
{
    registerPackages();
    RotationMacStep step;
    makeTwoGroups(step);
    // Both objects belong to the step. The pointers are kept to compare the later look-ups by
    // address.
    SpindleAction* tightening = step.getSpindleActionOfSpindle(1);
    SpindleAction* loosening = step.getSpindleActionOfSpindle(3);
    ASSERT_NE(tightening, nullptr);
    ASSERT_NE(loosening, nullptr);
    EXPECT_EQ(tightening->getStepKind(), 0);
    EXPECT_EQ(loosening->getStepKind(), 2);

    // Spindle 6: an entry without link first, then one with: the look-up passes over the first.
    IdBroche* unlinked = step.newItsIdBroche();
    unlinked->setISpindleNb(6);
    step.newItsIdBroche()->setISpindleNb(6);
    // The new entry is appended, so getLast() is the one just made.
    step.getItsIdBroche().getLast()->setItsSpindleAction(loosening);
    // The two look-ups differ on purpose: this one returns the first entry with the number, linked
    // or not, while the next one goes on until it finds a link.
    EXPECT_EQ(step.getIdBrocheOfSpindle(6), unlinked);
    EXPECT_EQ(step.getSpindleActionOfSpindle(6), loosening);
    EXPECT_EQ(step.getSpindleActionOfSpindle(4), nullptr);
    EXPECT_EQ(step.getIdBrocheOfSpindle(4), nullptr);

    // Groups by step object, the unlinked entries in a group of their own, no repeated numbers.
    step.newItsIdBroche()->setISpindleNb(1);
    step.getItsIdBroche().getLast()->setItsSpindleAction(tightening);
    step.newItsIdBroche()->setISpindleNb(9);
    // The entries are now 1, 2, 3, 6 without link, 6, 1 and 9 without link. The second 1 falls
    // away in the tightening group, 6 joins 3 in the loosening group, and the unlinked 6 and 9
    // form the last group. A spindle can thus appear in two groups.
    EXPECT_EQ(groupsOf(step), (std::vector<std::vector<int32_t>>{{1, 2}, {3, 6}, {6, 9}}));

    // Traced: 4, then 1 and 2 from the range. "x" and "-3" give nothing, the second 2 is a repeat,
    // and the backward range "6-5" is empty. The order of the text is kept, and the 77 already in
    // the list is replaced.
    step.setSEnabledSpindle("4,1-2,x,2,-3,6-5");
    OMList<uint32_t> enabled{77};
    step.getEnabledSpindleList(enabled);
    EXPECT_EQ(std::vector<uint32_t>(enabled.begin(), enabled.end()), (std::vector<uint32_t>{4, 1, 2}));
    for (uint32_t spindle : {1u, 2u, 4u})
        EXPECT_TRUE(step.isSpindleEnabled(spindle));
    for (uint32_t spindle : {0u, 3u, 5u, 6u})
        EXPECT_FALSE(step.isSpindleEnabled(spindle));
    // A range too long to spell out enables nothing rather than exhausting the memory.
    step.setSEnabledSpindle("0-4000000000");
    {
        LogCapture log;
        // Spindle 5 lies inside the written range, yet the answer is no, because the range as a
        // whole is refused and not cut short.
        EXPECT_FALSE(step.isSpindleEnabled(5));
    }

    // Removing unlinks without deleting; deleting takes the object away.
    step.removeItsSpindleAction(loosening);
    // Only the step's list shrinks from 2 to 1; the object itself lives on, which is why the same
    // pointer can be added again.
    EXPECT_EQ(step.getItsSpindleAction().getCount(), 1u);
    step.addItsSpindleAction(loosening);
    step.deleteItsIdBroche(unlinked);
    // With the unlinked entry gone, the first entry for spindle 6 is the linked one. Its link has
    // outlasted the removal and the new adding of the object.
    EXPECT_EQ(step.getIdBrocheOfSpindle(6)->getItsSpindleAction(), loosening);
}

TEST(MacSteps, CheckOfOneSpindlesStepObject)
{
    registerPackages();
    RotationMacStep step;
    makeTwoGroups(step);
    step.setRPostStepDelay(700); // beyond the 600 s a cabled tool allows
    const ToolParameters tool = toolOf(Kind::Cabled);
    const CycleParameterPerSpindle spindle = spindleWith(40);
    LogLevelScope level(0);
    // The mask picks out the one bit that the delay causes, so other findings of the check do not
    // matter here.
    EXPECT_EQ(step.checkSpindleAction(1, tool, &spindle) & 0x1000, 0x1000);
    // The check also writes: it hands the macro step's delay to the step object. The object was
    // made before the delay was set, so it could not have the 700 otherwise.
    EXPECT_EQ(step.getSpindleActionOfSpindle(1)->getRPostStepDelay(), 700);
    EXPECT_EQ(step.checkSpindleAction(3, tool, nullptr) & 0x1000, 0x1000) << "default spindle parameters";
    // No entry exists for spindle 4, so there is nothing to check and the result is 0.
    EXPECT_EQ(step.checkSpindleAction(4, tool, &spindle), 0);
    step.setRPostStepDelay(1);
    // The bit disappears only if the new delay is handed over again on each check. An object still
    // holding 700 would be reported once more.
    EXPECT_EQ(step.checkSpindleAction(1, tool, &spindle) & 0x1000, 0);
}

TEST(MacSteps, RotationStepGoldenMarkupAndRoundTrips)
{
    registerPackages();
    SerializerFactoryScope factory; // made before the log is captured: making it logs
    RotationMacStep step;
    step.setSComment("Jog then release");
    step.setNumOfTheStep(2);
    step.setBStoreResults(true);
    step.setRPostStepDelay(0.25);
    step.setSEnabledSpindle("1-3");
    // Kinds 3 and 6 make a JogStep for spindles 1 and 2 and a SocketReleaseStep for spindle 3,
    // which gives the golden text both a shared and a single link.
    ASSERT_TRUE(step.createSpindleAction("1,2", 3, 0));
    ASSERT_TRUE(step.createSpindleAction("3", 6, 0));
    const std::string golden = goldenText("RotationMacStep.markup.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(markupOf(step), golden);
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        RotationMacStep read(0, 0); // what it held before is dropped by the reading
        LogCapture log;
        ASSERT_TRUE(roundTrip(type, step, read));
        // A correct round trip is silent, so a refused object or an unresolved link that logs
        // would show up here.
        EXPECT_EQ(log.text(), "");
        EXPECT_TRUE(read.isIdentical(&step));
        EXPECT_EQ(spindlesOf(read), (std::vector<int32_t>{1, 2, 3}));
        ASSERT_NE(read.getSpindleActionOfSpindle(1), nullptr);
        // One object for both spindles again: the links must be resolved to the object read, not
        // each to a copy of its own.
        EXPECT_EQ(read.getSpindleActionOfSpindle(1), read.getSpindleActionOfSpindle(2));
        EXPECT_EQ(read.getSpindleActionOfSpindle(1)->getUiNumOfTheStep(), 2u);
    }
    SynchroMacStep synchro;
    synchro.setTSynchroSource(1);
    synchro.setUiHoldingFinalTorqueTimeMs(250);
    JumpMacStep jump;
    jump.setUiStepNumber(4);
    for (const MacStep* control : {static_cast<const MacStep*>(&synchro), static_cast<const MacStep*>(&jump)}) {
        // The reading needs a target of the class that was written. Type 4 is the synchronisation
        // step, and the only other step in this list is the jump. One branch is cast to the base
        // so that both have a common type.
        std::unique_ptr<MacStep> read(control->getMacStepType() == 4 ? static_cast<MacStep*>(new SynchroMacStep())
                                                                     : new JumpMacStep());
        ASSERT_TRUE(readMarkup(markupOf(*control), *read));
        EXPECT_TRUE(read->isIdentical(control));
    }
}

} // namespace macsteptest
