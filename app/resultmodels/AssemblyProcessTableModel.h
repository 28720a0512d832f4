// AssemblyProcessTableModel: the rows of the assembly-process table, read by its worker
// (AssemblyProcessRowsThread) on the worker's own connection and placed here on the GUI thread. A statement,
// a column filter or a header click asks the worker again and returns; the latest request wins and a reply of
// an earlier one is dropped by its token. A reply whose statement failed leaves the rows shown as they are. A
// change of the results database announced by Datas::dataBaseChange asks again. Column headers show the
// database's translated labels of the field names (the field name when it has none), again after every language
// change; the user role gives the field name.
// GUI thread only (the reads run on the worker).
#pragma once

#include "resultmodels/AssemblyProcessRowsThread.h"
#include "resultmodels/QueryFilterFactory.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class AssemblyProcessTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit AssemblyProcessTableModel(QObject* parent = nullptr);
    ~AssemblyProcessTableModel() override;

    // Asks for the rows of statement with boundValues bound by name; the column filters and the sort are dropped.
    // statementHasWhere: the statement's outermost level has a WHERE clause. The rows come with sg_rowsArrived.
    void setStatement(const QString& statement, const QMap<QString, QVariant>& boundValues, bool statementHasWhere);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // 113 for every cell: selectable, user-checkable, enabled, auto-tristate; never editable. None for the root.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Asks again ordered by the column's field name (qualified as the statement qualifies it).
    void sort(int column, Qt::SortOrder order) override;

    // The field name of the column, empty when none.
    QString headerKey(int column) const;
    // The filtered, ordered statement of the rows shown, as it ran.
    const QString& shownStatement() const { return m_shownStatement; }
    // Whether a request is not answered yet.
    bool isLoading() const { return m_waitedToken != 0; }
    AssemblyProcessRowsThread* rowsThread() const { return m_pRows; }

signals:
    // A request was answered: with its rows shown (true) or with the previous rows left (false).
    void sg_rowsArrived(bool shown);

public slots:
    void addFilter(const QString& strField, const Filter& filterStruct);
    void removeFilter(const QString& strField);
    void applyFilters();
    void onRetranslate();

private slots:
    void onRowsReplied(AssemblyProcessRowsThread::Reply reply);
    void onDataBaseChange();

private:
    AssemblyProcessRowsThread* m_pRows;
    quint64 m_lastToken = 0;
    quint64 m_waitedToken = 0;
    QString m_statement;
    QMap<QString, QVariant> m_boundValues;
    bool m_bStatementHasWhere = false;
    QueryFilterFactory m_filterFactory;
    QStringList m_sortColumns;
    bool m_bAscending = true;
    QString m_shownStatement;
    QStringList m_fields;
    QList<QVariantList> m_rows;
    QMap<QString, QString> m_translations;
};
