// The PSet: defaults, the stored form (attribute and composition order, macro step class names matched by
// content), deep copies that relink the NOK groups to the copy's own tool groups, and the equality that takes
// lists in any order. Step renumbering, skipped compositions and the metadata lines: CycleStoredFormTest.
#include "CycleTestSupport.h"

#include "serialization/SerializableTreeOperations.h"

#include <cstring>
#include <functional>
#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cycletest {

using namespace psettest;

namespace {

// The step of the NOK action's first ANOK group's first linked tool group.
const GroupOfTools* nokLinkOf(const Cycle& pset)
{
    const auto* nok = dynamic_cast<const ActionOnNOKMacStep*>(pset.getMacStep(1));
    if (nok == nullptr || nok->getItsANOKGroupList()->getItsANOKGroup().isEmpty())
        return nullptr;
    const ANOKGroup* group = nok->getItsANOKGroupList()->getItsANOKGroup().getFirst();
    return group->getItsGroupOfTools().isEmpty() ? nullptr : group->getItsGroupOfTools().getFirst();
}

// The copy links its own "rear" group, and its rotation step's two spindles share the copy's own step object.
void expectOwnLinks(const Cycle& copy, const Cycle& source)
{
    const GroupOfTools* link = nokLinkOf(copy);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link, copy.getItsGroupOfTools().getLast());
    EXPECT_NE(link, source.getItsGroupOfTools().getLast());
    const auto* rotation = dynamic_cast<const RotationMacStep*>(copy.getMacStep(0));
    ASSERT_NE(rotation, nullptr);
    ASSERT_EQ(rotation->getItsSpindleAction().getCount(), 1u);
    for (int32_t spindle : {1, 2})
        EXPECT_EQ(rotation->getSpindleActionOfSpindle(spindle), rotation->getItsSpindleAction().getFirst());
    EXPECT_NE(rotation->getItsSpindleAction().getFirst(),
              static_cast<const RotationMacStep*>(source.getMacStep(0))->getItsSpindleAction().getFirst());
}

} // namespace

TEST(Cycle, NewPsetDefaultsAndResetGivesThemBack)
{
    registerPackages();
    Cycle pset;
    EXPECT_EQ(pset.getClassName(), OMString("Cycle"));
    EXPECT_EQ(pset.getSDescription(), OMString(" "));
    EXPECT_EQ(pset.getSStorageVersion(), OMString("1.0"));
    EXPECT_EQ(pset.getIId(), 0);
    EXPECT_TRUE(pset.getBEnabled());
    EXPECT_TRUE(pset.getBRejectOnCycleAbort());
    EXPECT_EQ(pset.getTLastChangeDate().getTime(), 0);
    EXPECT_EQ(pset.getTTypeTU(), 0);
    EXPECT_EQ(pset.updateNbMacStep(), 0u);
    EXPECT_TRUE(pset.getItsCycleParameterPerSpindle().isEmpty());
    EXPECT_TRUE(pset.getItsGroupOfTools().isEmpty());
    EXPECT_EQ(pset.getItsUniqueIvString(), OMString(""));
    EXPECT_EQ(pset.getItsUniqueId().getFormat(), 1);

    Cycle populated;
    populate(populated);
    EXPECT_EQ(populated.getNbMacStep(), 6u);
    EXPECT_EQ(populated.getItsUniqueIvString(), OMString("00112233445566778899AABBCCDDEEFF"));
    EXPECT_FALSE(populated == pset);
    populated.resetToDefault();
    EXPECT_TRUE(populated == pset);
    EXPECT_TRUE(SerializableTreeOperations::treesEqual(populated, pset));
    EXPECT_EQ(populated.getNbMacStep(), 0u);
}

TEST(Cycle, StoredFormKeepsItsOrderAndEveryFormReadsThePsetBackWithItsLinks)
{
    registerPackages();
    Cycle pset;
    populate(pset);
    const std::string text = markupOf(pset);
    // Attributes in their written order (not the order of their ids), then the compositions.
    const char* const inOrder[] = {"<Cycle>",
                                   "\nsStorageVersion : 1.0\n",
                                   "\niId : 12\n",
                                   "\nsDescription : Pset 12\n",
                                   "\nbRejectOnCycleAbort : true\n",
                                   "\nbEnabled : false\n",
                                   "\ntTypeTU : 1\n",
                                   "\ntLastChangeDate : 600\n",
                                   "<itsJogParameters>",
                                   "<itsSpindleCheckParameters>",
                                   "<itsCycleParameterPerSpindle>",
                                   "<itsGroupOfTools>",
                                   "<itsMacStep>",
                                   "<RotationMacStep>",
                                   "<ActionOnNOKMacStep>",
                                   "<JumpMacStep>",
                                   "<RotationMacStep>",
                                   "<SynchroMacStep>",
                                   "<EndMacStep>",
                                   "<itsUniqueId>"};
    std::size_t at = 0;
    for (const char* part : inOrder) {
        SCOPED_TRACE(part);
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << text;
        at = found + 1;
    }
    for (Enum_SerializationType type : serializationForms()) {
        SCOPED_TRACE(type);
        Cycle read;
        SerializerFactoryScope factory; // made before the capture: making it logs
        LogCapture log;
        const bool ok = roundTrip(type, pset, read);
        const std::string logged = log.text();
        ASSERT_TRUE(ok);
        EXPECT_EQ(logged, "");
        EXPECT_TRUE(read == pset);
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(read, pset));
        EXPECT_EQ(read.getNbMacStep(), 6u);
        expectOwnLinks(read, pset);
    }
}

