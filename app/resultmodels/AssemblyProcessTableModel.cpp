#include "resultmodels/AssemblyProcessTableModel.h"

#include "database/Datas.h"

AssemblyProcessTableModel::AssemblyProcessTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_pRows(new AssemblyProcessRowsThread(this))
{
    connect(m_pRows, &AssemblyProcessRowsThread::sg_replied, this, &AssemblyProcessTableModel::onRowsReplied,
            Qt::QueuedConnection);
    if (Datas* datas = Datas::getInstance()) {
        connect(datas, &Datas::attributesTranslated, this, &AssemblyProcessTableModel::onRetranslate);
        connect(datas, &Datas::dataBaseChange, this, &AssemblyProcessTableModel::onDataBaseChange);
        m_translations = datas->getAttributeTranslations();
    }
}

// The worker (a child) is joined by its own destructor before the model's members go.
AssemblyProcessTableModel::~AssemblyProcessTableModel()
{
    delete m_pRows;
    m_pRows = nullptr;
}

void AssemblyProcessTableModel::setStatement(const QString& statement, const QMap<QString, QVariant>& boundValues,
                                             bool statementHasWhere)
{
    m_statement = statement;
    m_boundValues = boundValues;
    m_bStatementHasWhere = statementHasWhere;
    m_filterFactory.clear();
    m_sortColumns.clear();
    m_bAscending = true;
    applyFilters();
}

void AssemblyProcessTableModel::applyFilters()
{
    AssemblyProcessRowsThread::Request request;
    request.token = ++m_lastToken;
    request.statement = m_statement;
    request.boundValues = m_boundValues;
    request.filters = m_filterFactory;
    request.sortColumns = m_sortColumns;
    request.ascending = m_bAscending;
    request.statementHasWhere = m_bStatementHasWhere;
    m_waitedToken = request.token;
    m_pRows->request(request);
}

void AssemblyProcessTableModel::onRowsReplied(AssemblyProcessRowsThread::Reply reply)
{
    if (reply.token != m_waitedToken)
        return;
    m_waitedToken = 0;
    if (!reply.ran) {
        emit sg_rowsArrived(false);
        return;
    }
    beginResetModel();
    m_fields = reply.fields;
    m_rows = reply.rows;
    m_shownStatement = reply.statement;
    endResetModel();
    emit sg_rowsArrived(true);
}

int AssemblyProcessTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int AssemblyProcessTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_fields.size();
}

QVariant AssemblyProcessTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return m_rows.at(index.row()).value(index.column());
}

QVariant AssemblyProcessTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_fields.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString& key = m_fields.at(section);
    if (role == Qt::UserRole)
        return key;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QString text = m_translations.value(key);
    return text.isEmpty() ? key : text;
}

Qt::ItemFlags AssemblyProcessTableModel::flags(const QModelIndex& index) const
{
    // The root is no cell (the item-model contract: no flags or drop only).
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsAutoTristate;
}

void AssemblyProcessTableModel::sort(int column, Qt::SortOrder order)
{
    if (m_fields.isEmpty())
        return;
    m_sortColumns.clear();
    const QString key = headerKey(column);
    if (!key.isEmpty())
        m_sortColumns << QueryFilterFactory::qualifiedColumn(m_statement, key);
    m_bAscending = order == Qt::AscendingOrder;
    applyFilters();
}

QString AssemblyProcessTableModel::headerKey(int column) const
{
    return m_fields.value(column);
}

void AssemblyProcessTableModel::addFilter(const QString& strField, const Filter& filterStruct)
{
    m_filterFactory.addFilter(strField, filterStruct);
    applyFilters();
}

void AssemblyProcessTableModel::removeFilter(const QString& strField)
{
    if (m_filterFactory.removeFilter(strField))
        applyFilters();
}

void AssemblyProcessTableModel::onRetranslate()
{
    if (Datas* datas = Datas::getInstance())
        m_translations = datas->getAttributeTranslations();
    if (!m_fields.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, m_fields.size() - 1);
}

void AssemblyProcessTableModel::onDataBaseChange()
{
    if (!m_statement.isEmpty())
        applyFilters();
}

#include "moc_AssemblyProcessTableModel.cpp"
