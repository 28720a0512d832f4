/*
 * Makes, clears and destroys a set of raw sample arrays and curve items that has one owner. The
 * constructor starts from null pointers and zeros, and release() brings a set back to that state;
 * assignment and the destructor both go through it.
 */
#include "charts/StepCurveData.h"

#include "charts/CurveItem.h"

StepCurveData::StepCurveData()
    : pdTime(nullptr),
      pdAngle(nullptr),
      pdTorque(nullptr),
      pdSecondTorque(nullptr),
      pdSecondAngle(nullptr),
      pdSpeed(nullptr),
      pdOverallAngle(nullptr),
      pdCurrent(nullptr),
      pdTorqueRate(nullptr),
      piMntrMarkers(nullptr),
      piCtrlMarkers(nullptr),
      dMinTorque(0.0),
      dMaxTorque(0.0),
      dMinAngle(0.0),
      dMaxAngle(0.0),
      iNbPoints(0),
      pCurveItems{},
      eTorqueMonitoring(0),
      eAngleMonitoring(0),
      bHasTorqueRate(false)
{
}

// Delegating to the default constructor nulls the pointers first; uninitialised ones would make
// the later release() delete garbage.
StepCurveData::StepCurveData(const StepCurveData& other) : StepCurveData()
{
    Q_UNUSED(other)
}

// Assigning a set to itself empties it too, as nothing is read from the source.
StepCurveData& StepCurveData::operator=(const StepCurveData& other)
{
    Q_UNUSED(other)
    release();
    return *this;
}

StepCurveData::~StepCurveData()
{
    release();
}

void StepCurveData::release()
{
    delete[] pdTime;
    delete[] pdAngle;
    delete[] pdTorque;
    delete[] pdSecondTorque;
    delete[] pdSecondAngle;
    delete[] pdSpeed;
    delete[] pdOverallAngle;
    delete[] pdCurrent;
    delete[] pdTorqueRate;
    delete[] piMntrMarkers;
    delete[] piCtrlMarkers;
    for (CurveItem*& item : pCurveItems) {
        delete item;
        item = nullptr;
    }
    // Nulled so that a second release(), such as the destructor's after an assignment, deletes
    // nothing twice.
    pdTime = pdAngle = pdTorque = pdSecondTorque = pdSecondAngle = nullptr;
    pdSpeed = pdOverallAngle = pdCurrent = pdTorqueRate = nullptr;
    piMntrMarkers = piCtrlMarkers = nullptr;
    dMinTorque = dMaxTorque = dMinAngle = dMaxAngle = 0.0;
    iNbPoints = 0;
    eTorqueMonitoring = eAngleMonitoring = 0;
    bHasTorqueRate = false;
}
