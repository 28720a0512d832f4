// The loading thread over a real start-up database: a results file loads and becomes the loaded database, told by
// dataBaseChange() and dbLoaded(true, name); a file that is missing or no database is told by dbLoaded(false,
// name) only, and the database loaded before stays loaded and usable.
#include "DatasFixture.h"

#include "database/LoadingDBThread.h"
#include "framework/ThreadHandOver.h"

#include <QFile>
#include <QSignalSpy>

namespace {

class LoadingDBThreadTest : public DatasFixture {};

TEST_F(LoadingDBThreadTest, ALoadReplacesTheLoadedDatabaseOnlyWhenTheFileLoads)
{
    const QString results = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(results);
    apptest::runSql(results, {QStringLiteral("INSERT INTO Factory_table VALUES ('other', '')")});
    const QString text = m_folder.file(QStringLiteral("notes.db"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("no database at all, only some text that is long enough to fill a header\n"));
    }
    const struct Case {
        const char* what;
        QString file;
        bool loads;
    } cases[] = {{"results database", results, true},
                 {"missing file", m_folder.file(QStringLiteral("missing.db")), false},
                 {"not a database", text, false}};
    for (const Case& c : cases) {
        Datas* datas = loaded();
        ASSERT_TRUE(datas->addFactory(QStringLiteral("default"), QString())) << c.what;
        const QString before = datas->getDatabaseLocation();
        LoadingDBThread* thread = datas->getLoadingDBThread();
        ASSERT_NE(thread, nullptr);
        QSignalSpy changes(datas, &Datas::dataBaseChange);
        QSignalSpy loads(thread, &LoadingDBThread::dbLoaded);
        QSignalSpy relayed(datas, &Datas::userDBLoaded);
        thread->setDataBaseName(c.file);
        thread->start(QThread::InheritPriority);
        ASSERT_TRUE(thread->wait(20000)) << c.what;
        // What the thread did (the spy's record of its signal) is ordered before what follows, for the thread
        // checker too: Datas marked the thread's end (ThreadJoin), which the wait has seen.
        ThreadHandOver::acquire(static_cast<QThread*>(thread));
        ASSERT_EQ(loads.count(), 1) << c.what;
        EXPECT_EQ(loads.first().at(0).toBool(), c.loads) << c.what;
        EXPECT_EQ(loads.first().at(1).toString(), c.file) << c.what;
        EXPECT_EQ(changes.count(), c.loads ? 1 : 0) << c.what;
        // The relay reaches this thread queued, with the same outcome.
        ASSERT_TRUE(relayed.count() > 0 || relayed.wait(5000)) << c.what;
        EXPECT_EQ(relayed.first(), loads.first()) << c.what;
        EXPECT_EQ(datas->getDatabaseLocation(), c.loads ? c.file : before) << c.what;
        // The loaded database, old or new, answers on this thread's connection.
        EXPECT_EQ(datas->getFactoryList(), QStringList{QLatin1String(c.loads ? "other" : "default")}) << c.what;
        Datas::deleteInstance();
        apptest::copyTemplate(Datas::defaultDataBasePath());
    }
}

} // namespace
