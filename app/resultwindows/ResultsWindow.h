// ResultsWindow: the base of the result windows that the main window shows as tabs (tightening results,
// assembly-process results, curves, report). It owns the window's controllers tree panel (whose tree is the panel's
// own: built from the results database or copied from another window's tree), its profile and filter pages and
// its result page, and it keeps the type and number the main window gives it.
// GUI thread only, except killLoadingThread (any thread).
#pragma once

#include "utils/AppLog.h"

#include "database/sSelectionItem.h"
#include "widgets/DatabaseSizeGate.h"

#include <QAtomicInt>
#include <QMainWindow>
#include <QStringList>

class ControllersTree;
class ControllerTreePanel;
class QTabWidget;
class QWidget;

class ResultsWindow : public QMainWindow {
    Q_OBJECT

public:
    // With a null tree the panel builds its tree from the results database; otherwise it shows a copy of tree.
    ResultsWindow(int windowType, ControllersTree* tree, QWidget* parent);
    ~ResultsWindow() override;

    int getWindowType() const { return m_iWindowType; }
    quint16 getWindowNumber() const { return m_uiWindowNumber; }
    void setWindowNumber(quint16 number) { m_uiWindowNumber = number; }
    bool isCSVEnabled() const { return m_bCSVEnabled; }

    // The tree the window's panel shows; null while it has none.
    virtual ControllersTree* getControllersTree() const;
    virtual ControllerTreePanel* getControllerTreePanel() const { return m_pTreePanel; }
    virtual void updateTreeModel();
    virtual void applyPendingProfile();
    virtual void setProfilePanelEnabled(const bool& bEnabled);
    virtual void setFilterPanelEnabled(const bool& bEnabled);
    virtual void exportCSV();
    // Stops the loading thread of the result page; called from a worker thread.
    virtual void killLoadingThread();
    virtual void resetResultPage();
    virtual bool isCSVExportPossible() const;
    virtual void updateControllerIP(sSelectionItem item, QString ipAddress);
    virtual void sortTreeAlphabetically();

    QWidget* profilePage() const { return m_pProfilePage; }
    QWidget* filterPage() const { return m_pFilterPage; }
    // How many stop requests and result-page resets the window has had.
    int stopRequestCount() const { return m_iStopRequests.loadAcquire(); }
    int resetCount() const { return m_iResets; }

signals:
    void changeConf(int, QStringList);
    void addKelvo3DB(QStringList);
    void changeCSVState(bool);
    void itemSelected(QString);
    void alphabeticalSorted();
    void sg_modelChangeFromDelete();

public slots:
    // New controllers asked for at a place: below the size limit of the results database the configuration window
    // opens on the page of the request (0 network scan, 1 typed address, 2 docking station); at or above it the
    // user is offered a backup and purge instead.
    void onSetDiscoveryController(QStringList sPath);
    void onSetManualController(QStringList sPath);
    void onSetManualTamsel(QStringList sPath);
    void onDisplayOK(QString strInfo);
    void onModelChangeFromDeletion();
    void setCSVEnable(bool bEnabled);

public:
    // The size from which a results database takes no more transfers (5 GiB).
    static constexpr quint64 kMaxTransferDatabaseSize = DatabaseSizeGate::kMaxDatabaseSize;

protected:
    QWidget* resultPage() const { return m_pResultPage; }
    // The side tabs' texts follow the language.
    void changeEvent(QEvent* event) override;

private:
    void requestConfiguration(int page, const QStringList& sPath);
    // The side tabs (controllers, profiles, filters) get their texts in the current language.
    void retranslateSideTabs();

    int m_iWindowType;
    quint16 m_uiWindowNumber = 0;
    bool m_bCSVEnabled = false;
    ControllerTreePanel* m_pTreePanel = nullptr;
    QWidget* m_pProfilePage = nullptr;
    QWidget* m_pFilterPage = nullptr;
    QWidget* m_pResultPage = nullptr;
    QTabWidget* m_pSideTabs = nullptr;
    QAtomicInt m_iStopRequests{0};
    int m_iResets = 0;
};
