/*
 * Connects the paging controls with the models maker and keeps both in step. The controls
 * themselves hold the paging state: a change reads them into a PagingState, passes it through a
 * rule function and writes the result back. A selection enters through onResultsFrom, goes to the
 * models maker through startModelsMaker, and its model comes back through onModelBuilt to the
 * subclass's onSetModel. While m_bUpdatingPage is set, goToPage ignores index changes of the page
 * box, so the program can move the box without asking for a page. A stop request crosses from
 * other threads by an atomic flag and a queued call.
 */
#include "resultwindows/ModelResultPanel.h"

#include "resultmodels/ProfileResultTreeModel.h"
#include "resultwindows/PageNumberModel.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"
#include "widgets/SharedIcons.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QToolBar>

namespace {

const char* const kModelResultPanelUnit = "ModelResultPanel";
const char* const kCountStyle = "font:15px; font-weight:bold;";
// The room kept between the result count and the window's right edge.
constexpr int kCountRightMargin = 10;
// A count (or the first page before it) that takes longer than this is told as under way.
constexpr int kCountWaitToldMs = 1000;

} // namespace

using namespace ModelResultPanelRules;

ModelResultPanel::ModelResultPanel(QWidget* parent) : DisplayInterface(parent)
{
    // Connected before createPageSizeCombo runs, because that method already emits the first page
    // size.
    connect(this, &ModelResultPanel::sg_setPageSize, &m_modelsMaker, &ModelsMakerThread::sg_pageSizeChange);
    connect(&m_modelsMaker, &ModelsMakerThread::sg_allIsLoaded, this, &ModelResultPanel::allIsLoaded);
    connect(&m_modelsMaker, &ModelsMakerThread::sg_currentPage, this, &ModelResultPanel::showModelPage);
    // Every model the models maker delivers passes here first: one that no selection waits for is dropped.
    connect(&m_modelsMaker, &ModelsMakerThread::sendCustomModels, this, &ModelResultPanel::onModelBuilt);

    m_pPageToolBar = new QToolBar(this);
    m_pPageToolBar->setIconSize(QSize(20, 20));
    m_pCountToolBar = new QToolBar(this);
    m_pCountToolBar->setMovable(false);
    // Laid out from the right, the value label, added first, sits at the right edge with its
    // caption to the left of it.
    m_pCountToolBar->setLayoutDirection(Qt::RightToLeft);

    m_pCbxPage = new QComboBox(this);
    // The page numbers come from the count alone: a large view gets no entry per page.
    m_pPageNumbers = new PageNumberModel(m_pCbxPage);
    // The model is set before createPageToolBar connects goToPage, so index changes caused by it
    // ask for no page.
    m_pCbxPage->setModel(m_pPageNumbers);
    // The combo must exist before createPageToolBar places it on the tool bar.
    createPageSizeCombo();
    m_pCbxPage->setMinimumWidth(80);

    createPageToolBar();

    addToolBar(m_pPageToolBar);
    addToolBar(m_pCountToolBar);
    m_pPageToolBar->setMovable(false);
    m_pPageToolBar->setFloatable(false);

    m_countWait.setSingleShot(true);
    m_countWait.setInterval(kCountWaitToldMs);
    connect(&m_countWait, &QTimer::timeout, this, &ModelResultPanel::onCountWaitedLong);

    m_iSelectionKind = -1;
    m_iPreviousViewMode = 1;
    m_eViewMode = VIEW_MODE_PROFILE_TREE;
    // Comes after the tool bars are built, since pagingState looks the actions up by position and
    // needs them all in the list.
    setNoModel();
}

ModelResultPanel::~ModelResultPanel()
{
    // The models maker (a member) stops its work and waits for it when it is destroyed.
    m_pCbxPage->disconnect(this);
    // The combos are child widgets, destroyed after this class's own part is gone; an index change
    // during that time must not reach its slots.
    m_pCbxPageSize->disconnect(this);
}

void ModelResultPanel::createPageSizeCombo()
{
    m_pCbxPageSize = new QComboBox(this);
    m_pCbxPageSize->setMinimumWidth(50);
    for (int size : pageSizes())
        m_pCbxPageSize->addItem(QString::number(size), size);
    // The index is set before the connect below, so pageSizeChange does not run for it and the
    // starting size is sent by the emit at the end.
    m_pCbxPageSize->setCurrentIndex(0);
    connect(m_pCbxPageSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelResultPanel::pageSizeChange);
    emit sg_setPageSize(pageSizes().first());
}

