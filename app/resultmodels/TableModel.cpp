/*
 * Shows the result of a statement that it can run again whenever its filters, its sorting or the
 * database change. The statement's text, bound values, sort columns and filters are kept as
 * members, and runQuery() puts them together on the one query held in m_pQuery. A successful
 * change goes through runQuery(), then installQuery(), which hands the query to the base model and
 * reads it to the end, then queryUpdated(). Column names are kept in m_headerKeys apart from the
 * translated headers, because sorting and retranslation need the untranslated names.
 */
#include "resultmodels/TableModel.h"

#include "database/Datas.h"
#include "utils/AppLog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const char* const kTableModelUnit = "TableModel";

} // namespace

TableModel::TableModel(QObject* parent, QSqlDatabase db) : QSqlTableModel(parent, db)
{
    connect(Datas::getInstance(), &Datas::attributesTranslated, this, &TableModel::onRetranslate);
    connect(Datas::getInstance(), &Datas::dataBaseChange, this, &TableModel::onDataBaseChange);
}

TableModel::~TableModel() = default;

// Does nothing here; it is called after the new rows have been installed.
void TableModel::queryUpdated() {}

QVariant TableModel::cellValue(const int&, const int&, int) const
{
    return QVariant();
}

// Returns the query for the database open now, or null when none is open. The model keeps
// ownership, and the pointer is good only until a later call replaces the query.
QSqlQuery* TableModel::currentQuery()
{
    QSqlDatabase* db = Datas::getInstance()->getDataBase();
    QSqlDriver* driver = db && db->isValid() && db->isOpen() ? db->driver() : nullptr;
    // A query belongs to the connection it was made on, so it is dropped when its driver is gone
    // or is no longer the current one. With no open database driver is null, which drops it too.
    if (m_pQuery && (m_queryDriver.isNull() || m_queryDriver.data() != driver)) {
        APP_DEBUG(kTableModelUnit, QStringLiteral("results database changed: new query"));
        m_pQuery.reset();
    }
    if (!m_pQuery && driver) {
        m_pQuery.reset(Datas::getInstance()->createQuery(false));
        m_queryDriver = driver;
    }
    return m_pQuery.get();
}

// False means either no database or a failed statement; hasQuery tells them apart. Callers must
// look at it before installQuery(), which uses m_pQuery unchecked.
bool TableModel::runQuery(const char* failureText, bool& hasQuery)
{
    QSqlQuery* query = currentQuery();
    hasQuery = query != nullptr;
    if (!query) {
        APP_DEBUG(kTableModelUnit, QStringLiteral("Query is NULL"));
        return false;
    }
    sFilteringQueryParameter parameters;
    parameters.useSelectList = true;
    parameters.query = query;
    parameters.boundValues = m_boundValues;
    parameters.statement = m_queryText;
    parameters.sortColumns = m_sortColumns;
    parameters.ascending = m_bAscending;
    parameters.statementHasWhere = m_bStatementHasWhere;
    // exec() below takes no text, so applyFilters() has to leave the statement prepared and its
    // values bound on the query.
    m_filterFactory.applyFilters(parameters);
    if (!query->exec()) {
        APP_DEBUG(kTableModelUnit, QLatin1String(failureText) + QLatin1Char(' ') + query->lastQuery() + QLatin1Char(' ')
                                       + query->lastError().text());
        return false;
    }
    return true;
}

// Takes only the text and the bound values from the given query; the model runs them on its own
// query.
bool TableModel::setQueryWithTranslation(const QSqlQuery& query, QStringList sortColumns, const bool& ascending,
                                         bool resetFilters, bool statementHasWhere)
{
    if (resetFilters)
        m_filterFactory.clear();
    // onRetranslate() fills the keys only when there are fewer than columns. If 5 old keys stayed
    // for a new result of 3 columns, the old names would be used.
    m_headerKeys.clear();
    m_boundValues = query.boundValues();
    m_queryText = query.lastQuery();
    m_sortColumns = sortColumns;
    m_bAscending = ascending;
    m_bStatementHasWhere = statementHasWhere;
    bool hasQuery = false;
    runQuery("SQL Error", hasQuery);
    if (hasQuery)
        installQuery();
    onRetranslate();
    queryUpdated();
    return true;
}

bool TableModel::setStatementWithTranslation(const QString& statement, const QMap<QString, QVariant>& boundValues,
                                             const QueryFilterFactory& filters, bool statementHasWhere)
{
    Datas* datas = Datas::getInstance();
    // This query only carries the bound values to the overload below and is deleted on return. It
    // is prepared before binding so that the placeholders are known.
    std::unique_ptr<QSqlQuery> query(datas ? datas->createQuery(false) : nullptr);
    if (!query)
        return false;
    query->prepare(statement);
    for (auto it = boundValues.cbegin(); it != boundValues.cend(); ++it)
        query->bindValue(it.key(), it.value());
    return setQueryWithTranslation(statement, *query, filters, statementHasWhere);
}

