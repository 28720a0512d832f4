// ResultTableView: the base of the result tables of the result panels. It shows either its loading page or its
// result page: the body table (tVResults) under a one-row table (tWdgFilter) whose header carries the column
// titles and whose row is the filter row, with a separate vertical scroll bar at the right. The base keeps the
// two tables aligned (column widths, horizontal scrolling both ways), drives the body's vertical scrolling from
// its own scroll bar (whose range follows the body), hides or shows the filter row, re-sorts, and applies its
// texts again on a language change. Sub-classes handle the model, the selection and the filters.
// The model shown is the body's; the view never owns it.
// GUI thread only.
#pragma once

#include "filters/FilterConfiguration.h"

#include <QMap>
#include <QModelIndex>
#include <QWidget>

class QAbstractItemModel;
class QEvent;
class ResultTableViewForm;
class TableRowSelection;

class ResultTableView : public QWidget {
    Q_OBJECT

public:
    explicit ResultTableView(QWidget* parent = nullptr);
    ~ResultTableView() override;

    // The column filters of the table; clearSelection: clear the selection first.
    virtual void setFilters(const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& filters, bool clearSelection)
        = 0;
    virtual QMap<Enum_ProfileColumn, struct_FilterConfiguration> getFilters() = 0;

    // The body's model, null when none.
    QAbstractItemModel* getModel() const;
    // The result page; without a model the header table is left without columns.
    void showResultPage();
    TableRowSelection* getTableView() const;
    // Column count of the body's model, 0 without one.
    int columnCount() const;

signals:
    void selectionCleared();

public slots:
    virtual void onRowSelected(QModelIndex index);
    // Shows or hides the filter row; the column titles stay.
    void enableFilter(bool bEnable);

protected slots:
    virtual void sortColumn(int iColumn, Qt::SortOrder order);
    virtual void refresh();
    virtual void onVerticalRange(int min, int max);
    virtual void onUnitChange();
    virtual void horiziontalHeaderSectionResize(int section, int oldSize, int newSize) = 0;
    virtual void clearSelection() = 0;

protected:
    void changeEvent(QEvent* event) override;
    // Fits the header table to its header and its filter row (when shown); the body follows just below.
    void adjustFilterTable();
    // Copies the width of every body column to the header table.
    void copyColumnWidths();

    ResultTableViewForm* itsForm;
};
