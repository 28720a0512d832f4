#include "controllerstree/ControllerTreePanelForm.h"

#include "controllerstree/RightClickTreeView.h"
#include "widgets/SharedIcons.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QSizePolicy>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char kContext[] = "ControllerTreePanel";

QString translated(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

// One row of the actions table: the form's member, object name, icon (none: empty), text key, shortcut key (none:
// empty) and tool-bar place (0: not on the tool bar).
struct ActionRow {
    QAction* ControllerTreePanelForm::*member;
    const char* name;
    const char* icon;
    const char* text;
    const char* shortcut;
    int toolBarPlace;
};

const ActionRow kActions[] = {
    {&ControllerTreePanelForm::actionAddFactory, "actionAddFactory", ":/img/icones/addassemblyline.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_ADD_FACTORY"), "", 1},
    {&ControllerTreePanelForm::actionAddAssemblyLine, "actionAddAssemblyLine", ":/img/icones/addassembly32.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_ADD_ASSEMBLY_LINE"), "", 2},
    {&ControllerTreePanelForm::actionAddWorkingArea, "actionAddWorkingArea", ":/img/icones/addworkingarea32.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_ADD_WORKING_AREA"), "", 3},
    {&ControllerTreePanelForm::actionScan, "actionScan", ":/img/icones/scan.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_SCAN"), QT_TRANSLATE_NOOP("ControllerTreePanel", "Ctrl+I"), 4},
    {&ControllerTreePanelForm::actionAddController, "actionAddController", ":/img/icones/AddController.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_ADD_SYSTEM"), QT_TRANSLATE_NOOP("ControllerTreePanel", "Ctrl+U"),
     5},
    {&ControllerTreePanelForm::actionAddTamsel, "actionAddTamsel", ":/img/icones/BatterieTool+.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_ADD_TAMSEL"), "", 6},
    {&ControllerTreePanelForm::actionInformation, "actionInformation", ":/img/icones/information.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_INFO"), "", 7},
    {&ControllerTreePanelForm::actionDelete, "actionDelete", ":/img/icones/delete.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_DELETE"), "", 8},
    {&ControllerTreePanelForm::actionAlphabeticalSort, "actionAlphabeticalSort", ":/img/icones/AlphabetSort.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_ALPHBETICAL_SORT"), "", 9},
    {&ControllerTreePanelForm::actionUpdate, "actionUpdate", ":/img/icones/update.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_UPDATE"), QT_TRANSLATE_NOOP("ControllerTreePanel", "F5"), 10},
    {&ControllerTreePanelForm::actionControllerFromKelvo3DB, "actionControllerFromKelvo3DB",
     ":/img/icones/loadKelvo3DataBase.png", QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_RESULTS_FROM_DATABASE"),
     QT_TRANSLATE_NOOP("ControllerTreePanel", "Ctrl+G"), 0},
    {&ControllerTreePanelForm::actionEdit, "actionEdit", ":/img/icones/edit.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_EDIT"), "", 0},
    {&ControllerTreePanelForm::actionExpandAll, "actionExpandAll", ":/img/icones/expand.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_EXPAND_ALL"), "", 0},
    {&ControllerTreePanelForm::actionCollapseAll, "actionCollapseAll", ":/img/icones/collapse.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_COLLAPSE_ALL"), "", 0},
    {&ControllerTreePanelForm::actionExpand, "actionExpand", "",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_EXPAND"), "", 0},
    {&ControllerTreePanelForm::actionCollapse, "actionCollapse", "",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_COLLAPSE"), "", 0},
    {&ControllerTreePanelForm::actionUpdateLast, "actionUpdateLast", "",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_UPDATE_LAST"), "", 0},
    {&ControllerTreePanelForm::actionImportController, "actionImportController", ":/img/icones/importTextFile.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_IMPORT_SYSTEM"), "", 0},
    {&ControllerTreePanelForm::actionExportController, "actionExportController", ":/img/icones/exportTextFile.png",
     QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_EXPORT_SYSTEM"), "", 0},
    {&ControllerTreePanelForm::actionExportPSetToResultScan, "actionExportPSetToResultScan",
     ":/img/icones/exportTableCSV.png", QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_EXPORT_PSET_RESULT_SCAN"), "",
     0},
};

} // namespace

void ControllerTreePanelForm::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("ControllerTreePanel"));
    window->resize(317, 569);

    int highestPlace = 0;
    for (const ActionRow& row : kActions) {
        QAction* action = new QAction(window);
        action->setObjectName(QLatin1String(row.name));
        if (*row.icon) {
            action->setIcon(SharedIcons::icon(QLatin1String(row.icon)));
        }
        this->*row.member = action;
        highestPlace = qMax(highestPlace, row.toolBarPlace);
    }
    actionDelete->setEnabled(false);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    tWdgControllerFilter = new QTableWidget(centralwidget);
    tWdgControllerFilter->setObjectName(QStringLiteral("tWdgControllerFilter"));
    tWdgControllerFilter->setColumnCount(1);
    tWdgControllerFilter->setRowCount(1);
    tWdgControllerFilter->setHorizontalHeaderItem(0, new QTableWidgetItem);
    tWdgControllerFilter->horizontalHeader()->setVisible(false);
    tWdgControllerFilter->horizontalHeader()->setMinimumSectionSize(20);
    tWdgControllerFilter->horizontalHeader()->setStretchLastSection(true);
    tWdgControllerFilter->verticalHeader()->setVisible(false);
    tWdgControllerFilter->verticalHeader()->setDefaultSectionSize(20);
    tWdgControllerFilter->setMinimumSize(QSize(0, 20));
    tWdgControllerFilter->setMaximumSize(QSize(16777215, 20));
    tWdgControllerFilter->setFrameShape(QFrame::NoFrame);
    tWdgControllerFilter->setFrameShadow(QFrame::Sunken);
    tWdgControllerFilter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tWdgControllerFilter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tWdgControllerFilter->setSelectionMode(QAbstractItemView::NoSelection);
    tWdgControllerFilter->setShowGrid(true);
    tWdgControllerFilter->setGridStyle(Qt::SolidLine);
    verticalLayout->addWidget(tWdgControllerFilter);

    // Shown while an edit of the tree waits for another program to let the results file go.
    lblHeldFile = new QLabel(centralwidget);
    lblHeldFile->setObjectName(QStringLiteral("lblHeldFile"));
    lblHeldFile->setWordWrap(true);
    lblHeldFile->setVisible(false);
    verticalLayout->addWidget(lblHeldFile);

    trVControllers = new RightClickTreeView(centralwidget);
    trVControllers->setObjectName(QStringLiteral("trVControllers"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(trVControllers->sizePolicy().hasHeightForWidth());
    trVControllers->setSizePolicy(policy);
    trVControllers->setMaximumSize(QSize(16777215, 16777215));
    trVControllers->setFrameShape(QFrame::NoFrame);
    trVControllers->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    trVControllers->setDragEnabled(true);
    trVControllers->setDragDropMode(QAbstractItemView::InternalMove);
    trVControllers->setAlternatingRowColors(true);
    trVControllers->setTextElideMode(Qt::ElideNone);
    trVControllers->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    trVControllers->setIndentation(15);
    trVControllers->setAnimated(false);
    trVControllers->setWordWrap(false);
    trVControllers->setHeaderHidden(true);
    trVControllers->header()->setCascadingSectionResizes(true);
    verticalLayout->addWidget(trVControllers);

    window->setCentralWidget(centralwidget);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    window->addToolBar(Qt::TopToolBarArea, toolBar);
    for (int place = 1; place <= highestPlace; ++place)
        for (const ActionRow& row : kActions)
            if (row.toolBarPlace == place)
                toolBar->addAction(this->*row.member);
    // A shortcut of an action outside the tool bar works while the window shows.
    for (const ActionRow& row : kActions)
        if (row.toolBarPlace == 0 && *row.shortcut)
            window->addAction(this->*row.member);

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void ControllerTreePanelForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(translated("MainWindow"));
    for (const ActionRow& row : kActions) {
        QAction* action = this->*row.member;
        action->setText(translated(row.text));
        action->setToolTip(translated(row.text));
        if (*row.shortcut)
            action->setShortcut(QKeySequence(translated(row.shortcut)));
    }
    actionScan->setIconText(translated("DCT_MOT_1456"));
    lblHeldFile->setText(translated("DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT"));
    tWdgControllerFilter->horizontalHeaderItem(0)->setText(translated("DCT_MOT_PLANT_LINE"));
    tWdgControllerFilter->setProperty("tWdgType", translated("blackHeader"));
    trVControllers->setProperty("treeViewType", translated("blackHeader"));
    toolBar->setWindowTitle(translated("toolBar"));
}
