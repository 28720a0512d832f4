/*
 * Checks the undo commands of the widgets: the text each kind writes, what a copy keeps, how
 * sub-commands run and die, and how undo finds its widget. A command holds the names of its widget
 * and of the parent, and undo searches the living widgets for them, then brings the tab pages
 * around the match to the front. A small command class writes its undo, redo and destruction to a
 * string list, so their order can be compared as plain text.
 */
#include "widgets/CmdCheckButton.h"
#include "widgets/CmdComboBox.h"
#include "widgets/CmdMyLineEdit.h"
#include "widgets/CmdMyRadioButton.h"
#include "widgets/CmdMySlider.h"
#include "widgets/CmdMySpinBox.h"

#include "LogCapture.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>
#include <QTabWidget>

#include <memory>

namespace undocommandstest {

using widgetstest::ensureWidgetsApplication;

// A command that notes its undo, redo and destruction in a shared journal.
class JournalCommand : public CmdUndoBase {
public:
    // The journal is not owned and has to outlive the command, whose destructor writes to it. The
    // base is initialised before the members, so it gets the name before std::move takes it away.
    JournalCommand(QString name, QStringList* journal)
        : CmdUndoBase(name), itsName(std::move(name)), itsJournal(journal)
    {
    }
    ~JournalCommand() override { *itsJournal << itsName + QStringLiteral(" deleted"); }
    void undo() override { *itsJournal << itsName + QStringLiteral(" undo"); }
    void redo() override { *itsJournal << itsName + QStringLiteral(" redo"); }
    // Built from name and journal alone, so sub-commands are not taken along. The clone writes to
    // the same journal and belongs to the caller.
    CmdUndoBase* clone() const override { return new JournalCommand(itsName, itsJournal); }

private:
    QString itsName;
    QStringList* itsJournal;
};

// A widget with its name under a parent with its own, as the commands find them again.
struct NamedWidget {
    NamedWidget(const char* parentName, const char* name)
    {
        parent.setObjectName(QLatin1String(parentName));
        widget.setObjectName(QLatin1String(name));
    }
    QWidget parent;
    // Declared after the parent because it takes its address, and so destroyed before it. In the
    // other order the parent's destructor would try to delete this member as its child.
    QWidget widget{&parent};
};

TEST(UndoCommands, EachKindOfWidgetWritesItsChangeInItsText)
{
    ensureWidgetsApplication();
    NamedWidget named("dialog", "sliderBdArchive");
    QWidget& widget = named.widget;

    CmdMySlider slider(&widget);
    slider.setValues(3, 5);
    CmdCheckButton check(&widget);
    check.setValues(false, true);
    CmdComboBox combo(&widget);
    combo.setValues(0, 12);
    CmdMyLineEdit edit(&widget);
    edit.setValues(QStringLiteral("old"), QStringLiteral("new"));
    CmdMySpinBox spin(&widget);
    spin.setValues(-4, 40);
    CmdMyRadioButton radio(&widget);
    radio.setValues(2, 1);
    // Each text reads kind[widget name] old > new; the bool values of the check button come out as
    // 0 and 1.
    const struct {
        const CmdUndoMyWidget* command;
        const char* text;
    } table[] = {
        {&slider, "Slider[sliderBdArchive] 3 > 5"},   {&check, "CheckButton[sliderBdArchive] 0 > 1"},
        {&combo, "ComboBox[sliderBdArchive] 0 > 12"}, {&edit, "Line edit[sliderBdArchive] old > new"},
        {&spin, "SpinBox[sliderBdArchive] -4 > 40"},  {&radio, "RadioButton[sliderBdArchive] 2 > 1"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(row.command->text(), QString::fromLatin1(row.text));
        EXPECT_EQ(row.command->widgetName(), QStringLiteral("sliderBdArchive"));
        EXPECT_EQ(row.command->parentName(), QStringLiteral("dialog"));
        EXPECT_EQ(row.command->id(), -1) << "commands never merge";
    }
    // A value holding a place marker is written as it is.
    edit.setValues(QStringLiteral("%1"), QStringLiteral("%2%3"));
    EXPECT_EQ(edit.text(), QStringLiteral("Line edit[sliderBdArchive] %1 > %2%3"));

    QWidget orphan;
    orphan.setObjectName(QStringLiteral("orphan"));
    const CmdMySpinBox alone(&orphan);
    EXPECT_TRUE(alone.parentName().isEmpty());
}

TEST(UndoCommands, ClonesAndCopiesKeepNamesTextAndValuesButNoSubCommands)
{
    ensureWidgetsApplication();
    NamedWidget named("page", "spin");
    QWidget& widget = named.widget;
    QStringList journal;
    CmdMySpinBox original(&widget);
    original.setValues(1, 2);
    original.addChild(new JournalCommand(QStringLiteral("child"), &journal));

    std::unique_ptr<CmdUndoBase> clone(original.clone());
    auto* copy = dynamic_cast<CmdMySpinBox*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), original.text());
    EXPECT_EQ(copy->widgetName(), QStringLiteral("spin"));
    EXPECT_EQ(copy->parentName(), QStringLiteral("page"));
    EXPECT_EQ(copy->oldValue(), 1);
    EXPECT_EQ(copy->newValue(), 2);
    // The child stays with the original, as the last check of this test confirms, so it has one
    // owner to delete it.
    EXPECT_TRUE(copy->children().isEmpty());

