// IntegerListValidator: a list of whole numbers separated by ",", each between the minimum and the maximum and
// written with as many digits as those two have at most, and at most the maximum count of them (-1: no limit).
// A number out of its bounds (an empty last part reads 0) is Intermediate, one number too many Invalid.
// GUI thread only.
#pragma once

#include <QRegExpValidator>

class IntegerListValidator : public QRegExpValidator {
    Q_OBJECT

public:
    IntegerListValidator(int minimum, int maximum, int maxCount, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    int itsMinimum;
    int itsMaximum;
    int itsMaxCount;
};
