// CurveFilterWdgForm: the form of the curve filter menu, built in code: four check boxes (torque, angle,
// current, speed) in a vertical layout. setupUi builds it on the menu; retranslateUi sets its texts again
// (context "CurveFilterWdg").
// GUI thread only.
#pragma once

class QCheckBox;
class QVBoxLayout;
class QWidget;

class CurveFilterWdgForm {
public:
    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);

    QVBoxLayout* verticalLayout_2 = nullptr;
    QCheckBox* cBxTorqueCurve = nullptr;
    QCheckBox* cBxAngleCurve = nullptr;
    QCheckBox* cBxCurrentCurve = nullptr;
    QCheckBox* cBxSpeedCurve = nullptr;
};
