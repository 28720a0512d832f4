#include "filtermenus/TightView.h"

TightView::TightView(QWidget* parent)
    : AttributeCheckView(parent, QStringLiteral("spindleTightResultView"),
                         {QStringLiteral("controllerTightResultView"), QStringLiteral("psetTightResultView"),
                          QStringLiteral("spindleTightResultView")})
{
}

#include "moc_TightView.cpp"
