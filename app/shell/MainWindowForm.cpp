/*
 * Builds the widgets of the main window in code and hands them to Qt's parent tree, so the
 * pointers kept in the form own nothing and last only as long as the window. setupUi works in a
 * fixed order: actions first, then the central tab area, menus and toolbars, then the calls that
 * place actions in them, and at the end the texts and signal connections. Texts are set only in
 * retranslateUi, which reads every pointer setupUi has filled. Object names matter as much as
 * pointers, because Qt connects slots through them.
 */
#include "shell/MainWindowForm.h"

#include "widgets/SharedIcons.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// MainWindowForm is not a QObject and has no tr of its own, so this one fixes the context to
// "MainWindow"; catalogue entries must stand under that context. When none matches, translate
// returns the key itself, and the user would read DCT_MOT_SAVE, for example.
QString tr(const char* key)
{
    return QCoreApplication::translate("MainWindow", key);
}

// The window becomes the parent and deletes the action. A null icon leaves the action with text
// alone, as for the torque units.
QAction* newAction(QMainWindow* window, const char* name, const char* icon = nullptr)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    if (icon) {
        action->setIcon(SharedIcons::icon(QString::fromLatin1(icon)));
    }
    return action;
}
} // namespace

// Expects a window not yet set up: a second call would add another set of actions and toolbars
// under the same names, while the pointers would reach only the newer set.
void MainWindowForm::setupUi(QMainWindow* window)
{
    // A name the caller has already given is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(681, 571);
    window->setMaximumSize(QSize(16777215, 16777215));
    window->setWindowIcon(SharedIcons::icon(QStringLiteral(":/img/icones/kelvoAnalyzerIcon.png")));
    // Applies to toolbars without an icon size of their own; both bars made below set 40 by 40 and
    // do not follow it.
    window->setIconSize(QSize(32, 32));
    window->setDockNestingEnabled(true);

    actionBackup = newAction(window, "actionBackup", ":/img/icones/backupDataBase.png");
    actionQuit = newAction(window, "actionQuit", ":/img/icones/exit.png");
    actionShowCurves = newAction(window, "actionShowCurves", ":/img/icones/curves.png");
    actionShowCurves->setCheckable(false);
    actionLoadBackup = newAction(window, "actionLoadBackup", ":/img/icones/loadDataBase.png");
    actionConvertToNM = newAction(window, "actionConvertToNM");
    actionConvertToKGCM = newAction(window, "actionConvertToKGCM");
    actionConvertToKGM = newAction(window, "actionConvertToKGM");
    actionConvertToFTLB = newAction(window, "actionConvertToFTLB");
    actionConvertToINLB = newAction(window, "actionConvertToINLB");
    actionConvertToOZIN = newAction(window, "actionConvertToOZIN");
    actionReport = newAction(window, "actionReport", ":/img/icones/pie_chart64.png");
    actionDateTime = newAction(window, "actionDateTime");
    actionAssemblyProcess = newAction(window, "actionAssemblyProcess", ":/img/icones/assemblyProcess.png");
    actionAbout = newAction(window, "actionAbout");
    actionTightResults = newAction(window, "actionTightResults", ":/img/icones/Vissage-simplifie.png");
    actionExportCSV = newAction(window, "actionExportCSV", ":/img/icones/exportCSV.png");
    // Starts greyed out, and a disabled action ignores its shortcut too, so Ctrl+W does nothing
    // until other code enables it.
    actionExportCSV->setEnabled(false);
    actionDefaultFile = newAction(window, "actionDefaultFile");
    actionDefaultLayout = newAction(window, "actionDefaultLayout");
    actionDBLocation = newAction(window, "actionDBLocation", ":/img/icones/dataBaseLocation.png");
    actionDatabaseArchiveConfiguration = newAction(window, "actionDatabaseArchiveConfiguration");
    actionConvertToNCM = newAction(window, "actionConvertToNCM");
    // A new unit has to be created above this loop and listed in it to get a check mark. The form
    // puts the units in no QActionGroup, so Qt does not clear the others when one is checked; code
    // that wants a single mark clears the rest itself.
    for (QAction* unit : {actionConvertToNM, actionConvertToKGCM, actionConvertToKGM, actionConvertToFTLB,
                          actionConvertToINLB, actionConvertToOZIN, actionConvertToNCM}) {
        unit->setCheckable(true);
        unit->setChecked(false);
    }

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    centralWidget->setMaximumSize(QSize(16777215, 16777215));
    // Passing the widget to the constructor installs the layout on it. With no spacing and no
    // margins, the tabs reach the window's edges.
    verticalLayout = new QVBoxLayout(centralWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    TabResults = new QTabWidget(centralWidget);
    TabResults->setObjectName(QStringLiteral("TabResults"));
    verticalLayout->addWidget(TabResults);
    window->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Only a starting geometry: the main window lays out its menu bar itself once it is set.
    menuBar->setGeometry(QRect(0, 0, 680, 19));
    // A parent settles who deletes a menu, not where it appears; the menuAction calls further down
    // place it.
    menuFile = new QMenu(menuBar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuDatabase = new QMenu(menuFile);
    menuDatabase->setObjectName(QStringLiteral("menuDatabase"));
    menuRecentFile = new QMenu(menuDatabase);
    menuRecentFile->setObjectName(QStringLiteral("menuRecentFile"));
    menuLoadArchive = new QMenu(menuDatabase);
    menuLoadArchive->setObjectName(QStringLiteral("menuLoadArchive"));
    menuSetting = new QMenu(menuBar);
    menuSetting->setObjectName(QStringLiteral("menuSetting"));
    menuTorqueUnits = new QMenu(menuSetting);
    menuTorqueUnits->setObjectName(QStringLiteral("menuTorqueUnits"));
    window->setMenuBar(menuBar);

    toolBarView = new QToolBar(window);
    // QMainWindow's saveState and restoreState recognise toolbars by object name, so renaming one
    // loses its place in a saved layout.
    toolBarView->setObjectName(QStringLiteral("toolBarView"));
    toolBarView->setMaximumSize(QSize(16777215, 40));
    toolBarView->setIconSize(QSize(40, 40));
    window->addToolBar(Qt::TopToolBarArea, toolBarView);
    veltraneLogoBar = new QToolBar(window);
    veltraneLogoBar->setObjectName(QStringLiteral("veltraneLogoBar"));
    veltraneLogoBar->setMaximumSize(QSize(16777215, 40));
    veltraneLogoBar->setMovable(false);
    veltraneLogoBar->setIconSize(QSize(40, 40));
    window->addToolBar(Qt::TopToolBarArea, veltraneLogoBar);

    // The order of these calls is the order on screen. A submenu enters its parent through its
    // menuAction.
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuSetting->menuAction());
    menuFile->addAction(menuDatabase->menuAction());
    menuFile->addAction(actionExportCSV);
    menuFile->addAction(actionQuit);
    menuDatabase->addAction(actionBackup);
    menuDatabase->addAction(actionLoadBackup);
    menuDatabase->addAction(menuLoadArchive->menuAction());
    menuDatabase->addAction(actionDatabaseArchiveConfiguration);
    menuDatabase->addAction(menuRecentFile->menuAction());
    menuDatabase->addAction(actionDBLocation);
    menuRecentFile->addAction(actionDefaultFile);
    // Entries appended later to this menu land below the separator, apart from the default one.
    menuRecentFile->addSeparator();
    menuSetting->addAction(menuTorqueUnits->menuAction());
    menuSetting->addAction(actionDateTime);
    menuSetting->addAction(actionDefaultLayout);
    menuTorqueUnits->addAction(actionConvertToNM);
    menuTorqueUnits->addAction(actionConvertToKGM);
    menuTorqueUnits->addAction(actionConvertToKGCM);
    menuTorqueUnits->addAction(actionConvertToFTLB);
    menuTorqueUnits->addAction(actionConvertToINLB);
    menuTorqueUnits->addAction(actionConvertToOZIN);
    menuTorqueUnits->addAction(actionConvertToNCM);
    toolBarView->addAction(actionTightResults);
    toolBarView->addAction(actionAssemblyProcess);
    toolBarView->addAction(actionShowCurves);
    toolBarView->addAction(actionReport);

    // Has to follow the creation of every action, menu and toolbar, since it dereferences them
    // all.
    retranslateUi(window);
    // Quitting goes through QWidget::close, so the window's closeEvent runs and can still refuse.
    QObject::connect(actionQuit, &QAction::triggered, window, &QWidget::close);
    TabResults->setCurrentIndex(-1);
    // Connects slots of the window named on_<object name>_<signal>, such as
    // on_actionBackup_triggered, to the matching child. It comes last because children without a
    // name yet would not be found. A slot so named must not also be connected by hand, or it runs
    // twice for one signal.
    QMetaObject::connectSlotsByName(window);
}

// Can be called again after a language change: it overwrites texts and shortcuts and leaves
// checked and enabled states alone.
void MainWindowForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("Kelvo Analyzer"));
    actionBackup->setText(tr("DCT_MOT_SAVE"));
    actionBackup->setToolTip(tr("DCT_MOT_SAVE"));
    // Shortcuts pass through the catalogue as well, so a translation must still read as a key
    // sequence.
    actionBackup->setShortcut(QKeySequence(tr("Ctrl+S")));
    actionQuit->setText(tr("DCT_MOT_EXIT"));
    actionQuit->setIconText(tr("DCT_MOT_EXIT"));
    actionQuit->setShortcut(QKeySequence(tr("Ctrl+Q")));
    actionShowCurves->setText(tr("DCT_MOT_CURVES"));
    actionShowCurves->setToolTip(tr("DCT_MOT_CURVES"));
    actionShowCurves->setShortcut(QKeySequence(tr("Ctrl+O")));
    actionLoadBackup->setText(tr("DCT_MOT_LOAD_DATABASE"));
    actionLoadBackup->setToolTip(tr("DCT_MOT_LOAD_BACKUP"));
    actionLoadBackup->setShortcut(QKeySequence(tr("Ctrl+B")));
    // Without a tooltip of its own, an action shows one that Qt derives from its text.
    actionConvertToNM->setText(tr("DCT_MOT_N_DOT_M"));
    actionConvertToKGCM->setText(tr("DCT_MOT_KG_DOT_CM"));
    actionConvertToKGCM->setToolTip(tr("DCT_MOT_KG_DOT_CM"));
    actionConvertToKGM->setText(tr("DCT_MOT_KG_DOT_M"));
    actionConvertToKGM->setToolTip(tr("DCT_MOT_KG_DOT_M"));
    actionConvertToFTLB->setText(tr("DCT_MOT_FT_DOT_LB"));
    actionConvertToFTLB->setToolTip(tr("DCT_MOT_FT_DOT_LB"));
    actionConvertToINLB->setText(tr("DCT_MOT_IN_DOT_LB"));
    actionConvertToINLB->setToolTip(tr("DCT_MOT_IN_DOT_LB"));
    actionConvertToOZIN->setText(tr("DCT_MOT_OZ_DOT_IN"));
    actionConvertToOZIN->setToolTip(tr("DCT_MOT_OZ_DOT_IN"));
    actionReport->setText(tr("DCT_MOT_REPORTS"));
    actionReport->setToolTip(tr("DCT_MOT_REPORTS"));
    actionReport->setShortcut(QKeySequence(tr("Ctrl+P")));
    actionDateTime->setText(tr("DCT_MOT_DATE_FORMAT"));
    actionDateTime->setIconText(tr("DCT_MOT_DATE_FORMAT"));
    actionDateTime->setToolTip(tr("DCT_MOT_DATE_FORMAT"));
    actionAssemblyProcess->setText(tr("DCT_MOT_RESULTS_PER_ASSEMBLY_PROCESS"));
    actionAssemblyProcess->setToolTip(tr("DCT_MOT_RESULTS_PER_ASSEMBLY_PROCESS"));
    actionAbout->setText(tr("DCT_MOT_ABOUT"));
    actionTightResults->setText(tr("DCT_MOT_TIGHT_RESULTS"));
    actionTightResults->setToolTip(tr("DCT_MOT_TIGHT_RESULTS"));
    actionExportCSV->setText(tr("DCT_MOT_CSV_EXPORT"));
    actionExportCSV->setToolTip(tr("DCT_MOT_CSV_EXPORT"));
    actionExportCSV->setShortcut(QKeySequence(tr("Ctrl+W")));
    actionDefaultFile->setText(tr("DCT_MOT_DEFAULT"));
    actionDefaultLayout->setText(tr("DCT_MOT_RESTORE_DEFAULT_LAYOUT"));
    actionDefaultLayout->setToolTip(tr("DCT_MOT_RESTORE_DEFAULT_LAYOUT"));
    actionDBLocation->setText(tr("DCT_MOT_DATABASE_FILE_LOCATION"));
    actionDatabaseArchiveConfiguration->setText(tr("DCT_MOT_DATABASE_ARCHIVE_CONFIGURATION"));
    actionConvertToNCM->setText(tr("DCT_MOT_N_DOT_CM"));
    menuFile->setTitle(tr("DCT_MOT_FILE"));
    menuDatabase->setTitle(tr("DCT_MOT_DATABASE"));
    menuRecentFile->setTitle(tr("DCT_MOT_RECENT_FILES"));
    menuLoadArchive->setTitle(tr("DCT_MOT_LOAD_ARCHIVE"));
    menuSetting->setTitle(tr("DCT_MOT_SETTINGS"));
    menuTorqueUnits->setTitle(tr("DCT_MOT_TORQUE_UNITS"));
    // Qt lists a toolbar under its window title in the main window's context menu for showing and
    // hiding bars.
    toolBarView->setWindowTitle(tr("toolBar_2"));
    veltraneLogoBar->setWindowTitle(tr("toolBar"));
}
