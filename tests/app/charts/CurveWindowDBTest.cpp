// CurveWindowDB on a results database made by ResultsDatabaseMaker: curves loaded by their GUID halves with their
// PSet, without one and with one that is not stored, a curve that is not stored, a curve shown already, the
// latest request for a curve winning and the replies of dropped requests ignored, a read waiting for a file another
// program holds, the curve keys splitting back into their halves, and the synchronisation of two curves on a
// marker.
#include "StoredCurvesFixture.h"

#include "ExclusiveLock.h"
#include "HeldWriteTransaction.h"
#include "OtherProgramTransaction.h"

#include "charts/AxisPlotMarker.h"
#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveSyncChecker.h"
#include "charts/CurveWindowDB.h"
#include "database/StoredForms.h"
#include "serialization/factory/SerializerFactory.h"
#include "widgets/LoadingWheel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace curvewindowdbtest {

class CurveWindowDBTest : public StoredCurvesFixture {
protected:
    void SetUp() override
    {
        StoredCurvesFixture::SetUp();
        SerializerFactory::ensureInstance();
        m_window = std::make_unique<CurveWindowDB>(nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        StoredCurvesFixture::TearDown();
    }

    struct Loaded {
        bool queued = false;
        bool answered = false;
        bool shown = false;
        QList<int> warnings;
    };

    // Asks for the curve (through the PSet-reading form) and waits for its reply.
    Loaded load(const chartstest::StoredCurve& curve, int colorIndex = -1)
    {
        QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
        QSignalSpy warnings(m_window.get(), &CurveWindow::selectWarning);
        Loaded loaded;
        loaded.queued = m_window->createCurveData(curve.first, curve.second, curve.result, 1, colorIndex);
        loaded.answered = created.count() > 0 || created.wait(10000);
        if (loaded.answered)
            loaded.shown = created.at(0).at(1).toBool();
        for (const QList<QVariant>& arguments : warnings)
            loaded.warnings << arguments.at(0).toInt();
        return loaded;
    }

    // Waits until no read is pending with the worker, then takes what is posted: every reply asked for so far has
    // been handled, however long its read took.
    bool settled()
    {
        const bool none = QTest::qWaitFor([this] { return m_window->pendingCurveCount() == 0; }, 20000);
        QCoreApplication::sendPostedEvents();
        return none;
    }

    CurveData* dataOf(const chartstest::StoredCurve& curve) const
    {
        return m_window->getCurveData(CurveWindowDB::curveKey(curve.first, curve.second));
    }

    std::unique_ptr<CurveWindowDB> m_window;
};

TEST_F(CurveWindowDBTest, ConstructionBuildsTheSyncControlsDisabled)
{
    EXPECT_EQ(m_window->nbCurvesLabel()->text(), QCoreApplication::translate("QObject", "DCT_MOT_NB_CURVES"));
    EXPECT_EQ(int(m_window->nbCurvesLabel()->alignment()), 134);
    QComboBox* combo = m_window->syncPointComboBox();
    EXPECT_EQ(combo->objectName(), QStringLiteral("SyncPointComboBox"));
    ASSERT_EQ(combo->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(combo->itemData(i, Qt::UserRole).toInt(), i);
    EXPECT_EQ(combo->itemText(3), QCoreApplication::translate("CurveWindowDB", "DCT_MOT_ANGLE_THRESHOLD"));
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(combo->isEditable());
    EXPECT_FALSE(m_window->syncWarningButton()->isEnabled());
}

// Per case: what the result record says of its PSet, whether the curve is shown, the warning, whether the curve
// data has steps (only a PSet read gives it steps).
TEST_F(CurveWindowDBTest, LoadsACurveWithItsPsetWithoutOneAndWithOneNotStored)
{
    struct Case {
        const char* name;
        int psetKind; // 0 the stored PSet, 1 no PSet GUID, 2 a PSet GUID that is not stored
        int warning;
    };
    const Case cases[] = {{"stored PSet", 0, 0}, {"no PSet", 1, 2}, {"PSet not stored", 2, 2}};
    // The curves cut at two separators, under a PSet of three steps.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(restorePset(m_curves.at(i).result, 3));
        ASSERT_TRUE(restoreCurve(m_curves.at(i), 40, {10, 20}));
    }
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chartstest::StoredCurve curve = m_curves.at(index++);
        if (c.psetKind == 1) {
            curve.result.psetGuid.clear();
        } else if (c.psetKind == 2) {
            curve.result.psetGuidSecondPart ^= 0x77;
            curve.result.psetGuid = StoredGuid::text(curve.result.psetGuidFirstPart, curve.result.psetGuidSecondPart);
        }
        const Loaded loaded = load(curve);
        EXPECT_TRUE(loaded.queued);
        ASSERT_TRUE(loaded.answered);
        EXPECT_TRUE(loaded.shown);
        EXPECT_EQ(loaded.warnings, QList<int>{c.warning});
        CurveData* data = dataOf(curve);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->m_bLoaded);
        EXPECT_EQ(data->m_strName, QString::number(curve.result.resNum));
        // The curve data's own GUID text is the window's key.
        EXPECT_EQ(data->m_strCurveGUID, CurveWindowDB::curveKey(curve.first, curve.second));
        EXPECT_EQ(data->getStepNumbers(), c.psetKind == 0 ? QList<int>({0, 1, 2}) : QList<int>());
        EXPECT_NE(data->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1), nullptr);
        EXPECT_TRUE(m_window->getResultDataMap().contains(CurveWindowDB::curveKey(curve.first, curve.second)));
    }
    EXPECT_EQ(m_window->getCurveDataMap().size(), 3);
    EXPECT_EQ(m_window->pendingCurveCount(), 0);
}

