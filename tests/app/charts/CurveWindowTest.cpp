// The curve window with curve data made with the model: its form and toolbar, the three views and the items
// each attaches, the curve filter's check states, the slope and zoom tools with the zoomers of each view, the
// projection line, the removal of curves and the language change.
#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveFilterWdg.h"
#include "charts/CurveItem.h"
#include "charts/CurveMarkerTables.h"
#include "charts/CurveMarkersModel.h"
#include "charts/CurvePointInfoWdg.h"
#include "charts/CurveWindow.h"
#include "charts/CurveWindowForm.h"
#include "charts/SlopeViewer.h"
#include "charts/StepCurveData.h"
#include "charts/Zoomer.h"
#include "settings/Settings.h"
#include "widgets/myComboBoxTree.h"

#include "ChartsTestSupport.h"
#include "LoadedSettings.h"
#include "CurveDataTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QWheelEvent>

#include <qwt_plot_picker.h>

#include <memory>
#include <set>

namespace curvewindowtest {

using curvedatatest::RampSample;
using curvedatatest::SampleMaker;

// A window whose protected parts the tests read.
class TestWindow : public CurveWindow {
public:
    explicit TestWindow(QWidget* parent = nullptr) : CurveWindow(parent) {}
    CurveWindowForm* form() const { return m_pUi; }
    QComboBox* curvesCombo() const { return m_pCurvesComboBox; }
    QComboBox* stepCombo() const { return m_pStepComboBox; }
    QPushButton* filterButton() const { return m_pFilterButton; }
    CurveFilterWdg* filterMenu() const { return m_pCurveFilterWdg; }
    SlopeViewer* slopeViewer() const { return m_pSlopeViewer; }
    // Four types have a case of their own; every other number, 9 included, falls to the default
    // and reads the speed flag. A test should therefore pass 0, 1, 6, 8 or 9 and nothing else,
    // since a wrong number gives no error.
    bool flag(int type) const
    {
        switch (type) {
        case 0:
            return m_bShowAngle;
        case 1:
            return m_bShowTorque;
        case 6:
            return m_bShowTorqueRate;
        case 8:
            return m_bShowCurrent;
        default:
            return m_bShowSpeed;
        }
    }

    // Stores a curve data made from a curve of n samples and shows it, as CurveWindowDB does.
    CurveData* add(const QString& guid, int n, const SampleMaker& make = curvedatatest::rampSample,
                   bool bSecondSensor = false, uint32_t spindle = 0, int resultNumber = 7)
    {
        // The samples go through the binary form, so the window gets data that was built by
        // parsing and not a model object handed over directly.
        Curve curve;
        curvedatatest::fillCurve(curve, n, make, bSecondSensor, spindle);
        auto* data = new CurveData(QString::number(resultNumber), curvedatatest::binaryOf(curve), QString(), 0, 0,
                                   bSecondSensor ? SECOND_SENSOR_DISPLAYED : SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED,
                                   0.0, nullptr, 0);
        // The entry has to be in the map before addCurve() runs, because this overload gets the
        // GUID and the result only and has no other way to reach the data.
        curveDataMap().insert(guid, data);
        ResultDataStruct result;
        result.resNum = resultNumber;
        result.spindle = static_cast<int>(spindle);
        // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(addCurve(guid, result));
        return data;
    }
};

// The curve types of the curve items attached to the viewer, and those of them shown.
std::set<int> attachedTypes(ChartViewer* viewer, bool bShownOnly = false)
{
    // A set folds equal types together: two curves that each attach an item of type 2 give the one
    // entry 2. Tests that must notice a doubled or missing item use attachedCurveItems() beside
    // it.
    std::set<int> types;
    for (QwtPlotItem* item : viewer->itemList()) {
        // The plot's item list holds every kind of QwtPlotItem; the cast gives null for those that
        // are not curve items, and these are passed over.
        auto* curve = dynamic_cast<CurveItem*>(item);
        if (curve && (!bShownOnly || curve->isVisible()))
            types.insert(curve->getType());
    }
    return types;
}

// Counts items and not types, so the same type on two curves counts twice.
int attachedCurveItems(ChartViewer* viewer)
{
    int count = 0;
    for (QwtPlotItem* item : viewer->itemList())
        count += dynamic_cast<CurveItem*>(item) ? 1 : 0;
    return count;
}

// Every text of the context CurveWindow comes back as "fr:" and its key.
class PrefixTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded reports itself as empty, and installTranslator() announces
    // no language change for an empty one. This class makes its texts in code, so it has to say
    // that it is not empty.
    bool isEmpty() const override { return false; }
    // A null string means "no translation here" to Qt, which then tries the next translator and at
    // last falls back to the source text. Keys of other contexts thus stay without the prefix, and
    // an "fr:" in a result proves that the text was looked up in the context CurveWindow.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (QLatin1String(context) != QLatin1String("CurveWindow"))
            return QString();
        return QStringLiteral("fr:") + QLatin1String(sourceText);
    }
};

// The fixture keeps no state of its own; each test builds its own window, so curves and tool
// states do not pass from one test to the next.
class CurveWindowTest : public ::testing::Test {
protected:
    // gtest runs this before every test of the fixture, so ensureModelClasses() is called many
    // times in one process and must bear that.
    void SetUp() override { curvedatatest::ensureModelClasses(); }
};

