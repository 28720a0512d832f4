/*
 * Shows the curves of one or more results in a chart, by view (the combo box index 0 to 2) and by
 * step, with a panel for slopes and point values. The window owns the curve data in its map, keyed
 * by GUID: storeCurveData puts them in, and they are deleted when replaced or when the map is
 * emptied. View, step and show flags decide which items the chart holds. A change of view or step
 * takes old items out, resets zoom and axes, adds the new items and makes new zoomers.
 */
#include "charts/CurveWindow.h"

#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveFilterWdg.h"
#include "charts/CurveItem.h"
#include "charts/CurveMarkerTables.h"
#include "charts/CurveMarkers.h"
#include "charts/CurveMarkersModel.h"
#include "charts/CurvePointInfoWdg.h"
#include "charts/CurveWindowForm.h"
#include "charts/SlopeViewer.h"
#include "settings/Settings.h"
#include "utils/FunctionName.h"
#include "utils/TighteningUnitUtils.h"
#include "widgets/SharedIcons.h"
#include "widgets/myComboBoxTree.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>

namespace {

// The keys of the three views, in the order of the curve-index combo box.
const char* const kWindowCurveIndexKeys[] = {"DCT_MOT_TORQUE_SLASH_ANGLE", "DCT_MOT_TORQUE_SLASH_OVERALL_ANGLE",
                                             "DCT_MOT_TIME_CURVES"};
// Must equal the number of keys above; changeEvent translates no more rows than this.
constexpr int kWindowCurveIndexCount = 3;
// The axes the curves use, auto-scaled again whenever the items change.
const int kWindowAutoScaleAxes[] = {8, 9, 0, 1, 2, 4, 5};
// One past the highest type the removal loops walk (0 to 11), and the start value in
// onCurveVisibilityChange, where it matches no show flag.
constexpr int kWindowNoCurveType = 12;

// Lets the code below name curve types by number. As the views and filters group them, 2 and 3
// belong to view 0, 7 and 10 to view 1, and the rest to the time view: 0 and 5 follow the angle
// flag, 1 and 4 the torque flag, 6 the torque rate, 8 the current and 9 the speed.
eCurveType windowCurveType(int type)
{
    return static_cast<eCurveType>(type);
}

// The curve data of a result built from its stored curve (markup text or bytes) and PSet markup.
template <typename CurveMarkup>
CurveData* newWindowCurveData(const CurveMarkup& curveMarkup, const QString& psetMarkup, const ResultDataStruct& result,
                              double dPrevailingOffset)
{
    return new CurveData(QString::number(result.resNum), curveMarkup, psetMarkup, result.spindle, result.tuId,
                         static_cast<Enum_SecondSensorMode>(result.secondSensorMode),
                         static_cast<Enum_SensorId>(result.controlSensor), dPrevailingOffset, nullptr, -1);
}

} // namespace

