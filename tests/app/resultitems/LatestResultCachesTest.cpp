// The latest-result caches: one entry per controller and tightening unit, the former object deleted when a new
// one is stored, a signal per stored object, one instance made on first use; the queries on the latest result;
// a writer thread storing while another thread reads.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "AppTestSupport.h"

#include "assembly/AssemblyProcess.h"
#include "resultitems/ApResults.h"
#include "resultitems/PsetResults.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace latestresultcachestest {

// Raised by the destructors of CountedResult and CountedProcess, so a test can tell how many
// stored objects a cache has deleted. A plain int is enough because the tests reading it store,
// replace and remove on one thread.
int g_destroyed = 0;

// The cache holds a plain Result pointer; the destructor being virtual is what lets a deletion
// through that pointer reach this counter.
class CountedResult : public Result {
public:
    ~CountedResult() override { ++g_destroyed; }
};

class CountedProcess : public AssemblyProcess {
public:
    ~CountedProcess() override { ++g_destroyed; }
};

// Objects deleted by whichever thread replaces them.
std::atomic<int> g_threadDestroyed{0};

// Kept apart from CountedResult because its objects die on two threads: the writer deletes those
// it replaces or removes, and the test's thread deletes the rest with the instances. Hence the
// atomic counter.
class ThreadCountedResult : public Result {
public:
    ~ThreadCountedResult() override { ++g_threadDestroyed; }
};

class ThreadCountedProcess : public AssemblyProcess {
public:
    ~ThreadCountedProcess() override { ++g_threadDestroyed; }
};

// Two controllers whose units carry the same numbers. The key list expected further down puts
// kLineA before kLineB.
const QString kLineA = QStringLiteral("10.0.4.21");
const QString kLineB = QStringLiteral("10.0.4.22");

// A result of that kind (0: none) whose action result, when it has one, ran cycle 7.
Result* resultOfKind(unsigned short kind)
{
    auto* result = new Result();
    // Kind 0 leaves the result without any action result, the case in which the pset queries must
    // fall back to 0 and an empty GUID.
    if (kind == 0)
        return result;
    // An EXPECT and not an ASSERT, since a fatal assertion returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_NE(result->newItsActionResult(kind), nullptr);
    // The 7 is what getPsetId is later expected to give for kinds 1, 2 and 3. Kinds without one of
    // these three action results pass all the checks untouched and give 0.
    if (TighteningResult* t = result->getTighteningResult())
        t->setUiCycleId(7);
    if (LooseningResult* l = result->getLooseningResult())
        l->setUiCycleId(7);
    if (BatchIncrementResult* b = result->getBatchIncrementResult())
        b->setUiCycleId(7);
    return result;
}

SpindleParams* addSpindle(Result* result, int id, const char* model, const char* serial, const char* cable)
{
    SpindleParams* params = result->newItsSpindleParams();
    params->setISpindleID(id);
    params->setSModel(model);
    params->setSSerialNumber(serial);
    params->setSCableSerialNumber(cable);
    return params;
}

// The key is the spindle number under which the curve is later asked for. Only the first and last
// of the four parts are set, so with last 0x22 the GUID text reads 000000A1, two groups of zeros,
// then 00000022.
void addCurve(Result* result, int key, uint32_t last)
{
    UniqueIdentifier* uid = result->newItsUid_CrvRes();
    uid->setIKey(key);
    uid->setPart1(0xA1);
    uid->setPart4(last);
}

// Both caches are single instances that outlive a test, so they are deleted before and after each
// one; a test then starts from empty caches whatever ran before it.
class CacheFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::application();
        // The expected date text has an English month name, so the default locale is pinned
        // instead of being taken from the machine.
        QLocale::setDefault(QLocale::c());
        PsetResults::deleteInstance();
        ApResults::deleteApResults();
        // Reset after the two deletions, because objects still held by an old instance would raise
        // the counter while being deleted.
        g_destroyed = 0;
    }
    void TearDown() override
    {
        PsetResults::deleteInstance();
        ApResults::deleteApResults();
    }
};

