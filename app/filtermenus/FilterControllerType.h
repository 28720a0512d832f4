// FilterControllerType: the filter menu of the controller type column: all results, or those of one kind of
// controller (workgroups being a flag, not a type). The chosen kind shows on the filter button as its icon.
// Station stands for the type codes 4, 6 and 9: its condition holds the list of the three under "Value", and
// a stored 4, 6 or 9 restores as Station and is saved as 4. createFilter builds the same condition from a
// stored code without a menu; the choice table is shared by every controller-type filter.
// Loop thread only; choices(), createFilter and filterForCode are thread-safe (no widget, no translator).
#pragma once

#include "filtermenus/FilterColumnMenu.h"

#include <QVariantList>
#include <QVector>

class FilterControllerTypeForm;
class QEvent;

class FilterControllerType : public FilterColumnMenu {
    Q_OBJECT

public:
    // One kind of controller: the code a choice stores, its radio button, its icon and the icon's name.
    struct Choice {
        int code;
        const char* button;
        const char* icon;
        const char* iconName;
    };
    static const int kWorkgroupCode = -1;
    static const int kStationCode = 4;
    // The eight kinds in the order the menus show them (the order the icon names are cleared in).
    static const QVector<Choice>& choices();
    // The index in choices() of a stored code (6 and 9 are Station); -1 for a code of no choice.
    static int choiceOfCode(int code);
    // The three type codes of Station.
    static QVariantList stationCodes();
    // The condition of a choice's code: "Value" the code (the Station codes as a list), "workgroup" false,
    // operators "=", or for the workgroup code -1 "workgroup" true and operator "Value" "<>"; "AND" between
    // them and filterControllerType as the test.
    static Filter filterForCode(int code);

    FilterControllerType(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterControllerType() override;

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& configuration, bool bApply) override;
    struct_FilterConfiguration save(bool& bHasFilter) override;

    // The condition of a stored code (text such as "-1" or "2.0" too); a negative code is the workgroup filter.
    static Filter createFilter(const QVariant& value);

    FilterControllerTypeForm* form() const { return ui; }

public slots:
    void onShowAll();
    void onShowFonction();
    void onShowVision();
    void onShowTwin();
    void onShowNode();
    void onShowStation();
    void onShowLunetAdvanced();
    void onShowLunetCStandalone();
    void onShowWorkgroup();

protected:
    void changeEvent(QEvent* event) override;

private:
    void choose(int index);
    void setChoice(int index);
    void clearIcons();
    int checkedChoice() const;

    FilterControllerTypeForm* ui = nullptr;
};
