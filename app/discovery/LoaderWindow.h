// LoaderWindow: the progress dialog of a transfer: what is read (download or database update), from which kind
// of source and controller, the controller being connected and read, the progress over controllers, tightening
// units and items, and a stop button. One process-wide instance; the transfers and the storage thread reach it
// through queued signals only.
// GUI thread only.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

class LoaderWindow : public QDialog {
    Q_OBJECT

public:
    // The kind of source whose picture is shown.
    enum ESource : int { SOURCE_NONE = 0, SOURCE_NETWORK, SOURCE_BERTH, SOURCE_DATABASE_EXPORT, SOURCE_OLD_DATABASE };

    static LoaderWindow* getInstance();
    static void deleteInstance();
    ~LoaderWindow() override;

    // 1: a database update; 0, 2 and 3: a download. Shown by onShow().
    Q_INVOKABLE void setLoadType(int iLoadType);
    int getLoadType() const { return m_iLoadType; }
    ESource getSource() const { return m_eSource; }
    // The controller type whose picture is shown; -1 for the workgroup picture or none.
    int getControllerType() const { return m_iControllerType; }
    bool isWorkgroupShown() const { return m_bWorkgroup; }

public slots:
    void onShow();
    void setDownloadFromNetWork();
    void setDownloadFromBerth();
    void setDownloadFromDB();
    void setUpdateFromDB();
    void setCurrentController(int eType);
    void setCurrentControllerWrk();
    void setResultRetrievedCount(int iCount);
    void displayLoadInfoRetrieve(QString sText);
    void setConnectionInfo(QString sAddress);
    void setControllerProgress();
    void setResultsToLoad(int iCount);
    void setResultsLoaded(int iCount);
    void displayController(QString sName);
    void setTightUnitsNumber(int iCount);
    void setTUProgress(bool bIsUpdate);
    void displayLoadInfo(QString sText);
    void setControllerNumber(int iCount);

signals:
    void sg_stopLoading();

private:
    LoaderWindow();
    void setSource(ESource source);

    int m_iLoadType = 0;
    ESource m_eSource = SOURCE_NONE;
    int m_iControllerType = -1;
    bool m_bWorkgroup = false;

    QLabel* m_pTitle;
    QLabel* m_pSource;
    QLabel* m_pController;
    QLabel* m_pConnection;
    QLabel* m_pTUState;
    QLabel* m_pLoadInfo;
    QLabel* m_pLoadInfoRetrieve;
    QLabel* m_pRetrievedCount;
    QProgressBar* m_pControllers;
    QProgressBar* m_pTightUnits;
    QProgressBar* m_pItems;
    QPushButton* m_pStop;

    static LoaderWindow* s_instance;
};
