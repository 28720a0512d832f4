// DateFormatValidator: a date format being typed: the character just typed may be a letter of d, m, y, M and Y or anything but
// a letter or a digit.
// GUI thread only.
#pragma once

#include <QList>
#include <QValidator>

class DateFormatValidator : public QValidator {
    Q_OBJECT

public:
    explicit DateFormatValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    static QList<int>& forbiddenCodes();
};
