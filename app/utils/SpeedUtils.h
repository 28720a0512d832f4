// SpeedUtils: tool speeds between revolutions per minute and a percentage of the tool's maximum speed, the
// speed unit's name, and speed texts in a given unit or in the unit the user selected (read again at every
// call). Its class name is the translation context of its texts.
// Thread-safe for the operations with a unit argument; the current-unit operations read the settings object
// and run on the GUI thread.
#pragma once

#include <QObject>
#include <QString>

class ToolParameters;

// The unit of a shown speed; the settings hold it as unit code 11 (rpm) or 12 (percent) of the speed type.
enum enum_SpeedUnit : int { SPEED_IN_RPM = 0, SPEED_IN_PERCENT = 1 };

class SpeedUtils : public QObject {
    Q_OBJECT

public:
    SpeedUtils() = default;
    ~SpeedUtils() override = default;

    // The speed of a value in rpm in unit iUnit; -1 (not available) in percent of a maximum of 0. An unknown
    // unit gives the value unchanged (logged).
    static double getSpeedValue(double valueRpm, double maximumRpm, int iUnit);
    // A speed in unit iUnit back in rpm; -1 in percent of a maximum that is not above 0. An unknown unit gives
    // the value unchanged (logged).
    static double getRpmSpeedValue(double value, double maximumRpm, int iUnit);
    // The name of a unit: the translated rpm name, "%", or empty (logged) for an unknown unit.
    static QString getSpeedUnit(int iUnit);
    static double getSpeedValueInCurrentUnit(double valueRpm, double maximumRpm);
    static double getRpmSpeedValueFromCurrentUnit(double value, double maximumRpm);
    static QString getCurrentSpeedUnit();
    // The tool's maximum output speed in the current unit (100 in percent); a null tool counts as 9999 rpm.
    static double getToolMaximumSpeedInCurrentUnit(const ToolParameters* tool);
    // The sign first, then the magnitude with 2 decimals while it rounds below 10, without decimals from
    // there on: -3.5 gives "-3.50", 9.996 gives "10". Also the text of shown torques.
    static QString formatSpeed(double speed);
    // formatSpeed of the converted speed, or the translated "not available" text when the conversion gives -1.
    static QString getSSpeed(double valueRpm, int maximumRpm, int iUnit);
    static QString getSSpeedInCurrentUnit(double valueRpm, int maximumRpm);
    // getSSpeedInCurrentUnit, a blank and the current unit's name.
    static QString getSSpeedWithUnit(double valueRpm, int maximumRpm);
};
