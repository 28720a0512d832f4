// Ethernet updates whose results file lies on a small disk of its own that another program fills during the run,
// at several moments, and frees at several others (or not before the run ends): the storage stops before SQLite
// refuses when it sees the room run short, and when SQLite refuses a commit after all, what the rolled-back
// transaction held is counted as not stored and nothing lands above it. Each unit's stored results run without a
// gap from its first, no curve is stored without its result, the information dialog counts what the file holds and
// names the full disk, and the next update, with room again, brings every result once.
#include "EthernetManagerRun.h"
#include "SmallDisk.h"

#include "paths/AppFolders.h"
#include "storage/StorageThread.h"
#include "transferbase/ContextErrorTexts.h"

#include "SimulatedControllerData.h"

#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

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

// Two units of 400 stored results each get 1,500 new ones; the disk is filled at a moment of the update (to no
// room at all: SQLite refuses; or to a little less than the storage keeps: the storage stops first) and freed at a
// later one or only after the run.
TEST_F(TransferOnAFullDisk, AnUpdateOnADiskThatFillsLosesNoResultAndSaysWhy)
{
    struct Case {
        int fillAtMs; // -1: before the run
        qint64 leftBytes;
        int freeAtMs; // -1: after the run
    };
    const Case cases[] = {{-1, 0, -1},
                          {0, 0, -1},
                          {150, 0, -1},
                          {400, 0, 150},
                          {900, 0, 600},
                          {250, StorageThread::kDiskMarginBytes - (1 << 20), -1},
                          {700, StorageThread::kDiskMarginBytes - (1 << 20), 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("filled at %1 ms to %2 bytes, freed at %3")
                         .arg(c.fillAtMs)
                         .arg(c.leftBytes)
                         .arg(c.freeAtMs)
                         .toStdString());
        TearDown();
        SetUp();
        SimulatedController controller;
        auto sizes = SimulatedControllerData::Sizes::resultsOnly(2, 2, 400);
        sizes.pointsPerCurve = 8;
        controller.setData(std::make_unique<SimulatedControllerData>(41u, sizes));
        listenTls(controller);
        ASSERT_TRUE(run(known(controller)));
        ASSERT_EQ(count(QStringLiteral("Result_table")), 800);
        for (uint32_t unit : controller.data().unitIds())
            ASSERT_TRUE(controller.data().addResults(unit, 1500));

        QTimer fill;
        fill.setSingleShot(true);
        QObject::connect(&fill, &QTimer::timeout, [&] {
            EXPECT_TRUE(m_disk->fill(c.leftBytes));
            if (c.freeAtMs >= 0)
                QTimer::singleShot(c.freeAtMs, [&] { m_disk->free(); });
        });
        if (c.fillAtMs < 0)
            ASSERT_TRUE(m_disk->fill(c.leftBytes));
        else
            fill.start(c.fillAtMs);
        ASSERT_TRUE(run(known(controller)));
        fill.stop();
        QTest::qWait(c.freeAtMs + 50);
        m_disk->free();

        // What the update stored: on a fast machine every result may be in the file before the disk fills while
        // curves still come, on a slow one the fill may meet the results or come after the run.
        const int stored = count(QStringLiteral("Result_table")) - 800;
        const int curvesStored = count(QStringLiteral("CurvesResults_table")) - 800 * 2;
        const bool whole = stored == 3000 && curvesStored == 3000 * 2;
        std::printf("filled at %d ms to %lld bytes, freed at %d: %d of 3000 results, %d of 6000 curves stored\n",
                    c.fillAtMs, static_cast<long long>(c.leftBytes), c.freeAtMs, stored, curvesStored);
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
        EXPECT_EQ(count(QStringLiteral("Result_table")), 3800);
        EXPECT_EQ(count(QStringLiteral("CurvesResults_table")), 3800 * 2);
        EXPECT_EQ(dialogResults(), 3000 - stored);
        EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty());
    }
}

} // namespace