TEST(Cycle, CompositionsAreMadeByNameAndStepClassesByWhatTheirNameContains)
{
    registerPackages();
    struct Case {
        const char* composition;
        const char* className;
        const char* made; // the class of the object handed out, "" for none
        bool addedLater;
    };
    const Case cases[] = {
        {"itsCycleParameterPerSpindle", "CycleParameterPerSpindle", "CycleParameterPerSpindle", false},
        {"itsGroupOfTools", "GroupOfTools", "GroupOfTools", false},
        {"itsJogParameters", "JogParameters", "JogParameters", false},
        {"itsSpindleCheckParameters", "SpindleCheckParameters", "SpindleCheckParameters", false},
        {"itsUniqueId", "UniqueIdentifier", "UniqueIdentifier", false},
        {"itsMacStep", "XRotationMacStepV2", "RotationMacStep", true},
        {"itsMacStep", "MyJumpMacStep", "JumpMacStep", true},
        {"itsMacStep", "EndMacStep", "EndMacStep", true},
        {"itsMacStep", "SynchroMacStepX", "SynchroMacStep", true},
        // The first name of the fixed order that the class name contains decides.
        {"itsMacStep", "ActionOnNOKMacStepRotationMacStep", "ActionOnNOKMacStep", true},
        {"itsMacStep", "JumpMacStepEndMacStep", "JumpMacStep", true},
        {"itsMacStep", "MacStep", "", true},
        {"itsJogParameters", "JogParametersV2", "", false},
        {"itsGroupOfTools", "CycleParameterPerSpindle", "", false},
        {"itsOther", "GroupOfTools", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.composition) + " " + c.className);
        Cycle pset;
        bool later = false;
        Serializable* made = pset.unserializeGetCompositionPointer(c.composition, c.className, 0, later);
        ASSERT_EQ(made != nullptr, *c.made != '\0');
        if (made == nullptr)
            continue;
        EXPECT_EQ(made->getClassName(), OMString(c.made));
        EXPECT_EQ(later, c.addedLater);
        if (!later)
            continue;
        // Handed out free, added once read, under the next number.
        EXPECT_EQ(pset.updateNbMacStep(), 0u);
        static_cast<MacStep*>(made)->setNumOfTheStep(9);
        EXPECT_FALSE(pset.unserializeFillMap("itsGroupOfTools", made));
        ASSERT_TRUE(pset.unserializeFillMap("itsMacStep", made));
        EXPECT_EQ(pset.getMacStep(0), made);
        EXPECT_EQ(static_cast<MacStep*>(made)->getNumOfTheStep(), 0u);
    }
}

TEST(Cycle, StoredStepsWhoseClassNamesCarryAPrefixOrASuffixAreReadAsTheirKind)
{
    registerPackages();
    Cycle pset;
    populate(pset);
    const std::string stored = markupOf(pset);
    const std::pair<const char*, const char*> renames[] = {{"RotationMacStep", "class RotationMacStep *"},
                                                           {"RotationMacStep", "XRotationMacStepV2"},
                                                           {"JumpMacStep", "MyJumpMacStep"},
                                                           {"EndMacStep", "EndMacStepX"}};
    for (const auto& rename : renames) {
        SCOPED_TRACE(rename.second);
        std::string text = stored;
        for (const std::string& tag : {std::string("<") + rename.first + ">", std::string("</") + rename.first + ">"}) {
            const std::string by = tag.substr(0, tag.size() - 1 - std::strlen(rename.first)) + rename.second + ">";
            for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + by.size()))
                text.replace(at, tag.size(), by);
        }
        ASSERT_NE(text, stored);
        Cycle read;
        ASSERT_TRUE(readMarkup(text, read));
        ASSERT_EQ(read.getNbMacStep(), pset.getNbMacStep());
        for (unsigned i = 0; i < pset.getNbMacStep(); ++i)
            EXPECT_EQ(read.getMacStep(i)->getClassName(), pset.getMacStep(i)->getClassName()) << i;
        EXPECT_TRUE(read == pset);
    }
}

