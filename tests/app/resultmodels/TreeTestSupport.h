// What the item tree tests share: one QApplication for the program, trees written as text ("a(b,c(d))": each
// name an item whose "TreeItemName" is the name), dumps of the full and of the visible children in the same
// form, models that take a built tree, and a model checker that collects what QAbstractItemModelTester finds.
#pragma once

#include "ResultModelsTestApplication.h"

#include "resultmodels/FilteredTreeItem.h"
#include "resultmodels/FilteredTreeModel.h"
#include "resultmodels/TreeItem.h"
#include "resultmodels/TreeModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QStringList>

#include <memory>

namespace treetest {

inline void ensureApplication()
{
    resultmodelstest::ensureApplication();
    // So that signal spies take the layout change signals.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

inline const QString& nameKey()
{
    static const QString key = QStringLiteral("TreeItemName");
    return key;
}

template <typename Item>
void buildChildren(Item* parent, const QString& text, int& at)
{
    while (at < text.size() && text.at(at) != QLatin1Char(')')) {
        QString name;
        while (at < text.size() && !QStringLiteral("(),").contains(text.at(at)))
            name.append(text.at(at++));
        auto* item = new Item(parent);
        item->m_itemData.insert(nameKey(), name);
        if (at < text.size() && text.at(at) == QLatin1Char('(')) {
            ++at;
            buildChildren(item, text, at);
            ++at; // ')'
        }
        if (at < text.size() && text.at(at) == QLatin1Char(','))
            ++at;
    }
}

// Builds the children described by text under parent.
template <typename Item>
void build(Item* parent, const QString& text)
{
    int at = 0;
    buildChildren(parent, text, at);
}

template <typename Item>
Item* makeTree(const QString& text)
{
    auto* root = new Item();
    root->m_itemData.insert(nameKey(), QStringLiteral("root"));
    build(root, text);
    return root;
}

inline QString nameOf(const TreeItem* item)
{
    return item->data(nameKey()).toString();
}

// The full children of item, recursively, in the text form.
inline QString dump(const TreeItem* item)
{
    QStringList parts;
    for (const TreeItem* child : item->m_childItems)
        parts << (child->m_childItems.isEmpty() ? nameOf(child) : nameOf(child) + '(' + dump(child) + ')');
    return parts.join(',');
}

// The visible children of item, recursively.
inline QString dumpVisible(const FilteredTreeItem* item)
{
    QStringList parts;
    for (const FilteredTreeItem* child : item->filteredChildItems())
        parts << (child->filteredChildCount() == 0 ? nameOf(child) : nameOf(child) + '(' + dumpVisible(child) + ')');
    return parts.join(',');
}

// What a model shows below parent, through index/rowCount/data only, in the text form.
inline QString dumpModel(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString name = model.data(index).toString();
        parts << (model.rowCount(index) == 0 ? name : name + '(' + dumpModel(model, index) + ')');
    }
    return parts.join(',');
}

template <typename Item>
Item* named(Item* root, const QString& name)
{
    return static_cast<Item*>(root->findItem({{nameKey(), name}}));
}

// A plain tree model over a given tree.
class TakingTreeModel : public TreeModel {
public:
    explicit TakingTreeModel(TreeItem* root) { m_rootItem = root; }
    // The setData calls the model received (setAllChecked hands them on).
    QStringList setDataCalls;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        setDataCalls << QStringLiteral("%1,%2=%3/%4").arg(index.row()).arg(index.column()).arg(value.toInt()).arg(role);
        return false;
    }
};

// A filtered tree model over a given tree that shows each item's name in column 0 (as the derived models
// supply their cells).
class NamedFilteredTreeModel : public FilteredTreeModel {
public:
    explicit NamedFilteredTreeModel(FilteredTreeItem* root) { m_rootItem = root; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole || index.column() != 0)
            return QVariant();
        return getItem(index)->data(nameKey());
    }
};

// Attaches a QAbstractItemModelTester in warning mode and collects its failures instead of printing them.
class ModelCheck {
public:
    explicit ModelCheck(QAbstractItemModel* model)
    {
        failureList().clear();
        m_previous = qInstallMessageHandler(&ModelCheck::handler);
        previousHandler() = m_previous;
        m_tester = std::make_unique<QAbstractItemModelTester>(model,
                                                              QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelCheck()
    {
        m_tester.reset();
        qInstallMessageHandler(m_previous);
    }
    ModelCheck(const ModelCheck&) = delete;
    ModelCheck& operator=(const ModelCheck&) = delete;

    QString failures() const { return failureList().join('\n'); }

private:
    static QStringList& failureList()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler& previousHandler()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && context.category && qstrcmp(context.category, "qt.modeltest") == 0)
            failureList() << message;
        else if (previousHandler())
            previousHandler()(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace treetest
