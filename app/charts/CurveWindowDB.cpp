/*
 * Stored curves are asked for through a worker, and its replies come back queued to the GUI
 * thread, where an accepted one becomes an entry of the curve map shared with the base window. All
 * ways of asking meet in one request method, and one slot handles the replies, dropping those no
 * longer current. Two notices follow that path: a label for a read waiting on a held file, and a
 * single warning naming the unreadable results of a batch. Alignment works on the same map: the
 * checker decides which markers are offered, and the chosen one gives each curve item a horizontal
 * offset. Adding a curve first resets the alignment; emptying the window first cancels what is
 * pending.
 */
#include "charts/CurveWindowDB.h"

#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveSyncChecker.h"
#include "charts/CurveWindowForm.h"
#include "database/Datas.h"
#include "database/StoredForms.h"
#include "resultmodels/StoredGuid.h"
#include "utils/AppLog.h"
#include "widgets/AppContext.h"
#include "widgets/LoadingWheel.h"
#include "widgets/SharedIcons.h"
#include "widgets/UserAsker.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

namespace {

const char* const kCurveWindowDBUnit = "CurveWindowDB";

// The axes that the curves use: bottom and top x, and the y axes of the curve types.
const int kCurveWindowDBScaledAxes[] = {8, 9, 0, 1, 2, 4, 5};

// Sets the wait cursor for its scope.
class CurveWindowDBWaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs its restore. Tying the pair to a
    // scope covers the early returns of onChangeSyncMarker, and nested scopes are allowed.
    CurveWindowDBWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CurveWindowDBWaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away an outer override.
    CurveWindowDBWaitCursor(const CurveWindowDBWaitCursor&) = delete;
    CurveWindowDBWaitCursor& operator=(const CurveWindowDBWaitCursor&) = delete;
};

} // namespace