// The combo boxes are filled before their signals are connected, so filling them does not start a
// view or step change on a window that is still half built. The same holds for the marker tree,
// whose checks are loaded before its slots are connected.
CurveWindow::CurveWindow(QWidget* parent) : QMainWindow(parent), m_pUi(new CurveWindowForm)
{
    // Registers the pointer types by name, which Qt needs to carry them as arguments of queued
    // signals.
    qRegisterMetaType<CurveItem*>("CurveItem*");
    qRegisterMetaType<CurveData*>("CurveData*");
    m_pUi->setupUi(this);
    // Takes the action off the toolbar without deleting it; it stays connected to printPreview
    // below.
    m_pUi->curvetoolBar->removeAction(m_pUi->actionPreview);
    setContextMenuPolicy(Qt::NoContextMenu);

    ChartViewer* viewer = m_pUi->chartViewer;
    if (QWidget* canvas = viewer->canvas())
        canvas->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    viewer->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));

    m_pUndockAction = new QAction(this);
    m_pUndockAction->setObjectName(tr("DCT_MOT_UNDOCK"));
    m_pUndockAction->setCheckable(true);
    m_pUndockAction->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/fullscreen-icon.png")));
    m_pUi->curvetoolBar->addAction(m_pUndockAction);
    m_pUi->curvetoolBar->addSeparator();

    m_pCurvesComboBox = new QComboBox(this);
    m_pCurvesComboBox->setObjectName(QStringLiteral("CurvesComboBox"));
    for (const char* key : kWindowCurveIndexKeys)
        m_pCurvesComboBox->addItem(tr(key));
    m_pCurvesComboBox->setToolTip(tr("DCT_MOT_CURVES_TYPE"));
    m_pCurvesComboBox->setEditable(false);
    m_pCurvesComboBox->setCurrentIndex(0);
    m_pUi->curvetoolBar->addWidget(m_pCurvesComboBox);

    if (const Settings* settings = Settings::getInstance()) {
        m_bShowTorque = settings->m_bShowTorqueByTime;
        m_bShowAngle = settings->m_bShowAngleByTime;
        m_bShowCurrent = settings->m_bShowCurrentByTime;
        m_bShowSpeed = settings->m_bShowSpeedByTime;
    }
    // The torque rate has no stored setting and no state in the filter widget, so it starts
    // hidden; onCurveVisibilityChange sets its flag.
    m_bShowTorqueRate = false;
    createCurveFilterWdg();
    m_pCurveFilterWdg->setCurvesChecked(m_bShowTorque, m_bShowAngle, m_bShowCurrent, m_bShowSpeed);
    m_pCurveFilterWdg->hide();

    m_pStepSeparator = m_pUi->curvetoolBar->addSeparator();
    m_pStepComboBox = new QComboBox(this);
    m_pStepComboBox->setMinimumWidth(100);
    m_pStepComboBox->setObjectName(QStringLiteral("StepComboBox"));
    m_pStepComboBox->addItem(tr("DCT_MOT_ALL"));
    m_pStepComboBox->setCurrentIndex(0);
    // A row keeps its step number in UserRole, with -1 for the whole curve; getCurvesStep also
    // puts the curve's GUID in the role after it. stepComboStep and stepComboCurveData read these
    // back, so the row text is free to change with the language.
    m_pStepComboBox->setItemData(0, -1, Qt::UserRole);
    m_pStepComboBox->setEditable(false);
    m_pUi->curvetoolBar->addWidget(m_pStepComboBox);

    m_pUi->NbCurvesToolbar->setLayoutDirection(Qt::RightToLeft);
    m_pUi->wdgSlope->hide();
    m_pSlopeViewer = new SlopeViewer(m_pUi->wdgSlope);
    m_pUi->wdgSlope->layout()->addWidget(m_pSlopeViewer);
    m_pSlopeViewer->hide();
    m_pUi->stckWdg->setCurrentIndex(0);

    if (parent)
        parent->setWindowTitle(tr("DCT_MOT_CURVES") + QLatin1Char(' ') + tr("DCT_MOT_TORQUE_SLASH_ANGLE"));

    connect(viewer, &ChartViewer::changeCurveVisibility, this,
            qOverload<CurveItem*, bool>(&CurveWindow::onCurveVisibilityChange));
    connect(m_pCurvesComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CurveWindow::onCurveIndexChange);
    // Connected after onCurveIndexChange: Qt calls slots in the order of connection, so receivers
    // of curveIndexChanged find the chart already switched to the new view.
    connect(m_pCurvesComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CurveWindow::curveIndexChanged);
    connect(m_pStepComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CurveWindow::onChangeStep);
    connect(m_pUi->actionPrintCurve, &QAction::triggered, this, &CurveWindow::onPrintCurves);
    connect(m_pUi->actionCurveSlope, &QAction::triggered, this, &CurveWindow::onCheckSlope);
    connect(m_pUi->actionZoom, &QAction::triggered, this, &CurveWindow::onCheckZoom);
    connect(m_pUi->actionZoomRAZ, &QAction::triggered, viewer, &ChartViewer::razZoom);
    connect(m_pUi->actionClear, &QAction::triggered, this, &CurveWindow::onClear);
    connect(m_pUi->actionPreview, &QAction::triggered, this, &CurveWindow::printPreview);
    connect(m_pUi->actionExportToCSV, &QAction::triggered, this, &CurveWindow::csvExport);
    connect(viewer, &ChartViewer::mousePressed, this, &CurveWindow::resetSlopeMarker);
    connect(viewer, &ChartViewer::sg_cleanCurvePointInfo, this, &CurveWindow::clearCurveInformations);
    connect(m_pUi->actionPointInfo, &QAction::triggered, this, &CurveWindow::onDisplayPointInfoWdg);

    m_pCurvePointInfoWdg = new CurvePointInfoWdg(nullptr);
    m_pUi->wdgSlope->layout()->addWidget(m_pCurvePointInfoWdg);
    m_pUi->wdgSlope->hide();

    m_mapCurveData.clear();
    m_pSelectedCurveData = nullptr;
    m_pParentWidget = parent;

    m_pMarkersComboBox = new myComboBoxTree(this);
    m_pMarkersComboBox->setMinimumWidth(300);
    m_pMarkersComboBox->view()->setMinimumHeight(150);
    m_pMarkersComboBox->setObjectName(QStringLiteral("ComboCurvesMarkers"));
    m_pMarkersComboBox->setDisplayText(tr("DCT_MOT_CONTROL_MARKERS"));
    m_pMarkersComboAction = m_pUi->curvetoolBar->insertWidget(m_pUi->actionZoomRAZ, m_pMarkersComboBox);
    connect(m_pMarkersComboBox, &myComboBoxTree::onPopupHiddenAfterChanges, this, &CurveWindow::saveCheckedMarkers);

    {
        // Lives for this block alone, so what counts is the effect of constructing and destroying
        // it. It has to come before the marker tree is built below.
        CurveMarkers tablesSetUp;
    }

    auto* model = new CurveMarkersModel(nullptr);
    model->buildMarkerTree();
    const QStringList stored = Settings::getInstance()->getMarkers();
    if (stored.isEmpty())
        model->loadDefaultConfig();
    else
        model->setCheckedMarkers(stored);
    // Connected after the stored or default checks are loaded, so loading them does not run the
    // two slots.
    connect(model, &CurveMarkersModel::sg_ctrlItemStateChange, this, &CurveWindow::onCtrlMarkerStateChanged);
    connect(model, &CurveMarkersModel::sg_mntrItemStateChange, this, &CurveWindow::onMntrMarkerStateChanged);
    m_pMarkersComboBox->setModel(model);
    // A combo box does not take ownership of a model given to setModel; as its child, the model is
    // deleted along with it.
    model->setParent(m_pMarkersComboBox);
    m_pMarkersComboBox->setExpanded(model->index(0, 0), true);
}

// The curves go first, while the chart and the widgets around it still exist, since
// RemoveAllCurves reaches the chart through m_pUi. For that reason m_pUi is deleted last. Widgets
// deleted here leave their Qt parent's child list, so the parent does not delete them again.
CurveWindow::~CurveWindow()
{
    RemoveAllCurves();
    onClear();
    delete m_pSlopeViewer;
    m_pSlopeViewer = nullptr;
    delete m_pCurvesComboBox;
    m_pCurvesComboBox = nullptr;
    delete m_pStepComboBox;
    m_pStepComboBox = nullptr;
    delete m_pCurvePointInfoWdg;
    m_pCurvePointInfoWdg = nullptr;
    delete m_pUi;
    m_pUi = nullptr;
}

