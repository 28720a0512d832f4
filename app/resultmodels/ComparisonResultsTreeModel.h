// ComparisonResultsTreeModel: the result tree with column 0 only (no curve marker column).
// GUI thread only, like the result tree.
#pragma once

#include "resultmodels/ResultsTreeModel.h"

class ComparisonResultsTreeModel : public ResultsTreeModel {
public:
    ComparisonResultsTreeModel();

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
};
