// What the tests of the controllers tree's edits start from: a results database made by ResultsDatabaseMaker
// (seven controllers with their tightening units), given a hierarchy of two factories with lines and areas of
// the same names, loaded through Datas, and a tree built from it. Controllers 1 to 5 stand in Factory/Line 1/
// Area 1 with orders 0 to 4, named E to A; 6 and 7 in Factory/Line 2/Area 2 with orders 0 and 1.
#pragma once

#include "DatasFixture.h"
#include "LogCapture.h"
#include "RecordingAsker.h"
#include "ResultsDatabaseMaker.h"

#include "controllerstree/ControllersTree.h"
#include "resultmodels/FilteredTreeItem.h"
#include "widgets/AppContext.h"
#include "widgets/HeldEditRetry.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace controllerstreetest {

// Names run factory, line, area, the order in which ordered() reads positions 0 to 2 and in which
// the tree's path lookups take them.
inline const QVariantList kArea1{QStringLiteral("Factory"), QStringLiteral("Line 1"), QStringLiteral("Area 1")};
inline const QVariantList kArea2{QStringLiteral("Factory"), QStringLiteral("Line 2"), QStringLiteral("Area 2")};

inline QVariantList path(std::initializer_list<QVariant> values)
{
    return QVariantList(values);
}

// Pairs an item type with its path, the key that findItem() and findIndex() take. The type is
// needed beside the names because a path alone does not say which level is meant.
inline sSelectionItem selected(int type, const QVariantList& values)
{
    sSelectionItem item;
    item.iType = type;
    item.vPath = values;
    return item;
}

} // namespace controllerstreetest

// Holds one results file, the Datas loaded from it and one tree, and gives tests two views of the
// same facts. The member forms of places() and hierarchy() read the file, the static forms read a
// tree's memory, and both write the same text. A test can therefore compare either with expected
// lists, or one with the other, after an edit that was saved or refused.
class EditedTree : public DatasFixture {
protected:
    void SetUp() override
    {
        // The asker goes in before open(), so boxes raised while loading or building are recorded
        // too. A fatal failure inside open() makes GoogleTest skip the test body, but TearDown()
        // still runs, possibly with no tree.
        DatasFixture::SetUp();
        AppContext::setUserAsker(&m_asker);
        open();
    }
    void TearDown() override
    {
        // The tree goes first, while Datas and the asker still exist. The posted events are then
        // delivered while the asker is still installed, and only after that is its pointer
        // withdrawn, since m_asker dies with this fixture.
        m_tree.reset();
        QCoreApplication::sendPostedEvents();
        AppContext::setUserAsker(nullptr);
        DatasFixture::TearDown();
    }

    // The critical boxes told since the last call, once the boxes asked for later were shown.
    QStringList criticalsTold()
    {
        // Delivers the events queued for this thread, so a box that was posted rather than shown
        // at once is in the list before it is read. Clearing the list afterwards means a second
        // call straight away returns nothing.
        QCoreApplication::sendPostedEvents();
        const QStringList told = m_asker.criticals;
        m_asker.criticals.clear();
        return told;
    }
    // The box of an edit the file refused.
    static QString editFailed()
    {
        // Built from the entry's own title and failure text, so the expectation follows a change
        // of wording there.
        return HeldEditRetry::text(HeldEditRetry::kEdit.title) + QStringLiteral(": ")
               + HeldEditRetry::text(HeldEditRetry::kEdit.failed);
    }