// Shows a curve data that is already in the map; for an unknown GUID it returns false before
// changing anything. The order is: clear zoom and scales, read the show flags, set marker
// visibility, fill the step box, add the items of the current view for the whole curve (step -1),
// then make new zoomers. The curve becomes the selected one near the end, before the slope markers
// are brought up to date.
bool CurveWindow::addCurve(const QString& curveGUID, const ResultDataStruct& result)
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "start";
    CurveData* pCurveData = m_mapCurveData.value(curveGUID);
    if (!pCurveData) {
        qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "no curve data for" << curveGUID;
        return false;
    }
    m_pSlopeViewer->clear();
    if (m_pUi->actionPointInfo->isChecked() && !m_pUi->actionCurveSlope->isChecked())
        m_pSlopeViewer->hide();
    // Slope viewer and point widget share the panel wdgSlope, so the panel itself is hidden just
    // when neither action is checked. With one of them checked, the other's widget goes and the
    // panel stays.
    if (!m_pUi->actionPointInfo->isChecked()) {
        m_pCurvePointInfoWdg->hide();
        if (!m_pUi->actionCurveSlope->isChecked()) {
            m_pSlopeViewer->hide();
            m_pUi->wdgSlope->hide();
        }
    }
    m_pUi->actionZoom->setChecked(false);
    resetZoomAndScales();
    // Has to precede addViewCurves, because isTimeCurveShown decides from these flags which time
    // curves start visible.
    readCurveFilterFlags();
    // Spindle ids count from 0 and the field from 1, so id 0 is shown as 1.
    m_pUi->lEdtSpindle->setText(QString::number(pCurveData->m_iSpindleId + 1));
    m_mapResultData.insert(curveGUID, result);
    initMarkerVisibility(pCurveData);

    ChartViewer* viewer = m_pUi->chartViewer;
    viewer->hideViewer();
    getCurvesStep(curveGUID);
    // A digital wrench measures no motor current nor speed.
    if (TighteningUnitUtils::isDigitalWrenchFamily(result.toolFamily))
        addViewCurves(pCurveData, -1, {1, 6, 4, 0, 5});
    else
        addViewCurves(pCurveData, -1, {1, 6, 4, 0, 5, 8, 9});
    viewer->showViewer();
    replot();
    createViewerProjectionLine();
    viewer->deleteZoomers();
    initZoomers();
    activeSlopeMarkers(false);

    m_pSelectedCurveData = pCurveData;
    activeLastSlopeMarker(m_pUi->actionCurveSlope->isChecked());
    updateAllSlopeMarker();
    replot();
    return true;
}

bool CurveWindow::addCurve(const QString& curveGUID, const QString& curveMarkup, const QString& psetMarkup,
                           const ResultDataStruct& result)
{
    // Zeroed before the request, so the curve data is built with an offset of 0 when no receiver
    // of the signal supplies another. The request has to come before the build, which takes the
    // offset as an argument.
    m_dPrevailingOffset = 0.0;
    emit sg_getPrevailingOffsetRequest(0, 0, m_dPrevailingOffset);
    storeCurveData(curveGUID, newWindowCurveData(curveMarkup, psetMarkup, result, m_dPrevailingOffset));
    const bool bAdded = addCurve(curveGUID, result);
    updateAllSlopeMarker();
    m_pUi->chartViewer->replot();
    return bAdded;
}

bool CurveWindow::addCurve(const QString& curveGUID, const QByteArray& curveMarkup, const QString& psetMarkup,
                           const ResultDataStruct& result)
{
    m_dPrevailingOffset = 0.0;
    emit sg_getPrevailingOffsetRequest(0, 0, m_dPrevailingOffset);
    // Storing comes first, because the addCurve called next looks the curve data up by GUID.
    storeCurveData(curveGUID, newWindowCurveData(curveMarkup, psetMarkup, result, m_dPrevailingOffset));
    return addCurve(curveGUID, result);
}

// Brings back a curve whose data is in the map, without building anything. It refills the step box
// for this curve, shows the whole-curve items (step -1) of the current view, and replaces the
// zoomers. Here the flags for torque rate, current and speed are applied, while angle and torque
// are shown regardless of theirs. Returns false for an unknown GUID.
bool CurveWindow::selectCurve(const QString& curveGUID)
{
    CurveData* pCurveData = m_mapCurveData.value(curveGUID);
    if (!pCurveData) {
        qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "no curve data for" << curveGUID;
        return false;
    }
    ChartViewer* viewer = m_pUi->chartViewer;
    for (int axis : kWindowAutoScaleAxes)
        viewer->setAxisAutoScale(axis, true);
    getCurvesStep(curveGUID);
    const auto show = [&](int type, bool bVisible) {
        showCurveSlopeInViewer(pCurveData->getCurveItem(windowCurveType(type), -1), windowCurveType(type), bVisible);
    };
    switch (getCurveIndex()) {
    case 0:
        show(2, true);
        show(3, true);
        break;
    case 1:
        show(7, true);
        show(10, true);
        break;
    case 2:
        show(1, true);
        // Types 6, 4 and 5 are passed on when this curve data has them.
        if (pCurveData->getCurveItem(windowCurveType(6), -1))
            show(6, m_bShowTorqueRate);
        if (pCurveData->getCurveItem(windowCurveType(4), -1))
            show(4, true);
        show(0, true);
        if (pCurveData->getCurveItem(windowCurveType(5), -1))
            show(5, true);
        show(8, m_bShowCurrent);
        show(9, m_bShowSpeed);
        break;
    default:
        break;
    }
    m_pUi->actionZoom->setChecked(false);
    viewer->deleteZoomers();
    initZoomers();
    createViewerProjectionLine();
    activeSlopeMarkers(false);
    m_pSelectedCurveData = pCurveData;
    activeLastSlopeMarker(m_pUi->actionCurveSlope->isChecked());
    viewer->replot();
    updateAllSlopeMarker();
    return true;
}