TEST_F(CurveWindowTest, ConstructionBuildsTheFormTheToolbarAndAnEmptyWindow)
{
    // The parent is declared before the window because locals are destroyed in reverse order: the
    // window goes first and leaves its parent's child list. The other way round, the parent would
    // delete a child that lives on the stack.
    QWidget dock;
    TestWindow window(&dock);
    CurveWindowForm* ui = window.form();
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("DCT_MOT_CURVES DCT_MOT_TORQUE_SLASH_ANGLE"));

    // The toolbar: the form's actions less the preview, the marker selector before the zoom reset, then the
    // undock action, the view and step combo boxes with their separators.
    const QList<QAction*> actions = ui->curvetoolBar->actions();
    // A fatal check, as the lines below index the list up to 12.
    ASSERT_EQ(actions.size(), 13);
    EXPECT_EQ(actions[0], ui->actionExportToCSV);
    EXPECT_EQ(actions[1], ui->actionPrintCurve);
    // A widget put in a toolbar is wrapped in an action, so the selector is found through
    // widgetForAction() and known by its object name.
    EXPECT_EQ(ui->curvetoolBar->widgetForAction(actions[2])->objectName(), QStringLiteral("ComboCurvesMarkers"));
    EXPECT_EQ(actions[3], ui->actionZoomRAZ);
    EXPECT_EQ(actions[4], ui->actionZoom);
    EXPECT_EQ(actions[5], ui->actionPointInfo);
    EXPECT_EQ(actions[6], ui->actionCurveSlope);
    EXPECT_EQ(actions[7], ui->actionClear);
    EXPECT_EQ(actions[8]->objectName(), QStringLiteral("DCT_MOT_UNDOCK"));
    EXPECT_TRUE(actions[8]->isCheckable());
    EXPECT_TRUE(actions[9]->isSeparator());
    EXPECT_EQ(ui->curvetoolBar->widgetForAction(actions[10]), window.curvesCombo());
    EXPECT_TRUE(actions[11]->isSeparator());
    EXPECT_EQ(ui->curvetoolBar->widgetForAction(actions[12]), window.stepCombo());
    EXPECT_FALSE(actions.contains(ui->actionPreview));

    // Checkable actions and the form's pages.
    for (QAction* action : {ui->actionZoom, ui->actionCurveSlope, ui->actionPointInfo})
        EXPECT_TRUE(action->isCheckable()) << action->objectName().toStdString();
    for (QAction* action :
         {ui->actionPreview, ui->actionPrintCurve, ui->actionClear, ui->actionZoomRAZ, ui->actionExportToCSV})
        EXPECT_FALSE(action->isCheckable()) << action->objectName().toStdString();
    // With no curve yet the stack already stands on the curve page; the "buffer empty" text is set
    // on its label but that label's page is not the current one.
    EXPECT_EQ(ui->stckWdg->currentWidget(), ui->pageCurve);
    EXPECT_EQ(ui->lblError->text(), QStringLiteral("DCT_MOT_CURVE_BUFFER_EMPTY"));
    EXPECT_FALSE(ui->lEdtSpindle->isEnabled());
    EXPECT_TRUE(ui->lEdtSpindle->isReadOnly());

    // Empty: view 0, step "all", no curve, the side panel hidden.
    EXPECT_EQ(window.getCurveIndex(), 0);
    ASSERT_EQ(window.curvesCombo()->count(), 3);
    EXPECT_EQ(window.curvesCombo()->itemText(2), QStringLiteral("DCT_MOT_TIME_CURVES"));
    ASSERT_EQ(window.stepCombo()->count(), 1);
    // The user data of a step row is the step number, counted from 0; -1 stands for the whole
    // tightening, which is the row "all".
    EXPECT_EQ(window.stepCombo()->itemData(0, Qt::UserRole).toInt(), -1);
    EXPECT_EQ(window.getCurrentStep(), -1);
    EXPECT_EQ(window.getSelectedCurveData(), nullptr);
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
    // everything here, since the window is never shown.
    EXPECT_TRUE(ui->wdgSlope->isHidden());
    // The filter button does not exist outside the time view, so a caller of filterButton() has to
    // expect null.
    EXPECT_EQ(window.filterButton(), nullptr);
}

// The function is fed one visible flag at a time with the state reached so far. For the flags
// true, false, true: Checked with first set gives Checked, then false against Checked gives
// PartiallyChecked, and the last true leaves it there.
TEST_F(CurveWindowTest, MergeCheckStateFoldsTheVisibleFlagsOfOneValue)
{
    // One call: the flag to fold in, the state before it, whether it is the first flag folded, and
    // the state expected afterwards.
    struct Row {
        bool visible;
        Qt::CheckState state;
        bool first;
        Qt::CheckState expected;
    };
    // The first flag replaces a Checked or keeps a PartiallyChecked start state. Later flags keep
    // the state when they agree with it and turn it to PartiallyChecked when they differ, and no
    // row leads out of PartiallyChecked.
    const Row rows[] = {
        {true, Qt::Checked, true, Qt::Checked},
        {false, Qt::Checked, true, Qt::Unchecked},
        {false, Qt::PartiallyChecked, true, Qt::PartiallyChecked},
        {true, Qt::PartiallyChecked, false, Qt::PartiallyChecked},
        {true, Qt::Checked, false, Qt::Checked},
        {false, Qt::Unchecked, false, Qt::Unchecked},
        {false, Qt::Checked, false, Qt::PartiallyChecked},
        {true, Qt::Unchecked, false, Qt::PartiallyChecked},
    };
    // The row's inputs are streamed into the message, because a failure inside a loop would
    // otherwise not tell which row it was.
    for (const Row& row : rows)
        EXPECT_EQ(CurveWindow::mergeCheckState(row.visible, row.state, row.first), row.expected)
            << row.visible << " " << row.state << " " << row.first;
}

TEST_F(CurveWindowTest, TheCurrentCurveTypesOfEachView)
{
    TestWindow window;
    // Each row is a view index and the types that belong to it. These are the types a view asks
    // for, which can be more than a given curve has items for: the next test finds neither 6 nor
    // 11 attached in view 2.
    const std::vector<std::pair<int, QSet<int>>> rows = {{0, {2, 3}}, {1, {7, 10}}, {2, {1, 6, 4, 0, 5, 8, 9, 11}}};
    for (const auto& row : rows) {
        window.setCurveIndex(row.first);
        // A new set for each view, so that types left from the view before cannot hide a missing
        // one.
        QSet<int> types;
        window.getCurrentCurvesType(types);
        EXPECT_EQ(types, row.second) << row.first;
    }
    // No current view: a critical line, the set as it was.
    window.curvesCombo()->setCurrentIndex(-1);
    // The recorder is created just before the call under test, so the count of 1 below covers this
    // call alone.
    chartstest::MessageRecorder log;
    // The 42 belongs to no view; finding it alone afterwards shows that the set was neither
    // cleared nor added to.
    QSet<int> types = {42};
    window.getCurrentCurvesType(types);
    EXPECT_EQ(types, QSet<int>{42});
    EXPECT_EQ(log.countContaining(QStringLiteral("no curve vor this type.")), 1);
}

TEST_F(CurveWindowTest, EachViewAttachesItsCurveTypesAndOnlyTheTimeViewHasTheFilterButton)
{
    QWidget dock;
    TestWindow window(&dock);
    ChartViewer* viewer = window.getChartViewer();
    // The first curve has a second sensor and the other has none, which makes the counts below
    // uneven: a view that forgot the second sensor, or attached it for both curves, would not give
    // 3.
    window.add(QStringLiteral("A"), 50, curvedatatest::rampSample, true);
    CurveData* second = window.add(QStringLiteral("B"), 40);
    // Adding a curve also selects it, so the last one added is the selected one.
    EXPECT_EQ(window.getSelectedCurveData(), second);
    // The spindle is stored from 0 and displayed from 1: the stored 0 reads "1".
    EXPECT_EQ(window.form()->lEdtSpindle->text(), QStringLiteral("1"));

    // View 0: torque by angle of both curves and the second sensor's of the first.
    EXPECT_EQ(attachedTypes(viewer), (std::set<int>{2, 3}));
    // Types 2 and 3 of the first curve and type 2 of the other make 3.
    EXPECT_EQ(attachedCurveItems(viewer), 3);

    // The spies start after both curves were added, so they count the three view changes of this
    // test and nothing that adding a curve may emit.
    QSignalSpy reset(&window, &CurveWindow::sg_resetChangeSyncMarker);
    QSignalSpy forwarded(&window, &CurveWindow::curveIndexChanged);
    window.setCurveIndex(1);
    EXPECT_EQ(attachedTypes(viewer), (std::set<int>{7, 10}));
    EXPECT_EQ(attachedCurveItems(viewer), 3);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("DCT_MOT_CURVES DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE"));
    EXPECT_EQ(window.filterButton(), nullptr);

    // View 2: every time curve attached, torque and angle shown, current and speed after the stored flags.
    window.setCurveIndex(2);
    // Types 4 and 5 come from the first curve, the only one with a second sensor; 0, 1, 8 and 9
    // may come from either.
    EXPECT_EQ(attachedTypes(viewer), (std::set<int>{0, 1, 4, 5, 8, 9}));
    const std::set<int> shown = attachedTypes(viewer, true);
    EXPECT_TRUE(shown.count(0) && shown.count(1) && shown.count(4) && shown.count(5));
    // The flag for type 8 comes from the stored settings, so the test compares with the flag
    // instead of assuming a value.
    EXPECT_EQ(shown.count(8) != 0, window.flag(8));
    ASSERT_NE(window.filterButton(), nullptr);
    EXPECT_EQ(window.filterButton()->text(), QStringLiteral("DCT_MOT_CURVE_FILTER"));
    EXPECT_EQ(window.filterButton()->property("pBtnType").toString(), QStringLiteral("pBtnFilterCurve"));
    // The button stands between the view combo box and the step separator.
    QToolBar* toolBar = window.form()->curvetoolBar;
    const QList<QAction*> actions = toolBar->actions();
    // One more than in the other views: the button takes index 11 and moves the separator and the
    // step combo box to 12 and 13.
    ASSERT_EQ(actions.size(), 14);
    EXPECT_EQ(toolBar->widgetForAction(actions.at(10)), window.curvesCombo());
    EXPECT_EQ(toolBar->widgetForAction(actions.at(11)), window.filterButton());
    EXPECT_TRUE(actions.at(12)->isSeparator());

    window.setCurveIndex(0);
    EXPECT_EQ(attachedTypes(viewer), (std::set<int>{2, 3}));
    EXPECT_EQ(window.filterButton(), nullptr);
    // Back at 13, so leaving the time view takes the button's action out of the toolbar too and
    // not just the button. A leftover action would pile up with each change of view.
    EXPECT_EQ(window.form()->curvetoolBar->actions().size(), 13);
    // One signal of each kind for each of the changes to view 1, 2 and 0.
    EXPECT_EQ(reset.count(), 3);
    EXPECT_EQ(forwarded.count(), 3);
}

