// FLOATValidator: a number Qt reads as a float; the empty text is Acceptable, a lone "-" Intermediate.
// GUI thread only.
#pragma once

#include <QValidator>

class FLOATValidator : public QValidator {
    Q_OBJECT

public:
    explicit FLOATValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
