// StepCurveData: the samples, acceptance window and curve items of one PSet step of a recorded curve, as cut
// from the curve by its curve data. Time restarts at 0 for the step. Every array has exactly iNbPoints entries
// and exists only when iNbPoints is at least 1; the second-sensor arrays only when the curve has second-sensor
// samples and the torque-rate array only when bHasTorqueRate. The set owns its arrays and its curve items.
// A set never shares arrays or items: copying or assigning one yields an empty set (the target's own arrays and
// items are released first), so a map of sets can be filled in place but is never copied while it holds sets.
// GUI thread only, like the curve data that holds it.
#pragma once

#include "curves/CurveType.h"

class CurveItem;

struct StepCurveData {
    StepCurveData();
    StepCurveData(const StepCurveData& other);
    StepCurveData& operator=(const StepCurveData& other);
    ~StepCurveData();

    // Frees every array (when iNbPoints is at least 1) and deletes every item; the set is then as new.
    void release();

    double* pdTime;
    double* pdAngle;
    double* pdTorque;
    double* pdSecondTorque;
    double* pdSecondAngle;
    double* pdSpeed;
    double* pdOverallAngle;
    double* pdCurrent;
    double* pdTorqueRate;
    int* piMntrMarkers;
    int* piCtrlMarkers;
    double dMinTorque;
    double dMaxTorque;
    double dMinAngle;
    double dMaxAngle;
    int iNbPoints;
    CurveItem* pCurveItems[kCurveSetSize];
    int eTorqueMonitoring;
    int eAngleMonitoring;
    bool bHasTorqueRate;
};
