// filterAPStatus: the filter menu of the assembly-process state column: all results, or those of processes
// completed, failed, paused, running, aborted or not running. The chosen state shows on the filter button as
// its icon (not running shows none). createFilter turns a stored state code into the menu's condition
// without a menu; the state codes are those of the assembly-process state configuration.
// Loop thread only; createFilter and the state table are thread-safe (no widget, no translator).
#pragma once

#include "filtermenus/FilterColumnMenu.h"

#include <QVector>

class filterAPStatusForm;
class QEvent;

class filterAPStatus : public FilterColumnMenu {
    Q_OBJECT

public:
    // One state choice: its code, the name and the picture of its icon on the filter button (none for not
    // running).
    struct State {
        int code;
        const char* iconName;
        const char* buttonIcon;
    };
    // The six states in the order the menu handles their icons.
    static const QVector<State>& states();

    filterAPStatus(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~filterAPStatus() override;

    void resetFilter(bool bNotify) override;
    void showCurrentFilter() override;
    void onInit(const struct_FilterConfiguration& configuration, bool bApply) override;
    struct_FilterConfiguration save(bool& bHasFilter) override;

    // "Value" = the stored code as an integer (text such as "4" or "4.0" too), operator "=", filterIntEquals.
    static Filter createFilter(const QVariant& value);

    filterAPStatusForm* form() const { return ui; }

public slots:
    void onShowAll();
    void onShowCompleted();
    void onShowFailed();
    void onShowPaused();
    void onShowRunning();
    void onShowAborted();
    void onShowNotRunning();

protected:
    void changeEvent(QEvent* event) override;

private:
    void choose(int index);
    void clearIcons();

    filterAPStatusForm* ui = nullptr;
};
