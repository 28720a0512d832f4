// The Ethernet assembly-process result retriever driven by a fake controller through the client's reply
// signals; what it pushes is stored by a real storage thread.
#include "EthernetRetrieverFixture.h"
#include "HeldReadBesideACommit.h"

#include "database/GenericDataBase.h"
#include "storage/RetrieverEthernetAPResult.h"
#include "storage/RetrieverMarkup.h"
#include "transferbase/ContextErrorTexts.h"

#include <QSignalSpy>

using namespace storagetest;

namespace {

class APResultRetrieval : public EthernetRetrieverFixture {
protected:
    void SetUp() override
    {
        EthernetRetrieverFixture::SetUp();
        using R = RetrieverEthernetAPResult;
        QObject::connect(&m_controller, &FakeEthernetController::apResultsInfoReply, &m_retriever,
                         qOverload<APResultInfoReadingReplyData*>(&R::ethernetAnswer));
        QObject::connect(&m_controller, &FakeEthernetController::apResultsByIDReply, &m_retriever,
                         qOverload<APResultListByIDReadingReplyData*>(&R::ethernetAnswer));
        QObject::connect(&m_controller, &FakeEthernetController::errorFrame, &m_retriever, &R::ethernetError);
    }

    bool readUnit(int tu = 1)
    {
        m_controller.requests.clear();
        m_retriever.init(1, tu, &m_configuration, &m_parameters);
        m_retriever.start();
        return m_controller.serve(m_communication);
    }

    // Stores what was pushed and gives the number of kind 19 objects among it.
    int storePushed()
    {
        int processes = 0;
        for (const StorageObject& o : drained()) {
            processes += o.eType == STORAGE_AP_RESULT ? 1 : 0;
            m_storage.push(o);
        }
        storeQueued();
        return processes;
    }

    int storedProcesses() { return rows(QStringLiteral("SELECT COUNT(*) FROM AssemblyProcessResults_table")); }

