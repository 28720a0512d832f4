/*
 * Drives the tree combo box, the scrolling message box and the button delegate through real
 * widgets and compares states, signal counts and painted pixels. Tests that make widgets call
 * ensureWidgetsApplication first, because no QWidget can exist without the application object.
 * CurveBox gives the combo tests a model and a box of fixed size. For the delegate tests,
 * paintCell renders one cell off screen and colouredArea finds the icon in that picture, while the
 * click test sends mouse events to a shown table.
 */
#include "widgets/ButtonDelegate.h"
#include "widgets/ScrollMessageBox.h"
#include "widgets/myComboBoxTree.h"
#include "widgets/myComboBoxTreeView.h"

#include "EventWait.h"
#include "LogCapture.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace combotreescrollboxdelegatetest {

using widgetstest::ensureWidgetsApplication;

// The item comes back without an owner; the model takes it over in appendRow, so a caller that
// does not insert it has to delete it.
QStandardItem* checkable(const QString& text, Qt::CheckState state)
{
    auto* item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(state);
    return item;
}

// A tree box of curves: two checkable ones, one partly checked, one that cannot be checked.
struct CurveBox {
    CurveBox()
    {
        model.appendRow(checkable(QStringLiteral("Torque"), Qt::Checked));
        model.appendRow(checkable(QStringLiteral("Angle"), Qt::Unchecked));
        model.appendRow(checkable(QStringLiteral("Current"), Qt::PartiallyChecked));
        model.appendRow(new QStandardItem(QStringLiteral("Title")));
        // Row 0 is the box's current item from here on, which the display text test relies on when
        // it renames item 0.
        box.setModel(&model);
        // Images of different sizes never compare equal, so each box gets the same fixed size
        // before it is grabbed.
        box.resize(220, 28);
    }
    // The rectangle is in viewport coordinates, hence click sends its event to the viewport and
    // not to the view. The drop-down has to be open for the position to be meaningful.
    QRect cell(int row) const { return box.view()->visualRect(model.index(row, 0)); }
    void click(int row)
    {
        QWidget* viewport = box.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cell(row).center());
    }
    // Declared before the box so that it is destroyed after it: setModel leaves ownership here,
    // and the box still refers to the model while it goes.
    QStandardItemModel model;
    myComboBoxTree box;
};

