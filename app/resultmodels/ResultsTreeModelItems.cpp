// The items below one result item of the result tree: steps, step spindles, tools folder and tools of a
// tightening, spindles of a loosening, the single child of a batch counter change.
#include "resultmodels/ResultsTreeModel.h"

#include "resultmodels/CurveTable.h"

std::unique_ptr<CurveTable> ResultsTreeModel::curveRows(const Result&, const char*)
{
    return std::make_unique<CurveTable>();
}

void ResultsTreeModel::setupTighteningResult(const Result&, FilteredTreeItem*) {}

void ResultsTreeModel::setupLooseningResult(const Result&, FilteredTreeItem*) {}

void ResultsTreeModel::setupBatchIncrementResult(const Result&, FilteredTreeItem*) {}

void ResultsTreeModel::setupBatchDecrementResult(const Result&, FilteredTreeItem*) {}

void ResultsTreeModel::setupToolResult(const Result&, TighteningResultBySpindle*, FilteredTreeItem*, CurveTable*) {}

void ResultsTreeModel::setupStepValues(FilteredTreeItem*, const SpindleActionResult*) {}
