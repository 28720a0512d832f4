// Ethernet updates whose results file lies on a small disk of its own that another program fills during the run,
// at several moments, and frees at several others (or not before the run ends): the storage stops before SQLite
// refuses when it sees the room run short, and when SQLite refuses a commit after all, what the rolled-back
// transaction held is counted as not stored and nothing lands above it. Each unit's stored results run without a
// gap from its first, no curve is stored without its result, the information dialog counts what the file holds and
// names the full disk, and the next update, with room again, brings every result once.
#include "EthernetManagerRun.h"
#include "HeldStep.h"
#include "SmallDisk.h"
#include "StorageStepFill.h"

#include "paths/AppFolders.h"
#include "storage/StorageThread.h"
#include "transferbase/ContextErrorTexts.h"

#include "SimulatedControllerData.h"

#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

using namespace ethernettest;

// The disk: the room the storage keeps beside the results file and some more.
constexpr qint64 kDiskBytes = StorageThread::kDiskMarginBytes + (48LL << 20);

class TransferOnAFullDisk : public EthernetManagerRun {
protected:
    void SetUp() override
    {
        m_disk = std::make_unique<apptest::SmallDisk>(AppFolders::dataBasesFolder(), kDiskBytes);
        if (!m_disk->mounted())
            GTEST_SKIP() << m_disk->reason().toStdString();
        EthernetManagerRun::SetUp();
        Settings::getInstance()->changeNumberToRetrieve(100000);
        manager = std::make_unique<TransferManagerEthernet>();
        manager->initConnections();
        manager->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        prepare(*manager);
    }
    void TearDown() override
    {
        if (m_disk->mounted()) {
            manager.reset();
            EthernetManagerRun::TearDown();
        }
        m_disk.reset();
    }

    bool run(const ControllerInfo& entry)
    {
        manager->clearControllerList();
        EXPECT_TRUE(manager->addController(entry));
        LoadInfoDialog::getInstance()->clearInfo();
        QSignalSpy finished(manager.get(), &AnalyzerTransferManager::sg_retrieveFinished);
        manager->start();
        const bool ended = finished.wait(300000);
        QCoreApplication::processEvents();
        return ended && !manager->isRunning();
    }
    static ControllerInfo known(SimulatedController& controller)
    {
        const Kelvo3ParamForDll& description = controller.data().description();
        return listed(controller, QString::fromUtf8(description.getSMacAddress().c_str()),
                      QString::fromUtf8(description.getSSerialNumber().c_str()));
    }
    // The results the information dialog counts, summed over its rows.
    static int dialogResults()
    {
        int results = 0;
        for (const QString& row : dialogRows())
            results += row.section(QLatin1Char('|'), 3, 3).toInt();
        return results;
    }
    // What the information dialog's cells and their tips say, one line each.
    static QStringList shownTexts()
    {
        QStringList texts;
        InfoModel* model = LoadInfoDialog::getInstance()->infoModel();
        for (int r = 0; model && r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole})
                    texts << model->data(model->index(r, c), role).toString().split(QLatin1Char('\n'));
        return texts;
    }
    // What the file holds must be sound whatever the moment: each unit's results without a gap or a repeat from
    // its first one, and each curve beside its result.
    void expectSound()
    {
        EXPECT_EQ(count(QStringLiteral("(SELECT res_tuID FROM Result_table GROUP BY res_tuID HAVING COUNT(*) <> "
                                       "COUNT(DISTINCT res_resNum) OR MIN(res_resNum) <> 1 OR MAX(res_resNum) <> "
                                       "COUNT(*))")),
                  0);
        EXPECT_EQ(
            count(QStringLiteral("CurvesResults_table c"),
                  QStringLiteral("NOT EXISTS (SELECT 1 FROM Result_table r WHERE r.res_GUIDFirstPart = "
                                 "c.curve_resGUIDFirstPart AND r.res_GUIDSecondPart = c.curve_resGUIDecondPart)")),
            0);
    }

    std::unique_ptr<apptest::SmallDisk> m_disk;
    std::unique_ptr<TransferManagerEthernet> manager;
};

