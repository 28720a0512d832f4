// CurveWindowDBWorker on a results database made by ResultsDatabaseMaker: the curve and its PSet read by their
// GUID halves (also halves at or above 2^63) and expanded from their stored forms, what a missing curve or PSet
// and a closed database give, the latest request for a curve winning over earlier ones and cancel(), a reply no
// longer counted as pending once it is taken, and the stored-curve look-up.
#include "StoredCurvesFixture.h"

#include "charts/CurveWindowDBWorker.h"

#include "database/StoredForms.h"

#include "base/RhpBinary.h"
#include "pset/Cycle.h"
#include "results/Curve.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace chartstest {

// The worker's replies, taken on this thread (queued), as the window takes them.
class ReplyCollector : public QObject {
public:
    explicit ReplyCollector(CurveWindowDBWorker& worker)
    {
        connect(
            &worker, &CurveWindowDBWorker::sg_curveRead, this,
            [this](const CurveWindowDBWorker::Reply& reply) { replies.append(reply); }, Qt::QueuedConnection);
    }
    QList<CurveWindowDBWorker::Reply> replies;
};

} // namespace chartstest

namespace {

class CurveWindowDBWorkerTest : public StoredCurvesFixture {
protected:
    void SetUp() override
    {
        StoredCurvesFixture::SetUp();
        SerializerFactory::ensureInstance();
    }

    static CurveWindowDBWorker::Request requestFor(const chartstest::StoredCurve& curve, bool readPset)
    {
        CurveWindowDBWorker::Request request;
        request.curveFirst = curve.first;
        request.curveSecond = curve.second;
        request.readPset = readPset;
        request.psetFirst = curve.result.psetGuidFirstPart;
        request.psetSecond = curve.result.psetGuidSecondPart;
        request.result = curve.result;
        return request;
    }

