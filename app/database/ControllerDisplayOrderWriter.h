// ControllerDisplayOrderWriter: stores the controllers' display orders of an alphabetical sort as one change on
// the results database, through one prepared statement of its own. A change begun and not committed is rolled
// back when the writer ends.
// GUI thread only: runs on the GUI thread's connection from Datas.
#pragma once

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class QSqlDriver;
class QSqlQuery;
class TransactionGuard;

class ControllerDisplayOrderWriter {
public:
    ControllerDisplayOrderWriter();
    ~ControllerDisplayOrderWriter();
    ControllerDisplayOrderWriter(const ControllerDisplayOrderWriter&) = delete;
    ControllerDisplayOrderWriter& operator=(const ControllerDisplayOrderWriter&) = delete;

    // Prepares the display-order statement. False when no database is open or the statement does not prepare;
    // error then receives the statement and the database's text.
    bool prepare(QString& error);
    // Begins the change. False when no database is open or it does not begin; error receives the database's text.
    // A file loaded since the prepare replaced the connection: the statement is prepared again on the new one.
    bool begin(QString& error);
    // Writes the display order of the controller with that identifier. False when the statement failed (counted);
    // error then receives the statement and the database's text, or nothing for a refusal for a lock within
    // Datas::writeAtOnce.
    bool write(const QVariant& controllerId, int order, QString& error);
    // The writes that failed since begin().
    int failures() const { return m_failures; }
    // Commits the change when no write failed. False otherwise (a refused commit is rolled back at once); error
    // receives the database's text.
    bool commit(QString& error);
    // Rolls the change back.
    void rollback();

private:
    std::unique_ptr<QSqlQuery> m_query;
    QPointer<QSqlDriver> m_queryDriver; // of the statement's connection; null once that connection went
    std::unique_ptr<TransactionGuard> m_transaction;
    int m_failures = 0;
};

Q_DECLARE_METATYPE(ControllerDisplayOrderWriter*)
