// The latest-result caches: one entry per tightening unit, the former object deleted when a new one is
// stored, a signal per stored object, one instance made on first use.
// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include "AppTestSupport.h"

#include "assembly/AssemblyProcess.h"
#include "resultitems/ApResults.h"
#include "resultitems/PsetResults.h"
#include "results/Result.h"

#include "LogCapture.h"
#include "LogLevelScope.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

int g_destroyed = 0;

class CountedResult : public Result {
public:
    ~CountedResult() override { ++g_destroyed; }
};

class CountedProcess : public AssemblyProcess {
public:
    ~CountedProcess() override { ++g_destroyed; }
};

} // namespace

TEST(PsetResults, StoringForAUnitReplacesAndDeletesItsFormerResult)
{
    apptest::application();
    PsetResults::deleteInstance();
    g_destroyed = 0;
    PsetResults* cache = PsetResults::getInstance();
    EXPECT_EQ(PsetResults::getInstance(), cache);
    QSignalSpy stored(cache, &PsetResults::sgNewResult);
    auto* first = new CountedResult();
    auto* second = new CountedResult();
    auto* other = new CountedResult();
    cache->setResult(1, first, RESULT_SOURCE_CONTROLLER);
    cache->setResult(2, other, RESULT_SOURCE_CONTROLLER);
    cache->setResult(1, second, RESULT_SOURCE_CONTROLLER);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(cache->getResult(1), second);
    EXPECT_EQ(cache->getResult(2), other);
    EXPECT_EQ(cache->getResult(3), nullptr);
    ASSERT_EQ(stored.count(), 3);
    EXPECT_EQ(stored.at(2).at(0).toInt(), 1);

    cache->removeResult(3);
    cache->removeResult(2);
    EXPECT_EQ(g_destroyed, 2);
    EXPECT_EQ(cache->getMapPsetResults().keys(), QList<int>{1});
    PsetResults::deleteInstance();
    EXPECT_EQ(g_destroyed, 3);
}

TEST(ApResults, OneInstanceMadeOnFirstUseKeepsTheLastProcessOfEachUnit)
{
    apptest::application();
    ApResults::deleteApResults();
    g_destroyed = 0;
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
    for (std::size_t at = log.find(" m_pInstance"); at != std::string::npos; at = log.find(" m_pInstance", at + 1))
        ++made;
    EXPECT_EQ(made, 1u);

    QSignalSpy stored(cache, &ApResults::sgNewApResult);
    auto* first = new CountedProcess();
    auto* second = new CountedProcess();
    cache->setApResult(4, first);
    cache->setApResult(4, second);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(cache->getApResult(4), second);
    EXPECT_EQ(stored.count(), 2);
    cache->removeApResult(7);
    EXPECT_EQ(g_destroyed, 1);
    ApResults::deleteApResults();
    EXPECT_EQ(g_destroyed, 2);
}
