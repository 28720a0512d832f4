// TorqueUnitActions: puts the seven torque-unit actions of a form into one exclusive group, checks the
// settings' current torque unit and connects each action to the settings' slot of its unit.
// Loop thread only.
#pragma once

#include "settings/SoftSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QtDebug>

// Ties a form's torque-unit menu to the settings in both directions: the stored unit decides which
// action starts out checked, and a triggered action calls the settings' slot for its unit. Form
// can be any type with the seven actionConvertTo members. Nothing is kept here, so the link lives
// in the group and in the signal connections, which Qt drops when the action or the settings
// object is destroyed.
template <typename Form>
class TorqueUnitActions {
public:
    // Call it once per form: adding an action to the group again changes nothing, but a second
    // round of connects would run the slot twice per click.
    static QActionGroup* initActions(QActionGroup* group, Form* ui, SoftSettings* settings)
    {
        if (!group || !ui || !settings) {
            qCritical() << "TorqueUnitActions::initActions() invalid pointers";
            return nullptr;
        }
        group->addAction(ui->actionConvertToNM);
        group->addAction(ui->actionConvertToFTLB);
        group->addAction(ui->actionConvertToINLB);
        group->addAction(ui->actionConvertToKGCM);
        group->addAction(ui->actionConvertToKGM);
        group->addAction(ui->actionConvertToOZIN);
        group->addAction(ui->actionConvertToNCM);
        QAction* current = nullptr;
        switch (settings->getUnitByType(UNIT_TYPE_TORQUE)) {
        case UNIT_N_M:
            current = ui->actionConvertToNM;
            break;
        case UNIT_KG_M:
            current = ui->actionConvertToKGM;
            break;
        case UNIT_KG_CM:
            current = ui->actionConvertToKGCM;
            break;
        case UNIT_FT_LB:
            current = ui->actionConvertToFTLB;
            break;
        case UNIT_IN_LB:
            current = ui->actionConvertToINLB;
            break;
        case UNIT_OZ_IN:
            current = ui->actionConvertToOZIN;
            break;
        case UNIT_N_CM:
            current = ui->actionConvertToNCM;
            break;
        // A unit without an action here leaves current null, so no action is checked, yet all
        // seven are still connected.
        default:
            break;
        }
        // setChecked() emits toggled but not triggered, so marking the current unit does not call
        // a settings slot.
        if (current)
            current->setChecked(true);
        QObject::connect(ui->actionConvertToNM, &QAction::triggered, settings, &SoftSettings::changeTorqueUnitTo_N_M);
        QObject::connect(ui->actionConvertToFTLB, &QAction::triggered, settings,
                         &SoftSettings::changeTorqueUnitTo_FT_LB);
        QObject::connect(ui->actionConvertToINLB, &QAction::triggered, settings,
                         &SoftSettings::changeTorqueUnitTo_IN_LB);
        QObject::connect(ui->actionConvertToKGCM, &QAction::triggered, settings,
                         &SoftSettings::changeTorqueUnitTo_KG_CM);
        QObject::connect(ui->actionConvertToKGM, &QAction::triggered, settings, &SoftSettings::changeTorqueUnitTo_KG_M);
        QObject::connect(ui->actionConvertToOZIN, &QAction::triggered, settings,
                         &SoftSettings::changeTorqueUnitTo_OZ_IN);
        QObject::connect(ui->actionConvertToNCM, &QAction::triggered, settings, &SoftSettings::changeTorqueUnitTo_N_CM);
        return group;
    }
};
