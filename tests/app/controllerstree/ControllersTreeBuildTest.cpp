// The controllers tree built from a made results database: the walk, the keys of every kind read back from the
// file with a connection of its own, the progression, the worker build and its handover, and the rows that
// shape spindles, tools, PSets and battery units.
#include "ControllersTreeBuildFixture.h"

#include "controllerstree/ControllersTreeBuilder.h"
#include "widgets/ControllersDBLoadingWheel.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

namespace controllerstreetest {

namespace {

using TreeBuild = MadeDatabase;

// The kinds and values of every item, in pre-order, as text: two trees built alike give the same lines.
QStringList describe(const FilteredTreeModel& model)
{
    QStringList lines;
    QList<FilteredTreeItem*> items;
    collect(model.rootItem(), items);
    for (const FilteredTreeItem* item : items) {
        QStringList keys = item->m_itemData.keys();
        keys.sort();
        QString line;
        for (const QString& key : keys)
            line += key + QLatin1Char('=') + item->m_itemData.value(key).toString() + QLatin1Char(';');
        lines << QString::number(item->m_childItems.size()) + QLatin1Char(' ') + line;
    }
    return lines;
}

QStringList texts(const QList<FilteredTreeItem*>& items, const char* key)
{
    QStringList values;
    for (const FilteredTreeItem* item : items)
        values << item->data(QLatin1String(key)).toString();
    return values;
}

QList<FilteredTreeItem*> children(const FilteredTreeItem* item)
{
    QList<FilteredTreeItem*> list;
    for (TreeItem* child : item->m_childItems)
        list << static_cast<FilteredTreeItem*>(child);
    return list;
}

TEST_F(TreeBuild, WalksFactoriesLinesAreasAndControllersWithTheRowsKeys)
{
    ControllersTree tree(true, nullptr);
    FilteredTreeItem* root = tree.rootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->data(QStringLiteral("DCT_MOT_SYSTEM")).toString(), ControllersTree::tr("DCT_MOT_SYSTEM"));
    ASSERT_EQ(root->m_childItems.size(), 1);
    FilteredTreeItem* factory = children(root).at(0);
    EXPECT_EQ(factory->data(QStringLiteral("ItemType")).toInt(), int(ItemFactory));
    EXPECT_EQ(factory->data(QStringLiteral("fact_name")).toString(), QStringLiteral("Factory"));
    EXPECT_EQ(factory->data(QStringLiteral("description")).toString(), QStringLiteral("the plant"));
    const QList<FilteredTreeItem*> lines = children(factory);
    EXPECT_EQ(texts(lines, "AssemblyLineName"), (QStringList{"Line 1", "Line 2"}));
    EXPECT_EQ(texts(lines, "as_factory"), (QStringList{"Factory", "Factory"}));
    const QList<FilteredTreeItem*> areas = children(lines.at(0));
    EXPECT_EQ(texts(areas, "wka_name"), (QStringList{"Area 1", "Area 3"}));
    EXPECT_EQ(texts(areas, "wka_assemblyLine"), (QStringList{"Line 1", "Line 1"}));
    EXPECT_EQ(texts(areas, "wka_factory"), (QStringList{"Factory", "Factory"}));
    EXPECT_EQ(texts(areas, "description"), (QStringList{"a1", "a3"}));

