// FilterNumberMenu: the filter menu of a whole-number column (result number, tightening unit, assembly
// process, PSet, step, tool). The user types a number (7), a list (4;7;9) or a range (10-20, open: 10-) and
// applies it; the condition keeps the results whose number equals it, is one of the list or lies in the
// range, bounds included. The offset is added to every number typed: -1 where a column shows its stored
// number one higher. An entry or a list part that holds no number (empty, white space) is no condition:
// it is left out, and an entry of nothing but such parts filters nothing. createFilter builds the same
// condition from a stored entry without a menu.
// Loop thread only (createFilter: any thread; it touches no widget).
#pragma once

#include "filtermenus/FilterSubMenuWithApply.h"

class FilterNumberMenuForm;

class FilterNumberMenu : public FilterSubMenuWithApply {
    Q_OBJECT

public:
    FilterNumberMenu(const Enum_ProfileColumn& eColumn, const int& offset, QWidget* parent);
    ~FilterNumberMenu() override;

    const FilterNumberMenuForm* form() const { return ui; }
    int offset() const { return m_iOffset; }

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& config, bool bEmit) override;
    struct_FilterConfiguration save(bool& bActive) override;

    // The grammar of the number entry: a list " N ", "N;N; N " or a range "N-N" (N: 0 or no leading zero).
    static const char* entryPattern();
    // The condition of a stored entry, every number plus offset; applyType 0. No number in it: no values and
    // no match, that is no condition.
    static Filter createFilter(const QVariant& value, int offset);

public slots:
    void onTextChange(QString text);
    void fillFilterStruct();
    void onApply() override;
    void onReset() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    FilterNumberMenuForm* ui;
    int m_iOffset;
};