// Ignores a null item, so callers can pass on whatever getCurveItem returns. A hidden item is
// added to the chart too, but gets no rows in the slope viewer. The unique connection matters
// because the same item comes back here after view and step changes; without it, one marker move
// would call updateSlopeMarker several times.
void CurveWindow::addCurveToViewer(CurveItem* pItem, const eCurveType& type, const bool& bVisible)
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
    if (!pItem)
        return;
    m_pUi->chartViewer->addItem(pItem, bVisible, false);
    connect(pItem, &DisplayItem::updateSlopMarkersValues, this, &CurveWindow::updateSlopeMarker, Qt::UniqueConnection);
    if (bVisible)
        m_pSlopeViewer->showCurveRows(type, pItem);
}

// Adds the items of the current view at one step, -1 being the whole curve. The list timeTypes
// counts in view 2 alone and gives the order in which its items are added; views 0 and 1 have a
// fixed pair that is always visible. With no valid view nothing is added.
void CurveWindow::addViewCurves(CurveData* pCurveData, int step, std::initializer_list<int> timeTypes)
{
    const auto add = [&](int type, bool bVisible) {
        addCurveToViewer(pCurveData->getCurveItem(windowCurveType(type), step), windowCurveType(type), bVisible);
    };
    switch (getCurveIndex()) {
    case 0:
        add(2, true);
        add(3, true);
        break;
    case 1:
        add(7, true);
        add(10, true);
        break;
    case 2:
        for (int type : timeTypes)
            add(type, isTimeCurveShown(type));
        break;
    default:
        break;
    }
}

// Two types can share one flag: hiding the angle hides both angle curves. A type without a flag
// counts as shown.
bool CurveWindow::isTimeCurveShown(int type) const
{
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        return m_bShowAngle;
    case CURVE_TORQUE_BY_TIME:
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        return m_bShowTorque;
    case CURVE_TORQUE_RATE:
        return m_bShowTorqueRate;
    case CURVE_CURRENT_BY_TIME:
        return m_bShowCurrent;
    case CURVE_SPEED_BY_TIME:
        return m_bShowSpeed;
    default:
        return true;
    }
}

// Undoes addCurveToViewer: item out of the chart, rows hidden, signal disconnected. The item
// itself stays with its curve data and can be added again. The rows are hidden and the signal cut
// even when the chart reports that it removed nothing; the result passes on that report and is
// false for a null item.
bool CurveWindow::removeCurveFromViewer(CurveItem* pItem, const eCurveType& type)
{
    if (!pItem)
        return false;
    const bool bRemoved = m_pUi->chartViewer->removeItem(pItem, false);
    m_pSlopeViewer->hideCurveRows(type);
    disconnect(pItem, &DisplayItem::updateSlopMarkersValues, this, &CurveWindow::updateSlopeMarker);
    return bRemoved;
}

void CurveWindow::removeCurveDataFromViewer(CurveData* pCurveData)
{
    if (!pCurveData)
        return;
    // These lists have to cover the types addViewCurves adds for the same view, or items would
    // stay in the chart after a step change. The items are looked up at m_iCurrentStep, so that
    // member must still hold the step on display when this runs.
    static const QList<int> kView0 = {2, 3};
    static const QList<int> kView1 = {7, 10};
    static const QList<int> kView2 = {0, 5, 1, 4, 8, 9, 6};
    const int index = getCurveIndex();
    const QList<int>& types = index == 0 ? kView0 : index == 1 ? kView1 : index == 2 ? kView2 : QList<int>();
    for (int type : types)
        removeCurveFromViewer(pCurveData->getCurveItem(windowCurveType(type), m_iCurrentStep), windowCurveType(type));
    m_pUi->chartViewer->replot();
}

// Empties the chart and both maps and deletes the curve data. Each item leaves the chart before
// the curve data it came from is deleted. Unlike clearCurves, it neither hides slope rows nor
// replots; the destructor and resetWindow call onClear right after it.
void CurveWindow::RemoveAllCurves()
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
    ChartViewer* viewer = m_pUi->chartViewer;
    for (CurveData* pCurveData : qAsConst(m_mapCurveData)) {
        if (!pCurveData)
            continue;
        const QList<int> steps = pCurveData->getStepNumbers();
        for (int type = 0; type < kWindowNoCurveType; ++type) {
            CurveItem* pItem = pCurveData->getCurveItem(windowCurveType(type), -1);
            if (!pItem)
                continue;
            viewer->removeItem(pItem, true);
            for (int step : steps) {
                if (CurveItem* pStepItem = pCurveData->getCurveItem(windowCurveType(type), step))
                    viewer->removeItem(pStepItem, true);
            }
        }
        delete pCurveData;
    }
    m_mapCurveData.clear();
    m_mapResultData.clear();
    // Cleared with the maps, since it points at one of the curve data just deleted.
    m_pSelectedCurveData = nullptr;
}

// Empties the window as RemoveAllCurves does, but through removeCurveFromViewer, so slope rows and
// connections go as well, and the chart is drawn again at the end. Types and steps are all tried,
// whatever view is on display; a warning is logged for a curve of which the chart held no item.
void CurveWindow::clearCurves()
{
    for (auto it = m_mapCurveData.constBegin(); it != m_mapCurveData.constEnd(); ++it) {
        CurveData* pCurveData = it.value();
        if (!pCurveData) {
            qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__)
                                  << "CurveData is null : Can't access a curve object to be removed/deleted";
            continue;
        }
        const QList<int> steps = pCurveData->getStepNumbers();
        bool bRemoved = false;
        for (int type = 0; type < kWindowNoCurveType; ++type) {
            if (removeCurveFromViewer(pCurveData->getCurveItem(windowCurveType(type), -1), windowCurveType(type)))
                bRemoved = true;
            for (int step : steps) {
                if (removeCurveFromViewer(pCurveData->getCurveItem(windowCurveType(type), step), windowCurveType(type)))
                    bRemoved = true;
            }
        }
        if (!bRemoved)
            qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__)
                                 << QStringLiteral("Nothing was removed for item : ") + it.key();
        delete pCurveData;
    }
    m_mapCurveData.clear();
    m_mapResultData.clear();
    m_pSelectedCurveData = nullptr;
    m_pUi->chartViewer->replot();
}