// The sync combo box is filled before its signal is connected, so building the list does not start
// an alignment on a half-built window.
CurveWindowDB::CurveWindowDB(QWidget* parent) : CurveWindow(parent), m_pParent(parent)
{
    m_pNbCurvesLabel = new QLabel();
    m_pNbCurvesLabel->setAlignment(Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
    m_pNbCurvesLabel->show();
    m_pNbCurvesLabel->setStyleSheet(QStringLiteral("font:15px; font-weight:bold;"));
    m_pNbCurvesLabel->setText(QObject::tr("DCT_MOT_NB_CURVES"));
    m_pUi->NbCurvesToolbar->addWidget(m_pNbCurvesLabel);
    // The note of a wait for a file another program holds: on the tool line above the viewer, which has the
    // window's whole width (the toolbars' row may put what it lacks room for out of sight).
    m_pHeldFileLabel = new QLabel(m_pUi->curvecentralwidget);
    m_pHeldFileLabel->setObjectName(QStringLiteral("HeldFileLabel"));
    m_pHeldFileLabel->setText(LoadingWheel::heldFileText());
    m_pHeldFileLabel->setContentsMargins(LoadingWheel::kTextMargin, 0, 0, 0);
    m_pHeldFileLabel->hide();
    m_pUi->horizontalLayout->addWidget(m_pHeldFileLabel);

    connect(m_pUndockAction, &QAction::triggered, this, &CurveWindowDB::onUndockTriggered);

    m_pSyncChecker = new CurveSyncChecker(this);

    m_pUi->curvetoolBar->addSeparator();
    m_pUi->curvetoolBar->addWidget(new QLabel(tr("DCT_MOT_SYNC_POINT"), this));
    m_pUi->curvetoolBar->addWidget(new QLabel(QStringLiteral(" "), this));
    QWidget* spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spacer->resize(5, 5);
    m_pUi->curvetoolBar->addWidget(spacer);

    m_pSyncPointComboBox = new QComboBox(this);
    m_pSyncPointComboBox->setObjectName(QStringLiteral("SyncPointComboBox"));
    m_pSyncPointComboBox->setMinimumWidth(100);
    // The item data is the marker kind, and onChangeSyncMarker reads that instead of the row,
    // because updateSyncMarkerList leaves out the kinds that are not available.
    m_pSyncPointComboBox->addItem(QIcon(), tr("DCT_MOT_NONE"), QVariant(0));
    m_pSyncPointComboBox->addItem(QIcon(), tr("DCT_MOT_MOTOR_STOP"), QVariant(1));
    m_pSyncPointComboBox->addItem(QIcon(), tr("DCT_MOT_TORQUE_PEAK"), QVariant(2));
    m_pSyncPointComboBox->addItem(QIcon(), tr("DCT_MOT_ANGLE_THRESHOLD"), QVariant(3));
    m_pSyncPointComboBox->setCurrentIndex(0);
    m_pSyncPointComboBox->setEditable(false);
    // Disabled until checkSyncAvailability finds an event marker and consistent steps.
    m_pSyncPointComboBox->setEnabled(false);
    m_pUi->curvetoolBar->addWidget(m_pSyncPointComboBox);

    m_pSyncWarningButton = new QPushButton();
    m_pSyncWarningButton->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/warning_yellow.png")));
    m_pSyncWarningButton->setEnabled(false);
    m_pUi->curvetoolBar->addWidget(m_pSyncWarningButton);

    connect(m_pSyncPointComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CurveWindowDB::onChangeSyncMarker);
    connect(m_pSyncWarningButton, &QPushButton::pressed, this, &CurveWindowDB::onDisplaySyncWarning);
    // Direct, so the reset has finished by the time the emit returns to the base window.
    connect(this, &CurveWindow::sg_resetChangeSyncMarker, this, &CurveWindowDB::resetChangeSyncMarker,
            Qt::DirectConnection);

    m_pWorker = new CurveWindowDBWorker(this);
    // Queued, so a reply is handled in a later turn of the event loop, not inside the call that
    // asked for it. A cancel or a newer request can come in between, which is why onCurveRead
    // checks the reply again.
    connect(m_pWorker, &CurveWindowDBWorker::sg_curveRead, this, &CurveWindowDB::onCurveRead, Qt::QueuedConnection);
    connect(m_pWorker, &CurveWindowDBWorker::sg_fileHeld, this, &CurveWindowDB::onFileHeld, Qt::QueuedConnection);
    // The replies of requests made on the file before are not this file's.
    connect(Datas::getInstance(), &Datas::dataBaseChange, this, &CurveWindowDB::cancelPendingCurves);
}

// Deleting in this destructor's body comes before the members and the base part are destroyed;
// cleanup left to the QObject base would come after both.
CurveWindowDB::~CurveWindowDB()
{
    // The worker ends its read in hand before the curve data and the window go.
    delete m_pWorker;
    m_pWorker = nullptr;
    delete m_pSyncChecker;
    m_pSyncChecker = nullptr;
}

// Requests by halves and by text both take their key from here, so a curve has one map entry
// however it was asked for.
QString CurveWindowDB::curveKey(quint64 first, quint64 second)
{
    return StoredGuid::text(first, second);
}

// The PSet is read only when psetGuid is filled, but it is looked up by the two numeric halves in
// the result, so the caller must have set those too.
bool CurveWindowDB::createCurveData(const quint64& curveGUID1, const quint64& curveGUID2,
                                    const ResultDataStruct& result, const int& iToolId, int iColorIndex)
{
    APP_DEBUG(kCurveWindowDBUnit, QString());
    const bool readPset = !result.psetGuid.isEmpty();
    return requestCurve(curveKey(curveGUID1, curveGUID2), curveGUID1, curveGUID2, result, readPset, QString(), iToolId,
                        iColorIndex, false);
}

// With the markup supplied no PSet read is asked for, and onCurveRead then skips the PSet status.
bool CurveWindowDB::createCurveData(const quint64& curveGUID1, const quint64& curveGUID2,
                                    const ResultDataStruct& result, const QString& psetMarkup, const int& iToolId,
                                    int iColorIndex)
{
    APP_DEBUG(kCurveWindowDBUnit, QString());
    return requestCurve(curveKey(curveGUID1, curveGUID2), curveGUID1, curveGUID2, result, false, psetMarkup, iToolId,
                        iColorIndex, false);
}

// The key is rebuilt from the halves, not taken from the text as given. Passing true for byText
// makes the reply reset the axes and leave the zoom alone.
bool CurveWindowDB::createCurveData(const QString& curveGUID, const ResultDataStruct& result, const int& iToolId,
                                    int iColorIndex)
{
    APP_DEBUG(kCurveWindowDBUnit, QString());
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(curveGUID, first, second);
    // The PSet by the halves of the result's PSet GUID text.
    ResultDataStruct withHalves = result;
    // The halves go into a copy, and those derived from the GUID text replace whatever the result
    // carried.
    if (!result.psetGuid.isEmpty())
        splitGUID(result.psetGuid, withHalves.psetGuidFirstPart, withHalves.psetGuidSecondPart);
    return requestCurve(curveKey(first, second), first, second, withHalves, !result.psetGuid.isEmpty(), QString(),
                        iToolId, iColorIndex, true);
}

bool CurveWindowDB::createCurveData(const QString& curveGUID, const ResultDataStruct& result, const QString& psetMarkup,
                                    const int& iToolId, int iColorIndex)
{
    APP_DEBUG(kCurveWindowDBUnit, QString());
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(curveGUID, first, second);
    return requestCurve(curveKey(first, second), first, second, result, false, psetMarkup, iToolId, iColorIndex, true);
}

// True means accepted, not shown. A caller waiting for sg_curveDataCreated gets no signal when the
// curve is already in the map, so it has to check for that case itself.
bool CurveWindowDB::requestCurve(const QString& key, quint64 curveGUID1, quint64 curveGUID2,
                                 const ResultDataStruct& result, bool readPset, const QString& psetMarkup, int iToolId,
                                 int iColorIndex, bool byText)
{
    // Shown already: nothing is read, nothing emitted, the viewer is left alone.
    if (m_mapCurveData.contains(key))
        return true;
    // The request carries the result, tool and colour along, because the reply slot keeps no other
    // record of what was asked and several requests may be open together.
    CurveWindowDBWorker::Request request;
    request.key = key;
    request.curveFirst = curveGUID1;
    request.curveSecond = curveGUID2;
    request.readPset = readPset;
    request.psetFirst = result.psetGuidFirstPart;
    request.psetSecond = result.psetGuidSecondPart;
    request.psetMarkup = psetMarkup;
    request.result = result;
    request.toolId = iToolId;
    request.colorIndex = iColorIndex;
    request.byText = byText;
    // The failure told before is answered by this read.
    if (m_bHeldFailureTold)
        showHeldFile();
    m_pWorker->request(request);
    return true;
}

// Handles one reply: drops it if outdated, logs a PSet problem, ends on a failed read, otherwise
// builds and shows the curve. Each way out calls queueUnreadableReport, since any reply, even a
// dropped one, may be the last that the report was waiting for.
void CurveWindowDB::onCurveRead(CurveWindowDBWorker::Reply reply)
{
    const CurveWindowDBWorker::Request& request = reply.request;
    // The second test keeps an existing entry from being replaced: QMap::insert would overwrite
    // the pointer, and the curve data already shown would no longer be reachable through the map.
    if (!m_pWorker->isCurrent(reply) || m_mapCurveData.contains(request.key)) {
        APP_DEBUG(kCurveWindowDBUnit, QStringLiteral("Reply of an earlier request dropped ") + request.key);
        queueUnreadableReport();
        return;
    }
    // A PSet problem is only logged here; the curve is still built, and the empty markup leads to
    // warning 2 below.
    if (request.readPset) {
        if (reply.psetStatus == CurveWindowDBWorker::READ_FAILED)
            APP_DEBUG(kCurveWindowDBUnit, QStringLiteral("SQL Error ") + reply.errorText);
        else if (reply.psetStatus == CurveWindowDBWorker::READ_NOT_FOUND && !request.byText)
            APP_DEBUG(kCurveWindowDBUnit, QStringLiteral("Pset Not Found"));
    }
    if (reply.curveStatus == CurveWindowDBWorker::READ_FAILED) {
        APP_DEBUG(kCurveWindowDBUnit, QStringLiteral("SQL Error ") + reply.errorText);
        // Its wait was told on the window: so is its end without a curve.
        if (reply.failedHeld)
            showHeldFailure();
        emit sg_curveDataCreated(request.key, false);
        // It may be the last of those asked for together: the damaged ones before it are still told.
        queueUnreadableReport();
        return;
    }
    m_iCurrentStep = -1;
    // 2 stands for a curve without PSet markup, 0 for nothing to tell. A curve that is not stored
    // goes back to 0, so a missing PSet is not reported for it: empty markup gives 2 with a found
    // curve and 0 without one.
    int warning = reply.psetMarkup.isEmpty() ? 2 : 0;
    if (request.byText)
        getChartViewer()->resetAxes();
    bool shown = false;
    CurveData* data = nullptr;
    if (reply.curveStatus == CurveWindowDBWorker::READ_NOT_FOUND) {
        warning = 0;
    } else if (reply.curve.isEmpty()) {
        APP_WARNING(kCurveWindowDBUnit, QStringLiteral("Stored curve refused (%1 bytes, larger than a curve can be, "
                                                       "or damaged) ")
                                                .arg(reply.storedSize)
                                            + request.key);
    } else {
        data = new CurveData(
            QString::number(request.result.resNum), reply.curve, reply.psetMarkup, request.toolId,
            request.result.tuId - 1, static_cast<Enum_SecondSensorMode>(request.result.secondSensorMode),
            static_cast<Enum_SensorId>(request.result.controlSensor), m_dPrevailingOffset, nullptr, request.colorIndex);
        // The constructor has no return value to tell a failed expansion, so the object is asked
        // afterwards and deleted before it can enter the map.
        if (!data->isLoaded()) {
            APP_WARNING(kCurveWindowDBUnit, QStringLiteral("Stored curve not readable ") + request.key);
            delete data;
            data = nullptr;
        }
    }
    // Covers both the refused empty curve and the one that did not load. A curve that is not
    // stored is not counted as unreadable, and a result with several bad curves is named once.
    if (reply.curveStatus == CurveWindowDBWorker::READ_FOUND && data == nullptr) {
        const QString result = QString::number(request.result.resNum);
        if (!m_qlUnreadableResults.contains(result))
            m_qlUnreadableResults.append(result);
    } else if (data != nullptr) {
        // Inserted before addCurve, which gets only the key, and whose alignment reset walks the
        // map and must count the new curve as well.
        m_mapCurveData.insert(request.key, data);
        // The cast is needed because combining two connection types with | yields an int.
        connect(data, &CurveData::sg_displayCurveInformations, this, &CurveWindow::displayCurveInformations,
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
        addCurve(request.key, request.result);
        shown = true;
    }
    // Done for requests by halves even when no curve was shown.
    if (!request.byText)
        resetZoomAfterLoad();
    emit selectWarning(warning);
    emit sg_curveDataCreated(request.key, shown);
    queueUnreadableReport();
}

// The gate is told that a notice is wanted only for the start of a wait whose request is still
// current; the end of a wait passes false. The label is refreshed only when the gate lets the
// message through.
void CurveWindowDB::onFileHeld(bool held, quint64 token)
{
    // Told for a request still asked for; the end of a wait no longer told changes nothing.
    if (m_heldWait.passes(held, token, held && m_pWorker->isCurrent(token)))
        showHeldFile();
}

// Redraws the label from the gate, where 0 means no wait. The text is set again because
// showHeldFailure may have replaced it, and clearing the flag ends the failure notice in either
// case.
void CurveWindowDB::showHeldFile()
{
    m_bHeldFailureTold = false;
    const bool shown = m_heldWait.shown() != 0;
    if (shown)
        m_pHeldFileLabel->setText(LoadingWheel::heldFileText());
    m_pHeldFileLabel->setVisible(shown);
}

// The label now tells an outcome instead of a wait, so the gate is cleared. The flag makes the
// next requestCurve call showHeldFile, which takes this text down.
void CurveWindowDB::showHeldFailure()
{
    m_heldWait.clear();
    m_bHeldFailureTold = true;
    m_pHeldFileLabel->setText(tr("DCT_MOT_CURVE_NOT_READ_DATABASE_LOCKED"));
    m_pHeldFileLabel->setVisible(true);
}

// If the first and third of three requests turn out damaged, one warning names both results. The
// flag keeps a second report from being queued while one is on its way.
void CurveWindowDB::queueUnreadableReport()
{
    // Told once for all the requests made together: when the last of them has been answered. Its reply and those
    // before it are posted already, so the report comes after all of them.
    if (m_qlUnreadableResults.isEmpty() || m_bUnreadableReportQueued || m_pWorker->pendingCount() > 0)
        return;
    m_bUnreadableReportQueued = true;
    QMetaObject::invokeMethod(this, &CurveWindowDB::reportUnreadableCurves, Qt::QueuedConnection);
}

void CurveWindowDB::reportUnreadableCurves()
{
    // Flag and list are both reset before the box opens, so a reply handled while it is open
    // starts a new list and can queue its own report.
    m_bUnreadableReportQueued = false;
    // cancelPendingCurves can empty the list after this call was queued; there is then nothing to
    // tell.
    if (m_qlUnreadableResults.isEmpty())
        return;
    const QString text = tr("DCT_MOT_CURVES_NOT_READ_PERCENT1").arg(m_qlUnreadableResults.join(QStringLiteral(", ")));
    m_qlUnreadableResults.clear();
    // The pane hides when none of the curves asked for came, before this report; floating, it is a window of its own.
    AppContext::userAsker().warning(UserAsker::boxOwner(this), tr("DCT_MOT_CURVE"), text);
}

QStringList CurveWindowDB::unreadableResults() const
{
    return m_qlUnreadableResults;
}

// Zooming fixes the axis scales, so auto-scaling is switched on again for each axis the curves
// use, letting the new curve fit.
void CurveWindowDB::resetZoomAfterLoad()
{
    m_pUi->actionZoom->setChecked(false);
    ChartViewer* viewer = getChartViewer();
    viewer->razZoom();
    for (int axis : kCurveWindowDBScaledAxes)
        viewer->setAxisAutoScale(axis, true);
}

bool CurveWindowDB::isCurveDataAvailable(const quint64& curveGUID1, const quint64& curveGUID2)
{
    APP_DEBUG(kCurveWindowDBUnit, QString());
    // The map is asked first, since isStored makes the GUI thread wait for the worker.
    if (m_mapCurveData.contains(curveKey(curveGUID1, curveGUID2)))
        return true;
    return m_pWorker->isStored(curveGUID1, curveGUID2);
}

bool CurveWindowDB::isCurveDataAvailable(const QString& curveGUID)
{
    APP_DEBUG(kCurveWindowDBUnit, QString());
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(curveGUID, first, second);
    // The text is tried as given and then in its canonical form, so another spelling of the same
    // GUID is still found.
    if (m_mapCurveData.contains(curveGUID) || m_mapCurveData.contains(curveKey(first, second)))
        return true;
    return m_pWorker->isStored(first, second);
}

bool CurveWindowDB::addCurve(const QString& curveGUID, const ResultDataStruct& result)
{
    APP_DEBUG(kCurveWindowDBUnit, QStringLiteral("start"));
    resetChangeSyncMarker();
    return CurveWindow::addCurve(curveGUID, result);
}

int CurveWindowDB::pendingCurveCount() const
{
    return m_pWorker->pendingCount();
}

// The order matters: once the worker has cancelled, replies already posted fail the isCurrent
// test, and with the gate cleared showHeldFile hides the label, including a failure text.
void CurveWindowDB::cancelPendingCurves()
{
    m_pWorker->cancel();
    // The wait of a dropped request is no longer the user's.
    m_heldWait.clear();
    showHeldFile();
    // The window is emptied: what was asked for before is no longer the user's question.
    m_qlUnreadableResults.clear();
}

// Leaves the selected marker and the offsets of the items untouched; resetChangeSyncMarker is the
// one that undoes an alignment.
void CurveWindowDB::resetSyncControls()
{
    if (m_pSyncChecker)
        m_pSyncChecker->resetFindings();
    setSyncMarkerEnabled(false);
    setSyncWarningEnabled(false);
}

void CurveWindowDB::resetSyncChecker()
{
    if (m_pSyncChecker)
        m_pSyncChecker->resetFindings();
}

void CurveWindowDB::setSyncMarkerEnabled(bool bEnabled)
{
    if (m_pSyncPointComboBox)
        m_pSyncPointComboBox->setEnabled(bEnabled);
}

void CurveWindowDB::setSyncWarningEnabled(bool bEnabled)
{
    if (m_pSyncWarningButton)
        m_pSyncWarningButton->setEnabled(bEnabled);
}

bool CurveWindowDB::checkCurvesSteps()
{
    return m_pSyncChecker ? m_pSyncChecker->checkStepsConsistancy(m_mapCurveData) : false;
}

// The alignment is reset while the curves are still in the map, as the reset works through that
// map.
void CurveWindowDB::resetAndClearCurves()
{
    resetChangeSyncMarker();
    clearCurves();
}

void CurveWindowDB::RemoveAllCurves()
{
    cancelPendingCurves();
    CurveWindow::RemoveAllCurves();
}

void CurveWindowDB::clearCurves()
{
    cancelPendingCurves();
    CurveWindow::clearCurves();
}

void CurveWindowDB::checkSyncAvailability()
{
    // The result is kept instead of returning early, so the marker list is rebuilt even when the
    // steps differ. The findings are read last, after both checks have run.
    const bool stepsOk = m_pSyncChecker ? m_pSyncChecker->checkStepsConsistancy(m_mapCurveData) : false;
    const bool anyMarker = updateSyncMarkerList();
    setSyncMarkerEnabled(anyMarker && stepsOk);
    setSyncWarningEnabled(m_pSyncChecker && m_pSyncChecker->hasFindings());
}

bool CurveWindowDB::updateSyncMarkerList()
{
    const int view = m_pCurvesComboBox ? m_pCurvesComboBox->currentIndex() : -1;
    const int step = m_pStepComboBox ? m_pStepComboBox->currentData(Qt::UserRole).toInt() : -1;
    if (!m_pSyncChecker)
        return false;
    // Indexed by marker kind; entry 0, no alignment, is offered in every case.
    bool found[4] = {true, false, false, false};
    for (int kind = 1; kind <= 3; ++kind)
        found[kind] = m_pSyncChecker->checkEventMarkersConsistancy(m_mapCurveData, kind, view, step);
    // Clearing and refilling changes the current index, and each change would run a full
    // realignment. The return to row 0 therefore leaves existing offsets alone;
    // resetChangeSyncMarker removes them before it gets here.
    disconnect(m_pSyncPointComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CurveWindowDB::onChangeSyncMarker);
    m_pSyncPointComboBox->clear();
    m_pSyncPointComboBox->addItem(QIcon(), tr("DCT_MOT_NONE"), QVariant(0));
    if (found[1])
        m_pSyncPointComboBox->addItem(QIcon(), tr("DCT_MOT_MOTOR_STOP"), QVariant(1));
    // Rows close up when a kind is missing: with only the torque peak found, it stands in row 1
    // but carries kind 2.
    if (found[2])
        m_pSyncPointComboBox->addItem(QIcon(), tr("DCT_MOT_TORQUE_PEAK"), QVariant(2));
    if (found[3])
        m_pSyncPointComboBox->addItem(QIcon(), tr("DCT_MOT_ANGLE_THRESHOLD"), QVariant(3));
    m_pSyncPointComboBox->setCurrentIndex(0);
    connect(m_pSyncPointComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CurveWindowDB::onChangeSyncMarker);
    return found[1] || found[2] || found[3];
}

void CurveWindowDB::resetChangeSyncMarker()
{
    if (m_pSyncPointComboBox) {
        m_pSyncPointComboBox->setCurrentIndex(0);
        // Called directly because setCurrentIndex emits nothing when row 0 is already selected,
        // and the offsets must be cleared then too.
        onChangeSyncMarker(0);
        m_pSyncPointComboBox->setEnabled(false);
    }
    setSyncWarningEnabled(false);
    resetSyncChecker();
    // Comes last, as it may enable again the controls switched off above, according to the curves
    // now in the map.
    checkSyncAvailability();
}

void CurveWindowDB::onDisplaySyncWarning()
{
    if (m_pSyncChecker)
        m_pSyncChecker->displaySyncWarning();
}

// Curve types without an item at this step are left out. An unknown view gives an empty list, so
// it adds nothing to an alignment.
QList<CurveItem*> CurveWindowDB::viewItems(CurveData* data, int view, int step) const
{
    QList<CurveItem*> items;
    const QList<eCurveType> types = CurveSyncChecker::viewCurveTypes(view);
    if (types.isEmpty())
        APP_WARNING(kCurveWindowDBUnit, QStringLiteral("Unknown type"));
    for (eCurveType type : types)
        if (CurveItem* item = data->getCurveItem(type, step))
            items.append(item);
    return items;
}

// Works in two passes: the first clears each item's offset and notes where its marker lies, the
// second shifts the items to the largest x and puts them back into the viewer.
void CurveWindowDB::onChangeSyncMarker(int index)
{
    CurveWindowDBWaitCursor waitCursor;
    showSlopeTools(false);
    m_pUi->actionCurveSlope->setChecked(false);
    const int view = m_pCurvesComboBox ? m_pCurvesComboBox->currentIndex() : -1;
    int kind = 0;
    // The default index of -1, or one outside the list, keeps kind 0.
    if (index >= 0 && m_pSyncPointComboBox && index < m_pSyncPointComboBox->count())
        kind = m_pSyncPointComboBox->itemData(index, Qt::UserRole).toInt();
    const int step = m_pStepComboBox ? m_pStepComboBox->currentData(Qt::UserRole).toInt() : -1;

    QString markerName;
    if (const CurveSyncChecker::SyncMarker* marker = CurveSyncChecker::syncMarker(kind))
        markerName = QString::fromLatin1(marker->markerName);
    else if (kind != 0)
        APP_WARNING(kCurveWindowDBUnit, QStringLiteral("Unknown sync marker index value"));

    QMap<CurveItem*, QPair<double, double>> offsets;
    double maxX = 0.0;
    for (auto it = m_mapCurveData.constBegin(); it != m_mapCurveData.constEnd(); ++it) {
        CurveData* data = it.value();
        if (data == nullptr) {
            APP_WARNING(kCurveWindowDBUnit, QStringLiteral("No pCurveData available."));
            continue;
        }
        for (CurveItem* item : viewItems(data, view, step)) {
            // Cleared before the marker is read, so an earlier alignment does not enter the new
            // one. It also means the offsets are gone when the method returns early below.
            item->setPositionOffset(0, 0);
            double x = 0.0;
            double y = 0.0;
            if (QwtPlotMarker* marker = item->findLastMarker(markerName)) {
                x = marker->xValue();
                y = marker->yValue();
            } else {
                APP_WARNING(kCurveWindowDBUnit,
                            QStringLiteral("No ") + markerName + QStringLiteral(" marker available."));
            }
            // maxX starts at 0, so markers that all lie below zero are brought to 0: at -4 and -1
            // they get offsets 4 and 1.
            if (x > maxX)
                maxX = x;
            offsets.insert(item, qMakePair(x, y));
        }
    }
    if (m_bStepComboFilling)
        return;

    ChartViewer* viewer = getChartViewer();
    m_pUi->actionZoom->setChecked(false);
    viewer->razZoom();
    viewer->deleteZoomers();
    for (int axis : kCurveWindowDBScaledAxes)
        viewer->setAxisAutoScale(axis, true);
    // Counts items, not results: one result with two curve types in the view already makes two.
    if (offsets.size() < 2) {
        APP_WARNING(kCurveWindowDBUnit, QStringLiteral("No curve translation can be processed."));
        return;
    }
    onClear();
    viewer->hideViewer();
    for (auto it = offsets.constBegin(); it != offsets.constEnd(); ++it) {
        CurveItem* item = it.key();
        // Markers at 10, 25 and 18 give maxX 25 and offsets 15, 0 and 7, so all three end at 25.
        // The shift is horizontal only and the measured heights stay as they are.
        item->setPositionOffset(maxX - it.value().first, 0);
        addCurveToViewer(item, static_cast<eCurveType>(item->getType()), item->isCurveVisible());
    }
    createViewerProjectionLine();
    // Makes up for deleteZoomers above, once the items are back in the viewer.
    initZoomers();
    viewer->showViewer();
    replot();
}

// The parent need not be a dock widget: another kind of widget is only moved and resized. Without
// a parent the icon stays unchanged.
void CurveWindowDB::onUndockTriggered(bool bFloating)
{
    QDockWidget* dock = qobject_cast<QDockWidget*>(m_pParent);
    if (m_pParent == nullptr) {
        APP_CRITICAL(kCurveWindowDBUnit, QStringLiteral(": m_pParent is NULL"));
        return;
    }
    // Floated before the sizes are read, because the dock gets its own window frame only as a
    // separate window.
    if (dock != nullptr)
        dock->setFloating(bFloating);
    QIcon icon;
    if (bFloating) {
        icon = QIcon(QPixmap(QStringLiteral("://img/icones/exitFullscreen.png")));
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
        // move places the outer frame while resize sets the inner area, so the frame's share is
        // subtracted: with 1920 available and a frame 16 wider than the content, the width becomes
        // 1904.
        const int extraWidth = m_pParent->frameGeometry().width() - m_pParent->geometry().width();
        const int extraHeight = m_pParent->frameGeometry().height() - m_pParent->geometry().height();
        m_pParent->move(available.topLeft());
        m_pParent->resize(available.width() - extraWidth, available.height() - extraHeight);
    } else {
        icon = QIcon(QPixmap(QStringLiteral("://img/icones/fullscreen-icon.png")));
        m_pParent->showNormal();
    }
    m_pUndockAction->setIcon(icon);
}

#include "moc_CurveWindowDB.cpp"