// The index still changes and is passed on, but the steps that need a curve do not run: no reset
// signal, no filter button, and the parent's title stays that of view 0 although the index is 2.
TEST_F(CurveWindowTest, WithoutCurvesAViewChangeOnlyForwardsTheIndex)
{
    QWidget dock;
    TestWindow window(&dock);
    QSignalSpy forwarded(&window, &CurveWindow::curveIndexChanged);
    QSignalSpy reset(&window, &CurveWindow::sg_resetChangeSyncMarker);
    window.setCurveIndex(2);
    EXPECT_EQ(forwarded.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(window.filterButton(), nullptr);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("DCT_MOT_CURVES DCT_MOT_TORQUE_SLASH_ANGLE"));

    // The filter's toggles change no flag without curves.
    const bool torque = window.flag(1);
    window.onCurveFilterToggled(static_cast<eCurveType>(1), !torque);
    EXPECT_EQ(window.flag(1), torque);
}

// The curve items attached to the viewer.
std::set<CurveItem*> attachedItems(ChartViewer* viewer)
{
    // Collects pointers, where attachedTypes() collects type numbers. Items of one type at
    // different steps are thus told apart, which the step test relies on.
    std::set<CurveItem*> items;
    for (QwtPlotItem* item : viewer->itemList())
        if (auto* curve = dynamic_cast<CurveItem*>(item))
            items.insert(curve);
    return items;
}

// A step set of a curve data with copies of its torque-by-angle, torque and angle items.
void addStep(CurveData* data, int step)
{
    // Indexing the map creates the set for this step when there is none yet.
    StepCurveData& set = data->m_mapStepCurves[step];
    // The copies are items of their own, distinct from those of the whole tightening, so a test
    // can tell by the pointer which step a view has attached.
    for (int type : {2, 1, 0})
        set.pCurveItems[type] = data->createCurveCopy(-1, static_cast<eCurveType>(type), -1);
}

// Step -1 asks for the item of the whole tightening, 0 and up for that of a single step.
CurveItem* item(CurveData* data, int type, int step)
{
    return data->getCurveItem(static_cast<eCurveType>(type), step);
}

TEST_F(CurveWindowTest, AChosenStepShowsTheItemsOfThatStepOfEveryCurveThatHasIt)
{
    TestWindow window;
    ChartViewer* viewer = window.getChartViewer();
    Curve curveA;
    curvedatatest::fillCurve(curveA, 40);
    auto* a = new CurveData(QStringLiteral("1"), curvedatatest::binaryOf(curveA), QString(), 0, 0,
                            SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0, nullptr, 0);
    // The steps are added before the data reaches the window, because addCurve() fills the step
    // combo box from what the data holds at that moment.
    addStep(a, 0);
    addStep(a, 1);
    Curve curveB;
    curvedatatest::fillCurve(curveB, 30);
    auto* b = new CurveData(QStringLiteral("2"), curvedatatest::binaryOf(curveB), QString(), 0, 0,
                            SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0, nullptr, 0);
    // The second curve gets step 0 only. This gap is what shows that a curve without the chosen
    // step drops out of the view instead of falling back to its whole tightening.
    addStep(b, 0);
    window.curveDataMap().insert(QStringLiteral("B"), b);
    window.curveDataMap().insert(QStringLiteral("A"), a);
    ResultDataStruct result;
    // The curve "A" is added last, although its GUID sorts first, so the expected step list
    // depends on the order of adding and not on the order of the keys.
    window.addCurve(QStringLiteral("B"), result);
    window.addCurve(QStringLiteral("A"), result);

    // The step list is the last added curve's.
    QComboBox* steps = window.stepCombo();
    // "All" and the two steps of the last added curve.
    ASSERT_EQ(steps->count(), 3);
    EXPECT_EQ(steps->itemText(1), QStringLiteral("DCT_MOT_STEP 1"));
    EXPECT_EQ(steps->itemText(2), QStringLiteral("DCT_MOT_STEP 2"));
    for (int row = 0; row < 3; ++row) {
        // Row 0 holds -1, row 1 holds step 0 and row 2 holds step 1, while the texts count from 1.
        EXPECT_EQ(steps->itemData(row, Qt::UserRole).toInt(), row - 1);
        // The role after the step number holds the GUID of the curve whose steps are listed, the
        // same in every row.
        EXPECT_EQ(steps->itemData(row, Qt::UserRole + 1).toString(), QStringLiteral("A"));
    }
    EXPECT_EQ(attachedItems(viewer), (std::set<CurveItem*>{item(a, 2, -1), item(b, 2, -1)}));

    // Step 2 (number 1): only the curve that has it shows items.
    steps->setCurrentIndex(2);
    EXPECT_EQ(window.getCurrentStep(), 1);
    EXPECT_EQ(attachedItems(viewer), (std::set<CurveItem*>{item(a, 2, 1)}));
    steps->setCurrentIndex(1);
    EXPECT_EQ(attachedItems(viewer), (std::set<CurveItem*>{item(a, 2, 0), item(b, 2, 0)}));

    // The time view at that step.
    window.setCurveIndex(2);
    // Types 1 and 0 of step 0 for both curves. The step chosen in view 0 still holds after the
    // change to the time view.
    EXPECT_EQ(attachedItems(viewer),
              (std::set<CurveItem*>{item(a, 1, 0), item(a, 0, 0), item(b, 1, 0), item(b, 0, 0)}));

    // A curve added meanwhile shows its whole tightening and lists its steps; the others keep theirs.
    CurveData* c = window.add(QStringLiteral("C"), 20);
    EXPECT_EQ(steps->currentIndex(), 0);
    // The new curve has no step sets, so "all" is the only row.
    EXPECT_EQ(steps->count(), 1);
    // Adding a curve refills the combo box but leaves the current step number at 0, the one chosen
    // before. That is why the older curves still show their items of step 0 below, beside the
    // whole tightening of the new curve.
    EXPECT_EQ(window.getCurrentStep(), 0);
    const std::set<CurveItem*> attached = attachedItems(viewer);
    EXPECT_TRUE(attached.count(item(c, 1, -1)) && attached.count(item(c, 0, -1)));
    EXPECT_TRUE(attached.count(item(a, 1, 0)) && attached.count(item(b, 0, 0)));
    EXPECT_FALSE(attached.count(item(a, 1, -1)));
}

