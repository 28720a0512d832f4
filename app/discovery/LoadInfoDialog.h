// LoadInfoDialog: the transfer information dialog: after a run, one row per tightening unit read (and one per
// controller or unit that only produced errors) with the controller's type, name and address, the tightening
// unit, the results and the curves stored; a failed part is written red, a connection error is written across
// the unit's row, and each failed cell gives its error texts as its tooltip. Above the table a line tells how
// the run ended (finished, or stopped by the user) and, when the TLS settings of the controller connections could
// not be used, why and where they are set. When nothing was recorded it shows the connection error page. A
// warning of the run is shown first, once, in a box. It opens (show(), never a nested event loop) wide enough for
// its columns; while shown it keeps the main window disabled and stands above it (MainWindowHold). One
// process-wide instance.
// The storage thread calls addInfo and addErrors from its own thread: the records are changed under the dialog's
// mutex, and every widget change is made in the GUI thread (queued there from another thread).
// Everything else: GUI thread only.
#pragma once

#include "transferbase/sLoadInfo.h"
#include "transferbase/ContextError.h"
#include "widgets/MainWindowHold.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <mutex>

#include <functional>

class InfoModel;
class LoadInfoDialogForm;
class QLabel;

class LoadInfoDialog : public QDialog {
    Q_OBJECT

public:
    static LoadInfoDialog* getInstance();
    static void deleteInstance();
    // Hides the instance, if there is one (it stays until deleteInstance()).
    static void hideInstance();
    ~LoadInfoDialog() override;

    // Copies of every record, in row order.
    QList<sLoadInfo> getInfoList() const;
    QList<sLoadInfo> unitInfos() const { return getInfoList(); }
    InfoModel* infoModel() const { return m_pModel; }
    const LoadInfoDialogForm& form() const { return *m_pForm; }
    int currentPage() const;
    QString warning() const;
    // The line above the table as showInfo() left it.
    QString runStateText() const;
    bool isStopped() const;
    // The name of the log file opened by the log button, in the data folder.
    static const char* const kLogFileName;
    // The start of the TLS error text of the controller client when the TLS settings cannot be used.
    static const char* const kUnusableTlsSettingsPrefix;
    // What the user reads when the TLS settings cannot be used for the reason given, and what to do.
    static QString unusableTlsSettingsText(const QString& reason);

signals:
    // Declared for the connections made by name; nothing emits it.
    void setStackedWidgetCurrentPage(int);

public slots:
    // Forgets the records (the warning stays); the table is taken off the view until showInfo().
    void clearInfo();
    // Opens the log file with the desktop's program for it; nothing when it is missing.
    void openLog();
    void showInfo();
    void setWarning(QString sWarning);
    // The user stopped the run: the summary says so (until clearInfo()).
    void onRunStopped();
    // Keeps the record of a finished tightening unit or controller under its controller and unit, replacing an
    // earlier one; dropped without an address or a stored controller. Any thread.
    void addInfo(const sLoadInfo& info);
    // Merges the run's two error lists into the records. Any thread.
    void addErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors);

protected:
    void changeEvent(QEvent* event) override;
    // While shown, the main window is disabled and the dialog kept above it.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LoadInfoDialog();
    // Runs a widget change in the GUI thread: at once there, queued from another thread.
    void inGuiThread(const std::function<void()>& change);
    void updateRunState();
    // Opens wide enough for every column (within the screen), the rows as high as their wrapped texts.
    void fitToContents();

    InfoModel* m_pModel;
    mutable std::mutex m_mutex;
    QString m_sWarning;
    bool m_bStopped = false;
    LoadInfoDialogForm* m_pForm;
    QLabel* m_pRunState;
    MainWindowHold m_mainWindowHold;

    static LoadInfoDialog* s_instance;
};
