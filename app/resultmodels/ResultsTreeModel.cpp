#include "resultmodels/ResultsTreeModel.h"

#include "resultmodels/CurveTable.h"

#include <QSqlDriver>
#include <QSqlQuery>

ResultsTreeModel::ResultsTreeModel(QObject* parent) : FilteredTreeModel(parent) {}

ResultsTreeModel::~ResultsTreeModel() = default;

bool ResultsTreeModel::addResult(const QByteArray&, const QString&, const ResultDataStruct&)
{
    return false;
}

bool ResultsTreeModel::setupData(const QByteArray&, const ResultDataStruct&)
{
    return false;
}

bool ResultsTreeModel::removeResult(const QString&)
{
    return false;
}

void ResultsTreeModel::clearResults() {}

void ResultsTreeModel::expandSubtree(FilteredTreeItem*) {}

void ResultsTreeModel::collapseSubtree(QModelIndex) {}

QList<int> ResultsTreeModel::rowPathOfItem(FilteredTreeItem*) const
{
    return {};
}

FilteredTreeItem* ResultsTreeModel::itemFromRowPath(QList<int>) const
{
    return nullptr;
}

QModelIndex ResultsTreeModel::indexFromRowPath(QList<int>, int, int) const
{
    return QModelIndex();
}

QVariant ResultsTreeModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

bool ResultsTreeModel::showsBatchDecrements()
{
    return false;
}

void ResultsTreeModel::onChangeDataBase() {}

void ResultsTreeModel::expanded(QModelIndex) {}

void ResultsTreeModel::collapsed(QModelIndex) {}

QSqlQuery* ResultsTreeModel::curveQuery()
{
    return m_curveQuery.get();
}

void ResultsTreeModel::setupPset(FilteredTreeItem*, const ResultDataStruct&) {}
