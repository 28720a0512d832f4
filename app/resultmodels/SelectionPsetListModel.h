// SelectionPsetListModel: a one-column list of every PSet recorded in the results database (name shown, with
// its icon and a tool tip of name, version and date), each with a check state that a selection list sets and
// reads through the model. The rows are read when the model is made and again on reload; a reload resets the
// check states. Views are told of a reload by a model reset and of a check state by a data change.
// GUI thread only: the load runs its query on the calling thread's connection of the results database.
#pragma once

// First, so that the logger's member named emit is declared before Qt defines its keyword.
#include "utils/AppLog.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class SelectionPsetListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit SelectionPsetListModel(QObject* parent = nullptr);

    // Reads the rows again from the results database; check states go back to false.
    void setupData();
    void reload() { setupData(); }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Stores a check state; any other role changes nothing. Returns true for every role.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A copy of the row's values: "GUID", "Version", "Name", "Date" and "CheckState".
    QMap<QString, QVariant> getRowData(const QModelIndex& index) const;

private:
    QList<QMap<QString, QVariant>> itsRows;
};
