/*
 * Builds the centre of the results panel: a grid with a single cell that holds a stack of two
 * views, the filtered result table and the result tree. The widgets hang on the given main window,
 * which owns them through setCentralWidget.
 */
#include "resultwindows/ResultsPanelForm.h"

#include "resultwindows/FilteredAPResultsTable.h"
#include "resultwindows/ResultTreeView.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QWidget>

namespace {

QString resultsPanelFormText(const char* key)
{
    return QCoreApplication::translate("ResultsPanel", key);
}

} // namespace

void ResultsPanelForm::setupUi(QMainWindow* panel)
{
    // A name given by the caller is kept; the default is set only when there is none.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("ResultsPanel"));
    panel->resize(950, 787);

    centerWdg = new QWidget(panel);
    centerWdg->setObjectName(QStringLiteral("centerWdg"));
    gridLayout = new QGridLayout(centerWdg);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);

    stackedWidget = new QStackedWidget(centerWdg);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    // Added first, so the table is page 0, which setupUi selects at the end; the tree below
    // becomes page 1.
    apResultTable = new FilteredAPResultsTable(stackedWidget);
    apResultTable->setObjectName(QStringLiteral("apResultTable"));
    stackedWidget->addWidget(apResultTable);
    profileViewTree = new ResultTreeView(stackedWidget);
    profileViewTree->setObjectName(QStringLiteral("profileViewTree"));
    stackedWidget->addWidget(profileViewTree);
    gridLayout->addWidget(stackedWidget, 0, 0, 1, 1);
    panel->setCentralWidget(centerWdg);

    retranslateUi(panel);
    stackedWidget->setCurrentIndex(0);
}

void ResultsPanelForm::retranslateUi(QMainWindow* panel)
{
    panel->setWindowTitle(resultsPanelFormText("MainWindow"));
}
