// AllowedCharValidator: the character just typed (before the cursor) must be one of the allowed characters; then a
// text shorter than the minimum or longer than the maximum is Intermediate, else Acceptable.
// GUI thread only.
#pragma once

#include "widgets/CharacterListValidator.h"

class AllowedCharValidator : public CharacterListValidator {
    Q_OBJECT

public:
    // -1 for either length means no limit.
    AllowedCharValidator(const QList<QChar>& characters, int minLength, int maxLength, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