    // Waits until count replies have come (none for 0), at most 20 s; the replies so far, in the order they came.
    static QList<CurveWindowDBWorker::Reply> replies(chartstest::ReplyCollector& collector, int count)
    {
        const bool came = QTest::qWaitFor([&collector, count] { return collector.replies.size() >= count; }, 20000);
        EXPECT_TRUE(came) << collector.replies.size() << " of " << count;
        return collector.replies;
    }
};

TEST_F(CurveWindowDBWorkerTest, ReadsTheCurveAndItsPsetByTheirHalves)
{
    CurveWindowDBWorker worker;
    chartstest::ReplyCollector collector(worker);
    // Halves at or above 2^63 are stored as the unsigned decimal text: a signed binding would miss them.
    bool highHalf = false;
    for (const chartstest::StoredCurve& curve : m_curves)
        highHalf = highHalf || curve.first >= (quint64(1) << 63) || curve.second >= (quint64(1) << 63);
    ASSERT_TRUE(highHalf);
    for (const chartstest::StoredCurve& curve : m_curves)
        worker.request(requestFor(curve, true));
    const QList<CurveWindowDBWorker::Reply> read = replies(collector, m_curves.size());
    ASSERT_EQ(read.size(), m_curves.size());
    for (int i = 0; i < read.size(); ++i) {
        const CurveWindowDBWorker::Reply& reply = read.at(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(worker.isCurrent(reply));
        EXPECT_EQ(reply.request.result.resNum, m_curves.at(i).result.resNum);
        ASSERT_EQ(reply.curveStatus, CurveWindowDBWorker::READ_FOUND);
        Curve curve;
        Enum_SerializationType type = SERIALIZATION_BINARY;
        ASSERT_TRUE(curve.unserialize(RhpBinary(reinterpret_cast<const uint8_t*>(reply.curve.constData()),
                                                static_cast<uint32_t>(reply.curve.size())),
                                      type));
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(curve.getSCurveGUID(), first, second);
        EXPECT_EQ(first, m_curves.at(i).first);
        EXPECT_EQ(second, m_curves.at(i).second);
        EXPECT_GT(curve.getUiCurvePointCount(), 0u);
        ASSERT_EQ(reply.psetStatus, CurveWindowDBWorker::READ_FOUND);
        const QByteArray markup = reply.psetMarkup.toUtf8();
        MarkUpPSBuffer buffer;
        buffer.setBuffer(OMString(markup.constData(), static_cast<std::size_t>(markup.size())));
        Cycle cycle;
        EXPECT_EQ(cycle.Load(&buffer, 0), 0);
    }
    EXPECT_EQ(worker.pendingCount(), 0);
}

TEST_F(CurveWindowDBWorkerTest, MissingCurveMissingPsetAndClosedDatabase)
{
    CurveWindowDBWorker worker;
    chartstest::ReplyCollector collector(worker);
    chartstest::StoredCurve missing = m_curves.first();
    missing.first ^= 0x5a5a;
    missing.result.psetGuidSecondPart ^= 0x5a5a;
    worker.request(requestFor(missing, true));
    // Not asked to read the PSet: the given markup comes back.
    CurveWindowDBWorker::Request given = requestFor(m_curves.first(), false);
    given.psetMarkup = QStringLiteral("<given/>");
    worker.request(given);
    QList<CurveWindowDBWorker::Reply> read = replies(collector, 2);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(0).curveStatus, CurveWindowDBWorker::READ_NOT_FOUND);
    EXPECT_EQ(read.at(0).psetStatus, CurveWindowDBWorker::READ_NOT_FOUND);
    EXPECT_TRUE(read.at(0).curve.isEmpty());
    EXPECT_TRUE(read.at(0).psetMarkup.isEmpty());
    EXPECT_EQ(read.at(1).curveStatus, CurveWindowDBWorker::READ_FOUND);
    EXPECT_EQ(read.at(1).psetStatus, CurveWindowDBWorker::READ_SKIPPED);
    EXPECT_EQ(read.at(1).psetMarkup, QStringLiteral("<given/>"));

    // A curve table that is gone: the statement fails, with its text for the log.
    sql({QStringLiteral("ALTER TABLE CurvesResults_table RENAME TO CurvesResults_gone")});
    collector.replies.clear();
    worker.request(requestFor(m_curves.first(), false));
    read = replies(collector, 1);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).curveStatus, CurveWindowDBWorker::READ_FAILED);
    EXPECT_TRUE(read.at(0).errorText.contains(QStringLiteral("CurvesResults_table")))
        << read.at(0).errorText.toStdString();
}

TEST_F(CurveWindowDBWorkerTest, LatestRequestForACurveWinsAndCancelDropsAll)
{
    CurveWindowDBWorker worker;
    chartstest::ReplyCollector collector(worker);
    const chartstest::StoredCurve& curve = m_curves.first();
    const quint64 first = worker.request(requestFor(curve, true));
    const quint64 second = worker.request(requestFor(curve, true));
    const quint64 other = worker.request(requestFor(m_curves.at(1), true));
    EXPECT_LT(first, second);
    // The first was dropped while it waited, or read and then superseded: either way it is not current. Every
    // reply is on its way once none is pending, however long the worker took over the last.
    ASSERT_TRUE(QTest::qWaitFor([&worker] { return worker.pendingCount() == 0; }, 20000));
    QCoreApplication::sendPostedEvents();
    QList<CurveWindowDBWorker::Reply> read = collector.replies;
    ASSERT_GE(read.size(), 2);
    ASSERT_LE(read.size(), 3);
    int current = 0;
    for (const CurveWindowDBWorker::Reply& reply : read) {
        const quint64 token = reply.request.token;
        EXPECT_EQ(worker.isCurrent(reply), token == second || token == other) << token;
        current += worker.isCurrent(reply) ? 1 : 0;
    }
    EXPECT_EQ(current, 2);

    // After cancel() nothing asked before is current; a new request is.
    worker.cancel();
    for (const CurveWindowDBWorker::Reply& reply : read)
        EXPECT_FALSE(worker.isCurrent(reply));
    collector.replies.clear();
    const quint64 after = worker.request(requestFor(curve, false));
    read = replies(collector, 1);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).request.token, after);
    EXPECT_TRUE(worker.isCurrent(read.at(0)));
}

