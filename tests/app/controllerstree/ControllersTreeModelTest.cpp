// The controllers tree model itself: item flags by kind, the kind predicates (kinds 6 and 10 serve twice),
// hasControllers, the expanded indexes, copies that share nothing with their source, and the tool model and
// comment read from a stored result.
#include "ControllersTreeBuildFixture.h"

#include "base/RhpBinary.h"
#include "results/Result.h"
#include "results/SpindleParams.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace controllerstreetest {

namespace {

// Base for tests on trees put together by hand; it loads no database itself.
class HandModel : public DatasFixture {
protected:
    void SetUp() override
    {
        // Runs first, so the application already exists when the base fixture sets itself up.
        ensureApplication();
        DatasFixture::SetUp();
    }
};

using TreeModel = HandModel;

// The numbers are sums of Qt::ItemFlag values. 0x21 is selectable (1) plus enabled (0x20); 0x25
// adds drag (4), for controllers. Lines and areas have 0x2F, which also adds editable (2) and drop
// (8). Factories have 0x2B, the same without drag, so they can be renamed and dropped on but not
// moved.
TEST_F(TreeModel, FlagsFollowTheKind)
{
    HandTree tree;
    const struct {
        // A QVariant rather than an int, so that one case can stand for an item with no ItemType
        // at all, as distinct from one holding 0. The values 12 and -1 lie just outside the known
        // kinds and must give no flags either.
        QVariant type;
        int flags;
    } cases[] = {{QVariant(), 0}, {0, 0},    {1, 0x2B}, {2, 0x2F},  {3, 0x2F},  {4, 0x25}, {5, 0x21}, {6, 0x21},
                 {7, 0x21},       {8, 0x21}, {9, 0x21}, {10, 0x21}, {11, 0x21}, {12, 0},   {-1, 0}};
    for (const auto& c : cases) {
        QVariantMap values;
        if (c.type.isValid())
            values.insert(QStringLiteral("ItemType"), c.type);
        // Every item hangs directly under the root whatever its kind, so the expected flags come
        // from ItemType alone and not from the place in the tree.
        FilteredTreeItem* item = HandTree::add(tree.root(), values);
        EXPECT_EQ(int(tree.flags(tree.indexOf(item))), c.flags) << c.type.toInt();
    }
    // The invalid index stands for the root in Qt, so the empty part of a view takes no drop.
    EXPECT_EQ(int(tree.flags(QModelIndex())), 0);
    EXPECT_EQ(tree.supportedDropActions(), Qt::DropActions(Qt::MoveAction));
    EXPECT_EQ(tree.columnCount(), 1);
}

// Builds one full branch from factory to PSet. The two items of kind 6 carry the same data, as do
// the two of kind 10, so only their place can tell them apart: a 6 below the tools folder is a
// spindle, a 6 below another 6 is its history, and likewise a 10 below the PSets folder is a
// number and a 10 below that its history.
TEST_F(TreeModel, PredicatesTellSpindlesFromHistoriesAndNumbersFromTheirHistories)
{
    HandTree tree;
    FilteredTreeItem* factory = HandTree::add(tree.root(), kind(1));
    FilteredTreeItem* line = HandTree::add(factory, kind(2));
    FilteredTreeItem* area = HandTree::add(line, kind(3));
    FilteredTreeItem* controller = HandTree::add(area, kind(4));
    FilteredTreeItem* unit = HandTree::add(controller, kind(5));
    FilteredTreeItem* tools = HandTree::add(unit, kind(7));
    FilteredTreeItem* spindle = HandTree::add(tools, kind(6));
    FilteredTreeItem* history = HandTree::add(spindle, kind(6));
    FilteredTreeItem* tool = HandTree::add(history, kind(8));
    FilteredTreeItem* psets = HandTree::add(unit, kind(9));
    FilteredTreeItem* number = HandTree::add(psets, kind(10));
    FilteredTreeItem* psetHistory = HandTree::add(number, kind(10));
    FilteredTreeItem* pset = HandTree::add(psetHistory, kind(11));
    using Predicate = bool (*)(const FilteredTreeItem*);
    // The truths below refer to positions in this array, so a predicate inserted in the middle
    // shifts every later number.
    const Predicate predicates[] = {&ControllersTree::isFactory,
                                    &ControllersTree::isAssemblyLine,
                                    &ControllersTree::isWorkingArea,
                                    &ControllersTree::isController,
                                    &ControllersTree::isTighteningUnitOrFolder,
                                    &ControllersTree::isSpindle,
                                    &ControllersTree::isToolHistory,
                                    &ControllersTree::isTool,
                                    &ControllersTree::isPsetNumber,
                                    &ControllersTree::isPsetHistory,
                                    &ControllersTree::isPset};
    // Which predicates answer true, by position in the list above.
    const struct {
        const char* name;
        FilteredTreeItem* item;
        // Position 4 is expected for three items, since isTighteningUnitOrFolder() covers the unit
        // and both folders. The root answers to none.
        QList<int> truths;
    } cases[] = {{"factory", factory, {0}},
                 {"line", line, {1}},
                 {"area", area, {2}},
                 {"controller", controller, {3}},
                 {"unit", unit, {4}},
                 {"tools folder", tools, {4}},
                 {"PSets folder", psets, {4}},
                 {"spindle", spindle, {5}},
                 {"tool history", history, {6}},
                 {"tool", tool, {7}},
                 {"PSet number", number, {8}},
                 {"PSet history", psetHistory, {9}},
                 {"PSet", pset, {10}},
                 {"root", tree.root(), {}}};
    // Runs all 11 predicates on all 14 items, so a predicate that is true for one kind too many
    // fails as surely as one that misses its own.
    for (const auto& c : cases)
        for (int p = 0; p < int(std::size(predicates)); ++p) {
            EXPECT_EQ(predicates[p](c.item), c.truths.contains(p)) << c.name << " predicate " << p;
            EXPECT_FALSE(predicates[p](nullptr));
        }
    EXPECT_EQ(ControllersTree::getItemType(tree.indexOf(tool)), int(ItemTool));
    EXPECT_EQ(ControllersTree::getItemType(QModelIndex()), 0);
    // The cast selects the overload for items. A null item and an invalid index both read as kind
    // 0, which no real item uses.
    EXPECT_EQ(ControllersTree::getItemType(static_cast<const FilteredTreeItem*>(nullptr)), 0);
}

// The factory's first line is empty and the controller stands below the second, so the answer for
// the factory is right only if the search goes on past the first branch. The bare factory has a
// line and an area but no controller, which shows that depth alone does not count.
TEST_F(TreeModel, HasControllersLooksThroughLinesAndAreas)
{
    HandTree tree;
    FilteredTreeItem* factory = HandTree::add(tree.root(), kind(1));
    FilteredTreeItem* emptyLine = HandTree::add(factory, kind(2));
    HandTree::add(emptyLine, kind(3));
    FilteredTreeItem* line = HandTree::add(factory, kind(2));
    FilteredTreeItem* area = HandTree::add(line, kind(3));
    FilteredTreeItem* controller = HandTree::add(area, kind(4));
    FilteredTreeItem* bare = HandTree::add(tree.root(), kind(1));
    HandTree::add(HandTree::add(bare, kind(2)), kind(3));
    EXPECT_TRUE(ControllersTree::hasControllers(factory));
    EXPECT_FALSE(ControllersTree::hasControllers(emptyLine));
    EXPECT_TRUE(ControllersTree::hasControllers(line));
    EXPECT_TRUE(ControllersTree::hasControllers(area));
    // The question is about what lies below an item, so a controller without children answers
    // false.
    EXPECT_FALSE(ControllersTree::hasControllers(controller));
    EXPECT_FALSE(ControllersTree::hasControllers(bare));
    EXPECT_FALSE(ControllersTree::hasControllers(nullptr));
}

// The list keeps one entry per expanded() call and collapsed() takes out one entry. Here it grows
// to first, first, second, and the single collapse leaves first, second. A model that dropped
// duplicates, or removed every match, would end with second alone.
TEST_F(TreeModel, ExpandedIndexesAreKeptUntilCollapsed)
{
    HandTree tree;
    const QModelIndex first = tree.indexOf(HandTree::add(tree.root(), kind(1)));
    const QModelIndex second = tree.indexOf(HandTree::add(tree.root(), kind(1)));
    // Collapsing an index that was never expanded must leave the list empty.
    tree.collapsed(first);
    EXPECT_TRUE(tree.expandedIndexes().isEmpty());
    tree.expanded(first);
    tree.expanded(first);
    tree.expanded(second);
    tree.collapsed(first);
    EXPECT_EQ(tree.expandedIndexes(), (QList<QModelIndex>{first, second}));
}

// Compares pointers to show that the items are new, and contents to show that they are equal.
// Changing the copy then shows that the data is separate as well.
TEST_F(TreeModel, ACopySharesNoItemWithItsSource)
{
    HandTree source;
    FilteredTreeItem* factory = HandTree::add(source.root(), kind(1, {{"fact_name", "F"}}));
    HandTree::add(factory, kind(2, {{"AssemblyLineName", "L1"}}));
    HandTree::add(factory, kind(2, {{"AssemblyLineName", "L2"}}));
    ControllersTree copy(&source);
    // Fatal, because the lines below walk down from this root.
    ASSERT_NE(copy.rootItem(), nullptr);
    ASSERT_NE(copy.rootItem(), source.rootItem());
    FilteredTreeItem* copied = itemAt(copy, {0});
    ASSERT_NE(copied, factory);
    EXPECT_EQ(copied->m_itemData, factory->m_itemData);
    // The path holds a row for each level, so {0, 1} is the second line of the first factory, and
    // its name shows that the order of children survived the copy.
    EXPECT_EQ(itemAt(copy, {0, 1})->data(QStringLiteral("AssemblyLineName")).toString(), QStringLiteral("L2"));
    // Writes to the copy only; the source must still say "F".
    copied->m_itemData.insert(QStringLiteral("fact_name"), QStringLiteral("G"));
    EXPECT_EQ(factory->data(QStringLiteral("fact_name")).toString(), QStringLiteral("F"));
    EXPECT_EQ(copy.rowCount(copy.index(0, 0)), 2);
    // The cast selects the copying constructor. A null source gives a model without a root, and
    // rowCount() has to cope with that and answer 0.
    ControllersTree none(static_cast<ControllersTree*>(nullptr));
    EXPECT_EQ(none.rootItem(), nullptr);
    EXPECT_EQ(none.rowCount(), 0);
}

// Goes through both ways of building, directly with setupModelData() and in the background with
// startModelBuild(), and expects the same result from each: a root without children that still
// carries its translated heading.
TEST_F(TreeModel, WithoutAnOpenDatabaseATreeIsItsRootAlone)
{
    for (const bool onWorker : {false, true}) {
        ControllersTree tree(false, nullptr);
        // The spy is connected before the build starts, so the signal cannot be missed.
        QSignalSpy built(&tree, &ControllersTree::sg_modelBuilt);
        if (onWorker) {
            tree.startModelBuild();
            // Runs the event loop for at most 20 seconds. wait() counts only signals that arrive
            // while it waits, so the build must report through the event loop and not from inside
            // startModelBuild().
            ASSERT_TRUE(built.wait(20000));
        } else {
            tree.setupModelData();
        }
        ASSERT_NE(tree.rootItem(), nullptr) << onWorker;
        EXPECT_TRUE(tree.rootItem()->m_childItems.isEmpty()) << onWorker;
        EXPECT_EQ(tree.rootItem()->data(QStringLiteral("DCT_MOT_SYSTEM")).toString(),
                  ControllersTree::tr("DCT_MOT_SYSTEM"));
    }
}

// The stored results the tool information reads: a tightening of spindle 1 made with tool "TM-40", the same
// under a result type the tree does not read, and a result without record of spindle 1.
class ToolInfo : public MadeDatabase {
protected:
    // Produces the bytes for the res_markup column: a Result with a single set of spindle
    // parameters, serialized in binary and then compressed. qCompress() puts the uncompressed
    // length in front of the data, so the reader has to use its counterpart qUncompress().
    static QByteArray stored(int spindle, const char* model, const char* comment)
    {
        Result result;
        SpindleParams* params = result.newItsSpindleParams();
        params->setISpindleID(spindle);
        params->setSModel(OMString(model));
        params->setSUserComment(OMString(comment));
        RhpBinary bytes;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this function returns one.
        EXPECT_TRUE(result.serialize(bytes, SERIALIZATION_BINARY));
        return qCompress(QByteArray(reinterpret_cast<const char*>(bytes.getData()), int(bytes.getLength())), 9);
    }
    // Writes a matching pair of rows. The serial stands in Tools_table, the type and markup in
    // Result_table, and the two share the GUID pair (guid1, '7'), controller 900 and unit 1. The
    // tools row names spindle 1 in every call, whatever spindle the markup describes.
    void store(const QString& guid1, int type, const QByteArray& markup, const QString& serial)
    {
        // A fresh name gives this write a connection of its own, apart from those the application
        // may have open on the same file.
        const QString name = QUuid::createUuid().toString();
        {
            // The inner block ends the life of the query and the database handle before
            // removeDatabase(), which otherwise warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.prepare(QStringLiteral(
                "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
                "res_tuID, res_type, res_markup) VALUES (:g1, '7', 1, 900, 1, :type, :markup)")));
            query.bindValue(QStringLiteral(":g1"), guid1);
            query.bindValue(QStringLiteral(":type"), type);
            query.bindValue(QStringLiteral(":markup"), markup);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
            ASSERT_TRUE(query.prepare(QStringLiteral(
                "INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_cUniqueIdentifier, "
                "tools_tuID, tools_spindleID, tools_spindleSerial) VALUES (:g1, '7', 900, 1, 1, :sn)")));
            query.bindValue(QStringLiteral(":g1"), guid1);
            query.bindValue(QStringLiteral(":sn"), serial);
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

TEST_F(ToolInfo, TheModelAndCommentComeFromAReadableResultOfTheToolsSpindle)
{
    // The one record expected to be read. Its comment ends in the two UTF-8 bytes of "é", so it
    // comes back right only if the text is decoded as UTF-8.
    store(QStringLiteral("1001"), 1, stored(1, "TM-40", "bench \xc3\xa9"), QStringLiteral("S-ok"));
    store(QStringLiteral("1002"), 5, stored(1, "TM-50", "other"), QStringLiteral("S-type5"));
    store(QStringLiteral("1003"), 0, stored(1, "TM-60", "other"), QStringLiteral("S-type0"));
    store(QStringLiteral("1004"), 2, stored(2, "TM-70", "other"), QStringLiteral("S-spindle2"));
    // The type and the tools row fit here; it is the markup that cannot be turned back into a
    // result, which must leave the tool without information and not stop the lookup with an error.
    store(QStringLiteral("1005"), 1, QByteArray("not a result"), QStringLiteral("S-damaged"));
    const struct {
        const char* serial;
        QVariant model;
        QVariant comment;
    } cases[] = {
        {"S-ok", QStringLiteral("TM-40"), QString::fromUtf8("bench \xc3\xa9")},
        {"S-type5", QVariant(), QVariant()},
        {"S-type0", QVariant(), QVariant()},
        {"S-spindle2", QVariant(), QVariant()},
        {"S-damaged", QVariant(), QVariant()},
        {"S-unknown", QVariant(), QVariant()},
    };
    // Each serial was stored under a GUID of its own, so a case meets its own result and no other;
    // "S-unknown" has no row at all.
    for (const auto& c : cases) {
        HandTree tree;
        // The tool hangs directly under the root, so spindle, unit and controller have to come
        // from its own keys. They repeat the 1, 1 and 900 that store() writes.
        FilteredTreeItem* tool = HandTree::add(tree.root(), kind(8, {{"spindleID", 1},
                                                                     {"TU_ID_inController", 1},
                                                                     {"Controller_Identifier", 900},
                                                                     {"spindleSerial", c.serial}}));
        // Copied first because an invalid toolModel could also mean a key inserted with an empty
        // value; comparing the whole map shows that a failed lookup adds nothing.
        const auto before = tool->m_itemData;
        ControllersTree::setupToolInfo(tool);
        EXPECT_EQ(tool->data(QStringLiteral("toolModel")), c.model) << c.serial;
        EXPECT_EQ(tool->data(QStringLiteral("userComment")), c.comment) << c.serial;
        if (!c.model.isValid())
            EXPECT_EQ(tool->m_itemData, before) << c.serial;
        else
            EXPECT_EQ(ControllersTree::getToolTip(tool).toString(), QStringLiteral("TM-40\n") + c.serial);
    }
    // A null item has to be accepted without effect.
    ControllersTree::setupToolInfo(nullptr);
}

} // namespace

} // namespace controllerstreetest
