/*
 * Filters the rows of a QFileSystemModel by file name, ignoring case; with another kind of source
 * model every row passes.
 */
#include "widgets/HiddenNamesProxy.h"

#include <QFileSystemModel>

HiddenNamesProxy::HiddenNamesProxy(const QStringList& hiddenNames, QObject* parent)
    : QSortFilterProxyModel(parent), itsHiddenNames(hiddenNames)
{
}

bool HiddenNamesProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files)
        return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    // The folder test comes first, so a folder bearing a hidden name still shows.
    return files->isDir(index) || !itsHiddenNames.contains(files->fileName(index), Qt::CaseInsensitive);
}

#include "moc_HiddenNamesProxy.cpp"
