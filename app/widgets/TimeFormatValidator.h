// TimeFormatValidator: a time format being typed: the character just typed may be a letter of h, m, s, H, M and S or anything but
// a letter or a digit.
// GUI thread only.
#pragma once

#include <QList>
#include <QValidator>

class TimeFormatValidator : public QValidator {
    Q_OBJECT

public:
    explicit TimeFormatValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    static QList<int>& forbiddenCodes();
};
