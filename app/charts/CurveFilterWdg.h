// CurveFilterWdg: the drop-down menu of a curve window with which the user chooses the time curves drawn:
// four check boxes, torque, angle, current and speed. Each user change is reported as sg_showCurve; the
// setters change the boxes without reporting anything, so that the window can show its own state (a
// partially checked box when a type is drawn for some curves only).
// GUI thread only.
#pragma once

#include "curves/CurveType.h"

#include <QMenu>

class CurveFilterWdgForm;
class QCheckBox;

class CurveFilterWdg : public QMenu {
    Q_OBJECT
public:
    explicit CurveFilterWdg(QWidget* parent = nullptr);
    ~CurveFilterWdg() override;

    // Checks or unchecks the four boxes without emitting anything.
    void setCurvesChecked(bool bTorque, bool bAngle, bool bCurrent, bool bSpeed);
    // Sets the four check states (partially checked included) without emitting anything.
    void setCurvesCheckState(Qt::CheckState torque, Qt::CheckState angle, Qt::CheckState current, Qt::CheckState speed);
    // Sets the box of one curve type without emitting anything; a type without a box logs a warning.
    void setCurveCbxByType(eCurveType type, Qt::CheckState state);
    // True when the box of the type is checked (partially checked gives false); a type without a box logs a
    // warning and gives false.
    bool isCurveCbxByType(eCurveType type) const;

    // The box of a curve type; null for a type without a box.
    QCheckBox* curveCbxByType(eCurveType type) const;

signals:
    void sg_showCurve(eCurveType type, bool bShow);
    void sg_showTorqueCurve(bool bShow);
    void sg_showAngleCurve(bool bShow);
    void sg_showCurrentCurve(bool bShow);
    void sg_showSpeedCurve(bool bShow);

public slots:
    void onTorqueCurveToggled(int iState);
    void onAngleCurveToggled(int iState);
    void onCurrentCurveToggled(int iState);
    void onSpeedCurveToggled(int iState);
    void onCurveToggled(eCurveType type, bool bShow);
    void onShowMenu(bool bShow);
    void onShowMenu();

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectBoxes();
    void disconnectBoxes();

    CurveFilterWdgForm* m_pUi;
};
