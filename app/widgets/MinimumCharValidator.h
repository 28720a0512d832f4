// MinimumCharValidator: a text of at least the minimum length. A shorter one is Invalid (so the field refuses
// the edit that makes it shorter) and announces minSizeReached().
// GUI thread only.
#pragma once

#include <QValidator>

class MinimumCharValidator : public QValidator {
    Q_OBJECT

public:
    explicit MinimumCharValidator(int minLength, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

signals:
    void minSizeReached() const;

private:
    int itsMinLength;
};
