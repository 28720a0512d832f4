/*
 * Runs the main window: it adds menus in code to those of the form, keeps the window layout in the
 * settings and manages the result windows shown as tabs. The list of result windows and the tabs
 * stay in the same order, so a tab index serves as a list index. onNewResultWindow and
 * onDeleteCurrentResultWindow together keep the list, tabs, window numbers, counters and menu
 * actions in step. What one window reports, such as a sort or a deletion, comes here and is passed
 * on to the others.
 */
#include "shell/MainWindow.h"

#include "accesslevel/LocalAccessLevel.h"
#include "controllerstree/ControllerTreePanel.h"
#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "resultwindows/ResultCurveWindow.h"
#include "resultwindows/ResultReportWindow.h"
#include "resultwindows/ResultTighteningWindow.h"
#include "settings/Settings.h"
#include "shell/AboutDialog.h"
#include "widgets/UserAsker.h"
#include "shell/ConfDateTime.h"
#include "shell/LanguageMenu.h"
#include "shell/MainWindowForm.h"
#include "widgets/Pdf.h"
#include "shell/KelvoAnalyzerApp.h"
#include "shell/KillLoadingThread.h"
#include "widgets/StatusBar.h"
#include "shell/TorqueUnitActions.h"
#include "utils/FunctionName.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QToolBar>
#include <QUrl>
#include <QtDebug>

// The menus built in code need the form's menu bar, so setupUi comes first. The tab connections
// are made before the first result window opens, because making its tab current already calls
// onSelectResultWindow.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow), m_torqueUnitGroup(this)
{
    ui->setupUi(this);
    // Without this a right click would offer Qt's own menu for hiding tool bars and docks.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Test-only views are never offered.
    ui->actionAssemblyProcess->setVisible(false);

    buildHelpMenu();
    TorqueUnitActions<Ui::MainWindow>::initActions(&m_torqueUnitGroup, ui, Settings::existingInstance());
    buildLanguageMenu();

    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/img/icones/veltrane_logo.png")));
    ui->veltraneLogoBar->setLayoutDirection(Qt::RightToLeft);
    ui->veltraneLogoBar->addWidget(logo);

    connect(ui->actionDateTime, &QAction::triggered, this, &MainWindow::onEditDateTime);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::onAbout);
    connect(ui->actionDefaultLayout, &QAction::triggered, this, &MainWindow::onRestoreDefaultPosition);
    connect(ui->actionTightResults, &QAction::triggered, this, &MainWindow::onTighteningResultsTriggered);
    connect(ui->actionAssemblyProcess, &QAction::triggered, this, &MainWindow::onApResultsTriggered);
    connect(ui->actionShowCurves, &QAction::triggered, this, &MainWindow::onShowCurve);
    connect(ui->actionReport, &QAction::triggered, this, &MainWindow::onShowReport);
    connect(ui->actionExportCSV, &QAction::triggered, this, &MainWindow::onCSVExport);
    connect(ui->TabResults, &QTabWidget::tabCloseRequested, this, &MainWindow::onDeleteCurrentResultWindow);
    connect(ui->TabResults, &QTabWidget::currentChanged, this, &MainWindow::onSelectResultWindow);

    // The quit shortcut works from the transfer's progress dialog as well, which holds the main window disabled
    // while it is shown.
    ui->actionQuit->setShortcutContext(Qt::ApplicationShortcut);
    LoaderWindow::addSharedAction(ui->actionQuit);

    initDatabaseCommands();
    // Runs after the form's tool bars exist, since restoreState finds them by object name.
    restoreLayout();
    onNewResultWindow(0);
}

// Deleting the dialog here also takes it off the window's list of children, so it is not deleted
// twice. ui holds only the pointers to the form's widgets; the widgets themselves go with the
// window.
MainWindow::~MainWindow()
{
    delete m_pAboutDialog;
    delete ui;
}