TEST_F(CurveWindowTest, TheMarkerSelectorSwitchesCategoriesOnEveryCurveAndStoresItsChoice)
{
    // The settings are one object for the whole process. The stored markers are kept here and put
    // back at the end, so that other tests meet the selection they expect.
    Settings* settings = Settings::getInstance();
    const QStringList stored = settings->getMarkers();
    const auto ctrl = [](int category) { return static_cast<Enum_DisplayCurveCtrlMarker>(category); };
    const auto mntr = [](int category) { return static_cast<Enum_DisplayCurveMntrMarker>(category); };
    {
        // Nothing stored: the default selection is switched on in each curve shown.
        settings->updateCheckedMarkers(QStringList());
        TestWindow window;
        CurveData* data = window.add(QStringLiteral("A"), 20);
        for (int category : {1, 3, 17, 18})
            EXPECT_TRUE(data->m_curveMarkers.getCtrlCategoryVisibility(ctrl(category))) << category;
        EXPECT_FALSE(data->m_curveMarkers.getCtrlCategoryVisibility(ctrl(2)));
        EXPECT_TRUE(data->m_curveMarkers.getMntrCategoryVisibility(mntr(6)));
        EXPECT_FALSE(data->m_curveMarkers.getMntrCategoryVisibility(mntr(7)));

        // A category switched in the tree, on every curve data.
        CurveData* second = window.add(QStringLiteral("B"), 20);
        window.onCtrlMarkerStateChanged(2, Qt::Checked);
        window.onMntrMarkerStateChanged(6, Qt::Unchecked);
        for (CurveData* each : {data, second}) {
            EXPECT_TRUE(each->m_curveMarkers.getCtrlCategoryVisibility(ctrl(2)));
            EXPECT_FALSE(each->m_curveMarkers.getMntrCategoryVisibility(mntr(6)));
        }
    }
    {
        // A stored choice is checked instead, and the selector's choice is stored when its drop-down closes.
        const QString name = getCtrlMarkerNameByCategory(ctrl(2));
        // An empty name would make the stored choice below meaningless, so the test stops here if
        // category 2 has none.
        ASSERT_FALSE(name.isEmpty());
        settings->updateCheckedMarkers({name});
        TestWindow window;
        CurveData* data = window.add(QStringLiteral("A"), 20);
        // Category 2 is off by default and category 1 is on. Finding the reverse shows that the
        // stored choice takes the place of the default selection and is not added to it.
        EXPECT_TRUE(data->m_curveMarkers.getCtrlCategoryVisibility(ctrl(2)));
        EXPECT_FALSE(data->m_curveMarkers.getCtrlCategoryVisibility(ctrl(1)));
        auto* selector = window.findChild<myComboBoxTree*>(QStringLiteral("ComboCurvesMarkers"));
        ASSERT_NE(selector, nullptr);
        auto* model = qobject_cast<CurveMarkersModel*>(selector->model());
        ASSERT_NE(model, nullptr);
        // The default selection lacks category 2, so loading it gives the model a choice that
        // differs from the stored one. The signal is then emitted by hand in place of a drop-down
        // that closes.
        model->loadDefaultConfig();
        emit selector->onPopupHiddenAfterChanges();
        EXPECT_EQ(settings->getMarkers(), model->getCheckedMarkers());
        // The old name is gone, so storing replaces the list as a whole and does not append to it.
        EXPECT_FALSE(settings->getMarkers().contains(name));
    }
    settings->updateCheckedMarkers(stored);
}

TEST_F(CurveWindowTest, TheBuildingFormsAskForThePrevailingOffsetAndConnectThePointInformation)
{
    // The window asks for the offset through a signal with a reference parameter. This works
    // because sender and receiver live in one thread: the slot runs inside the emit, and the value
    // is there when the emit returns. A queued connection could not hand it back.
    TestWindow window;
    QObject::connect(&window, &CurveWindow::sg_getPrevailingOffsetRequest, &window,
                     [](int iToolId, int iUnitId, double& dOffset) {
                         EXPECT_EQ(iToolId, 0);
                         EXPECT_EQ(iUnitId, 0);
                         dOffset = 1.5;
                     });
    Curve curve;
    curvedatatest::fillCurve(curve, 25, curvedatatest::rampSample, false, 2);
    ResultDataStruct result;
    result.resNum = 42;
    result.spindle = 2;
    // This overload gets the curve as bytes and builds the curve data itself, unlike
    // TestWindow::add(), which stores a finished one first.
    ASSERT_TRUE(window.addCurve(QStringLiteral("A"), curvedatatest::binaryOf(curve), QString(), result));
    CurveData* fromBytes = window.getCurveData(QStringLiteral("A"));
    ASSERT_NE(fromBytes, nullptr);
    EXPECT_TRUE(fromBytes->isLoaded());
    // The result number 42 becomes the name of the curve data.
    EXPECT_EQ(fromBytes->m_strName, QStringLiteral("42"));
    EXPECT_DOUBLE_EQ(fromBytes->m_dPrevailingOffset, 1.5);
    EXPECT_EQ(window.getSelectedCurveData(), fromBytes);
    // Stored spindle 2, displayed as 3.
    EXPECT_EQ(window.form()->lEdtSpindle->text(), QStringLiteral("3"));
    EXPECT_EQ(window.getResultDataMap().value(QStringLiteral("A")).resNum, 42);

    // Built again from the markup text under the same GUID: the first one is replaced, not left in the viewer.
    ASSERT_TRUE(window.addCurve(QStringLiteral("A"), curvedatatest::markupOf(curve), QString(), result));
    CurveData* fromText = window.getCurveData(QStringLiteral("A"));
    ASSERT_NE(fromText, nullptr);
    EXPECT_TRUE(fromText->isLoaded());
    // Comparing the whole set and not just looking for the new item also shows that the replaced
    // curve's item has left the viewer.
    EXPECT_EQ(attachedItems(window.getChartViewer()), (std::set<CurveItem*>{item(fromText, 2, -1)}));

    // A picked point reaches the panel only while the point information is on.
    QTextBrowser* text = window.findChild<CurvePointInfoWdg*>()->textBrowser();
    emit fromText->sg_displayCurveInformations(QStringLiteral("42 3-Torque"), 2, Qt::blue, 10.0, 2.5);
    EXPECT_TRUE(text->toPlainText().isEmpty());
    // The action's own trigger is used, so the checked state changes and the window's handler runs
    // as with a click.
    window.form()->actionPointInfo->trigger();
    EXPECT_FALSE(window.findChild<CurvePointInfoWdg*>()->isHidden());
    // The point information sits in the same side panel as the slope table, so either tool opens
    // the panel. It closes again below once the point information is off and no slope tool is on.
    EXPECT_FALSE(window.form()->wdgSlope->isHidden());
    emit fromText->sg_displayCurveInformations(QStringLiteral("42 3-Torque"), 2, Qt::blue, 10.0, 2.5);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("42 3-Torque")));
    emit window.getChartViewer()->sg_cleanCurvePointInfo();
    EXPECT_TRUE(text->toPlainText().isEmpty());
    window.form()->actionPointInfo->trigger();
    EXPECT_TRUE(window.form()->wdgSlope->isHidden());
}

