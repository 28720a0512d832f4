/*
 * The text is filled before the decision, so the caller has it on either outcome.
 */
#include "utils/FreeDisk.h"

#include <QDir>
#include <QStorageInfo>

bool FreeDisk::hasRoom(const QString& job, const QString& folder, qint64 neededBytes, QString& text)
{
    const qint64 mebibyte = 1LL << 20;
    // Negative when the volume cannot be read; the text then shows 0 MB although the answer is
    // true.
    const qint64 free = QStorageInfo(folder).bytesAvailable();
    // Rounded up without passing the type's end.
    const qint64 neededMB = neededBytes / mebibyte + (neededBytes % mebibyte > 0 ? 1 : 0);
    text = QStringLiteral("The %1 needs %2 MB of free disk in %3; %4 MB are free.")
               .arg(job)
               .arg(neededMB)
               .arg(QDir::toNativeSeparators(folder))
               .arg(qMax<qint64>(0, free) / mebibyte);
    // Compared in bytes, not in the rounded figures: for 1048577 bytes needed the text says 2 MB,
    // yet exactly 1048577 free are enough.
    return free < 0 || free >= neededBytes;
}
