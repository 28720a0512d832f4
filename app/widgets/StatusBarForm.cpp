/*
 * Nests two margin-free grids, one on the widget and one in the frame, so that the row of areas
 * fills the whole strip. The pointers stay null until setupUi has run.
 */
#include "widgets/StatusBarForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVariant>
#include <QWidget>

void StatusBarForm::setupUi(QWidget* statusBar)
{
    // A name already given by the owner is kept.
    if (statusBar->objectName().isEmpty())
        statusBar->setObjectName(QStringLiteral("StatusBar"));
    statusBar->resize(867, 68);
    gridLayout = new QGridLayout(statusBar);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(statusBar);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The row was made without a parent; this hands it to the frame's grid, which then owns it.
    gridLayout_2->addLayout(horizontalLayout, 0, 0);
    gridLayout->addWidget(frame, 0, 0);
    // Comes last because retranslateUi uses the frame.
    retranslateUi(statusBar);
}

void StatusBarForm::retranslateUi(QWidget* statusBar)
{
    statusBar->setWindowTitle(QCoreApplication::translate("StatusBar", "Form"));
    frame->setProperty("frameType", QCoreApplication::translate("StatusBar", "Window"));
}
