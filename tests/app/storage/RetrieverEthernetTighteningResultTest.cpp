// The Ethernet tightening-result retriever driven by a fake controller through the client's reply signals; what
// it pushes is stored by a real storage thread into a results database in a temporary data folder.
#include "EthernetRetrieverFixture.h"
#include "HeldReadBesideACommit.h"
#include "HeldWriteTransaction.h"

#include "storage/RetrieverEthernetTighteningResult.h"
#include "transferbase/ContextErrorTexts.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

using namespace storagetest;

namespace {

class ResultRetrieval : public EthernetRetrieverFixture {
protected:
    void SetUp() override
    {
        EthernetRetrieverFixture::SetUp();
        m_retriever.reset(new RetrieverEthernetTighteningResult(&m_communication, &m_context, &m_storage));
        auto* r = m_retriever.get();
        using R = RetrieverEthernetTighteningResult;
        QObject::connect(&m_controller, &FakeEthernetController::resultInfoReadingReply, r,
                         qOverload<ResultInfoReadingReplyData*>(&R::ethernetAnswer));
        QObject::connect(&m_controller, &FakeEthernetController::resultListByIdReply, r,
                         qOverload<ResultListByIDReadingReplyData*>(&R::ethernetAnswer));
        QObject::connect(&m_controller, &FakeEthernetController::errorFrame, r, &R::ethernetError);
    }
    void TearDown() override
    {
        m_retriever.reset();
        EthernetRetrieverFixture::TearDown();
    }

    // Reads unit tu and returns whether it ended with its retrieve-finished notice.
    bool readUnit(int tu)
    {
        m_retriever->init(1, tu, &m_configuration, &m_parameters);
        m_retriever->start();
        return m_controller.serve(m_communication);
    }

    // Stores results from to to of unit tu as a first transfer would, then forgets the requests.
    void seed(int tu, int from, int to)
    {
        Settings::getInstance()->changeNumberToRetrieve(100000);
        m_controller.results.remove(tu);
        m_controller.addResults(tu, from, to);
        const RetrieveConfiguration saved = m_configuration;
        m_configuration = RetrieveConfiguration();
        ASSERT_TRUE(readUnit(tu));
        storeQueued();
        m_configuration = saved;
        m_controller.requests.clear();
        m_controller.finished.clear();
    }

    // A fresh results database whose connections take the busy time-out of now, results 1 to 20 of unit 1 stored,
    // and an update of the unit asked for while the controller holds results 1 to 80.
    void renewedForAnUpdate()
    {
        TearDown();
        SetUp();
        seed(1, 1, 20);
        m_controller.addResults(1, 1, 80);
        m_configuration.bUpdate = true;
        m_configuration.lastResults = {{1, 20u}};
        m_context.clearErrors();
    }

