/*
 * Builds a row of filter buttons and a floating panel, and keeps both in step with the attached
 * menus. A menu's filterApplied signal draws or clears a red border, while its showFilterIcon and
 * showFilterText signals add, change or remove named labels in the panel's layout. Buttons and
 * menus are matched by position alone: the layout holds the buttons in the reverse order of
 * subMenus. Hovering shows the panel only when it has something to tell and some menu is applied.
 */
#include "filtermenus/FilterMenu.h"

#include "filtermenus/FilterMenuForm.h"
#include "filtermenus/FilterSubMenu.h"
#include "utils/AppLog.h"
#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSizePolicy>

namespace {

const char* const kFilterMenuUnit = "FilterMenu";
const char* const kFilterMenuApplicationLabel = "Application";
const char* const kFilterMenuTextLabel = "Text";
const int kFilterMenuIconSide = 28;
// An icon label and the panel's spacing.
const int kFilterMenuPanelItemWidth = 30;

// Types other than 1 and 2 give a null pixmap, so a label that receives it stays blank.
QPixmap filterMenuApplicationPixmap(char eApplicationType)
{
    if (eApplicationType == 1)
        return QPixmap(QStringLiteral(":/img/icones/step.png"));
    if (eApplicationType == 2)
        return QPixmap(QStringLiteral(":/img/icones/spindle.png"));
    return QPixmap();
}

} // namespace

FilterMenu::FilterMenu(QWidget* parent) : QWidget(parent), ui(new FilterMenuForm)
{
    ui->setupUi(this);

    // The Tool flag makes the panel a window of its own although the strip is its parent, so it
    // can lie outside the strip and is moved in global coordinates.
    hoverPanel = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint);
    hoverPanel->setObjectName(QStringLiteral("hoverPanel"));
    QPalette palette = hoverPanel->palette();
    // White is set for all three groups, so the panel looks the same whether or not its window is
    // active.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, Qt::white);
    hoverPanel->setPalette(palette);
    hoverPanel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(hoverPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    hoverPanel->setFixedHeight(30);
}

FilterMenu::~FilterMenu()
{
    // Deleting the panel here also takes it out of the strip's children, so the base destructor
    // does not delete it again. The form is a plain object that needs its own delete; the widgets
    // it points to are children of the strip and go with it.
    delete hoverPanel;
    delete ui;
}

void FilterMenu::addSubMenu(FilterSubMenu* menu, QString toolTip)
{
    APP_DEBUG(kFilterMenuUnit, QStringLiteral("FilterMenu::addSubMenu()"));
    if (!menu)
        return;
    // The form fixes the strip's height at 20, which gives buttons of 18 by 18.
    const int side = height() - 2;
    auto* button = new QPushButton(ui->wdgContainer);
    button->setObjectName(QStringLiteral("pBtnMenu") + QString::number(subMenus.size()));
    button->setMinimumSize(side, side);
    button->setMaximumSize(side, side);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/filter.png")));
    button->setIconSize(QSize(side, side));
    button->setCheckable(false);
    button->setProperty("pBtnType", QCoreApplication::translate("FilterMenu", "FilterButton"));
    button->setToolTip(toolTip);
    // Inserting at 0 puts the newest button leftmost and keeps the form's label and spacer behind
    // all buttons. Together with the append below, this sets up the reversed order that buttonOf
    // and onShowMenu rely on; changing one side alone would open the wrong menus.
    ui->horizontalLayout->insertWidget(0, button);
    subMenus.append(menu);

    connect(menu, &FilterSubMenu::filterApplied, this, &FilterMenu::applied);
    connect(button, &QPushButton::clicked, this, &FilterMenu::onShowMenu);
    connect(menu, qOverload<QPixmap, QString>(&FilterSubMenu::showFilterIcon), this,
            qOverload<QPixmap, QString>(&FilterMenu::setFilterIcon));
    connect(menu, qOverload<QString>(&FilterSubMenu::showFilterText), this,
            qOverload<QString>(&FilterMenu::setFilterText));
    connect(menu, qOverload<char, QPixmap, QString>(&FilterSubMenu::showFilterIcon), this,
            qOverload<char, QPixmap, QString>(&FilterMenu::setFilterIcon));
    connect(menu, qOverload<char, QString>(&FilterSubMenu::showFilterText), this,
            qOverload<char, QString>(&FilterMenu::setFilterText));
    // Must follow the connections, since the menu answers with signals that the strip would
    // otherwise miss.
    menu->showCurrentFilter();
}