QString MainWindow::resourceCentreText()
{
    return tr("resources.kelvo.example");
}

QString MainWindow::resourceCentreUrl()
{
    return tr("https://resources.kelvo.example");
}

void MainWindow::buildHelpMenu()
{
    m_pMenuHelp = new QMenu(this);
    m_pMenuHelp->setObjectName(QStringLiteral("pMenuHelp"));
    m_pMenuHelp->setTitle(tr("DCT_MOT_HELP"));
    ui->menuBar->addMenu(m_pMenuHelp);
    m_pSubMenuUserManual = new QAction(tr("DCT_MOT_USER_MANUAL"), this);
    m_pSubMenuUserManual->setObjectName(QStringLiteral("pSubMenuUserManual"));
    connect(m_pSubMenuUserManual, &QAction::triggered, this, &MainWindow::onMenuUserManualTriggered);
    m_pMenuHelp->addAction(m_pSubMenuUserManual);
    m_pMenuHelp->addSeparator();
    m_pSubMenuVeltraneLink = new QAction(resourceCentreText(), this);
    m_pSubMenuVeltraneLink->setObjectName(QStringLiteral("pSubMenuVeltraneLink"));
    connect(m_pSubMenuVeltraneLink, &QAction::triggered, this, &MainWindow::menuVeltraneURLTriggered);
    m_pMenuHelp->addAction(m_pSubMenuVeltraneLink);
    m_pMenuHelp->addSeparator();
    // The program's own About box, then Qt's.
    m_pMenuHelp->addAction(ui->actionAbout);
    m_pSubMenuAboutQt = new QAction(tr("DCT_MOT_ABOUT_QT"), this);
    m_pSubMenuAboutQt->setObjectName(QStringLiteral("pSubMenuAboutQt"));
    connect(m_pSubMenuAboutQt, &QAction::triggered, this, &MainWindow::menuAboutQt);
    m_pMenuHelp->addAction(m_pSubMenuAboutQt);
}

void MainWindow::buildLanguageMenu()
{
    m_pLanguageMenu = new LanguageMenu(ui->menuBar);
    m_pLanguageMenu->setObjectName(QStringLiteral("DCT_MOT_LANGUAGE"));
    m_pLanguageMenu->setTitle(tr("DCT_MOT_LANGUAGE"));
    for (const char* locale : {"cs-CZ", "de-DE", "en-US", "es-ES", "fr-FR", "hu-HU", "it-IT", "ja-JP", "ko-KR", "nl-NL",
                               "pl-PL", "pt-BR", "pt-PT", "ro-RO", "ru-RU", "sk-SK", "sv-SE", "zh-CN", "tr-TR"})
        m_pLanguageMenu->addLanguage(QString::fromLatin1(locale));
    ui->menuBar->insertAction(ui->menuSetting->menuAction(), m_pLanguageMenu->menuAction());
}

// The first start records the form's own layout as the default; later starts restore the last one.
void MainWindow::restoreLayout()
{
    Settings* settings = Settings::existingInstance();
    if (!settings)
        return;
    // On the first start the layout as made becomes the default, both halves in one write of the settings.
    QByteArray defaultGeometry = settings->getDefaultGeometry();
    QByteArray defaultState = settings->getDefaultState();
    const bool recorded = !defaultGeometry.isEmpty() && !defaultState.isEmpty();
    // Geometry and state are handled separately: when only the geometry was recorded, the last one
    // is restored while the state as it stands becomes the default, and both halves are then
    // written.
    if (!defaultGeometry.isEmpty())
        restoreGeometry(settings->getGeometry());
    else
        defaultGeometry = saveGeometry();
    if (!defaultState.isEmpty())
        restoreState(settings->getState(), 0);
    else
        defaultState = saveState(0);
    if (!recorded)
        settings->setDefaultLayout(defaultGeometry, defaultState);
}

