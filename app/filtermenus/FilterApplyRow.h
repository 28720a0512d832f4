// FilterApplyRow: the row of a filter menu form's Apply and Cancel buttons (their icons, a spacer after them), laid
// out alike in every menu form: each form keeps the row's pieces under its own names and places the row itself.
// Loop thread only.
#pragma once

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QWidget;

class FilterApplyRow {
public:
    // The row of the buttons made on parent (apply, reset) and the spacer after them; layoutName: the row's object
    // name.
    static QHBoxLayout* build(QWidget* parent, const char* layoutName, QPushButton*& apply, QPushButton*& reset,
                              QSpacerItem*& spacer);
};