    RetrieverEthernetAPResult m_retriever{&m_communication, &m_context, &m_storage};
};

// The packages asked for, with and without update, and what lands in the database; ids are unsigned up to
// 4294967295, where a range ends.
TEST_F(APResultRetrieval, PackagesAndUpdate)
{
    const struct {
        const char* name;
        quint32 first;
        quint32 last;
        qint64 stored; // -1: no update
        int target; // -1: none pushed
        QStringList packages;
    } cases[] = {
        {"all", 1, 40, -1, 40, {"1-16", "17-32", "33-40"}},
        {"one more than a package", 1, 17, -1, 17, {"1-16", "17-17"}},
        {"update", 1, 40, 25, 15, {"26-40"}},
        {"update, all stored", 1, 40, 40, 0, {"41-40"}},
        {"none", 1, 0, -1, -1, {}},
        {"across 2147483647", 2147483640u, 2147483660u, -1, 21, {"2147483640-2147483655", "2147483656-2147483660"}},
        {"up to 4294967295", 4294967270u, 4294967295u, -1, 26, {"4294967270-4294967285", "4294967286-4294967295"}},
        {"update up to 4294967295", 4294967270u, 4294967295u, 4294967280ll, 15, {"4294967281-4294967295"}},
        {"update, all stored up to 4294967295", 4294967270u, 4294967295u, 4294967295ll, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql({QStringLiteral("DELETE FROM AssemblyProcessResults_table")});
        m_controller.apResults.clear();
        m_controller.addAPResults(1, c.first, c.last);
        m_configuration.bUpdate = c.stored >= 0;
        m_configuration.lastAPResults = {{1, static_cast<unsigned>(std::max<qint64>(0, c.stored))}};
        QSignalSpy progress(&m_retriever, &ItemRetriever::sg_Percentage);
        ASSERT_TRUE(readUnit());
        EXPECT_EQ(m_controller.finished.last(), TRANSFER_ACTION_AP_RESULTS);
        EXPECT_EQ(m_controller.ranges(19), c.packages);
        const QList<StorageObject> pushed = drained();
        const QList<StorageObject> targets = ofKind(pushed, STORAGE_AP_RESULT_TARGET);
        if (c.target < 0) {
            EXPECT_TRUE(targets.isEmpty());
        } else {
            ASSERT_EQ(targets.size(), 1);
            EXPECT_EQ(countOf(targets.first()), c.target);
        }
        EXPECT_EQ(ofKind(pushed, STORAGE_AP_RESULT).size(), std::max(0, c.target));
        EXPECT_EQ(progress.last().at(1).toFloat(), 100.0f);
        for (const StorageObject& o : pushed)
            m_storage.push(o);
        storeQueued();
        EXPECT_EQ(storedProcesses(), std::max(0, c.target));
    }
}

// Short answers leave holes asked again; answers without any process are given up after a bounded number of
// requests; in update mode a stored process is not pushed again but counts as handled.
TEST_F(APResultRetrieval, HolesEmptyAnswersAndStoredProcesses)
{
    m_controller.addAPResults(1, 1, 40);
    m_controller.maxPerAnswer = 10;
    ASSERT_TRUE(readUnit());
    EXPECT_EQ(m_controller.ranges(19).mid(0, 3), (QStringList{"1-16", "11-16", "17-32"}));
    EXPECT_EQ(storePushed(), 40);

    m_controller.maxPerAnswer = -1;
    m_configuration.bUpdate = true;
    m_configuration.lastAPResults = {{1, 0u}};
    ASSERT_TRUE(readUnit());
    EXPECT_EQ(m_retriever.getHandledCount(), 40);
    EXPECT_EQ(storePushed(), 0);
    EXPECT_EQ(storedProcesses(), 40);

    m_controller.emptyAnswers = true;
    ASSERT_TRUE(readUnit());
    EXPECT_EQ(m_controller.ranges(19).size(), 3 * (1 + IdPackages::EMPTY_ANSWER_RETRIES));
    EXPECT_EQ(m_retriever.getPercentage(), 100.0f);
}

// An update beside another program's long read of the results file, a commit waiting behind it so that new reads
// are refused too, held across several busy time-outs: the look-up of each process waits for the file, told for the
// unit, and no process is dropped for it: the new ones are pushed and stored once.
TEST_F(APResultRetrieval, AnUpdateBesideALongReadOfTheFileDropsNoProcess)
{
    m_controller.addAPResults(1, 1, 3);
    ASSERT_TRUE(readUnit());
    ASSERT_EQ(storePushed(), 3);
    m_controller.addAPResults(1, 4, 6);
    m_configuration.bUpdate = true;
    m_configuration.lastAPResults = {{1, 0u}};
    m_context.clearErrors();

    // The look-ups' connection tells its wait soon.
    const int busyMs = 100;
    QSqlDatabase& db = *Datas::getInstance()->getDataBase();
    const int hadBusyMs = GenericDataBase::swapBusyTimeout(db, busyMs);
    apptest::HeldReadBesideACommit held(defaultPath(), 3 * busyMs);
    held.letGoOnceTold(m_context);
    held.begin();
    const bool ended = readUnit();
    EXPECT_TRUE(held.finish());
    GenericDataBase::swapBusyTimeout(db, hadBusyMs);
    ASSERT_TRUE(ended);
    EXPECT_EQ(storePushed(), 3);
    EXPECT_EQ(storedProcesses(), 6);
    QList<int> codes;
    for (const ContextError& error : m_context.getTransferErrors())
        codes << error.getCode();
    EXPECT_TRUE(codes.contains(TRANSFER_WARNING_RESULTS_FILE_HELD));
}

// Each process of an answer becomes a whole text that loads: in a file of its own, several in one file, or the
// short form that ends with the file's end tag.
TEST_F(APResultRetrieval, SplitAnswer)
{
    m_controller.addAPResults(1, 1, 3);
    const QByteArray body = m_controller.apResults[1][2];
    const int open = body.indexOf("<AssemblyProcess>");
    const int close = body.indexOf("</AssemblyProcess>") + static_cast<int>(qstrlen("</AssemblyProcess>"));
    const QByteArray process = body.mid(open, close - open);
    const struct {
        QByteArray text;
        QList<uint> ids;
    } cases[] = {
        {m_controller.apResults[1][1] + m_controller.apResults[1][2], {1, 2}},
        {"<AssemblyProcessFile>\n__Ident : 0\n" + process + "\n" + process + "\n</AssemblyProcessFile>\n", {2, 2}},
        {process + "\n</AssemblyProcessFile>", {2}},
        {"", {}},
        {"<AssemblyProcessFile>\n__Ident : 0\n</AssemblyProcessFile>\n", {}},
    };
    for (const auto& c : cases) {
        const QStringList texts = RetrieverEthernetAPResult::splitAnswer(OMString(c.text.constData(), c.text.size()));
        QList<uint> ids;
        for (const QString& text : texts) {
            AssemblyProcess loaded;
            EXPECT_TRUE(text.startsWith(QStringLiteral("<Result>\n__Ident : 0\n<AssemblyProcess>\n")));
            ASSERT_TRUE(loadFromMarkup(text, loaded)) << text.toStdString();
            ids << loaded.getUiId();
        }
        EXPECT_EQ(ids, c.ids) << c.text.toStdString();
    }
}

// A controller whose counter wrapped past 4294967295 gives a first id above its last: nothing is asked or pushed,
// and the transfer's errors of the unit tell why. An empty range (the first id just after the last) is told by no
// error.
TEST_F(APResultRetrieval, AWrappedCounterIsToldAndNotRead)
{
    const struct {
        quint32 first;
        quint32 last;
        QVariantList told;
    } cases[] = {
        {4294967294u, 2, {QStringLiteral("first 4294967294, last 2")}},
        {4294967295u, 0, {QStringLiteral("first 4294967295, last 0")}},
        {41, 40, {}},
        {1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        m_context.clearErrors();
        m_controller.requests.clear();
        m_retriever.init(1, 1, &m_configuration, &m_parameters);
        QSignalSpy progress(&m_retriever, &ItemRetriever::sg_Percentage);
        APResultInfoReadingReplyData info;
        info.setUiFirstAPResultId(c.first);
        info.setUiLastAPResultId(c.last);
        m_retriever.ethernetAnswer(&info);
        ASSERT_TRUE(m_controller.serve(m_communication));
        EXPECT_TRUE(m_controller.requests.isEmpty());
        EXPECT_TRUE(drained().isEmpty());
        EXPECT_EQ(progress.last().at(1).toFloat(), 100.0f);
        QVariantList told;
        for (const ContextError& error : m_context.getTransferErrors()) {
            EXPECT_EQ(error.getCode(), TRANSFER_ERROR_RESULT_COUNTER_WRAPPED);
            EXPECT_EQ(error.getTighteningUnit(), 1);
            told << error.getValue();
        }
        EXPECT_EQ(told, c.told);
    }
}

// Only the error frames of this retriever's requests end the unit.
TEST_F(APResultRetrieval, ErrorFrames)
{
    m_controller.addAPResults(1, 1, 5);
    const struct {
        int requestKind;
        int frame;
        bool ends;
    } cases[] = {{18, 271, true}, {18, 272, true},  {19, 275, true},
                 {19, 276, true}, {18, 273, false}, {19, 277, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        m_controller.errorFor = {{c.requestKind, {c.frame, 16}}};
        QSignalSpy progress(&m_retriever, &ItemRetriever::sg_Percentage);
        EXPECT_EQ(readUnit(), c.ends);
        if (c.ends) {
            EXPECT_EQ(progress.last().at(1).toFloat(), 100.0f);
        }
        EXPECT_TRUE(ofKind(drained(), STORAGE_AP_RESULT).isEmpty());
        while (!m_communication.isEmpty())
            delete m_communication.pop();
    }
}

} // namespace
