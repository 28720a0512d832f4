#include "utils/PsetUtils.h"

#include "toolparams/RemovableAccessory.h"
#include "toolparams/ToolParameters.h"

#include <QAbstractButton>

namespace {
void psetWidgetsSetEnabled(QAbstractButton* button, bool enabled)
{
    if (button != nullptr)
        button->setEnabled(enabled);
}

void psetWidgetsSetChecked(QAbstractButton* button, bool checked)
{
    if (button != nullptr)
        button->setChecked(checked);
}
} // namespace

void PsetUtils::updateRotationDirectionButtons(ToolParameters* pToolParameters, QAbstractButton* pFirst,
                                               QAbstractButton* pSecond)
{
    bool first = true;
    bool second = true;
    bool constrained = false;
    if (pToolParameters != nullptr) {
        const bool same = pToolParameters->getItsToolCharacteristics().getIsMotorAndOutputInSameDirection();
        const RemovableAccessory* removable = pToolParameters->getItsRemovableAccessory();
        if (pToolParameters->getItsToolAccessoryConfiguration().getIsToolEquippedOfATubeNut()) {
            constrained = true;
            first = same;
            second = !same;
        } else if (removable != nullptr && removable->getBIsTubeNutAccessory()) {
            constrained = true;
            first = removable->getTRotationDirection() == 1;
            second = removable->getTRotationDirection() == 0;
        }
    }
    psetWidgetsSetEnabled(pFirst, first);
    psetWidgetsSetEnabled(pSecond, second);
    if (!constrained)
        return;
    // The button that is not allowed is unchecked before the allowed one is checked.
    if (!first)
        psetWidgetsSetChecked(pFirst, false);
    if (!second)
        psetWidgetsSetChecked(pSecond, false);
    if (first)
        psetWidgetsSetChecked(pFirst, true);
    if (second)
        psetWidgetsSetChecked(pSecond, true);
}
