/*
 * Shows the messages of a result window's pages, relays their requests and carries out the main
 * window's operations on the pages. An error is held in m_sHeldError: while it is set, other
 * messages are dropped and an event filter on the application waits for the user's key or click,
 * which lets the error run out. The page operations go through m_pPages, which adoptPages sets;
 * before that they do nothing and the getters return null. Requests for new controllers pass the
 * database size gate before they leave as changeConf.
 */
#include "resultwindows/ResultsWindow.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllersTree.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/ProfilePanel.h"
#include "resultwindows/ModelResultPanel.h"
#include "resultwindows/ResultWindowForm.h"
#include "resultwindows/ResultsWindowTexts.h"
#include "widgets/AppContext.h"
#include "widgets/DatabaseSizeGate.h"
#include "widgets/StatusBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QStatusBar>

using namespace ResultsWindowTexts;

// The areas are added from left to right, and the timed one comes second. Every message is
// addressed to it by kMessageArea, so a change of this order has to agree with that constant.
ResultsWindow::ResultsWindow(QWidget* parent) : QMainWindow(parent)
{
    m_pStatusBar = new StatusBar(this, false);
    statusBar()->addPermanentWidget(m_pStatusBar, 1);
    m_pStatusBar->addArea(QString(), Qt::AlignLeft, QString(), false);
    m_pStatusBar->addTimerArea(QString(), Qt::AlignCenter, QString(), true);
    m_pStatusBar->addArea(versionAreaText(QCoreApplication::applicationVersion()), Qt::AlignRight, QString(), true);
}

ResultsWindow::~ResultsWindow()
{
    // The filter is installed exactly while an error is held, so the held text also tells whether
    // there is one to remove.
    if (!m_sHeldError.isEmpty())
        qApp->removeEventFilter(this);
    delete m_pStatusBar;
}

// All four panels must exist. To be called once per window: the connections are not unique ones,
// so a second call would deliver every message and choice twice.
void ResultsWindow::connectPanels(ControllerTreePanel* controllers, ProfilePanel* profile, FilterConfigPanel* filter,
                                  ModelResultPanel* results)
{
    // itemSelected is overloaded; qOverload picks the version that carries the whole selection
    // item.
    connect(controllers, qOverload<sSelectionItem>(&ControllerTreePanel::itemSelected), results,
            &ModelResultPanel::onResultsFrom);
    connect(profile, &ProfilePanel::sendErrorMsg, this, &ResultsWindow::onDisplayError);
    connect(profile, &ProfilePanel::sendInfoMsg, this, &ResultsWindow::onDisplayInfo);
    connect(profile, &ProfilePanel::sendOKMsg, this, &ResultsWindow::onDisplayOK);
    connect(profile, &ProfilePanel::changeWaits, this, &ResultsWindow::onChangeWaits);
    connect(profile, &ProfilePanel::profileSaved, results, &DisplayInterface::addProfileFromProfilePanel);
    connect(profile, &ProfilePanel::changeProfile, results, &DisplayInterface::onProfileView);
    connect(filter, &FilterConfigPanel::sendErrorMsg, this, &ResultsWindow::onDisplayError);
    connect(filter, &FilterConfigPanel::sendInfoMsg, this, &ResultsWindow::onDisplayInfo);
    connect(filter, &FilterConfigPanel::sendOKMsg, this, &ResultsWindow::onDisplayOK);
    connect(filter, &FilterConfigPanel::changeWaits, this, &ResultsWindow::onChangeWaits);
    connect(filter, &FilterConfigPanel::applyFilter, results, &ModelResultPanel::onSetFilter);
    connect(controllers, &ControllerTreePanel::scan, this, &ResultsWindow::onSetDiscoveryController);
    connect(controllers, &ControllerTreePanel::addControllerManually, this, &ResultsWindow::onSetManualController);
    connect(controllers, &ControllerTreePanel::addTamselManually, this, &ResultsWindow::onSetManualTamsel);
    connect(controllers, &ControllerTreePanel::addKelvo3DB, this, &ResultsWindow::addKelvo3DB);
    connect(results, &ModelResultPanel::enableCSVExport, this, &ResultsWindow::setCSVEnable);
    // Signal to signal: the choice is passed on to whoever listens to this window.
    connect(profile, &ProfilePanel::profileChange, this, &ResultsWindow::profileChange);
    // These two slots are virtual, so a window that overrides them gets the result panel's choices
    // in its own version.
    connect(results, &DisplayInterface::setCurrentFilter, this, &ResultsWindow::setCurrentFilter);
    connect(results, &DisplayInterface::setCurrentProfile, this, &ResultsWindow::setCurrentProfile);
}