    // Area 1 lists controllers 1 and 4 by display order; every value is the file's, read independently.
    const QList<FilteredTreeItem*> controllers = children(areas.at(0));
    ASSERT_EQ(controllers.size(), 2);
    QStringList ids;
    for (const QVariant& id : columnOnFile(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE "
                                                          "ctrl_workingArea='Area 1' ORDER BY ctrl_displayOrder")))
        ids << id.toString();
    EXPECT_EQ(texts(controllers, "Controller_Identifier"), ids);
    const struct {
        const char* key;
        const char* column;
    } controllerKeys[] = {{"Name", "ctrl_name"},
                          {"MAC_Address", "ctrl_MAC"},
                          {"Serial_Number", "ctrl_serial"},
                          {"IP_Address", "ctrl_IP"},
                          {"ctrl_softVers", "ctrl_softVers"},
                          {"ctrl_isWorkgroup", "ctrl_isWorkgroup"},
                          {"ctrl_displayOrder", "ctrl_displayOrder"}};
    for (FilteredTreeItem* controller : controllers) {
        const QString id = controller->data(QStringLiteral("Controller_Identifier")).toString();
        for (const auto& key : controllerKeys)
            EXPECT_EQ(controller->data(QLatin1String(key.key)).toString(),
                      columnOnFile(QStringLiteral("SELECT %1 FROM Controllers_table WHERE ctrl_uniqueIdentifier=%2")
                                       .arg(QLatin1String(key.column), id))
                          .value(0)
                          .toString())
                << key.key;
        const QVariantList type = controller->data(QStringLiteral("ctrl_type")).toList();
        ASSERT_EQ(type.size(), 2);
        EXPECT_EQ(type.at(0).toInt(), 2);
        EXPECT_FALSE(type.at(1).toBool());
        EXPECT_EQ(controller->data(QStringLiteral("ctrl_factory")).toString(), QStringLiteral("Factory"));
        EXPECT_EQ(controller->data(QStringLiteral("ctrl_assemblyLine")).toString(), QStringLiteral("Line 1"));
        EXPECT_EQ(controller->data(QStringLiteral("ctrl_workingArea")).toString(), QStringLiteral("Area 1"));

        // Units 1 and 2, each with its tools folder and PSets folder, copies of the unit's values.
        const QList<FilteredTreeItem*> units = children(controller);
        EXPECT_EQ(texts(units, "TU_ID_inController"), (QStringList{"1", "2"}));
        for (FilteredTreeItem* unit : units) {
            EXPECT_EQ(unit->data(QStringLiteral("Controller_Identifier")).toString(), id);
            EXPECT_EQ(unit->data(QStringLiteral("ctrl_workingArea")).toString(), QStringLiteral("Area 1"));
            const QList<FilteredTreeItem*> folders = children(unit);
            ASSERT_EQ(folders.size(), 2);
            EXPECT_EQ(folders.at(0)->data(QStringLiteral("ItemType")).toInt(), int(ItemToolsFolder));
            EXPECT_EQ(folders.at(1)->data(QStringLiteral("ItemType")).toInt(), int(ItemPsetsFolder));
            for (FilteredTreeItem* folder : folders)
                EXPECT_EQ(folder->data(QStringLiteral("TU_Name")), unit->data(QStringLiteral("TU_Name")));
            const QString tu = unit->data(QStringLiteral("TU_ID_inController")).toString();
            // One spindle a distinct spindle number, one tool a distinct serial, as the file holds them.
            const QVariantList spindleIds = columnOnFile(
                QStringLiteral("SELECT DISTINCT ctools_spindleID FROM ControllerTool_table WHERE "
                               "ctools_cUniqueIdentifier=%1 AND ctools_tuID=%2 ORDER BY ctools_spindleID")
                    .arg(id, tu));
            const QList<FilteredTreeItem*> spindles = children(folders.at(0));
            ASSERT_EQ(spindles.size(), spindleIds.size());
            ASSERT_FALSE(spindles.isEmpty());
            for (int s = 0; s < spindles.size(); ++s) {
                EXPECT_EQ(spindles.at(s)->data(QStringLiteral("spindleID")).toInt(), spindleIds.at(s).toInt());
                EXPECT_FALSE(spindles.at(s)->data(QStringLiteral("isBT")).toBool());
                ASSERT_EQ(spindles.at(s)->m_childItems.size(), 1);
                const QList<FilteredTreeItem*> tools = children(children(spindles.at(s)).at(0));
                QStringList serials;
                for (const QVariant& serial : columnOnFile(
                         QStringLiteral("SELECT DISTINCT ctools_spindleSerial FROM ControllerTool_table WHERE "
                                        "ctools_cUniqueIdentifier=%1 AND ctools_tuID=%2 AND ctools_spindleID=%3")
                             .arg(id, tu, spindleIds.at(s).toString())))
                    serials << serial.toString();
                EXPECT_EQ(texts(tools, "spindleSerial"), serials);
                for (FilteredTreeItem* tool : tools) {
                    EXPECT_EQ(tool->data(QStringLiteral("ItemType")).toInt(), int(ItemTool));
                    EXPECT_EQ(tool->data(QStringLiteral("spindleID")),
                              spindles.at(s)->data(QStringLiteral("spindleID")));
                    // Present and empty: no kind carries the controller's MAC address and serial number.
                    EXPECT_TRUE(tool->m_itemData.contains(QStringLiteral("MAC_Address")));
                    EXPECT_TRUE(tool->data(QStringLiteral("MAC_Address")).toString().isEmpty());
                }
            }
            // One PSet number a distinct number used by the unit's results.
            const QVariantList numbers = columnOnFile(
                QStringLiteral("SELECT DISTINCT res_psetNum FROM Result_table WHERE res_cUniqueIdentifier=%1 AND "
                               "res_tuID=%2 AND res_psetGUIDFirstPart IS NOT NULL ORDER BY res_psetNum")
                    .arg(id, tu));
            const QList<FilteredTreeItem*> psetNumbers = children(folders.at(1));
            ASSERT_EQ(psetNumbers.size(), numbers.size());
            ASSERT_FALSE(psetNumbers.isEmpty());
            for (int p = 0; p < psetNumbers.size(); ++p) {
                EXPECT_EQ(psetNumbers.at(p)->data(QStringLiteral("psetID")), QVariant(numbers.at(p).toInt()));
                const QList<FilteredTreeItem*> psets = children(children(psetNumbers.at(p)).at(0));
                ASSERT_FALSE(psets.isEmpty());
                EXPECT_FALSE(psets.at(0)->data(QStringLiteral("psetName")).isNull());
                EXPECT_EQ(psets.at(0)->data(QStringLiteral("Controller_Identifier")).toString(), id);
            }
        }
    }
    // Nothing is kept open on the GUI connection: a write right after the build does not wait.
    EXPECT_TRUE(Datas::getInstance()->addFactory(QStringLiteral("Second"), QString()));
}

