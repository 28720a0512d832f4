/*
 * Judges the one character before the cursor: with "dMy" as the free letters, "d" and "/" pass
 * while "x" and "7" are Invalid.
 */
#include "widgets/FormatLettersValidator.h"

FormatLettersValidator::FormatLettersValidator(const QByteArray& freeLetters, QObject* parent)
    : QValidator(parent), itsFreeLetters(freeLetters)
{
}

QValidator::State FormatLettersValidator::validate(QString& input, int& pos) const
{
    // A character before the cursor exists only for a pos from 1 to the text's length.
    if (input.isEmpty() || pos == 0 || pos > input.size())
        return Acceptable;
    // Characters above 8 bits count as code 0.
    const char code = input.at(pos - 1).toLatin1();
    const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    const bool digit = code >= '0' && code <= '9';
    return digit || (letter && !itsFreeLetters.contains(code)) ? Invalid : Acceptable;
}

#include "moc_FormatLettersValidator.cpp"