TEST(ComboBoxTree, ClicksToggleCheckableItemsAndTheBoxSaysSoOnceWhenItCloses)
{
    ensureWidgetsApplication();
    CurveBox curves;
    myComboBoxTree& box = curves.box;
    EXPECT_NE(qobject_cast<myComboBoxTreeView*>(box.view()), nullptr);
    EXPECT_TRUE(static_cast<QTreeView*>(box.view())->header()->isHidden());
    EXPECT_EQ(box.view()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(box.insertPolicy(), QComboBox::NoInsert);
    QSignalSpy changed(&box, &myComboBoxTree::onPopupHiddenAfterChanges);

    // Opening and closing without a toggle says nothing.
    box.showPopup();
    ASSERT_TRUE(EventWait::until([&] { return box.view()->isVisible(); }, 5000));
    box.hidePopup();
    EXPECT_FALSE(box.view()->isVisible());
    EXPECT_EQ(changed.count(), 0);

    box.showPopup();
    ASSERT_TRUE(EventWait::until([&] { return box.view()->isVisible(); }, 5000));
    // The rows run in order on the same model, so states carry over: row 0 goes from checked to
    // unchecked and the last click checks it again. Partly checked row 2 becomes checked, and row
    // 3, which has no check box, keeps reporting 0.
    const struct {
        int row;
        int after;
    } table[] = {{0, Qt::Unchecked}, {1, Qt::Checked}, {2, Qt::Checked}, {3, 0}, {0, Qt::Checked}};
    for (const auto& row : table) {
        curves.click(row.row);
        EXPECT_EQ(box.checkState(row.row), row.after) << row.row;
        EXPECT_TRUE(box.view()->isVisible()) << "a click inside keeps the drop-down open";
    }
    // Five clicks, four of them real toggles, have been made and none is announced yet; the one
    // signal comes with the closing.
    EXPECT_EQ(changed.count(), 0);
    // A click elsewhere closes it.
    box.hidePopup();
    EXPECT_FALSE(box.view()->isVisible());
    EXPECT_EQ(changed.count(), 1);
    // Opening and closing again without a toggle must not repeat the signal, so the memory of a
    // change ends with the closing that reported it.
    box.showPopup();
    box.hidePopup();
    EXPECT_EQ(changed.count(), 1);

    box.setCheckState(1, Qt::PartiallyChecked);
    EXPECT_EQ(box.checkState(1), static_cast<int>(Qt::PartiallyChecked));
    // A toggle must not write a check state to the plain item: views draw a check box as soon as
    // that role holds valid data.
    box.toggleCheckState(curves.model.index(3, 0));
    EXPECT_FALSE(curves.model.item(3)->data(Qt::CheckStateRole).isValid());
}

TEST(ComboBoxTree, TheClosedBoxShowsItsDisplayTextInsteadOfTheCurrentItem)
{
    ensureWidgetsApplication();
    CurveBox withText;
    withText.box.setDisplayText(QStringLiteral("2 curves"));
    CurveBox showingItem;
    // This box has no display text, so its picture shows how the style draws the same words as an
    // ordinary current item.
    showingItem.model.item(0)->setText(QStringLiteral("2 curves"));
    EXPECT_EQ(withText.box.grab().toImage(), showingItem.box.grab().toImage());
    withText.box.setDisplayText(QString());
    showingItem.model.item(0)->setText(QStringLiteral("Torque"));
    EXPECT_EQ(withText.box.grab().toImage(), showingItem.box.grab().toImage());
    CurveBox otherItem;
    otherItem.box.setDisplayText(QStringLiteral("2 curves"));
    // The current item is now "Angle", yet the picture has to match: the display text wins
    // whichever item is current.
    otherItem.box.setCurrentIndex(1);
    withText.box.setDisplayText(QStringLiteral("2 curves"));
    EXPECT_EQ(withText.box.grab().toImage(), otherItem.box.grab().toImage());
}

TEST(ScrollBox, IsLaidOutLikeAMessageBoxAndAnswersTheButtonThatClosedIt)
{
    ensureWidgetsApplication();
    ScrollMessageBox box(QMessageBox::Warning, QStringLiteral("Synchronisation"), QStringLiteral("line\nline"),
                         QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    const Qt::WindowFlags hints = Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    // Masking and comparing with the whole set demands all three flags, whereas the next check
    // fails if even one unwanted flag is present.
    EXPECT_EQ(box.windowFlags() & hints, hints);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Synchronisation"));
    EXPECT_EQ(box.label()->text(), QStringLiteral("line\nline"));
    EXPECT_EQ(box.label()->indent(), 9);
    EXPECT_EQ(box.label()->contentsMargins(), QMargins(2, 0, 0, 0));
    EXPECT_EQ(box.label()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_TRUE(box.label()->openExternalLinks());
    auto* scroll = box.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), box.label());
    EXPECT_TRUE(scroll->widgetResizable());
    EXPECT_EQ(box.buttonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // A button that is not in the box's own button box must be ignored, not made the default.
    QPushButton stranger;
    box.setDefaultButton(&stranger);
    EXPECT_FALSE(stranger.isDefault());
    box.setDefaultButton(QDialogButtonBox::Cancel);
    EXPECT_TRUE(box.buttonBox()->button(QDialogButtonBox::Cancel)->isDefault());

    {
        LogCapture log;
        EXPECT_TRUE(box.standardIcon(QMessageBox::NoIcon).isNull());
        EXPECT_TRUE(widgetstest::loggedLine(log.text(), "WARNING", "ScrollMessageBox::standardIcon()",
                                            "Unknown MessageBox type"))
            << log.text();
    }
    EXPECT_FALSE(box.standardIcon(QMessageBox::Critical).isNull());

    // The static form: Ok pressed answers Ok.
    bool pressed = false;
    // Queued before the static call below, which blocks until the box is answered; the timer
    // therefore fires inside that call's own event loop and can press the button.
    QTimer::singleShot(0, [&] {
        EventWait::until([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
        if (auto* shown = qobject_cast<ScrollMessageBox*>(QApplication::activeModalWidget())) {
            shown->buttonBox()->button(QDialogButtonBox::Ok)->click();
            pressed = true;
        }
    });
    EXPECT_EQ(
        ScrollMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("text"), QDialogButtonBox::Ok),
        static_cast<int>(QDialogButtonBox::Ok));
    // Proves that the answer came from the click on a ScrollMessageBox and not from some other way
    // of closing.
    EXPECT_TRUE(pressed);
}

TEST(ScrollBox, WidthFollowsTheTitleWithinTheScreensLimit)
{
    // A 2000 wide title is cut to 1000 on a 1920 screen, to 800 on 1280 and to the full 1024 on
    // 1024. A title of 450 gives 550, 100 more than itself. The layout's width is a floor that
    // beats even the screen: 900 on a screen of 800.
    const struct {
        int screen, title, layout, width;
    } table[] = {
        {1920, 2000, 300, 1000}, {1024, 2000, 300, 1024}, {1280, 2000, 300, 800},
        {1920, 200, 500, 500},   {1920, 450, 300, 550},   {800, 2000, 900, 900},
    };
    for (const auto& row : table)
        EXPECT_EQ(ScrollMessageBox::boxWidth(row.screen, row.title, row.layout), row.width)
            << row.screen << " " << row.title << " " << row.layout;
}

// Paints one cell of the model with the delegate into a white image of the cell's size.
QImage paintCell(const QStyledItemDelegate& delegate, const QModelIndex& index, QSize size,
                 QStyle::State state = QStyle::State_Enabled)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the fill, comparing two pictures or looking for
    // unpainted white would be meaningless.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = state;
    option.palette = QApplication::palette();
    // The icon's expected place is computed from the width of the text in the application's font,
    // so the cell has to be painted with that same font.
    option.font = QApplication::font();
    delegate.paint(&painter, option, index);
    return image;
}

// Gives the bounding rectangle of the pixels that match the colour exactly, or a null rectangle if
// there are none. Gaps inside it go unnoticed, and blended edge pixels do not count.
QRect colouredArea(const QImage& image, QRgb colour)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(ButtonDelegate, CellsWithAnIconArePaintedAsButtonsOthersAsUsual)
{
    ensureWidgetsApplication();
    QStandardItemModel model(1, 3);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("no icon")));
    QPixmap red(20, 20);
    red.fill(Qt::red);
    model.setItem(0, 1, new QStandardItem(QIcon(red), QString()));
    model.setItem(0, 2, new QStandardItem(QIcon(red), QStringLiteral("Connect")));
    ButtonDelegate delegate;
    const QStyledItemDelegate plain;
    const QSize size(120, 40);
    // A cell without an icon must match the standard delegate pixel for pixel.
    EXPECT_EQ(paintCell(delegate, model.index(0, 0), size), paintCell(plain, model.index(0, 0), size));

    const QRect alone = colouredArea(paintCell(delegate, model.index(0, 1), size), qRgb(255, 0, 0));
    // The 20 by 20 icon is centred in the 120 by 40 cell: (120 - 20) / 2 = 50 and (40 - 20) / 2 =
    // 10.
    EXPECT_EQ(alone, QRect(50, 10, 20, 20));
    const QImage withText = paintCell(delegate, model.index(0, 2), size);
    const int textWidth = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Connect"));
    EXPECT_EQ(colouredArea(withText, qRgb(255, 0, 0)),
              ButtonDelegate::iconRect(QRect(QPoint(), size), textWidth, true));
    // Icon and text are centred as one group, 30 wider than the text. A text 50 wide would make a
    // group of 80 and put the icon at (120 - 80) / 2 = 20.
    EXPECT_EQ(ButtonDelegate::iconRect(QRect(QPoint(), size), textWidth, true).left(), (120 - (textWidth + 30)) / 2);

    // Under the mouse: a lighter panel with a grey frame.
    const QImage hovered = paintCell(delegate, model.index(0, 2), size,
                                     QStyle::State_Enabled | QStyle::State_MouseOver);
    // The corner pixel lies on the frame and (2, 2) inside it; the same corner stays white when
    // the mouse is elsewhere.
    EXPECT_EQ(hovered.pixel(0, 0), QColor(Qt::gray).rgb());
    EXPECT_EQ(hovered.pixel(2, 2), QColor(Qt::lightGray).rgb());
    EXPECT_EQ(withText.pixel(0, 0), QColor(Qt::white).rgb());
}