TEST_F(TreeBuild, ReportsEveryLevelItStartsInWalkOrder)
{
    ControllersTree tree(false, nullptr);
    QList<QPair<int, int>> steps;
    QObject::connect(&tree, &ControllersTree::sg_loadedElementsProgression, &tree,
                     [&steps](TypeEltCtrlProgression kind, int index) {
                         steps.append({int(kind), index});
                     });
    tree.setupModelData();
    // Factory, Line 1, Area 1 (controllers 1 and 4), Area 3 (controller 3), Line 2, Area 2 (controller 2).
    const QList<QPair<int, int>> expected = {{ELT_FACTORY, 0},    {ELT_ASSEMBLY_LINE, 0}, {ELT_WORKING_AREA, 0},
                                             {ELT_CONTROLLER, 0}, {ELT_CONTROLLER, 1},    {ELT_WORKING_AREA, 1},
                                             {ELT_CONTROLLER, 2}, {ELT_ASSEMBLY_LINE, 1}, {ELT_WORKING_AREA, 2},
                                             {ELT_CONTROLLER, 3}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(tree.loadedCount(ELT_CONTROLLER), 3);
    EXPECT_EQ(tree.loadedCount(ELT_ASSEMBLY_LINE), 1);
}

// A stop asked while a level reports its first element ends the walk there at every level: nothing more is
// reported and no stored count is read.
TEST_F(TreeBuild, AStopAskedAtAnyLevelEndsTheWalkAtThatElement)
{
    const QList<QPair<int, int>> walk = {
        {ELT_FACTORY, 0}, {ELT_ASSEMBLY_LINE, 0}, {ELT_WORKING_AREA, 0}, {ELT_CONTROLLER, 0}};
    for (int stopAt = 0; stopAt < walk.size(); ++stopAt) {
        ControllersTreeBuilder builder;
        QThread worker;
        builder.moveToThread(&worker);
        QList<QPair<int, int>> steps;
        QObject::connect(
            &builder, &ControllersTreeBuilder::sg_loadedElementsProgression, &builder,
            [&steps, &walk, stopAt](TypeEltCtrlProgression kind, int index) {
                steps.append({int(kind), index});
                if (int(kind) == walk.at(stopAt).first)
                    QThread::currentThread()->requestInterruption();
            },
            Qt::DirectConnection);
        QEventLoop loop;
        QObject::connect(&builder, &ControllersTreeBuilder::sg_built, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QThread* gui = QThread::currentThread();
        QObject::connect(&worker, &QThread::started, &builder, [&builder, gui] { builder.buildFor(gui); });
        worker.start();
        loop.exec();
        worker.quit();
        ASSERT_TRUE(worker.wait(20000));
        EXPECT_EQ(steps, walk.mid(0, stopAt + 1)) << stopAt;
        EXPECT_EQ(builder.storedControllerCount(), 0) << stopAt;
        delete builder.takeRoot();
    }
}

TEST_F(TreeBuild, AWorkerBuildsOnItsOwnThreadAndHandsTheSameTreeOverQueued)
{
    ControllersTree inPlace(true, nullptr);
    ControllersTree tree(false, nullptr);
    QList<QThread*> progressThreads;
    int progressCount = 0;
    QObject::connect(&tree, &ControllersTree::sg_loadedElementsProgression, &tree, [&](TypeEltCtrlProgression, int) {
        progressThreads.append(QThread::currentThread());
        ++progressCount;
    });
    QSignalSpy reset(&tree, &QAbstractItemModel::modelReset);
    QSignalSpy built(&tree, &ControllersTree::sg_modelBuilt);
    tree.startModelBuild();
    EXPECT_TRUE(tree.isBuilding());
    // Queued: nothing has arrived before the event loop runs.
    EXPECT_EQ(progressCount, 0);
    ASSERT_TRUE(built.wait(20000));
    EXPECT_FALSE(tree.isBuilding());
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(progressCount, 10);
    for (QThread* thread : progressThreads)
        EXPECT_EQ(thread, QThread::currentThread());
    EXPECT_EQ(describe(tree), describe(inPlace));
    EXPECT_EQ(tree.rowCount(), 1);
    EXPECT_EQ(tree.rootItem()->data(QStringLiteral("DCT_MOT_SYSTEM")).toString(),
              ControllersTree::tr("DCT_MOT_SYSTEM"));
    // The items now belong to the GUI thread, so that the views and edits may use them.
    QList<FilteredTreeItem*> items;
    collect(tree.rootItem(), items);
    EXPECT_EQ(tree.rootItem()->thread(), QThread::currentThread());
    for (FilteredTreeItem* item : items)
        ASSERT_EQ(item->thread(), QThread::currentThread());
    EXPECT_EQ(tree.loadedCount(ELT_CONTROLLER), 3);

    // A rebuild replaces the items, and a tree dropped while its worker runs waits for it and frees its items.
    tree.startModelBuild();
    ASSERT_TRUE(built.wait(20000));
    EXPECT_EQ(describe(tree), describe(inPlace));
    auto* dropped = new ControllersTree(false, nullptr);
    dropped->startModelBuild();
    delete dropped;
}

TEST_F(TreeBuild, TheWorkerReadsOverAConnectionOfItsOwn)
{
    // A factory written on the GUI thread's connection and not committed: only that connection sees it.
    QSqlDatabase* gui = Datas::getInstance()->getDataBase();
    ASSERT_TRUE(gui->transaction());
    QSqlQuery insert(*gui);
    ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO Factory_table VALUES ('Pending', '')")));
    ControllersTree inPlace(true, nullptr);
    EXPECT_EQ(inPlace.rowCount(), 2);
    ControllersTree tree(false, nullptr);
    QSignalSpy built(&tree, &ControllersTree::sg_modelBuilt);
    tree.startModelBuild();
    ASSERT_TRUE(built.wait(20000));
    EXPECT_EQ(tree.rowCount(), 1);
    EXPECT_EQ(tree.data(tree.index(0, 0)).toString(), QStringLiteral("Factory"));
    EXPECT_TRUE(gui->rollback());
}

TEST_F(TreeBuild, TheLoadingWheelCountsWhatTheWorkerReports)
{
    ControllersDBLoadingWheel wheel;
    ControllersTree tree(false, nullptr);
    QObject::connect(&tree, &ControllersTree::sg_loadedElementsProgression, &wheel,
                     &ControllersDBLoadingWheel::onLoadedElementsProgression);
    QSignalSpy built(&tree, &ControllersTree::sg_modelBuilt);
    tree.startModelBuild();
    ASSERT_TRUE(built.wait(20000));
    // The wheel counts from the running indexes: one factory, two lines, three areas, four controllers.
    EXPECT_EQ(wheel.loadedCount(ELT_FACTORY), 1);
    EXPECT_EQ(wheel.loadedCount(ELT_ASSEMBLY_LINE), 2);
    EXPECT_EQ(wheel.loadedCount(ELT_WORKING_AREA), 3);
    EXPECT_EQ(wheel.loadedCount(ELT_CONTROLLER), 4);
}

TEST_F(TreeBuild, RowsShapeSpindlesToolsPsetsAndBatteryUnits)
{
    // A controller of its own in Area 2 (id 900) with units 49 and 50, and one of type 50 (id 901) whose unit is
    // not shown; both share display order 7 with a third (902), so database order holds among them.
    QStringList statements = {
        QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                       "ctrl_workingArea, ctrl_name, ctrl_type, ctrl_displayOrder) VALUES "
                       "(900, 'Factory', 'Line 2', 'Area 2', 'C900', 2, 7), "
                       "(901, 'Factory', 'Line 2', 'Area 2', 'C901', 50, 7), "
                       "(902, 'Factory', 'Line 2', 'Area 2', 'C902', 51, 7)"),
        QStringLiteral("INSERT INTO TighteningUnits_table VALUES (900, 49, 'U49'), (900, 50, 'U50'), (901, 1, 'x'), "
                       "(902, 1, 'y')"),
        QStringLiteral("INSERT INTO ControllerTool_table VALUES (900, 49, 0, 'A'), (900, 49, 0, 'B'), "
                       "(900, 49, 1, 'C'), (900, 50, -1, 'Z')"),
        // Number 3 under two GUIDs (the later PSet date second), number -1 twice, a null GUID, a PSet without row.
        QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                       "res_cUniqueIdentifier, res_tuID, res_psetGUIDFirstPart, res_psetGUIDSecondPart, res_psetNum, "
                       "res_date, res_type) VALUES "
                       "('r1', '1', 1, 900, 49, 'p3b', '2', 3, '2026-01-01T08:00:00', 1), "
                       "('r2', '1', 2, 900, 49, 'p3a', '1', 3, '2026-01-01T09:00:00', 1), "
                       "('r3', '1', 3, 900, 49, 'rr', '1', -1, '2026-01-01T10:00:00', 2), "
                       "('r4', '1', 4, 900, 49, 'rr2', '1', -1, '2026-01-01T11:00:00', 2), "
                       "('r5', '1', 5, 900, 49, NULL, '1', 8, '2026-01-01T12:00:00', 1), "
                       "('r6', '1', 6, 900, 49, 'p9', '1', 9, '2026-01-01T13:00:00', 1)"),
        QStringLiteral("INSERT INTO PsetInfo_table (Pset_GUIDFirstPart, Pset_GUIDSecondPart, Pset_name, Pset_version, "
                       "Pset_nbStep, Pset_date) VALUES ('p3a', '1', 'early', '1', 2, '2025-01-01T00:00:00'), "
                       "('p3b', '2', 'late', '2', 3, '2025-06-01T00:00:00')")};
    sqlOnFile(statements);
    ControllersTree tree(true, nullptr);
    FilteredTreeItem* area2 = itemAt(tree, {0, 1, 0});
    ASSERT_NE(area2, nullptr);
    ASSERT_EQ(area2->data(QStringLiteral("wka_name")).toString(), QStringLiteral("Area 2"));
    const QList<FilteredTreeItem*> controllers = children(area2);
    ASSERT_EQ(controllers.size(), 4);
    EXPECT_EQ(texts(controllers, "Name").mid(1), (QStringList{"C900", "C901", "C902"}));
    EXPECT_TRUE(controllers.at(2)->m_childItems.isEmpty());
    EXPECT_TRUE(controllers.at(3)->m_childItems.isEmpty());

    const QList<FilteredTreeItem*> units = children(controllers.at(1));
    ASSERT_EQ(units.size(), 2);
    // Unit 49: spindle 0 with tools A and B, spindle 1 with C; not battery tools.
    const QList<FilteredTreeItem*> spindles = children(children(units.at(0)).at(0));
    ASSERT_EQ(spindles.size(), 2);
    EXPECT_EQ(texts(children(children(spindles.at(0)).at(0)), "spindleSerial"), (QStringList{"A", "B"}));
    EXPECT_EQ(texts(children(children(spindles.at(1)).at(0)), "spindleSerial"), (QStringList{"C"}));
    EXPECT_FALSE(spindles.at(0)->data(QStringLiteral("isBT")).toBool());
    EXPECT_FALSE(children(children(spindles.at(0)).at(0)).at(0)->data(QStringLiteral("isBT")).toBool());
    // Unit 50: battery; a spindle numbered -1 still opens its spindle item.
    const QList<FilteredTreeItem*> battery = children(children(units.at(1)).at(0));
    ASSERT_EQ(battery.size(), 1);
    EXPECT_EQ(battery.at(0)->data(QStringLiteral("spindleID")).toInt(), -1);
    EXPECT_TRUE(battery.at(0)->data(QStringLiteral("isBT")).toBool());
    EXPECT_TRUE(children(children(battery.at(0)).at(0)).at(0)->data(QStringLiteral("isBT")).toBool());

    // PSets of unit 49: -1 alone and childless, 3 with its history of two PSets by PSet date, 9 without info;
    // the null GUID adds nothing, not even number 8.
    const QList<FilteredTreeItem*> numbers = children(children(units.at(0)).at(1));
    QStringList ids;
    for (FilteredTreeItem* number : numbers)
        ids << number->data(QStringLiteral("psetID")).toString();
    EXPECT_EQ(ids, (QStringList{"-1", "3", "9"}));
    EXPECT_TRUE(numbers.at(0)->m_childItems.isEmpty());
    const QList<FilteredTreeItem*> threes = children(children(numbers.at(1)).at(0));
    EXPECT_EQ(texts(threes, "psetName"), (QStringList{"early", "late"}));
    EXPECT_EQ(texts(threes, "psetIDGUID1"), (QStringList{"p3a", "p3b"}));
    EXPECT_EQ(texts(threes, "psetVers"), (QStringList{"1", "2"}));
    const QList<FilteredTreeItem*> nine = children(children(numbers.at(2)).at(0));
    ASSERT_EQ(nine.size(), 1);
    for (const char* key : {"psetName", "psetVers", "psetNbStep", "psetDate"})
        EXPECT_TRUE(nine.at(0)->data(QLatin1String(key)).isNull()) << key;
}

