// FilterControllersTree: the filter menu of the controllers tree: a tool box of four text filters (factory,
// assembly line, working area, controller name) and a controller-type page. Each filter leaves the menu
// under the field name of the tree entries it tests (applyFilter / removeFilter); the menu counts the field
// names that carry a filter and reports through filterApplied whether any does. The controller-type page
// builds the conditions of the controller type column menu (Station the codes 4, 6 and 9) and shows no icon.
// Loop thread only.
#pragma once

#include "filtermenus/FilterTreeMenu.h"

#include <QString>
#include <QStringList>

class FilterControllersTreeForm;
class QEvent;

class FilterControllersTree : public FilterTreeMenu {
    Q_OBJECT

public:
    // The field name of the controller type filter: an entry holds (type code, workgroup flag) under it.
    static const char* const kTypeField;

    FilterControllersTree(const QString& assemblyLineField, const QString& controllerField, QWidget* parent);
    ~FilterControllersTree() override;

    // Resets the four text pages (each withdraws its filter), checks "all", forgets every applied field,
    // emits filterApplied(false) and then removeFilter for the type field; the argument is not read.
    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;

    int appliedFilterCount() const { return appliedCount; }
    const QStringList& appliedFields() const { return appliedNames; }
    FilterControllersTreeForm* form() const { return ui; }

public slots:
    void onShowAll(bool bChecked);
    void onShowFonction(bool bChecked);
    void onShowVision(bool bChecked);
    void onShowTwin(bool bChecked);
    void onShowNode(bool bChecked);
    void onShowStation(bool bChecked);
    void onShowLunetAdvanced(bool bChecked);
    void onShowLunetCStandalone(bool bChecked);
    void onShowWorkgroup(bool bChecked);
    void onFilterApplied(QString name, Filter filter);
    void onFilterRemoved(QString name);

protected:
    void changeEvent(QEvent* event) override;

private:
    void chooseType(int index, bool bChecked);

    FilterControllersTreeForm* ui = nullptr;
    qint8 appliedCount = 0;
    QString assemblyLineField;
    QString controllerField;
    Filter typeFilter;
    QStringList appliedNames;
};