// The counter is atomic because the call may come from any thread; stopRequestCount reads it with
// acquire order. The reset counter below is a plain int and belongs to the GUI thread.
void ResultsWindow::killLoadingThread()
{
    m_iStopRequests.fetchAndAddOrdered(1);
}

void ResultsWindow::resetResultPage()
{
    ++m_iResets;
}

namespace {

// A page's message in the window's timed message area, styled after its kind.
void showTimedMessage(StatusBar* statusBar, MessageKind kind, const QString& text)
{
    const MessageStyle style = messageStyle(kind, text);
    statusBar->updateTimerText(kMessageArea, text, style.styleSheet, style.displayType);
}

} // namespace

// Shows the error and holds it until releaseError or a language change. A second error replaces
// the text of the first and uses the filter already installed.
void ResultsWindow::onDisplayError(QString strError)
{
    if (m_sHeldError.isEmpty())
        qApp->installEventFilter(this);
    // An empty m_sHeldError means that no error is held, so an error without text is kept as one
    // blank. Otherwise the filter would stay installed with nothing to remove it.
    m_sHeldError = strError.isEmpty() ? QStringLiteral(" ") : strError;
    showTimedMessage(m_pStatusBar, MessageKind::Error, strError);
}

// Dropped, not queued, while an error is held. The warning bits stay in m_iWarning all the same.
void ResultsWindow::onDisplayWarning(QString strWarning)
{
    if (m_sHeldError.isEmpty())
        showTimedMessage(m_pStatusBar, MessageKind::Warning, strWarning);
}

void ResultsWindow::onDisplayInfo(QString strInfo)
{
    if (m_sHeldError.isEmpty())
        showTimedMessage(m_pStatusBar, MessageKind::Info, strInfo);
}

void ResultsWindow::onDisplayOK(QString strInfo)
{
    if (m_sHeldError.isEmpty())
        showTimedMessage(m_pStatusBar, MessageKind::Confirmation, strInfo);
}

// The wait text is taken away only while it is still the one shown. If onDisplayOK has replaced it
// before false arrives, the texts differ and the confirmation stays.
void ResultsWindow::onChangeWaits(bool waiting)
{
    const QString text = tr("DCT_MOT_SETTINGS_FILE_HELD");
    if (!m_sHeldError.isEmpty())
        return;
    // The change's outcome takes its place; an outcome told in no text lets it go.
    if (waiting)
        showTimedMessage(m_pStatusBar, MessageKind::Wait, text);
    else if (m_pStatusBar->getText(kMessageArea) == text)
        m_pStatusBar->updateTimerText(kMessageArea, text, messageStyle(MessageKind::Wait, text).styleSheet,
                                      kShortDisplay);
}

// Ends the hold: the same text is shown once more, now with the long display time, after which it
// goes. Does nothing when no error is held.
void ResultsWindow::releaseError()
{
    if (m_sHeldError.isEmpty())
        return;
    qApp->removeEventFilter(this);
    // Copied before the member is cleared, since the text is still needed for the last display.
    const QString text = m_sHeldError;
    m_sHeldError.clear();
    m_pStatusBar->updateTimerText(kMessageArea, text, messageStyle(MessageKind::Error, text).styleSheet, kLongDisplay);
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The user's own key or click in this window (a box over it is a window of its own).
    const QEvent::Type type = event->type();
    // The filter sits on the application and sees events of objects that are no widgets, such as
    // the native window objects; isWidgetType makes the cast below valid.
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == this || isAncestorOf(widget))
            releaseError();
    }
    // The event is passed on, so the key or click that releases the error also does its normal
    // work.
    return QMainWindow::eventFilter(watched, event);
}

// The bits are kept, not just shown, so that the text can be built again after a language change.
void ResultsWindow::selectedResultWarning(int iWarning)
{
    m_iWarning = iWarning;
    updateWarningText();
}

void ResultsWindow::updateWarningText()
{
    onDisplayWarning(warningText(m_iWarning));
}

void ResultsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The user chose another language: what waited for the user gives way to the warning in that language.
        if (!m_sHeldError.isEmpty()) {
            // The held error has to go before updateWarningText, because onDisplayWarning drops
            // its text while one is held.
            qApp->removeEventFilter(this);
            m_sHeldError.clear();
        }
        updateWarningText();
    }
    QWidget::changeEvent(event);
}

void ResultsWindow::setCSVEnable(bool bEnable)
{
    // Stored before the signal, so that a slot asking isCSVEnabled already gets the new state.
    m_bCSVEnabled = bEnable;
    emit changeCSVState(bEnable);
}

void ResultsWindow::onSetDiscoveryController(QStringList sPath)
{
    APP_DEBUG("ResultsWindow", QStringLiteral("onSetDiscoveryController"));
    requestConfiguration(0, sPath);
}

void ResultsWindow::onSetManualController(QStringList sPath)
{
    APP_DEBUG("ResultsWindow", QStringLiteral("onSetManualController"));
    requestConfiguration(1, sPath);
}

void ResultsWindow::onSetManualTamsel(QStringList sPath)
{
    APP_DEBUG("ResultsWindow", QStringLiteral("onSetManualTamsel"));
    requestConfiguration(2, sPath);
}

// The three slots above end here and differ in the page number alone: 0, 1 or 2. When the gate
// refuses, changeConf is not emitted.
void ResultsWindow::requestConfiguration(int page, const QStringList& sPath)
{
    // At or above the size limit the user is offered a backup with purge instead, and nothing is configured.
    if (!DatabaseSizeGate::pass(this, AppContext::userAsker(), DatabaseSizeGate::ROAD_NEW_SYSTEM))
        return;
    emit changeConf(page, sPath);
}

// pages must not be null, while tree may be. The form stays in m_pPages and is used by every
// operation below.
void ResultsWindow::adoptPages(ResultWindowForm* pages, ControllersTree* tree)
{
    m_pPages = pages;
    if (tree)
        pages->pagePlantLine->setSourceTree(tree);
    else
        pages->pagePlantLine->loadModel();
}

ControllersTree* ResultsWindow::getControllersTree() const
{
    return m_pPages ? m_pPages->pagePlantLine->getControllersTree() : nullptr;
}

ControllerTreePanel* ResultsWindow::getControllerTreePanel() const
{
    return m_pPages ? m_pPages->pagePlantLine : nullptr;
}

void ResultsWindow::updateTreeModel()
{
    if (m_pPages)
        m_pPages->pagePlantLine->updateModel();
}

// The report window has no profile page: its profile operations do nothing.
void ResultsWindow::applyPendingProfile()
{
    if (m_pPages && m_pPages->pageProfile)
        m_pPages->pageProfile->reconnectProfileSelection();
}

void ResultsWindow::setProfilePanelEnabled(const bool& bEnabled)
{
    if (m_pPages && m_pPages->pageProfile)
        m_pPages->pageProfile->setEnabled(bEnabled);
}

void ResultsWindow::setFilterPanelEnabled(const bool& bEnabled)
{
    // Unlike the profile page, the filter page is not tested for null: a form given to adoptPages
    // must have one.
    if (m_pPages)
        m_pPages->pageFilter->setEnabled(bEnabled);
}

void ResultsWindow::updateControllerIP(sSelectionItem item, QString ipAddress)
{
    // Asks the virtual getter, so a window that supplies its own tree has that one updated.
    if (ControllersTree* tree = getControllersTree())
        tree->updateControllerIP(item, ipAddress);
}

void ResultsWindow::sortTreeAlphabetically()
{
    if (m_pPages)
        m_pPages->pagePlantLine->onAlphabeticalSortFromOtherTree();
}

void ResultsWindow::setCurrentProfile(int iIndex)
{
    if (m_pPages && m_pPages->pageProfile)
        m_pPages->pageProfile->setProfile(iIndex);
}

void ResultsWindow::setCurrentFilter(int iIndex)
{
    if (m_pPages)
        m_pPages->pageFilter->setActiveFilter(iIndex);
}

void ResultsWindow::onModelChangeFromDeletion()
{
    if (m_pPages)
        m_pPages->pagePlantLine->onModelChangeFromDeletion();
}

#include "moc_ResultsWindow.cpp"
