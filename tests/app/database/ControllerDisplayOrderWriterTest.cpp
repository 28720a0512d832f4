#include "DatasFixture.h"

#include "database/ControllerDisplayOrderWriter.h"
#include "database/LoadingDBThread.h"
#include "framework/ThreadHandOver.h"

#include <QSqlDatabase>

namespace {

class ControllerDisplayOrderWriterTest : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_displayOrder) VALUES (1, 0),"
                            " (2, 1)")});
    }
    QVariantList orders() const
    {
        return column(QStringLiteral("SELECT ctrl_displayOrder FROM Controllers_table ORDER BY ctrl_uniqueIdentifier"));
    }
};

// The orders are kept only when committed; a writer that ends otherwise (left at the end of its scope, rolled back) leaves
// neither its writes nor an open transaction on the GUI thread's connection.
TEST_F(ControllerDisplayOrderWriterTest, OnlyACommittedChangeStaysAndNoneIsLeftOpen)
{
    struct Case {
        const char* what;
        bool commits;
        bool rollsBack;
        QVariantList stored;
    };
    const Case cases[] = {
        {"committed", true, false, {1, 0}},
        {"left at the end of its scope", false, false, {0, 1}},
        {"rolled back", false, true, {0, 1}},
    };
    for (const Case& c : cases) {
        sql({QStringLiteral("UPDATE Controllers_table SET ctrl_displayOrder = ctrl_uniqueIdentifier - 1")});
        {
            ControllerDisplayOrderWriter writer;
            QString error;
            ASSERT_TRUE(writer.prepare(error)) << c.what << " " << error.toStdString();
            ASSERT_TRUE(writer.begin(error)) << c.what << " " << error.toStdString();
            EXPECT_TRUE(writer.write(1, 1, error)) << c.what;
            EXPECT_TRUE(writer.write(2, 0, error)) << c.what;
            if (c.commits) {
                EXPECT_TRUE(writer.commit(error)) << c.what << " " << error.toStdString();
            }
            if (c.rollsBack)
                writer.rollback();
        }
        Datas::getInstance()->releaseQueries();
        EXPECT_EQ(orders(), c.stored) << c.what;
        QSqlDatabase* db = Datas::getInstance()->getDataBase();
        EXPECT_TRUE(db->transaction()) << c.what << ": a transaction was left open";
        db->rollback();
    }
}

// A file loaded by the loading thread between the prepare and the begin (the GUI thread's connection is replaced at
// its next request) takes the orders: the statement is made again on the new connection.
TEST_F(ControllerDisplayOrderWriterTest, AFileLoadedAfterThePrepareTakesTheOrders)
{
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    apptest::runSql(other, {QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_displayOrder) "
                                           "VALUES (1, 0), (2, 1)")});
    ControllerDisplayOrderWriter writer;
    QString error;
    ASSERT_TRUE(writer.prepare(error)) << error.toStdString();
    LoadingDBThread* thread = Datas::getInstance()->getLoadingDBThread();
    thread->setDataBaseName(other);
    thread->start(QThread::InheritPriority);
    ASSERT_TRUE(thread->wait(20000));
    ThreadHandOver::acquire(static_cast<QThread*>(thread));
    ASSERT_TRUE(writer.begin(error)) << error.toStdString();
    EXPECT_TRUE(writer.write(1, 1, error)) << error.toStdString();
    EXPECT_TRUE(writer.write(2, 0, error)) << error.toStdString();
    ASSERT_TRUE(writer.commit(error)) << error.toStdString();
    EXPECT_EQ(Datas::getInstance()->getDatabaseLocation(), other);
    EXPECT_EQ(orders(), (QVariantList{1, 0}));
    EXPECT_EQ(apptest::selectColumn(defaultPath(), QStringLiteral("SELECT ctrl_displayOrder FROM Controllers_table "
                                                                  "ORDER BY ctrl_uniqueIdentifier")),
              (QVariantList{0, 1}));
}

} // namespace
