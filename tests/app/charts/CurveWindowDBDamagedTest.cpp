// CurveWindowDB over stored curves whose records are damaged in a real results database (random bytes, cut short,
// empty, NULL, a header claiming more than a curve can be, bytes that expand but are no curve, a value of 64 MiB):
// none of them is reported shown, the user gets one warning naming the results whose curves could not be read
// (however many were asked for together, after their replies, also when the last read fails), a sound curve asked
// for with them is shown, and the 64 MiB value is refused unread (the process's peak memory hardly moves).
#include "StoredCurvesFixture.h"

#include "DamagedStoredValues.h"
#include "PeakMemory.h"
#include "RecordingAsker.h"
#include "SanitizedBuild.h"

#include "charts/CurveData.h"
#include "charts/CurveWindowDB.h"
#include "charts/CurveWindowDBWorker.h"
#include "serialization/factory/SerializerFactory.h"
#include "widgets/AppContext.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace curvewindowdbdamagedtest {

using apptest::peakKiB;
using apptest::resetPeak;

class CurveWindowDBDamagedTest : public StoredCurvesFixture {
protected:
    void SetUp() override
    {
        StoredCurvesFixture::SetUp();
        if (HasFatalFailure())
            return;
        SerializerFactory::ensureInstance();
        AppContext::setUserAsker(&m_asker);
        m_window = std::make_unique<CurveWindowDB>(nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        AppContext::setUserAsker(nullptr);
        StoredCurvesFixture::TearDown();
    }

    bool store(const chartstest::StoredCurve& curve, const QByteArray& value) const
    {
        return update(QStringLiteral("UPDATE CurvesResults_table SET curve_markup=:markup WHERE "
                                     "curve_GUIDFirstPart=:first AND curve_GUIDSecondPart=:second"),
                      value, curve.first, curve.second);
    }
    static bool damage(const chartstest::StoredCurve& curve, const apptest::DamagedStoredValue& damage)
    {
        return apptest::storeDamage(
            Datas::getInstance()->getDatabaseLocation(), QStringLiteral("CurvesResults_table"),
            QStringLiteral("curve_markup"),
            QStringLiteral("curve_GUIDFirstPart='%1' AND curve_GUIDSecondPart='%2'").arg(curve.first).arg(curve.second),
            damage);
    }

    // Asks for the curves together (some of them damaged) and waits until each is answered and the warning has
    // come; the curves shown among them.
    QList<bool> askTogether(const QList<chartstest::StoredCurve>& curves)
    {
        QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
        // The warnings already given when each reply came: none, the warning follows the replies it names.
        QList<int> warningsAtReply;
        QObject receiver;
        QObject::connect(m_window.get(), &CurveWindowDB::sg_curveDataCreated, &receiver,
                         [this, &warningsAtReply] { warningsAtReply << m_asker.warnings.size(); });
        for (const chartstest::StoredCurve& curve : curves)
            m_window->createCurveData(curve.first, curve.second, curve.result, 1, -1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return created.count() >= curves.size(); }, 20000)) << created.count();
        // Queued behind the last reply; one that came before a reply shows in warningsAtReply.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_asker.warnings.isEmpty(); }, 20000));
        EXPECT_EQ(warningsAtReply, QVector<int>(curves.size(), 0).toList());
        QList<bool> shown;
        for (const chartstest::StoredCurve& curve : curves) {
            const QString key = CurveWindowDB::curveKey(curve.first, curve.second);
            bool answered = false;
            bool wasShown = false;
            for (const QList<QVariant>& arguments : created)
                if (arguments.at(0).toString() == key) {
                    answered = true;
                    wasShown = arguments.at(1).toBool();
                }
            EXPECT_TRUE(answered) << key.toStdString();
            shown << wasShown;
        }
        return shown;
    }

    static QString expectedWarning(const QStringList& results)
    {
        return QCoreApplication::translate("CurveWindowDB", "DCT_MOT_CURVE") + QStringLiteral(": ")
               + QCoreApplication::translate("CurveWindowDB", "DCT_MOT_CURVES_NOT_READ_PERCENT1")
                     .arg(results.join(QStringLiteral(", ")));
    }

    RecordingAsker m_asker;
    std::unique_ptr<CurveWindowDB> m_window;
};