void MainWindow::menuVeltraneURLTriggered()
{
    qDebug() << "MainWindow::menuVeltraneURLTriggered";
    QDesktopServices::openUrl(QUrl(resourceCentreUrl()));
}

void MainWindow::onMenuUserManualTriggered()
{
    qDebug() << "MainWindow::onMenuUserManualTriggered";
    Settings* settings = Settings::existingInstance();
    Pdf::openpdf(this, QString(), settings ? settings->getLanguageCode() : 1, QString());
}

void MainWindow::menuAboutQt()
{
    qDebug() << "MainWindow::menuAboutQt";
    QApplication::aboutQt();
}

// Applies each half only when it was recorded and changes no setting; the layout now shown reaches
// the settings when the window closes.
void MainWindow::onRestoreDefaultPosition()
{
    Settings* settings = Settings::existingInstance();
    if (!settings)
        return;
    if (!settings->getDefaultGeometry().isEmpty())
        restoreGeometry(settings->getDefaultGeometry());
    if (!settings->getDefaultState().isEmpty())
        restoreState(settings->getDefaultState(), 0);
}

void MainWindow::onEditDateTime()
{
    if (ConfDateTime* dialog = ConfDateTime::existingInstance())
        dialog->showEditor();
}

void MainWindow::onAbout()
{
    if (!m_pAboutDialog)
        m_pAboutDialog = new AboutDialog(this);
    m_pAboutDialog->show();
}

// What is saved here is what restoreLayout reads at the next start. The 0 is the layout's version
// number: restoreState refuses a state saved under another number, so the saving and restoring
// calls must agree.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (Settings* settings = Settings::existingInstance()) {
        settings->changeGeometry(saveGeometry());
        settings->changeState(saveState(0));
    }
    // The transfer dialogs go with the main window, so that closing it ends the program even during a transfer.
    // Hidden, not deleted: a running import's storage thread still writes into the summary until the application
    // has stopped it, and the summary is deleted only after that.
    LoadInfoDialog::hideInstance();
    LoaderWindow::getInstance()->hide();
    QMainWindow::closeEvent(event);
}

// retranslateUi renews only what the form made, so the menus and tab titles added in code are set
// again by hand. The test for the Help menu passes over a language change that comes before those
// menus are built.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pMenuHelp) {
        ui->retranslateUi(this);
        m_pLanguageMenu->setTitle(tr("DCT_MOT_LANGUAGE"));
        m_pMenuHelp->setTitle(tr("DCT_MOT_HELP"));
        m_pSubMenuUserManual->setText(tr("DCT_MOT_USER_MANUAL"));
        m_pSubMenuAboutQt->setText(tr("DCT_MOT_ABOUT_QT"));
        retitleResultTabs();
    }
    QWidget::changeEvent(event);
}

namespace {
// One row per window type: the most open at once (0: no window is made) and the tab's title key and icon.
struct ResultWindowKind {
    int iType;
    int iLimit;
    // Only the key is stored and marked for the translation tools; resultTabTitle translates it at
    // each call, so the titles can follow a change of language.
    const char* pTitleKey;
    const char* pIcon;
};

// The type numbers are used again in the switches of resultAction, onNewResultWindow and
// onDeleteCurrentResultWindow, so a new kind with a limit above 0 needs a case in each.
const ResultWindowKind kResultWindowKinds[] = {
    {0, 5, QT_TRANSLATE_NOOP("MainWindow", "DCT_MOT_TIGHTENING_RESULTS"), ":/img/icones/Vissage-simplifie.png"},
    {1, 5, QT_TRANSLATE_NOOP("MainWindow", "DCT_MOT_ASSEMBLY_PROCESS_RESULTS"), ":/img/icones/assemblyProcess.png"},
    {2, 1, QT_TRANSLATE_NOOP("MainWindow", "DCT_MOT_CURVES"), ":/img/icones/curves.png"},
    {3, 0, QT_TRANSLATE_NOOP("MainWindow", "DCT_MOT_STATISTICS"), ":/img/icones/statistics.png"},
    {4, 5, QT_TRANSLATE_NOOP("MainWindow", "DCT_MOT_REPORTS"), ":/img/icones/pie_chart64.png"},
};

const ResultWindowKind* resultWindowKind(int windowType)
{
    for (const ResultWindowKind& kind : kResultWindowKinds)
        if (kind.iType == windowType)
            return &kind;
    return nullptr;
}

QString functionPrefix(const char* signature)
{
    return QString::fromLatin1(getShortFunctionName(signature));
}
} // namespace

