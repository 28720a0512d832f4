// ForbiddenCharValidator: the character just typed (before the cursor) must not be one of the forbidden
// characters; then a text shorter than the minimum or longer than the maximum is Intermediate, else Acceptable.
// The empty text is always Acceptable.
// GUI thread only.
#pragma once

#include "widgets/CharacterListValidator.h"

class ForbiddenCharValidator : public CharacterListValidator {
    Q_OBJECT

public:
    // -1 for either length means no limit.
    ForbiddenCharValidator(const QList<QChar>& characters, int minLength, int maxLength, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
