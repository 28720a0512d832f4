// OptnDbDeleteTableSelection: a deletion node for the rows of its table that a WHERE clause with bound values
// selects; the clause and the child follow the node type and the selection values (factory, assembly line,
// working area, controller identifier).
#pragma once

#include "database/Enum_DeleteType.h"
#include "database/OptnDbDeleteTable.h"

#include <QList>
#include <QPair>
#include <QVariant>

class QSqlQuery;

class OptnDbDeleteTableSelection : public OptnDbDeleteTable {
    Q_OBJECT

public:
    OptnDbDeleteTableSelection(QSqlDatabase* database, QObject* parent);

    bool init(Enum_DeleteType type, QVariantList& values);
    bool count(const std::atomic<bool>& abort, int& total) override;
    bool doDelete(CtxtOptnDbDeleteTable& context) override;
    void myTrace(int indent) override;
    const QString& whereClause() const { return m_sWhere; }

protected:
    // Prepares "<verb> <table> <clause>" and binds the values; false (logged) when it fails.
    bool prepare(QSqlQuery& query, const QString& verb) const;
    void addBinding(const char* placeholder, const QVariantList& values, int position);
    bool deleteChildren(CtxtOptnDbDeleteTable& context, bool& aborted);

    QString m_sWhere;
    QList<QPair<QString, QVariant>> m_bindings;
};
