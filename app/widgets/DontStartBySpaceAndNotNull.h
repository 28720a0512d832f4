// DontStartBySpaceAndNotNull: a text that does not begin with a space and holds more than spaces; the empty text
// and a text of spaces only are Invalid, so the field refuses to be emptied.
// GUI thread only.
#pragma once

#include <QValidator>

class DontStartBySpaceAndNotNull : public QValidator {
    Q_OBJECT

public:
    explicit DontStartBySpaceAndNotNull(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
