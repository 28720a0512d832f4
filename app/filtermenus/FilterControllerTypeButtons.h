// FilterControllerTypeButtons: the eight controller-type radio buttons that the type menu, the controllers
// tree menu and the type configuration show, built in the order of FilterControllerType::choices() with its
// object names and icons. The forms inherit it and set the buttons' texts in their own contexts.
// Loop thread only.
#pragma once

class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterControllerTypeButtons {
public:
    QRadioButton* rBtnFonction = nullptr;
    QRadioButton* rBtnVision = nullptr;
    QRadioButton* rBtnTwin = nullptr;
    QRadioButton* rBtnWorkgroup = nullptr;
    QRadioButton* rBtnNode = nullptr;
    QRadioButton* rBtnStation = nullptr;
    QRadioButton* rBtnLunetAdvanced = nullptr;
    QRadioButton* rBtnLunetCStandalone = nullptr;

    // Builds the eight buttons on parent and adds them to layout, top to bottom.
    void buildTypeButtons(QWidget* parent, QVBoxLayout* layout);
    // The eight type buttons in the order of FilterControllerType::choices(); nullptr for any other index.
    QRadioButton* typeButton(int index) const;
};