TEST_F(TreeBuild, ALevelThatFailsForOneParentLeavesItChildlessAndTheWalkGoesOn)
{
    // The lines become a view whose reading fails (malformed JSON) for the rows of factory "Bad" only.
    sqlOnFile({QStringLiteral("INSERT INTO Factory_table VALUES ('Bad', ''), ('Good', '')"),
               QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Bad', 'B1', ''), ('Good', 'G1', '')"),
               QStringLiteral("ALTER TABLE AssemblyLine_table RENAME TO lines_kept"),
               QStringLiteral("CREATE VIEW AssemblyLine_table AS SELECT as_factory, as_name, as_description FROM "
                              "lines_kept WHERE CASE WHEN as_factory = 'Bad' THEN json('not json') ELSE 1 END")});
    ControllersTree tree(true, nullptr);
    const QList<FilteredTreeItem*> factories = children(tree.rootItem());
    ASSERT_EQ(texts(factories, "fact_name"), (QStringList{"Factory", "Bad", "Good"}));
    EXPECT_EQ(texts(children(factories.at(0)), "AssemblyLineName"), (QStringList{"Line 1", "Line 2"}));
    EXPECT_TRUE(factories.at(1)->m_childItems.isEmpty());
    EXPECT_EQ(texts(children(factories.at(2)), "AssemblyLineName"), (QStringList{"G1"}));
}

