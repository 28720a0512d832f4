// The Ethernet curve retriever driven by a fake controller through the client's reply signals; the curves it
// pushes are stored by a real storage thread.
#include "EthernetRetrieverFixture.h"
#include "HeldReadBesideACommit.h"
#include "HeldWriteTransaction.h"

#include "database/StoredForms.h"
#include "storage/RetrieverEthernetCurve.h"
#include "transferbase/ContextErrorTexts.h"

#include <QSignalSpy>
#include <QSqlQuery>

#include <limits>
#include <tuple>

using namespace storagetest;

namespace {

class CurveRetrieval : public EthernetRetrieverFixture {
protected:
    void SetUp() override
    {
        EthernetRetrieverFixture::SetUp();
        using R = RetrieverEthernetCurve;
        QObject::connect(&m_controller, &FakeEthernetController::curveListReadingReply, &m_retriever,
                         qOverload<CurveListsReadingReplyData*>(&R::ethernetAnswer));
        QObject::connect(&m_controller, &FakeEthernetController::curveReadingReply, &m_retriever,
                         qOverload<CurveReadingReplyData*>(&R::ethernetAnswer));
        QObject::connect(&m_controller, &FakeEthernetController::errorFrame, &m_retriever, &R::ethernetError);
        // Tool 1: three collected curves, the controller lists one more and lacks the second; tool 2: the
        // controller lists none of the collected ones; tool 3: one curve.
        m_parameters.curvesToRead = {{1, {g(1), g(2), g(3)}}, {2, {g(4)}}, {3, {g(5)}}};
        m_controller.curveLists = {{1, {{g(1), g(9)}, {g(2), g(3)}}}, {2, {{g(8)}, {}}}, {3, {{}, {g(5)}}}};
        for (int i : {1, 3, 4, 5, 8, 9})
            m_controller.curves[g(i)] = curveMarkup(g(i), resultGuid(i), static_cast<quint32>(i));
    }

    static QString g(int i) { return curveGuid(i, 1); }

    // The requests as "kind:tool" or "kind:tool:curve number".
    QStringList asked() const
    {
        QStringList list;
        for (const SentRequest& r : m_controller.requests) {
            QString text = QStringLiteral("%1:%2").arg(r.kind).arg(r.first.toInt());
            if (r.second.isValid())
                text += QStringLiteral(":%1").arg(r.second.toString().left(8).toInt(nullptr, 16));
            list << text;
        }
        return list;
    }

    bool readUnit()
    {
        m_retriever.init(1, 1, &m_configuration, &m_parameters);
        m_retriever.start();
        return m_controller.serve(m_communication);
    }

