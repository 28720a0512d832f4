// FilterIntervalMenu: the apply-and-reset flow that the date, the time and the date-and-time menus share. Each
// of them edits a start and an end bound in two editors of its own; this class applies what the editors show
// (the filter, the applied pair and the button text), drops the applied filter, and clears it from outside.
// Return or Enter in one of its editors applies, as the Apply button does; Tab goes from field to field, as in
// any window (a menu would move through its entries, which these menus have none of).
// Loop thread only.
#pragma once

#include "filtermenus/FilterSubMenuWithApply.h"

#include <QVariantList>

class QKeyEvent;
class QPushButton;

class FilterIntervalMenu : public FilterSubMenuWithApply {
    Q_OBJECT

public:
    FilterIntervalMenu(const Enum_ProfileColumn& eColumn, QWidget* parent);

    void resetFilter(bool bNotify) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    // What the two editors show: the bounds as they are applied, their texts (start, line feed, end), and
    // the condition they make.
    virtual QVariantList editedBounds() const = 0;
    virtual QString editedText() const = 0;
    virtual void fillEdited(Filter& target) const = 0;
    virtual QPushButton* resetButton() const = 0;

    // The Apply button: the edited bounds become the filter, which goes out with its text.
    void applyEdited();
    // The Reset button: the applied filter is dropped.
    void dropApplied();
    // Rebuilds the condition from the editors (bApply) or drops it; bNotify says whether the column signals go
    // out.
    void applyEditedBounds(bool bNotify, bool bApply);

private:
    void clearFilter();
};