QPushButton* FilterMenu::buttonOf(int k) const
{
    const int n = subMenus.size();
    if (k < 0 || k >= n)
        return nullptr;
    // With three menus, k = 0 (the first attached) is layout item 2 and k = 2 is item 0.
    QLayoutItem* item = ui->horizontalLayout->itemAt(n - k - 1);
    return item ? qobject_cast<QPushButton*>(item->widget()) : nullptr;
}

void FilterMenu::onShowMenu()
{
    APP_DEBUG(kFilterMenuUnit, QStringLiteral("FilterMenu::onShowMenu()"));
    auto* button = qobject_cast<QPushButton*>(sender());
    const int n = subMenus.size();
    const int index = button ? ui->horizontalLayout->indexOf(button) : -1;
    // Rejects a call that no button sent (index -1) and the layout items behind the buttons.
    if (index < 0 || index >= n)
        return;
    FilterSubMenu* menu = subMenus.at(n - index - 1);
    // Shown before its width is read below, because a widget that was never shown may not have its
    // final size yet.
    menu->setVisible(true);

    const QPoint p = button->mapTo(this, QPoint(0, 0));
    const QPoint g = mapToGlobal(p);
    QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    QPoint place(p.x(), p.y() + button->height());
    // Example: a 300 wide menu under an 18 wide button at global x 1700 on a 1920 wide screen has
    // only 220 left, so its right edge is aligned with the button's: the x offset becomes 18 - 300
    // = -282 from the button's left edge.
    if (menu->width() > screenWidth - g.x())
        place.setX(p.x() + button->width() - menu->width());
    menu->move(mapToGlobal(place));
}

void FilterMenu::applied(bool bApplied)
{
    const QString frame = bApplied ? QStringLiteral("QWidget[wdgType=\"filterBckgrd\"]{border: 2px solid red;}")
                                   : QString();
    // A lone menu frames the whole container, so the sender does not matter here. With more menus
    // the sender picks the button; an unknown sender gives index -1, for which buttonOf returns
    // null and nothing changes.
    if (subMenus.size() < 2) {
        setStyleSheet(frame);
        return;
    }
    const int k = subMenus.indexOf(qobject_cast<FilterSubMenu*>(sender()));
    if (QPushButton* button = buttonOf(k))
        button->setStyleSheet(bApplied ? QStringLiteral("QWidget{border: 2px solid red;}") : QString());
}

QLabel* FilterMenu::panelLabel(const QString& name) const
{
    return hoverPanel->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

// The label is created without a parent; adding it to the panel's layout makes it a direct child
// of the panel, which is where panelLabel looks for it by name.
QLabel* FilterMenu::addPanelLabel(const QString& name, bool iconSized)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setScaledContents(true);
    if (iconSized)
        label->setFixedSize(kFilterMenuIconSide, kFilterMenuIconSide);
    hoverPanel->layout()->addWidget(label);
    return label;
}

// The name identifies an icon: a null pixmap removes its label, and a label that already exists
// keeps the pixmap it has.
void FilterMenu::showNamedIcon(const QPixmap& pix, const QString& name)
{
    QLabel* label = panelLabel(name);
    if (pix.isNull()) {
        if (label) {
            // Removed and deleted at once, so the count used for the width below no longer
            // includes it.
            hoverPanel->layout()->removeWidget(label);
            delete label;
        }
    } else if (!label) {
        addPanelLabel(name, true)->setPixmap(pix);
    }
    // Each item counts 30 pixels, an icon of 28 plus a spacing of 2: three items give 90.
    hoverPanel->setFixedWidth(kFilterMenuPanelItemWidth * hoverPanel->layout()->count());
}