TEST(ButtonDelegate, PressesAndDoubleClicksOnEnabledCellsAreClicks)
{
    ensureWidgetsApplication();
    QStandardItemModel model(2, 1);
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    model.setItem(0, 0, new QStandardItem(QIcon(icon), QStringLiteral("Connect")));
    auto* disabled = new QStandardItem(QIcon(icon), QStringLiteral("Busy"));
    disabled->setEnabled(false);
    disabled->setToolTip(QStringLiteral("The controller is busy"));
    model.setItem(1, 0, disabled);
    QTableView view;
    view.setModel(&model);
    // No editor can open on a press, but the view still hands mouse events to the delegate's
    // editorEvent, where clicks are recognised.
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setItemDelegate does not take ownership; the view deletes the delegate because it is its
    // parent.
    auto* delegate = new ButtonDelegate(&view);
    view.setItemDelegate(delegate);
    view.resize(300, 200);
    view.show();
    QSignalSpy clicked(delegate, &ButtonDelegate::clicked);
    QWidget* viewport = view.viewport();
    const QPoint enabled = view.visualRect(model.index(0, 0)).center();
    // Moves carry no button, and a release reports none still held, as in real input. sendEvent
    // delivers at once, so the counts can be checked without running the event loop.
    auto send = [viewport](QEvent::Type type, QPoint at) {
        QMouseEvent event(
            type, at, viewport->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, enabled);
    send(QEvent::MouseButtonRelease, enabled);
    // Stops the test here if there is no click, since the next line reads the first recorded one.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toModelIndex(), model.index(0, 0));
    // A double-click as the window system delivers it: press, release, double-click, release.
    send(QEvent::MouseButtonPress, enabled);
    send(QEvent::MouseButtonRelease, enabled);
    send(QEvent::MouseButtonDblClick, enabled);
    send(QEvent::MouseButtonRelease, enabled);
    // One click from before, one for the press and one for the double-click; the releases add
    // nothing.
    EXPECT_EQ(clicked.count(), 3);

    const QPoint busy = view.visualRect(model.index(1, 0)).center();
    send(QEvent::MouseButtonPress, busy);
    send(QEvent::MouseButtonRelease, busy);
    EXPECT_EQ(clicked.count(), 3);
    // Over a disabled cell the tip is shown only for the move that asks for it.
    QStyleOptionViewItem option;
    option.rect = view.visualRect(model.index(1, 0));
    QMouseEvent move(QEvent::MouseMove, busy, viewport->mapToGlobal(busy), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Called directly, with the cell's rectangle in the option, so the result does not depend on
    // how the view forwards moves. The count must stay at 3.
    delegate->editorEvent(&move, &model, option, model.index(1, 0));
    EXPECT_EQ(clicked.count(), 3);
}

} // namespace combotreescrollboxdelegatetest