void ModelResultPanel::createPageToolBar()
{
    QAction* first = m_pPageToolBar->addAction(SharedIcons::icon(QStringLiteral(":/img/icones/previous2.png")),
                                               QString());
    QAction* previous = m_pPageToolBar->addAction(SharedIcons::icon(QStringLiteral(":/img/icones/previous.png")),
                                                  QString());
    QAction* combo = m_pPageToolBar->addWidget(m_pCbxPage);
    QAction* next = m_pPageToolBar->addAction(SharedIcons::icon(QStringLiteral(":/img/icones/next.png")), QString());
    QAction* last = m_pPageToolBar->addAction(SharedIcons::icon(QStringLiteral(":/img/icones/next2.png")), QString());
    QAction* size = m_pPageToolBar->addWidget(m_pCbxPageSize);
    m_pPageToolBar->addSeparator();
    QAction* loadAll = m_pPageToolBar->addAction(SharedIcons::icon(QStringLiteral(":/img/icones/loadALL.png")),
                                                 QString());

    m_pLblCountValue = new QLabel(this);
    m_pLblCountCaption = new QLabel(this);
    m_pLblCountValue->setStyleSheet(QString::fromLatin1(kCountStyle));
    m_pLblCountCaption->setStyleSheet(QString::fromLatin1(kCountStyle));
    m_pLblCountValue->setContentsMargins(0, 0, kCountRightMargin, 0);
    QAction* countValue = m_pCountToolBar->addWidget(m_pLblCountValue);
    QAction* countCaption = m_pCountToolBar->addWidget(m_pLblCountCaption);
    // A widget placed on a tool bar is hidden through its action; the count stays hidden until
    // applyPagingState gets a state with countVisible set.
    countValue->setVisible(false);
    countCaption->setVisible(false);

    // The order must match the PagingAction values. These begin at 4, so the list has to hold four
    // actions already when this loop starts.
    for (QAction* action : {first, previous, combo, next, last, size, loadAll, countValue, countCaption})
        appendToolBarAction(action);
    // Finds the actions by position, so it has to follow the loop above.
    retranslatePaging();

    connect(m_pCbxPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModelResultPanel::goToPage,
            Qt::UniqueConnection);
    connect(first, &QAction::triggered, this, &ModelResultPanel::onRewind, Qt::UniqueConnection);
    connect(previous, &QAction::triggered, this, &ModelResultPanel::onPrev, Qt::UniqueConnection);
    connect(next, &QAction::triggered, this, &ModelResultPanel::onNext, Qt::UniqueConnection);
    connect(last, &QAction::triggered, this, &ModelResultPanel::onForward, Qt::UniqueConnection);
    // Passes the request on without touching the controls; the load-all button is switched off
    // when allIsLoaded is told that the loading has ended.
    connect(loadAll, &QAction::triggered, this, &ModelResultPanel::sg_loadAll, Qt::UniqueConnection);
    connect(this, &ModelResultPanel::sg_next, &m_modelsMaker, &ModelsMakerThread::sg_nextPage, Qt::UniqueConnection);
    connect(this, &ModelResultPanel::sg_prev, &m_modelsMaker, &ModelsMakerThread::sg_prevPage, Qt::UniqueConnection);
    connect(this, &ModelResultPanel::sg_rewind, &m_modelsMaker, &ModelsMakerThread::sg_rewind, Qt::UniqueConnection);
    connect(this, &ModelResultPanel::sg_forward, &m_modelsMaker, &ModelsMakerThread::sg_forward, Qt::UniqueConnection);
    connect(this, &ModelResultPanel::sg_loadAll, &m_modelsMaker, &ModelsMakerThread::sg_loadAll, Qt::UniqueConnection);
    connect(this, &ModelResultPanel::sg_setCurrentPage, &m_modelsMaker, &ModelsMakerThread::sg_loadPage,
            Qt::UniqueConnection);
}

void ModelResultPanel::retranslatePaging()
{
    const QList<QAction*>& actions = toolBarActions();
    actions.at(kFirstAction)->setToolTip(QObject::tr("DCT_MOT_FIRST"));
    actions.at(kPreviousAction)->setToolTip(QObject::tr("DCT_MOT_PREVIOUS"));
    actions.at(kNextAction)->setToolTip(QObject::tr("DCT_MOT_NEXT"));
    actions.at(kLastAction)->setToolTip(QObject::tr("DCT_MOT_LAST"));
    actions.at(kLoadAllAction)->setToolTip(QObject::tr("DCT_MOT_LOAD_ALL"));
    m_pCbxPage->setToolTip(QObject::tr("DCT_MOT_PAGE_NUMBER"));
    m_pCbxPageSize->setToolTip(QObject::tr("DCT_MOT_DISPLAY_SIZE"));
    m_pLblCountCaption->setText(QObject::tr("DCT_MOT_RESULT_COUNT"));
}