// The owner decides from pendingCount() whether a reply is the last of those asked for together: a reply it
// takes must no longer be counted, even when the worker thread is held up right after posting it.
TEST_F(CurveWindowDBWorkerTest, ATakenReplyIsNoLongerPending)
{
    CurveWindowDBWorker worker;
    QList<int> pendingAtReply;
    QObject receiver;
    QObject::connect(
        &worker, &CurveWindowDBWorker::sg_curveRead, &receiver,
        [&worker, &pendingAtReply] { pendingAtReply << worker.pendingCount(); }, Qt::QueuedConnection);
    // Runs on the worker thread after the reply is posted, as a loaded machine's scheduler may hold it there.
    QObject::connect(&worker, &CurveWindowDBWorker::sg_curveRead,
                     [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    for (const chartstest::StoredCurve& curve : m_curves)
        worker.request(requestFor(curve, false));
    const int count = m_curves.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pendingAtReply.size() >= count; }, 20000)) << pendingAtReply.size();
    ASSERT_EQ(pendingAtReply.size(), count);
    // At most the requests behind the reply; none behind the last one.
    for (int i = 0; i < count; ++i)
        EXPECT_LE(pendingAtReply.at(i), count - 1 - i) << i;
    EXPECT_EQ(pendingAtReply.last(), 0);
}

// A file loaded on the loading thread between a request's PSet read and its curve read leaves both reads on the file
// the request began with; the next request reads the file loaded (a template: neither the PSet nor the curve).
TEST_F(CurveWindowDBWorkerTest, AFileLoadedBetweenThePsetAndTheCurveLeavesBothOnOneFile)
{
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    CurveWindowDBWorker worker;
    chartstest::ReplyCollector collector(worker);
    std::atomic<bool> switched{false};
    worker.setBeforeCurveReadHook([&switched, other] {
        if (!switched.exchange(true))
            loadMeanwhile(other);
    });
    const chartstest::StoredCurve& curve = m_curves.first();
    worker.request(requestFor(curve, true));
    QList<CurveWindowDBWorker::Reply> read = replies(collector, 1);
    ASSERT_EQ(read.size(), 1);
    ASSERT_TRUE(switched);
    EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), other);
    EXPECT_EQ(read.at(0).psetStatus, CurveWindowDBWorker::READ_FOUND);
    EXPECT_EQ(read.at(0).curveStatus, CurveWindowDBWorker::READ_FOUND);
    EXPECT_FALSE(read.at(0).curve.isEmpty());

    collector.replies.clear();
    worker.request(requestFor(curve, true));
    read = replies(collector, 1);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).psetStatus, CurveWindowDBWorker::READ_NOT_FOUND);
    EXPECT_EQ(read.at(0).curveStatus, CurveWindowDBWorker::READ_NOT_FOUND);
}

TEST_F(CurveWindowDBWorkerTest, IsStoredLooksTheCurveUpOnTheWorker)
{
    CurveWindowDBWorker worker;
    EXPECT_TRUE(worker.isStored(m_curves.last().first, m_curves.last().second));
    EXPECT_FALSE(worker.isStored(m_curves.last().first, m_curves.last().second ^ 1));
    // While reads wait.
    chartstest::ReplyCollector collector(worker);
    for (const chartstest::StoredCurve& curve : m_curves)
        worker.request(requestFor(curve, true));
    EXPECT_TRUE(worker.isStored(m_curves.first().first, m_curves.first().second));
    EXPECT_EQ(replies(collector, m_curves.size()).size(), m_curves.size());
}

} // namespace
