#include "utils/UncleanedPath.h"

#include <QDir>

QString UncleanedPath::absolute(const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
}

QString UncleanedPath::folder(const QString& path)
{
    const QString whole = absolute(path);
    const int slash = whole.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? whole.left(slash) : QStringLiteral("/");
}

QString UncleanedPath::beside(const QString& path, const QString& prefix, const QString& suffix)
{
    const QString whole = absolute(path);
    const QString in = folder(whole);
    return in + (in.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + prefix
           + whole.mid(whole.lastIndexOf(QLatin1Char('/')) + 1) + suffix;
}
