#include "resultmodels/ComparisonResultsTreeModel.h"

ComparisonResultsTreeModel::ComparisonResultsTreeModel() : ResultsTreeModel(nullptr) {}

int ComparisonResultsTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}
