// SharedIcons: the icon of a picture file (usually one of the program's resources), read and decoded once and
// then shared: a QIcon made from a file name decodes the whole picture as it is made, and the windows make the
// same few icons over and over (every column menu its buttons', every painted line of a view its status icon).
// Thread-safe; the icons themselves are drawn on the GUI thread, as every QIcon.
#pragma once

#include <QIcon>
#include <QString>

class SharedIcons {
public:
    // The icon of the file; a null icon for an empty path. The same QIcon (one decoded picture) for every call
    // with the same path.
    static QIcon icon(const QString& path);
};