    int storedResults(int tu = 1)
    {
        return rows(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_tuID=%1").arg(tu));
    }

    static int ofKindCount(const QList<QPair<int, QByteArray>>& pushed, int kind)
    {
        return static_cast<int>(std::count_if(pushed.begin(), pushed.end(),
                                              [kind](const QPair<int, QByteArray>& o) { return o.first == kind; }));
    }

    std::unique_ptr<RetrieverEthernetTighteningResult> m_retriever;
};

// A unit with nothing stored: the newest results, in packages of 16 ids ending at the controller's last id, all
// of them stored by the storage thread.
TEST_F(ResultRetrieval, NewestResultsOfAUnitWithNothingStored)
{
    const struct {
        uint numberToRetrieve;
        int first;
        int last;
        int target;
        QStringList packages; // the first and the last ones
    } cases[] = {
        {50, 1, 200, 50, {"151-166", "167-182", "183-198", "199-200"}},
        {500, 1, 200, 200, {"1-16", "193-200"}},
        {3, 10, 40, 3, {"38-40"}},
        {20, 5, 5, 1, {"5-5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numberToRetrieve);
        sql({QStringLiteral("DELETE FROM Result_table")});
        m_controller.results.clear();
        m_controller.requests.clear();
        m_controller.addResults(1, c.first, c.last);
        Settings::getInstance()->changeNumberToRetrieve(c.numberToRetrieve);
        QSignalSpy progress(m_retriever.get(), &ItemRetriever::sg_Percentage);

        ASSERT_TRUE(readUnit(1));
        QStringList packages = m_controller.ranges(13);
        if (c.packages.size() == 2 && packages.size() > 2)
            packages = QStringList{packages.first(), packages.last()};
        EXPECT_EQ(packages, c.packages);
        const QList<StorageObject> pushed = drained();
        ASSERT_FALSE(pushed.isEmpty());
        EXPECT_EQ(pushed.first().eType, STORAGE_RESULT_TARGET);
        EXPECT_EQ(countOf(pushed.first()), c.target);
        EXPECT_EQ(ofKind(pushed, STORAGE_RESULT).size(), c.target);
        EXPECT_EQ(countOf(ofKind(pushed, STORAGE_RETRIEVED_COUNT).last()), c.target);
        for (const StorageObject& o : pushed) {
            EXPECT_EQ(o.iId, 1);
            EXPECT_EQ(o.iTuId, 1);
            EXPECT_EQ(o.eSource, STORAGE_SOURCE_ETHERNET);
            m_storage.push(o);
        }
        // Progress stays a number in [0, 100], also for a unit of a single result.
        ASSERT_FALSE(progress.isEmpty());
        for (const QList<QVariant>& args : progress) {
            const float value = args.at(1).toFloat();
            EXPECT_TRUE(std::isfinite(value) && value >= 0.0f && value <= 100.0f) << value;
            EXPECT_EQ(args.at(0).value<ETransferAction>(), TRANSFER_ACTION_TIGHTENING_RESULTS);
        }
        storeQueued();
        EXPECT_EQ(storedResults(), c.target);
        EXPECT_EQ(rows(QStringLiteral("SELECT MIN(res_resNum) FROM Result_table")), c.last - c.target + 1);
    }
}

// Update mode: which strategy the stored number gives, the check it asks for, what it decides, and what lands.
TEST_F(ResultRetrieval, UpdateStrategies)
{
    const struct {
        const char* name;
        int seededTo; // results 1..seededTo of the controller are stored before
        unsigned stored; // the configuration's number for the unit
        int maxCount;
        int strategy;
        QStringList requests; // the first ones
        int target; // -1: no target pushed
        int storedAfter;
    } cases[] = {
        {"database's last kept", 150, 150, -1, 2, {"150-150", "151-166", "167-182"}, 50, 200},
        {"controller's last stored", 200, 300, -1, 1, {"200-200"}, -1, 200},
        {"nothing stored yet", 0, 0, -1, 0, {"1-16", "17-32"}, 200, 200},
        {"nothing stored, limited", 0, 0, 30, 0, {"171-186", "187-200"}, 30, 30},
        {"database's last kept, limited", 150, 150, 30, 2, {"150-150", "171-186"}, 30, 180},
        {"database's last lost", 20, 150, 10, 2, {"150-150", "191-200"}, 10, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql({QStringLiteral("DELETE FROM Result_table")});
        m_controller.results.clear();
        if (c.seededTo > 0)
            seed(1, 1, c.seededTo);
        m_controller.addResults(1, 1, 200);
        m_configuration.bUpdate = true;
        m_configuration.iMaxCount = c.maxCount;
        m_configuration.lastResults = {{1, c.stored}};

        ASSERT_TRUE(readUnit(1));
        EXPECT_EQ(m_controller.ranges(13).mid(0, c.requests.size()), c.requests);
        const QList<StorageObject> pushed = drained();
        const QList<StorageObject> targets = ofKind(pushed, STORAGE_RESULT_TARGET);
        if (c.target < 0) {
            EXPECT_TRUE(pushed.isEmpty());
        } else {
            ASSERT_EQ(targets.size(), 1);
            EXPECT_EQ(countOf(targets.first()), c.target);
        }
        for (const StorageObject& o : pushed)
            m_storage.push(o);
        storeQueued();
        EXPECT_EQ(storedResults(), c.storedAfter);
        m_controller.requests.clear();
    }
}

// A check that finds nothing reads from the controller's own first id, whatever an earlier unit's last package
// was.
TEST_F(ResultRetrieval, CheckWithoutRowReadsFromTheUnitsFirstId)
{
    Settings::getInstance()->changeNumberToRetrieve(100000);
    m_controller.addResults(1, 1, 16);
    m_controller.addResults(2, 1, 40);
    ASSERT_TRUE(readUnit(1));
    EXPECT_EQ(m_controller.ranges(13), QStringList{"1-16"});
    m_controller.requests.clear();
    drained();

    m_configuration.bUpdate = true;
    m_configuration.lastResults = {{2, 300u}};
    ASSERT_TRUE(readUnit(2));
    EXPECT_EQ(m_retriever->getNumberToRead(), 40);
    EXPECT_EQ(m_controller.ranges(13), (QStringList{"40-40", "1-16", "17-32", "33-40"}));
    EXPECT_EQ(ofKind(drained(), STORAGE_RESULT).size(), 40);
}

// Short answers leave holes that are asked again; answers without any result are asked again a bounded number of
// times and then given up, so the unit always ends.
TEST_F(ResultRetrieval, HolesAndAnswersWithoutResults)
{
    Settings::getInstance()->changeNumberToRetrieve(50);
    m_controller.addResults(1, 1, 200);
    m_controller.maxPerAnswer = 10;
    ASSERT_TRUE(readUnit(1));
    EXPECT_EQ(m_controller.ranges(13).mid(0, 3), (QStringList{"151-166", "161-166", "167-182"}));
    EXPECT_EQ(ofKind(drained(), STORAGE_RESULT).size(), 50);

    m_controller.requests.clear();
    m_controller.maxPerAnswer = -1;
    m_controller.emptyAnswers = true;
    Settings::getInstance()->changeNumberToRetrieve(40);
    ASSERT_TRUE(readUnit(1));
    const int asks = 1 + IdPackages::EMPTY_ANSWER_RETRIES;
    QStringList expected;
    for (const char* range : {"161-176", "177-192", "193-200"}) {
        expected << range;
        for (int i = 1; i < asks; ++i)
            expected << range;
    }
    EXPECT_EQ(m_controller.ranges(13), expected);
    const QList<int> twoUnits{TRANSFER_ACTION_TIGHTENING_RESULTS, TRANSFER_ACTION_TIGHTENING_RESULTS};
    EXPECT_EQ(m_controller.finished, twoUnits);
    EXPECT_TRUE(ofKind(drained(), STORAGE_RESULT).isEmpty());
    EXPECT_EQ(m_retriever->getPercentage(), 100.0f);
}

// A package's results are loaded and converted once the request for the next package is out, so that it is done
// while the controller prepares that answer: they are queued by finishDeferredWork (which the transfer calls once
// the request is written), once, in their order, and before the retrieved count.
TEST_F(ResultRetrieval, APackageIsQueuedAfterTheNextRequestIsOut)
{
    Settings::getInstance()->changeNumberToRetrieve(40);
    m_controller.addResults(1, 1, 40);
    m_retriever->init(1, 1, &m_configuration, &m_parameters);
    m_retriever->start();
    // The unit's range and the first package are answered; the request for the second is taken, not answered.
    EXPECT_FALSE(m_controller.serve(m_communication, 2));
    EXPECT_EQ(m_controller.ranges(13), (QStringList{"1-16", "17-32"}));
    QList<int> kinds;
    for (const StorageObject& o : drained())
        kinds << o.eType;
    EXPECT_EQ(kinds, (QList<int>{STORAGE_RESULT_TARGET}));
    EXPECT_EQ(m_retriever->getHandledCount(), 16);

    m_retriever->finishDeferredWork();
    m_retriever->finishDeferredWork();
    const QList<StorageObject> pushed = drained();
    ASSERT_EQ(pushed.size(), 17);
    for (int i = 0; i < 16; ++i) {
        ASSERT_EQ(pushed.at(i).eType, STORAGE_RESULT);
        Result result;
        ASSERT_TRUE(readBinary(pushed.at(i).baData, result));
        EXPECT_EQ(result.getUiIdRes(), static_cast<quint32>(i + 1));
    }
    EXPECT_EQ(pushed.last().eType, STORAGE_RETRIEVED_COUNT);
    EXPECT_EQ(countOf(pushed.last()), 16);
}

// Read as the transfer reads it (startDeferredWork once each request is out), a package's results are converted on
// a thread of their own while the controller answers and queued once the request after the next answer is out:
// the same objects in the same order as when each package is converted on the retriever's thread.
TEST_F(ResultRetrieval, PackagesConvertedAsideAreQueuedInTheirOrder)
{
    Settings::getInstance()->changeNumberToRetrieve(50);
    m_controller.addResults(1, 1, 50);
    ASSERT_TRUE(readUnit(1));
    const QList<StorageObject> here = drained();

    QList<StorageObject> aside;
    QList<int> resultsQueuedBeforeAnswers;
    m_controller.beforeAnswer = [&](int) {
        m_retriever->startDeferredWork();
        aside << drained();
        resultsQueuedBeforeAnswers << ofKind(aside, STORAGE_RESULT).size();
    };
    ASSERT_TRUE(readUnit(1));
    aside << drained();
    // The range, then the packages 1-16, 17-32, 33-48 and 49-50.
    EXPECT_EQ(resultsQueuedBeforeAnswers, (QList<int>{0, 0, 0, 16, 32}));
    ASSERT_EQ(aside.size(), here.size());
    for (int i = 0; i < here.size(); ++i) {
        EXPECT_EQ(aside.at(i).eType, here.at(i).eType) << i;
        EXPECT_EQ(aside.at(i).baData, here.at(i).baData) << i;
    }
    EXPECT_EQ(ofKind(aside, STORAGE_RESULT).size(), 50);
}

// The next package follows from the highest result id of an answer, read from each result's id line; results whose
// id line that reading does not take are loaded first. Either way the same ranges are asked, the same bytes are
// queued in the same order and the progress is the same, also when a controller skips ids and cuts answers short.
TEST_F(ResultRetrieval, TheNextPackageFollowsFromTheHighestIdOfAnAnswer)
{
    const struct {
        const char* name;
        QByteArray (*change)(const QByteArray& markup, int id);
    } forms[] = {
        {"as sent", [](const QByteArray& m, int) { return m; }},
        // Past the opening that each result of an answer starts with.
        {"lines ended by CR LF",
         [](const QByteArray& m, int) {
             return QByteArray(m).replace("\n", "\r\n").replace("<Result>\r\n__Ident", "<Result>\n__Ident");
         }},
        {"id with a plus sign",
         [](const QByteArray& m, int id) {
             return QByteArray(m).replace("\nuiIdRes : " + QByteArray::number(id) + "\n",
                                          "\nuiIdRes : +" + QByteArray::number(id) + "\n");
         }},
        {"id line twice",
         [](const QByteArray& m, int id) {
             const QByteArray line = "\nuiIdRes : " + QByteArray::number(id) + "\n";
             return QByteArray(m).replace(line, line + line.mid(1));
         }},
    };
    Settings::getInstance()->changeNumberToRetrieve(50);
    m_controller.maxPerAnswer = 10;
    QStringList referenceRanges;
    QList<QPair<int, QByteArray>> referencePushed;
    QList<float> referenceProgress;
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        m_controller.results.clear();
        m_controller.requests.clear();
        m_controller.addResults(1, 1, 200);
        for (int id = 153; id <= 157; ++id)
            m_controller.results[1].remove(id);
        for (auto it = m_controller.results[1].begin(); it != m_controller.results[1].end(); ++it)
            it.value() = form.change(it.value(), it.key());
        QSignalSpy progress(m_retriever.get(), &ItemRetriever::sg_Percentage);

        ASSERT_TRUE(readUnit(1));
        const QStringList ranges = m_controller.ranges(13);
        EXPECT_EQ(ranges.mid(0, 3), (QStringList{"151-166", "166-166", "167-182"}));
        QList<QPair<int, QByteArray>> pushed;
        for (const StorageObject& o : drained())
            pushed << qMakePair(o.eType, o.baData);
        // The newest 50 ids hold 45 results.
        EXPECT_EQ(ofKindCount(pushed, STORAGE_RESULT), 45);
        QList<float> values;
        for (const QList<QVariant>& args : progress)
            values << args.at(1).toFloat();
        if (referenceRanges.isEmpty()) {
            referenceRanges = ranges;
            referencePushed = pushed;
            referenceProgress = values;
            continue;
        }
        EXPECT_EQ(ranges, referenceRanges);
        EXPECT_TRUE(pushed == referencePushed);
        EXPECT_EQ(values, referenceProgress);
    }
}

// An answer cut short inside a result, after its id line: that result is asked for again, not counted as read.
TEST_F(ResultRetrieval, AResultCutShortInItsAnswerIsAskedForAgain)
{
    Settings::getInstance()->changeNumberToRetrieve(30);
    m_controller.maxPerAnswer = 10;
    m_controller.addResults(1, 1, 30);
    m_controller.cutOnceAtId = 5;
    ASSERT_TRUE(readUnit(1));
    EXPECT_EQ(m_controller.ranges(13).mid(0, 2), (QStringList{"1-16", "5-16"}));
    QList<QPair<int, QByteArray>> pushed;
    for (const StorageObject& o : drained())
        pushed << qMakePair(o.eType, o.baData);
    EXPECT_EQ(ofKindCount(pushed, STORAGE_RESULT), 30) << "every result read once";
}

// In update mode a result already stored is not pushed again; the unit's end reports how many were found.
TEST_F(ResultRetrieval, StoredResultsAreSkippedAndReported)
{
    seed(1, 1, 20);
    m_controller.addResults(1, 1, 30);
    m_configuration.bUpdate = true;
    m_configuration.lastResults = {{1, 0u}};
    m_context.setCurrentController(QStringLiteral("ctrl"), QStringLiteral("10.0.0.1"));
    ASSERT_TRUE(readUnit(1));
    EXPECT_EQ(m_retriever->getAlreadyStoredCount(), 20);
    EXPECT_EQ(m_retriever->getHandledCount(), 30);
    const QList<StorageObject> results = ofKind(drained(), STORAGE_RESULT);
    ASSERT_EQ(results.size(), 10);
    Result first;
    ASSERT_TRUE(readBinary(results.first().baData, first));
    EXPECT_EQ(first.getUiIdRes(), 21u);
    const QList<ContextError> errors = m_context.getTransferErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().getCode(), TRANSFER_ERROR_RESULTS_ALREADY_EXIST);
    EXPECT_EQ(errors.first().getTighteningUnit(), 1);
    EXPECT_EQ(errors.first().getControllerName(), QStringLiteral("ctrl"));
    EXPECT_EQ(errors.first().getControllerAddress(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(errors.first().getValue().toInt(), 20);
}

// An update beside another program's long read of the results file, a commit of the storage waiting behind it so
// that new reads are refused too, begun before several requests of the update (the range, the check, the first
// package, a later one) and held across several busy time-outs: every look-up waits for the file, each new result
// is pushed once, none is dropped, and the wait is told for the unit. With KELVO_TEST_FULL_BUSY_TIMEOUT set, the
// program's own busy time-out is kept: the read lasts 30 s and 120 s.
TEST_F(ResultRetrieval, AnUpdateBesideALongReadOfTheFileDropsNoResult)
{
    const int busyMs = qEnvironmentVariableIsSet("KELVO_TEST_FULL_BUSY_TIMEOUT") ? GenericDataBase::kBusyTimeoutMs
                                                                                 : 100;
    const apptest::BusyTimeoutScope busy(busyMs);
    for (const auto& [timeouts, moment] : {std::pair{3, 0}, {3, 1}, {3, 2}, {3, 4}, {12, 1}, {12, 4}}) {
        SCOPED_TRACE(QStringLiteral("%1 time-outs from request %2").arg(timeouts).arg(moment).toStdString());
        renewedForAnUpdate();
        apptest::HeldReadBesideACommit held(defaultPath(), timeouts * busyMs);
        held.letGoOnceTold(m_context);
        m_controller.beforeAnswer = [&held, moment](int request) {
            if (request == moment)
                held.begin();
        };

        const bool ended = readUnit(1);
        m_controller.beforeAnswer = nullptr;
        EXPECT_TRUE(held.finish());
        ASSERT_TRUE(ended);
        QList<quint32> numbers;
        for (const StorageObject& o : ofKind(drained(), STORAGE_RESULT)) {
            Result result;
            ASSERT_TRUE(readBinary(o.baData, result));
            numbers << result.getUiIdRes();
            m_storage.push(o);
        }
        QList<quint32> expected;
        for (quint32 n = 21; n <= 80; ++n)
            expected << n;
        EXPECT_EQ(numbers, expected);
        QList<int> codes;
        for (const ContextError& error : m_context.getTransferErrors()) {
            codes << error.getCode();
            EXPECT_EQ(error.getTighteningUnit(), 1);
        }
        EXPECT_EQ(codes, QList<int>{TRANSFER_WARNING_RESULTS_FILE_HELD});
        storeQueued();
        EXPECT_EQ(storedResults(), 80);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT res_resNum) FROM Result_table")), 80);
    }
}

// A look-up that fails after all, while it waits for the held file: the run is canceled, or the file is held past
// the wait's bound (kHeldFileBusyTimeouts busy time-outs; held until the unit has ended), which ends the run told as
// results not stored, naming the file. Neither that result nor any after it is pushed, so the newest stored number
// stays below it; it is named in the unit's errors, and the next update, with nothing held, asks for it and the
// rest: every result stored once.
TEST_F(ResultRetrieval, AResultWhoseLookUpFailsIsAskedForByTheNextUpdate)
{
    const apptest::BusyTimeoutScope busy(200);
    // The cancel, once connected, stays with the context: that case comes last.
    for (const bool canceled : {false, true}) {
        SCOPED_TRACE(canceled ? "canceled" : "held past the bound");
        renewedForAnUpdate();
        if (canceled)
            apptest::cancelAtTheFirstWaitForTheFile(m_context);
        {
            apptest::HeldReadBesideACommit held(defaultPath());
            // Before the package 37-52.
            m_controller.beforeAnswer = [&held](int request) {
                if (request == 3)
                    held.begin();
            };
            EXPECT_TRUE(readUnit(1));
            m_controller.beforeAnswer = nullptr;
            held.release();
            EXPECT_TRUE(held.finish());
        }
        int pushed = 0;
        for (const StorageObject& o : ofKind(drained(), STORAGE_RESULT)) {
            ++pushed;
            m_storage.push(o);
        }
        EXPECT_EQ(pushed, 16);
        QList<qint64> notLookedUp;
        QStringList notStored;
        for (const ContextError& error : m_context.getTransferErrors()) {
            if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP)
                notLookedUp << error.getValue().toLongLong();
            if (error.getCode() == TRANSFER_ERROR_RESULTS_NOT_STORED)
                notStored << error.getValue().toString();
        }
        EXPECT_EQ(notLookedUp, QList<qint64>{37});
        EXPECT_TRUE(m_context.isCanceled());
        if (canceled) {
            EXPECT_TRUE(notStored.isEmpty());
        } else {
            ASSERT_EQ(notStored.size(), 1);
            EXPECT_TRUE(notStored.first().contains(QFileInfo(defaultPath()).fileName()))
                << notStored.first().toStdString();
        }
        m_context.setCanceled(false);
        storeQueued();
        EXPECT_EQ(storedResults(), 36);

        // The next update, from the newest stored number as the transfer reads it.
        m_context.clearErrors();
        m_controller.requests.clear();
        m_configuration.lastResults = {{1, static_cast<unsigned>(rows(QStringLiteral("SELECT MAX(res_resNum) FROM "
                                                                                     "Result_table")))}};
        ASSERT_TRUE(readUnit(1));
        for (const StorageObject& o : drained())
            m_storage.push(o);
        storeQueued();
        EXPECT_EQ(storedResults(), 80);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT res_resNum) FROM Result_table")), 80);
    }
}

// The update's check of the newest stored result fails for good (another program renamed the results table): the
// unit ends told as a failed look-up of that result, not as a unit with nothing new, and nothing is pushed; with the
// table back, the next update asks from the newest stored result again and stores each new result once.
TEST_F(ResultRetrieval, ACheckWhoseLookUpFailsEndsTheUnitAsAFailedLookUp)
{
    renewedForAnUpdate();
    sql({QStringLiteral("ALTER TABLE Result_table RENAME TO Gone")});
    ASSERT_TRUE(readUnit(1));
    EXPECT_EQ(ofKind(drained(), STORAGE_RESULT).size(), 0);
    QList<QPair<int, qint64>> told;
    for (const ContextError& error : m_context.getTransferErrors())
        told << qMakePair(error.getCode(), error.getValue().toLongLong());
    EXPECT_EQ(told, (QList<QPair<int, qint64>>{{TRANSFER_ERROR_RESULTS_NOT_LOOKED_UP, 20}}));

    sql({QStringLiteral("ALTER TABLE Gone RENAME TO Result_table")});
    m_context.clearErrors();
    ASSERT_TRUE(readUnit(1));
    for (const StorageObject& o : drained())
        m_storage.push(o);
    storeQueued();
    EXPECT_TRUE(m_context.getTransferErrors().isEmpty());
    EXPECT_EQ(storedResults(), 80);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DISTINCT res_resNum) FROM Result_table")), 80);
}

// The PSets and curves the read results use are collected for the retrievers that follow, each curve once.
TEST_F(ResultRetrieval, CollectsPsetsAndCurvesOfTheReadResults)
{
    Settings::getInstance()->changeNumberToRetrieve(100);
    m_controller.addResults(1, 1, 3, {1, 2});
    // A loosening result adds its spindles' curves; a fourth result shares the curve of result 3 on spindle 1.
    Result loosening;
    loosening.setUiIdRes(4);
    loosening.getItsUid()->setFromHexString(resultGuid(4).toStdString().c_str());
    loosening.newItsLooseningResult()->newItsLooseningResultBySpindle()->setISpindleID(3);
    for (const auto& [spindle, curve] : {std::pair<int, QString>{3, curveGuid(4, 3)}, {1, curveGuid(3, 1)}}) {
        UniqueIdentifier* uid = loosening.newItsUid_CrvRes();
        uid->setIKey(spindle);
        uid->setFromHexString(curve.toStdString().c_str());
    }
    loosening.getLooseningResult()->newItsLooseningResultBySpindle()->setISpindleID(1);
    m_controller.results[1][4] = markupOf(loosening);
    m_parameters.psetsToRead.insert(QStringLiteral("stale"), 1);

    ASSERT_TRUE(readUnit(1));
    EXPECT_EQ(m_parameters.psetsToRead, (QMap<QString, int>{{guidHex(0xA, 0xB, 0xC, 0xD), 5}}));
    EXPECT_EQ(m_parameters.curvesToRead.value(1), (QStringList{curveGuid(1, 1), curveGuid(2, 1), curveGuid(3, 1)}));
    EXPECT_EQ(m_parameters.curvesToRead.value(2), (QStringList{curveGuid(1, 2), curveGuid(2, 2), curveGuid(3, 2)}));
    EXPECT_EQ(m_parameters.curvesToRead.value(3), QStringList{curveGuid(4, 3)});
    EXPECT_EQ(ofKind(drained(), STORAGE_RESULT).size(), 4);
}

// Error frames: only those of this retriever's requests end the unit; a unit without results ends at once.
TEST_F(ResultRetrieval, ErrorFramesAndEmptyUnits)
{
    const struct {
        int requestKind;
        int frame;
        bool ends;
    } cases[] = {{12, 240, true}, {12, 241, true},  {13, 243, true},
                 {13, 244, true}, {13, 242, false}, {12, 213, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        m_controller.results.clear();
        m_controller.finished.clear();
        m_controller.addResults(1, 1, 5);
        m_controller.errorFor = {{c.requestKind, {c.frame, 16}}};
        QSignalSpy progress(m_retriever.get(), &ItemRetriever::sg_Percentage);
        EXPECT_EQ(readUnit(1), c.ends);
        if (c.ends) {
            EXPECT_EQ(progress.last().at(1).toFloat(), 100.0f);
        }
        drained();
        while (!m_communication.isEmpty())
            delete m_communication.pop();
    }
    m_controller.errorFor.clear();
    m_controller.results.clear();
    m_controller.requests.clear();
    ASSERT_TRUE(readUnit(1));
    EXPECT_EQ(m_controller.ranges(13), QStringList());
    EXPECT_TRUE(drained().isEmpty());

    // A canceled run: answers do nothing, no notice follows.
    m_controller.addResults(1, 1, 5);
    m_retriever->init(1, 1, &m_configuration, &m_parameters);
    m_retriever->start();
    delete m_communication.pop();
    m_context.setCanceled(true);
    ResultInfoReadingReplyData info;
    info.setUiFirstResultId(1);
    info.setUiLastResultId(5);
    m_retriever->ethernetAnswer(&info);
    ResultListByIDReadingReplyData package;
    m_retriever->ethernetAnswer(&package);
    EXPECT_TRUE(m_communication.isEmpty());
    EXPECT_TRUE(drained().isEmpty());
}

} // namespace
