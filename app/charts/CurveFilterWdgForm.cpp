/*
 * Builds the boxes as children of the menu, which owns them, and keeps plain pointers to them;
 * these are null until setupUi has run, so retranslateUi must not be called earlier.
 */
#include "charts/CurveFilterWdgForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

void CurveFilterWdgForm::setupUi(QWidget* menu)
{
    // A name the caller has already set is kept.
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("CurveFilterWdg"));
    menu->resize(207, 70);
    menu->setMinimumSize(QSize(0, 70));
    menu->setMaximumSize(QSize(16777215, 16777215));

    verticalLayout_2 = new QVBoxLayout(menu);
    verticalLayout_2->setSpacing(1);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(1, 2, 1, 1);

    // Boxes appear in the order of the calls below. They get no text here, since retranslateUi
    // sets it at the end.
    const auto addBox = [&](const char* name, bool checked) {
        QCheckBox* box = new QCheckBox(menu);
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        verticalLayout_2->addWidget(box);
        return box;
    };
    cBxTorqueCurve = addBox("cBxTorqueCurve", true);
    cBxAngleCurve = addBox("cBxAngleCurve", true);
    cBxCurrentCurve = addBox("cBxCurrentCurve", false);
    cBxSpeedCurve = addBox("cBxSpeedCurve", false);

    retranslateUi(menu);
}

void CurveFilterWdgForm::retranslateUi(QWidget* menu)
{
    // Without a matching translation, translate returns its source text, so a box would show its
    // key, such as DCT_MOT_TORQUE.
    menu->setWindowTitle(QCoreApplication::translate("CurveFilterWdg", "Form"));
    cBxTorqueCurve->setText(QCoreApplication::translate("CurveFilterWdg", "DCT_MOT_TORQUE"));
    cBxAngleCurve->setText(QCoreApplication::translate("CurveFilterWdg", "DCT_MOT_ANGLE"));
    cBxCurrentCurve->setText(QCoreApplication::translate("CurveFilterWdg", "DCT_MOT_CURRENT"));
    cBxSpeedCurve->setText(QCoreApplication::translate("CurveFilterWdg", "DCT_MOT_SPEED"));
}
