// FilterConfigController: the configuration widget of the controller-type filter in the filter profile panel:
// one of eight kinds of controller, stored as its code (Function 0, Vision 1, Twin 2, Node 3, Station 4,
// LunetA 50, LunetC Standalone 51, Workgroup -1). Station stands for the type codes 4, 6 and 9 together: the
// widget stores 4 and reads 6 and 9 as Station too. A new widget holds no code until the user chooses one.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigInterface.h"

class FilterConfigControllerForm;
class QEvent;

class FilterConfigController : public FilterConfigInterface {
    Q_OBJECT

public:
    FilterConfigController(const Enum_ProfileColumn& eColumn, QWidget* parent);
    ~FilterConfigController() override;

    void setConfiguration(const struct_FilterConfiguration& configuration) override;
    void setTitle(QString title) override;

    FilterConfigControllerForm* form() const { return ui; }

public slots:
    void onShowFonction();
    void onShowVision();
    void onShowTwin();
    void onShowNode();
    void onShowStation();
    void onShowLunetAdvanced();
    void onShowLunetCStandalone();
    void onShowWorkgroup();
    void onApply(bool bApply) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void choose(int code);

    FilterConfigControllerForm* ui = nullptr;
};