    // Made with no widget, so the names and text checked below can only come from the assignment.
    CmdMySpinBox assigned(nullptr);
    assigned = original;
    EXPECT_EQ(assigned.text(), QStringLiteral("SpinBox[spin] 1 > 2"));
    EXPECT_EQ(assigned.parentName(), QStringLiteral("page"));
    EXPECT_EQ(assigned.newValue(), 2);
    EXPECT_TRUE(assigned.children().isEmpty());
    EXPECT_EQ(original.children().size(), 1);
}

TEST(UndoCommands, SubCommandsRunFirstToLastAreJoinedInTheTextAndDeletedWithTheirOwner)
{
    ensureWidgetsApplication();
    QStringList journal;
    {
        // The inner block ends the commands' lives before the journal is compared for the last
        // time; the journal stands outside because their destructors write to it.
        QWidget widget;
        widget.setObjectName(QStringLiteral("combo"));
        CmdComboBox owner(&widget);
        owner.setValues(0, 1);
        // A widget command's own undo only shows its widget: its sub-commands are left alone.
        owner.addChild(new JournalCommand(QStringLiteral("first"), &journal));
        // A null child is passed over: the joined text has no gap between "first" and "second".
        owner.addChild(nullptr);
        owner.addChild(new JournalCommand(QStringLiteral("second"), &journal));
        owner.appendChildTexts();
        EXPECT_EQ(owner.text(), QStringLiteral("ComboBox[combo] 0 > 1 / first / second"));
        // Each call appends the sub-command texts again, so a caller that wants them once calls it
        // once, after the last addChild().
        owner.appendChildTexts();
        EXPECT_EQ(owner.text(), QStringLiteral("ComboBox[combo] 0 > 1 / first / second / first / second"));

        JournalCommand group(QStringLiteral("group"), &journal);
        group.addChild(new JournalCommand(QStringLiteral("a"), &journal));
        group.addChild(new JournalCommand(QStringLiteral("b"), &journal));
        // The qualified calls go past the overrides of JournalCommand to the base versions, which
        // run the children. Both run them first to last: undo does not reverse the order.
        group.CmdUndoBase::undo();
        group.CmdUndoBase::redo();
        // Leaves the children alone, like the undo of a widget command: the journal gets no "first
        // redo" or "second redo".
        owner.redo();
        EXPECT_EQ(journal, (QStringList{QStringLiteral("a undo"), QStringLiteral("b undo"), QStringLiteral("a redo"),
                                        QStringLiteral("b redo")}));
        journal.clear();
    }
    // Locals are destroyed in reverse order, so group goes before owner. A journal command's
    // destructor notes its own name before its base deletes the children in the order they were
    // added, which gives group, a, b.
    EXPECT_EQ(journal,
              (QStringList{QStringLiteral("group deleted"), QStringLiteral("a deleted"), QStringLiteral("b deleted"),
                           QStringLiteral("first deleted"), QStringLiteral("second deleted")}));
}

