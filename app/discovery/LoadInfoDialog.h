// LoadInfoDialog: the transfer information dialog: after a run, one row per controller with what was stored and
// what failed there, in the columns system, tightening unit, results and curves (a failed column is red). It
// keeps the storage thread's summary of every tightening unit and the run's two error lists. One process-wide
// instance, reached through queued signals only.
// GUI thread only: the storage thread reaches it through queued signals. A mutex guards the kept data.
#pragma once

#include "utils/AppLog.h"

#include "storage/sLoadInfo.h"
#include "transfer/ContextError.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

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

public slots:
    void clearInfo();
    void showInfo();
    // Keeps the summary under its controller and unit, replacing an earlier one; ignored without an address or
    // a stored controller.
    void addUnitInfo(const sLoadInfo& info);
    void setErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors);
    void setWarning(QString sWarning);

private:
    LoadInfoDialog();
    void buildModel();

    mutable QMutex m_mutex;
    QMap<QPair<int, int>, sLoadInfo> m_unitInfos;
    QList<ContextError> m_transferErrors;
    QList<ContextError> m_storageErrors;
    QString m_sWarning;

    QStackedWidget* m_pPages;
    QTableView* m_pView;
    QLabel* m_pWarning;
    QStandardItemModel* m_pModel = nullptr;

    static LoadInfoDialog* s_instance;
};
