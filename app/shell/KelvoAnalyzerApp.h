// KelvoAnalyzerApp: the analyzer's application object. Its construction takes the single-instance lock in the
// data folder, prepares the settings and results databases, creates the singletons and the main window,
// applies the style sheet and shows the main window maximised; what went wrong is kept in its start-up status. What
// the start asks comes once the controllers trees of the main window are filled (StartupEnd).
// Loop thread only.
#pragma once

#include "utils/AppLog.h"

#include "berth/berthInfo.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "shell/StartupStatus.h"
#include "widgets/AppContext.h"

#include <QApplication>
#include <QMap>
#include <QStringList>

#include <memory>

class ApplicationPrompts;
class CmdUndoBase;
class LocalAccessLevel;
class berthDiscovery;
class ConfWindow;
class ControllerInfoDialog;
class MainWindow;
class QLockFile;
class StartupDatabases;
class StartupEnd;
class BerthWarningPresenter;
class UserAsker;

// Its main window and asker are those of AppContext (KelvoAnalyzerApp::mainWindow(), userAsker()) while it lives.
class KelvoAnalyzerApp : public QApplication, public AppContext {
    Q_OBJECT

public:
    // The asker shows the boxes of the start-up (message boxes when none is given; the console with
    // --quit-after-start).
    KelvoAnalyzerApp(int& argc, char** argv, UserAsker* asker = nullptr);
    ~KelvoAnalyzerApp() override;

    const StartupStatus& startupStatus() const { return m_status; }
    MainWindow* getMainWindow() const { return m_pMainWindow; }
    UserAsker* asker() const { return m_pAsker; }
    // The process-wide access level, fetched at start-up (null when the start ended before).
    LocalAccessLevel* getLocalAccessLevel() const { return m_pLocalAccessLevel; }

    // The automatic archive parameters: read from the settings database at the end of the start-up (false, and
    // the current values kept, when they cannot be read); replaced and stored when the archive configuration is
    // accepted (nothing happens without settings).
    bool loadArchiveParameters();
    void setArchiveParameters(const ParamOptnDbArchive* parameters);
    const ParamOptnDbArchive& archiveParameters() const;
    ApplicationPrompts* prompts() const { return m_pPrompts.get(); }
    // An information box over the main window once the start-up has asked what it asks (its boxes answered, the
    // archive it offered ended): at once when the start ended before its main window showed.
    void tellAtStartEnd(const QString& title, const QString& text);
    QString oldDatabasePath() const;
    static bool isTestMode() { return false; }
    // The lock file that keeps a second analyzer from starting on the same data folder.
    static QString lockFilePath();
    // Whether the arguments ask to quit once the main window is shown.
    static bool quitsAfterStart(const QStringList& arguments);
    // The style sheet text of the file: its bytes up to the first zero byte, as Latin-1; false when the file
    // cannot be read.
    static bool readStyleSheet(const QString& path, QString& text);
    ConfWindow* getConfWindow() const { return m_pConfWindow; }
    // The command line as a map option -> value: an item beginning with "-" starts an option, other items are
    // appended to the current option's value, items before the first option are dropped; the last of a repeated
    // option wins.
    static QMap<QString, QString> parseOptions(const QStringList& strArgs);
    // Checks the options "-ip", "-nb" and "-db" and does what they ask through the window (a transfer of the
    // typed address) or the results database (a file loaded in the background); the error text, empty when none.
    static QString runArguments(const QStringList& strArgs, ConfWindow* confWindow);
    // The connections between the windows: the main window's requests open the configuration window, the
    // information dialog's address change reaches the main window.
    static void connectWindows(MainWindow* mainWindow, ConfWindow* confWindow, ControllerInfoDialog* infoDialog);

signals:
    void sg_ControllerUpdateAnswer(bool bAccept);
    void sg_lowBatteryAnswer(bool bAccept);
    void stopThread();
    void sg_doArchiveAnswer(bool bDoArchive);

public slots:
    // The command line of a transfer (see runArguments); an error is logged; the main window is shown.
    void verifyArgs(QStringList strArgs);
    // The questions and the archive run, answered by the prompts (their answers come out as this object's signals).
    void onConfExit();
    void onDoArchiveRequest();
    void onRecieveError(int iErrorType, QString strErrMsg);
    void onControllerUpdateRequest(QString sOldControllerPath);
    void onLowBatteryRequest(berthInfo p_berthInfo);
    void onArchive();
    // The undo commands that the widgets announce (mySlider's sg_addUndo, connected by this slot's signature): the
    // application takes each one and, keeping no undo history, deletes it at once.
    void onAppendUndo(CmdUndoBase* command);

private:
    bool createSingletons();
    void createMainWindow();
    // What the start asks once the controllers trees are filled: the update of an old-format database, the size
    // warning of the start's file (while it is still the one open), the finishing of unfinished archives and the
    // archive's offer, in that order; none after a quit asked in one of their boxes.
    void askAtStart();
    void createConfigurationWindow();
    void applyStyleSheet();

    StartupStatus m_status;
    std::unique_ptr<UserAsker> m_pOwnAsker;
    UserAsker* m_pAsker = nullptr;
    std::unique_ptr<QLockFile> m_pInstanceLock;
    std::unique_ptr<StartupDatabases> m_pStartup;
    MainWindow* m_pMainWindow = nullptr;
    ConfWindow* m_pConfWindow = nullptr;
    berthDiscovery* m_pBerthDiscovery = nullptr;
    LocalAccessLevel* m_pLocalAccessLevel = nullptr;
    std::unique_ptr<ApplicationPrompts> m_pPrompts;
    std::unique_ptr<BerthWarningPresenter> m_pBerthWarnings;
    StartupEnd* m_pStartupEnd = nullptr; // a child; made once the main window shows
};