// Beside the tree, the build counts what the panel's actions follow: every stored controller, placed in a listed
// area or not (the tree shows the placed ones), and whether a working area is stored. A copy of the tree takes the
// counts, an area added in memory marks them.
TEST_F(TreeBuild, CountsTheStoredControllersAndWorkingAreasBesideTheTree)
{
    const struct {
        const char* name;
        QStringList statements;
        int shownControllers;
        int storedControllers;
        bool workingAreas;
    } cases[] = {
        {"as made", {}, 4, 4, true},
        {"a controller in an area not listed",
         {QStringLiteral("UPDATE Controllers_table SET ctrl_workingArea = 'Unlisted' WHERE rowid = "
                         "(SELECT MIN(rowid) FROM Controllers_table)")},
         3,
         4,
         true},
        {"no controller table",
         {QStringLiteral("ALTER TABLE Controllers_table RENAME TO Controllers_gone")},
         0,
         0,
         true},
        {"no area listed",
         {QStringLiteral("ALTER TABLE Controllers_gone RENAME TO Controllers_table"),
          QStringLiteral("DELETE FROM WorkingArea_table")},
         0,
         4,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sqlOnFile(c.statements);
        ControllersTree inPlace(true, nullptr);
        ControllersTree tree(false, nullptr);
        QSignalSpy built(&tree, &ControllersTree::sg_modelBuilt);
        tree.startModelBuild();
        ASSERT_TRUE(built.wait(20000));
        for (const ControllersTree* counted : {&tree, &inPlace}) {
            EXPECT_EQ(counted->loadedCount(ELT_CONTROLLER) + 1, c.shownControllers);
            EXPECT_EQ(counted->storedControllerCount(), c.storedControllers);
            EXPECT_EQ(counted->hasStoredWorkingAreas(), c.workingAreas);
        }
        ControllersTree copy(&tree);
        EXPECT_EQ(copy.storedControllerCount(), c.storedControllers);
        EXPECT_EQ(copy.hasStoredWorkingAreas(), c.workingAreas);
        copy.addWorkingArea(QStringLiteral("New area"), {QStringLiteral("Factory"), QStringLiteral("Line 1")});
        EXPECT_TRUE(copy.hasStoredWorkingAreas());
    }
    EXPECT_EQ(ControllersTree(false, nullptr).storedControllerCount(), 0);
    EXPECT_FALSE(ControllersTree(false, nullptr).hasStoredWorkingAreas());
}

// A file loaded while a worker builds (here after its first factory, on the GUI thread) does not take the build's
// connection from under it: the statements it keeps stay valid, and the counts come from the file of the tree.
TEST_F(TreeBuild, AFileLoadedDuringAWorkerBuildLeavesItOnTheFileItBeganWith)
{
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    ControllersTreeBuilder builder;
    QThread worker;
    builder.moveToThread(&worker);
    QThread* gui = QThread::currentThread();
    bool switched = false;
    QObject::connect(
        &builder, &ControllersTreeBuilder::sg_loadedElementsProgression, &builder,
        [&](TypeEltCtrlProgression, int) {
            if (switched)
                return;
            switched = true;
            QMetaObject::invokeMethod(
                qApp, [&] { Datas::getInstance()->openDataBase(other); }, Qt::BlockingQueuedConnection);
        },
        Qt::DirectConnection);
    QEventLoop loop;
    QObject::connect(&builder, &ControllersTreeBuilder::sg_built, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QObject::connect(&worker, &QThread::started, &builder, [&builder, gui] { builder.buildFor(gui); });
    worker.start();
    loop.exec();
    worker.quit();
    ASSERT_TRUE(worker.wait(20000));
    ASSERT_TRUE(switched);
    EXPECT_EQ(file(), other);
    std::unique_ptr<FilteredTreeItem> root(builder.takeRoot());
    ASSERT_EQ(children(root.get()).size(), 1);
    EXPECT_EQ(texts(children(root.get()), "fact_name"), QStringList{QStringLiteral("Factory")});
    EXPECT_EQ(builder.loadedCount(ELT_CONTROLLER), 3);
    EXPECT_EQ(builder.storedControllerCount(), 4);
    EXPECT_TRUE(builder.hasStoredWorkingAreas());
}

// The same for a tree built in place on the GUI thread: a file loaded on the loading thread during the build (after
// its first factory) leaves the GUI thread's connection, its statements and the counts on the file of the tree.
TEST_F(TreeBuild, AFileLoadedDuringABuildInPlaceLeavesItOnTheFileItBeganWith)
{
    const QString other = m_folder.file(QStringLiteral("other.db"));
    apptest::copyTemplate(other);
    ControllersTree tree(false, nullptr);
    bool switched = false;
    QObject::connect(&tree, &ControllersTree::sg_loadedElementsProgression, &tree, [&](TypeEltCtrlProgression, int) {
        if (!switched) {
            switched = true;
            loadMeanwhile(other);
        }
    });
    tree.setupModelData();
    ASSERT_TRUE(switched);
    EXPECT_EQ(file(), other);
    EXPECT_EQ(texts(children(tree.rootItem()), "fact_name"), QStringList{QStringLiteral("Factory")});
    EXPECT_EQ(tree.loadedCount(ELT_CONTROLLER), 3);
    EXPECT_EQ(tree.storedControllerCount(), 4);
    EXPECT_TRUE(tree.hasStoredWorkingAreas());
    // Let go, the GUI thread's connection goes over to the file loaded at its next request.
    EXPECT_EQ(Datas::getInstance()->controllerCount(), 0);
}

TEST_F(TreeBuild, AnEmptyOrUnreadableFactoryTableLeavesTheRootAlone)
{
    const QStringList cases[] = {{QStringLiteral("DELETE FROM Factory_table")},
                                 {QStringLiteral("DROP TABLE Factory_table")}};
    for (const QStringList& statements : cases) {
        sqlOnFile(statements);
        ControllersTree tree(false, nullptr);
        QSignalSpy progress(&tree, &ControllersTree::sg_loadedElementsProgression);
        tree.setupModelData();
        ASSERT_NE(tree.rootItem(), nullptr) << statements.at(0).toStdString();
        EXPECT_TRUE(tree.rootItem()->m_childItems.isEmpty());
        EXPECT_EQ(tree.rootItem()->data(QStringLiteral("DCT_MOT_SYSTEM")).toString(),
                  ControllersTree::tr("DCT_MOT_SYSTEM"));
        EXPECT_EQ(progress.count(), 0);
        EXPECT_EQ(tree.rowCount(), 0);
    }
}

} // namespace

} // namespace controllerstreetest
