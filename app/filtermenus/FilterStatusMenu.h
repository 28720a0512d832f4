// FilterStatusMenu: the filter menu of the result, step and tool status columns: all results, only OK or
// only not-OK ones. The chosen status shows on the column's filter button as the icon "OK" or "NOK" (the
// step and tool columns have icons of their own and apply to steps and tools). createFilter rebuilds the
// menu's condition from a stored value without a menu.
// Loop thread only; createFilter is thread-safe (no widget, no translator).
#pragma once

#include "filtermenus/FilterColumnMenu.h"

class FilterStatusMenuForm;
class QEvent;

class FilterStatusMenu : public FilterColumnMenu {
    Q_OBJECT

public:
    FilterStatusMenu(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterStatusMenu() override;

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& configuration, bool bApply) override;
    struct_FilterConfiguration save(bool& bHasFilter) override;

    // "Value" = the stored value as an integer (text such as "-1" or "1.0" too), operator "=", filterIntEquals.
    static Filter createFilter(const QVariant& value);

    FilterStatusMenuForm* form() const { return ui; }

public slots:
    void onShowAll();
    void onShowOK();
    void onShowNOK();
    // Enables or disables the not-OK (type -1) or the OK (type 1) choice; any other type changes nothing.
    bool setEnableType(bool bEnable, short type);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showIcon(const QString& name);
    void clearIcon(const QString& name);

    FilterStatusMenuForm* ui = nullptr;
};
