// TorqueUnit: the torque units offered to the user with their translated names, the conversion of a torque
// held in N.m into a shown unit and back, the adaptive number text of shown torques and times, and the
// combo-box and list helpers that offer the units (those are defined in the widgets layer,
// app/widgets/TorqueUnitWidgets.cpp). Names are translated in the context "QObject".
// Thread-safe: static functions without state; the current-unit ones read the settings object and run on the
// GUI thread.
#pragma once

#include "utils/Units.h"

#include <QPair>
#include <QString>

class QComboBox;
class QListWidget;
class ToolParameters;

enum Enum_TorqueUnit : int {
    TORQUE_UNIT_N_M = 0,
    TORQUE_UNIT_FT_LB = 1,
    TORQUE_UNIT_IN_LB = 2,
    TORQUE_UNIT_KG_M = 3,
    TORQUE_UNIT_KG_CM = 4,
    TORQUE_UNIT_OZ_IN = 5,
    TORQUE_UNIT_DN_M = 6,
    TORQUE_UNIT_N_CM = 7,
    TORQUE_UNIT_NONE = 8
};

class TorqueUnit {
public:
    // The units in the order they are offered, ended by TORQUE_UNIT_NONE.
    static const Enum_TorqueUnit kUnits[];

    // The translated name of a unit; that of "unknown" for any value outside 0 to 7.
    static QString getUnitName(Enum_TorqueUnit unit);
    // The torque unit code of a settings unit code; TORQUE_UNIT_NONE for a unit that measures no torque.
    static Enum_TorqueUnit toTorqueUnit(eUnit unit);
    // A torque in N.m expressed in unit; 0 (logged) for a unit that measures no torque.
    static double convertTorque(double valueNm, eUnit unit);
    // The unit the settings hold for torques; N.m when the settings hold a unit that measures no torque.
    static Enum_TorqueUnit getCurrentTorqueUnit();
    static QString getCurrentUnitName();

    // The box (its signals blocked meanwhile) is refilled with the units, each holding its code as
    // Qt::UserRole data. False (logged) for a null box.
    static bool loadCbx(QComboBox* box);
    // Makes the item of the unit current; false when the box holds none (or is null, logged).
    static bool setCurrentCbx(QComboBox* box, Enum_TorqueUnit unit);
    // The unit of the current item (0 without one); -1 (logged) for a null box.
    static Enum_TorqueUnit getCurrentCbx(QComboBox* box);
    // As loadCbx, for a list widget.
    static bool loadList(QListWidget* list);
    // Appends an item of the unit (its name, the code as Qt::UserRole data).
    static void addListItem(QListWidget* list, Enum_TorqueUnit unit);

    // Conversions between N.m and a unit (or the current unit); a unit outside 0 to 7 gives 0 (logged).
    static double fromNm(double valueNm, Enum_TorqueUnit unit);
    static double fromNm(double valueNm);
    static double toNm(double value, Enum_TorqueUnit unit);
    static double toNm(double value);
    // A torque in the unit of a settings unit code (outside 2 to 9: unknown, so 0).
    static double fromNmBySettingsUnit(double valueNm, int settingsUnit);

    // Fixed-point text of the signed value, its decimals chosen by the rounded magnitude: "0.000" below
    // 0.001; precision decimals below 10, 2 below 100, 1 below 1000, none from there on. A value that rounds
    // onto a threshold takes the coarser form: 999.96 at precision 3 gives "1000".
    static QString formatDoubleAdaptive(double value, int precision);
    // Both numbers as the user sees them: their formatDoubleAdaptive texts read back.
    static QPair<double, double> roundPairAsShown(const QPair<double, double>& range, int precision);
    static QString getSValue(double valueNm, Enum_TorqueUnit unit, int precision);
    // The value with precision 3, a blank and the unit's name.
    static QString getSValueWithUnit(double valueNm, Enum_TorqueUnit unit);
    static QString getSValueFixed4(double valueNm, Enum_TorqueUnit unit);
    // General format, 6 significant digits.
    static QString getSValueGeneral(double valueNm, Enum_TorqueUnit unit);
    static QString getSValueInCurrentUnit(double valueNm);

    // The tool's output maximum or continuous torque in the current unit; 999999 N.m for a null tool.
    static double getToolMaxTorque(const ToolParameters* tool);
    static double getToolContinuousTorque(const ToolParameters* tool);
    // getToolMaxTorque raised by 10 % for the tools of family 3 when kind is 0, 2, 3 or 7.
    static double getToolMaxTorqueLimit(const ToolParameters* tool, int kind);
};
