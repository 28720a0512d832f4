// The room a job asks for on a real folder's disk, at the edges of the byte count, and the text that tells it.
#include "utils/FreeDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <limits>

TEST(FreeDisk, TheNeedIsToldInWholeMegabytesRoundedUpUpToTheTypesEnd)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const qint64 free = QStorageInfo(folder.path()).bytesAvailable();
    ASSERT_GT(free, 1LL << 21);
    const qint64 largest = std::numeric_limits<qint64>::max();
    const struct {
        qint64 needed;
        const char* megabytes;
        bool room;
    } cases[] = {
        {0, "0", true},
        {1, "1", true},
        {1LL << 20, "1", true},
        {(1LL << 20) + 1, "2", true},
        {largest, "8796093022208", false},
        {largest - (1LL << 20), "8796093022207", false},
    };
    const QString place = QRegularExpression::escape(QDir::toNativeSeparators(folder.path()));
    for (const auto& c : cases) {
        QString text;
        EXPECT_EQ(FreeDisk::hasRoom(QStringLiteral("archive"), folder.path(), c.needed, text), c.room) << c.needed;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^The archive needs %1 MB of free disk in %2; [0-9]+ MB are "
                                                      "free\\.$")
                                           .arg(QLatin1String(c.megabytes), place))
                        .match(text)
                        .hasMatch())
            << c.needed << ": " << text.toStdString();
    }
    // A folder whose disk cannot be read stands in no job's way.
    QString text;
    EXPECT_TRUE(
        FreeDisk::hasRoom(QStringLiteral("purge"), folder.filePath(QStringLiteral("gone/deeper")), largest, text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The purge needs 8796093022208 MB"))) << text.toStdString();
}
