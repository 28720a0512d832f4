// What the controllers tree tests share: the program's one widget application with the widgets layer's icons,
// loaded settings, the results database made by ResultsDatabaseMaker with its hierarchy rows (one factory, two
// lines, three areas; four controllers, two of them in "Area 1"), and hand-made trees for the display rules.
#pragma once

#include "DatasFixture.h"
#include "LoadedSettings.h"
#include "ResultsDatabaseMaker.h"

#include "controllerstree/ControllersTree.h"
#include "resultmodels/FilteredTreeItem.h"

#include <QApplication>
#include <QVariantMap>

#include <memory>

// The widgets layer's icons (outside any namespace: the resource's initialiser is a global function).
inline void controllersTreeTestLoadIcons()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(KelvoAnalyzerWidgets);
        return true;
    }();
    (void)loaded;
}

namespace controllerstreetest {

inline void ensureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "kelvo_controllerstree_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
    controllersTreeTestLoadIcons();
}

// Makes the widget application before any fixture: the data folders of the fixtures would otherwise make a
// core application first.
class WidgetApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ensureApplication(); }
};
inline ::testing::Environment* const kWidgetApplicationEnvironment = ::testing::AddGlobalTestEnvironment(
    new WidgetApplicationEnvironment());

// The values of an item of that kind.
inline QVariantMap kind(int type, QVariantMap values = {})
{
    values.insert(QStringLiteral("ItemType"), type);
    return values;
}

// A tree whose items a test makes by hand.
class HandTree : public ControllersTree {
public:
    FilteredTreeItem* root()
    {
        if (!m_rootItem)
            m_rootItem = new FilteredTreeItem(nullptr);
        return m_rootItem;
    }
    // A new last child of parent holding values.
    static FilteredTreeItem* add(FilteredTreeItem* parent, const QVariantMap& values)
    {
        auto* item = new FilteredTreeItem(parent);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            item->m_itemData.insert(value.key(), value.value());
        return item;
    }
    QModelIndex indexOf(FilteredTreeItem* item) const { return indexFromItem(item); }
};

// The results database of the tests: made from seed 45 with four controllers in three places of "Factory",
// each with two units (ids 1 and 2) of two tools and a few results and PSets; the hierarchy rows added.
class MadeDatabase : public DatasFixture {
protected:
    static constexpr uint32_t kSeed = 45;

    void SetUp() override
    {
        ensureApplication();
        QLocale::setDefault(QLocale::c());
        DatasFixture::SetUp();
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 4;
        sizes.places = 3;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 6);
        sizes.controller.curves = false;
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(defaultPath(), kSeed, sizes, error)) << error.toStdString();
        apptest::runSql(defaultPath(),
                        {QStringLiteral("INSERT INTO Factory_table VALUES ('Factory', 'the plant')"),
                         QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Factory', 'Line 1', 'first')"),
                         QStringLiteral("INSERT INTO AssemblyLine_table VALUES ('Factory', 'Line 2', 'second')"),
                         QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Factory', 'Line 1', 'Area 1', 'a1')"),
                         QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Factory', 'Line 2', 'Area 2', 'a2')"),
                         QStringLiteral("INSERT INTO WorkingArea_table VALUES ('Factory', 'Line 1', 'Area 3', 'a3')")});
        loaded();
        // After the database: the settings take a data folder of their own.
        m_settings = std::make_unique<apptest::LoadedSettings>();
    }
    void TearDown() override
    {
        DatasFixture::TearDown();
        m_settings.reset();
    }
    QString file() const { return Datas::getInstance()->getDatabaseLocation(); }
    void sqlOnFile(const QStringList& statements) const { apptest::runSql(file(), statements); }
    QVariantList columnOnFile(const QString& statement) const { return apptest::selectColumn(file(), statement); }

    std::unique_ptr<apptest::LoadedSettings> m_settings;
};

// The item at the path of visible rows from the root.
inline FilteredTreeItem* itemAt(const FilteredTreeModel& model, std::initializer_list<int> rows)
{
    FilteredTreeItem* item = model.rootItem();
    for (int row : rows) {
        if (!item)
            return nullptr;
        item = item->filteredChild(row);
    }
    return item;
}

// Every item below item, in pre-order.
inline void collect(FilteredTreeItem* item, QList<FilteredTreeItem*>& items)
{
    for (TreeItem* child : item->m_childItems) {
        items.append(static_cast<FilteredTreeItem*>(child));
        collect(static_cast<FilteredTreeItem*>(child), items);
    }
}

} // namespace controllerstreetest