TEST_F(CurveWindowDBTest, PsetMarkupGivenOrEmpty)
{
    QSignalSpy warnings(m_window.get(), &CurveWindow::selectWarning);
    QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
    const chartstest::StoredCurve& curve = m_curves.first();
    EXPECT_TRUE(m_window->createCurveData(curve.first, curve.second, curve.result, QString(), 1, -1));
    ASSERT_TRUE(created.wait(10000));
    EXPECT_EQ(warnings.takeFirst().at(0).toInt(), 2);
    EXPECT_TRUE(dataOf(curve)->getStepNumbers().isEmpty());
}

TEST_F(CurveWindowDBTest, CurveNotStoredGivesWarningZeroAndNoCurveData)
{
    chartstest::StoredCurve missing = m_curves.first();
    missing.second ^= 0x1234;
    const Loaded loaded = load(missing);
    ASSERT_TRUE(loaded.answered);
    EXPECT_FALSE(loaded.shown);
    EXPECT_EQ(loaded.warnings, QList<int>{0});
    EXPECT_TRUE(m_window->getCurveDataMap().isEmpty());
    EXPECT_FALSE(m_window->isCurveDataAvailable(missing.first, missing.second));
    EXPECT_TRUE(m_window->isCurveDataAvailable(m_curves.last().first, m_curves.last().second));
}

TEST_F(CurveWindowDBTest, ACurveShownAlreadyIsNotReadAgain)
{
    const chartstest::StoredCurve& curve = m_curves.first();
    ASSERT_TRUE(load(curve).shown);
    CurveData* data = dataOf(curve);
    QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
    QSignalSpy warnings(m_window.get(), &CurveWindow::selectWarning);
    EXPECT_TRUE(m_window->createCurveData(curve.first, curve.second, curve.result, 1, 5));
    // By its text too, in the key's form or in lower case.
    const QString key = CurveWindowDB::curveKey(curve.first, curve.second);
    EXPECT_TRUE(m_window->createCurveData(key.toLower(), curve.result, 1, 5));
    EXPECT_EQ(m_window->pendingCurveCount(), 0);
    ASSERT_TRUE(settled());
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(warnings.count(), 0);
    EXPECT_EQ(dataOf(curve), data);
    EXPECT_TRUE(m_window->isCurveDataAvailable(key));
}