using LatestPsetResults = CacheFixture;
using LatestApResults = CacheFixture;

TEST_F(LatestPsetResults, StoringForAUnitReplacesAndDeletesItsFormerResult)
{
    PsetResults* cache = PsetResults::getInstance();
    EXPECT_EQ(PsetResults::getInstance(), cache);
    QSignalSpy stored(cache, &PsetResults::sgNewResult);
    auto* first = new CountedResult();
    auto* second = new CountedResult();
    auto* other = new CountedResult();
    // From here the cache owns the object: the test deletes none of them itself and only watches
    // the counter.
    cache->setResult(kLineA, 1, first, RESULT_SOURCE_CONTROLLER);
    cache->setResult(kLineA, 2, other, RESULT_SOURCE_CONTROLLER);
    cache->setResult(kLineA, 1, second, RESULT_SOURCE_CONTROLLER);
    // Only first has gone: second took its place under unit 1, while other sits under unit 2 and
    // is untouched.
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(cache->getResult(kLineA, 1), second);
    EXPECT_EQ(cache->getResult(kLineA, 2), other);
    EXPECT_EQ(cache->getResult(kLineA, 3), nullptr);
    ASSERT_EQ(stored.count(), 3);
    // Index 2 is the third store, the one that replaced first; the signal carries the controller
    // and the unit.
    EXPECT_EQ(stored.at(2).at(0).toString(), kLineA);
    EXPECT_EQ(stored.at(2).at(1).toInt(), 1);
    // The same object stored again stays.
    cache->setResult(kLineA, 1, second, RESULT_SOURCE_CONTROLLER);
    // Had the cache deleted the former object without comparing it to the new one, the count would
    // be 2 here and the entry would point at freed memory.
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(cache->getResult(kLineA, 1), second);

    // Unit 3 has no entry, so this removal deletes nothing; the next one deletes other, which
    // takes the count from 1 to 2.
    cache->removeResult(kLineA, 3);
    cache->removeResult(kLineA, 2);
    EXPECT_EQ(g_destroyed, 2);
    EXPECT_EQ(cache->getMapPsetResults().keys(), QList<LatestResultKey>{LatestResultKey(kLineA, 1)});
    PsetResults::deleteInstance();
    // Deleting the instance also deletes what it still holds, here second.
    EXPECT_EQ(g_destroyed, 3);
}

// Unit 1 of one controller and unit 1 of another are two entries: storing for one leaves the other.
TEST_F(LatestPsetResults, UnitsOfTwoControllersWithTheSameNumberKeepTheirOwnResults)
{
    PsetResults* cache = PsetResults::getInstance();
    auto* ofA = new CountedResult();
    auto* ofB = new CountedResult();
    auto* newerOfA = new CountedResult();
    ofB->setUiBatchCount(2);
    ofB->setUiBatchSize(5);
    cache->setResult(kLineA, 1, ofA, RESULT_SOURCE_CONTROLLER);
    cache->setResult(kLineB, 1, ofB, RESULT_SOURCE_CONTROLLER);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(cache->getResult(kLineA, 1), ofA);
    EXPECT_EQ(cache->getResult(kLineB, 1), ofB);
    cache->setResult(kLineA, 1, newerOfA, RESULT_SOURCE_CONTROLLER);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(cache->getResult(kLineB, 1), ofB);
    EXPECT_EQ(cache->getBatchText(kLineB, 1), QStringLiteral("2/5"));
    // The newer result of the first controller has no batch counter set, so its text is empty; the
    // 2/5 of the other controller must not show up here.
    EXPECT_EQ(cache->getBatchText(kLineA, 1), QString());
    EXPECT_EQ(cache->getMapPsetResults().keys(),
              (QList<LatestResultKey>{LatestResultKey(kLineA, 1), LatestResultKey(kLineB, 1)}));
}

