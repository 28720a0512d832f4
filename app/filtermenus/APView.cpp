/*
 * Only names the views; building, ordering and storing the check boxes is left to
 * AttributeCheckView.
 */
#include "filtermenus/APView.h"

APView::APView(QWidget* parent)
    : AttributeCheckView(
        parent, QStringLiteral("pSetAssemblyProcessResultView"),
        {QStringLiteral("pSetAssemblyProcessResultView"), QStringLiteral("controllerAssemblyProcessResultView")})
{
}

#include "moc_APView.cpp"
