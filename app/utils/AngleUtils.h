// AngleUtils: angle texts (degrees) with an adaptive number of decimals, and the angle unit's name. Its class
// name is the translation context of its texts.
// Thread-safe: static functions without state.
#pragma once

#include <QObject>
#include <QString>

class AngleUtils : public QObject {
    Q_OBJECT

public:
    AngleUtils() = default;
    ~AngleUtils() override = default;

    // One decimal while the value rounded to one decimal is below 1000 (so every negative angle keeps it),
    // none from there on: 999.94 gives "999.9", 999.96 gives "1000".
    static QString getSAngleValue(double angle);
    static QString getSAngle(double angle) { return getSAngleValue(angle); }
    static QString getSAngleUnit();
    // 9999 for code 8, else 99999.
    static int getAngleLimit(int code);
    // 90 for code 8, else 150.
    static int getShortAngleLimit(int code);
};