TEST_F(CurveWindowTest, SelectingACurveAgainCountsItsTorqueAndAngleRowsWhateverTheFlags)
{
    TestWindow window;
    window.setCurveIndex(2);
    // The torque box is cleared before any curve is added, so both curves come in with their
    // torque hidden.
    window.filterMenu()->setCurveCbxByType(static_cast<eCurveType>(1), Qt::Unchecked);
    CurveData* first = window.add(QStringLiteral("A"), 20);
    window.add(QStringLiteral("B"), 20);
    int yRow = 0;
    int xRow = 0;
    int ratioRow = 0;
    // Translates a curve type to its rows in the slope table; the three numbers are filled in by
    // reference and are of use only when the call returns true.
    ASSERT_TRUE(SlopeViewer::rowsOfCurveType(1, yRow, xRow, ratioRow));
    // Hidden by the filter when added: the torque's row is not in use.
    EXPECT_EQ(window.slopeViewer()->useCount(yRow), 0);
    EXPECT_FALSE(item(first, 1, -1)->isCurveVisible());

    // Selecting goes another way than adding: it counts the torque row although the torque is
    // still hidden, hence 1 here against 0 above.
    ASSERT_TRUE(window.selectCurve(QStringLiteral("A")));
    EXPECT_EQ(window.getSelectedCurveData(), first);
    // The step list now belongs to the selected curve, as the GUID in its user data shows.
    EXPECT_EQ(window.stepCombo()->itemData(0, Qt::UserRole + 1).toString(), QStringLiteral("A"));
    EXPECT_EQ(window.slopeViewer()->useCount(yRow), 1);
    // An unknown GUID is refused with false.
    EXPECT_FALSE(window.selectCurve(QStringLiteral("none")));
}

// The tool family of the result decides in addCurve() only. A change of view attaches by the types
// of the view, without regard to the family, and so brings in the current and the speed.
TEST_F(CurveWindowTest, ADigitalWrenchGetsNoCurrentOrSpeedFromAddCurveButFromALaterViewChange)
{
    TestWindow window;
    window.setCurveIndex(2);
    Curve curve;
    curvedatatest::fillCurve(curve, 25);
    auto* data = new CurveData(QStringLiteral("5"), curvedatatest::binaryOf(curve), QString(), 0, 0,
                               SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0, nullptr, 0);
    window.curveDataMap().insert(QStringLiteral("A"), data);
    ResultDataStruct result;
    result.toolFamily = 8;
    window.addCurve(QStringLiteral("A"), result);
    ChartViewer* viewer = window.getChartViewer();
    // The item of type 8 exists in the data, so its absence from the viewer comes from addCurve()
    // and not from a curve without current values.
    ASSERT_NE(item(data, 8, -1), nullptr);
    EXPECT_EQ(attachedTypes(viewer), (std::set<int>{0, 1}));
    // Leaving the time view and coming back makes the window attach its items anew; setting index
    // 2 again would be no change.
    window.setCurveIndex(0);
    window.setCurveIndex(2);
    EXPECT_EQ(attachedTypes(viewer), (std::set<int>{0, 1, 8, 9}));
}

TEST_F(CurveWindowTest, FilterStatesFoldTheItemsOfAllCurvesAndTogglesActOnBothSensors)
{
    TestWindow window;
    CurveFilterWdg* menu = window.filterMenu();
    ASSERT_NE(menu, nullptr);
    // Returns the state of the box for a type. It dereferences the box without a check, so it may
    // be called only for the types 0, 1, 8 and 9 used here, which have one.
    const auto stateOf = [&](int type) { return menu->curveCbxByType(static_cast<eCurveType>(type))->checkState(); };

    // With no curve there is nothing to fold, and the boxes come out Checked.
    window.updateCurveFilterStates();
    for (int type : {1, 0, 8, 9})
        EXPECT_EQ(stateOf(type), Qt::Checked) << type;

    CurveData* data = window.add(QStringLiteral("A"), 30, curvedatatest::rampSample, true);
    window.setCurveIndex(2);
    // Type 4 is the second sensor's torque and shares the box of type 1; type 5 shares the box of
    // type 0 in the same way.
    CurveItem* secondTorque = data->getCurveItem(static_cast<eCurveType>(4), -1);
    CurveItem* torque = data->getCurveItem(static_cast<eCurveType>(1), -1);
    ASSERT_NE(secondTorque, nullptr);
    ASSERT_NE(torque, nullptr);
    // One item hidden and one shown under the same box: folding false and true gives
    // PartiallyChecked, whichever comes first.
    secondTorque->setVisible(false);
    torque->setVisible(true);
    window.updateCurveFilterStates();
    EXPECT_EQ(stateOf(1), Qt::PartiallyChecked);
    EXPECT_EQ(stateOf(0), Qt::Checked);

    // One toggle hides the items of both sensors and clears the flag. The flag matters for curves
    // added later, the items for those already there.
    window.onCurveFilterToggled(static_cast<eCurveType>(1), false);
    EXPECT_FALSE(torque->isCurveVisible());
    EXPECT_FALSE(secondTorque->isCurveVisible());
    EXPECT_FALSE(window.flag(1));
    window.onCurveFilterToggled(static_cast<eCurveType>(0), false);
    EXPECT_FALSE(data->getCurveItem(static_cast<eCurveType>(0), -1)->isCurveVisible());
    EXPECT_FALSE(data->getCurveItem(static_cast<eCurveType>(5), -1)->isCurveVisible());
    window.updateCurveFilterStates();
    EXPECT_EQ(stateOf(1), Qt::Unchecked);
    EXPECT_EQ(stateOf(0), Qt::Unchecked);

    // A type without a box logs and changes nothing.
    chartstest::MessageRecorder log;
    // Type 2 belongs to the angle view and has no box in the menu.
    window.onCurveFilterToggled(static_cast<eCurveType>(2), false);
    EXPECT_EQ(log.countContaining(QStringLiteral("CurveWindow::onCurveFilterToggled()")), 1);
    EXPECT_TRUE(data->getCurveItem(static_cast<eCurveType>(2), -1)->isCurveVisible());
}

