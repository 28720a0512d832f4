// CharacterListValidator: the ground of the validators that judge the character just typed (before the cursor) by a
// list of characters, and then the text's length against a minimum and a maximum.
// GUI thread only.
#pragma once

#include <QChar>
#include <QList>
#include <QValidator>

class CharacterListValidator : public QValidator {
    Q_OBJECT

public:
    // -1 for either length means no limit.
    CharacterListValidator(const QList<QChar>& characters, int minLength, int maxLength, QObject* parent = nullptr);

protected:
    // Whether a character was just typed and its being in the list is as asked.
    bool typedCharacterListed(const QString& input, int pos, bool listed) const;
    // Intermediate for a text shorter than the minimum or longer than the maximum, else Acceptable.
    State lengthState(const QString& input) const;

private:
    QList<QChar> itsCharacters;
    int itsMinLength;
    int itsMaxLength;
};
