// TorqueRateValidator: a torque rate between bottom and top with at most 4 decimals (Qt's double validation).
// GUI thread only.
#pragma once

#include <QDoubleValidator>

class TorqueRateValidator : public QDoubleValidator {
    Q_OBJECT

public:
    TorqueRateValidator(double bottom, double top, QObject* parent = nullptr);
};