TEST_F(CurveWindowDBTest, LatestRequestWinsAndDroppedRequestsAreIgnored)
{
    const chartstest::StoredCurve& curve = m_curves.first();
    QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
    // Two requests for one curve before any reply is handled: the curve data is built once, from the second.
    m_window->createCurveData(curve.first, curve.second, curve.result, 1, 1);
    m_window->createCurveData(curve.first, curve.second, curve.result, 1, 3);
    ASSERT_TRUE(settled());
    EXPECT_EQ(created.count(), 1);
    ASSERT_NE(dataOf(curve), nullptr);
    EXPECT_EQ(dataOf(curve)->m_iColorIndex, 3);

    // Emptied before the reply comes, in each of the ways, or another results database: nothing comes back
    // into the emptied window.
    struct Way {
        const char* name;
        std::function<void(CurveWindowDB&)> empty;
    };
    const Way ways[] = {
        {"resetAndClearCurves", [](CurveWindowDB& window) { window.resetAndClearCurves(); }},
        {"RemoveAllCurves", [](CurveWindowDB& window) { window.RemoveAllCurves(); }},
        {"clearCurves", [](CurveWindowDB& window) { window.clearCurves(); }},
        {"resetWindow", [](CurveWindowDB& window) { window.resetWindow(); }},
        {"RemoveAllCurves through the base window",
         [](CurveWindowDB& window) { static_cast<CurveWindow&>(window).RemoveAllCurves(); }},
        {"clearCurves through the base window",
         [](CurveWindowDB& window) { static_cast<CurveWindow&>(window).clearCurves(); }},
        {"another database", [](CurveWindowDB&) { emit Datas::getInstance()->dataBaseChange(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        created.clear();
        m_window->createCurveData(m_curves.at(2).first, m_curves.at(2).second, m_curves.at(2).result, 1, -1);
        way.empty(*m_window);
        ASSERT_TRUE(settled());
        EXPECT_EQ(created.count(), 0);
        EXPECT_TRUE(m_window->getCurveDataMap().isEmpty());
    }
    // A new request after them is read.
    m_window->createCurveData(m_curves.at(2).first, m_curves.at(2).second, m_curves.at(2).result, 1, -1);
    ASSERT_TRUE(created.wait(10000));
    EXPECT_EQ(m_window->getCurveDataMap().keys(),
              QStringList{CurveWindowDB::curveKey(m_curves.at(2).first, m_curves.at(2).second)});
}

// Another program (the sqlite3 shell) holds the results file when a curve is asked for: the window tells the wait
// above the viewer while it lasts, and no curve comes meanwhile. Let go, the note goes and the curve is shown
// as without the hold; dropped while it waits, the note goes at once and the read ends with the file still held.
TEST_F(CurveWindowDBTest, AReadWaitingForAFileAnotherProgramHoldsIsToldUntilItEnds)
{
    const chartstest::StoredCurve& curve = m_curves.first();
    QLabel* note = m_window->heldFileLabel();
    ASSERT_NE(note, nullptr);
    // The note as the user sees it, on the shown window (wide enough for its toolbars).
    m_window->resize(1200, 700);
    m_window->show();
    const auto told = [&] { return note->isVisible(); };
    EXPECT_FALSE(told());
    // The hold outlasts the wait only when the test lets go, however loaded the machine.
    apptest::BusyTimeoutScope timeout(600000);
    for (const bool dropped : {true, false}) {
        SCOPED_TRACE(dropped ? "dropped while it waits" : "let go");
        QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
        shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.held()) << lock.said();
        ASSERT_TRUE(m_window->createCurveData(curve.first, curve.second, curve.result, 1, -1));
        ASSERT_TRUE(QTest::qWaitFor(told, 20000));
        EXPECT_EQ(note->text(), LoadingWheel::heldFileText());
        EXPECT_EQ(created.count(), 0);
        EXPECT_EQ(dataOf(curve), nullptr);
        if (dropped) {
            m_window->cancelPendingCurves();
            EXPECT_FALSE(told());
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->pendingCurveCount() == 0; }, 20000));
            QTest::qWait(50);
            EXPECT_FALSE(told());
            EXPECT_EQ(created.count(), 0);
            ASSERT_TRUE(lock.release());
            continue;
        }
        ASSERT_TRUE(lock.release());
        ASSERT_TRUE(created.count() > 0 || created.wait(20000));
        EXPECT_TRUE(created.at(0).at(1).toBool());
        EXPECT_FALSE(told());
        ASSERT_NE(dataOf(curve), nullptr);
        EXPECT_TRUE(dataOf(curve)->isLoaded());
    }
}

