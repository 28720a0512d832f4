// FilterIdentifierMenu: the filter menu of a text column. The user types a piece of text and applies it; the
// condition keeps the results whose value contains the text, whatever the letter case. The text travels as
// a value ("%" + text + "%" under "Value", compared with " LIKE "): the result models bind it, it never
// becomes SQL text. createFilter builds the same condition from a stored text without a menu.
// Loop thread only (createFilter: any thread; it touches no widget).
#pragma once

#include "filtermenus/FilterSubMenuWithApply.h"

class FilterIdentifierMenuForm;

class FilterIdentifierMenu : public FilterSubMenuWithApply {
    Q_OBJECT

public:
    FilterIdentifierMenu(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterIdentifierMenu() override;

    const FilterIdentifierMenuForm* form() const { return ui; }

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& config, bool bEmit) override;
    struct_FilterConfiguration save(bool& bActive) override;

    // The condition of a stored text: "Value" = "%" + text + "%", " LIKE ", filterContainsText.
    static Filter createFilter(const QVariant& value);

public slots:
    void onApply() override;
    void onReset() override;
    void onSetText(QString text);

protected:
    void changeEvent(QEvent* event) override;

private:
    FilterIdentifierMenuForm* ui;
};
