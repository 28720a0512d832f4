// FilteredAPResultsTable: the table of assembly-process results of the result panels. Its body shows the rows of
// an AssemblyProcessTableModel over the assembly-process results (statement: modelStatement), read by the
// model's own worker. Each row pairs two cells holding an embedded tree: the "ap_GUID" cell lists the tightening
// results of the row's process (their GUIDs as user-role data), and the "GUID" cell shows the result clicked in
// that list, read by its GUID into a ResultsTreeModel with the table's filters (for example one spindle) applied.
// Both lists and results are read by the table's worker; a click sends a request and returns, the latest request
// of a row wins. A row grows when one of its trees needs room. Every selection made in an embedded tree goes on
// to the panel as leaf indexes with the tree's model.
// GUI thread only (the reads run on the worker).
#pragma once

#include "resultwindows/FilteredAPResultsTableLoader.h"
#include "resultwindows/TableView.h"

#include <QHash>
#include <QModelIndex>
#include <QModelIndexList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class AssemblyProcessTableModel;
class InternalTableTree;
class ResultsTreeModel;
class StoredDateTimeDelegate;

class FilteredAPResultsTable : public TableView {
    Q_OBJECT

public:
    explicit FilteredAPResultsTable(QWidget* parent = nullptr);
    ~FilteredAPResultsTable() override;

    // The statement of the table's model: one row per stored assembly process, with the fields the table reads
    // ("ap_GUID" and "GUID" for the two tree cells, the GUID halves and the number for the reads); whereClause
    // (without "WHERE"; empty for every process) selects the processes, its values bound by the caller.
    static QString modelStatement(const QString& whereClause);
    // The fields of modelStatement the table keeps hidden.
    static QStringList hiddenFields();
    // Asks model for the processes that whereClause selects (values bound by name from boundValues); its worker
    // reads them and the model tells by sg_rowsArrived whether they are shown (else the previous rows stay).
    static void feedModel(AssemblyProcessTableModel* model, const QString& whereClause,
                          const QMap<QString, QVariant>& boundValues);

    // The line of a process's list for one of its results: the number, " - ", and the stored end of the result
    // (res_date, UTC) in local time in dateTimeFormat; the stored text itself when it is no date-time.
    static QString listedResultText(quint32 resNum, const QString& storedDate, const QString& dateTimeFormat);

    // Shows model (not owned; null: the loading page). keepFilters false drops the tree filters.
    void setModel(AssemblyProcessTableModel* model, bool keepFilters);
    void setModel(AssemblyProcessTableModel* model) override;
    void setModelForSpindle(AssemblyProcessTableModel* model, int spindleId) override;
    void setModelForSpindle(AssemblyProcessTableModel* model, const QString& spindleSerial, int spindleId) override;
    void setFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& filters, bool clearSelection) override;
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> getFilters() override;

    // Raises the worker's cancel flag and drops what it was asked; returns at once.
    void killLoadingThread();
    // Whether the worker has a request queued or in progress.
    bool isLoading() const;

    // The embedded tree of a cell, null when none.
    InternalTableTree* treeAt(int row, const QString& field) const;
    FilteredAPResultsTableLoader* loader() const { return m_pLoader; }

signals:
    void clearResult();
    void selectionListChanged(QModelIndexList, QModelIndexList, QModelIndex, ResultsTreeModel*);
    // A row's list or result arrived and is shown (or its failure handled).
    void rowLoaded(int row);

public slots:
    void onChangeDataBase() override;

protected slots:
    void createApTree(QString apGUID, int row);
    void onTreeExpand(int min, int max) override;
    void onTreeCollapse() override;
    void onAPTreeItemClicked(QModelIndex mIndex);
    void onSelectFromTree(QModelIndexList selected, QModelIndexList deselected, QModelIndex currentIndex) override;
    void clear();
    void clearSelection() override;

private slots:
    void onLoaderReply(FilteredAPResultsTableLoader::Reply reply);

protected:
    void beforeSetModel(AssemblyProcessTableModel* model) override;
    void afterSetModel(AssemblyProcessTableModel* model) override;

private:
    // The tree of the row's "GUID" cell, made and installed when missing.
    InternalTableTree* resultTree(int row);
    // Asks the worker for the result list of every row.
    void requestResultLists();
    void showResultList(const FilteredAPResultsTableLoader::Reply& reply);
    void showResult(const FilteredAPResultsTableLoader::Reply& reply);
    // The row's result tree without model, the panel told, the row back to its resting height.
    void resetRow(int row, InternalTableTree* tree, QWidget* sender);
    void setRowHeight(int row, int height, InternalTableTree* tree);
    QWidget* companionOf(const InternalTableTree* tree) const;

    QPointer<QWidget> m_pLastClickedTree;
    FilteredAPResultsTableLoader* m_pLoader;
    // Shows the process's stored date in the column of "ap_date" (-1 without one).
    StoredDateTimeDelegate* m_pDateDelegate;
    int m_iDateColumn = -1;
    quint64 m_lastToken = 0;
    // Per row: the token of the result read it waits for, and of its list.
    QHash<int, quint64> m_resultTokens;
    QHash<int, quint64> m_listTokens;
};
