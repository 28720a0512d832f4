#include "widgets/SharedIcons.h"

#include <QHash>

#include <mutex>

QIcon SharedIcons::icon(const QString& path)
{
    if (path.isEmpty())
        return QIcon();
    // The program's pictures are a few dozen files: the table never needs trimming.
    static std::mutex guard;
    static QHash<QString, QIcon> made;
    std::lock_guard<std::mutex> lock(guard);
    auto found = made.constFind(path);
    if (found == made.constEnd())
        found = made.insert(path, QIcon(path));
    return *found;
}
