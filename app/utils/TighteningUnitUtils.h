// TighteningUnitUtils: one-line tests on the integer codes of tightening-unit types, controllers and tool
// families. Where a range is tested the code is compared unsigned, so a negative code is outside every range.
// Thread-safe: static functions without state.
#pragma once

#include <QObject>

class TighteningUnitUtils : public QObject {
    Q_OBJECT

public:
    ~TighteningUnitUtils() override = default;

    // Tightening-unit types 2 and 6.
    static bool isBatteryToolTU(int typeTU);
    // Tightening-unit types 1, 7, 9, 10 and 12.
    static bool isCabledToolTU(int typeTU);
    static bool isTypeCode1or7or12(int code);
    static bool isTypeCode2or4or6or8or11(int code);
    static bool isTypeCode1or2(int code);
    static bool isTypeCode12(int code);
    // Controller codes 0 to 49.
    static bool isKelvo3ControllerCode(int code);
    // Battery-tool controller codes 50 to 69.
    static bool isBatteryControllerCode(int code);
    static bool isDigitalWrenchFamily(int code);
    static bool isToolFamily4(int code);
    static bool isToolFamily11(int code);
    static bool isToolFamily6or7(int code);

private:
    TighteningUnitUtils() = default;
};