    // Makes the database anew (after extra statements) and builds a fresh tree on it.
    void open(const QStringList& extra = {})
    {
        // The old tree must go before the Datas it was built on, and Datas before its file is made
        // anew. If an ASSERT below returns early, m_tree stays empty.
        m_tree.reset();
        Datas::deleteInstance();
        ResultsDatabaseMaker::Sizes sizes;
        // The statements below count on ids 1 to 7: those above 5 are moved to the second area.
        sizes.controllers = 7;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 1, 2);
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(defaultPath(), 48, sizes, error)) << error.toStdString();
        apptest::runSql(
            defaultPath(),
            QStringList{QStringLiteral("INSERT INTO Factory_table VALUES ('Factory', ''), ('Other', '')"),
                        QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Factory', 'Line 1', ''),"
                                       " ('Factory', 'Line 2', ''), ('Other', 'Line 1', '')"),
                        QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Factory', 'Line 1', 'Area 1', ''),"
                                       " ('Factory', 'Line 1', 'Area 3', ''), ('Factory', 'Line 2', 'Area 2', ''),"
                                       " ('Other', 'Line 1', 'Area 1', '')"),
                        QStringLiteral("UPDATE Controllers_table SET ctrl_displayOrder = ctrl_uniqueIdentifier - 1,"
                                       " ctrl_name = char(70 - ctrl_uniqueIdentifier)"),
                        QStringLiteral("UPDATE Controllers_table SET ctrl_assemblyLine = 'Line 2', ctrl_workingArea"
                                       " = 'Area 2', ctrl_displayOrder = ctrl_uniqueIdentifier - 6"
                                       " WHERE ctrl_uniqueIdentifier > 5")}
                + extra);
        // The file has to be complete before it is loaded, and loaded before the tree is built.
        loaded();
        m_tree = std::make_unique<ControllersTree>(true);
    }

    // "id:factory/line/area@order" of every controller, by id, as the database holds them.
    QStringList places() const
    {
        return texts(column(QStringLiteral(
            "SELECT ctrl_uniqueIdentifier || ':' || ctrl_factory || '/' || ctrl_assemblyLine || '/' ||"
            " ctrl_workingArea || '@' || ctrl_displayOrder FROM Controllers_table ORDER BY ctrl_uniqueIdentifier")));
    }
    // The same from the tree's memory, with the place every tightening unit below a controller names.
    static QStringList places(const ControllersTree& tree)
    {
        // Any disagreement inside the tree is appended to the controller's text, so only a
        // consistent tree can equal the list read from the database.
        QList<FilteredTreeItem*> controllers = tree.findItems({{ControllersTree::kItemTypeKey, int(ItemController)}});
        // Compares the ids as numbers, which gives the ORDER BY of the database form whatever
        // order findItems() returns.
        std::sort(controllers.begin(), controllers.end(), [](FilteredTreeItem* a, FilteredTreeItem* b) {
            return a->data(QStringLiteral("Controller_Identifier")).toInt()
                   < b->data(QStringLiteral("Controller_Identifier")).toInt();
        });
        QStringList out;
        for (FilteredTreeItem* c : controllers) {
            const QString place = c->data(QStringLiteral("ctrl_factory")).toString() + QLatin1Char('/')
                                  + c->data(QStringLiteral("ctrl_assemblyLine")).toString() + QLatin1Char('/')
                                  + c->data(QStringLiteral("ctrl_workingArea")).toString();
            QString text = c->data(QStringLiteral("Controller_Identifier")).toString() + QLatin1Char(':') + place
                           + QLatin1Char('@') + c->data(QStringLiteral("ctrl_displayOrder")).toString();
            // Where the item hangs must be where its keys say.
            const FilteredTreeItem* area = static_cast<const FilteredTreeItem*>(c->m_parentItem);
            // The area names its place under wka_ keys of its own, so this compares two separately
            // stored copies of the place. The controller must have a parent here.
            const QString hangs = area->data(QStringLiteral("wka_factory")).toString() + QLatin1Char('/')
                                  + area->data(QStringLiteral("wka_assemblyLine")).toString() + QLatin1Char('/')
                                  + area->data(QStringLiteral("wka_name")).toString();
            if (hangs != place)
                text += QStringLiteral(" under ") + hangs;
            for (const TreeItem* unit : c->m_childItems)
                for (const char* key : {"ctrl_factory", "ctrl_assemblyLine", "ctrl_workingArea"})
                    if (unit->data(QLatin1String(key)) != c->data(QLatin1String(key)))
                        text += QStringLiteral(" unit ") + QLatin1String(key) + QLatin1Char('=')
                                + unit->data(QLatin1String(key)).toString();
            out << text;
        }
        return out;
    }
    // Every line and area with the names they carry: "factory/line" and "factory/line/area", sorted.
    QStringList hierarchy() const
    {
        // Factories are listed as well, by bare name. The number of slashes, none, one or two,
        // tells the levels apart in the one list.
        QStringList out = texts(column(QStringLiteral("SELECT as_factory || '/' || as_name FROM AssemblyLine_table")))
                          + texts(column(QStringLiteral("SELECT wka_factory || '/' || wka_assemblyLine || '/' ||"
                                                        " wka_name FROM WorkingArea_table")))
                          + texts(column(QStringLiteral("SELECT fact_name FROM Factory_table")));
        // Sorted here rather than in SQL, so that both forms use the same QString comparison.
        out.sort();
        return out;
    }
    static QStringList hierarchy(const ControllersTree& tree)
    {
        QStringList out;
        // An empty condition selects items of all kinds; those below the areas fall through to
        // default and are left out.
        for (const FilteredTreeItem* item : tree.findItems({})) {
            switch (ControllersTree::getItemType(item)) {
            case ItemFactory:
                out << item->data(QStringLiteral("fact_name")).toString();
                break;
            case ItemAssemblyLine: {
                const QString text = item->data(QStringLiteral("as_factory")).toString() + QLatin1Char('/')
                                     + item->data(QStringLiteral("AssemblyLineName")).toString();
                const QString parent = item->m_parentItem->data(QStringLiteral("fact_name")).toString();
                out << (parent == item->data(QStringLiteral("as_factory")).toString() ? text
                                                                                      : text + " under " + parent);
                break;
            }
            case ItemWorkingArea: {
                const QString text = item->data(QStringLiteral("wka_factory")).toString() + QLatin1Char('/')
                                     + item->data(QStringLiteral("wka_assemblyLine")).toString() + QLatin1Char('/')
                                     + item->data(QStringLiteral("wka_name")).toString();
                // The parent's text takes factory and line from the line item and the name from
                // the area, so one comparison covers both levels.
                const TreeItem* line = item->m_parentItem;
                const QString parent = line->data(QStringLiteral("as_factory")).toString() + QLatin1Char('/')
                                       + line->data(QStringLiteral("AssemblyLineName")).toString() + QLatin1Char('/')
                                       + item->data(QStringLiteral("wka_name")).toString();
                out << (parent == text ? text : text + " under " + parent);
                break;
            }
            default:
                break;
            }
        }
        out.sort();
        return out;
    }
    // The controllers of an area: ids in the order the tree shows them, and in the database's display order.
    static QStringList shown(const ControllersTree& tree, const QVariantList& area)
    {
        QStringList ids;
        // An area that is not found gives the same empty list as an area without visible
        // controllers.
        const FilteredTreeItem* item = tree.findItem(controllerstreetest::selected(ItemWorkingArea, area));
        if (item)
            for (const FilteredTreeItem* c : item->filteredChildItems())
                ids << c->data(QStringLiteral("Controller_Identifier")).toString();
        return ids;
    }
    QStringList ordered(const QVariantList& area) const
    {
        // On a fresh database kArea1 gives 1 to 5 and kArea2 gives 6 and 7. Controllers with equal
        // display orders have no second sort key, so their order among themselves is not fixed.
        return texts(column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table WHERE ctrl_factory='%1'"
                                           " AND ctrl_assemblyLine='%2' AND ctrl_workingArea='%3'"
                                           " ORDER BY ctrl_displayOrder")
                                .arg(area.at(0).toString(), area.at(1).toString(), area.at(2).toString())));
    }

    QModelIndex at(int type, const QVariantList& values) const
    {
        return m_tree->findIndex(controllerstreetest::selected(type, values));
    }
    QModelIndex controller(int id) const
    {
        // The base class is named to reach its search by keys and values; the tree's own
        // findItem() is called with a selection item in shown().
        const FilteredTreeItem* item = m_tree->FilteredTreeModel::findItem(
            {{ControllersTree::kItemTypeKey, int(ItemController)}, {QStringLiteral("Controller_Identifier"), id}});
        // An unknown id gives an invalid index, which Qt's models read as the root when it is
        // passed as a parent.
        return item ? m_tree->findIndex(ControllersTree::getSelectionItem(item)) : QModelIndex();
    }
    // Drags the indexes and drops them at row below parent, as the view does.
    bool drop(const QModelIndexList& dragged, int row, const QModelIndex& parent)
    {
        // mimeData() hands its object to the caller, so it is kept here until the drop has read
        // it. By Qt's convention a row of -1 means a drop on the parent itself.
        std::unique_ptr<QMimeData> mime(m_tree->mimeData(dragged));
        return m_tree->dropMimeData(mime.get(), Qt::MoveAction, row, 0, parent);
    }

    static QStringList texts(const QVariantList& values)
    {
        QStringList out;
        for (const QVariant& v : values)
            out << v.toString();
        return out;
    }

    // Empty until open() has succeeded.
    std::unique_ptr<ControllersTree> m_tree;
    // Declared after m_tree and so destroyed before it, which is one more reason for TearDown() to
    // reset the tree itself.
    RecordingAsker m_asker;
};
