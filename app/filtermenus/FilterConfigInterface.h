// FilterConfigInterface: the base of the filter configuration widgets of the filter profile panel: one
// widget per result column, headed by a GroupBar. It fixes the column, holds the widget's current stored
// configuration and declares the two signals every widget reports through: applied (the user switched the
// filter on or off) and sg_filterValueChanged (the user changed the value, with a copy of the configuration).
// While loading is set (inside setConfiguration) a widget's slots emit nothing.
// Loop thread only.
#pragma once

#include "filters/FilterConfiguration.h"

#include <QString>
#include <QWidget>

class FilterConfigInterface : public QWidget {
    Q_OBJECT

public:
    FilterConfigInterface(const Enum_ProfileColumn& eColumn, QWidget* parent);

    // Loads a stored configuration into the editors without reporting it; the widget's own valuesType stays.
    virtual void setConfiguration(const struct_FilterConfiguration& configuration) = 0;
    // Shows the title (the translated name of the column) in the group bar.
    virtual void setTitle(QString title) = 0;

    struct_FilterConfiguration configuration() const { return config; }
    Enum_ProfileColumn column() const { return eColumn; }

signals:
    void applied(bool bApplied, int eColumn);
    void sg_filterValueChanged(struct_FilterConfiguration filter, int eColumn);

public slots:
    // The user switched the filter on or off in the group bar.
    virtual void onApply(bool bApply) = 0;

protected:
    const Enum_ProfileColumn eColumn;
    bool loading = false;
    struct_FilterConfiguration config;
};
