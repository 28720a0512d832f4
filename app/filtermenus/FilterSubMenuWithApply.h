// FilterSubMenuWithApply: a column filter menu whose choice is edited first and then applied (Apply button)
// or discarded (Reset button). appliedValue keeps the value as last applied, from which the menu restores
// its editors and its button text.
// Loop thread only.
#pragma once

#include "filtermenus/FilterColumnMenu.h"

#include <QVariant>

class QKeyEvent;

class FilterSubMenuWithApply : public FilterColumnMenu {
    Q_OBJECT

public:
    FilterSubMenuWithApply(const Enum_ProfileColumn& eColumn, QWidget* parent);

    QVariant lastAppliedValue() const { return appliedValue; }

public slots:
    virtual void onApply() = 0;
    virtual void onReset() = 0;

protected:
    // The keys of a menu of fields (a number entry, two bound editors), for its keyPressEvent and
    // focusNextPrevChild: Return or Enter in one of its editors (inEditor) applies, as the Apply button does when
    // applyEnabled (an editor lets the key go on to the menu once it has taken what was typed); true when the key
    // is taken so. Tab goes from field to field, as in any window (a menu would move through its entries, which
    // such menus have none of).
    bool applyOnReturn(QKeyEvent* event, bool inEditor, bool applyEnabled);
    bool nextField(bool next);

    QVariant appliedValue;
};