    RetrieverEthernetCurve m_retriever{&m_communication, &m_context, &m_storage};
};

// Tools in ascending order; only collected curves are read; a tool without any is passed at once; a missing
// curve is pushed as such; progress runs to 100 per tool; the storage thread stores the curves read.
TEST_F(CurveRetrieval, ReadsTheCollectedCurvesToolByTool)
{
    QSignalSpy progress(&m_retriever, &ItemRetriever::sg_Percentage);
    ASSERT_TRUE(readUnit());
    EXPECT_EQ(asked(), (QStringList{"20:1", "21:1:1", "21:1:2", "21:1:3", "20:2", "20:3", "21:3:5"}));
    QList<float> percents;
    for (const QList<QVariant>& args : progress) {
        EXPECT_EQ(args.at(0).value<ETransferAction>(), TRANSFER_ACTION_CURVES);
        percents << args.at(1).toFloat();
    }
    ASSERT_EQ(percents.size(), 5);
    EXPECT_NEAR(percents.at(1), 33.3f, 0.1f);
    EXPECT_FLOAT_EQ(percents.at(3), 100.0f);
    EXPECT_FLOAT_EQ(percents.at(4), 100.0f);

    const QList<StorageObject> pushed = drained();
    QList<int> kinds;
    for (const StorageObject& o : pushed) {
        kinds << o.eType;
        m_storage.push(o);
    }
    EXPECT_EQ(kinds, (QList<int>{20, 21, 22, 21, 20, 21}));
    EXPECT_EQ(countOf(pushed.first()), 3);
    Curve back;
    ASSERT_TRUE(readBinary(pushed.at(1).baData, back));
    EXPECT_EQ(guidTextOf(back.getSCurveGUID()), g(1));
    storeQueued();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")), 3);

    // Update mode: the stored curves are not read again, so tools 1 and 3 are passed like tool 2.
    m_controller.requests.clear();
    m_configuration.bUpdate = true;
    ASSERT_TRUE(readUnit());
    EXPECT_EQ(asked(), (QStringList{"20:1", "21:1:2", "20:2", "20:3"}));
    kinds.clear();
    for (const StorageObject& o : drained())
        kinds << o.eType;
    EXPECT_EQ(kinds, (QList<int>{20, 22}));
}

// A curve's conversion waits until the request for the next curve is out, so that it is done while the controller
// prepares that answer: the curve is queued by finishDeferredWork (which the transfer calls once the request is
// written), once.
TEST_F(CurveRetrieval, ACurveIsQueuedAfterTheNextRequestIsOut)
{
    m_retriever.init(1, 1, &m_configuration, &m_parameters);
    m_retriever.start();
    // The list and the first curve are answered; the request for the second is taken, not answered.
    EXPECT_FALSE(m_controller.serve(m_communication, 2));
    EXPECT_EQ(asked(), (QStringList{"20:1", "21:1:1", "21:1:2"}));
    QList<int> kinds;
    for (const StorageObject& o : drained())
        kinds << o.eType;
    EXPECT_EQ(kinds, (QList<int>{STORAGE_CURVE_TARGET}));

    m_retriever.finishDeferredWork();
    m_retriever.finishDeferredWork();
    const QList<StorageObject> pushed = drained();
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed.first().eType, STORAGE_CURVE);
    Curve back;
    ASSERT_TRUE(readBinary(pushed.first().baData, back));
    EXPECT_EQ(guidTextOf(back.getSCurveGUID()), g(1));
}

