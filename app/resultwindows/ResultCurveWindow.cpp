/*
 * Assembles the curve variant of the results window and forwards later requests to its curve
 * result panel. The form has to be built before anything else, since the pages are null until
 * setupUi has run; the pages then go to the base class and are wired to one another. Stop and
 * reset requests run the base class step first and the panel's step second. CSV export goes
 * straight to the panel.
 */
#include "resultwindows/ResultCurveWindow.h"

#include "controllerstree/ControllerTreePanel.h"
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
    adoptPages(ui.get(), tree);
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
    // itemSelected has more than one signature, so qOverload picks the one carrying a text.
    connect(controllers, qOverload<QString>(&ControllerTreePanel::itemSelected), this, &ResultsWindow::itemSelected);
    connect(controllers, &ControllerTreePanel::sg_modelChangeFromDeletion, this,
            &ResultsWindow::sg_modelChangeFromDelete);
}

ResultCurveWindow::~ResultCurveWindow() = default;

void ResultCurveWindow::connectSignals()
{
    connectPanels(ui->pagePlantLine, ui->pageProfile, ui->pageFilter, ui->pageResults);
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

void ResultCurveWindow::retranslateResultsDock()
{
    ui->dWdgResults->setWindowTitle(tr("DCT_MOT_RESULTS"));
}

void ResultCurveWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        // The form's own text list has no entry for the results title, so it is set again here
        // after the form's texts.
        retranslateResultsDock();
    }
    ResultsWindow::changeEvent(event);
}

#include "moc_ResultCurveWindow.cpp"