QString MainWindow::resultTabTitle(int windowType, quint16 number)
{
    const ResultWindowKind* kind = resultWindowKind(windowType);
    if (!kind)
        return QString();
    return tr(kind->pTitleKey) + QStringLiteral(" - ") + QString::number(number);
}

// Type 3 has no action and gives null. onNewResultWindow relies on getting an action for the types
// it opens: kinds with limit 0 return before the call.
QAction* MainWindow::resultAction(int windowType) const
{
    switch (windowType) {
    case 0:
        return ui->actionTightResults;
    case 1:
        return ui->actionAssemblyProcess;
    case 2:
        return ui->actionShowCurves;
    case 4:
        return ui->actionReport;
    default:
        return nullptr;
    }
}

// Finds the tab by its window and uses the number the window was given, so closing number 1 does
// not rename number 2.
void MainWindow::retitleResultTabs()
{
    for (int i = 0; i < m_qlResultWindows.size(); ++i) {
        const ResultsWindow* window = m_qlResultWindows.at(i);
        ui->TabResults->setTabText(ui->TabResults->indexOf(const_cast<ResultsWindow*>(window)),
                                   resultTabTitle(window->getWindowType(), window->getWindowNumber()));
    }
}

void MainWindow::onTighteningResultsTriggered()
{
    onNewResultWindow(0);
}

void MainWindow::onApResultsTriggered()
{
    onNewResultWindow(1);
}

void MainWindow::onShowCurve()
{
    onNewResultWindow(2);
}

void MainWindow::onShowReport()
{
    onNewResultWindow(4);
}

