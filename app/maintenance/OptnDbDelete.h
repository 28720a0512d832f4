// OptnDbDelete: deletes, for a list of controllers, the results dated before a limit date, their tool rows, and
// the curves and assembly-process results that belong to those results only, from the loaded results database.
// The second half of the automatic archive: once the old results are copied into the archive, the job is moved to
// a worker thread and handed the controller list by a queued signal.
// onDeleteResults() runs on that thread, on the thread's own connection taken from Datas, in one transaction of
// its own: committed when every controller succeeded (also after a stop, which ends the run after the controller
// in progress), rolled back after any failure. deleteOldResults() does the same work inside a transaction that
// the calling thread already holds on its connection.
// Thread-safe: onStopRequest() may be called from any thread; everything else runs on the job's thread.
#pragma once

#include "maintenance/ListInt.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <initializer_list>

class QSqlDatabase;

class OptnDbDelete : public QObject {
    Q_OBJECT

public:
    OptnDbDelete();
    ~OptnDbDelete() override;

    // Results dated strictly before this date are deleted; compared to the second, as res_date is stored.
    void setLimitDate(const QDateTime& limitDate) { m_limitDate = limitDate; }
    const QDateTime& limitDate() const { return m_limitDate; }

    // Deletes the old results of each listed controller on the calling thread's connection, without a
    // transaction of its own. A failed controller does not stop the others; a stop request ends the list after
    // the controller in progress. True when every processed controller succeeded.
    bool deleteOldResults(const QList<int>& controllers);

signals:
    void sg_deleteTerminated(bool success);

public slots:
    void onDeleteResults(ListInt p_ctrlList);
    void onStopRequest();

private:
    struct Binding {
        const char* name;
        QVariant value;
    };
    // Runs "DELETE FROM <table> <clause>" with the values bound; table is one of the job's fixed tables.
    bool deleteAllRecord(QSqlDatabase& db, const QString& table, const QString& clause,
                         std::initializer_list<Binding> bindings);
    // The old results' own curves and assembly-process results (of any listed controller: listed is the list, as
    // comma-separated numbers), their tool rows, then the old results, of the current controller.
    bool deleteControllerResults(QSqlDatabase& db, const QString& listed);

    int m_iCurrentController = -1;
    QDateTime m_limitDate;
    std::atomic<bool> m_bStopRequested{false};
};
