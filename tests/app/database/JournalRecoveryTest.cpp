// A results file left with the hot journal of a writer that died inside its transaction (the file and its journal
// copied while the transaction was open, as a kill leaves them): every read-only opening rolls the journal back as
// SQLite does and goes on reading the file as it was before the transaction; super-journals that no journal names
// any more are removed, one that a journal still names is kept; a file that is no database stays refused.
#include "DatasFixture.h"

#include "database/GenericDataBase.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

namespace {

using JournalRecovery = DatasFixture;

const QString kJournal = QStringLiteral("-journal");

// The factories a crash image holds once its dead transaction is rolled back.
const int kFactories = 3000;
const QString kFactoryCount = QStringLiteral("SELECT COUNT(*) FROM Factory_table");

// Copies the template to path with kFactories factories, then leaves beside it the image of a transaction that
// died: every factory deleted, pages of the deletion spilled into the file before the commit, and the journal that
// undoes them.
void crashImage(const QString& path)
{
    const QString source = path + QStringLiteral(".source");
    apptest::copyTemplate(source);
    apptest::runSql(source, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                            "%1) INSERT INTO Factory_table (fact_name) SELECT 'Factory ' || i || "
                                            "hex(randomblob(40)) FROM n")
                                 .arg(kFactories)});
    const QString name = QStringLiteral("writer-") + QFileInfo(path).fileName();
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        writer.setDatabaseName(source);
        ASSERT_TRUE(writer.open());
        QSqlQuery query(writer);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA cache_size = 10")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA cache_spill = 10")));
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM Factory_table")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO Factory_table (fact_name) VALUES ('During')")));
        ASSERT_TRUE(QFileInfo(source + kJournal).size() > 0);
        ASSERT_TRUE(QFile::copy(source, path));
        ASSERT_TRUE(QFile::copy(source + kJournal, path + kJournal));
        ASSERT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(name);
    QFile::remove(source);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(path + kJournal, QFile::ReadOwner | QFile::WriteOwner);
    // The pages of the dead transaction are in the file itself: without its journal it is another (or a broken)
    // file.
    const QString plain = path + QStringLiteral(".plain");
    ASSERT_TRUE(QFile::copy(path, plain));
    int count = -1;
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(plain);
        QSqlQuery query(reader);
        if (reader.open() && query.exec(kFactoryCount) && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_NE(count, kFactories);
    QFile::remove(plain);
}

// A super-journal that lists the journals given, as SQLite writes it.
void writeSuperJournal(const QString& path, const QStringList& journals)
{
    QByteArray bytes;
    for (const QString& journal : journals)
        bytes += QFile::encodeName(journal) + '\0';
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A journal whose end names the super-journal, as SQLite ends a journal of a commit over attached files.
void writeJournalNaming(const QString& journal, const QString& superJournal)
{
    const QByteArray name = QFile::encodeName(superJournal);
    quint32 sum = 0;
    for (char c : name)
        sum += static_cast<unsigned char>(c);
    const auto bigEndian = [](quint32 value) {
        QByteArray four(4, '\0');
        for (int i = 3; i >= 0; --i, value >>= 8)
            four[i] = static_cast<char>(value & 0xff);
        return four;
    };
    QFile file(journal);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(512, '\0'));
    file.write(bigEndian(0x40001) + name + bigEndian(static_cast<quint32>(name.size())) + bigEndian(sum));
    file.write(QByteArray::fromHex("d9d505f920a163d7"));
}

TEST_F(JournalRecovery, EveryReadOnlyOpeningRollsTheDeadTransactionBackFirst)
{
    Datas* datas = loaded();
    const struct {
        const char* name;
        std::function<bool(const QString&)> open;
    } openings[] = {
        {"the file check",
         [datas](const QString& path) {
             bool needsUpdate = true;
             DataBaseFileRefusal refusal;
             const bool accepted = datas->checkDataBaseFile(path, needsUpdate, refusal, false);
             EXPECT_EQ(refusal.kind, DataBaseFileRefusal::REFUSAL_NONE);
             return accepted && !needsUpdate;
         }},
        {"the type read", [](const QString& path) { return Datas::getDbTypeFromFile(path) == TYPE_DATABASE_CURRENT; }},
        {"the look for foreign objects", [](const QString& path) { return Datas::holdsOnlyOwnObjects(path); }},
        {"a read-only connection",
         [](const QString& path) {
             GenericDataBase db(path, QStringLiteral("QSQLITE"));
             db.setReadOnly(true);
             return db.loadDataBase() && db.connection() && db.getVersion() == 1009;
         }},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.name);
        const QString path = m_folder.file(QStringLiteral("crashed-%1.db").arg(&opening - openings));
        crashImage(path);
        EXPECT_TRUE(opening.open(path));
        EXPECT_FALSE(QFileInfo::exists(path + kJournal));
        EXPECT_EQ(apptest::selectColumn(path, kFactoryCount), QVariantList{kFactories});
        EXPECT_EQ(apptest::selectColumn(path, QStringLiteral("PRAGMA integrity_check")), QVariantList{"ok"});
    }
}

TEST_F(JournalRecovery, SuperJournalsThatNoJournalNamesAreRemovedOthersKept)
{
    Datas* datas = loaded();
    const QString path = m_folder.file(QStringLiteral("results.db"));
    apptest::copyTemplate(path);
    const QString archiveJournal = m_folder.file(QStringLiteral("archive.db")) + kJournal;
    const QString orphan = path + QStringLiteral("-mj0A1B2C3D4");
    const QString named = path + QStringLiteral("-mj1122334455");
    const QString otherFiles = m_folder.file(QStringLiteral("other.db-mj99887766"));
    // The results file's journal is gone (rolled back) and the archive's still names its super-journal.
    writeSuperJournal(orphan, {path + kJournal, m_folder.file(QStringLiteral("gone.db")) + kJournal});
    writeSuperJournal(named, {path + kJournal, archiveJournal});
    writeJournalNaming(archiveJournal, named);
    writeSuperJournal(otherFiles, {m_folder.file(QStringLiteral("other.db")) + kJournal});
    bool needsUpdate = true;
    EXPECT_TRUE(datas->checkDataBaseFile(path, needsUpdate));
    EXPECT_FALSE(QFileInfo::exists(orphan));
    EXPECT_TRUE(QFileInfo::exists(named));
    EXPECT_TRUE(QFileInfo::exists(otherFiles)) << "another file's super-journal is none of this file's business";

    // Once the archive's journal names another one (or is gone), the super-journal is no one's.
    writeJournalNaming(archiveJournal, orphan);
    EXPECT_TRUE(datas->checkDataBaseFile(path, needsUpdate));
    EXPECT_FALSE(QFileInfo::exists(named));
}

TEST_F(JournalRecovery, AFileThatIsNoDatabaseStaysRefusedWithAJournalBesideIt)
{
    Datas* datas = loaded();
    const QString garbage = m_folder.file(QStringLiteral("garbage.db"));
    const QByteArray bytes = QByteArray("not a database at all").repeated(200);
    for (const QString& file : {garbage, garbage + kJournal}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    bool needsUpdate = true;
    DataBaseFileRefusal refusal;
    EXPECT_FALSE(datas->checkDataBaseFile(garbage, needsUpdate, refusal, false));
    EXPECT_EQ(refusal.kind, DataBaseFileRefusal::REFUSAL_UNREADABLE);
    EXPECT_EQ(apptest::fileState(garbage).bytes, bytes);
}

} // namespace
