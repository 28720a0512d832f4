// FilterPlainUnit: the unit of a plain numeric column's interval, shared by its filter menu and its configuration
// widget: the settings' name of a unit code, or a text given by the creator (unit code kUnitText), which stays
// as built whatever units the user chooses later. Its bounds are not converted and are written with two
// decimals.
// Loop thread only.
#pragma once

#include <QString>

class FilterPlainUnit {
public:
    // The unit code that stands for a unit given as text.
    static constexpr int kUnitText = 13;

    explicit FilterPlainUnit(int unit, const QString& text = QString());

    // The text beside the bounds.
    QString text() const;
    // The text of a bound.
    static QString format(double value);

private:
    const int itsUnit;
    const QString itsText;
};
