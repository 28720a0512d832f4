// FilterControllersTreeForm: the form of the controllers tree filter, built in code: a tool box of five pages,
// four identifier filter pages (factory, assembly line, working area, controller) and the controller-type page with its
// nine radio buttons. setupUi builds it on a menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterControllerTypeButtons.h"

class FilterIdentifierWidget;
class QRadioButton;
class QToolBox;
class QVBoxLayout;
class QWidget;

class FilterControllersTreeForm : public FilterControllerTypeButtons {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QToolBox* toolBox = nullptr;
    FilterIdentifierWidget* pageFactory = nullptr;
    FilterIdentifierWidget* pageAssemblyLine = nullptr;
    FilterIdentifierWidget* pageWorkingArea = nullptr;
    FilterIdentifierWidget* pageController = nullptr;
    QWidget* pageControllerType = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* rBtnAll = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterControllers = FilterControllersTreeForm;
}
