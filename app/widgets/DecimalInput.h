// The common judgement of the decimal validators (torque, speed, angle, time, current): commas typed in the field
// become points, Qt's double validation decides, and an acceptable value may have no more decimals than its size
// allows. GUI thread only.
#pragma once

#include <QDoubleValidator>

// maxDecimals gives the most decimals a value may have.
QValidator::State validateLimitedDecimals(const QDoubleValidator& validator, QString& input, int& pos,
                                          int (*maxDecimals)(double));