TEST_F(LatestPsetResults, PsetNumberAndGuidFollowTheKindOfTheResult)
{
    struct Row {
        unsigned short kind;
        int psetId;
        bool guid;
    };
    // Kinds 1 to 3 give the cycle number set by resultOfKind, but only kind 1 also gives a GUID.
    // Kinds 4 and 6 have an action result without a pset number, and 0 has none at all.
    const Row rows[] = {{1, 7, true}, {2, 7, false}, {3, 7, false}, {4, 0, false}, {6, 0, false}, {0, 0, false}};
    PsetResults* cache = PsetResults::getInstance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        Result* result = resultOfKind(row.kind);
        if (TighteningResult* t = result->getTighteningResult())
            t->getItsUid_PsetPar()->setFromHexString("00000001000000020000000300000004");
        // Every row stores under the same unit, so each store also deletes the result of the row
        // before.
        cache->setResult(kLineA, 3, result, RESULT_SOURCE_CONTROLLER);
        EXPECT_EQ(cache->getPsetId(kLineA, 3), row.psetId);
        EXPECT_EQ(cache->getPsetGUID(kLineA, 3),
                  row.guid ? QStringLiteral("00000001000000020000000300000004") : QString());
    }
}

TEST_F(LatestPsetResults, BatchTextShowsOnlyACounterWithinItsSize)
{
    struct Row {
        uint32_t count;
        uint32_t size;
        QString text;
    };
    // The limits on both sides: 10 of 10 is still shown and 11 of 10 is not. 0 of 0 would pass a
    // bare count <= size check, yet it must give an empty text.
    const Row rows[] = {
        {3, 10, QStringLiteral("3/10")}, {0, 0, QString()}, {11, 10, QString()}, {10, 10, QStringLiteral("10/10")}};
    PsetResults* cache = PsetResults::getInstance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        Result* result = resultOfKind(1);
        result->setUiBatchCount(row.count);
        result->setUiBatchSize(row.size);
        cache->setResult(kLineA, 2, result, RESULT_SOURCE_CONTROLLER);
        EXPECT_EQ(cache->getBatchText(kLineA, 2), row.text);
    }
}

