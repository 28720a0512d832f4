// ResultsTreeModel: stored results shown as a tree, one top-level row per result; below a tightening its steps
// (each with one item per spindle) and its tools folder (one item per tool), below a loosening its spindles,
// below a batch counter change its single entry. Each result comes as its stored bytes (the binary form, already
// uncompressed) with the ResultDataStruct its caller filled from the database row; the model reads the result,
// looks up its PSet and its curves in the results database (by the two stored GUID halves, bound as text) and
// keeps everything the result panels read as named values of the items ("ItemType" tells an item's kind, an
// EResultItemKind: 0 tightening, 1 step, 2 tools folder, 3 step spindle, 4 tool, 5 loosening, 6 loosening
// spindle, 7 batch increment, 8 batch decrement). Column 0 shows the item, column 1 the curve marker of
// tightening results.
// The model is built completely before a view is attached: building announces no rows. Batch decrements are
// shown only when the program runs with "-dev".
// GUI thread only: the PSet and curve look-ups run on the GUI thread's connection to the results database.
#pragma once

#include "resultmodels/FilteredTreeModel.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class CurveTable;
class QSqlDriver;
class QSqlQuery;
class Result;
class SpindleActionResult;
class TighteningResultBySpindle;
struct ResultDataStruct;

class ResultsTreeModel : public FilteredTreeModel {
    Q_OBJECT

public:
    explicit ResultsTreeModel(QObject* parent = nullptr);
    ~ResultsTreeModel() override;

    // Adds one result (setupData), records its row under key (replacing an earlier entry) and records it and
    // all its shown descendants as expanded. False, nothing changed, when the bytes are not a result.
    bool addResult(const QByteArray& markup, const QString& key, const ResultDataStruct& data);
    // Reads one result from its stored bytes and appends its item under the root (made first when missing).
    // False when the bytes cannot be read as a result; true otherwise, whatever the result's kind.
    bool setupData(const QByteArray& markup, const ResultDataStruct& data);
    // Removes the result recorded under key; the rows recorded after it move up by one. False when none is.
    bool removeResult(const QString& key);
    // Deletes the whole tree and forgets every recorded row and expanded index.
    void clearResults();

    // Records the index of every shown descendant of item as expanded.
    void expandSubtree(FilteredTreeItem* item);
    // Forgets index and every shown descendant of it; nothing for an invalid index.
    void collapseSubtree(QModelIndex index);

    // The shown rows from the top level down to item (the root not included).
    QList<int> rowPathOfItem(FilteredTreeItem* item) const;
    // The item reached from the root by path; the root for an empty path, null when a row is not shown.
    FilteredTreeItem* itemFromRowPath(QList<int> path) const;
    // The index (row, column) of the item at path; invalid when there is none.
    QModelIndex indexFromRowPath(QList<int> path, int row, int column) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The caller's keys and the rows of their results under the root.
    const QMap<QString, int>& resultRows() const { return m_resultRows; }
    const QList<QModelIndex>& expandedIndexes() const { return m_expandedIndexes; }

    // Whether the program's command line holds "-dev": batch decrements are then shown like increments.
    static bool showsBatchDecrements();

public slots:
    // Takes a curve query on the current connection of the results database.
    void onChangeDataBase();
    void expanded(QModelIndex index);
    // Forgets the first recorded index equal to index; nothing when none is.
    void collapsed(QModelIndex index);

protected:
    // The items below a result item, by the result's kind; each does nothing when the result is of another.
    void setupTighteningResult(const Result& result, FilteredTreeItem* item);
    void setupLooseningResult(const Result& result, FilteredTreeItem* item);
    void setupBatchIncrementResult(const Result& result, FilteredTreeItem* item);
    void setupBatchDecrementResult(const Result& result, FilteredTreeItem* item);
    // One tool item under the tools folder of a tightening.
    void setupToolResult(const Result& result, TighteningResultBySpindle* spindle, FilteredTreeItem* folder,
                         CurveTable* curves);
    // The measured values, trends, strategy and stop condition of a step into item; the defaults without one.
    void setupStepValues(FilteredTreeItem* item, const SpindleActionResult* stepResult);

private:
    // The model's curve query, prepared, on the calling thread's current connection; made again when that
    // connection changed since; null when no results database is open.
    QSqlQuery* curveQuery();
    // A table of the curves stored for the result (none without curve query or when the query fails).
    std::unique_ptr<CurveTable> curveRows(const Result& result, const char* function);
    // The PSet keys of a result item from the PSet row of the result's PSet GUID.
    void setupPset(FilteredTreeItem* item, const ResultDataStruct& data);

    // For each result added with addResult, the caller's key and the result's row under the root.
    QMap<QString, int> m_resultRows;
    QList<QModelIndex> m_expandedIndexes;
    // Owned; made again on another connection (the results database deletes only the queries it keeps).
    std::unique_ptr<QSqlQuery> m_curveQuery;
    QPointer<QSqlDriver> m_curveQueryDriver;
};
