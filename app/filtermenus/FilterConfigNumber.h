// FilterConfigNumber: the configuration widget of the number filters in the filter profile panel: one entry
// for a number (7), a list (4;7;9) or a range (10-20, or 10- open), checked as it is typed. Every change of
// the entry is reported; the reported value holds the entry's conditions only: an empty entry is no value
// and an empty part of a list ("5;") is left out, so that neither becomes a condition on the number 0.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

#include <QString>
#include <QVariant>

class FilterConfigNumberForm;
class QEvent;

class FilterConfigNumber : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigNumber(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigNumber() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    // The pattern that the entry's validator checks, keystroke by keystroke.
    static QString entryPattern();
    // The stored value of an entry text: the text without its empty list parts and surrounding spaces, or an
    // invalid value when it holds no number.
    static QVariant conditionValue(const QString& text);
    // The entry text of a stored value as the settings give it back (a number written "2.0" reads as 2).
    static QString entryText(const QVariant& value);

    FilterConfigNumberForm* form() const { return ui; }

public slots:
    void onNumbersEditFinished();
    void onApply(bool bApply) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    FilterConfigNumberForm* ui = nullptr;
};
