// PsetsSelectionModel: a TableModel over the PSets of the results database whose rows the user ticks in a
// check-box column. The base statement selects, in this order, "Pset_GUID" (column 0, with the PSet icon),
// "Pset_name" (column 1, the check box), "Pset_version", "Pset_date" (shown in the user's date-and-time
// format) and "Pset_markup" (never shown: a view asking for it is told through psetVisible). The ticked rows
// are row numbers kept in the model, in the order they were ticked; they survive re-queries and sorting as
// positions and are never written to the database.
// GUI thread only.
#pragma once

#include "resultmodels/TableModel.h"

#include <QByteArray>
#include <QList>
#include <QMap>

struct Filter;

class PsetsSelectionModel : public TableModel {
    Q_OBJECT

public:
    PsetsSelectionModel(QObject* parent, QSqlDatabase db);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Check state only (of any column of the row): Qt::Checked appends the row, Qt::Unchecked removes one
    // occurrence (a data change of the row's check box when the list changed); then allIsSelected and
    // hasSelection. Other roles change nothing. Always true.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The cells read straight from the installed query: icon, check state and the unformatted values of
    // columns 0 to 3.
    QVariant cellValue(const int& row, const int& column, int role) const override;

    // Removes every filter of the model; the map is not read.
    void clearFilters(QMap<QString, Filter>& filters);

signals:
    void allIsSelected(bool);
    void hasSelection(bool);
    void psetVisible(int row, QByteArray blob);

public slots:
    // Unticks every row: a data change of the check boxes, allIsSelected(false), hasSelection(false).
    void clearSelection();
    // Ticks every row of the query (bAll) or none: a data change of the check boxes, then hasSelection.
    void selectAll(bool bAll);

private:
    // A data change over the check-box column of every row the model shows.
    void emitCheckBoxesChanged();

    QList<int> m_checkedRows;
};
