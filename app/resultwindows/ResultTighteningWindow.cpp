/*
 * Assembles the window for two kinds of results, told apart by the window type. The form is built
 * first, the pages go to the base class, and the type is stored before the profile page is set up.
 * Loading is stopped along two paths: a stop asked of the window runs the base step and then the
 * panel's, while the controllers page reaches the panel directly. CSV export and the question
 * whether it is possible are both answered by the results panel.
 */
#include "resultwindows/ResultTighteningWindow.h"

#include "controllerstree/ControllerTreePanel.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/ProfilePanel.h"
#include "resultwindows/ResultTighteningWindowForm.h"
#include "resultwindows/ResultsPanel.h"

#include <QDockWidget>
#include <QEvent>

ResultTighteningWindow::ResultTighteningWindow(int windowType, ControllersTree* tree, QWidget* parent)
    : ResultsWindow(parent), ui(new ResultTighteningWindowForm)
{
    ui->setupUi(this);
    setContextMenuPolicy(Qt::NoContextMenu);
    adoptPages(ui.get(), tree);
    setWindowType(windowType);
    ui->centralwidget->hide();
    retranslateResultsDock();
    connectSignals();

    ProfilePanel* profile = ui->pageProfile;
    // Type 1 takes view mode 1 and switches the panel's view; any other type takes view mode 0 and
    // starts on profile 0.
    if (windowType == 1) {
        profile->setViewMode(1);
        ui->pageResults->onAPResultView(false);
    } else {
        profile->setViewMode(0);
        profile->selectProfile(0);
    }
    ControllerTreePanel* controllers = ui->pagePlantLine;
    connect(controllers, &ControllerTreePanel::alphabeticalSorted, this, &ResultsWindow::alphabeticalSorted);
    profile->resetProfileSelection();
    ui->pageResults->setResultPage();
    connect(controllers, qOverload<QString>(&ControllerTreePanel::itemSelected), this, &ResultsWindow::itemSelected);
    // This export has its own path to the panel and doesn't pass through exportCSV.
    connect(controllers, &ControllerTreePanel::exportToCSVForResultScan, this,
            &ResultTighteningWindow::onCSVResultScanExport);
    connect(controllers, &ControllerTreePanel::sg_modelChangeFromDeletion, this,
            &ResultsWindow::sg_modelChangeFromDelete);
}

ResultTighteningWindow::~ResultTighteningWindow() = default;

void ResultTighteningWindow::connectSignals()
{
    ControllerTreePanel* controllers = ui->pagePlantLine;
    ModelResultPanel* results = ui->pageResults;
    connectPanels(controllers, ui->pageProfile, ui->pageFilter, results);
    // These two connections come on top of the ones the shared connectPanels makes.
    connect(results, &DisplayInterface::selectWarning, this, &ResultsWindow::selectedResultWarning);
    // The tree's own stop (before it rebuilds) stops this window's loading only.
    connect(controllers, &ControllerTreePanel::killLoading, results, &ModelResultPanel::requestStopLoading);
}

void ResultTighteningWindow::setProfilePanelEnabled(const bool& bEnabled)
{
    // Relies on the type stored by the constructor; for type 1 the request is dropped.
    if (getWindowType() != 1)
        ui->pageProfile->setEnabled(bEnabled);
}

void ResultTighteningWindow::exportCSV()
{
    ui->pageResults->onCSVExport();
}

void ResultTighteningWindow::killLoadingThread()
{
    ResultsWindow::killLoadingThread();
    ui->pageResults->requestStopLoading();
}

void ResultTighteningWindow::resetResultPage()
{
    ResultsWindow::resetResultPage();
    ui->pageResults->setResultPage();
}

bool ResultTighteningWindow::isCSVExportPossible() const
{
    // The answer follows the panel's current selection, so it has to be asked again whenever that
    // changes.
    return ui->pageResults->hasSelectedRows();
}

void ResultTighteningWindow::onCSVResultScanExport()
{
    ui->pageResults->onCSVResultScanExport();
}

void ResultTighteningWindow::retranslateResultsDock()
{
    ui->dWdgResults->setWindowTitle(tr("DCT_MOT_RESULTS"));
}

void ResultTighteningWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        retranslateResultsDock();
    }
    ResultsWindow::changeEvent(event);
}

#include "moc_ResultTighteningWindow.cpp"
