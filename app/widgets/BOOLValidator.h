// BOOLValidator: "0", "1" or the empty text.
// GUI thread only.
#pragma once

#include <QValidator>

class BOOLValidator : public QValidator {
    Q_OBJECT

public:
    explicit BOOLValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
