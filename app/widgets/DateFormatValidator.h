// DateFormatValidator: a date format being typed: the character just typed may be a letter of d, m, y, M and Y or anything but
// a letter or a digit.
// GUI thread only.
#pragma once

#include "widgets/FormatLettersValidator.h"

class DateFormatValidator : public FormatLettersValidator {
    Q_OBJECT

public:
    explicit DateFormatValidator(QObject* parent = nullptr);
};
