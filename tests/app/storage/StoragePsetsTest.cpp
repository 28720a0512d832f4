// PSets stored by the storage thread's writer, each once: by GUID, and without GUID by controller, unit, number
// and date.
#include "StorageTestSupport.h"

#include "database/StoredForms.h"
#include "storage/StorageThread.h"

using namespace storagetest;

namespace {

class StoragePsets : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        ASSERT_TRUE(m_thread.initModels());
    }
    void TearDown() override
    {
        m_thread.releaseModels();
        DatasFixture::TearDown();
    }
    StorageThread m_thread;
};

TEST_F(StoragePsets, EachPsetStoredOnce)
{
    const QString guid = guidHex(0xA, 0xB, 0xC, 0xD);
    const QByteArray withGuid = psetMarkup(3, guid, 1700000000);
    const struct {
        int controller;
        int tu;
        QByteArray markup;
        int rowsAfter;
    } cases[] = {
        {1, 1, withGuid, 1},
        {2, 1, withGuid, 1}, // the same GUID from another controller
        {1, 1, psetMarkup(1, QString(), 1700000000), 2},
        {1, 1, psetMarkup(2, QString(), 1700000000), 3}, // another number
        {1, 2, psetMarkup(1, QString(), 1700000000), 4}, // another unit
        {2, 1, psetMarkup(1, QString(), 1700000000), 5}, // another controller
        {1, 1, psetMarkup(1, QString(), 1700000500), 6}, // another date
        {1, 1, psetMarkup(1, QString(), 1700000000), 6}, // the first one again
    };
    for (const auto& c : cases) {
        m_thread.storePset(object(16, c.markup, c.controller, c.tu));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PsetInfo_table")).toInt(), c.rowsAfter);
    }
    EXPECT_EQ(m_thread.loadInfo().iPsetsHandled, 8);
    EXPECT_EQ(m_thread.loadInfo().iPsetErrors, 2);

    // Kind 17 counts a missing PSet; a text that is no PSet is an error; only the text before a NUL is stored.
    m_thread.storePset(object(17));
    m_thread.storePset(object(16, QByteArrayLiteral("no pset")));
    const QByteArray other = psetMarkup(9, guidHex(9, 9, 9, 9), 1700000000);
    m_thread.storePset(object(16, other + QByteArray(1, '\0') + QByteArrayLiteral("tail"), 4, 5));
    EXPECT_EQ(m_thread.loadInfo().iPsetsMissing, 1);
    EXPECT_EQ(m_thread.loadInfo().iPsetErrors, 3);
    EXPECT_EQ(m_thread.loadInfo().iPsetsHandled, 11);

    QSqlQuery query(*Datas::getInstance()->getDataBase());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT Pset_cUniqueIdentifier, Pset_tuID, Pset_Num, Pset_GUIDFirstPart, Pset_GUIDSecondPart, Pset_name, "
        "Pset_date, Pset_markup FROM PsetInfo_table WHERE Pset_Num=9")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 4);
    EXPECT_EQ(query.value(1).toInt(), 5);
    EXPECT_EQ(query.value(3).toULongLong(), 0x0000000900000009ull);
    EXPECT_EQ(query.value(4).toULongLong(), 0x0000000900000009ull);
    EXPECT_EQ(query.value(5).toString(), QStringLiteral("PSet 9"));
    EXPECT_EQ(query.value(6).toDateTime(), QDateTime::fromSecsSinceEpoch(1700000000));
    EXPECT_EQ(uncompressMarkup(query.value(7).toByteArray()), QString::fromUtf8(other));
    // PSets without GUID keep a first half of 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PsetInfo_table WHERE Pset_GUIDFirstPart='0'")).toInt(), 5);
}

} // namespace