void CurveWindow::resetWindow()
{
    RemoveAllCurves();
    onClear();
}

// Turns on the categories checked in the marker tree for one new curve data. Unchecked categories
// are not touched here; onCtrlMarkerStateChanged and onMntrMarkerStateChanged turn them off when
// their check changes.
void CurveWindow::initMarkerVisibility(CurveData* pCurveData)
{
    auto* pModel = qobject_cast<CurveMarkersModel*>(m_pMarkersComboBox->model());
    if (!pModel) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "pModel is null.";
        return;
    }
    if (!pCurveData)
        return;
    QSet<int> ctrl;
    QSet<int> mntr;
    pModel->getCheckedCtrlMarkersSet(ctrl);
    pModel->getCheckedMntrMarkersSet(mntr);
    for (int category : qAsConst(ctrl))
        pCurveData->setCtrlMarkerVisibility(static_cast<Enum_DisplayCurveCtrlMarker>(category), true);
    for (int category : qAsConst(mntr))
        pCurveData->setMntrMarkerVisibility(static_cast<Enum_DisplayCurveMntrMarker>(category), true);
}

// Adds to the caller's set without emptying it first; for an invalid view the set stays as it
// came.
void CurveWindow::getCurrentCurvesType(QSet<int>& curvesType)
{
    switch (getCurveIndex()) {
    case 0:
        curvesType << 2 << 3;
        break;
    case 1:
        curvesType << 7 << 10;
        break;
    case 2:
        curvesType << 1 << 6 << 4 << 0 << 5 << 8 << 9 << 11;
        break;
    default:
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "no curve vor this type.";
        break;
    }
}

// Applies to the selected curve alone, and to its whole-curve item (step -1); without a selection
// or an item of that type nothing happens.
void CurveWindow::onCurveVisibilityChange(eCurveType type, bool bVisible)
{
    if (!m_pSelectedCurveData)
        return;
    if (CurveItem* pItem = m_pSelectedCurveData->getCurveItem(type, -1))
        onCurveVisibilityChange(pItem, bVisible);
}

ChartViewer* CurveWindow::getChartViewer() const
{
    return m_pUi->chartViewer;
}

// Without the combo box, or with no row selected, the answer is -1, which the switches on the view
// send to their default case.
int CurveWindow::getCurveIndex() const
{
    return m_pCurvesComboBox ? m_pCurvesComboBox->currentIndex() : -1;
}

QString CurveWindow::getCurveIndexText() const
{
    return m_pCurvesComboBox ? m_pCurvesComboBox->currentText() : QString();
}

void CurveWindow::setCurveIndex(int iIndex)
{
    if (m_pCurvesComboBox)
        m_pCurvesComboBox->setCurrentIndex(iIndex);
}

CurveData* CurveWindow::getCurveData(const QString& curveGUID) const
{
    return m_mapCurveData.value(curveGUID, nullptr);
}

void CurveWindow::enableAllZoom(bool bEnable)
{
    m_pUi->chartViewer->enableAllZoom(bEnable);
}

// Folds one more item into the state of a check box. Partial is final; the first item sets the
// state, and a later one that differs makes it partial. Visible, visible, hidden gives checked,
// checked, partial.
Qt::CheckState CurveWindow::mergeCheckState(bool visible, Qt::CheckState state, bool first)
{
    if (state == Qt::PartiallyChecked)
        return Qt::PartiallyChecked;
    if (first)
        return visible ? Qt::Checked : Qt::Unchecked;
    if (state == Qt::Checked && visible)
        return Qt::Checked;
    if (state == Qt::Unchecked && !visible)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

void CurveWindow::updateCurveFilterStates()
{
    // Torque, angle, current and speed, each from its item types in this order.
    static const QList<int> kValueTypes[] = {{1, 4}, {0, 5}, {8}, {9}};
    // A value for which no curve has an item at the current step keeps this start state, so its
    // box shows as checked.
    Qt::CheckState states[] = {Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked};
    bool first[] = {true, true, true, true};
    for (CurveData* pCurveData : qAsConst(m_mapCurveData)) {
        if (!pCurveData)
            continue;
        for (int value = 0; value < 4; ++value) {
            for (int type : kValueTypes[value]) {
                CurveItem* pItem = pCurveData->getCurveItem(windowCurveType(type), m_iCurrentStep);
                if (!pItem)
                    continue;
                states[value] = mergeCheckState(pItem->isCurveVisible(), states[value], first[value]);
                // Cleared after the first item found, not after the first curve, so a curve
                // without this item does not use up the start.
                first[value] = false;
            }
        }
    }
    if (m_pCurveFilterWdg)
        m_pCurveFilterWdg->setCurvesCheckState(states[0], states[1], states[2], states[3]);
}

void CurveWindow::onCheckPointInfo(bool /*bCheck*/) {}

void CurveWindow::replot()
{
    if (!m_pUi) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "ui isn't available";
        return;
    }
    m_pUi->chartViewer->replot();
}

