// Exports and backups onto the database files that jobs hold open through SQLite on connections of their own (an
// archive that a move writes, an old database read as the transfer of old databases reads it): refused under every
// name of the file while the job holds it, the file left byte for byte as it was, a free name written as before, and
// the file free again once the job has let it go.
#include "DatasFixture.h"
#include "HeldFileLock.h"
#include "RecordingAsker.h"
#include "WidgetsTestSupport.h"

#include "database/DatabaseFileBytes.h"
#include "database/GenericDataBase.h"
#include "maintenance/ImportExportTypes.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "widgets/BackupRun.h"
#include "widgets/ExportSaveFile.h"
#include "widgets/LoadingWheel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <unistd.h>

namespace exportsavefiletest {

namespace {

using widgetstest::eventually;

class ExportSaveFileTest : public DatasFixture {
protected:
    static void SetUpTestSuite() { widgetstest::ensureWidgetsApplication(); }

    // The file's bytes, read through a descriptor of SQLite's own (a descriptor of the test's, closed, would drop the
    // locks the job holds on the file).
    static QByteArray bytesOf(const QString& file)
    {
        DatabaseFileBytes bytes(file);
        return bytes.read(static_cast<int>(bytes.size()));
    }
    static QString integrity(const QString& file)
    {
        return apptest::selectColumn(file, QStringLiteral("PRAGMA integrity_check")).value(0).toString();
    }

    // The names of file: its own, a hard link and a symbolic link to it made in the data folder, its journal's, and
    // a link to its journal, which is not there while no write runs (a writer of the link makes the journal).
    QStringList namesOf(const QString& file)
    {
        const QString hard = m_folder.file(QStringLiteral("hard-link.db"));
        const QString soft = m_folder.file(QStringLiteral("soft-link.db"));
        const QString journal = m_folder.file(QStringLiteral("journal-link.db"));
        QFile::remove(hard);
        QFile::remove(soft);
        QFile::remove(journal);
        EXPECT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(hard).constData()), 0);
        EXPECT_TRUE(QFile::link(file, soft));
        EXPECT_TRUE(QFile::link(file + QStringLiteral("-journal"), journal));
        return {file, hard, soft, file + QStringLiteral("-journal"), journal};
    }

    // While file is held: an export onto each name and a backup onto the file are refused, told why, and the file
    // keeps its bytes; an export to a free name is written.
    void expectRefused(const QString& file, const QStringList& names)
    {
        const QByteArray before = bytesOf(file);
        ASSERT_FALSE(before.isEmpty());
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(ExportSaveFile::heldByTheProgram(name));
            ExportSaveFile exported(name);
            if (exported.open(QIODevice::WriteOnly)) {
                ADD_FAILURE() << "an export onto a held file was opened";
                exported.write("written over\n");
                exported.commit();
            }
            EXPECT_EQ(exported.errorString(), ExportSaveFile::refusalText());
        }
        RecordingAsker asker;
        QWidget parent;
        if (BackupRun::start(&parent, asker, file, false)) {
            ADD_FAILURE() << "a backup onto a held file was started";
            eventually([&] { return asker.boxCount() > 0 && parent.findChildren<LoadingWheel*>().isEmpty(); });
        }
        EXPECT_EQ(asker.criticals.size(), 1);
        EXPECT_TRUE(asker.criticals.value(0).endsWith(ExportSaveFile::refusalText()));
        EXPECT_EQ(bytesOf(file), before);
        const QString free = m_folder.file(QStringLiteral("free.csv"));
        ExportSaveFile exported(free);
        ASSERT_TRUE(exported.open(QIODevice::WriteOnly)) << exported.errorString().toStdString();
        exported.write("a;b\n");
        EXPECT_TRUE(exported.commit());
        QFile written(free);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), QByteArray("a;b\n"));
    }

    // Once nothing holds file, an export onto it may be opened (nothing is written: it is cancelled).
    static void expectFree(const QString& file)
    {
        EXPECT_FALSE(ExportSaveFile::heldByTheProgram(file));
        ExportSaveFile exported(file);
        EXPECT_TRUE(exported.open(QIODevice::WriteOnly)) << exported.errorString().toStdString();
        exported.cancelWriting();
    }
};

