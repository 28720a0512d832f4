// FormatLettersValidator: a date or time format being typed: the character just typed may be one of the format's
// own letters or anything but a letter or a digit.
// GUI thread only.
#pragma once

#include <QByteArray>
#include <QValidator>

class FormatLettersValidator : public QValidator {
    Q_OBJECT

public:
    FormatLettersValidator(const QByteArray& freeLetters, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    QByteArray itsFreeLetters;
};
