#include "DatasFixture.h"

#include "database/BackupDBThread.h"

#include <QFile>
#include <QSignalSpy>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr qint64 kMiB = 1 << 20;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

// Runs the backup thread to its end.
void runBackup(BackupDBThread* backup, const QString& target, bool purge)
{
    backup->setBackupParameters(target, purge);
    backup->start();
    ASSERT_TRUE(backup->wait(20000));
}

// Caps the size of the files this process writes, so that a copy past the cap fails with an error on write.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit capped = m_old;
        capped.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

class BackupFixture : public DatasFixture {
protected:
    // The loaded database with one controller in its working area, one without, and a result of each; extra
    // bytes of a factory description make the file as large as needed.
    Datas* filled(int extraBytes)
    {
        Datas* datas = loaded();
        sql({QStringLiteral("INSERT INTO Factory_table VALUES ('f', randomblob(%1))").arg(extraBytes),
             QStringLiteral("INSERT INTO AssemblyLine_table (as_factory, as_name) VALUES ('f', 'l')"),
             QStringLiteral("INSERT INTO WorkingArea_table (wka_factory, wka_assemblyLine, wka_name) VALUES "
                            "('f', 'l', 'w')"),
             QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                            "ctrl_workingArea) VALUES (1, 'f', 'l', 'w'), (2, 'f', 'l', 'gone')"),
             QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                            "res_cUniqueIdentifier, res_date) VALUES ('a', 'b', 1, 1, '2024-01-01T00:00:00'), "
                            "('c', 'd', 2, 2, '2024-01-02T00:00:00')")});
        return datas;
    }
    int count(const QString& file, const char* table) const
    {
        return apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
            .value(0, -1)
            .toInt();
    }
    // The files of the backup folder other than the chosen one: none may stay behind.
    QStringList strays(const QString& target) const
    {
        QStringList names = QFileInfo(target).dir().entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QFileInfo(target).fileName());
        return names;
    }
};

TEST_F(BackupFixture, TheCopyReportsItsProgressPerChunkAndReplacesTheChosenFileWhole)
{
    const struct Case {
        const char* what;
        int extraBytes;
    } cases[] = {{"within one chunk", 0}, {"several chunks", static_cast<int>(2 * kMiB + kMiB / 2)}};
    for (const Case& c : cases) {
        Datas* datas = filled(c.extraBytes);
        BackupDBThread* backup = datas->getBackupDBThread();
        QDir().mkpath(m_folder.file(QStringLiteral("backups")));
        const QString target = m_folder.file(QStringLiteral("backups/backup.db"));
        writeFile(target, QByteArray("an older backup"));
        const QString source = datas->getDatabaseLocation();
        const qint64 total = QFileInfo(source).size();
        QList<int> expected{0};
        for (qint64 done = kMiB; done < total + kMiB; done += kMiB)
            expected.push_back(static_cast<int>(qMin(done, total) * 100 / total));
        expected.push_back(100);
        QSignalSpy percentages(backup, &BackupDBThread::sendPercentage);
        runBackup(backup, target, false);
        EXPECT_TRUE(backup->succeeded()) << c.what;
        QList<int> got;
        for (const QList<QVariant>& signal : percentages) {
            got.push_back(signal.at(0).toInt());
            EXPECT_EQ(signal.at(1).toInt(), 100) << c.what;
        }
        EXPECT_EQ(got, expected) << c.what;
        EXPECT_EQ(contents(target), contents(source)) << c.what;
        EXPECT_EQ(apptest::selectColumn(target, QStringLiteral("PRAGMA integrity_check")),
                  QVariantList{QStringLiteral("ok")})
            << c.what;
        EXPECT_EQ(count(target, "Result_table"), 2) << c.what;
        EXPECT_EQ(strays(target), QStringList()) << c.what;
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
    }
}

TEST_F(BackupFixture, AFailedCopyLeavesTheChosenFileAndTheDatabaseAsTheyWere)
{
    Datas* datas = filled(static_cast<int>(3 * kMiB));
    BackupDBThread* backup = datas->getBackupDBThread();
    QDir().mkpath(m_folder.file(QStringLiteral("backups")));
    const QString target = m_folder.file(QStringLiteral("backups/backup.db"));
    const QByteArray older("an older backup");
    writeFile(target, older);
    QSignalSpy purged(backup, &BackupDBThread::databasePurged);
    QSignalSpy purgeFailed(backup, &BackupDBThread::sg_purgeFailed);
    QSignalSpy percentages(backup, &BackupDBThread::sendPercentage);
    {
        // Writes past 1.5 MiB fail: the copy breaks off in its second chunk.
        FileSizeCap cap(static_cast<rlim_t>(kMiB + kMiB / 2));
        ASSERT_TRUE(cap.set());
        runBackup(backup, target, true);
    }
    EXPECT_FALSE(backup->succeeded());
    // The copy had begun: its first chunk was written.
    ASSERT_GE(percentages.count(), 2);
    EXPECT_GT(percentages.at(1).at(0).toInt(), 0);
    EXPECT_EQ(contents(target), older);
    EXPECT_EQ(strays(target), QStringList());
    // No purge after a copy that did not complete.
    EXPECT_EQ(purged.count(), 0);
    EXPECT_EQ(purgeFailed.count(), 0);
    EXPECT_EQ(count(datas->getDatabaseLocation(), "Result_table"), 2);
}

TEST_F(BackupFixture, ThePurgeFollowsACompletedCopyAndAFailedPurgeIsReported)
{
    const struct Case {
        const char* what;
        bool blocked;
    } cases[] = {{"purge", false}, {"purge refused by the database", true}};
    for (const Case& c : cases) {
        Datas* datas = filled(0);
        if (c.blocked)
            sql({QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Result_table BEGIN SELECT RAISE(ABORT, "
                                "'kept'); END")});
        BackupDBThread* backup = datas->getBackupDBThread();
        const QString target = m_folder.file(QStringLiteral("purged.db"));
        QSignalSpy purged(backup, &BackupDBThread::databasePurged);
        QSignalSpy purgeFailed(backup, &BackupDBThread::sg_purgeFailed);
        runBackup(backup, target, true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(backup->succeeded()) << c.what;
        EXPECT_EQ(backup->purgeFailed(), c.blocked) << c.what;
        EXPECT_EQ(purged.count(), c.blocked ? 0 : 1) << c.what;
        EXPECT_EQ(purgeFailed.count(), c.blocked ? 1 : 0) << c.what;
        // The copy holds the data as it was.
        EXPECT_EQ(count(target, "Result_table"), 2) << c.what;
        EXPECT_EQ(count(target, "Controllers_table"), 2) << c.what;
        const QString loadedFile = datas->getDatabaseLocation();
        EXPECT_EQ(count(loadedFile, "Result_table"), c.blocked ? 2 : 0) << c.what;
        // Only the controller that still has its working area stays; the hierarchy stays whole.
        EXPECT_EQ(count(loadedFile, "Controllers_table"), c.blocked ? 2 : 1) << c.what;
        for (const char* table : {"Factory_table", "AssemblyLine_table", "WorkingArea_table"})
            EXPECT_EQ(count(loadedFile, table), 1) << c.what << " " << table;
        EXPECT_EQ(apptest::selectColumn(loadedFile, QStringLiteral("PRAGMA integrity_check")),
                  QVariantList{QStringLiteral("ok")})
            << c.what;
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
        QFile::remove(target);
    }
}

} // namespace
