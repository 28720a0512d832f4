#include "DatasFixture.h"

#include "database/StationLookup.h"

namespace {

class StationLookupTest : public DatasFixture {};

// A scan's look-ups run at turns of the event loop: a file loaded between two of them (here on the GUI thread) is
// the one the next look-up reads, and the station stored in it is the one found.
TEST_F(StationLookupTest, AFileLoadedDuringAScanIsTheOneTheNextLookUpReads)
{
    loaded();
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_serial, ctrl_MAC, ctrl_name) "
                        "VALUES (5, 'S-1', '', 'first')")});
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    apptest::runSql(other, {QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_serial, "
                                           "ctrl_MAC, ctrl_name) VALUES (9, 'S-1', '', 'other')")});
    StationLookup lookup;
    ASSERT_TRUE(lookup.prepare());
    bool found = false;
    int id = -1;
    ASSERT_TRUE(lookup.find(QStringLiteral("S-1"), found, id));
    EXPECT_TRUE(found);
    EXPECT_EQ(id, 5);
    Datas::getInstance()->openDataBase(other);
    ASSERT_EQ(Datas::getInstance()->getDatabaseLocation(), other);
    found = false;
    id = -1;
    ASSERT_TRUE(lookup.find(QStringLiteral("S-1"), found, id));
    EXPECT_TRUE(found);
    EXPECT_EQ(id, 9);
    EXPECT_FALSE(lookup.find(QStringLiteral("S-2"), found, id) && found);
}

} // namespace