// Keeps the show flags and the slope rows in step with an item switched in the chart. The item's
// type comes from the first curve data in the map, asked for whole-curve items when the step box
// is on its first row and otherwise for those of the selected step. With no curve loaded nothing
// is done.
void CurveWindow::onCurveVisibilityChange(CurveItem* pCurve, bool bVisible)
{
    if (m_mapCurveData.isEmpty())
        return;
    int type = kWindowNoCurveType;
    if (CurveData* pFirst = m_mapCurveData.first()) {
        if (m_pStepComboBox->currentIndex() == 0)
            type = pFirst->getCurveType(pCurve);
        else
            type = pFirst->getStepCurveType(pCurve, stepComboStep());
    }
    // Where the filter widget exists, its check box decides the flag and not bVisible: hiding one
    // item in the chart then leaves the flag as the box has it. The torque rate has no box and
    // takes bVisible directly.
    const auto filterOr = [&](eCurveType filterType) {
        return m_pCurveFilterWdg ? m_pCurveFilterWdg->isCurveCbxByType(filterType) : bVisible;
    };
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
        m_bShowAngle = filterOr(CURVE_ANGLE_BY_TIME);
        break;
    case CURVE_TORQUE_BY_TIME:
        m_bShowTorque = filterOr(CURVE_TORQUE_BY_TIME);
        break;
    case CURVE_CURRENT_BY_TIME:
        m_bShowCurrent = filterOr(CURVE_CURRENT_BY_TIME);
        break;
    case CURVE_SPEED_BY_TIME:
        m_bShowSpeed = filterOr(CURVE_SPEED_BY_TIME);
        break;
    case CURVE_TORQUE_RATE:
        m_bShowTorqueRate = bVisible;
        break;
    default:
        break;
    }
    if (bVisible)
        m_pSlopeViewer->showCurveRows(windowCurveType(type), pCurve);
    else
        m_pSlopeViewer->hideCurveRows(windowCurveType(type));
}

// Swaps the items of all curves when the view changes; the step stays. The flags are read even
// with no curve loaded, the rest is skipped then. The viewer is hidden while items go out and come
// in, and the zoomers are made after the new items are there.
void CurveWindow::onCurveIndexChange()
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
    readCurveFilterFlags();
    if (m_mapCurveData.isEmpty())
        return;
    if (m_pParentWidget)
        updateParentTitle();
    emit sg_resetChangeSyncMarker();
    onClear();
    ChartViewer* viewer = m_pUi->chartViewer;
    viewer->resetAxes();
    m_pSlopeViewer->clear();
    m_pUi->actionZoom->setChecked(false);
    resetZoomAndScales();
    viewer->hideViewer();

    const int index = getCurveIndex();
    for (CurveData* pCurveData : qAsConst(m_mapCurveData)) {
        if (!pCurveData)
            continue;
        const auto item = [&](int type) { return pCurveData->getCurveItem(windowCurveType(type), m_iCurrentStep); };
        const auto remove = [&](std::initializer_list<int> types) {
            for (int type : types)
                removeCurveFromViewer(item(type), windowCurveType(type));
        };
        switch (index) {
        // Each case lists the item types that belong to the other two views. Types the chart does
        // not hold do no harm here, as their items are either null or simply not found by it.
        case 0:
            remove({0, 1, 8, 9, 7, 6, 4, 5, 10});
            break;
        case 1:
            remove({0, 1, 8, 9, 2, 3, 6, 4, 5});
            break;
        case 2:
            remove({7, 2, 3, 10});
            break;
        default:
            break;
        }
        addViewCurves(pCurveData, m_iCurrentStep, {1, 6, 4, 0, 5, 8, 9});
    }
    // The filter acts on time curves, so its button exists in view 2 alone.
    if (index == 2)
        createFilterButton();
    else
        deleteFilterButton();

    initZoomers();
    createViewerProjectionLine();
    viewer->showViewer();
    if (m_pUi->actionCurveSlope->isChecked())
        updateAllSlopeMarker();
    replot();
}

void CurveWindow::onShowCurveFilter(bool bShowFilter)
{
    if (!m_pCurveFilterWdg)
        createCurveFilterWdg();
    // Brought up to date before the widget appears, since items may have been switched one by one
    // in the chart since it was last open.
    updateCurveFilterStates();
    m_pCurveFilterWdg->setVisible(bShowFilter);

    // Under the button that asked for it (without a sender, under the filter button when there is one).
    auto* pButton = qobject_cast<QWidget*>(sender());
    if (!pButton)
        pButton = m_pFilterButton;
    if (!pButton)
        return;
    QPoint position(pButton->pos().x(), pButton->pos().y() + pButton->height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // When the room from the button to the right screen edge is too small, the right edges are
    // lined up instead. On a screen 1920 wide, a button at global x 1800 leaves 120 pixels; a
    // filter 200 wide does not fit, so its x becomes the button's x plus the button's width minus
    // 200.
    if (m_pCurveFilterWdg->width() > screenWidth - pButton->mapToGlobal(QPoint(0, 0)).x())
        position.setX(pButton->pos().x() + pButton->width() - m_pCurveFilterWdg->width());
    m_pCurveFilterWdg->move(mapToGlobal(position));
}

void CurveWindow::onShowCurveFilter()
{
    onShowCurveFilter(true);
}

// Switches the items of one value in all curves at the current step; angle and torque have two
// item types each. Another type is logged and ignored. The flag is set inside the loop, so with no
// curve loaded it keeps its value until readCurveFilterFlags takes it from the check box, as
// addCurve does before adding items.
void CurveWindow::onCurveFilterToggled(eCurveType type, bool bShow)
{
    QList<int> types;
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
        types = {0, 5};
        break;
    case CURVE_TORQUE_BY_TIME:
        types = {1, 4};
        break;
    case CURVE_CURRENT_BY_TIME:
        types = {8};
        break;
    case CURVE_SPEED_BY_TIME:
        types = {9};
        break;
    default:
        qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
        return;
    }
    for (CurveData* pCurveData : qAsConst(m_mapCurveData)) {
        if (!pCurveData)
            continue;
        switch (type) {
        case CURVE_ANGLE_BY_TIME:
            m_bShowAngle = bShow;
            break;
        case CURVE_TORQUE_BY_TIME:
            m_bShowTorque = bShow;
            break;
        case CURVE_CURRENT_BY_TIME:
            m_bShowCurrent = bShow;
            break;
        default:
            m_bShowSpeed = bShow;
            break;
        }
        for (int itemType : qAsConst(types)) {
            CurveItem* pItem = pCurveData->getCurveItem(windowCurveType(itemType), m_iCurrentStep);
            if (!pItem)
                continue;
            pItem->setVisible(bShow);
            m_pUi->chartViewer->onShowCurve(pItem, bShow);
        }
    }
}

