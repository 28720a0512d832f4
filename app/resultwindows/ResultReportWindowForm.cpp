#include "resultwindows/ResultReportWindowForm.h"

#include "report/ControllersResultsStatsPage.h"
#include "report/ReportPanel.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QTabWidget>

ResultWindowForm::Texts ResultReportWindowForm::texts(bool translated)
{
    const auto t = [translated](const char* key) {
        return translated ? QCoreApplication::translate("ResultReportWindow", key) : QString::fromLatin1(key);
    };
    return {t("MainWindow"), t("DCT_MOT_FACTORY"), t("toolBxMenu"), t("dialogWidget"), t("DCT_MOT_FACTORY"),
            QString(),       t("DCT_MOT_FILTER")};
}

void ResultReportWindowForm::setupUi(QMainWindow* window)
{
    pageResults = new ReportPanel();
    setupCommon(window, {"ResultReportWindow", QSize(686, 515), 400, Qt::LeftDockWidgetArea, false, QSize(150, 447)},
                pageResults, texts(false), texts(true));

    // The statistics dock shares the right area with the report dock, as a tab behind it; the tabs sit on top.
    dWdgStatistics = new QDockWidget(window);
    dWdgStatistics->setObjectName(QStringLiteral("dWdgStatistics"));
    dWdgStatistics->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    dWdgStatistics->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dWdgStatistics->setAllowedAreas(Qt::RightDockWidgetArea);
    pageStatistics = new ControllersResultsStatsPage(nullptr);
    pageStatistics->setObjectName(QStringLiteral("pageStatistics"));
    dWdgStatistics->setWidget(pageStatistics);
    window->addDockWidget(Qt::RightDockWidgetArea, dWdgStatistics);
    window->setTabPosition(Qt::RightDockWidgetArea, QTabWidget::North);
    window->tabifyDockWidget(dWdgResults, dWdgStatistics);
    dWdgResults->raise();
    // The tabs show the docks' titles: an empty title bar keeps each from being drawn a second time under its tab.
    for (QDockWidget* dock : {dWdgResults, dWdgStatistics})
        dock->setTitleBarWidget(new QWidget(dock));
    retranslateUi(window);
}

void ResultReportWindowForm::retranslateUi(QMainWindow* window)
{
    retranslateCommon(window, texts(true));
    dWdgResults->setWindowTitle(QCoreApplication::translate("ResultReportWindow", "DCT_MOT_REPORT"));
    dWdgStatistics->setWindowTitle(QCoreApplication::translate("ResultReportWindow", "DCT_MOT_STATISTICS"));
}
