// FilterMenu: the strip in the header cell of a filterable result column (and above the controllers tree). It
// holds one square filter button per attached filter menu; a click opens that menu below its button. A red
// border shows that a filter is in force, and a floating panel shows the current condition as icons and text
// while the mouse is over the strip. Everything it shows comes from the attached menus' signals; it does not
// own the menus.
// Loop thread only.
#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class FilterMenuForm;
class FilterSubMenu;
class QEvent;
class QLabel;
class QPushButton;

class FilterMenu : public QWidget {
    Q_OBJECT

public:
    explicit FilterMenu(QWidget* parent = nullptr);
    ~FilterMenu() override;

    // Adds a button that opens the menu (inserted left of the earlier ones), follows the menu's signals and
    // shows its current condition at once.
    void addSubMenu(FilterSubMenu* menu, QString toolTip);

    FilterMenuForm* form() const { return ui; }
    QWidget* panel() const { return hoverPanel; }
    const QList<FilterSubMenu*>& attachedMenus() const { return subMenus; }
    // The button that opens the k-th attached menu; null past the end.
    QPushButton* buttonOf(int k) const;

public slots:
    // Opens the menu of the button that sent the click, below it (right-aligned when it would leave the
    // screen on the right).
    void onShowMenu();
    // Shows or clears the red border: of the strip with fewer than two menus, else of the sending menu's button.
    void applied(bool bApplied);
    void setFilterText(QString sFilter);
    void setFilterIcon(QPixmap pix, QString name);
    void setFilterText(char eApplicationType, QString sFilter);
    void setFilterIcon(char eApplicationType, QPixmap pix, QString name);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* panelLabel(const QString& name) const;
    QLabel* addPanelLabel(const QString& name, bool iconSized);
    void showApplication(char eApplicationType, bool createOnEmpty);
    void showNamedIcon(const QPixmap& pix, const QString& name);

    FilterMenuForm* ui = nullptr;
    QList<FilterSubMenu*> subMenus;
    QWidget* hoverPanel = nullptr;
};
