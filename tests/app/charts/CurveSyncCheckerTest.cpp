// CurveSyncChecker over curve data read from a results database made by ResultsDatabaseMaker (through the
// database curve window): the steps check (reference, other steps listed, a missing curve data, a lone curve),
// the event-marker check per kind and view (labels in the table's order, kind 0, unknown kinds and views), and
// the warning text and box.
#include "StoredCurvesFixture.h"

#include "charts/AxisPlotMarker.h"
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveSyncChecker.h"
#include "charts/CurveWindowDB.h"
#include "serialization/factory/SerializerFactory.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace curvesynccheckertest {

// A text of the checker as the language in use gives it.
QString checkerText(const char* key)
{
    return QCoreApplication::translate("CurveSyncChecker", key);
}

class CurveSyncCheckerTest : public StoredCurvesFixture {
protected:
    void SetUp() override
    {
        StoredCurvesFixture::SetUp();
        SerializerFactory::ensureInstance();
        m_window = std::make_unique<CurveWindowDB>(nullptr);
        // Four results, the curves made with the model: the first, third and fourth with their PSet, cut into
        // steps at two separators (the fourth at one), the second without a PSet.
        for (int i : {0, 4, 6})
            ASSERT_TRUE(restorePset(m_curves.at(i).result, 3));
        ASSERT_TRUE(restoreCurve(m_curves.at(0), 40, {10, 20}));
        ASSERT_TRUE(restoreCurve(m_curves.at(2), 40, {10, 20}));
        ASSERT_TRUE(restoreCurve(m_curves.at(4), 40, {10, 20}));
        ASSERT_TRUE(restoreCurve(m_curves.at(6), 40, {10}));
        m_a = load(m_curves.at(0), true);
        m_b = load(m_curves.at(2), false);
        m_c = load(m_curves.at(4), true);
        m_d = load(m_curves.at(6), true);
        ASSERT_NE(m_a, nullptr);
        ASSERT_NE(m_b, nullptr);
        ASSERT_NE(m_c, nullptr);
        ASSERT_NE(m_d, nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        StoredCurvesFixture::TearDown();
    }

    CurveData* load(const chartstest::StoredCurve& stored, bool withPset)
    {
        chartstest::StoredCurve curve = stored;
        if (!withPset)
            curve.result.psetGuid.clear();
        QSignalSpy created(m_window.get(), &CurveWindowDB::sg_curveDataCreated);
        m_window->createCurveData(curve.first, curve.second, curve.result, 1, -1);
        if (!created.wait(10000))
            return nullptr;
        return m_window->getCurveData(CurveWindowDB::curveKey(curve.first, curve.second));
    }

    static void addMarker(CurveItem* item, const char* name, double x)
    {
        auto* marker = new AxisPlotMarker();
        marker->setValue(x, 1.0);
        item->addMarker(QString::fromLatin1(name) + QStringLiteral(";7;0"), marker, true);
    }

    std::unique_ptr<CurveWindowDB> m_window;
    CurveData* m_a = nullptr;
    CurveData* m_b = nullptr;
    CurveData* m_c = nullptr;
    CurveData* m_d = nullptr;
};

TEST_F(CurveSyncCheckerTest, StepsCheck)
{
    const QList<int> steps = m_a->getStepNumbers();
    ASSERT_GE(steps.size(), 2) << steps.size();
    ASSERT_EQ(m_d->getStepNumbers().size(), steps.size() - 1);
    ASSERT_TRUE(m_b->getStepNumbers().isEmpty());
    ASSERT_EQ(m_c->getStepNumbers(), steps);
    struct Case {
        const char* name;
        QMap<QString, CurveData*> curves;
        bool passes;
        QStringList listed;
        QString message;
    };
    const QString a = m_a->m_strName;
    const QString b = m_b->m_strName;
    const Case cases[] = {
        {"empty map", {}, true, {}, QString()},
        // A lone curve data is compared with an empty reference: with steps it fails, without it passes.
        {"lone with steps", {{QStringLiteral("1"), m_a}}, false, {a}, QString()},
        {"lone without steps", {{QStringLiteral("1"), m_b}}, true, {}, QString()},
        // The longest list is the reference, wherever it stands.
        {"fewer steps second", {{QStringLiteral("1"), m_a}, {QStringLiteral("2"), m_b}}, false, {b}, QString()},
        {"fewer steps first", {{QStringLiteral("1"), m_b}, {QStringLiteral("2"), m_a}}, false, {b}, QString()},
        {"same steps", {{QStringLiteral("1"), m_a}, {QStringLiteral("2"), m_c}}, true, {}, QString()},
        {"one step fewer",
         {{QStringLiteral("1"), m_d}, {QStringLiteral("2"), m_a}, {QStringLiteral("3"), m_c}},
         false,
         {m_d->m_strName},
         QString()},
        // A missing curve data stops the walk; what was listed before stays.
        {"missing curve data",
         {{QStringLiteral("1"), m_b},
          {QStringLiteral("2"), m_a},
          {QStringLiteral("3"), nullptr},
          {QStringLiteral("4"), m_c}},
         false,
         {b},
         QStringLiteral("Missing curveData.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveSyncChecker checker(m_window.get());
        EXPECT_EQ(checker.checkStepsConsistancy(c.curves), c.passes);
        EXPECT_EQ(checker.resultsWithOtherSteps(), c.listed);
        EXPECT_EQ(checker.stepsMessage(), c.message);
        EXPECT_EQ(checker.hasFindings(), !c.listed.isEmpty() || !c.message.isEmpty());
    }

    // Names stay across failed checks until a check passes or the findings are reset.
    CurveSyncChecker checker(m_window.get());
    checker.checkStepsConsistancy({{QStringLiteral("1"), m_a}, {QStringLiteral("2"), m_b}});
    checker.checkStepsConsistancy({{QStringLiteral("1"), m_c}, {QStringLiteral("2"), m_b}});
    EXPECT_EQ(checker.resultsWithOtherSteps(), QStringList({b, b}));
    EXPECT_TRUE(checker.checkStepsConsistancy({{QStringLiteral("1"), m_a}, {QStringLiteral("2"), m_c}}));
    EXPECT_TRUE(checker.resultsWithOtherSteps().isEmpty());
    checker.checkStepsConsistancy({{QStringLiteral("1"), m_a}, {QStringLiteral("2"), nullptr}});
    EXPECT_TRUE(checker.hasFindings());
    checker.resetFindings();
    EXPECT_FALSE(checker.hasFindings());
}

TEST_F(CurveSyncCheckerTest, EventMarkersCheck)
{
    CurveItem* itemA = m_a->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    CurveItem* itemB = m_b->getCurveItem(CURVE_TORQUE_BY_ANGLE, -1);
    ASSERT_NE(itemA, nullptr);
    ASSERT_NE(itemB, nullptr);
    ASSERT_EQ(m_a->getCurveItem(CURVE_ADDITIONAL_TORQUE_BY_ANGLE, -1), nullptr);
    addMarker(itemA, "mntrMarker_MSTOP", 3.0);
    addMarker(itemA, "mntrMarker_ATH", 2.0);
    const QString a = m_a->m_strName;
    const QString b = m_b->m_strName;
    const QString stop = checkerText("DCT_MOT_MOTOR_STOP");
    const QString peak = checkerText("DCT_MOT_TORQUE_PEAK");
    const QString threshold = checkerText("DCT_MOT_ANGLE_THRESHOLD");
    const QMap<QString, CurveData*> curves = {
        {QStringLiteral("1"), m_a}, {QStringLiteral("2"), nullptr}, {QStringLiteral("3"), m_b}};
    struct Case {
        const char* name;
        int kind;
        int view;
        bool passes;
        QStringList missing;
    };
    const Case cases[] = {
        {"all kinds, torque by angle",
         -1,
         0,
         false,
         {a + QStringLiteral(" (") + peak + QLatin1Char(')'), b + QStringLiteral(" (") + stop + QStringLiteral(", ")
                                                                  + peak + QStringLiteral(", ") + threshold
                                                                  + QLatin1Char(')')}},
        {"motor stop", 1, 0, false, {b + QStringLiteral(" (") + stop + QLatin1Char(')')}},
        {"torque peak",
         2,
         0,
         false,
         {a + QStringLiteral(" (") + peak + QLatin1Char(')'), b + QStringLiteral(" (") + peak + QLatin1Char(')')}},
        {"none", 0, 0, true, {}},
        {"unknown kind", 4, 0, true, {}},
        {"unknown view", -1, 5, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveSyncChecker checker(m_window.get());
        EXPECT_EQ(checker.checkEventMarkersConsistancy(curves, c.kind, c.view, -1), c.passes);
        EXPECT_EQ(checker.missingMarkers(), c.missing);
    }
    // Every check starts empty: a passing one leaves no findings of an earlier one.
    CurveSyncChecker checker(m_window.get());
    checker.checkEventMarkersConsistancy(curves, 1, 0, -1);
    EXPECT_TRUE(checker.hasFindings());
    EXPECT_TRUE(checker.checkEventMarkersConsistancy(curves, 0, 0, -1));
    EXPECT_FALSE(checker.hasFindings());
    EXPECT_TRUE(checker.checkEventMarkersConsistancy({}, -1, 0, -1));

    // The markers a step's items carry are their own: at a step the whole tightening's do not count.
    const int step = m_a->getStepNumbers().value(0, -1);
    ASSERT_NE(step, -1);
    if (CurveItem* stepItem = m_a->getCurveItem(CURVE_TORQUE_BY_ANGLE, step)) {
        EXPECT_FALSE(checker.checkEventMarkersConsistancy({{QStringLiteral("1"), m_a}}, 1, 0, step));
        addMarker(stepItem, "mntrMarker_MSTOP", 1.0);
        EXPECT_TRUE(checker.checkEventMarkersConsistancy({{QStringLiteral("1"), m_a}}, 1, 0, step));
    }
}

TEST_F(CurveSyncCheckerTest, WarningTextAndBox)
{
    CurveSyncChecker checker(m_window.get());
    EXPECT_EQ(checker.syncWarningText(), QStringLiteral("Error: No Data to display."));
    checker.checkStepsConsistancy({{QStringLiteral("1"), m_a}, {QStringLiteral("2"), m_b}});
    EXPECT_EQ(checker.syncWarningText(),
              checkerText("DCT_MOT_LESS_STEPS_IN_RESULTS") + QLatin1Char('\n') + m_b->m_strName + QStringLiteral(" "));
    checker.resetFindings();
    // A steps message and missing markers, separated by a line break.
    checker.checkStepsConsistancy({{QStringLiteral("1"), nullptr}});
    checker.checkEventMarkersConsistancy({{QStringLiteral("1"), m_b}}, 2, 0, -1);
    const QString text = QStringLiteral("Missing curveData.\n") + checkerText("DCT_MOT_EVENT_MARKERS_MISSING_MSG")
                         + QLatin1Char('\n') + m_b->m_strName + QStringLiteral(" (")
                         + checkerText("DCT_MOT_TORQUE_PEAK") + QStringLiteral(")\n");
    EXPECT_EQ(checker.syncWarningText(), text);

    // The box over the window, modal, with the text; the findings stay.
    QString title;
    bool textShown = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr)
            return;
        title = box->windowTitle();
        for (QLabel* label : box->findChildren<QLabel*>())
            textShown = textShown || label->text() == text;
        box->close();
    });
    checker.displaySyncWarning();
    EXPECT_EQ(title, checkerText("DCT_MOT_SYNCHRONISATION_UNAVAILABLE_DATA_CNST"));
    EXPECT_TRUE(textShown);
    EXPECT_TRUE(checker.hasFindings());
}

} // namespace curvesynccheckertest