TEST(UndoCommands, WidgetsAreFoundByNameAndToldApartByTheirParentsName)
{
    ensureWidgetsApplication();
    QWidget left;
    left.setObjectName(QStringLiteral("left"));
    QWidget right;
    right.setObjectName(QStringLiteral("right"));
    QLabel inLeft(&left);
    inLeft.setObjectName(QStringLiteral("twin"));
    QLabel inRight(&right);
    inRight.setObjectName(QStringLiteral("twin"));
    // Both labels are called twin, so the parent's name decides. A parent name that fits neither
    // gives null, not just one of the two.
    EXPECT_EQ(CmdUndoBase::findWidget(QStringLiteral("twin"), QStringLiteral("left")), &inLeft);
    EXPECT_EQ(CmdUndoBase::findWidget(QStringLiteral("twin"), QStringLiteral("right")), &inRight);
    EXPECT_EQ(CmdUndoBase::findWidget(QStringLiteral("twin"), QStringLiteral("nowhere")), nullptr);
    EXPECT_EQ(CmdUndoBase::findWidget(QStringLiteral("missing")), nullptr);

    // With equal parent names, the list of all widgets decides.
    right.setObjectName(QStringLiteral("left"));
    // allWidgets() promises no order, so the expected label is not fixed in advance: the loop
    // takes whichever twin the list gives first.
    QWidget* first = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget == &inLeft || widget == &inRight) {
            first = widget;
            break;
        }
    EXPECT_EQ(CmdUndoBase::findWidget(QStringLiteral("twin"), QStringLiteral("left")), first);
    EXPECT_EQ(CmdUndoBase::findWidget(QStringLiteral("twin")), first);
    // A widget without a parent is found only by its name.
    QWidget top;
    top.setObjectName(QStringLiteral("top"));
    EXPECT_EQ(CmdUndoBase::findWidget(QStringLiteral("top")), &top);
    // An empty parent name is still a condition and is not met here, unlike leaving the argument
    // out.
    EXPECT_EQ(CmdUndoBase::findWidget(QStringLiteral("top"), QString()), nullptr);
}

TEST(UndoCommands, UndoBringsTheTabPagesHoldingTheWidgetToTheFrontAndRedoChangesNothing)
{
    ensureWidgetsApplication();
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* outer = new QTabWidget(&window);
    QWidget* outerPages[3];
    // The loop variable is a reference, so the new page is stored in the array in the same step
    // that hands it to the tab widget, which then owns it.
    for (QWidget*& page : outerPages)
        outer->addTab(page = new QWidget, QStringLiteral("outer"));
    auto* inner = new QTabWidget(outerPages[2]);
    QWidget* innerPages[2];
    for (QWidget*& page : innerPages)
        inner->addTab(page = new QWidget, QStringLiteral("inner"));
    innerPages[1]->setObjectName(QStringLiteral("innerPage"));
    // A plain QWidget will do for a slider command, which looks for the name. It sits on inner
    // page 1 within outer page 2, so undo has to turn both tab widgets.
    auto* slider = new QWidget(innerPages[1]);
    slider->setObjectName(QStringLiteral("sliderBdArchive"));

    CmdMySlider command(slider);
    command.setValues(3, 5);
    // Runs while both tab widgets still show page 0. After the undo, a redo that also turned the
    // pages would go unnoticed.
    command.redo();
    EXPECT_EQ(outer->currentIndex(), 0);
    EXPECT_EQ(inner->currentIndex(), 0);
    command.undo();
    EXPECT_EQ(outer->currentIndex(), 2);
    EXPECT_EQ(inner->currentIndex(), 1);
}

TEST(UndoCommands, UndoOfAWidgetThatIsGoneIsLoggedAndChangesNothing)
{
    ensureWidgetsApplication();
    std::unique_ptr<CmdCheckButton> command;
    {
        // The widget dies with this block while the command lives on, so the stored names
        // chkArchive and box are what undo has left to search for and to log.
        NamedWidget check("box", "chkArchive");
        command.reset(new CmdCheckButton(&check.widget));
    }
    LogCapture log;
    command->undo();
    EXPECT_TRUE(widgetstest::loggedLine(log.text(), "CRITICAL", "CmdUndoMyWidget::undo()",
                                        "Unable to find widget : chkArchive parent : box"))
        << log.text();
}

} // namespace undocommandstest