// A curve pushed with the keys the retriever read from it is stored as the storage thread stores the same binary
// form without them, loading it itself: for GUID texts the reader takes in odd ways (lower case, short, long, not
// hex, none) and spindles at the edges of their type, the keys are those of the binary form and the rows the same.
TEST_F(CurveRetrieval, ACurvesKeysAreThoseItsBinaryFormGives)
{
    const QString plain = guidHex(0xF1234567u, 0x89ABCDEFu, 0x80000000u, 0xFFFFFFFFu);
    const struct {
        QString curveGuid;
        QString resultGuid;
        quint32 spindle;
    } cases[] = {
        {plain, resultGuid(1), 0},
        {plain.toLower(), resultGuid(2), std::numeric_limits<quint32>::max()},
        {QStringLiteral("ABC"), QString(), 1},
        {plain + QStringLiteral("0123456789"), QStringLiteral("zz") + plain.mid(2), 0x80000000u},
        {QStringLiteral("G") + plain.mid(1), QStringLiteral("-1"), 2},
        {QString(), plain, 3},
    };
    QStringList listed;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString asked = guidHex(0xA0 + static_cast<quint32>(i), 1);
        listed << asked;
        m_controller.curves[asked] = curveMarkup(cases[i].curveGuid, cases[i].resultGuid, cases[i].spindle);
    }
    m_parameters.curvesToRead = {{1, listed}};
    m_controller.curveLists = {{1, {listed, {}}}};
    ASSERT_TRUE(readUnit());
    const QList<StorageObject> curves = ofKind(drained(), STORAGE_CURVE);
    ASSERT_EQ(curves.size(), static_cast<int>(std::size(cases)));

    const auto storedRows = [this](const QList<StorageObject>& objects) {
        for (const StorageObject& o : objects)
            m_storage.push(o);
        storeQueued();
        QStringList rows;
        QSqlQuery query(*Datas::getInstance()->getDataBase());
        EXPECT_TRUE(query.exec(QStringLiteral(
            "SELECT quote(curve_GUIDFirstPart) || '|' || quote(curve_GUIDSecondPart) || '|' || "
            "quote(curve_resGUIDFirstPart) || '|' || quote(curve_resGUIDecondPart) || '|' || "
            "quote(curve_cUniqueIdentifier) || '|' || quote(curve_tuID) || '|' || quote(curve_spindleID) || '|' || "
            "hex(curve_markup) FROM CurvesResults_table ORDER BY rowid")));
        while (query.next())
            rows << query.value(0).toString();
        query.finish();
        EXPECT_TRUE(query.exec(QStringLiteral("DELETE FROM CurvesResults_table")));
        return rows;
    };
    for (const StorageObject& o : curves) {
        Curve back;
        ASSERT_TRUE(readBinary(o.baData, back));
        const CurveKeys read = CurveKeys::of(back);
        const CurveKeys& carried = o.curveKeys;
        EXPECT_TRUE(carried.bSet);
        EXPECT_EQ(std::make_tuple(carried.uiSpindleId, carried.uiGuidFirst, carried.uiGuidSecond,
                                  carried.uiResultGuidFirst, carried.uiResultGuidSecond),
                  std::make_tuple(read.uiSpindleId, read.uiGuidFirst, read.uiGuidSecond, read.uiResultGuidFirst,
                                  read.uiResultGuidSecond));
        StorageObject unkeyed = o;
        unkeyed.curveKeys = CurveKeys();
        const QStringList loadedHere = storedRows({unkeyed});
        EXPECT_EQ(loadedHere.size(), 1);
        EXPECT_EQ(storedRows({o}), loadedHere);
    }
}

// The listed curves are looked for in the database a batch at a time: over several batches and both lists of a
// tool, with GUID halves whose top bit is set, exactly the stored curves are passed and the others are read in the
// order listed.
TEST_F(CurveRetrieval, StoredCurvesAreFoundAcrossBatches)
{
    QStringList all;
    QStringList stored;
    QStringList toRead;
    for (quint32 i = 1; i <= 250; ++i) {
        const QString guid = guidHex(0xF0000000u + i, 7, 0x80000000u + i, 0xC);
        all << guid;
        (i % 3 == 0 || i == 100 || i == 101 ? stored : toRead) << guid;
        m_controller.curves[guid] = curveMarkup(guid, resultGuid(static_cast<int>(i)), 7);
    }
    m_parameters.curvesToRead = {{7, stored}};
    m_controller.curveLists = {{7, {stored, {}}}};
    ASSERT_TRUE(readUnit());
    for (const StorageObject& o : drained())
        m_storage.push(o);
    storeQueued();
    ASSERT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")), stored.size());

    m_controller.requests.clear();
    m_parameters.curvesToRead = {{7, all}};
    m_controller.curveLists = {{7, {all.mid(0, 130), all.mid(130)}}};
    ASSERT_TRUE(readUnit());
    QStringList read;
    for (const SentRequest& r : m_controller.requests) {
        if (r.kind == RetrieverEthernetCurve::REQUEST_CURVE)
            read << r.second.toString();
    }
    EXPECT_EQ(read, toRead);
    EXPECT_EQ(countOf(ofKind(drained(), STORAGE_CURVE_TARGET).first()), toRead.size());
}

