/*
 * Builds the report window and wires its panels to one another directly. A selection in the
 * controllers page fans out to both the report and the statistics, so the two tabs follow the same
 * choice. A filter applied in the filter page goes to the report, which in turn tells the window
 * the current filter and profile. Messages of the filter page and the requests to add controllers
 * end in slots of the base window.
 */
#include "resultwindows/ResultReportWindow.h"

#include "controllerstree/ControllerTreePanel.h"
#include "filtermenus/FilterConfigPanel.h"
#include "report/ControllersResultsStatsPage.h"
#include "report/ReportPanel.h"
#include "resultwindows/ResultReportWindowForm.h"

#include <QDockWidget>
#include <QEvent>

ResultReportWindow::ResultReportWindow(ControllersTree* tree, QWidget* parent)
    : ResultsWindow(parent), ui(new ResultReportWindowForm)
{
    // Must come first: the page pointers read further down are null until the form is built.
    ui->setupUi(this);
    adoptPages(ui.get(), tree);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowType(4);
    ui->centralwidget->hide();

    ControllerTreePanel* controllers = ui->pagePlantLine;
    FilterConfigPanel* filter = ui->pageFilter;
    ReportPanel* report = ui->pageResults;
    ControllersResultsStatsPage* statistics = ui->pageStatistics;
    connect(filter, &FilterConfigPanel::sendErrorMsg, this, &ResultsWindow::onDisplayError);
    connect(filter, &FilterConfigPanel::sendInfoMsg, this, &ResultsWindow::onDisplayInfo);
    connect(filter, &FilterConfigPanel::sendOKMsg, this, &ResultsWindow::onDisplayOK);
    connect(controllers, &ControllerTreePanel::scan, this, &ResultsWindow::onSetDiscoveryController);
    connect(controllers, &ControllerTreePanel::addControllerManually, this, &ResultsWindow::onSetManualController);
    connect(controllers, &ControllerTreePanel::addTamselManually, this, &ResultsWindow::onSetManualTamsel);
    connect(controllers, &ControllerTreePanel::addKelvo3DB, this, &ResultsWindow::addKelvo3DB);
    connect(filter, &FilterConfigPanel::applyFilter, report, &ReportPanel::onSetFilter);
    // The overload with the selection item feeds the two result pages; the text overload connected
    // further down only informs the window.
    connect(controllers, qOverload<sSelectionItem>(&ControllerTreePanel::itemSelected), report,
            &ReportPanel::onResultsFrom);
    connect(controllers, qOverload<sSelectionItem>(&ControllerTreePanel::itemSelected), statistics,
            &ControllersResultsStatsPage::setSelected);
    connect(report, &DisplayInterface::setCurrentFilter, this, &ResultsWindow::setCurrentFilter);
    connect(report, &DisplayInterface::setCurrentProfile, this, &ResultsWindow::setCurrentProfile);
    connect(controllers, &ControllerTreePanel::alphabeticalSorted, this, &ResultsWindow::alphabeticalSorted);
    connect(controllers, qOverload<QString>(&ControllerTreePanel::itemSelected), this, &ResultsWindow::itemSelected);
    connect(controllers, &ControllerTreePanel::sg_modelChangeFromDeletion, this,
            &ResultsWindow::sg_modelChangeFromDelete);
}

ResultReportWindow::~ResultReportWindow() = default;

void ResultReportWindow::changeEvent(QEvent* event)
{
    // One call is enough here, because the form sets the titles of both right-hand docks along
    // with its other texts.
    if (event->type() == QEvent::LanguageChange && ui)
        ui->retranslateUi(this);
    ResultsWindow::changeEvent(event);
}

#include "moc_ResultReportWindow.cpp"