// Gives null for a position the list does not hold, where the at() calls of the other methods
// require the action to be there.
QAction* ModelResultPanel::pagingAction(PagingAction position) const
{
    return toolBarActions().value(position, nullptr);
}

// Reads the state back from the controls, as no separate copy is kept. A rule therefore starts
// from what is shown now and changes the fields it is concerned with.
PagingState ModelResultPanel::pagingState() const
{
    const QList<QAction*>& actions = toolBarActions();
    PagingState state;
    state.first = actions.at(kFirstAction)->isEnabled();
    state.previous = actions.at(kPreviousAction)->isEnabled();
    state.combo = actions.at(kPageComboAction)->isEnabled();
    state.next = actions.at(kNextAction)->isEnabled();
    state.last = actions.at(kLastAction)->isEnabled();
    state.loadAll = actions.at(kLoadAllAction)->isEnabled();
    // Asked relative to the tool bar: while the whole panel is disabled, isEnabled() would be
    // false for both combos, and applyPagingState would then write that back as their own state.
    state.pageComboWidget = m_pCbxPage->isEnabledTo(m_pPageToolBar);
    state.pageSizeWidget = m_pCbxPageSize->isEnabledTo(m_pPageToolBar);
    state.countVisible = actions.at(kCountValueAction)->isVisible();
    state.pageCount = m_pCbxPage->count();
    state.current = m_pCbxPage->currentIndex();
    return state;
}

// The flag is restored rather than cleared, because setPageNumber calls this with the flag set and
// still has a state to apply under it.
void ModelResultPanel::fillPageCombo(int iPageCount, int iCurrent)
{
    const bool updating = m_bUpdatingPage;
    m_bUpdatingPage = true;
    m_pPageNumbers->setPageCount(iPageCount);
    m_pCbxPage->setCurrentIndex(iCurrent);
    m_bUpdatingPage = updating;
}

// Does not use state.pageCount: the entries of the page box are made by fillPageCombo and
// updatePageNumber, which must run before a state that depends on them is read.
void ModelResultPanel::applyPagingState(const PagingState& state)
{
    const QList<QAction*>& actions = toolBarActions();
    actions.at(kFirstAction)->setEnabled(state.first);
    actions.at(kPreviousAction)->setEnabled(state.previous);
    // The page combo's action passes its state on to the widget; the widget's own state is set after it.
    actions.at(kPageComboAction)->setEnabled(state.combo);
    actions.at(kNextAction)->setEnabled(state.next);
    actions.at(kLastAction)->setEnabled(state.last);
    actions.at(kLoadAllAction)->setEnabled(state.loadAll);
    m_pCbxPage->setEnabled(state.pageComboWidget);
    m_pCbxPageSize->setEnabled(state.pageSizeWidget);
    actions.at(kCountValueAction)->setVisible(state.countVisible);
    actions.at(kCountCaptionAction)->setVisible(state.countVisible);
    m_pLblCountValue->setVisible(state.countVisible);
    m_pLblCountCaption->setVisible(state.countVisible);
    // The box is moved under the flag, or goToPage would take the change for a user's pick and ask
    // the model for the page again.
    if (m_pCbxPage->currentIndex() != state.current) {
        const bool updating = m_bUpdatingPage;
        m_bUpdatingPage = true;
        m_pCbxPage->setCurrentIndex(state.current);
        m_bUpdatingPage = updating;
    }
}

void ModelResultPanel::requestStopLoading()
{
    // The build in progress sees its cancel flag at its next step and hands nothing back.
    m_modelsMaker.requestInterruption();
    // The flag is raised before the call is queued, so that the call finds it set. Several stops
    // made while the GUI thread is busy end in one: the first queued run takes the flag and the
    // later ones return.
    m_bStopRequested = true;
    QMetaObject::invokeMethod(this, "onStopRequested", Qt::QueuedConnection);
}

void ModelResultPanel::onStopRequested()
{
    // A flag already down means that startModelsMaker or an earlier queued run has carried out
    // this stop.
    if (!m_bStopRequested.exchange(false))
        return;
    m_bModelAwaited = false;
    // A stopped load brings no count: none is told as under way.
    m_countWait.stop();
    m_modelsMaker.stopLoading();
}