TEST(Cycle, CopiesAreDeepAndLinkTheNokGroupsToTheCopysOwnToolGroups)
{
    registerPackages();
    Cycle source;
    populate(source);
    ASSERT_EQ(nokLinkOf(source), source.getItsGroupOfTools().getLast());

    Cycle constructed(source);
    Cycle assigned;
    populate(assigned); // what it held goes
    assigned.addItsMacStep(new EndMacStep());
    assigned = source;
    Cycle tree;
    tree.copyFrom(source);
    for (const Cycle* copy : {&constructed, &assigned, &tree}) {
        EXPECT_TRUE(*copy == source);
        EXPECT_TRUE(SerializableTreeOperations::treesEqual(*copy, source));
        EXPECT_EQ(copy->getNbMacStep(), 6u);
        expectOwnLinks(*copy, source);
    }

    // Assigning a PSet to itself changes nothing.
    Cycle& same = assigned;
    assigned = same;
    EXPECT_TRUE(assigned == source);
    expectOwnLinks(assigned, source);

    // A step copied into a PSet: linked to an equal tool group of that PSet; a group it lacks is logged and
    // left out; null adds nothing.
    Cycle target;
    target.copyMacStep(nullptr);
    EXPECT_EQ(target.getNbMacStep(), 0u);
    {
        LogLevelScope level(Loggable::ERROR);
        LogCapture log;
        target.copyMacStep(source.getMacStep(1));
        const std::string logged = log.text();
        EXPECT_NE(logged.find("|copyMacStep|Failed to copy correctly ANOK group"), std::string::npos) << logged;
    }
    EXPECT_EQ(target.getNbMacStep(), 1u);
    EXPECT_EQ(nokLinkOf(target), nullptr);
    GroupOfTools* rear = toolGroup("rear", {3});
    target.addItsGroupOfTools(toolGroup("front", {1, 2}));
    target.addItsGroupOfTools(rear);
    target.copyMacStep(source.getMacStep(1));
    const auto* copied = dynamic_cast<const ActionOnNOKMacStep*>(target.getMacStep(1));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getNumOfTheStep(), 1u);
    EXPECT_EQ(copied->getItsANOKGroupList()->getItsANOKGroup().getFirst()->getItsGroupOfTools().getFirst(), rear);

    // Removing a tool group unlinks it from every action on NOK; the group stays the caller's.
    target.removeItsGroupOfTools(rear);
    EXPECT_TRUE(copied->getItsANOKGroupList()->getItsANOKGroup().getFirst()->getItsGroupOfTools().isEmpty());
    EXPECT_EQ(target.getItsGroupOfTools().getCount(), 1u);
    delete rear;
}

TEST(Cycle, EqualityTakesListsInAnyOrderAndSeesEachDifference)
{
    registerPackages();
    Cycle reference;
    populate(reference);
    struct Case {
        const char* what;
        std::function<void(Cycle&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"per-spindle sets in another order",
         [](Cycle& p) {
             CycleParameterPerSpindle* first = p.getItsCycleParameterPerSpindle().getFirst();
             p.removeItsCycleParameterPerSpindle(first);
             p.addItsCycleParameterPerSpindle(first);
         },
         true},
        {"tool groups in another order",
         [](Cycle& p) {
             GroupOfTools* front = p.getItsGroupOfTools().getFirst();
             p.removeItsGroupOfTools(front); // no NOK action links it
             p.addItsGroupOfTools(front);
         },
         true},
        {"enabled", [](Cycle& p) { p.setBEnabled(true); }, false},
        {"reject on abort", [](Cycle& p) { p.setBRejectOnCycleAbort(false); }, false},
        {"number", [](Cycle& p) { p.setIId(13); }, false},
        {"description", [](Cycle& p) { p.setSDescription("other"); }, false},
        {"storage version", [](Cycle& p) { p.setSStorageVersion("2.0"); }, false},
        {"last change", [](Cycle& p) { p.setTLastChangeDate(TimeValue(601)); }, false},
        {"unit type", [](Cycle& p) { p.setTTypeTU(2); }, false},
        {"a per-spindle value",
         [](Cycle& p) { p.getCycleParameterPerSpindle(2)->getItsMeasurementControl().setRCycleStartTorque(9); }, false},
        {"a per-spindle set more", [](Cycle& p) { p.addItsCycleParameterPerSpindle(new CycleParameterPerSpindle()); },
         false},
        {"a tool group's tools", [](Cycle& p) { p.getItsGroupOfTools().getFirst()->setListOfTools({1}); }, false},
        {"jog block", [](Cycle& p) { p.getItsJogParameters().setRPostJogDelay(0.25); }, false},
        {"spindle check block", [](Cycle& p) { p.getItsSpindleCheckParameters().setTorqueCheck(0); }, false},
        {"GUID", [](Cycle& p) { p.getItsUniqueId().setPart4(1); }, false},
        {"GUID key", [](Cycle& p) { p.getItsUniqueId().setIKey(3); }, false},
        {"a step's value", [](Cycle& p) { static_cast<JumpMacStep*>(p.getMacStep(2))->setUiStepNumber(2); }, false},
        {"a step more", [](Cycle& p) { p.addItsMacStep(new EndMacStep()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cycle changed(reference);
        c.change(changed);
        EXPECT_EQ(changed == reference, c.equal);
        EXPECT_EQ(reference == changed, c.equal);
        EXPECT_EQ(changed != reference, !c.equal);
    }
}

} // namespace cycletest
