// ControllerDisplayOrderWriter: the controllers' display orders of an alphabetical sort, noted while the tree
// sorts in memory and then stored as one change on the results database.
// Notes on any thread; store() on the thread that writes, through that thread's connection from Datas.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class ControllerDisplayOrderWriter {
public:
    // Notes the display order of the controller with that identifier; nothing is written yet.
    void write(const QVariant& controllerId, int order);
    // Stores every noted order as one change on the calling thread's connection. False when no database is open,
    // the statement does not prepare, the change does not begin, a write fails or the commit fails: nothing is
    // kept then, and errors receives the statements and the database's texts.
    bool store(QStringList& errors);
    // The writes that failed in the last store().
    int failures() const { return m_failures; }

private:
    struct Order {
        QVariant controllerId;
        int order = 0;
    };
    QVector<Order> m_orders;
    int m_failures = 0;
};

Q_DECLARE_METATYPE(ControllerDisplayOrderWriter*)
