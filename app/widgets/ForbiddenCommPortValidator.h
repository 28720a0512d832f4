// ForbiddenCommPortValidator: a port number between bottom and top that is none of the forbidden texts.
// GUI thread only.
#pragma once

#include <QStringList>
#include <QValidator>

class ForbiddenCommPortValidator : public QValidator {
    Q_OBJECT

public:
    ForbiddenCommPortValidator(const QStringList& forbidden, int bottom, int top, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    QStringList itsForbidden;
    int itsBottom;
    int itsTop;
};