// Refills the step box for one curve: first the row for the whole curve, then one row per step.
// Clearing and filling change the current index, and each change would run onChangeStep and
// rebuild the chart, so the slot is disconnected meanwhile and m_bStepComboFilling raised. For an
// unknown GUID just the first row remains.
void CurveWindow::getCurvesStep(QString curveGUID)
{
    disconnect(m_pStepComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CurveWindow::onChangeStep);
    m_bStepComboFilling = true;
    m_pStepComboBox->clear();
    m_pStepComboBox->addItem(tr("DCT_MOT_ALL"));
    m_pStepComboBox->setItemData(0, -1, Qt::UserRole);
    m_pStepComboBox->setItemData(0, curveGUID, Qt::UserRole + 1);
    if (CurveData* pCurveData = m_mapCurveData.value(curveGUID)) {
        const QList<int> steps = pCurveData->getStepNumbers();
        for (int step : steps) {
            // Steps count from 0 and their labels from 1: step 0 reads as 1, while the role below
            // keeps 0.
            m_pStepComboBox->addItem(tr("DCT_MOT_STEP") + QLatin1Char(' ') + QString::number(step + 1));
            const int row = m_pStepComboBox->count() - 1;
            m_pStepComboBox->setItemData(row, step, Qt::UserRole);
            m_pStepComboBox->setItemData(row, curveGUID, Qt::UserRole + 1);
        }
    }
    m_pStepComboBox->setCurrentIndex(0);
    m_bStepComboFilling = false;
    connect(m_pStepComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CurveWindow::onChangeStep);
}

// Replaces the items of the old step with those of the newly selected one in all curves. While the
// box is being filled it stops after clearing axes and markers, as the selected row is not final
// yet.
void CurveWindow::onChangeStep()
{
    readCurveFilterFlags();
    ChartViewer* viewer = m_pUi->chartViewer;
    viewer->resetAxes();
    onClear();
    if (m_bStepComboFilling)
        return;
    const int step = stepComboStep();
    for (CurveData* pCurveData : qAsConst(m_mapCurveData))
        removeCurveDataFromViewer(pCurveData);

    m_pUi->actionZoom->setChecked(false);
    resetZoomAndScales();
    viewer->hideViewer();

    for (CurveData* pCurveData : qAsConst(m_mapCurveData)) {
        if (pCurveData)
            addViewCurves(pCurveData, step, {0, 5, 6, 1, 4, 8, 9});
    }
    // Must come after the removal above, which finds the old items through m_iCurrentStep. Set
    // earlier, it would look for items of the new step and leave the old ones in the chart.
    m_iCurrentStep = step;
    createViewerProjectionLine();
    initZoomers();
    viewer->showViewer();
    replot();
}

void CurveWindow::onCtrlMarkerStateChanged(int iCategory, Qt::CheckState state)
{
    for (CurveData* pCurveData : qAsConst(m_mapCurveData)) {
        // Fully checked shows the category; a partial check hides it like an unchecked one.
        if (pCurveData)
            pCurveData->setCtrlMarkerVisibility(static_cast<Enum_DisplayCurveCtrlMarker>(iCategory),
                                                state == Qt::Checked);
    }
    m_pUi->chartViewer->replot();
}

void CurveWindow::onMntrMarkerStateChanged(int iCategory, Qt::CheckState state)
{
    for (CurveData* pCurveData : qAsConst(m_mapCurveData)) {
        if (pCurveData)
            pCurveData->setMntrMarkerVisibility(static_cast<Enum_DisplayCurveMntrMarker>(iCategory),
                                                state == Qt::Checked);
    }
    m_pUi->chartViewer->replot();
}

void CurveWindow::clearCurveInformations()
{
    if (m_pCurvePointInfoWdg)
        m_pCurvePointInfoWdg->resetCurvePointInformations();
}

void CurveWindow::displayCurveInformations(QString strCurveTitle, int iDisplayedCurve, QColor curveColor, double dX,
                                           double dY)
{
    if (!m_pCurvePointInfoWdg) {
        m_pCurvePointInfoWdg = new CurvePointInfoWdg(nullptr);
        m_pUi->wdgSlope->layout()->addWidget(m_pCurvePointInfoWdg);
    }
    // Points arriving while the action is off are dropped, not kept for later.
    if (m_pUi->actionPointInfo->isChecked())
        m_pCurvePointInfoWdg->appendInformations(strCurveTitle, iDisplayedCurve, curveColor, dX, dY);
}

void CurveWindow::onDisplayPointInfoWdg(bool /*bChecked*/)
{
    // Reads the action itself, so the argument does not matter. While the slope action is checked
    // the shared panel is left alone, or closing the point widget would take the slope viewer away
    // with it.
    const bool bShow = m_pUi->actionPointInfo->isChecked();
    if (m_pCurvePointInfoWdg)
        m_pCurvePointInfoWdg->setVisible(bShow);
    if (!m_pUi->actionCurveSlope->isChecked())
        m_pUi->wdgSlope->setVisible(bShow);
}

void CurveWindow::saveCheckedMarkers()
{
    auto* pModel = qobject_cast<CurveMarkersModel*>(m_pMarkersComboBox->model());
    if (!pModel)
        return;
    // Asks for existing settings and saves nothing when there are none.
    if (Settings* settings = Settings::existingInstance())
        settings->updateCheckedMarkers(pModel->getCheckedMarkers());
}

