// ResultsWindow: the base of the result windows that the main window shows as tabs (tightening results,
// assembly-process results, curves, report). It owns what they share: the status bar (an empty area, the timed
// message area and the version), the message slots of the window's pages (an error, such as a change of a profile
// that the settings file refused, stays in the message area, over any later message, until the user acts in the
// window: a key or a click in it, or a language change; then it goes after the long display time), the warning about the selected result,
// the requests for new controllers (which pass the database size gate first), the CSV-export state, the window's
// type and number, and the operations the main window calls on any window without knowing its kind. The windows
// build their form, delegate these operations to its pages and wire the pages in their constructors.
// GUI thread only, except killLoadingThread (any thread: it only raises the loading workers' cancel flags).
#pragma once

#include "utils/AppLog.h"

#include "database/sSelectionItem.h"
#include "widgets/DatabaseSizeGate.h"

#include <QAtomicInt>
#include <QMainWindow>
#include <QStringList>

class ControllersTree;
class ControllerTreePanel;
class ResultWindowForm;
class FilterConfigPanel;
class ModelResultPanel;
class ProfilePanel;
class StatusBar;

class ResultsWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ResultsWindow(QWidget* parent);
    ~ResultsWindow() override;

    int getWindowType() const { return m_iWindowType; }
    quint16 getWindowNumber() const { return m_uiWindowNumber; }
    void setWindowNumber(const quint16& number) { m_uiWindowNumber = number; }
    bool isCSVEnabled() const { return m_bCSVEnabled; }
    int warningBits() const { return m_iWarning; }
    StatusBar* statusBarWidget() const { return m_pStatusBar; }

    // The tree the window's controllers page shows; null while it has none.
    virtual ControllersTree* getControllersTree() const;
    virtual ControllerTreePanel* getControllerTreePanel() const;
    // The controllers page applies its pending model change (the tab became current).
    virtual void updateTreeModel();
    // The profile page takes up its remembered profile again (the tab became current).
    virtual void applyPendingProfile();
    virtual void setProfilePanelEnabled(const bool& bEnabled);
    virtual void setFilterPanelEnabled(const bool& bEnabled);
    virtual void exportCSV() = 0;
    // Raises the cancel flags of the result page's loading workers and returns at once; any thread.
    virtual void killLoadingThread();
    // The result page shows its results again (after every window's loading was stopped).
    virtual void resetResultPage();
    // The rows selected in the result page can be exported.
    virtual bool isCSVExportPossible() const = 0;
    virtual void updateControllerIP(sSelectionItem item, QString ipAddress);
    // Another window's tree was sorted by name: this one follows.
    virtual void sortTreeAlphabetically();

    // How many stop requests and result-page resets the window has had.
    int stopRequestCount() const { return m_iStopRequests.loadAcquire(); }
    int resetCount() const { return m_iResets; }

    // The size from which a results database takes no more transfers (5 GiB).
    static constexpr quint64 kMaxTransferDatabaseSize = DatabaseSizeGate::kMaxDatabaseSize;

signals:
    void changeConf(int, QStringList);
    void addKelvo3DB(QStringList);
    void changeCSVState(bool bEnabled);
    void profileSaved(QString);
    void profileChange(int iIndex);
    void itemSelected(QString sItem);
    void alphabeticalSorted();
    void sg_modelChangeFromDelete();

public slots:
    // The profile page selects the profile at that index; the filter page marks the filter of that id.
    virtual void setCurrentProfile(int iIndex);
    virtual void setCurrentFilter(int iIndex);
    // Messages of the window's pages, shown in the status bar's message area.
    void onDisplayError(QString strError);
    void onDisplayWarning(QString strWarning);
    void onDisplayInfo(QString strInfo);
    void onDisplayOK(QString strInfo);
    // A profile or filter change of the window's pages waits for another program's lock of the settings file
    // (true): the window says so until the next text; false: the wait is over, and its text goes if still shown.
    void onChangeWaits(bool waiting);
    // Bits: 1 no result found, 2 no PSet associated, 4 no curve found; 0 clears the warning.
    void selectedResultWarning(int iWarning);
    // New controllers asked for at a place: below the size limit of the results database the configuration window
    // opens on the page of the request (0 network scan, 1 typed address, 2 docking station); at or above it the
    // user is offered a backup and purge instead.
    void onSetDiscoveryController(QStringList sPath);
    void onSetManualController(QStringList sPath);
    void onSetManualTamsel(QStringList sPath);
    void setCSVEnable(bool bEnable);
    // Another window's tree lost items: the controllers page reloads its tree.
    virtual void onModelChangeFromDeletion();

protected:
    void setWindowType(int windowType) { m_iWindowType = windowType; }
    // The pages of the window's left dock, which the operations above reach; the controllers page copies tree,
    // or loads its own tree when it is null. Called once, right after the form was built.
    void adoptPages(ResultWindowForm* pages, ControllersTree* tree);
    ResultWindowForm* pages() const { return m_pPages; }
    // The wiring every window with a left dock (controllers, profiles, filters) and a result panel shares: the
    // selection and the chosen profile and filter reach the result panel, the pages' messages and requests reach
    // this window, and the result panel's export state and profile and filter choices come back to it.
    void connectPanels(ControllerTreePanel* controllers, ProfilePanel* profile, FilterConfigPanel* filter,
                       ModelResultPanel* results);
    // The warning text is shown again in the new language.
    void changeEvent(QEvent* event) override;
    // Watches the application's input while an error waits to be read.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestConfiguration(int page, const QStringList& sPath);
    void updateWarningText();
    // The error shown waits for the user no more: it goes after the long display time.
    void releaseError();

    StatusBar* m_pStatusBar = nullptr;
    ResultWindowForm* m_pPages = nullptr;
    int m_iWindowType = -1;
    quint16 m_uiWindowNumber = 0;
    bool m_bCSVEnabled = false;
    int m_iWarning = 0;
    // The error shown until the user acts; empty when none waits.
    QString m_sHeldError;
    QAtomicInt m_iStopRequests{0};
    int m_iResets = 0;
};
