// FilterMenuForm: the form of a column's filter button strip, built in code: a container (the frame that shows
// a filter in force) holding the filter buttons, a text label and a spacer. setupUi builds it on a strip and
// retranslateUi sets its texts and style keys again.
// Loop thread only.
#pragma once

class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QWidget;

class FilterMenuForm {
public:
    QHBoxLayout* mainHLay = nullptr;
    QWidget* wdgContainer = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lblText = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    void setupUi(QWidget* strip);
    void retranslateUi(QWidget* strip);
};

namespace Ui {
using FilterMenu = FilterMenuForm;
}