// On a language change the texts are replaced row by row instead of refilling the combo boxes, so
// selection and stored steps survive and no view or step change starts. The step rows are built
// again from the step in their data: step 2 gets label 3. Every event, this one included, goes on
// to the base class.
void CurveWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pUi->retranslateUi(this);
        for (int index = 0; index < kWindowCurveIndexCount && index < m_pCurvesComboBox->count(); ++index)
            m_pCurvesComboBox->setItemText(index, tr(kWindowCurveIndexKeys[index]));
        m_pCurvesComboBox->setToolTip(tr("DCT_MOT_CURVES_TYPE"));
        for (int row = 0; row < m_pStepComboBox->count(); ++row) {
            if (row == 0)
                m_pStepComboBox->setItemText(row, tr("DCT_MOT_ALL"));
            else
                m_pStepComboBox->setItemText(
                    row, tr("DCT_MOT_STEP") + QLatin1Char(' ')
                             + QString::number(m_pStepComboBox->itemData(row, Qt::UserRole).toInt() + 1));
        }
        // After the combo texts, because the title takes the current text of the view combo.
        if (m_pParentWidget)
            updateParentTitle();
        retranslateMarkerCategories();
        m_pMarkersComboBox->setDisplayText(tr("DCT_MOT_CONTROL_MARKERS"));
        m_pMarkersComboBox->update();
    }
    QMainWindow::changeEvent(event);
}

void CurveWindow::updateParentTitle()
{
    if (m_pParentWidget)
        m_pParentWidget->setWindowTitle(tr("DCT_MOT_CURVES") + QLatin1Char(' ') + getCurveIndexText());
}

// Makes the check boxes the source of the flags before items are added or changed. Without the
// widget the flags keep their values. The torque rate is not read, having no box.
void CurveWindow::readCurveFilterFlags()
{
    if (!m_pCurveFilterWdg)
        return;
    m_bShowTorque = m_pCurveFilterWdg->isCurveCbxByType(windowCurveType(1));
    m_bShowAngle = m_pCurveFilterWdg->isCurveCbxByType(windowCurveType(0));
    m_bShowCurrent = m_pCurveFilterWdg->isCurveCbxByType(windowCurveType(8));
    m_bShowSpeed = m_pCurveFilterWdg->isCurveCbxByType(windowCurveType(9));
}

// Leaves the chart without zoomers and with automatic scales. Its callers add their items next and
// then have to call initZoomers, or the chart could not be zoomed.
void CurveWindow::resetZoomAndScales()
{
    ChartViewer* viewer = m_pUi->chartViewer;
    viewer->razZoom();
    viewer->deleteZoomers();
    for (int axis : kWindowAutoScaleAxes)
        viewer->setAxisAutoScale(axis, true);
}

// A toggle in the filter reaches this window first and the settings after it. The widget is made
// in the constructor, and onShowCurveFilter makes it again if there is none.
void CurveWindow::createCurveFilterWdg()
{
    m_pCurveFilterWdg = new CurveFilterWdg(this);
    connect(m_pCurveFilterWdg, &CurveFilterWdg::sg_showCurve, this, &CurveWindow::onCurveFilterToggled,
            Qt::UniqueConnection);
    if (Settings* settings = Settings::getInstance())
        connect(m_pCurveFilterWdg, &CurveFilterWdg::sg_showCurve, settings, &Settings::changeCurveVisibility,
                Qt::UniqueConnection);
}

void CurveWindow::createFilterButton()
{
    // Removes a button that is still there, so that calling this twice leaves one on the toolbar.
    deleteFilterButton();
    m_pFilterButton = new QPushButton(tr("DCT_MOT_CURVE_FILTER"));
    m_pFilterButton->setProperty("pBtnType", QStringLiteral("pBtnFilterCurve"));
    // The overload without arguments is chosen on purpose: clicked carries the checked state,
    // which is false for this button, and the bool overload would take it as an order to hide the
    // filter.
    connect(m_pFilterButton, &QPushButton::clicked, this, qOverload<>(&CurveWindow::onShowCurveFilter));
    m_pFilterButtonAction = m_pUi->curvetoolBar->insertWidget(m_pStepSeparator, m_pFilterButton);
}

void CurveWindow::deleteFilterButton()
{
    // No action means no button, which makes a second call harmless.
    if (!m_pFilterButtonAction)
        return;
    m_pUi->curvetoolBar->removeAction(m_pFilterButtonAction);
    // The toolbar's widget action owns the button and deletes it with itself.
    delete m_pFilterButtonAction;
    m_pFilterButtonAction = nullptr;
    m_pFilterButton = nullptr;
}

// Takes ownership of the curve data and files it under the GUID. An older one is taken out of the
// chart while its items can still be looked up, dropped as the selected curve so that no pointer
// to it stays behind, and then deleted.
void CurveWindow::storeCurveData(const QString& curveGUID, CurveData* pCurveData)
{
    // A curve data built again for a GUID replaces the one shown before.
    if (CurveData* pOld = m_mapCurveData.value(curveGUID)) {
        removeCurveDataFromViewer(pOld);
        if (m_pSelectedCurveData == pOld)
            m_pSelectedCurveData = nullptr;
        delete pOld;
    }
    m_mapCurveData.insert(curveGUID, pCurveData);
    // Direct, so the slot runs within the emit and points are listed in the order they are sent;
    // unique, so the same curve data stored again is not connected twice.
    connect(pCurveData, &CurveData::sg_displayCurveInformations, this, &CurveWindow::displayCurveInformations,
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
}

// Null until getCurvesStep has stored a GUID in the rows, and also when the curve of that GUID is
// no longer in the map.
CurveData* CurveWindow::stepComboCurveData() const
{
    const QString guid = m_pStepComboBox->currentData(Qt::UserRole + 1).toString();
    return m_mapCurveData.value(guid, nullptr);
}

int CurveWindow::stepComboStep() const
{
    const QVariant step = m_pStepComboBox->currentData(Qt::UserRole);
    // An empty box has no data and counts as the whole curve, the same -1 that the first row
    // stores.
    return step.isValid() ? step.toInt() : -1;
}

#include "moc_CurveWindow.cpp"