// The hold outlasts the busy time-out: the read fails, and the note's line says so (not the wait any more) until
// the curve is asked for again; that request reads it once the file is free.
TEST_F(CurveWindowDBTest, AReadFailingOnAFileHeldPastTheTimeOutIsToldUntilTheCurveIsAskedForAgain)
{
    const chartstest::StoredCurve& curve = m_curves.first();
    QLabel* note = m_window->heldFileLabel();
    m_window->resize(1200, 700);
    m_window->show();
    const QString failed = QCoreApplication::translate("CurveWindowDB", "DCT_MOT_CURVE_NOT_READ_DATABASE_LOCKED");
    {
        apptest::BusyTimeoutScope timeout(1000);
        shelltest::ExclusiveLock lock(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(lock.held()) << lock.said();
        QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
        ASSERT_TRUE(m_window->createCurveData(curve.first, curve.second, curve.result, 1, -1));
        ASSERT_TRUE(created.count() > 0 || created.wait(60000));
        EXPECT_FALSE(created.at(0).at(1).toBool());
        EXPECT_EQ(dataOf(curve), nullptr);
        EXPECT_TRUE(m_window->tellsHeldFailure());
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), failed);
        ASSERT_TRUE(lock.release());
    }
    const Loaded again = load(curve);
    ASSERT_TRUE(again.answered);
    EXPECT_TRUE(again.shown);
    EXPECT_FALSE(m_window->tellsHeldFailure());
    EXPECT_FALSE(note->isVisible());
}

// Another program holds the results file and lets it go with the curves' table dropped: the read that waited fails
// on the missing table, not on the hold, and the note's line does not say that the database stayed locked.
TEST_F(CurveWindowDBTest, AReadFailingOtherwiseAfterItsWaitIsNotToldAsAFileHeld)
{
    const chartstest::StoredCurve& curve = m_curves.first();
    QLabel* note = m_window->heldFileLabel();
    m_window->resize(1200, 700);
    m_window->show();
    // The hold outlasts the wait only when the test lets go, however loaded the machine.
    apptest::BusyTimeoutScope timeout(600000);
    apptest::OtherProgramTransaction drop(Datas::getInstance()->getDatabaseLocation(),
                                          {QStringLiteral("DROP TABLE CurvesResults_table")},
                                          QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(drop.inside()) << drop.said();
    QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
    ASSERT_TRUE(m_window->createCurveData(curve.first, curve.second, curve.result, 1, -1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return note->isVisible(); }, 20000));
    ASSERT_TRUE(drop.end(QStringLiteral("COMMIT"))) << drop.said();
    ASSERT_TRUE(created.count() > 0 || created.wait(20000));
    EXPECT_FALSE(created.at(0).at(1).toBool());
    EXPECT_EQ(dataOf(curve), nullptr);
    EXPECT_FALSE(m_window->tellsHeldFailure());
    EXPECT_FALSE(note->isVisible()) << note->text().toStdString();
}

