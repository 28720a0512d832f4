/*
 * Checks one tightening unit on its own: how it shares curve capacity, which specific part its
 * type brings, and how it copies, compares and is stored as markup. The tests build units in code,
 * write them with markupText, in some cases edit that text, and read it back into a second unit
 * for comparison. Log output is caught by a LogCapture in an inner block and fetched before that
 * block ends. The controller service is shared by the whole process, so the test that needs one
 * creates it in a block and checks that none is left afterwards.
 */
#include "../pubsub/FakeControllerCharacteristics.h"
#include "UnitPartTestSupport.h"

#include "identifiers/SocketsCollectionsByPset.h"
#include "toolconfig/SpindleParameter.h"
#include "toolconfig/TUConfig.h"
#include "toolconfig/TUConfigBT.h"
#include "toolconfig/TUConfigCabledTool.h"
#include "toolconfig/ToolConfigBT.h"
#include "toolconfig/ToolConfigBrannic.h"
#include "toolconfig/ToolConfigCabledTool.h"
#include "toolconfig/ToolConfigPackage.h"
#include "toolconfig/ToolGeoLocPositioning4Speakers.h"
#include "toolconfig/ToolGeoLocTracking.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace unitparttest;

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace tuconfigtest {

namespace {

// The comma expression runs the registration while static objects are initialised, before any test
// starts. The constant itself carries no information; it exists so that the call has a place at
// namespace scope.
const bool kRegistered = (registerToolConfigPackage(), true);

// A controller that stores at most maxCurves curves.
class CurveCapacity : public FakeControllerCharacteristics {
public:
    // Constructing the object is enough to make it the controller that units consult, and leaving
    // its scope withdraws it again. A test must therefore keep it alive for as long as the
    // capacity should count.
    explicit CurveCapacity(int32_t maxCurves) : m_maxCurves(maxCurves) {}
    int32_t getUiNbMaxCurve() override { return m_maxCurves; }

private:
    int32_t m_maxCurves;
};

// The markup text of object with the first occurrence of from replaced by to.
template <typename T>
std::string edited(const T& object, const std::string& from, const std::string& to)
{
    // The object is written first and the edit is made on its text, which lets a test produce
    // stored input that the setters would not write, such as an enumeration value out of range.
    std::string text = markupText(object);
    const std::size_t at = text.find(from);
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a string. When the text is not found, the test is marked as failed and
    // the unedited markup is returned.
    EXPECT_NE(at, std::string::npos) << from << "\n" << text;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Builds the smallest useful collection, one address with one socket. For example, trays(1, 2, 3)
// has map key 1, address 2 and socket 3.
SocketsCollection trays(int32_t key, uint8_t address, uint8_t socket)
{
    SocketsCollection collection;
    collection.setIKeyForMap(key);
    SocketsByAddr sockets;
    sockets.setUcAddr(address);
    sockets.addSocket(socket);
    collection.addItsSocketsByAddr(sockets);
    return collection;
}

// The result is a raw heap object that the callers here pass straight to
// addItsSocketsCollectionsByPset and never delete. The PSet number is set on the element as well
// as given to that call, so both have to agree.
SocketsCollectionsByPset* psetTrays(uint32_t pset, std::vector<SocketsCollection> collections)
{
    auto* element = new SocketsCollectionsByPset();
    element->setUiPsetNb(pset);
    for (const SocketsCollection& collection : collections)
        element->addItsSocketsCollection(collection);
    return element;
}

} // namespace

TEST(TUConfig, EffectiveCurveStacksShareTheControllerCapacityIn64Bits)
{
    struct Case {
        uint32_t ok, nok, capacity, effectiveOk, effectiveNok;
    };
    // The OK share is capacity * ok / (ok + nok) rounded down, and NOK gets the rest, so the two
    // add up to the capacity. With 30 and 10 of 100 this gives 3000 / 40 = 75 and 25. Two empty
    // stacks split the capacity evenly, the odd curve going to OK: 7 becomes 4 and 3. A capacity
    // of 0 returns the stacks as they are.
    const Case cases[] = {
        {30, 10, 100, 75, 25},
        {0, 0, 7, 4, 3},
        {30, 10, 40, 30, 10}, // the capacity filled exactly
        {30, 10, 0, 30, 10}, // no capacity known
        {100000, 100000, 100000, 50000, 50000}, // the product is beyond 32 bits
        {0xFFFFFFFFu, 1, 10, 9, 1}, // so is the sum: it is not 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ok << "/" << c.nok << " of " << c.capacity);
        // The calculation is static and takes the capacity as an argument, so these cases need
        // neither a unit nor a controller service. In the last case 10 * 4294967295 / 4294967296
        // is a little under 10, hence 9 and a rest of 1.
        const TUConfig::CurveStacks stacks = TUConfig::effectiveCurveStacks(c.ok, c.nok, c.capacity);
        EXPECT_EQ(stacks.ok, c.effectiveOk);
        EXPECT_EQ(stacks.nok, c.effectiveNok);
    }
}

TEST(TUConfig, EffectiveCurveStacksFollowTheServiceWhenThereIsOne)
{
    // A service left over from another test would change the first expectations below, so the test
    // stops at once if there is one.
    ASSERT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
    TUConfig alone;
    alone.setUiCurveOkStack(30);
    // Without a service no capacity is known, and the effective stacks are the stored ones: 30 as
    // set and the default of 10 for NOK.
    EXPECT_EQ(alone.getEffectiveCurveOkStack(), 30u);
    EXPECT_EQ(alone.getEffectiveCurveNokStack(), 10u);
    {
        CurveCapacity controller(100);
        TUConfig unit;
        // Both stored stacks start at 10, so each gets half of the 100 curves.
        EXPECT_EQ(unit.getEffectiveCurveOkStack(), 50u); // computed at construction
        unit.setUiCurveOkStack(30);
        // The setter recomputes the pair at once: 30 and 10 share 100 as 75 and 25.
        EXPECT_EQ(unit.getEffectiveCurveOkStack(), 75u);
        EXPECT_EQ(unit.getEffectiveCurveNokStack(), 25u);
        // Two units that differ only in their effective stacks are equal; a copy takes the pair as it is.
        EXPECT_TRUE(unit == alone);
        TUConfig copy;
        // The source was computed before the controller existed and holds 30. Assignment takes
        // that value although a capacity of 100 is available now, so a copy can differ from a unit
        // that was set up afresh.
        copy = alone;
        EXPECT_EQ(copy.getEffectiveCurveOkStack(), 30u);
        // Reading recomputes them from the stored stacks.
        TUConfig read;
        // The markup holds only the stored stacks, 30 and 10. The reader works out the effective
        // pair with the controller present at reading time, which gives 75 and 25 instead of the
        // 30 and 10 of the written unit.
        ASSERT_TRUE(readMarkupText(markupText(alone), read));
        EXPECT_EQ(read.getEffectiveCurveOkStack(), 75u);
        EXPECT_EQ(read.getEffectiveCurveNokStack(), 25u);
    }
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
}

TEST(TUConfig, DefaultsAndTheWriteOrderOfAttributesAndCompositions)
{
    TUConfig unit;
    EXPECT_EQ(unit.getIIdMasterToolForTriggers(), -1);
    EXPECT_EQ(unit.getUiCurveOkStack(), 10u);
    EXPECT_TRUE(unit.getBStoreNonTighteningResults());
    EXPECT_EQ(unit.getTPSetSelectionSource(), 1);
    EXPECT_EQ(unit.getUiMaxCurveSamplePoint(), 2000u);
    EXPECT_EQ(unit.getItsTUConfigSpecific(), nullptr);
    EXPECT_TRUE(unit.isCurveEnabled());
    // The part, a tool and a socket collection are added so that the three compositions have
    // something to write; their names come last in the list below.
    unit.newItsTUConfigCabledTool();
    unit.newItsToolConfig();
    unit.addItsSocketsCollectionsByPset(1, psetTrays(1, {trays(1, 2, 3)}));
    // The order is part of the stored format. A new attribute has to be entered here at the place
    // where the unit writes it.
    const char* const kWriteOrder[] = {"uiTUId",
                                       "sName",
                                       "sComment",
                                       "iIdMasterToolForTriggers",
                                       "bWaitAckResult",
                                       "uiCurveOkStack",
                                       "uiCurveNokStack",
                                       "bStoreNonTighteningResults",
                                       "bStoreIdentifierInResult",
                                       "bEnableGeoLoc",
                                       "bExecuteIdentifierAction",
                                       "bAbortRunningAPWhenAnotherAPRequested",
                                       "bCoefficientPerPSet",
                                       "bRejectReportOnTimeout",
                                       "bUnauthorizedTool",
                                       "tRunReverseMode",
                                       "tLockOnReject",
                                       "tPSetSelectionSource",
                                       "tRunningMode",
                                       "tTypeTU",
                                       "uiMaxCurveSamplePoint",
                                       "bStoreBatchIncrementResults",
                                       "bStopOngoingTightIfOutsideWS",
                                       "itsSocketsCollectionsByPset",
                                       "itsToolConfig",
                                       "itsTUConfigSpecific"};
    const std::string text = markupText(unit);
    std::size_t at = 0;
    for (const char* name : kWriteOrder) {
        // Each search starts just behind the start of the previous hit, so a name that is written
        // too early is not found and the test fails. The message then shows the position from
        // which the search began.
        const std::size_t found = text.find(std::string(name), at);
        ASSERT_NE(found, std::string::npos) << name << " after " << at << "\n" << text;
        at = found + 1;
    }
    // The effective stacks depend on the controller in use and are left out of the stored text.
    EXPECT_EQ(text.find("Effective"), std::string::npos) << text;
}

TEST(TUConfig, TheUnitBuiltFromIdAndTypeGetsItsNameAndThePartOfItsKind)
{
    struct Case {
        uint32_t id;
        int32_t type;
        const char* name;
        const char* part; // null: none
    };
    // The name shows the id plus one, so id 4 becomes "Tightening unit - 5". Types 2 and 6 share
    // the battery-tool part, and types 1 and 12 the cabled-tool part. Types 0, 3 and 13 bring no
    // part.
    const Case cases[] = {{4, 3, "Tightening unit - 5", nullptr},
                          {0, 0, "Tightening unit - 1", nullptr},
                          {0, 6, "Tightening unit - 1", "TUConfigBT"},
                          {51, 2, "Tightening unit - 52", "TUConfigBT"},
                          {2, 1, "Tightening unit - 3", "TUConfigCabledTool"},
                          {6, 4, "Tightening unit - 7", "TUConfigOpenProtocolForKorrin"},
                          {6, 5, "Tightening unit - 7", "TUConfigOpenProtocol"},
                          {6, 8, "Tightening unit - 7", "TUConfigOpenProtocolForBrannic"},
                          {6, 11, "Tightening unit - 7", "TUConfigOpenProtocolForVORTELMC"},
                          {6, 13, "Tightening unit - 7", nullptr},
                          {9, 12, "Tightening unit - 10", "TUConfigCabledTool"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::string logged;
        {
            // The capture has to exist before the unit, because the message about an unhandled
            // type is logged by the constructor.
            LogCapture log;
            const TUConfig unit(c.id, static_cast<TYPE_TU>(c.type));
            logged = log.text();
            EXPECT_EQ(unit.getSName(), c.name);
            EXPECT_EQ(unit.getUiTUId(), c.id);
            EXPECT_EQ(unit.getTTypeTU(), c.type);
            if (c.part == nullptr)
                EXPECT_EQ(unit.getItsTUConfigSpecific(), nullptr);
            else
                EXPECT_EQ(unit.getItsTUConfigSpecific()->getClassName(), c.part);
        }
        const bool handled = c.part != nullptr;
        // The message and the missing part must go together: a type with a part must not log it,
        // and a type without one must.
        EXPECT_EQ(logged.find("Not handled eTypeTU=" + std::to_string(c.type)) != std::string::npos, !handled)
            << logged;
    }
}

TEST(TUConfig, KindViewsFollowTheTypeNotThePart)
{
    // Type 6 makes the constructor create a battery-tool part. The rest of the test changes type
    // and part separately to show which of the two each query relies on.
    TUConfig unit(0, static_cast<TYPE_TU>(6));
    ASSERT_NE(unit.getItsTUConfigBT(), nullptr);
    EXPECT_EQ(unit.getItsTUConfigBT(), unit.getItsTUConfigSpecific());
    EXPECT_EQ(unit.getItsTUConfigCabledTool(), nullptr);
    unit.newItsToolConfig();
    unit.newItsToolConfig();
    // The unit has two tools but is of a battery-tool type, so none of them counts as a cable
    // tool.
    EXPECT_EQ(unit.getNbCableTools(), 0u);
    // Setting the type does not touch the part. From here the unit is of a cabled type with a
    // battery-tool part, so both typed views return null: one because of the type, the other
    // because of the part.
    unit.setTTypeTU(static_cast<TYPE_TU>(1));
    EXPECT_EQ(unit.getItsTUConfigBT(), nullptr);
    EXPECT_EQ(unit.getItsTUConfigCabledTool(), nullptr); // the part is still the battery-tool part
    // The count goes by the type and the number of tools, so it becomes 2 even though the part is
    // of the other kind.
    EXPECT_EQ(unit.getNbCableTools(), 2u);
    EXPECT_FALSE(unit.getBQuickStopRedundancy());
    unit.setBQuickStopRedundancy(true); // no cabled-tool part: nothing
    EXPECT_FALSE(unit.getBQuickStopRedundancy());
    // The new part replaces the battery-tool part. Type and part agree again, and the setters that
    // forward to the cabled-tool part take effect.
    unit.newItsTUConfigCabledTool()->setEStepMarkersOrder(3);
    unit.setBQuickStopRedundancy(true);
    EXPECT_TRUE(unit.getBQuickStopRedundancy());
    EXPECT_EQ(unit.getEStepMarkersOrder(), 3);
    unit.setCurveEnabled(false);
    EXPECT_FALSE(unit.isCurveEnabled());

    unit.deleteItsTUConfigSpecific();
    std::string logged;
    {
        LogCapture log;
        // Without any part the count is 0 and a message is logged, although the type is still a
        // cabled one and both tools are still there.
        EXPECT_EQ(unit.getNbCableTools(), 0u);
        logged = log.text();
    }
    EXPECT_NE(logged.find("itsTUConfigSpecific is NULL!"), std::string::npos) << logged;
}

TEST(TUConfig, StoredEnumerationsOutsideTheirRangeReadAsTheirDefault)
{
    struct Case {
        const char* from;
        const char* to;
        int32_t expected;
        const char* message; // null: none
    };
    TUConfig stored;
    stored.setTTypeTU(static_cast<TYPE_TU>(12));
    // The edit turns "tTypeTU : 12" into the value under test. 12 is still accepted, while 13 and
    // -1 fall outside the range on either side and become 0. The middle case replaces the value
    // with itself and shows that a valid value logs nothing.
    const Case cases[] = {
        {"12", "13", 0, "Reading Error param : tTypeTU set to default value : TYPE_TU_UNDEFINED"},
        {"12", "12", 12, nullptr},
        {"12", "-1", 0, "Reading Error param : tTypeTU set to default value : TYPE_TU_UNDEFINED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const std::string text = edited(stored, std::string("tTypeTU : ") + c.from, std::string("tTypeTU : ") + c.to);
        SerializerFactoryScope factory;
        TUConfig read;
        std::string logged;
        {
            LogCapture log;
            // A value out of range does not make the reading fail. The unit loads with the
            // default, and the log is the sign that something was replaced.
            ASSERT_TRUE(readMarkupText(text, read));
            logged = log.text();
        }
        EXPECT_EQ(read.getTTypeTU(), c.expected);
        if (c.message == nullptr)
            EXPECT_EQ(logged, "");
        else
            EXPECT_NE(logged.find(c.message), std::string::npos) << logged;
    }
}

TEST(TUConfig, AStoredUnitPartIsKnownByTheFirstNameItsClassNameContains)
{
    struct Case {
        int32_t type;
        const char* storedClass;
        const char* readClass; // null: refused
    };
    // A name is matched by the known class name it contains, so "OldTUConfigBTPart" still yields a
    // TUConfigBT. "TUConfigOpenProtocolForBrannic" also contains "TUConfigOpenProtocol", so the
    // longer name has to be tried first; an unknown ending such as "ForWifi" falls back to the
    // general class.
    const Case cases[] = {{2, "TUConfigBT", "TUConfigBT"},
                          {1, "TUConfigCabledTool", "TUConfigCabledTool"},
                          {8, "TUConfigOpenProtocolForBrannic", "TUConfigOpenProtocolForBrannic"},
                          {5, "TUConfigOpenProtocolForWifi", "TUConfigOpenProtocol"},
                          {2, "OldTUConfigBTPart", "TUConfigBT"},
                          {2, "TUConfigSpecific", nullptr},
                          {2, "Unknown", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedClass);
        const TUConfig stored(0, static_cast<TYPE_TU>(c.type));
        const std::string partClass = stored.getItsTUConfigSpecific()->getClassName().str();
        std::string text = markupText(stored);
        // Opening and closing tag are renamed together to keep the markup well formed. The part of
        // the tag before the class name is "<" or "</", so "</TUConfigBT>" becomes, for instance,
        // "</Unknown>".
        for (const std::string& tag : {"<" + partClass + ">", "</" + partClass + ">"}) {
            const std::size_t at = text.find(tag);
            ASSERT_NE(at, std::string::npos) << text;
            text.replace(at, tag.size(), tag.substr(0, tag.find(partClass)) + c.storedClass + ">");
        }
        SerializerFactoryScope factory;
        TUConfig read;
        std::string logged;
        {
            LogCapture log;
            // The return value is not looked at, because two of the cases hold a class that is
            // refused. The part that was read and the log decide the result.
            readMarkupText(text, read);
            logged = log.text();
        }
        if (c.readClass == nullptr) {
            EXPECT_EQ(read.getItsTUConfigSpecific(), nullptr);
            EXPECT_NE(logged.find(std::string("Cannot unserialize itsTUConfigSpecific because classname is unknown: ")
                                  + c.storedClass),
                      std::string::npos)
                << logged;
        } else {
            ASSERT_NE(read.getItsTUConfigSpecific(), nullptr);
            EXPECT_EQ(read.getItsTUConfigSpecific()->getClassName(), c.readClass);
            // The wrapper name is all that was changed, so the attributes inside must load into
            // the chosen class and give a unit equal to the stored one.
            EXPECT_TRUE(read == stored);
        }
    }
}

TEST(TUConfig, AssignmentRebuildsEveryPartFromTheSourceAlone)
{
    TUConfig source(3, static_cast<TYPE_TU>(1));
    TUConfigCabledTool* part = source.getItsTUConfigCabledTool();
    // The object is fetched and deleted while the map still has its entry, since a lookup returns
    // null once the key is gone. The removal that follows must not touch the object any more.
    delete part->getItsCableToolBuzzerConfig(3);
    part->removeItsCableToolBuzzerConfig(3);
    part->setBQuickStopRedundancy(true);
    source.newItsToolConfig()->setUiToolId(4);
    source.addItsSocketsCollectionsByPset(2, psetTrays(2, {trays(1, 1, 1)}));

    // The target starts with other content in each place the source fills: all of its buzzer
    // entries, two tools and PSet 7. Anything that assignment merely merged would still be there
    // afterwards.
    TUConfig target(5, static_cast<TYPE_TU>(1));
    target.newItsToolConfig();
    target.newItsToolConfig();
    target.addItsSocketsCollectionsByPset(7, psetTrays(7, {trays(2, 2, 2)}));
    target = source;
    EXPECT_TRUE(target == source);
    ASSERT_NE(target.getItsTUConfigCabledTool(), nullptr);
    // Equal content at different addresses shows a deep copy, so that each unit can free its own
    // part.
    EXPECT_NE(target.getItsTUConfigSpecific(), source.getItsTUConfigSpecific());
    EXPECT_EQ(target.getItsTUConfigCabledTool()->getItsCableToolBuzzerConfig(3), nullptr);
    // A new cabled part comes with three buzzer entries. The source gave up entry 3, and the
    // target must end with the same two instead of keeping its own third.
    EXPECT_EQ(target.getItsTUConfigCabledTool()->getItsCableToolBuzzerConfigIterator().getCount(), 2u);
    EXPECT_EQ(target.getItsToolConfig().getCount(), 1u);
    EXPECT_EQ(target.getItsSocketsCollectionsByPset(7), nullptr);
    ASSERT_NE(target.getItsSocketsCollectionsByPset(2), nullptr);
    EXPECT_NE(target.getItsSocketsCollectionsByPset(2), source.getItsSocketsCollectionsByPset(2));

    // The entry the source lacks makes the parts and the units differ, whichever side is asked.
    TUConfig full(3, static_cast<TYPE_TU>(1));
    // Assignment first makes this unit lack entry 3 as well; adding it again leaves exactly one
    // difference between the two units.
    full = source;
    full.getItsTUConfigCabledTool()->addItsCableToolBuzzerConfig(3, new CableToolBuzzerConfig());
    EXPECT_FALSE(full == source);
    // The entry is missing on the left side this time. A comparison that walked only through the
    // left unit's entries would not notice it.
    EXPECT_FALSE(source == full);
}

TEST(TUConfig, APartOfATypeWithoutKindIsDroppedByCopyAndMakesUnitsUnequal)
{
    TUConfig odd;
    odd.setTTypeTU(static_cast<TYPE_TU>(3));
    // Type 3 has no part of its own, so the part has to be set by hand. This gives a combination
    // that the constructor does not produce.
    odd.setItsTUConfigSpecific(new TUConfigBT());
    TUConfig same;
    same.setTTypeTU(static_cast<TYPE_TU>(3));
    same.setItsTUConfigSpecific(new TUConfigBT());
    std::string logged;
    bool equal = true;
    TUConfig copy;
    {
        LogCapture log;
        // Comparison and copy choose the part's class by the unit's type. For type 3 there is no
        // class to choose, so two like parts count as different and the copy gets none; each
        // operator logs this under its own name.
        equal = odd == same;
        copy = odd;
        logged = log.text();
    }
    EXPECT_FALSE(equal);
    EXPECT_EQ(copy.getItsTUConfigSpecific(), nullptr);
    EXPECT_NE(logged.find("operator=="), std::string::npos) << logged;
    EXPECT_NE(logged.find("operator="), std::string::npos) << logged;
    EXPECT_NE(logged.find("Unknown type of TUConfigSpecific (getTTypeTU()=3)"), std::string::npos) << logged;
    // Both without a part: equal.
    odd.deleteItsTUConfigSpecific();
    same.deleteItsTUConfigSpecific();
    // With no part on either side there is nothing whose class must be known, and the type alone
    // does not make the units unequal.
    EXPECT_TRUE(odd == same);
}

TEST(TUConfig, SocketCollectionsByPset)
{
    TUConfig unit;
    unit.addItsSocketsCollectionsByPset(5, psetTrays(5, {trays(1, 1, 2)}));
    unit.addItsSocketsCollectionsByPset(3, psetTrays(3, {trays(1, 4, 6)}));
    EXPECT_TRUE(unit.hasSingleSocketsCollectionPerPSet());
    // A second element under 5 replaces the first.
    unit.addItsSocketsCollectionsByPset(5, psetTrays(5, {trays(1, 1, 2), trays(2, 2, 9)}));
    EXPECT_EQ(unit.getItsSocketsCollectionsByPset().getCount(), 2u);
    EXPECT_EQ(unit.getItsSocketsCollectionsByPset(5)->getItsSocketsCollectionCount(), 2u);
    EXPECT_FALSE(unit.hasSingleSocketsCollectionPerPSet());
    // With selection source 6 the answer is true although PSet 5 still has two collections, so the
    // result depends on the source as well as on the collections.
    unit.setTPSetSelectionSource(static_cast<SOURCE_AP>(6));
    EXPECT_TRUE(unit.hasSingleSocketsCollectionPerPSet());

    // No PSet here has the number 99, so a search that succeeds without writing its result would
    // be noticed.
    uint32_t pset = 99;
    // Address 2 and socket 9 match the second collection of PSet 5. Its key there is 2, not 77, so
    // the match goes by the sockets.
    EXPECT_TRUE(unit.findPSetOfSocketsCollection(trays(77, 2, 9), pset)); // the key is left aside
    EXPECT_EQ(pset, 5u);
    EXPECT_TRUE(unit.findPSetOfSocketsCollection(trays(0, 4, 6), pset));
    EXPECT_EQ(pset, 3u);
    // The address 4 exists under PSet 3 but with socket 6, so agreeing on the address alone is not
    // enough.
    EXPECT_FALSE(unit.findPSetOfSocketsCollection(trays(0, 4, 7), pset));

    // A stored unit naming a PSet twice keeps the later element.
    TUConfig stored;
    stored.addItsSocketsCollectionsByPset(8, psetTrays(8, {trays(1, 1, 1)}));
    stored.addItsSocketsCollectionsByPset(9, psetTrays(9, {trays(1, 3, 3), trays(2, 3, 4)}));
    // Both elements now carry the number 8. They differ in size, one collection against two, so
    // the count below tells which of them was kept.
    const std::string text = edited(stored, "uiPsetNb : 9", "uiPsetNb : 8");
    TUConfig read;
    ASSERT_TRUE(readMarkupText(text, read));
    ASSERT_EQ(read.getItsSocketsCollectionsByPset().getCount(), 1u);
    EXPECT_EQ(read.getItsSocketsCollectionsByPset(8)->getItsSocketsCollectionCount(), 2u);

    unit.removeItsSocketsCollectionsByPset(5);
    // Removing a PSet that the unit does not have is allowed and changes nothing.
    unit.removeItsSocketsCollectionsByPset(42);
    EXPECT_EQ(unit.getItsSocketsCollectionsByPset(5), nullptr);
    unit.clearItsSocketsCollectionsByPset();
    EXPECT_EQ(unit.getItsSocketsCollectionsByPset().getCount(), 0u);
}

TEST(TUConfig, AddAndRemoveOfSocketCollectionsAreSerialisedByTheUnitsLock)
{
    TUConfig unit;
    std::vector<std::thread> threads;
    for (uint32_t t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop goes on changing it. The unit is
        // captured by reference and outlives the threads, as they are joined before the test ends.
        threads.emplace_back([&unit, t] {
            for (uint32_t i = 0; i < 200; ++i) {
                // The numbers run from 1 to 10 in each thread, so adding and removing keep meeting
                // on the same few elements.
                const uint32_t pset = (i % 10) + 1;
                if (t % 2 == 0)
                    unit.addItsSocketsCollectionsByPset(pset, psetTrays(pset, {}));
                else
                    unit.removeItsSocketsCollectionsByPset(pset);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // How many elements remain depends on how the threads interleave. Only the upper bound is
    // certain, as there are ten possible keys and a second element under a key replaces the first.
    EXPECT_LE(unit.getItsSocketsCollectionsByPset().getCount(), 10u);
}

TEST(TUConfig, ToolQueriesAndPresets)
{
    TUConfig unit(0, static_cast<TYPE_TU>(1));
    // -1 stands for a unit without tools, since 0 is a valid tool id.
    EXPECT_EQ(unit.getToolIdOfLowestDrivePosition(), -1);
    ToolConfig* first = unit.newItsToolConfig();
    first->setUiToolId(1);
    first->setIDrivePosition(7);
    ToolConfig* second = unit.newItsToolConfig();
    second->setUiToolId(1);
    second->setIDrivePosition(3);
    ToolConfig* third = unit.newItsToolConfig();
    third->setUiToolId(0);
    third->setIDrivePosition(3);
    EXPECT_EQ(unit.getItsToolConfig(1), first); // the first of two with the same id
    EXPECT_EQ(unit.getItsToolConfig(2), nullptr);
    // The second and third tool share the lowest position 3. The one that comes first in the list
    // wins, so the answer is id 1 and not 0.
    EXPECT_EQ(unit.getToolIdOfLowestDrivePosition(), 1);

    // No master tool: unconfigured while tools 0 to 2 are on trigger configuration 0 (no tool 2 here).
    for (ToolConfig* tool : unit.getItsToolConfig())
        tool->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(0));
    EXPECT_TRUE(unit.areTriggersUnconfigured());
    // The check finds tools by id and gets the first one of id 1, so a change on its duplicate
    // goes unnoticed.
    second->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(2)); // not the first tool of id 1
    EXPECT_TRUE(unit.areTriggersUnconfigured());
    third->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(1));
    EXPECT_FALSE(unit.areTriggersUnconfigured());
    third->setTTriggerConfig(static_cast<TRIGGER_CONFIG>(0));
    // Naming a master tool counts as a trigger configuration by itself, even with all tools back
    // on 0.
    unit.setIIdMasterToolForTriggers(0);
    EXPECT_FALSE(unit.areTriggersUnconfigured());

    TUConfig layout(0, static_cast<TYPE_TU>(1));
    layout = unit;
    EXPECT_TRUE(unit.hasSameToolLayout(layout));
    // The copy has the same layout until one drive position changes; tool 0 moves from 3 to 4.
    layout.getItsToolConfig(0)->setIDrivePosition(4);
    EXPECT_FALSE(unit.hasSameToolLayout(layout));
    TUConfig typeThree(0, static_cast<TYPE_TU>(3));
    // A unit of type 3 does not even have the same layout as itself, so a caller must not take
    // this query for a plain comparison.
    EXPECT_FALSE(typeThree.hasSameToolLayout(typeThree));

    // The preset changes the unit and its tools together: curves on, reverse mode 2, other results
    // not stored, and the limits written into the tools' own parameters.
    unit.applyRunReverseAnglePreset();
    EXPECT_TRUE(unit.isCurveEnabled());
    EXPECT_EQ(unit.getTRunReverseMode(), 2);
    EXPECT_FALSE(unit.getBStoreNonTighteningResults());
    EXPECT_EQ(second->getItsRunReverseParam().getRMinAngle(), 3.0);
    EXPECT_EQ(second->getItsRunReverseParam().getRMinTorque(), 1.0);
    unit.applyRunReverseTurnsPreset();
    EXPECT_EQ(third->getItsRunReverseParam().getIMaxNumberOfTurns(), 180);
    unit.applyPSetSourcePreset();
    EXPECT_EQ(unit.getTPSetSelectionSource(), 11);
    TUConfig empty;
    empty.applyPSetSourcePreset();
    // A unit of undefined type and without tools keeps its default source 1, so the preset is not
    // applied unconditionally.
    EXPECT_EQ(empty.getTPSetSelectionSource(), 1);

    // Removal by id takes out only the first match, after which the lookup finds the second tool
    // of id 1. The next call removes that one by its pointer.
    unit.removeItsToolConfig(1u);
    EXPECT_EQ(unit.getItsToolConfig(1), second);
    unit.removeItsToolConfig(second);
    EXPECT_EQ(unit.getItsToolConfig().getCount(), 1u);
}

} // namespace tuconfigtest
