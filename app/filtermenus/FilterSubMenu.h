// FilterSubMenu: the base of the filter menus that a column header's filter button or the controllers tree
// opens. It holds the current condition and the applied flag and declares the display signals through which
// a menu tells its button what to show (it never draws on the button): showFilterText / showFilterIcon, plain
// or with the apply type (1 steps, 2 tools) as cApply; a null pixmap withdraws the icon of that name.
// Loop thread only.
#pragma once

#include "filters/Filter.h"

#include <QMenu>
#include <QPixmap>
#include <QString>

class FilterSubMenu : public QMenu {
    Q_OBJECT

public:
    explicit FilterSubMenu(QWidget* parent);

    bool isApplied() const { return applied; }
    void setInHeader(const bool& bInHeader) { inHeader = bInHeader; }
    bool isInHeader() const { return inHeader; }
    const Filter& currentFilter() const { return filter; }

    // Back to no condition: editors to the default choice, the button's text and icons cleared, removeFilter
    // for the menu's key, and filterApplied(false) only when bApply is true.
    virtual void resetFilter(bool bApply) = 0;
    // Emits again the text and icons of the current choice; nothing when no condition is chosen.
    virtual void showCurrentFilter() = 0;

signals:
    void filterApplied(bool bApplied);
    void showFilterText(QString sText);
    void showFilterIcon(QPixmap pix, QString name);
    void showFilterText(char cApply, QString sText);
    void showFilterIcon(char cApply, QPixmap pix, QString name);

public slots:
    void filterIsApplied(bool bApplied) { applied = bApplied; }

protected:
    Filter filter;
    bool inHeader = false;
    bool applied = false;
};
