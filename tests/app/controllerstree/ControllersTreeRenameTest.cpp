// Renaming in the controllers tree (database first, then memory and the copies of the name below the item),
// two trees kept in step through Datas' relay signals, and the display order stored by the alphabetical sort.
#include "ControllersTreeDragTestSupport.h"

#include "database/ControllerDisplayOrderWriter.h"
#include "resultmodels/TreeSort.h"

#include <QSqlDatabase>

#include <functional>

namespace controllerstreetest {

namespace {

using Rename = EditedTree;

// Each kind renamed through the edit role: its rows and the copies below it carry the new name, in the
// database and in memory, and itemNameChange carries the path before the rename.
TEST_F(Rename, RenamesReachEveryRowAndCopyBelowTheItem)
{
    struct Case {
        const char* what;
        int type;
        QVariantList item;
        QString name;
        QVariantList renamedPath;
        QStringList placesAfter;
        QStringList changed;
    };
    const QStringList in1{"1:%1@0", "2:%1@1", "3:%1@2", "4:%1@3", "5:%1@4"};
    const auto area1 = [&](const QString& place) {
        QStringList out;
        for (const QString& p : in1)
            out << p.arg(place);
        return out;
    };
    const Case cases[] = {
        {"factory",
         ItemFactory,
         {"Factory"},
         "Plant",
         {"Plant"},
         area1("Plant/Line 1/Area 1") + QStringList{"6:Plant/Line 2/Area 2@0", "7:Plant/Line 2/Area 2@1"},
         {"-Factory", "-Factory/Line 1", "-Factory/Line 2", "-Factory/Line 1/Area 1", "-Factory/Line 1/Area 3",
          "-Factory/Line 2/Area 2", "+Plant", "+Plant/Line 1", "+Plant/Line 2", "+Plant/Line 1/Area 1",
          "+Plant/Line 1/Area 3", "+Plant/Line 2/Area 2"}},
        {"assembly line of the same name as another factory's",
         ItemAssemblyLine,
         {"Factory", "Line 1"},
         "Press",
         {"Factory", "Press"},
         area1("Factory/Press/Area 1") + QStringList{"6:Factory/Line 2/Area 2@0", "7:Factory/Line 2/Area 2@1"},
         {"-Factory/Line 1", "-Factory/Line 1/Area 1", "-Factory/Line 1/Area 3", "+Factory/Press",
          "+Factory/Press/Area 1", "+Factory/Press/Area 3"}},
        {"working area",
         ItemWorkingArea,
         {"Factory", "Line 1", "Area 1"},
         "Cell",
         {"Factory", "Line 1", "Cell"},
         area1("Factory/Line 1/Cell") + QStringList{"6:Factory/Line 2/Area 2@0", "7:Factory/Line 2/Area 2@1"},
         {"-Factory/Line 1/Area 1", "+Factory/Line 1/Cell"}},
    };
    for (const Case& c : cases) {
        open();
        const QStringList before = hierarchy();
        QSignalSpy renamed(m_tree.get(), &ControllersTree::itemNameChange);
        EXPECT_TRUE(m_tree->setData(at(c.type, c.item), c.name, Qt::EditRole)) << c.what;
        QStringList expected = before;
        for (const QString& change : c.changed) {
            if (change.startsWith('-'))
                expected.removeOne(change.mid(1));
            else
                expected << change.mid(1);
        }
        expected.sort();
        EXPECT_EQ(hierarchy(), expected) << c.what;
        EXPECT_EQ(hierarchy(*m_tree), expected) << c.what;
        EXPECT_EQ(places(), c.placesAfter) << c.what;
        EXPECT_EQ(places(*m_tree), c.placesAfter) << c.what;
        ASSERT_EQ(renamed.count(), 1) << c.what;
        EXPECT_EQ(renamed.at(0).at(0).toInt(), c.type);
        EXPECT_EQ(renamed.at(0).at(1).toList(), c.item) << c.what;
        EXPECT_EQ(renamed.at(0).at(2).toString(), c.name);
        const QModelIndex now = at(c.type, c.renamedPath);
        ASSERT_TRUE(now.isValid()) << c.what;
        EXPECT_EQ(m_tree->data(now, Qt::DisplayRole).toString(), c.name) << c.what;
        // The other factory's line and area of the same names are untouched.
        EXPECT_TRUE(at(ItemWorkingArea, {"Other", "Line 1", "Area 1"}).isValid()) << c.what;
    }
}

// Edits with nothing to do are accepted and change nothing; a kind that has no name of its own, a refusal of
// the database and an item whose row is gone are refused, with file and tree unchanged and no signal. A rename the
// file refused is told in a box (the name shown goes back to the stored one), as after a wait for another program.
TEST_F(Rename, EditsThatCannotBeMadeChangeNothing)
{
    struct Case {
        const char* what;
        QStringList statements;
        int type;
        QVariantList item;
        QVariant value;
        int role;
        bool result;
    };
    const Case cases[] = {
        {"an empty name", {}, ItemWorkingArea, {"Factory", "Line 1", "Area 1"}, QString(), Qt::EditRole, true},
        {"another role", {}, ItemFactory, {"Factory"}, "Plant", Qt::DisplayRole, true},
        {"an invalid value", {}, ItemFactory, {"Factory"}, QVariant(), Qt::EditRole, true},
        {"a controller", {}, ItemController, {}, "Renamed", Qt::EditRole, false},
        {"a refusal at the controllers (last statement)",
         {"CREATE TRIGGER refuse BEFORE UPDATE OF ctrl_factory ON Controllers_table WHEN NEW.ctrl_factory = 'Plant'"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         ItemFactory,
         {"Factory"},
         "Plant",
         Qt::EditRole,
         false},
        {"a name the database already holds there",
         {"CREATE UNIQUE INDEX one_area ON WorkingArea_table"
          " (wka_factory, wka_assemblyLine, wka_name)"},
         ItemWorkingArea,
         {"Factory", "Line 1", "Area 1"},
         "Area 3",
         Qt::EditRole,
         false},
        {"a line whose row is gone", {}, ItemAssemblyLine, {"Factory", "Line 2"}, "Press", Qt::EditRole, false},
    };
    for (const Case& c : cases) {
        open(c.statements);
        const QModelIndex index = c.type == ItemController ? controller(3) : at(c.type, c.item);
        ASSERT_TRUE(index.isValid()) << c.what;
        if (QString(c.what).contains("row is gone"))
            apptest::runSql(defaultPath(), {"DELETE FROM AssemblyLine_table WHERE as_name = 'Line 2'"});
        const QStringList hierarchyBefore = hierarchy();
        const QStringList placesBefore = places();
        const QStringList memoryHierarchy = hierarchy(*m_tree);
        const QStringList memoryPlaces = places(*m_tree);
        const QStringList names = texts(column("SELECT ctrl_name FROM Controllers_table ORDER BY 1"));
        QSignalSpy renamed(m_tree.get(), &ControllersTree::itemNameChange);
        criticalsTold();
        EXPECT_EQ(m_tree->setData(index, c.value, c.role), c.result) << c.what;
        // A controller is no place: nothing was asked of the file.
        const bool written = !c.result && c.type != ItemController;
        EXPECT_EQ(criticalsTold(), written ? QStringList{editFailed()} : QStringList()) << c.what;
        EXPECT_EQ(hierarchy(), hierarchyBefore) << c.what;
        EXPECT_EQ(places(), placesBefore) << c.what;
        EXPECT_EQ(texts(column("SELECT ctrl_name FROM Controllers_table ORDER BY 1")), names) << c.what;
        EXPECT_EQ(hierarchy(*m_tree), memoryHierarchy) << c.what;
        EXPECT_EQ(places(*m_tree), memoryPlaces) << c.what;
        EXPECT_EQ(renamed.count(), 0) << c.what;
    }
}

// Two trees on one database, the second following the first through Datas as a panel does: moves and
// renames made in the first are repeated in the second's memory, which ends as the first and as a tree built
// anew from the database; the second tree never writes the database itself.
TEST_F(Rename, ASecondTreeFollowsMovesAndRenamesThroughTheRelay)
{
    ControllersTree second(true);
    Datas* datas = Datas::getInstance();
    QObject::connect(datas, &Datas::controllerTreeItemMoved, &second,
                     [&second](int type, QVariantList oldPath, QVariantList newPath, ControllersTree* model) {
                         if (model != &second)
                             second.moveItem(type, oldPath, newPath);
                     });
    QObject::connect(datas, &Datas::controllerTreeItemNameChange, &second,
                     [&second](int type, QVariantList oldPath, QString name, ControllersTree* model) {
                         if (model != &second)
                             second.changeItemName(type, oldPath, name);
                     });
    QSignalSpy secondMoved(&second, &ControllersTree::itemMoved);
    QSignalSpy secondRenamed(&second, &ControllersTree::itemNameChange);
    struct Step {
        const char* what;
        std::function<bool()> edit;
    };
    const Step steps[] = {
        {"controller down in its area", [&] { return drop({controller(2)}, 3, at(ItemWorkingArea, kArea1)); }},
        {"controller into another area", [&] { return drop({controller(4)}, 1, at(ItemWorkingArea, kArea2)); }},
        {"controller onto an area item", [&] { return drop({controller(7)}, -1, at(ItemWorkingArea, kArea1)); }},
        {"line renamed",
         [&] {
             return m_tree->setData(at(ItemAssemblyLine, {"Factory", "Line 2"}), "Press");
         }},
        {"area moved to the other factory",
         [&] {
             return drop({at(ItemWorkingArea, {"Factory", "Press", "Area 2"})}, -1,
                         at(ItemAssemblyLine, {"Other", "Line 1"}));
         }},
        {"factory renamed", [&] { return m_tree->setData(at(ItemFactory, {"Other"}), "Plant"); }},
        {"line renamed in the renamed factory",
         [&] {
             return m_tree->setData(at(ItemAssemblyLine, {"Plant", "Line 1"}), "Weld");
         }},
        {"line moved back to the first factory",
         [&] {
             return drop({at(ItemAssemblyLine, {"Plant", "Weld"})}, -1, at(ItemFactory, {"Factory"}));
         }},
        {"controller up in the moved line's area",
         [&] {
             return drop({controller(4)}, 0, at(ItemWorkingArea, {"Factory", "Weld", "Area 2"}));
         }},
        {"area renamed",
         [&] {
             return m_tree->setData(at(ItemWorkingArea, {"Factory", "Weld", "Area 2"}), "Cell");
         }},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.edit()) << step.what;
        ControllersTree rebuilt(true);
        EXPECT_EQ(places(*m_tree), places()) << step.what;
        EXPECT_EQ(places(second), places()) << step.what;
        EXPECT_EQ(places(rebuilt), places()) << step.what;
        EXPECT_EQ(hierarchy(second), hierarchy(*m_tree)) << step.what;
        EXPECT_EQ(hierarchy(second), hierarchy()) << step.what;
        for (const QVariantList& area :
             {kArea1, kArea2, QVariantList{"Factory", "Press", "Area 2"}, QVariantList{"Other", "Line 1", "Area 2"},
              QVariantList{"Plant", "Line 1", "Area 2"}, QVariantList{"Factory", "Weld", "Area 2"},
              QVariantList{"Factory", "Weld", "Cell"}}) {
            EXPECT_EQ(shown(second, area), shown(*m_tree, area)) << step.what;
            EXPECT_EQ(shown(rebuilt, area), shown(*m_tree, area)) << step.what;
        }
    }
    EXPECT_EQ(secondMoved.count(), 0);
    EXPECT_EQ(secondRenamed.count(), 0);

    // An item the second tree does not have: a warning, no change.
    const QStringList before = places(second);
    LogCapture log;
    second.changeItemName(ItemFactory, {"Nowhere"}, "X");
    second.moveItem(ItemController, {"Nowhere", "L", "A", 1}, {"Factory", "Weld", "Cell", 0});
    EXPECT_EQ(QString::fromStdString(log.text()).count("pItem is NULL"), 2) << log.text();
    EXPECT_EQ(places(second), before);
    // A new parent it does not have: nothing, quietly.
    LogCapture quiet;
    const FilteredTreeItem* one = second.FilteredTreeModel::findItem(
        {{ControllersTree::kItemTypeKey, int(ItemController)}, {QStringLiteral("Controller_Identifier"), 1}});
    ASSERT_TRUE(one);
    second.moveItem(ItemController, ControllersTree::getItemPath(one), {"Nowhere", "L", "A", 0});
    EXPECT_EQ(quiet.text().find("pItem is NULL"), std::string::npos);
    EXPECT_EQ(places(second), before);
}

// The panel's alphabetical sort stores each controller's new row as its display order through the callback's
// display-order writer (a failing row is logged and the others still written); the mirror callback and a null
// item touch no database.
TEST_F(Rename, TheSortStoresTheNewRowsAsDisplayOrders)
{
    ControllerDisplayOrderWriter writer;
    QString error;
    ASSERT_TRUE(writer.prepare(error)) << error.toStdString();
    apptest::runSql(defaultPath(), {"CREATE TRIGGER refuse BEFORE UPDATE OF ctrl_displayOrder ON Controllers_table"
                                    " WHEN NEW.ctrl_uniqueIdentifier = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    auto* sorter = new TreeSort();
    sTreeSortLevel level;
    level.keys = QStringList{QStringLiteral("Name")};
    level.ascending = QList<bool>{true};
    level.callback = sortControllerCallBack;
    level.callbackData = QVariant::fromValue<ControllerDisplayOrderWriter*>(&writer);
    sorter->setLevel(3, level);
    m_tree->setSorter(sorter);
    {
        LogCapture log;
        m_tree->sort();
        EXPECT_NE(log.text().find("SQL Error"), std::string::npos) << log.text();
    }
    EXPECT_EQ(writer.failures(), 1);
    Datas::getInstance()->getDataBase()->commit();
    // Names E to A: the area now lists 5, 4, 3, 2, 1; 3 kept its stored order 2, which is also its new row.
    EXPECT_EQ(shown(*m_tree, kArea1), (QStringList{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(places().mid(0, 5),
              (QStringList{"1:Factory/Line 1/Area 1@4", "2:Factory/Line 1/Area 1@3", "3:Factory/Line 1/Area 1@2",
                           "4:Factory/Line 1/Area 1@1", "5:Factory/Line 1/Area 1@0"}));
    EXPECT_EQ(places(*m_tree), places());

    // Another panel repeating the sort: memory only.
    ControllersTree second(true);
    const QStringList stored = places();
    FilteredTreeItem* area = second.findItem(selected(ItemWorkingArea, kArea1));
    ASSERT_TRUE(area);
    for (int row = 0; row < area->m_childItems.size(); ++row)
        sortControllerFromOtherTreeCallBack(area->m_childItems.at(row), 10 + row, QVariant());
    sortControllerCallBack(nullptr, 0, QVariant::fromValue<ControllerDisplayOrderWriter*>(nullptr));
    sortControllerFromOtherTreeCallBack(nullptr, 0, QVariant());
    EXPECT_EQ(places(), stored);
    EXPECT_EQ(places(second).mid(0, 5),
              (QStringList{"1:Factory/Line 1/Area 1@14", "2:Factory/Line 1/Area 1@13", "3:Factory/Line 1/Area 1@12",
                           "4:Factory/Line 1/Area 1@11", "5:Factory/Line 1/Area 1@10"}));
}

} // namespace

} // namespace controllerstreetest
