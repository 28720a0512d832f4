// MainWindowForm: the form of the main window (its actions, menus, toolbars and the tab widget of the result
// windows), built in code; setupUi builds it on a window and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;

class MainWindowForm {
public:
    QAction* actionBackup = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionShowCurves = nullptr;
    QAction* actionLoadBackup = nullptr;
    QAction* actionConvertToNM = nullptr;
    QAction* actionConvertToKGCM = nullptr;
    QAction* actionConvertToKGM = nullptr;
    QAction* actionConvertToFTLB = nullptr;
    QAction* actionConvertToINLB = nullptr;
    QAction* actionConvertToOZIN = nullptr;
    QAction* actionReport = nullptr;
    QAction* actionDateTime = nullptr;
    QAction* actionAssemblyProcess = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionTightResults = nullptr;
    QAction* actionExportCSV = nullptr;
    QAction* actionDefaultFile = nullptr;
    QAction* actionDefaultLayout = nullptr;
    QAction* actionDBLocation = nullptr;
    QAction* actionDatabaseArchiveConfiguration = nullptr;
    QAction* actionConvertToNCM = nullptr;
    QWidget* centralWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTabWidget* TabResults = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuDatabase = nullptr;
    QMenu* menuRecentFile = nullptr;
    QMenu* menuLoadArchive = nullptr;
    QMenu* menuSetting = nullptr;
    QMenu* menuTorqueUnits = nullptr;
    QToolBar* toolBarView = nullptr;
    QToolBar* veltraneLogoBar = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

namespace Ui {
using MainWindow = MainWindowForm;
}