// One damage at a time, asked for with a sound curve: the damaged one is not shown and named, the sound one shown.
TEST_F(CurveWindowDBDamagedTest, EachDamagedRecordIsNamedOnceAndNotShown)
{
    const chartstest::StoredCurve sound = m_curves.first();
    const chartstest::StoredCurve damaged = m_curves.last();
    ASSERT_NE(sound.result.resNum, damaged.result.resNum);
    QByteArray sane;
    {
        Curve curve;
        curvedatatest::fillCurve(curve, 50);
        sane = qCompress(curvedatatest::binaryOf(curve), 9);
    }
    const QVector<apptest::DamagedStoredValue> damages = apptest::damagedStoredValues(sane);
    ASSERT_EQ(damages.size(), 7);
    for (const apptest::DamagedStoredValue& d : damages) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(damage(damaged, d));
        m_window->RemoveAllCurves();
        m_asker.warnings.clear();
        ASSERT_TRUE(resetPeak());
        const qint64 before = peakKiB();
        const QList<bool> shown = askTogether({sound, damaged});
        const qint64 grown = peakKiB() - before;
        EXPECT_EQ(shown, (QList<bool>{true, false}));
        EXPECT_EQ(m_asker.warnings, QStringList{expectedWarning({QString::number(damaged.result.resNum)})});
        EXPECT_EQ(m_window->getCurveDataMap().keys(), QStringList{CurveWindowDB::curveKey(sound.first, sound.second)});
        EXPECT_TRUE(m_window->unreadableResults().isEmpty());
        // A value larger than any curve never leaves the file: far less than its 64 MiB is taken (the memory of a
        // sanitized build, its shadow memory growing with every thread, is not the program's).
        if (!kSanitizedBuild) {
            EXPECT_LT(grown, 16 * 1024) << "KiB";
        }
    }
}

// Every stored curve but the first damaged, all asked for at once (as the curves column's header box asks):
// one warning names each of their results once.
TEST_F(CurveWindowDBDamagedTest, ManyDamagedRecordsAskedTogetherGiveOneWarning)
{
    QList<chartstest::StoredCurve> curves;
    QStringList results;
    for (int i = 0; i < m_curves.size(); ++i) {
        curves << m_curves.at(i);
        if (i == 0)
            continue;
        ASSERT_TRUE(store(m_curves.at(i), QByteArray("\x00\x00\x10\x00 damaged", 12)));
        const QString result = QString::number(m_curves.at(i).result.resNum);
        if (!results.contains(result))
            results << result;
    }
    ASSERT_GE(results.size(), 2);
    const QList<bool> shown = askTogether(curves);
    QList<bool> expected;
    for (int i = 0; i < curves.size(); ++i)
        expected << (i == 0);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(m_asker.warnings, QStringList{expectedWarning(results)});
    EXPECT_EQ(m_window->getCurveDataMap().size(), 1);

    // Emptied before the replies come: the user's question is gone, and so is its warning.
    m_asker.warnings.clear();
    QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
    for (int i = 1; i < curves.size(); ++i)
        m_window->createCurveData(curves.at(i).first, curves.at(i).second, curves.at(i).result, 1, -1);
    m_window->RemoveAllCurves();
    QTest::qWait(500);
    EXPECT_TRUE(m_asker.warnings.isEmpty()) << m_asker.warnings.join(QLatin1Char('|')).toStdString();
}

// A damaged curve answered first, then a read that fails (the curve table gone): the damaged one is still named.
TEST_F(CurveWindowDBDamagedTest, AFailedReadAfterADamagedOneStillGivesTheWarning)
{
    const chartstest::StoredCurve damaged = m_curves.last();
    const chartstest::StoredCurve other = m_curves.first();
    ASSERT_TRUE(store(damaged, QByteArray("\x00\x00\x10\x00 damaged", 12)));
    auto* worker = m_window->findChild<CurveWindowDBWorker*>();
    ASSERT_NE(worker, nullptr);
    // On the worker thread, as the damaged curve's reply leaves and before the other is read.
    const QString location = Datas::getInstance()->getDatabaseLocation();
    QObject::connect(worker, &CurveWindowDBWorker::sg_curveRead, [&](const CurveWindowDBWorker::Reply& reply) {
        if (reply.request.curveFirst == damaged.first && reply.request.curveSecond == damaged.second)
            apptest::runSql(location, {QStringLiteral("ALTER TABLE CurvesResults_table RENAME TO CurvesResults_gone")});
    });
    const QList<bool> shown = askTogether({damaged, other});
    EXPECT_EQ(shown, (QList<bool>{false, false}));
    EXPECT_EQ(m_asker.warnings, QStringList{expectedWarning({QString::number(damaged.result.resNum)})});
}

// The largest curve a record can hold (every buffer entry counted, both sensors, long texts) stays well inside the
// bounds the window reads with.
TEST(CurveWindowDBBounds, TheLargestCurveRecordFitsWithRoomToSpare)
{
    curvedatatest::ensureModelClasses();
    Curve curve;
    curvedatatest::fillCurve(curve, static_cast<int>(Curve::kBufferSize), curvedatatest::rampSample, true);
    const OMString text(std::string(255, 'x').c_str());
    curve.setSComment(text);
    curve.setSToolComment(text);
    curve.setSToolModel(text);
    curve.setSToolSerialNumber(text);
    curve.setSToolManufacturerName(text);
    curve.setSTighteningStationComment(text);
    curve.setSTighteningStationName(text);
    curve.setSVIN(text);
    const QByteArray binary = curvedatatest::binaryOf(curve);
    const QByteArray stored = qCompress(binary, 9);
    EXPECT_LT(binary.size() * 10, int(CurveWindowDBWorker::kMaxCurveBytes)) << binary.size();
    EXPECT_LT(stored.size() * 10, int(CurveWindowDBWorker::kMaxStoredCurveBytes)) << stored.size();
}

} // namespace curvewindowdbdamagedtest