// The look-up of the stored curves beside another program's long read of the results file, a commit waiting behind
// it, in an update: it waits for the file, and the curves stored are still passed, not read again.
TEST_F(CurveRetrieval, StoredCurvesAreFoundBesideALongReadOfTheFile)
{
    const int busyMs = 100;
    const apptest::BusyTimeoutScope busy(busyMs);
    // Reopened: every connection of the file takes the short busy time-out.
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(defaultPath()));
    ASSERT_TRUE(readUnit());
    for (const StorageObject& o : drained())
        m_storage.push(o);
    storeQueued();
    ASSERT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")), 3);
    m_controller.requests.clear();
    m_configuration.bUpdate = true;

    apptest::HeldReadBesideACommit held(defaultPath(), 3 * busyMs);
    held.letGoOnceTold(m_context);
    m_controller.beforeAnswer = [&held](int request) {
        if (request == 0)
            held.begin();
    };
    const bool ended = readUnit();
    m_controller.beforeAnswer = nullptr;
    EXPECT_TRUE(held.finish());
    ASSERT_TRUE(ended);
    // Only the curve the controller lacks is asked for again.
    EXPECT_EQ(asked(), (QStringList{"20:1", "21:1:2", "20:2", "20:3"}));
    ASSERT_FALSE(m_context.getTransferErrors().isEmpty());
    EXPECT_EQ(m_context.getTransferErrors().last().getCode(), TRANSFER_WARNING_RESULTS_FILE_HELD);
}

// Error frames: a curve list that cannot be read drops its tool; a tool that is not connected (or an unknown
// error) drops the tool's remaining curves; frames of other requests change nothing.
TEST_F(CurveRetrieval, ErrorFrames)
{
    const struct {
        int requestKind;
        int frame;
        int error;
        QStringList asked;
    } cases[] = {
        {20, 217, 16, {"20:1", "20:2", "20:3"}},
        {20, 218, 7, {"20:1", "20:2", "20:3"}},
        {21, 219, 16, {"20:1", "21:1:1", "20:2", "20:3", "21:3:5"}},
        {21, 220, 99, {"20:1", "21:1:1", "20:2", "20:3", "21:3:5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        m_controller.requests.clear();
        m_controller.errorFor = {{c.requestKind, {c.frame, c.error}}};
        ASSERT_TRUE(readUnit());
        EXPECT_EQ(asked(), c.asked);
        EXPECT_TRUE(ofKind(drained(), STORAGE_CURVE).isEmpty());
    }
    m_controller.errorFor.clear();
    m_controller.requests.clear();
    m_retriever.init(1, 1, &m_configuration, &m_parameters);
    m_retriever.start();
    m_retriever.ethernetError(0, 16, 243);
    m_retriever.ethernetError(0, 23, 219); // no curve asked yet
    std::unique_ptr<CommunicationObject> first(m_communication.pop());
    EXPECT_EQ(static_cast<RequestObject*>(first.get())->getKind(), RetrieverEthernetCurve::REQUEST_CURVE_LIST);
    EXPECT_TRUE(m_communication.isEmpty());
    EXPECT_TRUE(drained().isEmpty());
}

// Nothing collected, no parameters, no configuration, a canceled run: the step ends at once.
TEST_F(CurveRetrieval, EndsAtOnceWithoutWork)
{
    ControllerRetrieveParameterData none;
    m_retriever.init(1, 1, &m_configuration, &none);
    m_retriever.start();
    ASSERT_TRUE(m_controller.serve(m_communication));
    m_retriever.init(1, 1, &m_configuration, nullptr);
    m_retriever.start();
    ASSERT_TRUE(m_controller.serve(m_communication));
    m_retriever.init(1, 1, nullptr, &m_parameters);
    m_retriever.start();
    ASSERT_TRUE(m_controller.serve(m_communication));
    EXPECT_TRUE(m_controller.requests.isEmpty());

    m_retriever.init(1, 1, &m_configuration, &m_parameters);
    m_retriever.start();
    delete m_communication.pop();
    m_context.setCanceled(true);
    CurveListsReadingReplyData list;
    m_retriever.ethernetAnswer(&list);
    ASSERT_TRUE(m_controller.serve(m_communication));
    EXPECT_EQ(m_controller.finished.size(), 4);
    EXPECT_TRUE(drained().isEmpty());
}

} // namespace
