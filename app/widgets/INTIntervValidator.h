// INTIntervValidator: a whole number between the minimum and the maximum; anything else is refused at once (there
// is no Intermediate step). The empty text is Acceptable.
// GUI thread only.
#pragma once

#include <QValidator>

class INTIntervValidator : public QValidator {
    Q_OBJECT

public:
    INTIntervValidator(const int& minimum, const int& maximum, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    int itsMinimum;
    int itsMaximum;
};
