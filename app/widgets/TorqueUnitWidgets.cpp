// The combo-box and list-widget helpers of TorqueUnit (declared in utils/TorqueUnit.h): they need QtWidgets,
// so they are built into the widgets layer.
#include "utils/TorqueUnit.h"

#include "utils/AppLog.h"

#include <QComboBox>
#include <QListWidget>

namespace {
const char* const kTorqueUnitWidgetsUnit = "TorqueUnit";
}

bool TorqueUnit::loadCbx(QComboBox* box)
{
    if (!box) {
        APP_CRITICAL(kTorqueUnitWidgetsUnit, QString());
        return false;
    }
    // Keeps listeners from seeing the selection change while the box is emptied and refilled. The
    // earlier state is put back afterwards, so a block set by the caller survives.
    const bool wasBlocked = box->blockSignals(true);
    box->clear();
    // TORQUE_UNIT_NONE ends the table and is not offered as an item; without it the loop would run
    // past the end.
    for (int index = 0; kUnits[index] != TORQUE_UNIT_NONE; ++index)
        box->insertItem(index, getUnitName(kUnits[index]), static_cast<int>(kUnits[index]));
    box->blockSignals(wasBlocked);
    return true;
}

bool TorqueUnit::setCurrentCbx(QComboBox* box, Enum_TorqueUnit unit)
{
    if (!box) {
        APP_CRITICAL(kTorqueUnitWidgetsUnit, QString());
        return false;
    }
    // Searches by the stored unit value, not the name shown. A unit that is not in the box leaves
    // the selection alone.
    const int index = box->findData(static_cast<int>(unit), Qt::UserRole);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

Enum_TorqueUnit TorqueUnit::getCurrentCbx(QComboBox* box)
{
    if (!box) {
        APP_CRITICAL(kTorqueUnitWidgetsUnit, QString());
        return static_cast<Enum_TorqueUnit>(-1);
    }
    // With no current item the data is an invalid QVariant, which reads as 0, not as the -1 given
    // for a null box.
    return static_cast<Enum_TorqueUnit>(box->currentData(Qt::UserRole).toInt());
}

bool TorqueUnit::loadList(QListWidget* list)
{
    if (!list) {
        APP_CRITICAL(kTorqueUnitWidgetsUnit, QString());
        return false;
    }
    const bool wasBlocked = list->blockSignals(true);
    list->clear();
    for (int index = 0; kUnits[index] != TORQUE_UNIT_NONE; ++index)
        addListItem(list, kUnits[index]);
    list->blockSignals(wasBlocked);
    return true;
}

void TorqueUnit::addListItem(QListWidget* list, Enum_TorqueUnit unit)
{
    if (!list)
        return;
    auto* item = new QListWidgetItem(getUnitName(unit));
    item->setData(Qt::UserRole, static_cast<int>(unit));
    // The list takes ownership of the item.
    list->addItem(item);
}
