#include "widgets/DateFormatValidator.h"


#include <QByteArray>

DateFormatValidator::DateFormatValidator(QObject* parent) : QValidator(parent)
{
    QList<int>& codes = forbiddenCodes();
    if (!codes.isEmpty())
        return;
    const QByteArray freeLetters("dmyMY");
    for (char c = 'a'; c <= 'z'; ++c)
        if (!freeLetters.contains(c))
            codes << c;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (!freeLetters.contains(c))
            codes << c;
    for (char c = '0'; c <= '9'; ++c)
        codes << c;
}

QList<int>& DateFormatValidator::forbiddenCodes()
{
    static QList<int> codes;
    return codes;
}

QValidator::State DateFormatValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty() || pos == 0 || pos > input.size())
        return Acceptable;
    // Characters above 8 bits count as code 0.
    const int code = input.at(pos - 1).toLatin1();
    return forbiddenCodes().contains(code) ? Invalid : Acceptable;
}