// The loop runs twice because the position needed for the second case depends on the button's
// offset and the menu's width, which are known only once the window has been shown and the menu
// opened.
TEST_F(CurveWindowTest, TheFilterMenuOpensUnderItsButtonWithinTheScreen)
{
    TestWindow window;
    window.add(QStringLiteral("A"), 20);
    window.setCurveIndex(2);
    window.resize(700, 400);
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Left on the screen, then with the button closer to the screen's right edge than the menu is wide.
    int buttonOffset = 0;
    int menuWidth = 0;
    for (bool bNearTheEdge : {false, true}) {
        // Puts the button half a menu's width from the right edge. With a screen of 1920, a button
        // offset of 300 and a menu 200 wide, the window goes to 1520 and the button to 1820, which
        // leaves 100 for the 200.
        window.move(bNearTheEdge ? screenWidth - buttonOffset - menuWidth / 2 : 0, 0);
        window.show();
        // Positions on the screen are reliable only once the window system has shown the window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QPushButton* button = window.filterButton();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        CurveFilterWdg* menu = window.filterMenu();
        ASSERT_TRUE(menu->isVisible());
        const QPoint below = window.mapToGlobal(button->pos() + QPoint(0, button->height()));
        const bool bTooWide = menu->width() > screenWidth - button->mapToGlobal(QPoint(0, 0)).x();
        // Checks the set-up and not the window: if the window system placed the window elsewhere,
        // the case meant here would not arise and the checks below would say nothing.
        ASSERT_EQ(bTooWide, bNearTheEdge) << menu->width() << " " << button->mapToGlobal(QPoint(0, 0)).x();
        EXPECT_EQ(menu->pos().y(), below.y());
        // If the menu fits, its left edge is the button's. If not, the right edges are aligned: a
        // button at 1820 that is 80 wide and a menu of 200 give 1820 + 80 - 200 = 1700.
        EXPECT_EQ(menu->pos().x(), bNearTheEdge ? below.x() + button->width() - menu->width() : below.x());
        buttonOffset = button->mapTo(&window, QPoint(0, 0)).x();
        menuWidth = menu->width();
        // Closed again so that the click of the next round opens it anew.
        menu->hide();
    }
}

TEST_F(CurveWindowTest, TheFilterMenusTogglesGoToTheSettingsFileAndANewWindowStartsFromThem)
{
    apptest::LoadedSettings settings;
    const auto box = [](TestWindow& window, int type) {
        return window.filterMenu()->curveCbxByType(static_cast<eCurveType>(type));
    };
    // Reads the column from the database itself and not through the Settings object, so the check
    // shows that the toggle was written and not just remembered.
    const auto stored = [&](const char* column) {
        return settings.select(QStringLiteral("SELECT %1 FROM SoftParameters").arg(QLatin1String(column)))
            .value(0)
            .toInt();
    };
    {
        TestWindow window;
        // Both start states are required, as a click only inverts a box: from the opposite state
        // it would store the opposite value.
        ASSERT_TRUE(box(window, 1)->isChecked());
        ASSERT_FALSE(box(window, 9)->isChecked());
        // A curve is needed here, because the toggles of an empty window change no flag.
        window.add(QStringLiteral("A"), 20);
        box(window, 1)->click();
        box(window, 9)->click();
        EXPECT_EQ(stored("soft_showCurveTorqueByTime"), 0);
        EXPECT_EQ(stored("soft_showCurveSpeedByTime"), 1);
        EXPECT_FALSE(window.flag(1));
        EXPECT_TRUE(window.flag(9));
    }
    // Drops the settings in memory and loads them again, so what the new window finds must come
    // from the file. The first window is already gone by then, thanks to its block.
    Settings::deleteInstance();
    Settings::getInstance()->load();
    TestWindow next;
    EXPECT_FALSE(next.flag(1));
    EXPECT_TRUE(next.flag(9));
    // The angle was not touched, and its flag keeps its value.
    EXPECT_TRUE(next.flag(0));
    EXPECT_FALSE(box(next, 1)->isChecked());
    EXPECT_TRUE(box(next, 9)->isChecked());
}

TEST_F(CurveWindowTest, VisibilityChangesInTheViewerSetTheFlagsOfTheFirstCurveOnly)
{
    TestWindow window;
    CurveData* first = window.add(QStringLiteral("A"), 30);
    CurveData* second = window.add(QStringLiteral("B"), 30);
    window.setCurveIndex(2);
    ChartViewer* viewer = window.getChartViewer();

    // The torque rate follows the viewer; the others follow the filter menu's boxes.
    EXPECT_FALSE(window.flag(6));
    CurveItem* rate = first->getCurveItem(static_cast<eCurveType>(6), -1);
    // A curve may have no torque rate item, and then this part is skipped; the rest of the test
    // does not depend on it.
    if (rate) {
        emit viewer->changeCurveVisibility(rate, true);
        EXPECT_TRUE(window.flag(6));
    }
    // The box is cleared first, because for the angle the flag is taken from the box when the
    // signal arrives.
    window.filterMenu()->setCurveCbxByType(static_cast<eCurveType>(0), Qt::Unchecked);
    // The signal of the second curve's item changes nothing although the box is already cleared;
    // the same signal from the first curve's item then updates the flag. One curve speaks for all,
    // so the flag is not set once per curve.
    emit viewer->changeCurveVisibility(second->getCurveItem(static_cast<eCurveType>(0), -1), false);
    EXPECT_TRUE(window.flag(0));
    emit viewer->changeCurveVisibility(first->getCurveItem(static_cast<eCurveType>(0), -1), false);
    EXPECT_FALSE(window.flag(0));
}

TEST_F(CurveWindowTest, SlopeAndZoomToolsExcludeEachOtherWhenACurveIsSelected)
{
    {
        // Nothing selected: the slope tool will not stay on; zoom alone is fine.
        TestWindow window;
        chartstest::MessageRecorder log;
        // trigger() first checks the action and then runs the handler, which finds no selected
        // curve, logs it and takes the check back.
        window.form()->actionCurveSlope->trigger();
        EXPECT_FALSE(window.form()->actionCurveSlope->isChecked());
        EXPECT_EQ(log.countContaining(QStringLiteral("no selected curve")), 1);
        EXPECT_TRUE(window.form()->wdgSlope->isHidden());
        // setChecked() does not emit triggered(), unlike trigger(). The slope action can thus be
        // left checked with no curve selected, to see that the zoom tool does not clear it in that
        // state.
        window.form()->actionCurveSlope->setChecked(true);
        window.form()->actionZoom->trigger();
        EXPECT_TRUE(window.form()->actionZoom->isChecked());
        EXPECT_TRUE(window.form()->actionCurveSlope->isChecked());
    }
    TestWindow window;
    // Adding the curve selects it, which is the condition for the slope tool to stay on.
    CurveData* data = window.add(QStringLiteral("A"), 30);
    CurveItem* item = data->getCurveItem(static_cast<eCurveType>(2), -1);
    ASSERT_NE(item, nullptr);
    CurveWindowForm* ui = window.form();

    ui->actionCurveSlope->trigger();
    EXPECT_TRUE(ui->actionCurveSlope->isChecked());
    EXPECT_TRUE(item->isSlopeActive());
    EXPECT_FALSE(ui->wdgSlope->isHidden());

    // Turning on one tool ends the other completely: the action is unchecked and the curve item
    // leaves its slope mode as well.
    ui->actionZoom->trigger();
    EXPECT_TRUE(ui->actionZoom->isChecked());
    EXPECT_FALSE(ui->actionCurveSlope->isChecked());
    EXPECT_FALSE(item->isSlopeActive());
    // Without zoomers the loops below would pass without checking anything.
    ASSERT_FALSE(window.getChartViewer()->zoomers().isEmpty());
    for (Zoomer* zoomer : window.getChartViewer()->zoomers())
        EXPECT_TRUE(zoomer->isEnabled());

    ui->actionCurveSlope->trigger();
    EXPECT_FALSE(ui->actionZoom->isChecked());
    EXPECT_TRUE(item->isSlopeActive());
    for (Zoomer* zoomer : window.getChartViewer()->zoomers())
        EXPECT_FALSE(zoomer->isEnabled());

    // The clear action ends whichever tool is on, here the slope.
    ui->actionClear->trigger();
    EXPECT_FALSE(ui->actionCurveSlope->isChecked());
    EXPECT_FALSE(ui->actionZoom->isChecked());
    EXPECT_FALSE(item->isSlopeActive());
}