void MainWindow::onNewResultWindow(int windowType)
{
    qDebug().noquote() << functionPrefix(__PRETTY_FUNCTION__) << windowType;
    const ResultWindowKind* kind = resultWindowKind(windowType);
    if (!kind || kind->iLimit == 0)
        return;

    // Takes the lowest free number: with 1 and 3 in use the new window becomes 2, and a number
    // freed by closing is given out again.
    const QList<int> used = m_qmWindowNumbers.value(windowType);
    int number = 1;
    while (used.contains(number))
        ++number;

    // The new window is handed the controllers tree of the current one, or of the first in the
    // list when the current index is out of range. With no window open yet it gets null.
    ControllersTree* tree = nullptr;
    if (!m_qlResultWindows.isEmpty()) {
        const int current = m_iCurrentWindow >= 0 && m_iCurrentWindow < m_qlResultWindows.size() ? m_iCurrentWindow : 0;
        tree = m_qlResultWindows.at(current)->getControllersTree();
    }

    ResultsWindow* window = nullptr;
    quint16* counter = nullptr;
    switch (windowType) {
    case 0:
    case 1:
        window = new ResultTighteningWindow(windowType, tree, this);
        counter = windowType == 0 ? &m_nbTighteningWindows : &m_nbAPWindows;
        break;
    case 2:
        window = new ResultCurveWindow(tree, this);
        counter = &m_nbCurveWindows;
        break;
    default:
        window = new ResultReportWindow(tree, this);
        counter = &m_nbReportWindows;
        break;
    }
    // Greying the action is what holds the limit. Curves have limit 1, so their action goes off
    // with the first window, while the tightening action stays on until the fifth.
    ++*counter;
    if (*counter == kind->iLimit)
        resultAction(windowType)->setEnabled(false);

    ui->actionExportCSV->setEnabled(window->isCSVExportPossible());

    window->setWindowNumber(static_cast<quint16>(number));
    m_qmWindowNumbers[windowType].append(number);
    // The window is numbered and listed before its tab is added, because a tab that becomes
    // current calls onSelectResultWindow at once, and that looks the window up in this list.
    m_qlResultWindows.append(window);

    ui->TabResults->addTab(window, QIcon(QString::fromLatin1(kind->pIcon)),
                           resultTabTitle(windowType, static_cast<quint16>(number)));
    // Close buttons come with the second window and go again when only one is left, so the last
    // window cannot be closed that way.
    if (m_qlResultWindows.size() > 1)
        ui->TabResults->setTabsClosable(true);

    window->setProfilePanelEnabled(true);
    window->setFilterPanelEnabled(true);

    ui->TabResults->setCurrentIndex(ui->TabResults->count() - 1);
    m_iCurrentWindow = ui->TabResults->count() - 1;
    window->show();

    connect(window, &ResultsWindow::alphabeticalSorted, this, &MainWindow::onAlphabeticalSortFromOtherTree);
    connect(window, &ResultsWindow::changeCSVState, this, &MainWindow::enableCSVExport);
    connect(window, &ResultsWindow::changeConf, this, &MainWindow::changeConf);
    connect(window, &ResultsWindow::addKelvo3DB, this, &MainWindow::onLoadKelvo3DB);
    connect(window, &ResultsWindow::itemSelected, this, &MainWindow::onItemSelected);
    // The signal makes a round: one window reports a deletion, onModelChangeFromDelete sends it
    // out again and every connected window receives it, the reporting one included. A window must
    // therefore not report again from its receiving slot.
    connect(window, &ResultsWindow::sg_modelChangeFromDelete, this, &MainWindow::onModelChangeFromDelete);
    connect(this, &MainWindow::sg_modelChangeFromDelete, window, &ResultsWindow::onModelChangeFromDeletion);
    // Deleting an item of any window's tree stops the loading of every window.
    connect(window->getControllerTreePanel(), &ControllerTreePanel::deleteItem, this, &MainWindow::onKillLoadingThread);
    if (auto* app = qobject_cast<KelvoAnalyzerApp*>(QCoreApplication::instance()))
        if (LocalAccessLevel* access = app->getLocalAccessLevel()) {
            // The status bar widget is the receiver, so the connection ends by itself when that
            // widget is deleted.
            connect(access, &LocalAccessLevel::sg_statusBarUpdateText, window->statusBarWidget(),
                    &StatusBar::updateText);
            // The keys were scanned before this window existed.
            window->statusBarWidget()->updateText(LocalAccessLevel::kUserStatusArea, access->getStatusText());
        }
}

void MainWindow::onDeleteCurrentResultWindow(int index)
{
    if (m_qlResultWindows.isEmpty() || index < 0 || index >= m_qlResultWindows.size())
        return;
    ResultsWindow* window = m_qlResultWindows.at(index);
    const int windowType = window->getWindowType();
    m_qmWindowNumbers[windowType].removeAll(window->getWindowNumber());

    quint16* counter = nullptr;
    switch (windowType) {
    case 0:
        counter = &m_nbTighteningWindows;
        break;
    case 1:
        counter = &m_nbAPWindows;
        break;
    case 2:
        counter = &m_nbCurveWindows;
        break;
    case 4:
        counter = &m_nbReportWindows;
        break;
    default:
        break;
    }
    if (counter) {
        --*counter;
        resultAction(windowType)->setEnabled(true);
    }

    // Taken out of the list first: removing the tab makes another one current, whose index must match.
    m_qlResultWindows.removeAt(index);
    // Keeps the index within the shortened list: with 3 windows and the last one current, closing
    // it turns 2 into 1.
    if (m_iCurrentWindow >= m_qlResultWindows.size())
        m_iCurrentWindow = m_qlResultWindows.size() - 1;
    // removeTab takes the page out of the tabs but does not delete it, hence the delete that
    // follows.
    ui->TabResults->removeTab(index);
    delete window;

    if (m_qlResultWindows.size() == 1)
        ui->TabResults->setTabsClosable(false);
}

