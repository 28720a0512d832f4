#include "resultwindows/ResultCurveWindow.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllersTree.h"
#include "filtermenus/FilterConfigPanel.h"
#include "filtermenus/ProfilePanel.h"
#include "resultwindows/CurveResultPanel.h"
#include "resultwindows/ResultCurveWindowForm.h"

#include <QDockWidget>
#include <QEvent>

ResultCurveWindow::ResultCurveWindow(ControllersTree* tree, QWidget* parent)
    : ResultsWindow(parent), ui(new ResultCurveWindowForm)
{
    ui->setupUi(this);
    setContextMenuPolicy(Qt::NoContextMenu);
    if (tree)
        ui->pagePlantLine->setSourceTree(tree);
    else
        ui->pagePlantLine->loadModel();
    setWindowType(2);
    ui->centralwidget->hide();
    retranslateResultsDock();
    connectSignals();

    ProfilePanel* profile = ui->pageProfile;
    profile->setViewMode(0);
    profile->selectProfile(0);
    ControllerTreePanel* controllers = ui->pagePlantLine;
    connect(controllers, &ControllerTreePanel::alphabeticalSorted, this, &ResultsWindow::alphabeticalSorted);
    ui->pageResults->setResultPage();
    connect(controllers, qOverload<QString>(&ControllerTreePanel::itemSelected), this, &ResultsWindow::itemSelected);
    connect(controllers, &ControllerTreePanel::sg_modelChangeFromDeletion, this,
            &ResultsWindow::sg_modelChangeFromDelete);
}

ResultCurveWindow::~ResultCurveWindow() = default;

void ResultCurveWindow::connectSignals()
{
    connectPanels(ui->pagePlantLine, ui->pageProfile, ui->pageFilter, ui->pageResults);
}

ControllersTree* ResultCurveWindow::getControllersTree() const
{
    return ui->pagePlantLine->getControllersTree();
}

ControllerTreePanel* ResultCurveWindow::getControllerTreePanel() const
{
    return ui->pagePlantLine;
}

void ResultCurveWindow::updateTreeModel()
{
    ui->pagePlantLine->updateModel();
}

void ResultCurveWindow::applyPendingProfile()
{
    ui->pageProfile->reconnectProfileSelection();
}

void ResultCurveWindow::setProfilePanelEnabled(const bool& bEnabled)
{
    ui->pageProfile->setEnabled(bEnabled);
}

void ResultCurveWindow::setFilterPanelEnabled(const bool& bEnabled)
{
    ui->pageFilter->setEnabled(bEnabled);
}

void ResultCurveWindow::exportCSV()
{
    ui->pageResults->onCSVExport();
}

void ResultCurveWindow::killLoadingThread()
{
    ResultsWindow::killLoadingThread();
    ui->pageResults->requestStopLoading();
}

void ResultCurveWindow::resetResultPage()
{
    ResultsWindow::resetResultPage();
    ui->pageResults->setResultPage();
}

bool ResultCurveWindow::isCSVExportPossible() const
{
    return false;
}

void ResultCurveWindow::updateControllerIP(sSelectionItem item, QString ipAddress)
{
    if (ControllersTree* tree = ui->pagePlantLine->getControllersTree())
        tree->updateControllerIP(item, ipAddress);
}

void ResultCurveWindow::sortTreeAlphabetically()
{
    ui->pagePlantLine->onAlphabeticalSortFromOtherTree();
}

void ResultCurveWindow::setCurrentProfile(int iIndex)
{
    ui->pageProfile->setProfile(iIndex);
}

void ResultCurveWindow::setCurrentFilter(int iIndex)
{
    ui->pageFilter->setActiveFilter(iIndex);
}

void ResultCurveWindow::onModelChangeFromDeletion()
{
    ui->pagePlantLine->onModelChangeFromDeletion();
}

void ResultCurveWindow::retranslateResultsDock()
{
    ui->dWdgResults->setWindowTitle(tr("DCT_MOT_RESULTS"));
}

void ResultCurveWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        retranslateResultsDock();
    }
    ResultsWindow::changeEvent(event);
}