// Loosenings and version 1 tightenings report their general status for any spindle; other tightenings the
// spindle's own report, and 0 with one critical line when the spindle has no result.
TEST_F(LatestPsetResults, ToolReportComesFromTheStatusOrFromTheSpindle)
{
    PsetResults* cache = PsetResults::getInstance();
    struct Row {
        const char* name;
        unsigned short kind;
        uint32_t version;
        int spindle;
        int report;
        bool critical;
    };
    // Spindle 9 never has a result: the first two rows show that it is not even looked up, the
    // fourth that its absence gives 0 and the critical line. The batch reset also gives 0, but
    // without that line, so the log tells the two apart.
    const Row rows[] = {
        {"loosening", 2, 2, 9, 5, false},
        {"tightening v1", 1, 1, 9, 5, false},
        {"tightening, spindle 2", 1, 2, 2, 3, false},
        {"tightening, no spindle 9", 1, 2, 9, 0, true},
        {"batch reset", 6, 2, 2, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Result* result = resultOfKind(row.kind);
        result->setUiVersion(row.version);
        // The general status 5 and the spindle's report 3 differ, so the number returned shows
        // which of the two was read.
        result->setTenumGeneralStatus(5);
        if (TighteningResult* t = result->getTighteningResult()) {
            TighteningResultBySpindle* spindle = t->newItsTighteningResultBySpindle();
            spindle->setUiSpindleID(2);
            spindle->setTReport(3);
        }
        cache->setResult(kLineA, 1, result, RESULT_SOURCE_CONTROLLER);
        // Opened before the capture, so that the log level does not keep the awaited line out of
        // the text.
        LogLevelScope everything(Loggable::DEBUG1);
        std::string log;
        // Starts at a value no row expects, so a report that was never assigned cannot pass for
        // the neutral 0.
        int report = -1;
        {
            LogCapture capture;
            report = cache->getIToolReport(kLineA, 1, row.spindle);
            log = capture.text();
        }
        EXPECT_EQ(report, row.report);
        EXPECT_EQ(log.find("pTighteningStepResultBySpindle is NULL") != std::string::npos, row.critical) << log;
    }
}

TEST_F(LatestPsetResults, SpindleQueriesReadToolsCablesCurvesAndCodes)
{
    PsetResults* cache = PsetResults::getInstance();
    Result* result = resultOfKind(1);
    addSpindle(result, 1, "tirvo 40-12", "T-100", "C-100");
    addSpindle(result, 2, "tx-r 8", "T-200", "C-200");
    addSpindle(result, 3, "XPB 20", "T-300", "C-300");
    addCurve(result, 1, 0x11);
    addCurve(result, 2, 0x22);
    // Code 2 is made before code 1 on purpose: the lists expected below start with P-1, so they
    // follow the code's number and not the order of creation.
    TightCode* vin = result->newItsTightCode(2);
    vin->setSCode("VIN-88");
    vin->setSName("VIN");
    TightCode* part = result->newItsTightCode(1);
    part->setSCode("P-1");
    part->setSName("Part");
    result->getItsTightUnitParams()->setSTightUnitName("Unit 1");
    result->getItsTightUnitParams()->setSTightUnitComment("Front door");
    result->setUiIdAP(42);
    // 31 days after the epoch is 1 February 1970, and 3723 seconds are 1 hour, 2 minutes and 3
    // seconds, hence 01:02:03.
    result->setTimeEnd(TimeValue(86400 * 31 + 3723));
    cache->setResult(kLineA, 1, result, RESULT_SOURCE_CONTROLLER);

    // The unit comes before the spindle in these calls: this asks for spindle 1 of unit 2, which
    // has no entry, and the next line for spindle 2 of unit 1.
    EXPECT_EQ(cache->getToolSerialNumber(kLineA, 2, 1), QString());
    EXPECT_EQ(cache->getToolSerialNumber(kLineA, 1, 2), QStringLiteral("T-200"));
    EXPECT_EQ(cache->getCableSerialNumber(kLineA, 1, 3), QStringLiteral("C-300"));
    EXPECT_TRUE(cache->getToolSerialNumber(kLineA, 1, 4).isNull());
    EXPECT_EQ(cache->getCurveGUID(kLineA, 1, 2), QStringLiteral("000000A1000000000000000000000022"));
    EXPECT_TRUE(cache->getCurveGUID(kLineA, 1, 3).isNull());
    EXPECT_EQ(cache->getApId(kLineA, 1), 42);
    EXPECT_EQ(cache->getResultDate(kLineA, 1), QStringLiteral("1970 Feb 01 01:02:03"));
    EXPECT_EQ(cache->getTightUnitCommentAndName(kLineA, 1),
              qMakePair(QStringLiteral("Front door"), QStringLiteral("Unit 1")));
    EXPECT_EQ(cache->getTightCodes(kLineA, 1), qMakePair(QStringList{"P-1", "VIN-88"}, QStringList{"Part", "VIN"}));

    // Upper-casing makes the tool families blind to case; the group family also takes its hyphened form.
    EXPECT_TRUE(cache->isTirvoFirstTool(kLineA, 1));
    EXPECT_TRUE(cache->isTirvoGroupTool(kLineA, 1, 1));
    // The model tx-r 8 is the hyphenated form, written in lower case; spindle 3 has a model of
    // another family, and spindle 9 does not exist.
    EXPECT_TRUE(cache->isTirvoGroupTool(kLineA, 1, 2));
    EXPECT_FALSE(cache->isTirvoGroupTool(kLineA, 1, 3));
    EXPECT_FALSE(cache->isTirvoGroupTool(kLineA, 1, 9));

    // The two map queries treat the caller's map differently. The serial numbers replace its whole
    // content, so key 7 disappears; the curve GUIDs are merged into it, so key 1 is overwritten
    // and key 7 stays.
    QMap<int, QString> serials{{7, QStringLiteral("old")}};
    cache->getToolSerialNumbers(kLineA, 1, serials);
    EXPECT_EQ(serials, (QMap<int, QString>{{1, "T-100"}, {2, "T-200"}, {3, "T-300"}}));
    QMap<int, QString> curves{{1, QStringLiteral("old")}, {7, QStringLiteral("kept")}};
    cache->getCurveGUIDs(kLineA, 1, curves);
    EXPECT_EQ(curves,
              (QMap<int, QString>{
                  {1, "000000A1000000000000000000000011"}, {2, "000000A1000000000000000000000022"}, {7, "kept"}}));

    // A result without spindle parameters names no tool family.
    cache->setResult(kLineA, 1, resultOfKind(1), RESULT_SOURCE_CONTROLLER);
    EXPECT_FALSE(cache->isTirvoFirstTool(kLineA, 1));
}

// A unit without an entry gives the neutral values and makes no entry.
TEST_F(LatestPsetResults, QueriesOnAUnitWithoutResultGiveNeutralValues)
{
    PsetResults* cache = PsetResults::getInstance();
    // One entry under the other controller, so that the final size of 1 proves that none of the
    // lookups below inserted an entry of its own.
    cache->setResult(kLineA, 1, resultOfKind(1), RESULT_SOURCE_CONTROLLER);
    // Without a result even getToolSerialNumbers leaves the map alone, although it drops the
    // former content when there is one.
    QMap<int, QString> kept{{5, QStringLiteral("x")}};
    cache->getToolSerialNumbers(kLineB, 1, kept);
    cache->getCurveGUIDs(kLineB, 1, kept);
    EXPECT_EQ(kept, (QMap<int, QString>{{5, "x"}}));
    EXPECT_TRUE(cache->getResultDate(kLineB, 1).isNull());
    EXPECT_TRUE(cache->getPsetGUID(kLineB, 1).isNull());
    EXPECT_EQ(cache->getPsetId(kLineB, 1), 0);
    EXPECT_EQ(cache->getApId(kLineB, 1), 0);
    EXPECT_EQ(cache->getIToolReport(kLineB, 1, 1), 0);
    EXPECT_FALSE(cache->isTirvoFirstTool(kLineB, 1));
    EXPECT_FALSE(cache->isTirvoGroupTool(kLineB, 1, 1));
    EXPECT_TRUE(cache->getBatchText(kLineB, 1).isEmpty());
    EXPECT_TRUE(cache->getTightUnitCommentAndName(kLineB, 1).first.isNull());
    EXPECT_TRUE(cache->getTightCodes(kLineB, 1).first.isEmpty());
    EXPECT_EQ(cache->getMapPsetResults().size(), 1);
}

TEST_F(LatestApResults, OneInstanceMadeOnFirstUseKeepsTheLastProcessOfEachUnit)
{
    LogLevelScope everything(Loggable::DEBUG1);
    ApResults* cache = nullptr;
    ApResults* again = nullptr;
    std::string log;
    {
        LogCapture capture;
        cache = ApResults::createApResults();
        again = ApResults::createApResults();
        log = capture.text();
    }
    EXPECT_EQ(again, cache);
    std::size_t made = 0;
    // Making the instance logs this text once, so the number of hits is the number of instances
    // made. Searching on from at + 1 steps past the hit just counted.
    for (std::size_t at = log.find(" m_pInstance"); at != std::string::npos; at = log.find(" m_pInstance", at + 1))
        ++made;
    EXPECT_EQ(made, 1u);

    QSignalSpy stored(cache, &ApResults::sgNewApResult);
    auto* first = new CountedProcess();
    auto* second = new CountedProcess();
    auto* ofB = new CountedProcess();
    cache->setApResult(kLineA, 4, first);
    cache->setApResult(kLineB, 4, ofB);
    cache->setApResult(kLineA, 4, second);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(cache->getApResult(kLineA, 4), second);
    EXPECT_EQ(cache->getApResult(kLineB, 4), ofB);
    ASSERT_EQ(stored.count(), 3);
    // Index 1 is the second store, the only one made for kLineB.
    EXPECT_EQ(stored.at(1).at(0).toString(), kLineB);
    // No process is stored for unit 7, so the count stays at 1.
    cache->removeApResult(kLineA, 7);
    EXPECT_EQ(g_destroyed, 1);
    cache->removeApResult(kLineB, 4);
    EXPECT_EQ(g_destroyed, 2);
    EXPECT_EQ(cache->getMapApResults().keys(), QList<LatestResultKey>{LatestResultKey(kLineA, 4)});
    ApResults::deleteApResults();
    EXPECT_EQ(g_destroyed, 3);
}

// The controller clients store on the transfer's worker thread while the program reads: every object stored is
// deleted exactly once, and the readers see whole entries.
TEST_F(LatestPsetResults, AWriterThreadStoresWhileAnotherThreadReads)
{
    constexpr int kRounds = 400;
    std::atomic<bool> writing{true};
    // SetUp resets only the plain counter, so this one is cleared here, before the writer starts.
    g_threadDestroyed = 0;
    // Made here, so that the objects belong to a thread that outlives the test.
    PsetResults::getInstance();
    ApResults::createApResults();
    std::thread writer([&] {
        PsetResults* results = PsetResults::getInstance();
        ApResults* processes = ApResults::createApResults();
        for (int i = 0; i < kRounds; ++i) {
            // The result is filled completely before setResult hands it over. Once stored it may
            // be read by the other thread at any moment, and the writer must not touch it again.
            Result* result = new ThreadCountedResult();
            result->newItsActionResult(1);
            result->setUiBatchCount(static_cast<uint32_t>(i % 5));
            result->setUiBatchSize(5);
            addSpindle(result, 1, "TIRVO 8", "T", "C");
            // Odd rounds store for kLineA and even ones for kLineB, over units 0 to 2. Six rounds
            // in a row therefore reach all six keys, which is why the reader never expects more
            // than 6 entries.
            results->setResult(i % 2 ? kLineA : kLineB, i % 3, result, RESULT_SOURCE_CONTROLLER);
            processes->setApResult(kLineA, i % 3, new ThreadCountedProcess());
            // Removes a result that an earlier round or this one stored: round 0 removes its own,
            // round 7 the one that round 4 left under unit 1. Only kLineB loses entries, so all
            // three units of kLineA are still there at the end.
            if (i % 7 == 0)
                results->removeResult(kLineB, i % 3);
        }
        writing = false;
    });
    int reads = 0;
    // The second condition forces at least one pass, even when the writer has finished before this
    // loop starts.
    while (writing || reads == 0) {
        PsetResults* results = PsetResults::getInstance();
        for (int unit = 0; unit < 3; ++unit) {
            const QString batch = results->getBatchText(kLineA, unit);
            EXPECT_TRUE(batch.isEmpty() || batch.endsWith(QStringLiteral("/5"))) << batch.toStdString();
            // The writer never sets a cycle number, so the answer is 0 whether the unit has an
            // entry at that moment or not.
            EXPECT_EQ(results->getPsetId(kLineA, unit), 0);
            EXPECT_FALSE(results->isTirvoGroupTool(kLineB, unit, 2));
            QMap<int, QString> serials;
            results->getToolSerialNumbers(kLineB, unit, serials);
            // Each stored result has one spindle, and a unit that is empty or just removed gives
            // none.
            EXPECT_LE(serials.size(), 1);
        }
        EXPECT_LE(results->getMapPsetResults().size(), 6);
        EXPECT_LE(ApResults::createApResults()->getMapApResults().size(), 3);
        ++reads;
    }
    // The checks below need the final state, and a std::thread destroyed while still joinable
    // would end the program.
    writer.join();
    for (int unit = 0; unit < 3; ++unit)
        EXPECT_TRUE(PsetResults::getInstance()->isTirvoFirstTool(kLineA, unit));
    EXPECT_EQ(ApResults::createApResults()->getMapApResults().size(), 3);
    PsetResults::deleteInstance();
    ApResults::deleteApResults();
    // Each round makes one result and one process, so 400 rounds make 800 objects. The last ones
    // stay in the caches until both instances are deleted, so the count is only complete here; a
    // lower one means a leak, a higher one a double deletion.
    EXPECT_EQ(g_threadDestroyed.load(), 2 * kRounds);
}

} // namespace latestresultcachestest