// The key of a curve splits back into its halves, also where the hexadecimal text of a half has leading zeros
// (which the in-memory join drops, so that its text splits into other halves).
TEST(CurveWindowDBKey, SplitsBackIntoTheHalves)
{
    struct Case {
        quint64 first;
        quint64 second;
    };
    const Case cases[] = {{0x0123456789abcdefULL, 0xfedcba9876543210ULL},
                          {0x1ULL, 0x2ULL},
                          {0xffffffffffffffffULL, 0x00000000000000ffULL},
                          {0x8000000000000000ULL, 0x0ULL}};
    for (const Case& c : cases) {
        const QString key = CurveWindowDB::curveKey(c.first, c.second);
        EXPECT_EQ(key.size(), 32) << key.toStdString();
        EXPECT_EQ(key, key.toUpper());
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(key, first, second);
        EXPECT_EQ(first, c.first) << key.toStdString();
        EXPECT_EQ(second, c.second) << key.toStdString();
    }
}

TEST_F(CurveWindowDBTest, TextFormShowsTheCurveUnderItsKey)
{
    const chartstest::StoredCurve& curve = m_curves.at(1);
    ASSERT_TRUE(restorePset(curve.result, 3));
    ASSERT_TRUE(restoreCurve(curve, 40, {10, 20}));
    const QString key = CurveWindowDB::curveKey(curve.first, curve.second);
    QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
    QSignalSpy warnings(m_window.get(), &CurveWindow::selectWarning);
    EXPECT_TRUE(m_window->createCurveData(key.toLower(), curve.result, 1, -1));
    ASSERT_TRUE(created.wait(10000));
    EXPECT_EQ(created.at(0).at(0).toString(), key);
    EXPECT_EQ(warnings.at(0).at(0).toInt(), 0);
    ASSERT_NE(m_window->getCurveData(key), nullptr);
    EXPECT_FALSE(m_window->getCurveData(key)->getStepNumbers().isEmpty());
}

// Adds a marker at x (y 1) to the item under a registry key of the marker's identifier name.
void addSyncMarker(CurveItem* item, const char* name, double x, int index)
{
    auto* marker = new AxisPlotMarker();
    marker->setValue(x, 1.0);
    item->addMarker(QString::fromLatin1(name) + QStringLiteral(";%1;0").arg(index), marker, true);
}

TEST_F(CurveWindowDBTest, AlignsTwoCurvesOnTheirMotorStopMarkers)
{
    const chartstest::StoredCurve& a = m_curves.at(0);
    const chartstest::StoredCurve& b = m_curves.at(2);
    // Without markers nothing is offered, and the warning button tells why (the made curves carry markers).
    ASSERT_TRUE(restoreCurve(m_curves.at(4), 60, {}));
    ASSERT_TRUE(restoreCurve(m_curves.at(6), 60, {}));
    ASSERT_TRUE(load(m_curves.at(4)).shown);
    ASSERT_TRUE(load(m_curves.at(6)).shown);
    m_window->checkSyncAvailability();
    EXPECT_EQ(m_window->syncPointComboBox()->count(), 1);
    EXPECT_FALSE(m_window->syncPointComboBox()->isEnabled());
    EXPECT_TRUE(m_window->syncWarningButton()->isEnabled());
    m_window->resetAndClearCurves();

    // The curves as recorded: motor stop (monitoring marker 34) at angle 35 and 50, angle threshold (5) at 20
    // and 30, no torque peak.
    ASSERT_TRUE(restoreCurve(a, 60, {}, {{35, 34}, {20, 5}}));
    ASSERT_TRUE(restoreCurve(b, 60, {}, {{50, 34}, {30, 5}}));
    ASSERT_TRUE(load(a).shown);
    ASSERT_TRUE(load(b).shown);
    ASSERT_EQ(m_window->getCurveIndex(), 0);
    CurveItem* itemA = dataOf(a)->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    CurveItem* itemB = dataOf(b)->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    ASSERT_NE(itemA, nullptr);
    ASSERT_NE(itemB, nullptr);
    ASSERT_EQ(dataOf(a)->getCurveItem(CURVE_ADDITIONAL_TORQUE_BY_ANGLE, -1), nullptr);
    ASSERT_NE(itemA->findLastMarker(QStringLiteral("mntrMarker_MSTOP")), nullptr);
    m_window->checkSyncAvailability();
    QComboBox* combo = m_window->syncPointComboBox();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemData(1, Qt::UserRole).toInt(), 1);
    EXPECT_EQ(combo->itemData(2, Qt::UserRole).toInt(), 3);
    EXPECT_EQ(combo->itemText(2), QCoreApplication::translate("CurveWindowDB", "DCT_MOT_ANGLE_THRESHOLD"));
    EXPECT_TRUE(combo->isEnabled());
    // The markers are found on every item: no findings (the last check is the angle threshold's).
    EXPECT_FALSE(m_window->syncWarningButton()->isEnabled());

    // Motor stop: the first moves right by 50 - 35, onto the second's.
    combo->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(itemA->getHoryzontalOffset(), 15.0);
    EXPECT_DOUBLE_EQ(itemB->getHoryzontalOffset(), 0.0);
    // The item of value 3 is at position 2: the value decides.
    combo->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(itemA->getHoryzontalOffset(), 10.0);
    EXPECT_DOUBLE_EQ(itemB->getHoryzontalOffset(), 0.0);
    // No argument: kind 0, every curve unshifted.
    m_window->onChangeSyncMarker();
    EXPECT_DOUBLE_EQ(itemA->getHoryzontalOffset(), 0.0);
    m_window->onChangeSyncMarker(1);
    EXPECT_DOUBLE_EQ(itemA->getHoryzontalOffset(), 15.0);
    // Back to no synchronisation; the controls are offered again.
    m_window->resetChangeSyncMarker();
    EXPECT_DOUBLE_EQ(itemA->getHoryzontalOffset(), 0.0);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(combo->isEnabled());
    // A change of view ends it too: the items of the view shown then are unshifted (those of the view left
    // are when it is shown again).
    m_window->onChangeSyncMarker(1);
    m_window->setCurveIndex(2);
    EXPECT_EQ(combo->currentIndex(), 0);
    m_window->setCurveIndex(0);
    EXPECT_DOUBLE_EQ(itemA->getHoryzontalOffset(), 0.0);

    m_window->resetSyncControls();
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(m_window->syncWarningButton()->isEnabled());
    EXPECT_FALSE(m_window->syncChecker()->hasFindings());
}

