// FilterApplyOnBox: the box of a filter form that chooses what a filter applies to (the step, checked at first, or
// the tool), laid out alike in every form that has it: each form keeps the box's pieces under its own names and
// places the box itself.
// Loop thread only.
#pragma once

class QGroupBox;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterApplyOnBox {
public:
    // The box made on parent, its layout (of object name layoutName) and its two choices.
    static QGroupBox* build(QWidget* parent, const char* layoutName, QVBoxLayout*& layout, QRadioButton*& step,
                            QRadioButton*& tool);
};