void MainWindow::onSelectResultWindow(int index)
{
    // Stored even when it is -1, which Qt sends once no tab is left; onCSVExport checks the range
    // before using it.
    m_iCurrentWindow = index;
    if (index < 0 || index >= m_qlResultWindows.size())
        return;
    ResultsWindow* window = m_qlResultWindows.at(index);
    ui->actionExportCSV->setEnabled(window->isCSVEnabled() && window->isCSVExportPossible());
    window->updateTreeModel();
    window->applyPendingProfile();
}

void MainWindow::enableCSVExport(bool bEnabled)
{
    // Only the window on show may switch the action. A report from another window is ignored here,
    // and onSelectResultWindow asks that window for its state once its tab is chosen.
    const int index = m_qlResultWindows.indexOf(qobject_cast<ResultsWindow*>(sender()));
    if (index >= 0 && index == m_iCurrentWindow)
        ui->actionExportCSV->setEnabled(bEnabled);
}

void MainWindow::onCSVExport()
{
    if (m_iCurrentWindow >= 0 && m_iCurrentWindow < m_qlResultWindows.size())
        m_qlResultWindows.at(m_iCurrentWindow)->exportCSV();
}

void MainWindow::onItemSelected(QString sItem)
{
    // Tabs and line breaks are taken out of a copy for the log, so the entry stays on one line: a
    // line A followed by an indented line B is logged as A>B. The tab's tool tip gets the text
    // unchanged.
    QString shown = sItem;
    shown.remove(QLatin1Char('\t')).replace(QLatin1Char('\n'), QLatin1Char('>'));
    qDebug().noquote() << functionPrefix(__PRETTY_FUNCTION__) << shown;
    if (auto* window = qobject_cast<ResultsWindow*>(sender()))
        ui->TabResults->setTabToolTip(ui->TabResults->indexOf(window), sItem);
}

void MainWindow::onAlphabeticalSortFromOtherTree()
{
    auto* origin = qobject_cast<ResultsWindow*>(sender());
    if (!origin)
        return;
    // The window that sent the signal is left out; only the others are sorted to follow it.
    for (ResultsWindow* window : m_qlResultWindows)
        if (window != origin)
            window->sortTreeAlphabetically();
}

void MainWindow::onUpdateControllerIP(sSelectionItem item, QString ipAddress)
{
    qDebug().noquote() << functionPrefix(__PRETTY_FUNCTION__);
    for (ResultsWindow* window : m_qlResultWindows) {
        window->updateControllerIP(item, ipAddress);
        window->onDisplayOK(tr("DCT_MOT_IP_ADDRESS_UPDATED"));
    }
}

void MainWindow::onModelChangeFromDelete()
{
    emit sg_modelChangeFromDelete();
}

// The stop requests run in a pool of their own; once every one has returned (each only raises its window's cancel
// flags), the result pages are shown again.
void MainWindow::onKillLoadingThread()
{
    qDebug().noquote() << functionPrefix(__PRETTY_FUNCTION__);
    // A separate pool lets waitForDone wait for these requests alone, whatever else runs in the
    // application's shared pool. The wait has no time limit and blocks the calling thread, so a
    // request must not depend on that thread's event loop.
    QThreadPool pool;
    for (ResultsWindow* window : m_qlResultWindows)
        pool.start(new KillLoadingThread(window));
    pool.waitForDone(-1);
    for (ResultsWindow* window : m_qlResultWindows)
        window->resetResultPage();
}

#include "moc_MainWindow.cpp"