void ModelResultPanel::startModelsMaker(enum_ViewMode mode, bool bIsUpdate)
{
    // A stop asked for before this request ends the build it was meant for now, so that its queued run cannot
    // cancel the build started here.
    if (m_bStopRequested.exchange(false))
        m_modelsMaker.stopLoading();
    // Set before the build starts, so that its model finds the panel waiting. Starting the timer
    // again also gives a new build its full 1000 ms when the previous wait is still running.
    m_bModelAwaited = true;
    m_countWait.start();
    m_modelsMaker.start(mode, bIsUpdate);
}

// Shows the count labels with a word in place of the number; setResultCount later replaces the
// word with the count.
void ModelResultPanel::onCountWaitedLong()
{
    applyPagingState(resultCount(pagingState(), true));
    m_pLblCountValue->setText(resultCountUnderWayText(QObject::tr("DCT_MOT_COUNTING")));
}

void ModelResultPanel::onModelBuilt(ProfileResultTreeModel* resultModel, bool bIsUpdate)
{
    // The flag stays up after a delivery, so a further model for the same selection passes too. A
    // new selection or a stop takes it down.
    if (!m_bModelAwaited || !kindShowsResults(m_iSelectionKind)) {
        APP_DEBUG(kModelResultPanelUnit, QStringLiteral("a model that no selection waits for is dropped"));
        return;
    }
    onSetModel(resultModel, bIsUpdate);
}

void ModelResultPanel::setResultCount(bool bVisible, int iCount)
{
    // Stopped first, since a timeout after this point would replace the number with the waiting
    // word.
    m_countWait.stop();
    applyPagingState(resultCount(pagingState(), bVisible));
    m_pLblCountValue->setText(resultCountText(iCount));
}

// Switches the page moves, load all and the count off, but leaves the entries and the index of the
// page box as they are.
void ModelResultPanel::setNoModel()
{
    m_countWait.stop();
    applyPagingState(noModel(pagingState()));
}

// Offers load all again for a new model; the page moves wait until setPageNumber brings the number
// of pages.
void ModelResultPanel::initModel()
{
    applyPagingState(modelAdded(pagingState()));
}

void ModelResultPanel::onResultsFrom(sSelectionItem item)
{
    APP_DEBUG(kModelResultPanelUnit, QStringLiteral("onResultsFrom"));
    // The old path and kind are kept aside because both members are overwritten before
    // isSameSelection compares them.
    const QList<QVariant> oldSelection = m_lSelection;
    const int oldKind = m_iSelectionKind;
    m_lSelection = item.vPath;
    // No join here: a build still running is abandoned by the next start (the latest request wins), and a
    // model delivered for a kind that shows none is dropped (onModelBuilt).
    m_bModelAwaited = false;
    // While the views are being cleared no kind is selected, so code reached from
    // clearForSelection does not see the old kind together with the new path.
    m_iSelectionKind = -1;
    clearForSelection(item);
    m_iSelectionKind = selectionKindOfTreeType(item.iType);
    // Selection and filters are handed over before the start below, so that the build works with
    // the new ones.
    m_modelsMaker.setSelection(m_iSelectionKind, m_lSelection);
    m_modelsMaker.setFilters(m_qmFilters);
    const bool same = isSameSelection(oldSelection, oldKind, m_lSelection, m_iSelectionKind);
    if (kindShowsResults(m_iSelectionKind)) {
        // Choosing the same path and kind again is passed on as an update, anything else as a new
        // selection.
        startModelsMaker(m_eViewMode, same);
    } else {
        // A kind without results starts no build: the current model is cleared and both CSV
        // exports are switched off.
        m_modelsMaker.clearCurrentModel();
        emit enableCSVExport(false);
        emit enableCSVSelectExport(false);
    }
}

void ModelResultPanel::onSetFilter(int iProfileId)
{
    onSelectFilterFromConfigPanel(iProfileId);
    m_bFilterActive = true;
    // Replaces the whole filter map. reapplyFilters brings it to the shown view, and onResultsFrom
    // hands the same map over with the next selection.
    m_qmFilters = Settings::getInstance()->loadFilterProfile(iProfileId);
    reapplyFilters();
}

void ModelResultPanel::onNext()
{
    APP_DEBUG(kModelResultPanelUnit, QStringLiteral("onNext"));
    // The box moves at once and the request follows. With page index 3 current, shown as 4, the
    // box goes to index 4; showModelPage later sets it to the page the model really landed on.
    updateCurrentPage(m_pCbxPage->currentData().toInt() + 1);
    emit sg_next();
}

void ModelResultPanel::onPrev()
{
    APP_DEBUG(kModelResultPanelUnit, QStringLiteral("onPrev"));
    updateCurrentPage(m_pCbxPage->currentData().toInt() - 1);
    emit sg_prev();
}