bool TableModel::setQueryWithTranslation(const QString& statement, QSqlQuery& query, const QueryFilterFactory& filters,
                                         bool statementHasWhere)
{
    // The new statement and filters are stored before the run, so after a failure a later
    // applyFilters() or database change tries these, not the former ones.
    m_queryText = statement;
    m_boundValues = query.boundValues();
    m_headerKeys.clear();
    m_filterFactory = filters;
    m_sortColumns.clear();
    m_bStatementHasWhere = statementHasWhere;
    bool hasQuery = false;
    if (!runQuery("SQL Error ", hasQuery))
        return false;
    installQuery();
    onRetranslate();
    queryUpdated();
    return true;
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    // The root is no cell (the item-model contract: no flags or drop only).
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Qt::ItemIsEditable is left out, so views open no editor on a cell although the base model
    // could write to its table.
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsAutoTristate;
}

void TableModel::sort(int column, Qt::SortOrder order)
{
    if (m_headerKeys.isEmpty()) {
        APP_DEBUG(kTableModelUnit, QStringLiteral("Table is empty"));
        return;
    }
    m_sortColumns.clear();
    // The key is the field's name, not the translated header. A column outside the keys gives an
    // empty key, and the statement then runs without a sort column.
    const QString key = m_headerKeys.value(column);
    if (!key.isEmpty())
        m_sortColumns << QueryFilterFactory::qualifiedColumn(m_queryText, key);
    m_bAscending = order == Qt::AscendingOrder;
    bool hasQuery = false;
    runQuery("SQL Error ", hasQuery);
    if (hasQuery) {
        installQuery();
        queryUpdated();
    }
}

void TableModel::setTable(const QString& tableName)
{
    QSqlTableModel::setTable(tableName);
    m_headerKeys.clear();
    const QMap<QString, QString> translations = Datas::getInstance()->getAttributeTranslations();
    for (int i = 0; i < columnCount(); ++i) {
        // Right after the base call the header still shows the field's name; it must be kept
        // before the translation overwrites it. A name without translation stays visible as it is.
        const QString key = headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        m_headerKeys << key;
        const QString text = translations.value(key);
        if (!text.isEmpty())
            setHeaderData(i, Qt::Horizontal, text, Qt::EditRole);
    }
}

QString TableModel::headerKey(const int& column) const
{
    return m_headerKeys.value(column);
}

void TableModel::addFilter(const QString& strField, const Filter& filterStruct)
{
    APP_DEBUG(kTableModelUnit, strField);
    m_filterFactory.addFilter(strField, filterStruct);
    // With automatic applying off, several filters can be added and then run once through
    // applyFilters().
    if (m_bAutoApply)
        applyFilters();
}

void TableModel::removeFilter(const QString& strField)
{
    // Nothing was removed, so the result is still right and the statement is not run again.
    if (!m_filterFactory.removeFilter(strField))
        return;
    if (!m_bAutoApply)
        return;
    bool hasQuery = false;
    runQuery("SQL EError", hasQuery);
    if (hasQuery) {
        installQuery();
        queryUpdated();
    }
}

void TableModel::installQuery()
{
    // The query must exist and have been run: the base model takes its result as it stands.
    setQuery(*m_pQuery);
    readAllRows();
}

void TableModel::readAllRows()
{
    // A read left open holds the file's read lock on the GUI thread's connection: a change of that connection would
    // be refused at once while another connection waits to commit, and that commit would wait for the read.
    while (canFetchMore())
        fetchMore();
}

bool TableModel::select()
{
    // The base class fetches rows in batches when the driver cannot tell the result's size, so
    // this read has to be finished as well.
    const bool selected = QSqlTableModel::select();
    readAllRows();
    return selected;
}

void TableModel::applyFilters()
{
    bool hasQuery = false;
    runQuery("SQL Error", hasQuery);
    if (hasQuery) {
        installQuery();
        queryUpdated();
    }
}

// Serves both a new result and a change of language. Each key goes to Qt::UserRole and its
// translation to Qt::EditRole, which the base model also shows for the display role. A column
// without a key gets a blank header; a key without translation leaves the header text alone.
void TableModel::onRetranslate()
{
    const int n = columnCount();
    // The keys of a new query were cleared before; those of the same result are there already.
    if (m_pQuery && m_headerKeys.size() < n) {
        const QSqlRecord record = m_pQuery->record();
        for (int i = 0; i < record.count(); ++i)
            m_headerKeys << record.fieldName(i);
    }
    const QMap<QString, QString> translations = Datas::getInstance()->getAttributeTranslations();
    for (int i = 0; i < n; ++i) {
        QString text = QStringLiteral(" ");
        if (i < m_headerKeys.size()) {
            const QString& key = m_headerKeys.at(i);
            setHeaderData(i, Qt::Horizontal, key, Qt::UserRole);
            text = translations.value(key);
        }
        if (!text.isEmpty())
            setHeaderData(i, Qt::Horizontal, text, Qt::EditRole);
    }
}

void TableModel::onDataBaseChange()
{
    // Without a statement there is nothing to run again, as for a model filled through setTable()
    // alone.
    if (m_queryText.isEmpty())
        return;
    applyFilters();
    // The keys are read anew from the query made on the new database. If none is open they stay
    // empty, and sort() then returns at once.
    m_headerKeys.clear();
    onRetranslate();
}

#include "moc_TableModel.cpp"
