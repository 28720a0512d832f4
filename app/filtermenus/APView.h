// APView: the attribute check boxes of the assembly-process result views (page 1 of the view profile panel):
// states read from the PSet assembly-process view, a toggle stored for it and for the controller one.
// GUI thread only.
#pragma once

#include "filtermenus/AttributeCheckView.h"

class APView : public AttributeCheckView {
    Q_OBJECT

public:
    explicit APView(QWidget* parent = nullptr);
};
