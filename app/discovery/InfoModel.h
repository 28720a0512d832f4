// InfoModel: the table of the transfer information dialog: one row per kept summary of a tightening unit or a
// controller (sLoadInfo), controllers in ascending id and their records in ascending tightening-unit id, in six
// columns (type picture, name, address, tightening unit, results, curves); a failed part is written red, a
// connection error spans the unit's row, and each failed cell gives the error texts as its tooltip.
// The records are kept by controller id and tightening-unit id. The errors of the run are merged into them by
// the address and the name of their controller; an error never replaces a kept record: the errors of a
// controller without a record get a record of their own, under an id below 0 (one per address and name, in
// the order they come).
// Thread-safe when given a lock (the dialog's): every read takes it, and the dialog holds it around setInfo,
// addErrors and clear; without one, a single thread only. Emits no change notifications: a
// view sees new contents when the model is set on it again.
#pragma once

#include "transferbase/sLoadInfo.h"
#include "transferbase/ContextError.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QStringList>

#include <mutex>

class InfoModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum EColumn : int {
        COLUMN_TYPE = 0,
        COLUMN_NAME,
        COLUMN_ADDRESS,
        COLUMN_TIGHTENING_UNIT,
        COLUMN_RESULTS,
        COLUMN_CURVES,
        COLUMN_COUNT
    };

    explicit InfoModel(std::mutex* lock = nullptr, QObject* parent = nullptr);
    ~InfoModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Keeps the record under (controllerId, its tuId), replacing one kept there; its error maps start empty.
    // The caller holds the lock.
    void setInfo(const int& controllerId, const sLoadInfo& info);
    // Merges the run's errors into the records (see above). The caller holds the lock.
    void addErrors(const QList<ContextError>& transferErrors, const QList<ContextError>& storageErrors);
    // Removes every record. The caller holds the lock.
    void clear();
    // Copies of every record in row order.
    QList<sLoadInfo> infoList() const;
    // The record of a row, or a default record with found false.
    sLoadInfo infoAt(int row, bool& found) const;
    // Whether a row of the model has a connection error (the rows the dialog spans).
    bool hasConnectionError(int row) const;

    // The error texts of a record's column (1, 3, 4 and 5); an invalid value for the others.
    static QVariant toolTipData(const sLoadInfo& info, int column);
    // Whether a record's reading ended before anything of it was read: its connection failed, or it is a record
    // of the controller as a whole whose reading ended once connected. Its reason then spans the unit, result and
    // curve columns; on a unit's record a reading that ended once connected is told beside the unit's number.
    static bool hasConnectionError(const sLoadInfo& info);
    // The text of a transfer error code of the summary; empty for the others.
    static QString errorCodeText(int code);
    // Whether a controller's location changed: false without an old path; the first three entries of both
    // paths, then the fourth of the old one against name.
    static bool pathDiffers(const QStringList& oldPath, const QStringList& newPath, const QString& name);
    // The picture of a controller type; the unknown picture for types without one of their own.
    static QString controllerIconPath(int controllerType);

private:
    sLoadInfo infoAtUnlocked(int row, bool& found) const;
    int rowCountUnlocked() const;

    std::mutex* m_pLock;
    QMap<int, QMap<int, sLoadInfo>> m_infos;
};