void ModelResultPanel::onForward()
{
    APP_DEBUG(kModelResultPanelUnit, QStringLiteral("onForward"));
    // An empty box has no last entry to move to, but the request is still sent. Before the count
    // is known, the last entry may lie before the real last page; showModelPage then adds the
    // missing pages.
    if (m_pCbxPage->count() > 0)
        updateCurrentPage(m_pCbxPage->itemData(m_pCbxPage->count() - 1).toInt());
    emit sg_forward();
}

void ModelResultPanel::onRewind()
{
    APP_DEBUG(kModelResultPanelUnit, QStringLiteral("onRewind"));
    updateCurrentPage(0);
    emit sg_rewind();
}

void ModelResultPanel::goToPage(int iPage)
{
    // Lets the user's own picks through. The index of an entry is used directly as the zero-based
    // page number.
    if (m_bUpdatingPage)
        return;
    applyPagingState(pagePicked(pagingState(), iPage));
    emit sg_setCurrentPage(iPage);
}

void ModelResultPanel::updateCurrentPage(int iPage)
{
    APP_DEBUG(kModelResultPanelUnit, QStringLiteral("updateCurrentPage"));
    m_bUpdatingPage = true;
    // findData gives -1 for a page the box does not hold, and pageShown then leaves the state as
    // it was.
    applyPagingState(pageShown(pagingState(), m_pCbxPage->findData(iPage)));
    m_bUpdatingPage = false;
}

void ModelResultPanel::setPageNumber(int iPageNumber, bool bEnableCombo)
{
    m_bUpdatingPage = true;
    // The box is filled before pagingState() is read, so that the rule and the index comparison in
    // applyPagingState work on the new entries.
    fillPageCombo(iPageNumber, 0);
    applyPagingState(pageCount(pagingState(), iPageNumber, bEnableCombo));
    m_bUpdatingPage = false;
}

void ModelResultPanel::setPageNumber(int iPageNumber, int iCurrent, bool bEnableCombo)
{
    APP_DEBUG(kModelResultPanelUnit, QStringLiteral("Nb:") + QString::number(iPageNumber) + QStringLiteral(" Current:")
                                         + QString::number(iCurrent));
    m_bUpdatingPage = true;
    // Here the caller names the page to stay on, where the other overload goes back to the first
    // page.
    fillPageCombo(iPageNumber, iCurrent);
    applyPagingState(pageCount(pagingState(), iPageNumber, iCurrent, bEnableCombo));
    m_bUpdatingPage = false;
}

void ModelResultPanel::updatePageNumber(int iPageNumber)
{
    APP_DEBUG(kModelResultPanelUnit, QStringLiteral("updatePageNumber"));
    m_bUpdatingPage = true;
    const int current = m_pCbxPage->currentIndex();
    // Adds pages but removes none. Growing from 3 to 5 appends the texts 4 and 5 with the page
    // numbers 3 and 4 as their data.
    for (int page = m_pCbxPage->count(); page < iPageNumber; ++page)
        m_pCbxPage->addItem(QString::number(page + 1), page);
    // A combo box may select the first entry it receives; putting the old index back keeps an
    // empty box at -1 until a page is shown.
    m_pCbxPage->setCurrentIndex(current);
    m_bUpdatingPage = false;
}

void ModelResultPanel::showModelPage(int iPage)
{
    // A negative number names no page, so the box keeps its place.
    if (iPage < 0)
        return;
    // Before the count the box may not hold the page yet: it gets the pages up to it.
    if (m_pCbxPage->count() <= iPage)
        updatePageNumber(iPage + 1);
    // Follows the growth of the box, as the page must have an entry to be found: page 4 in a box
    // of 3 entries first makes it 5.
    updateCurrentPage(iPage);
}

void ModelResultPanel::pageSizeChange(int iIndex)
{
    const QVariant size = m_pCbxPageSize->itemData(iIndex);
    // An index without an entry, such as -1, has no valid data and sends no size.
    if (size.isValid())
        emit sg_setPageSize(size.toInt());
}

void ModelResultPanel::enablePageCombo(bool bEnable)
{
    applyPagingState(enableCombo(pagingState(), bEnable));
}

void ModelResultPanel::allIsLoaded()
{
    // With all results loaded the number of pages is final, so load all goes off and the page box
    // and the last-page button come on.
    applyPagingState(allLoaded(pagingState()));
}

void ModelResultPanel::changeEvent(QEvent* event)
{
    // The texts are set in code, so they have to be fetched again when the application's language
    // changes.
    if (event->type() == QEvent::LanguageChange)
        retranslatePaging();
    DisplayInterface::changeEvent(event);
}

#include "moc_ModelResultPanel.cpp"
