#include "utils/UncleanedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {
// The text of the symbolic link at link as it was written (relative to the link's folder, or absolute), never
// cleaned: a ".." in it is the system's to resolve past the links before it. Empty for no link.
QString linkText(const QString& link)
{
#ifdef Q_OS_WIN
    return QFileInfo(link).symLinkTarget();
#else
    QByteArray text(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), text.data(),
                                      static_cast<size_t>(text.size()));
    if (length <= 0 || length >= text.size())
        return QString();
    text.truncate(static_cast<int>(length));
    return QFile::decodeName(text);
#endif
}

// The name in the folder in (a folder's name, "/" at the root).
QString inFolder(const QString& in, const QString& name)
{
    return in + (in.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name;
}
} // namespace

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
    return inFolder(folder(whole), prefix + whole.mid(whole.lastIndexOf(QLatin1Char('/')) + 1) + suffix);
}

QString UncleanedPath::linkTarget(const QString& link)
{
    const QString text = linkText(link);
    if (text.isEmpty() || QDir::isAbsolutePath(text))
        return text;
    return inFolder(folder(link), text);
}

QString UncleanedPath::throughLinks(const QString& path)
{
    QString followed = path;
    for (int depth = 0; depth < kLinkDepth; ++depth) {
        const QString next = linkTarget(followed);
        if (next.isEmpty())
            return followed;
        followed = next;
    }
    return QFileInfo(followed).isSymLink() ? path : followed;
}

QString UncleanedPath::folderThroughLinks(const QString& path)
{
    return folder(throughLinks(path));
}
