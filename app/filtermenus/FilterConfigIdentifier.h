// FilterConfigIdentifier: the configuration widget of a text filter in the filter profile panel: the text a
// result value must contain, kept as typed and reported when editing finishes.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

class FilterConfigIdentifierForm;
class QEvent;

class FilterConfigIdentifier : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigIdentifier(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigIdentifier() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigIdentifierForm* form() const { return ui; }

public slots:
    void identifierEditFinished();
    void onApply(bool bApply) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    FilterConfigIdentifierForm* ui = nullptr;
};
