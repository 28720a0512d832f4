// TightView: the attribute check boxes of the tightening result views (page 0 of the view profile panel):
// states read from the spindle view, a toggle stored for the controller, PSet and spindle views.
// GUI thread only.
#pragma once

#include "filtermenus/AttributeCheckView.h"

class TightView : public AttributeCheckView {
    Q_OBJECT

public:
    explicit TightView(QWidget* parent = nullptr);
};
