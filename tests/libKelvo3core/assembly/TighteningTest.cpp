/*
 * Checks AOTightening, the operation that tightens a batch of bolts and keeps a history entry for
 * each of them. The batch size decides how many entries exist, the batch counter how many bolts
 * are counted, and the overall status, execution orders and removal of the last bolt are worked
 * out from the two together. The helper batch() builds such a state in one call, and withValue()
 * alters a single value in written text so that reading can be tested with values out of range.
 * The remaining tests cover the factory, the socket confirmation, comparison and the stored forms.
 */
#include "AssemblyTestSupport.h"
#include "LogCapture.h"

#include "assembly/AOTightening.h"
#include "assembly/AssemblyOperationFactory.h"
#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace assemblytest;

namespace {

// Short form of a history entry for the test tables. Status 0 is a bolt not started, while 1 and
// -1 are outcomes: a full batch needs 1 throughout to reach overall status 1.
struct Bolt {
    int32_t status;
    uint32_t order;
};

// A tightening with a batch of the given size and counter, and the given first history entries.
std::unique_ptr<AOTightening> batch(uint32_t size, uint32_t counter, const std::vector<Bolt>& bolts)
{
    auto tightening = std::make_unique<AOTightening>();
    // The size has to come first, because setting it replaces the history and would discard
    // entries filled in before. Entries beyond the given bolts keep their defaults.
    tightening->setUiBatchSize(size);
    tightening->setUiBatchCounter(counter);
    for (uint32_t i = 0; i < bolts.size(); ++i) {
        AOTightening::BoltStatus* entry = tightening->getBoltStatus(i);
        // ASSERT needs a function that returns void, so EXPECT is used. Since the entry is written
        // to right after, the list must not be longer than the history, which has size entries, or
        // one for size 0.
        EXPECT_NE(entry, nullptr) << i;
        entry->setEStatus(bolts[i].status);
        entry->setUiExeOrder(bolts[i].order);
    }
    return tightening;
}

// Replaces the value of the first line "<name> : <value>" of a markup text.
std::string withValue(const std::string& text, const std::string& name, const std::string& value)
{
    // The leading line break makes the whole name match, so a longer name that merely ends in this
    // one is not hit. A name on the very first line of the text is not found either.
    const std::string key = "\n" + name + " : ";
    const std::size_t at = text.find(key);
    // An unknown name gives the text back unchanged, which a caller can detect by comparing the
    // two texts.
    if (at == std::string::npos)
        return text;
    const std::size_t from = at + key.size();
    // The old line break is kept. With "uiBatchSize" and "3", the line "uiBatchSize : 4" becomes
    // "uiBatchSize : 3" and the rest stays as it was.
    return text.substr(0, from) + value + text.substr(text.find('\n', from));
}

TEST(AOTightening, DefaultsAndTextForm)
{
    AOTightening tightening;
    EXPECT_EQ(tightening.getTClassType(), 3);
    EXPECT_EQ(tightening.getClassName(), OMString("AOTightening"));
    EXPECT_EQ(tightening.getICompletionStatus(), 5);
    EXPECT_EQ(tightening.getIOverAllStatus(), 2);
    EXPECT_EQ(tightening.getERunningMode(), 1);
    EXPECT_EQ(tightening.getOperationId(), 1);
    EXPECT_EQ(tightening.getUiMaxGroupSize(), 99u);
    EXPECT_TRUE(tightening.getItsUniqueIdentifier()->isNull());
    EXPECT_EQ(tightening.getUiBatchSize(), 0u);
    // A batch size of 0 still has one history entry, so a single bolt can be recorded without a
    // batch.
    EXPECT_EQ(tightening.getBatchHistorySize(), 1u);
    EXPECT_EQ(tightening.getIGeoLocPositionId(), -1);
    EXPECT_EQ(tightening.getEPsetSelectionSource(), 5);
    EXPECT_EQ(tightening.getEAuthorizeLoosening(), 1);
    EXPECT_TRUE(tightening.getBAutoSelect() && tightening.getBUnselectPsetWhenDone() && tightening.getBInitFlag());
    EXPECT_EQ(tightening.toString(), OMString("[P:0; BC:0; BS:0; Src:5]"));
    EXPECT_TRUE(tightening.getGeoLocPositionIds().empty());
    // No history entry is written while the batch size is 0, and a tightening writes no GUID of its own.
    const std::string text = markupOf(tightening);
    EXPECT_EQ(text.find("BoltStatus"), std::string::npos) << text;
    EXPECT_EQ(text.find("itsUniqueIdentifier"), std::string::npos) << text;
    EXPECT_NE(text.find("itsSocketConfirm"), std::string::npos) << text;
}

TEST(AOTightening, TheFactoryByTypeMakesNoIdentifierOrMessageStep)
{
    // A null class name marks a code the factory refuses. Codes 4 and 5 are the class types that
    // AOIdentifier and AOUserMessage report, so those steps cannot be made this way. 0 and 9 lie
    // outside the known codes.
    const struct {
        int32_t code;
        const char* className;
    } cases[] = {{1, "AOCplxSequential"}, {2, "AOCplxParallel"}, {3, "AOTightening"}, {4, nullptr}, {5, nullptr},
                 {6, "AOSetOutput"},      {7, "AOResetOutput"},  {8, "AOSenseInput"}, {0, nullptr}, {9, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::unique_ptr<AssemblyOperation> made(createAssemblyOperation(c.code));
        if (c.className == nullptr) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getClassName(), OMString(c.className));
        EXPECT_EQ(made->getTClassType(), c.code);
        // The two group kinds, codes 1 and 2, start with operation id 0, the others with 1.
        EXPECT_EQ(made->getOperationId(), c.code <= 2 ? 0 : 1);
    }
}

TEST(AOTightening, BatchSizeReplacesTheHistoryAndLeavesTheCounter)
{
    AOTightening tightening;
    // The counter is deliberately larger than the size set below, to show that it is not cut down
    // to fit.
    tightening.setUiBatchCounter(5);
    // This entry is marked so that the loop below can show it was replaced by a default one and
    // not kept.
    tightening.getBoltStatus(0)->setEStatus(1);
    tightening.setUiBatchSize(3);
    EXPECT_EQ(tightening.getUiBatchCounter(), 5u);
    for (uint32_t i = 0; i < 3; ++i) {
        ASSERT_NE(tightening.getBoltStatus(i), nullptr);
        EXPECT_EQ(*tightening.getBoltStatus(i), AOTightening::BoltStatus());
    }
    // Valid indexes are 0 to size - 1, so index 3 is the first one refused in a batch of three.
    EXPECT_EQ(tightening.getBoltStatus(3), nullptr);
    EXPECT_EQ(tightening.getBoltStatus(4), nullptr);
    tightening.setUiBatchSize(0);
    // Going back to size 0 leaves the single entry, and index 1 is already out of range.
    EXPECT_NE(tightening.getBoltStatus(0), nullptr);
    EXPECT_EQ(tightening.getBoltStatus(1), nullptr);
    tightening.releaseRelations();
    // Releasing the relations removes even that entry, so the history can be empty. Computing the
    // overall status must cope with that and gives 2.
    EXPECT_EQ(tightening.getBoltStatus(0), nullptr);
    EXPECT_EQ(tightening.computeOverAllStatus(), 2);
}

TEST(AOTightening, OverallStatusFollowsTheCountedBolts)
{
    // Overall status 2 means not decided yet: with two of three bolts counted it stays 2 even
    // though one has failed. Once the counter reaches the size, a single -1 gives 0, and three
    // times 1 gives 1. For size 0 the one entry decides, so status 1 gives 1 even with the counter
    // at 0.
    const struct {
        uint32_t size;
        uint32_t counter;
        std::vector<Bolt> bolts;
        int32_t overall;
        int32_t counted;
    } cases[] = {
        {3, 2, {{1, 1}, {-1, 2}, {0, 0}}, 2, 0},
        {3, 3, {{1, 1}, {-1, 2}, {1, 3}}, 0, 0},
        {3, 3, {{1, 1}, {1, 2}, {1, 3}}, 1, 1},
        {0, 0, {{1, 4}}, 1, 2},
        {0, 1, {{0, 4}}, 0, 3},
        {2, 0, {}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " counter " << c.counter);
        auto tightening = batch(c.size, c.counter, c.bolts);
        EXPECT_EQ(tightening->computeOverAllStatus(), c.overall);
        // The computed status is also stored, so the getter returns the same value without
        // computing again.
        EXPECT_EQ(tightening->getIOverAllStatus(), c.overall);
        EXPECT_EQ(tightening->getCountedBoltsStatus(), c.counted);
    }
}

TEST(AOTightening, ExecutionOrdersOfTheHistory)
{
    // The highest order before the first bolt not started.
    EXPECT_EQ(batch(3, 3, {{1, 4}, {0, 9}, {1, 12}})->getMaxExeOrder(), 4u);
    // A failed bolt has been executed and does not stop the search: the highest of 4, 9 and 2 is
    // 9.
    EXPECT_EQ(batch(3, 3, {{1, 4}, {-1, 9}, {1, 2}})->getMaxExeOrder(), 9u);
    EXPECT_EQ(batch(0, 0, {{1, 6}})->getMaxExeOrder(), 6u);
    // If the very first bolt has not started there is no order to report, and its stored 6 is
    // ignored.
    EXPECT_EQ(batch(0, 0, {{0, 6}})->getMaxExeOrder(), 0u);

    auto tightening = batch(3, 3, {{1, 2}, {1, 5}, {1, 7}});
    EXPECT_EQ(tightening->getBoltIndexOfExeOrder(5), 1);
    // The lookup is exact. Order 6 lies between two existing orders but belongs to no bolt, so the
    // answer is -1.
    EXPECT_EQ(tightening->getBoltIndexOfExeOrder(6), -1);
    // The tightening returns itself when one of its own bolts has the order, and a null pointer
    // when none has.
    EXPECT_EQ(tightening->getOperationByExeOrder(7), tightening.get());
    EXPECT_EQ(tightening->getOperationByExeOrder(8), nullptr);
    // Orders above 4 move down by one and lower ones stay, so 2, 5 and 7 become 2, 4 and 6.
    tightening->rebuildBatchHistory(4);
    EXPECT_EQ(tightening->getBoltStatus(0)->getUiExeOrder(), 2u);
    EXPECT_EQ(tightening->getBoltStatus(1)->getUiExeOrder(), 4u);
    EXPECT_EQ(tightening->getBoltStatus(2)->getUiExeOrder(), 6u);
    LogCapture log;
    // 0 is not a usable order. The call logs a warning and leaves the history alone, so the third
    // bolt still has 6.
    tightening->rebuildBatchHistory(0);
    EXPECT_TRUE(log.contains("Warning : one argument is null --> cannot rebuild"));
    EXPECT_EQ(tightening->getBoltStatus(2)->getUiExeOrder(), 6u);
}

TEST(AOTightening, RemovingTheLastBolt)
{
    // The counter is 0, so no bolt counts as done although the first entry is filled. The call
    // returns 0 and leaves the completion status at 3.
    auto none = batch(2, 0, {{1, 3}});
    none->setICompletionStatus(3);
    EXPECT_EQ(none->removeLastBolt(), 0u);
    EXPECT_EQ(none->getICompletionStatus(), 3);

    auto one = batch(2, 1, {{1, 3}});
    one->setInProgress(true);
    one->setICompletionStatus(3);
    // The result is the execution order of the removed bolt, here 3. The counter, the history
    // entry, the in-progress flag and both statuses go back together, since one left behind would
    // contradict the others.
    EXPECT_EQ(one->removeLastBolt(), 3u);
    EXPECT_EQ(one->getUiBatchCounter(), 0u);
    EXPECT_FALSE(one->isInProgress());
    EXPECT_EQ(one->getICompletionStatus(), 0);
    EXPECT_EQ(*one->getBoltStatus(0), AOTightening::BoltStatus());
    EXPECT_EQ(one->getIOverAllStatus(), 2);
}

TEST(AOTightening, LastBoltStatusByBatchMode)
{
    // In mode 0 with counter 1, the entry at index 1 is looked at first and gives -1. If it has
    // not started, the counted entry before it gives 1. Mode 1 with counter 2 reports the second
    // entry, -1. With counter 0 the answer is 0, even though the first entry holds 1.
    const struct {
        int32_t mode;
        uint32_t counter;
        std::vector<Bolt> bolts;
        int32_t expected;
    } cases[] = {
        {0, 1, {{1, 1}, {-1, 0}, {0, 0}}, -1}, {0, 1, {{1, 1}, {0, 0}, {0, 0}}, 1},
        {1, 2, {{1, 1}, {-1, 2}, {0, 0}}, -1}, {2, 2, {{1, 1}, {1, 2}, {0, 0}}, 0},
        {0, 0, {{1, 1}, {0, 0}, {0, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto tightening = batch(3, c.counter, c.bolts);
        tightening->setEBatchMode(c.mode);
        EXPECT_EQ(tightening->getLastBoltStatus(), c.expected);
    }
}

TEST(AOTightening, SocketsCollectionOnlyWhenTheConfirmationIsUsed)
{
    AOTightening tightening;
    tightening.setITightUnitId(4);
    EXPECT_TRUE(tightening.getSocketsCollections().empty());
    // Setting the confirmation type is what turns the collection on. With the default type the map
    // above is empty.
    tightening.getItsSocketConfirm()->setESocketConfirmType(2);
    SocketsByAddr tray;
    tray.setUcAddr(3);
    tray.setVSockets({5, 6});
    tightening.getItsSocketConfirm()->getItsSocketsCollection().addItsSocketsByAddr(tray);
    const std::map<int32_t, SocketsCollection> collections = tightening.getSocketsCollections();
    ASSERT_EQ(collections.size(), 1u);
    // The map is keyed by the tight unit id, and the collection carries the same id as its own
    // key.
    EXPECT_EQ(collections.begin()->first, 4);
    EXPECT_EQ(collections.begin()->second.getIKeyForMap(), 4);
    EXPECT_NE(collections.begin()->second.getItsSocketsByAddr(3), nullptr);
    // The mono-socket form takes the first tray and its first socket.
    tightening.convertMulti2MonoSockets();
    EXPECT_EQ(tightening.getItsSocketConfirm()->getUiDeviceID(), 3u);
    EXPECT_EQ(tightening.getItsSocketConfirm()->getUiSocketPosition(), 5u);
    // Writing brings the unit id into the collection's key.
    tightening.getItsSocketConfirm()->getItsSocketsCollection().setIKeyForMap(0);
    // The text is thrown away. The call is made for its effect on the operation itself.
    markupOf(tightening);
    EXPECT_EQ(tightening.getItsSocketConfirm()->getItsSocketsCollection().getIKeyForMap(), 4);
}

TEST(AOTightening, ComparisonAndCopy)
{
    auto source = batch(2, 1, {{1, 3}, {0, 0}});
    source->setIPsetId(12);
    // Two generated GUIDs have different values, so the later check on their order means
    // something.
    source->newItsResultsUniqueIdentifier()->generate();
    source->newItsResultsUniqueIdentifier()->generate();
    source->getItsUniqueIdentifier()->generate();
    TightCode code;
    code.setSCode("TC");
    source->setItsTightCode(2, code);

    AOTightening copy(*source);
    EXPECT_TRUE(copy.isEqual(source.get()));
    EXPECT_EQ(copy.getItsResultsUniqueIdentifierCount(), 2u);
    EXPECT_EQ(copy.getItsTightCode(2)->getSCode(), OMString("TC"));

    // The result GUIDs compare in any order.
    AOTightening reordered(*source);
    UniqueIdentifier* first = reordered.getItsResultsUniqueIdentifier().getFirst();
    // The value is copied before the entry is deleted, because the pointer must not be used
    // afterwards. Adding it again puts it at the end and swaps the two GUIDs.
    const UniqueIdentifier kept = *first;
    reordered.deleteItsResultsUniqueIdentifier(first);
    *reordered.newItsResultsUniqueIdentifier() = kept;
    EXPECT_TRUE(reordered.isEqual(source.get()));

    // Each of these alone makes them differ.
    const std::vector<std::function<void(AOTightening&)>> changes = {
        [](AOTightening& t) { t.setBInitFlag(false); },
        [](AOTightening& t) { t.getBoltStatus(1)->setEProgressStatus(2); },
        [](AOTightening& t) { t.getItsSocketConfirm()->setESocketConfirmType(1); },
        [](AOTightening& t) { t.newItsResultsUniqueIdentifier(); },
        [](AOTightening& t) { t.setItsTightCode(9, TightCode(4)); },
        [](AOTightening& t) { t.setOperationId(8); },
        [](AOTightening& t) { t.setITightUnitId(3); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy per change keeps the changes from adding up, so one that went unnoticed
        // cannot hide behind another.
        AOTightening changed(*source);
        changes[i](changed);
        EXPECT_FALSE(changed.isEqual(source.get()));
        // The comparison is made from both sides, since an entry present on one side alone, such
        // as an extra tight code, could be missed from the other.
        EXPECT_FALSE(source->isEqual(&changed));
    }
    // The group limit is neither copied nor compared.
    AOTightening limited(*source);
    // The limit differs from the default 99, and the two still compare as equal.
    limited.setUiMaxGroupSize(3);
    EXPECT_TRUE(limited.isEqual(source.get()));
}

TEST(AOTightening, ReadingErrorsFallBackToTheDefaults)
{
    AOTightening written;
    written.setUiBatchSize(2);
    const std::string text = markupOf(written);
    const struct {
        const char* name;
        const char* value;
        // A pointer to the getter lets one loop check different attributes.
        int32_t (AOTightening::*get)() const;
        int32_t expected;
        const char* message; // empty: no record
    } cases[] = {
        {"eBatchIncMode", "2", &AOTightening::getEBatchIncMode, 0,
         "Reading Error param : eBatchIncMode set to default value : EnumBatchIncModeType_NOK"},
        {"eBatchMode", "1", &AOTightening::getEBatchMode, 1, ""},
        {"eAuthorizeLoosening", "3", &AOTightening::getEAuthorizeLoosening, 1,
         "Reading Error param : eAuthorizeLoosening set to default value : Enum_AUTHORIZE_LOOSENING_ALWAYS"},
        {"ePsetSelectionSource", "15", &AOTightening::getEPsetSelectionSource, 5,
         "Reading Error param : ePsetSelectionSource set to default value : SOURCE_INTERNAL"},
        {"ePsetSelectionSource", "14", &AOTightening::getEPsetSelectionSource, 14, ""},
        {"eWorkingSpaceHandlingMode", "-1", &AOTightening::getEWorkingSpaceHandlingMode, 0,
         "Reading Error param : eWorkingSpaceHandlingMode set to default value : "
         "Enum_WorkingSpaceHandlingMode_ALL_WORKING_SPACE"},
        {"iCompletionStatus", "6", &AOTightening::getICompletionStatus, 5,
         "Reading Error param : iCompletionStatus set to default value : AO_NOT_RUNNING"},
        {"iCompletionStatus", "-1", &AOTightening::getICompletionStatus, 5,
         "Reading Error param : iCompletionStatus set to default value : AO_NOT_RUNNING"},
        {"iOverAllStatus", "4", &AOTightening::getIOverAllStatus, 4, ""},
        {"eRunningMode", "2", &AOTightening::getERunningMode, 1,
         "Reading Error param : eRunningMode set to default value : Enum_TU_RUNNING_MODE_AP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        const std::string changed = withValue(text, c.name, c.value);
        // Guards the test itself: an unknown name, or a value equal to the written one, would
        // leave the text unchanged and the case would prove nothing.
        ASSERT_NE(changed, text);
        AOTightening read;
        LogCapture log;
        ASSERT_TRUE(readMarkup(changed, read));
        EXPECT_EQ((read.*c.get)(), c.expected);
        // An accepted value must leave no reading error at all. For ePsetSelectionSource the edge
        // lies between 14, which is kept, and 15, which becomes 5 with a record.
        if (*c.message != '\0')
            EXPECT_TRUE(log.contains(c.message)) << log.text();
        else
            EXPECT_FALSE(log.contains("Reading Error")) << log.text();
    }
}

TEST(AOTightening, StoredBatchSizeBoundsTheHistory)
{
    // The counter is 3 although four bolts are filled in, so that it still fits the expected batch
    // of three once the stored size is lowered.
    auto source = batch(4, 3, {{1, 1}, {1, 2}, {1, 3}, {1, 4}});
    const std::string text = markupOf(*source);
    {
        // Four stored entries for a batch of three: the fourth is skipped.
        AOTightening read;
        // Only the size line changes and the text still holds four entries, so the reader has to
        // stop at the size by itself.
        ASSERT_TRUE(readMarkup(withValue(text, "uiBatchSize", "3"), read));
        auto expected = batch(3, 3, {{1, 1}, {1, 2}, {1, 3}});
        EXPECT_TRUE(read.isEqual(expected.get()));
    }
    // A size beyond 65535 from outside data is refused rather than sizing the history by it.
    for (const char* size : {"65536", "4294967295"}) {
        SCOPED_TRACE(size);
        AOTightening read;
        LogCapture log;
        // 65536 is the first size refused and 4294967295 the largest a 32-bit unsigned value can
        // hold. Both fall back to 0, which leaves a single history entry despite the four in the
        // text.
        ASSERT_TRUE(readMarkup(withValue(text, "uiBatchSize", size), read));
        EXPECT_EQ(read.getUiBatchSize(), 0u);
        EXPECT_EQ(read.getBatchHistorySize(), 1u);
        EXPECT_TRUE(log.contains("Reading Error param : uiBatchSize set to default value : 0")) << log.text();
    }
    AOTightening largest;
    // 65535 is the last size accepted.
    ASSERT_TRUE(readMarkup(withValue(text, "uiBatchSize", "65535"), largest));
    EXPECT_EQ(largest.getUiBatchSize(), 65535u);
}

TEST(AOTightening, RoundTripsThroughEveryFormButItsOwnGuid)
{
    // The source mixes a good, a failed and a not started bolt with other values away from their
    // defaults, so that a part lost in a stored form shows up in the comparison.
    auto source = batch(3, 2, {{1, 4}, {-1, 5}, {0, 0}});
    source->setIPsetId(9);
    source->setSComment("comment");
    source->setIControllerId(2);
    source->setITightUnitId(1);
    source->getBoltStatus(1)->setEProgressStatus(2);
    source->newItsResultsUniqueIdentifier()->generate();
    source->getItsSocketConfirm()->setESocketConfirmType(1);
    source->getItsUniqueIdentifier()->generate();
    for (Enum_SerializationType type : storedForms()) {
        SCOPED_TRACE(type);
        AOTightening read;
        ASSERT_TRUE(roundTrip(*source, read, type));
        // The GUID of a tightening is not stored, so it is null after reading. It is then copied
        // over by hand, so that the comparison covers the rest.
        EXPECT_TRUE(read.getItsUniqueIdentifier()->isNull());
        read.setItsUniqueIdentifier(*source->getItsUniqueIdentifier());
        EXPECT_TRUE(read.isEqual(source.get()));
    }
}

} // namespace