TEST_F(ExportSaveFileTest, AnArchiveThatAMoveWritesIsNoExportUntilTheMoveEnds)
{
    registerMaintenanceMetaTypes();
    loaded();
    const QString archives = m_folder.file(QStringLiteral("archives"));
    const QDateTime keep = QDateTime::fromString(QStringLiteral("2025-01-01T00:00:00"), Qt::ISODate);
    const int old = 3000;
    const struct {
        const char* what;
        bool existing; // appended to an archive already there; otherwise a new one, under its unfinished name
    } cases[] = {{"appended to an archive", true}, {"a new archive", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(archives).removeRecursively();
        QDir().mkpath(archives);
        sql({QStringLiteral("DELETE FROM Result_table"),
             QStringLiteral("INSERT OR IGNORE INTO Factory_table VALUES ('F1', 'factory')"),
             QStringLiteral("INSERT OR IGNORE INTO AssemblyLine_table VALUES ('F1', 'L1', 'line')"),
             QStringLiteral("INSERT OR IGNORE INTO WorkingArea_table VALUES ('F1', 'L1', 'A1', 'area')"),
             QStringLiteral(
                 "INSERT OR IGNORE INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                 "ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name) VALUES (1, 'F1', 'L1', 'A1', "
                 "'00:1B:C5:00:00:01', 'SN1', 'C1')"),
             QStringLiteral("INSERT OR IGNORE INTO TighteningUnits_table VALUES (1, 1, 'unit')"),
             QStringLiteral(
                 "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) INSERT INTO "
                 "Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
                 "res_tuID, res_date) SELECT 'g' || x, '18446744073709551615', x, 1, 1, '2024-01-01T00:00:00' FROM n")
                 .arg(old)});
        const QString archive = archives + QStringLiteral("/Archive_test_01_01_2024_00_00_00.db");
        if (c.existing) {
            ASSERT_TRUE(QFile::copy(Datas::templateDataBasePath(), archive));
            QFile::setPermissions(archive, QFile::ReadOwner | QFile::WriteOwner);
            ASSERT_TRUE(Datas::setDbType(archive, TYPE_DATABASE_ARCHIVE));
        }
        const QString written = c.existing ? archive : OptnDbArchiveMove::unfinishedName(archive);
        // Another program's read of the archive keeps the move's commit into it waiting, the archive attached: held
        // before the move, or once a new archive has its first results.
        apptest::HeldReadThread read(written);
        if (c.existing)
            read.take();
        OptnDbArchiveMove move(keep);
        if (!c.existing)
            QObject::connect(
                &move, &OptnDbArchiveMove::sg_nbDataChange, &move,
                [&read](TypeImportExportTable table, int moved) {
                    if (table == TABLE_RESULTS && moved > 0)
                        read.take(); // once
                },
                Qt::DirectConnection);
        bool checked = false;
        QObject::connect(
            &move, &OptnDbArchiveMove::sg_archiveFileHeld, &move,
            [&](bool held) {
                if (!held || checked)
                    return;
                checked = true;
                // The name that the new archive takes at the move's end is refused too.
                expectRefused(written, namesOf(written) + (c.existing ? QStringList() : QStringList{archive}));
                read.release();
            },
            Qt::DirectConnection);
        // Not under a log capture: it would hide what the checks inside the move tell.
        const bool moved = move.moveOldResults({1}, archive);
        ASSERT_TRUE(checked);
        EXPECT_TRUE(moved);
        EXPECT_EQ(integrity(archive), QStringLiteral("ok"));
        EXPECT_EQ(apptest::selectColumn(archive, QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0),
                  QVariant(old));
        expectFree(archive);
        expectFree(written);
    }
}

TEST_F(ExportSaveFileTest, AnOldDatabaseOpenOnAConnectionOfItsOwnIsNoExportUntilItCloses)
{
    loaded();
    const QString old = m_folder.file(QStringLiteral("old.db"));
    apptest::copyTemplate(old);
    apptest::runSql(old, {QStringLiteral("INSERT INTO Factory_table VALUES ('kept', 'factory')")});
    // As the transfer of an old database opens it.
    GenericDataBase database(QString(), QStringLiteral("QSQLITE"));
    ASSERT_TRUE(database.loadDataBase(old));
    ASSERT_TRUE(database.connection());
    expectRefused(old, namesOf(old));
    database.closeConnection();
    EXPECT_EQ(integrity(old), QStringLiteral("ok"));
    EXPECT_EQ(apptest::selectColumn(old, QStringLiteral("SELECT fact_name FROM Factory_table")),
              QVariantList{QStringLiteral("kept")});
    expectFree(old);
}

// A name that leads through links as the system follows them: a ".." after a link to a folder, in the chosen name
// or in a link's own text, leads above that link's target. The export replaces the file the name leads to there,
// the links stay links, and nothing is made in the folder that a cleaned name shows.
TEST(ExportSaveFileNames, AnExportThroughLinksAndDotDotReplacesTheFileTheSystemLeadsTo)
{
    widgetstest::ensureWidgetsApplication();
    const apptest::DataFolder data;
    const QString real = data.file(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/inner")));
    ASSERT_TRUE(QDir().mkpath(data.file(QStringLiteral("d"))));
    const auto link = [](const QString& text, const QString& at) {
        return ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(at).constData()) == 0;
    };
    ASSERT_TRUE(link(real + QStringLiteral("/inner"), data.file(QStringLiteral("d/linkdir"))));
    const QString target = real + QStringLiteral("/target.csv");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\n");
    }
    ASSERT_TRUE(link(QStringLiteral("target.csv"), real + QStringLiteral("/named.csv")));
    ASSERT_TRUE(link(QStringLiteral("../target.csv"), real + QStringLiteral("/inner/up.csv")));
    ASSERT_TRUE(
        link(data.file(QStringLiteral("d/linkdir/../target.csv")), data.file(QStringLiteral("d/absolute.csv"))));
    const struct {
        const char* name;
        const char* chosen;
    } cases[] = {
        {"the chosen name", "d/linkdir/../target.csv"},
        {"a link named through the linked folder", "d/linkdir/../named.csv"},
        {"a link whose text climbs out of the linked folder", "d/linkdir/up.csv"},
        {"a link whose absolute text climbs out of it", "d/absolute.csv"},
    };
    // What a folder holds, its hidden names too.
    const auto entries = [](const QString& folder) {
        return QDir(folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .join(QLatin1Char(' '))
            .toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExportSaveFile exported(data.file(QString::fromLatin1(c.chosen)));
        ASSERT_TRUE(exported.open(QIODevice::WriteOnly)) << exported.errorString().toStdString();
        exported.write(c.name);
        ASSERT_TRUE(exported.commit()) << exported.errorString().toStdString();
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll().toStdString(), c.name);
        EXPECT_EQ(entries(data.file(QStringLiteral("d"))), "absolute.csv linkdir");
        EXPECT_EQ(entries(real), "inner named.csv target.csv");
        EXPECT_EQ(entries(real + QStringLiteral("/inner")), "up.csv");
    }
}

} // namespace

} // namespace exportsavefiletest
