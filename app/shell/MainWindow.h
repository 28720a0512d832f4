// MainWindow: the analyzer's one top-level window: the tab widget of the result windows, the menu bar (File
// with its Database submenu, Language, Settings, Help), the view toolbar and the logo toolbar; the torque-unit
// choice, the Help menu, and the window layout restored at start and stored at close.
// Loop thread only.
#pragma once

#include "database/sSelectionItem.h"

#include <QActionGroup>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QStringList>

#include <memory>

class AboutDialog;
class DbArchiveConfigurationDialog;
class ApplicationPrompts;
class TransferManagerOldDatabase;
class UserAsker;
class LanguageMenu;
class MainWindowForm;
class QAction;
class QMenu;
class ResultsWindow;
namespace Ui {
using MainWindow = MainWindowForm;
}

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The address of the maker's online resource centre, as shown and as opened.
    static QString resourceCentreText();
    static QString resourceCentreUrl();

    Ui::MainWindow* form() const { return ui; }
    LanguageMenu* languageMenu() const { return m_pLanguageMenu; }
    QMenu* helpMenu() const { return m_pMenuHelp; }
    QActionGroup* torqueUnitGroup() { return &m_torqueUnitGroup; }

    // The open result windows in tab order, and the index of the current one (-1 before the first opens).
    const QList<ResultsWindow*>& resultWindows() const { return m_qlResultWindows; }
    int currentWindowIndex() const { return m_iCurrentWindow; }
    // The tab title of a window of that type and number; empty for an unknown type.
    static QString resultTabTitle(int windowType, quint16 number);

signals:
    void changeConf(int, QStringList);
    void loadKelvo3DB(QStringList);
    void sg_modelChangeFromDelete();

public slots:
    void menuVeltraneURLTriggered();
    void onMenuUserManualTriggered();
    void menuAboutQt();
    void onRestoreDefaultPosition();
    void onEditDateTime();
    void onAbout();

    // Result window tabs.
    void onNewResultWindow(int windowType);
    void onTighteningResultsTriggered();
    void onApResultsTriggered();
    void onShowCurve();
    void onShowReport();
    void onDeleteCurrentResultWindow(int index);
    void onSelectResultWindow(int index);
    void enableCSVExport(bool bEnabled);
    void onCSVExport();
    void onItemSelected(QString sItem);
    void onAlphabeticalSortFromOtherTree();
    void onUpdateControllerIP(sSelectionItem item, QString ipAddress);
    void onModelChangeFromDelete();
    void onKillLoadingThread();

    // ---- Database commands (MainWindowDatabase.cpp) -------------------------------------------------------------
public:
    // The database size at which the user is warned, and at which an import of controller databases is refused.
    static constexpr qulonglong kMaxDatabaseSize = 1073741824;

    // Who shows the boxes and file dialogs (message boxes and file dialogs when none is set), who keeps the
    // archive parameters, and the manager that imports databases of an old format.
    void setAsker(UserAsker* asker);
    void setPrompts(ApplicationPrompts* prompts) { m_pPrompts = prompts; }
    // A cancel of its running import shows the abort wait dialog over this window until the run ends.
    void setOldDatabaseManager(TransferManagerOldDatabase* manager);
    const QList<QAction*>& recentFileActions() const { return m_qlRecentFileActions; }
    // Checks the file read-only on a worker (which waits for a lock that another program holds) and then loads it
    // in the background, updates it through a copy on a worker thread or converts it into a fresh database; when
    // it cannot be used or converted, the box says why (a file of a newer version, one holding triggers or views
    // of its own, one still locked). True: the check was started.
    bool loadBackupDB(const QString& sFileName);
    // The backup file proposed by the backup command.
    static QString backupFileName();

public slots:
    void onDisplayDBLoaction();
    void onUserDBLoaded(bool bResult, QString sFileName);
    void onLoadKelvo3DB(QStringList sPath);
    void onLoadDefaultDatabase();
    void onRecentFile();
    void onLoadDataBase();
    void onDatabaseArchiveConfiguration();
    void createDatasBackup();
    void onMenuArchiveAboutToShow();
    void onOpenArchive();
    void onDatabaseSizeWarning(QString strFile, qulonglong iMaxDatabaseSize);
    void onOldDatabaseCancelStarted();

private:
    void initDatabaseCommands();
    void buildRecentFileActions();
    // A loaded file of the current type (type: a TypeDatabase) joins the recent files and their menu.
    void rememberRecentFile(const QString& path, int type);
    void loadInBackground(const QString& path);
    // Makes a fresh database and starts the import of the old file into it, when the import can read the file
    // (convertible: as the check found on its thread).
    bool convertOldDatabase(QString path, bool convertible);
    // version: the one stored in the file, read by the check; convertible: whether the import can take it.
    bool updateOlderDatabase(const QString& path, int version, bool convertible);
    // The check of a file before it is loaded, then its load (see loadBackupDB).
    bool checkThenLoad(const QString& path);
    // The load of a file that passed the check: updated first when older (version: the one it holds,
    // convertible: whether the import can take it over).
    bool loadChecked(const QString& path, bool older, int version, bool convertible);
    // Opens the archive configuration dialog, modal, without a nested event loop (a test replaces it); its
    // finished() carries the answer.
    virtual void openArchiveDialog(DbArchiveConfigurationDialog* dialog);
    void showLoadError(const QString& path);
    // Asks where the backup goes and starts it; false when no file was chosen.
    bool startBackup(bool purge);
    QString archiveDirectory() const;

    std::unique_ptr<UserAsker> m_pOwnAsker;
    UserAsker* m_pAsker = nullptr;
    ApplicationPrompts* m_pPrompts = nullptr;
    TransferManagerOldDatabase* m_pOldDatabaseManager = nullptr;
    QList<QAction*> m_qlRecentFileActions;
    // -------------------------------------------------------------------------------------------------------------

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildHelpMenu();
    void buildLanguageMenu();
    void restoreLayout();
    QAction* resultAction(int windowType) const;
    void retitleResultTabs();

    Ui::MainWindow* ui = nullptr;
    LanguageMenu* m_pLanguageMenu = nullptr;
    QMenu* m_pMenuHelp = nullptr;
    QAction* m_pSubMenuUserManual = nullptr;
    QAction* m_pSubMenuVeltraneLink = nullptr;
    QAction* m_pSubMenuAboutQt = nullptr;
    QActionGroup m_torqueUnitGroup;
    AboutDialog* m_pAboutDialog = nullptr;

    QList<ResultsWindow*> m_qlResultWindows;
    int m_iCurrentWindow = -1;
    QMap<int, QList<int>> m_qmWindowNumbers;
    quint16 m_nbTighteningWindows = 0;
    quint16 m_nbAPWindows = 0;
    quint16 m_nbCurveWindows = 0;
    quint16 m_nbReportWindows = 0;
};