TEST_F(CurveWindowTest, AMeasuredSlopeReachesTheTableOnlyFromAShownItemOfTheSelectedCurve)
{
    TestWindow window;
    CurveData* data = window.add(QStringLiteral("A"), 60);
    CurveWindowForm* ui = window.form();
    ui->actionCurveSlope->trigger();
    CurveItem* item = data->getCurveItem(static_cast<eCurveType>(2), -1);
    ASSERT_NE(item, nullptr);
    int yRow = 0;
    int xRow = 0;
    int ratioRow = 0;
    ASSERT_TRUE(SlopeViewer::rowsOfCurveType(2, yRow, xRow, ratioRow));
    QTableWidget* table = window.slopeViewer()->tableWdgSlope;
    // Column 1 of the table holds the values; the rows come from rowsOfCurveType().
    const auto cell = [&](int row) { return table->item(row, 1)->text(); };

    // The user's pick: start at sample 10, end at sample 40.
    const auto measure = [&](int from, int to) {
        // The order counts: the press fixes the start at the marker's position and the release
        // fixes the end, so the marker must be moved before each of them.
        item->onMarkerMove(from);
        item->onMousePress();
        item->onMarkerMove(to);
        item->onMouseRelease();
    };
    measure(10, 40);
    EXPECT_NEAR(cell(xRow).toDouble(), item->getSlopeDeltaX(), 1e-6);
    EXPECT_NEAR(cell(yRow).toDouble(), item->getSlopeDeltaY(), 1e-6);
    // From sample 10 to 40 are 30 samples, and the ramp's angle grows by 0.5 with each: 30 * 0.5 =
    // 15.
    EXPECT_NEAR(item->getSlopeDeltaX(), 15.0, 1e-9);

    // A mouse press in the viewer starts a new measurement while the tool is on: the end is taken away.
    ASSERT_NE(item->slopeEndIndex(), -1);
    emit window.getChartViewer()->mousePressed();
    EXPECT_EQ(item->slopeEndIndex(), -1);

    // A hidden item leaves the table as it is.
    window.slopeViewer()->clear();
    // Read after the clear, so a value written by the hidden item would differ from it.
    const QString before = cell(xRow);
    item->setVisible(false);
    measure(5, 20);
    EXPECT_EQ(cell(xRow), before);

    // With the tool off a mouse press keeps the markers.
    item->setVisible(true);
    // The tool was on, so this trigger turns it off. measure() speaks to the item directly and can
    // still set the markers, which the press in the viewer then has to leave alone.
    ui->actionCurveSlope->trigger();
    measure(5, 20);
    const int start = item->slopeStartIndex();
    ASSERT_NE(start, -1);
    emit window.getChartViewer()->mousePressed();
    EXPECT_EQ(item->slopeStartIndex(), start);
}

TEST_F(CurveWindowTest, EachViewHasTheZoomersOfItsAxisPairsAndTheWheelZoomsOnlyWithTheZoomToolOn)
{
    TestWindow window;
    window.add(QStringLiteral("A"), 200);
    window.resize(900, 600);
    ChartViewer* viewer = window.getChartViewer();
    // A view and the axis pairs, x before y, in the order of its zoomers.
    struct Row {
        int view;
        std::vector<std::pair<int, int>> pairs;
    };
    // View 0 comes again after the time view with its five zoomers. Finding a single one shows
    // that the zoomers of the former view are removed and do not add up.
    const Row rows[] = {{0, {{9, 0}}}, {1, {{9, 0}}}, {2, {{8, 0}, {9, 1}, {9, 2}, {9, 4}, {9, 5}}}, {0, {{9, 0}}}};
    for (const Row& row : rows) {
        window.setCurveIndex(row.view);
        const QList<Zoomer*>& zoomers = viewer->zoomers();
        ASSERT_EQ(zoomers.size(), static_cast<int>(row.pairs.size())) << row.view;
        for (int i = 0; i < zoomers.size(); ++i) {
            EXPECT_EQ(zoomers[i]->xAxis(), row.pairs[i].first) << row.view << " " << i;
            EXPECT_EQ(zoomers[i]->yAxis(), row.pairs[i].second) << row.view << " " << i;
            // Only the first zoomer shows a tracker text; with several on one canvas the texts
            // would be drawn over each other.
            EXPECT_EQ(zoomers[i]->trackerMode(), i == 0 ? QwtPicker::ActiveOnly : QwtPicker::AlwaysOff);
            EXPECT_FALSE(zoomers[i]->isEnabled());
        }
    }

    // The wheel turned forward over the canvas: no zoom while the tool is off, one step once it is on.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    viewer->replot();
    QWidget* canvas = viewer->canvas();
    const QPoint at = canvas->contentsRect().center();
    // Sends the event straight to the canvas. A delta of 120 is one notch of a common wheel,
    // positive when turned forward.
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(at), QPointF(canvas->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas, &event);
    };
    // The last row left the window in view 0, so this is its one zoomer.
    Zoomer* zoomer = viewer->zoomers().first();
    const QRectF base = zoomer->zoomRect();
    wheel(120);
    EXPECT_EQ(zoomer->zoomRectIndex(), 0u);
    window.form()->actionZoom->trigger();
    wheel(120);
    EXPECT_EQ(zoomer->zoomRectIndex(), 1u);
    // One notch forward halves the shown range and adds a rectangle to the zoom stack; a notch
    // back returns to index 0, the base.
    EXPECT_NEAR(zoomer->zoomRect().width(), base.width() / 2, 1e-9);
    wheel(-120);
    EXPECT_EQ(zoomer->zoomRectIndex(), 0u);
}

