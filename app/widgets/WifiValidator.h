// WifiValidator: a Wi-Fi network name or key being typed. The character after the cursor (the last one when the
// cursor is at the end) must be printable ASCII and not one of the forbidden characters ('"', '\\', '(' and ')' unless
// replaced with setForbiddenCharacters); then a text shorter than the minimum or longer than the maximum is
// Intermediate, else Acceptable; the empty text is Intermediate.
// GUI thread only.
#pragma once

#include <QChar>
#include <QList>
#include <QValidator>

class WifiValidator : public QValidator {
public:
    WifiValidator(QObject* parent, const int& minLength, const int& maxLength);

    State validate(QString& input, int& pos) const override;
    // Replaces the forbidden characters of every instance.
    static void setForbiddenCharacters(const QList<QChar>& characters);

private:
    static QList<QChar>& forbiddenCharacters();

    int itsMinLength;
    int itsMaxLength;
};
