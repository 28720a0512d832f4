// TableModel: a table of the rows of a base SELECT statement on the results database, reshaped on demand:
// column filters (one Filter per column name) become its WHERE conditions and a header click its ORDER BY,
// through a QueryFilterFactory in select-list mode, every value bound. Each change prepares and runs the
// statement again on the model's own query and shows the result. Column headers show the database's
// translated labels of the field names, again after every language change.
// The model owns its query; when the results database has changed (another file loaded, the connection
// reopened) the query is made again on the new connection before the next run, and a change announced by
// Datas::dataBaseChange runs the statement again at once.
// Every run reads all its rows at once (none is fetched later): no read stays open on the GUI thread's connection,
// whose changes it would keep from waiting for another connection's commit.
// GUI thread only.
#pragma once

#include "resultmodels/QueryFilterFactory.h"

#include <QMap>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSqlQuery;

class TableModel : public QSqlTableModel {
    Q_OBJECT

public:
    TableModel(QObject* parent, QSqlDatabase db);
    ~TableModel() override;

    // Hook called after every run that installed a result.
    virtual void queryUpdated();
    virtual QVariant cellValue(const int& row, const int& column, int role) const;
    // Installs the prepared query's statement and bound values with the sort columns and direction; the filters
    // stay unless resetFilters. statementHasWhere: the statement's outermost level has a WHERE clause. True.
    virtual bool setQueryWithTranslation(const QSqlQuery& query, QStringList sortColumns, const bool& ascending,
                                         bool resetFilters, bool statementHasWhere);
    // Installs the statement, the values bound to query and the filters of the factory (without sort); true
    // when the filtered statement ran, else the previous result stays.
    virtual bool setQueryWithTranslation(const QString& statement, QSqlQuery& query, const QueryFilterFactory& filters,
                                         bool statementHasWhere);
    // The same with the statement prepared here, on the GUI thread's connection, and boundValues bound to it by
    // name; false without an open database.
    bool setStatementWithTranslation(const QString& statement, const QMap<QString, QVariant>& boundValues,
                                     const QueryFilterFactory& filters, bool statementHasWhere);

    // 113 for every cell: selectable, user-checkable, enabled, auto-tristate; never editable. None for the root.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Runs the statement again ordered by the column's field name (qualified as the statement qualifies it).
    void sort(int column, Qt::SortOrder order) override;
    // Table mode, with translated headers; selecting the rows stays with the caller.
    void setTable(const QString& tableName) override;
    // Selects the table's rows, all of them read at once.
    bool select() override;

    QString headerKey(const int& column) const;

protected:
    // Whether the model has made its query object (a results database was open at the last run).
    bool hasQueryObject() const { return m_pQuery != nullptr; }
    // Removes every column filter; nothing runs again.
    void clearColumnFilters() { m_filterFactory.clear(); }

public slots:
    void addFilter(const QString& strField, const Filter& filterStruct);
    void removeFilter(const QString& strField);
    void applyFilters();
    virtual void onRetranslate();

private slots:
    void onDataBaseChange();

private:
    // Prepares and runs the filtered statement on the model's query; false when there is no query (no results
    // database open) or it failed (logged with failureText).
    bool runQuery(const char* failureText, bool& hasQuery);
    // The model's query on the current connection, made again when that connection is another one.
    QSqlQuery* currentQuery();
    // Shows the result of the model's query, all its rows read.
    void installQuery();
    void readAllRows();

    QMap<QString, QVariant> m_boundValues;
    std::unique_ptr<QSqlQuery> m_pQuery;
    QPointer<QSqlDriver> m_queryDriver;
    QueryFilterFactory m_filterFactory;
    QStringList m_headerKeys;
    QString m_queryText;
    QStringList m_sortColumns;
    bool m_bAscending = true;
    bool m_bAutoApply = true;
    bool m_bStatementHasWhere = false;
};