TEST_F(CurveWindowTest, TheProjectionLineSpansTheShownCurves)
{
    // Angles from a to b over n samples.
    const auto angles = [](double a, double b, int n) {
        // Captured by copy, because the maker is called after this function has returned. The
        // angle runs evenly from a at sample 0 to b at sample n - 1, so n must be at least 2.
        return SampleMaker([=](int i) {
            RampSample s = curvedatatest::rampSample(i);
            s.angle = a + (b - a) * i / (n - 1);
            return s;
        });
    };
    {
        // One curve: a point on each of its own x values.
        TestWindow window;
        CurveItem* item = window.add(QStringLiteral("A"), 300, angles(0.0, 100.0, 300))
                              ->getCurveItem(static_cast<eCurveType>(2), -1);
        ASSERT_NE(item, nullptr);
        AxisPlotCurve* line = window.getChartViewer()->baseCurve();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->dataSize(), 300u);
        EXPECT_EQ(line->chartXAxis(), 9);
        // First, last and two samples between. Each is compared with the item's own x and with the
        // formula: sample 150 lies at 100 * 150 / 299, about 50.17.
        for (int i : {0, 1, 150, 299}) {
            EXPECT_DOUBLE_EQ(line->sample(i).x(), item->getX(i)) << i;
            EXPECT_NEAR(line->sample(i).x(), 100.0 * i / 299, 1e-4) << i;
        }
    }
    {
        // Two curves, 0 to 100 with 300 samples and 50 to 200 with 400: 400 points from 0 in steps of 0.5.
        TestWindow window;
        window.add(QStringLiteral("A"), 300, angles(0.0, 100.0, 300));
        window.add(QStringLiteral("B"), 400, angles(50.0, 200.0, 400));
        AxisPlotCurve* line = window.getChartViewer()->baseCurve();
        ASSERT_NE(line, nullptr);
        // The line covers both curves, from 0 to 200, with 400 points: the step is 200 / 400 =
        // 0.5. The last point is number 399 at 199.5, one step short of the end.
        ASSERT_EQ(line->dataSize(), 400u);
        EXPECT_DOUBLE_EQ(line->sample(0).x(), 0.0);
        EXPECT_NEAR(line->sample(1).x(), 0.5, 1e-9);
        EXPECT_NEAR(line->sample(399).x(), 199.5, 1e-9);

        // The time view: on the bottom axis, over the time curves.
        window.setCurveIndex(2);
        // Read again after the change of view, as the line on the bottom axis need not be the same
        // object.
        line = window.getChartViewer()->baseCurve();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->chartXAxis(), 8);
        EXPECT_EQ(line->dataSize(), 400u);
    }
    {
        // A first curve without items: no line, a critical line; a later one is left out.
        TestWindow window;
        chartstest::MessageRecorder log;
        // No samples, so the curve data is stored but has no item to take x values from.
        window.add(QStringLiteral("A"), 0);
        EXPECT_EQ(window.getChartViewer()->baseCurve(), nullptr);
        EXPECT_GE(log.countContaining(QStringLiteral(" pCurve is NULL !")), 1);
        window.add(QStringLiteral("B"), 100, angles(0.0, 10.0, 100));
        // The second curve has items, yet there is still no line: the missing item of the first
        // curve decides.
        EXPECT_EQ(window.getChartViewer()->baseCurve(), nullptr);
    }
}

TEST_F(CurveWindowTest, RemovingCurvesEmptiesTheWindowAndReportsWhatWasNotShown)
{
    TestWindow window;
    window.add(QStringLiteral("A"), 30);
    window.add(QStringLiteral("B"), 30);
    ChartViewer* viewer = window.getChartViewer();
    EXPECT_EQ(attachedCurveItems(viewer), 2);

    // A curve data stored but never shown, and a null entry.
    Curve curve;
    curvedatatest::fillCurve(curve, 10);
    window.curveDataMap().insert(QStringLiteral("C"),
                                 new CurveData(QStringLiteral("9"), curvedatatest::binaryOf(curve), QString(), 0, 0,
                                               SECOND_SENSOR_NOT_USED, SENSOR_EMBEDDED, 0.0, nullptr, 0));
    // A null entry must not stop the removal: it is logged and passed over, and the map is empty
    // afterwards.
    window.curveDataMap().insert(QStringLiteral("D"), nullptr);
    chartstest::MessageRecorder log;
    window.clearCurves();
    // The data was put in the map but never given to addCurve(), so the viewer has nothing of it
    // to detach.
    EXPECT_EQ(log.countContaining(QStringLiteral("Nothing was removed for item : C")), 1);
    EXPECT_EQ(log.countContaining(QStringLiteral("CurveData is null : Can't access a curve object")), 1);
    EXPECT_EQ(attachedCurveItems(viewer), 0);
    EXPECT_TRUE(window.getCurveDataMap().isEmpty());
    EXPECT_TRUE(window.getResultDataMap().isEmpty());
    EXPECT_EQ(window.getSelectedCurveData(), nullptr);

    window.add(QStringLiteral("E"), 30);
    window.setCurveIndex(2);
    window.form()->actionZoom->trigger();
    // Goes further than clearCurves(): the zoom tool is switched off too. The chosen view is kept,
    // so the window is ready for new curves of the same kind.
    window.resetWindow();
    EXPECT_EQ(attachedCurveItems(viewer), 0);
    EXPECT_TRUE(window.getCurveDataMap().isEmpty());
    EXPECT_FALSE(window.form()->actionZoom->isChecked());
    EXPECT_EQ(window.getCurveIndex(), 2);
}

TEST_F(CurveWindowTest, ALanguageChangeRetranslatesTheFormTheCombosAndTheSteps)
{
    QWidget dock;
    TestWindow window(&dock);
    window.setCurveIndex(1);
    // A step item as the step list makes it (step 1 reads "Step 2").
    window.stepCombo()->addItem(QStringLiteral("DCT_MOT_STEP 2"));
    // The step number goes in the user data, from which the text is made anew: number 1 gives the
    // translated word and 1 + 1 = 2. Without it the row could not be retranslated.
    window.stepCombo()->setItemData(1, 1, Qt::UserRole);

    PrefixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // Sent directly to the window, so it is handled before the checks below and does not wait for
    // the event loop.
    QCoreApplication::sendEvent(&window, &change);
    CurveWindowForm* ui = window.form();
    EXPECT_EQ(ui->actionZoom->text(), QStringLiteral("fr:DCT_MOT_ZOOM"));
    EXPECT_EQ(ui->actionZoom->toolTip(), QStringLiteral("fr:DCT_MOT_ZOOM"));
    EXPECT_EQ(ui->actionPreview->iconText(), QStringLiteral("fr:DCT_MOT_PREVIEW"));
    EXPECT_EQ(ui->actionPointInfo->text(), QStringLiteral("fr:DCT_MOT_POSITION"));
    EXPECT_EQ(ui->lblSpindle->text(), QStringLiteral("fr:DCT_MOT_TOOL"));
    EXPECT_EQ(ui->lblError->text(), QStringLiteral("fr:DCT_MOT_CURVE_BUFFER_EMPTY"));
    EXPECT_EQ(ui->curvetoolBar->windowTitle(), QStringLiteral("fr:toolBar"));
    EXPECT_EQ(ui->NbCurvesToolbar->windowTitle(), QStringLiteral("fr:toolBar"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("fr:MainWindow"));
    EXPECT_EQ(window.curvesCombo()->itemText(0), QStringLiteral("fr:DCT_MOT_TORQUE_SLASH_ANGLE"));
    EXPECT_EQ(window.curvesCombo()->toolTip(), QStringLiteral("fr:DCT_MOT_CURVES_TYPE"));
    EXPECT_EQ(window.stepCombo()->itemText(0), QStringLiteral("fr:DCT_MOT_ALL"));
    EXPECT_EQ(window.stepCombo()->itemText(1), QStringLiteral("fr:DCT_MOT_STEP 2"));
    // The two parts of the title are translated one by one and then joined, hence the prefix
    // twice. The second part is that of view 1, chosen at the start.
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("fr:DCT_MOT_CURVES fr:DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE"));
    QCoreApplication::removeTranslator(&translator);
    // Removing a translator makes Qt post another language change to the top-level widgets; it is
    // delivered here, while the window and its parent still exist.
    QCoreApplication::sendPostedEvents();
}

} // namespace curvewindowtest
