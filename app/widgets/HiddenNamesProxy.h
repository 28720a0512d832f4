// HiddenNamesProxy: the file dialog's view of a folder without the files of the given names (the program's own
// files that a dialog must not offer, as the settings database beside the results databases); folders and every
// other file stay.
// GUI thread only.
#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

class HiddenNamesProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    HiddenNamesProxy(const QStringList& hiddenNames, QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QStringList itsHiddenNames;
};