TEST_F(CurveWindowDBTest, ASingleItemIsUnshiftedAndNotRebuilt)
{
    const chartstest::StoredCurve& a = m_curves.at(0);
    ASSERT_TRUE(load(a).shown);
    CurveItem* item = dataOf(a)->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    ASSERT_NE(item, nullptr);
    addSyncMarker(item, "mntrMarker_MSTOP", 3.5, 3);
    item->setPositionOffset(2.0, 0.0);
    m_window->onChangeSyncMarker(1);
    // One item: its shift removed, the zoomers deleted, nothing put back.
    EXPECT_DOUBLE_EQ(item->getHoryzontalOffset(), 0.0);
    EXPECT_TRUE(m_window->getChartViewer()->zoomers().isEmpty());
}

TEST_F(CurveWindowDBTest, CurvesAddedOneByOneLeaveNoAxisBehindWhenRemoved)
{
    // Each added curve re-adds the items shown before it while the alignment is reset; the viewer must still
    // count every item once, so that removing the curves takes their axes away.
    ASSERT_TRUE(load(m_curves.at(0)).shown);
    ASSERT_TRUE(load(m_curves.at(2)).shown);
    ASSERT_TRUE(load(m_curves.at(4)).shown);
    ChartViewer* viewer = m_window->getChartViewer();
    CurveItem* item = dataOf(m_curves.at(0))->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    ASSERT_NE(item, nullptr);
    const int yAxis = item->chartYAxis();
    EXPECT_EQ(viewer->titleTable(yAxis).itemCount(), 3);
    m_window->RemoveAllCurves();
    EXPECT_TRUE(viewer->titleTable(yAxis).isEmpty());
    EXPECT_FALSE(viewer->axisEnabled(yAxis));
}

TEST_F(CurveWindowDBTest, UndockingWithoutParentOnlyLogs)
{
    m_window->onUndockTriggered(true);
    m_window->onUndockTriggered(false);
    SUCCEED();
}

} // namespace curvewindowdbtest