// Two units of 50 stored results each get 500 new ones; the disk is filled at a step of the update's storage (to no
// room at all: SQLite refuses; or to a little less than the storage keeps: the storage stops first) and freed some
// time later or only after the run. A step is a result or a curve the storage took, so that each moment falls in
// the same part of the update whatever the machine's speed: the results and then the curves of the first unit,
// then those of the second.
TEST_F(TransferOnAFullDisk, AnUpdateOnADiskThatFillsLosesNoResultAndSaysWhy)
{
    struct Case {
        int fillAtStep; // -1: before the run
        qint64 leftBytes;
        int freeAtMs; // after the fill; -1: after the run
    };
    const qint64 short_ = StorageThread::kDiskMarginBytes - (1 << 20);
    const Case cases[] = {{-1, 0, -1},    {0, 0, -1},        {200, 0, -1},       {800, 0, 150},
                          {1700, 0, 600}, {300, short_, -1}, {2500, short_, 100}};
    constexpr int kStored = 2 * 50;
    constexpr int kNew = 2 * 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("filled at step %1 to %2 bytes, freed at %3 ms")
                         .arg(c.fillAtStep)
                         .arg(c.leftBytes)
                         .arg(c.freeAtMs)
                         .toStdString());
        TearDown();
        SetUp();
        SimulatedController controller;
        auto sizes = SimulatedControllerData::Sizes::resultsOnly(2, 2, kStored / 2);
        sizes.pointsPerCurve = 8;
        controller.setData(std::make_unique<SimulatedControllerData>(41u, sizes));
        listenTls(controller);
        ASSERT_TRUE(run(known(controller)));
        ASSERT_EQ(count(QStringLiteral("Result_table")), kStored);
        for (uint32_t unit : controller.data().unitIds())
            ASSERT_TRUE(controller.data().addResults(unit, kNew / 2));

        // The fill on the storage thread, before it takes the next step; the room is given back on this thread.
        apptest::StorageStepFill filling(*m_disk, c.fillAtStep, c.leftBytes, c.freeAtMs);
        filling.watch(manager->storageThread());
        if (c.fillAtStep < 0) {
            ASSERT_TRUE(m_disk->fill(c.leftBytes));
        }
        ASSERT_TRUE(run(known(controller)));
        filling.stopWatching();
        QTest::qWait(c.freeAtMs + 50);
        filling.stopFreeing();
        m_disk->free();

        // What the update stored: the fill may meet the results or only curves, or come after the storage's last
        // step.
        const int stored = count(QStringLiteral("Result_table")) - kStored;
        const int curvesStored = count(QStringLiteral("CurvesResults_table")) - kStored * 2;
        const bool whole = stored == kNew && curvesStored == kNew * 2;
        std::printf("filled at step %d (of %d) to %lld bytes, freed at %d ms: %d of %d results, %d of %d curves "
                    "stored\n",
                    c.fillAtStep, filling.steps(), static_cast<long long>(c.leftBytes), c.freeAtMs, stored, kNew,
                    curvesStored, kNew * 2);
        expectSound();
        EXPECT_EQ(dialogResults(), stored)
            << dialogRows().join(QLatin1Char('\n')).toStdString() << " / "
            << column(QStringLiteral("SELECT res_tuID || ':' || COUNT(*) FROM Result_table GROUP BY res_tuID")).size();
        LoadInfoDialog::getInstance()->showInfo();
        EXPECT_EQ(LoadInfoDialog::getInstance()->runStateText().section(QLatin1Char('\n'), 0, 0),
                  whole ? LoadInfoDialog::tr("DCT_MOT_TRANSFER_FINISHED")
                        : LoadInfoDialog::tr("DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"));
        const QStringList shown = shownTexts();
        const bool told = !shown.filter(QStringLiteral("The results database could not store")).isEmpty();
        EXPECT_EQ(told, !whole) << shown.join(QLatin1Char('\n')).toStdString();
        if (told) {
            EXPECT_FALSE(
                shown.filter(QRegularExpression(QStringLiteral("the disk is full in|The transfer needs"))).isEmpty())
                << shown.join(QLatin1Char('\n')).toStdString();
        }

        ASSERT_TRUE(run(known(controller)));
        expectSound();
        EXPECT_EQ(count(QStringLiteral("Result_table")), kStored + kNew);
        EXPECT_EQ(count(QStringLiteral("CurvesResults_table")), (kStored + kNew) * 2);
        EXPECT_EQ(dialogResults(), kNew - stored);
        EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty());
    }
}

// The disk fills under an update's storage, and the user stops the run while the storage stops for it (held there,
// before it rolls back what it held): the full disk ended the run first, and the summary tells it, not the stop.
TEST_F(TransferOnAFullDisk, AStopWhileTheStorageStopsForAFullDiskLeavesTheFullDiskTold)
{
    SimulatedController controller;
    auto sizes = SimulatedControllerData::Sizes::resultsOnly(2, 2, 50);
    sizes.pointsPerCurve = 8;
    controller.setData(std::make_unique<SimulatedControllerData>(41u, sizes));
    listenTls(controller);
    ASSERT_TRUE(run(known(controller)));
    for (uint32_t unit : controller.data().unitIds())
        ASSERT_TRUE(controller.data().addResults(unit, 500));

    apptest::StorageStepFill filling(*m_disk, 200, 0, -1);
    filling.watch(manager->storageThread());
    // Kept by the hook: a run that fails the test before it is held finds it still there.
    const auto stopping = std::make_shared<HeldStep>();
    manager->storageThread()->setStopHook([stopping] { stopping->hold(); });
    manager->clearControllerList();
    ASSERT_TRUE(manager->addController(known(controller)));
    LoadInfoDialog::getInstance()->clearInfo();
    QSignalSpy finished(manager.get(), &AnalyzerTransferManager::sg_retrieveFinished);
    manager->start();
    const bool entered = stopping->entered();
    // What the progress dialog's Stop calls.
    manager->onCancel();
    EXPECT_TRUE(stopping->open());
    ASSERT_TRUE(entered);
    ASSERT_TRUE(finished.count() > 0 || finished.wait(300000));
    QCoreApplication::processEvents();
    filling.stopWatching();
    m_disk->free();
    manager->storageThread()->setStopHook({});

    expectSound();
    EXPECT_FALSE(LoadInfoDialog::getInstance()->isStopped());
    LoadInfoDialog::getInstance()->showInfo();
    EXPECT_EQ(LoadInfoDialog::getInstance()->runStateText().section(QLatin1Char('\n'), 0, 0),
              LoadInfoDialog::tr("DCT_MOT_TRANSFER_FINISHED_WITH_ERRORS"));
    const QStringList shown = shownTexts();
    EXPECT_FALSE(shown.filter(QRegularExpression(QStringLiteral("the disk is full in|The transfer needs"))).isEmpty())
        << shown.join(QLatin1Char('\n')).toStdString();
}

} // namespace