// On an empty panel (when asked) a new "Application" label; on a panel with labels the existing one, if any,
// takes the pixmap of a step or tool application (other types leave it as it is).
void FilterMenu::showApplication(char eApplicationType, bool createOnEmpty)
{
    if (hoverPanel->layout()->count() == 0) {
        if (createOnEmpty)
            addPanelLabel(QLatin1String(kFilterMenuApplicationLabel), true)
                ->setPixmap(filterMenuApplicationPixmap(eApplicationType));
        return;
    }
    QLabel* application = panelLabel(QLatin1String(kFilterMenuApplicationLabel));
    if (application && (eApplicationType == 1 || eApplicationType == 2))
        application->setPixmap(filterMenuApplicationPixmap(eApplicationType));
}

// A first label is made only for a non-empty text. On a panel that has labels, just an existing
// text label changes; an empty text blanks it but leaves it in the layout.
void FilterMenu::setFilterText(QString sFilter)
{
    if (hoverPanel->layout()->count() == 0) {
        if (!sFilter.isEmpty())
            addPanelLabel(QLatin1String(kFilterMenuTextLabel), false)->setText(sFilter);
        return;
    }
    if (QLabel* text = panelLabel(QLatin1String(kFilterMenuTextLabel)))
        text->setText(sFilter);
}

void FilterMenu::setFilterIcon(QPixmap pix, QString name)
{
    showNamedIcon(pix, name);
}

void FilterMenu::setFilterText(char eApplicationType, QString sFilter)
{
    if (hoverPanel->layout()->count() == 0) {
        if (sFilter.isEmpty())
            return;
        // Added before the text, so that the application icon stands to its left.
        showApplication(eApplicationType, true);
        addPanelLabel(QLatin1String(kFilterMenuTextLabel), false)->setText(sFilter);
        return;
    }
    if (QLabel* text = panelLabel(QLatin1String(kFilterMenuTextLabel)))
        text->setText(sFilter);
    showApplication(eApplicationType, false);
}

void FilterMenu::setFilterIcon(char eApplicationType, QPixmap pix, QString name)
{
    // Runs even when the pixmap is null, so the panel can end up holding the application label
    // alone; enterEvent keeps such a panel hidden.
    showApplication(eApplicationType, true);
    showNamedIcon(pix, name);
}

void FilterMenu::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    // x() and y() are relative to the parent, so the parent has to map them; the panel's bottom
    // edge then meets the strip's top edge.
    const QPoint corner(x(), y() - hoverPanel->height());
    hoverPanel->move(parentWidget() ? parentWidget()->mapToGlobal(corner)
                                    : mapToGlobal(QPoint(0, -hoverPanel->height())));
    QLayout* layout = hoverPanel->layout();
    if (layout->count() == 0)
        return;
    if (layout->count() == 1 && layout->itemAt(0)->widget()
        && layout->itemAt(0)->widget()->objectName() == QLatin1String(kFilterMenuApplicationLabel))
        return;
    // Labels can outlast a dropped filter, so their presence is not enough: one menu at least must
    // report itself applied.
    for (FilterSubMenu* menu : subMenus) {
        if (menu->isApplied()) {
            hoverPanel->show();
            return;
        }
    }
}

void FilterMenu::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hoverPanel->hide();
}

void FilterMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The buttons are made by addSubMenu, not by the form, so their style key is renewed here.
        for (int k = 0; k < subMenus.size(); ++k)
            if (QPushButton* button = buttonOf(k))
                button->setProperty("pBtnType", QCoreApplication::translate("FilterMenu", "FilterButton"));
    }
    QWidget::changeEvent(event);
}

#include "moc_FilterMenu.cpp"
