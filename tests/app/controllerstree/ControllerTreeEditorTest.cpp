// The name editor of the controllers tree view on a made results database: opened for the places only, on the
// text the tree shows, refusing the characters a name may not hold and cutting long names, and committing the
// rename into the database.
#include "ControllersTreeBuildFixture.h"
#include "ControllersTreeDragTestSupport.h"

#include "controllerstree/ControllerTreeEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace controllertreeeditortest {

namespace {

using controllerstreetest::kArea1;

// Drives the name delegate through a real, shown tree view, so opening, typing, pasting and
// closing go through Qt's own edit handling rather than direct calls. Each fixture test opens an
// editor by index, sends it keys or text, and then either cancels with Escape or commits with
// Return. A commit is checked both in the database table and in the tree. The last test needs no
// database or view and calls the delegate's methods directly with invalid indexes.
class NameEditor : public EditedTree {
protected:
    void SetUp() override
    {
        controllerstreetest::ensureApplication();
        EditedTree::SetUp();
        view = std::make_unique<QTreeView>();
        // The view does not take ownership of the delegate or of the model set next.
        view->setItemDelegate(&editor);
        view->setModel(m_tree.get());
        view->expandAll();
        view->resize(500, 600);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void TearDown() override
    {
        // The view goes before the base fixture is torn down, as it still points to that fixture's
        // model.
        view.reset();
        EditedTree::TearDown();
    }
    // The editor opened on index; null when none opened.
    QLineEdit* openEditor(const QModelIndex& index)
    {
        view->setCurrentIndex(index);
        view->edit(index);
        // The view gives the open editor as the index's widget, so a refused edit yields null
        // here.
        return qobject_cast<QLineEdit*>(view->indexWidget(index));
    }

    // Return in the editor: the view writes the text into the model and closes the editor once it runs.
    void commit(QLineEdit* field)
    {
        // The view deletes a closed editor later, from the event loop. The guarded pointer turns
        // null at that moment, so the caller's field must not be used after this returns.
        QPointer<QLineEdit> open = field;
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&open] { return !open; }, 5000));
    }

    // Declared before the view so that it is destroyed after it.
    ControllerTreeEditor editor;
    std::unique_ptr<QTreeView> view;
};

TEST_F(NameEditor, OpensForPlacesOnlyWithTheShownText)
{
    const struct Case {
        const char* what;
        QModelIndex index;
        bool editable;
    } cases[] = {
        {"factory", at(ItemFactory, {"Factory"}), true},
        {"assembly line", at(ItemAssemblyLine, {"Factory", "Line 1"}), true},
        {"working area", at(ItemWorkingArea, kArea1), true},
        {"controller", controller(1), false},
        {"tightening unit", m_tree->index(0, 0, controller(1)), false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.index.isValid()) << c.what;
        QLineEdit* field = openEditor(c.index);
        EXPECT_EQ(field != nullptr, c.editable) << c.what;
        if (!field)
            continue;
        EXPECT_EQ(field->text(), c.index.data(Qt::DisplayRole).toString()) << c.what;
        EXPECT_EQ(field->maxLength(), 100);
        EXPECT_EQ(field->parent(), view->viewport());
        // Escape drops the edit without writing to the model, so the indexes gathered above stay
        // good for the next case.
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(view->indexWidget(c.index)) << c.what;
    }
}

TEST_F(NameEditor, RefusesForbiddenCharactersAndCutsLongNames)
{
    QLineEdit* field = openEditor(at(ItemWorkingArea, kArea1));
    ASSERT_TRUE(field);
    for (const QChar forbidden : QStringLiteral("\\/:*?\"<>|&")) {
        field->setText(QStringLiteral("Cell"));
        // Puts the cursor at the end with nothing selected, so the typed character would be
        // appended.
        field->end(false);
        QTest::keyClicks(field, QString(forbidden));
        EXPECT_EQ(field->text(), QStringLiteral("Cell")) << QString(forbidden).toStdString();
    }
    // A paste is taken or refused as a whole: "s: 2" gives "Cells: 2" with its colon inside, while
    // "s 2:", which would leave a colon at the end, leaves "Cell" unchanged.
    const struct Paste {
        const char* pasted;
        const char* result;
    } pastes[] = {{"s: 2", "Cells: 2"}, {"s 2:", "Cell"}, {"<x>y", "Cell<x>y"}};
    for (const Paste& p : pastes) {
        field->setText(QStringLiteral("Cell"));
        field->end(false);
        QApplication::clipboard()->setText(QLatin1String(p.pasted));
        field->paste();
        EXPECT_EQ(field->text(), QLatin1String(p.result)) << p.pasted;
    }
    field->setText(QString(101, QLatin1Char('n')));
    EXPECT_EQ(field->text(), QString(100, QLatin1Char('n')));
    QTest::keyClick(field, Qt::Key_Escape);
}

TEST_F(NameEditor, CommitRenamesThePlaceInTheDatabase)
{
    QLineEdit* field = openEditor(at(ItemWorkingArea, kArea1));
    ASSERT_TRUE(field);
    // With the old name selected, the first typed key replaces it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Cell 1"));
    commit(field);
    // Read straight from the table: the renamed area is listed after its untouched neighbour "Area
    // 3".
    EXPECT_EQ(texts(column(QStringLiteral("SELECT wka_name FROM WorkingArea_table WHERE wka_factory = 'Factory'"
                                          " AND wka_assemblyLine = 'Line 1' ORDER BY wka_name"))),
              (QStringList{"Area 3", "Cell 1"}));
    EXPECT_TRUE(at(ItemWorkingArea, {"Factory", "Line 1", "Cell 1"}).isValid());
    // An emptied name changes nothing.
    field = openEditor(at(ItemWorkingArea, {"Factory", "Line 1", "Cell 1"}));
    ASSERT_TRUE(field);
    field->clear();
    commit(field);
    EXPECT_TRUE(at(ItemWorkingArea, {"Factory", "Line 1", "Cell 1"}).isValid());
}

TEST(NameEditorWithoutModel, OtherEditorsAndIndexesWithoutModel)
{
    controllerstreetest::ensureApplication();
    ControllerTreeEditor editor;
    QWidget parent;
    // Owned here although it has a parent; declared after the parent, it is deleted first and
    // leaves the parent's child list.
    std::unique_ptr<QWidget> made(editor.createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
    auto* field = qobject_cast<QLineEdit*>(made.get());
    ASSERT_TRUE(field);
    field->setText(QStringLiteral("kept"));
    // An invalid index has no data, so the earlier text is replaced by an empty one.
    editor.setEditorData(field, QModelIndex());
    EXPECT_TRUE(field->text().isEmpty());
    QWidget other;
    // A widget that is not a line edit must be tolerated; the call only has to return.
    editor.setEditorData(&other, QModelIndex());
    EXPECT_EQ(ControllerTreeEditor::forbiddenCharacters().size(), 10);
}

} // namespace

} // namespace controllertreeeditortest
