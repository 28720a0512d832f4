// LoaderWindow: the progress dialog of a transfer: what is read (download or database update), from which kind
// of source (picture) and controller (type picture, name), the progress over the controllers, over the
// tightening units of the current controller and over the results of the current retrieval, the current step,
// and a stop button. One process-wide instance; the transfers and the storage thread reach it through queued
// signals only. While shown it keeps the main window from being used (the main window is disabled rather than
// blocked by a modal dialog, so that a request to close it, from its title bar or the quit shortcut, still
// reaches it and ends the program as at any other time).
// GUI thread only.
#pragma once

#include "widgets/MainWindowHold.h"

#include <QAction>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class LoaderWindowForm;
class QMovie;

class LoaderWindow : public QDialog {
    Q_OBJECT

public:
    // The kind of source whose picture is shown.
    enum ESource : int { SOURCE_NONE = 0, SOURCE_NETWORK, SOURCE_BERTH, SOURCE_DATABASE_EXPORT, SOURCE_OLD_DATABASE };

    static LoaderWindow* getInstance();
    static void deleteInstance();
    // Adds the action (a shortcut that must work while the dialog is shown) to the instance, now if it is made,
    // else when getInstance makes it: the dialog is made only once something asks for it.
    static void addSharedAction(QAction* action);
    ~LoaderWindow() override;

    // 1: a database update; 0, 2 and 3: a download; other values leave the titles alone. Shown by onShow().
    Q_INVOKABLE void setLoadType(int iLoadType);
    int getLoadType() const { return m_iLoadType; }
    ESource getSource() const { return m_eSource; }
    // The controller type whose picture is shown; -1 for none.
    int getControllerType() const { return m_iControllerType; }
    bool isWorkgroupShown() const { return m_bWorkgroup; }
    // The resource paths of the source picture and of the controller-type picture shown.
    QString sourcePicture() const { return m_sSourcePicture; }
    QString controllerPicture() const { return m_sControllerPicture; }
    void setStopButtonVisible(const bool& bVisible);
    // Replaces the controller names (shown by setConnectionInfo, trimmed by displayController) and restarts the
    // display.
    void setControllerList(const QStringList& controllers);
    const LoaderWindowForm& form() const { return *m_pForm; }

public slots:
    void setResultRetrievedCount(int iCount);
    void setCurrentController(int eType);
    void setCurrentControllerWrk();
    void setUpdateFromDB();
    void setDownloadFromNetWork();
    void setDownloadFromBerth();
    void setDownloadFromDB();
    void setConnectionInfo(QString sIP);
    void setControllerNumber(int iController);
    void setControllerProgress();
    void setTightUnitsNumber(int inbTU);
    void displayController(QString strController);
    void setTUProgress(bool bIsUpdate);
    void displayLoadInfo(QString strLLoadInfo);
    void displayLoadInfoRetrieve(QString strLLoadInfo);
    void setResultsToLoad(int iNB);
    void setResultsLoaded(int iNB);
    void onShow();
    // The result counters and bars back to 0.
    void reset();
    // Hides the dialog, then asks the transfer to stop.
    void stopLoading();
    // Escape (or a close from the window manager's menu) acts as the stop button, and does nothing where the run
    // cannot be stopped: hidden without a stop, the dialog would leave a running transfer with the main window
    // given back.
    void reject() override;
    // While held, the current step says that another program holds the results file and the run waits for it;
    // the step told meanwhile comes back when the wait ends.
    void setResultsFileHeld(bool held);

signals:
    void sg_stopLoading();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LoaderWindow();
    void setSource(ESource source, const char* picture, bool battery);
    void setControllerPicture(const QString& path);
    // The result and tightening-unit bars back to 0, their counters unknown.
    void restartDisplay();
    bool isDownload() const;
    // The results' target not known, their counters "--/--".
    void forgetResultTarget();
    // The controller's name in its row and as the title of its box; the row's label as wide as its whole text.
    void showController(const QString& name);

    QStringList m_slControllers;
    int m_iLoadType = 0;
    // The target of the current retrieval; below 0 while not known.
    int m_iResultsToLoad = -1;
    bool m_bResultsFileHeld = false;
    // The step shown before the results file was held, or told while it was.
    QString m_sHeldStep;
    // The totals below 0 while not known.
    int m_iControllerCount = -1;
    unsigned int m_uCurrentController = 0;
    int m_iTightUnitCount = -1;
    unsigned int m_uCurrentTightUnit = 0;
    LoaderWindowForm* m_pForm;
    QMovie* m_pMovie;

    ESource m_eSource = SOURCE_NONE;
    int m_iControllerType = -1;
    bool m_bWorkgroup = false;
    QString m_sSourcePicture;
    QString m_sControllerPicture;
    // The main window disabled while the dialog is shown.
    MainWindowHold m_mainWindowHold;

    static LoaderWindow* s_instance;
    static QList<QPointer<QAction>> s_sharedActions;
};
