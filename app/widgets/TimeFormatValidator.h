// TimeFormatValidator: a time format being typed: the character just typed may be a letter of h, m, s, H, M and S or anything but
// a letter or a digit.
// GUI thread only.
#pragma once

#include "widgets/FormatLettersValidator.h"

class TimeFormatValidator : public FormatLettersValidator {
    Q_OBJECT

public:
    explicit TimeFormatValidator(QObject* parent = nullptr);
};
