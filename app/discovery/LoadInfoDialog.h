// LoadInfoDialog: the transfer information dialog: after a run, one row per controller with what was stored and
// what failed there, in the columns system, tightening unit, results and curves (a failed column is red; each
// cell shows its whole text, wrapped, and again as its tooltip). Above the table a line tells how the run ended
// (finished, or stopped by the user) and, when the TLS settings of the controller connections could not be used,
// why and where they are set. It opens wide enough for its columns, with an OK button. It keeps the storage
// thread's summary of every tightening unit and the run's two error lists. One process-wide instance, reached
// through queued signals only.
// GUI thread only: the storage thread reaches it through queued signals. A mutex guards the kept data.
#pragma once

#include "utils/AppLog.h"

#include "storage/sLoadInfo.h"
#include "transfer/ContextError.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <mutex>

class QDialogButtonBox;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

class LoadInfoDialog : public QDialog {
    Q_OBJECT

public:
    // The columns of a controller's row.
    enum EColumn : int { COLUMN_CONTROLLER = 0, COLUMN_SYSTEM, COLUMN_TIGHTENING_UNIT, COLUMN_RESULTS, COLUMN_CURVES };

    static LoadInfoDialog* getInstance();
    static void deleteInstance();
    ~LoadInfoDialog() override;

    // The table shown by showInfo(), null after clearInfo().
    QStandardItemModel* infoModel() const { return m_pModel; }
    int currentPage() const;
    QString warning() const;
    QList<sLoadInfo> unitInfos() const;
    // The line above the table as showInfo() left it.
    QString runStateText() const;
    bool isStopped() const;
    // The start of the TLS error text of the controller client when the TLS settings cannot be used.
    static const char* const kUnusableTlsSettingsPrefix;
    // What the user reads when the TLS settings cannot be used for the reason given, and what to do.
    static QString unusableTlsSettingsText(const QString& reason);

public slots:
    void clearInfo();
    void showInfo();
    // Keeps the summary under its controller and unit, replacing an earlier one; ignored without an address or
    // a stored controller.
    void addUnitInfo(const sLoadInfo& info);
    void setErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors);
    void setWarning(QString sWarning);
    // The user stopped the run: the summary says so (until clearInfo()).
    void onRunStopped();

private:
    LoadInfoDialog();
    void buildModel();
    // Opens wide enough for every column (within the screen), the rows as high as their wrapped texts.
    void fitToContents();

    mutable std::mutex m_mutex;
    QMap<QPair<int, int>, sLoadInfo> m_unitInfos;
    QList<ContextError> m_transferErrors;
    QList<ContextError> m_storageErrors;
    QString m_sWarning;
    bool m_bStopped = false;

    QStackedWidget* m_pPages;
    QTableView* m_pView;
    QLabel* m_pWarning;
    QLabel* m_pRunState;
    QDialogButtonBox* m_pButtons;
    QStandardItemModel* m_pModel = nullptr;

    static LoadInfoDialog* s_instance;
};
