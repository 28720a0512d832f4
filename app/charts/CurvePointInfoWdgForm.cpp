/*
 * Builds the panel's single text browser inside a thin-margined layout; setupUi ends with
 * retranslateUi, which can be called again alone to renew the window title.
 */
#include "charts/CurvePointInfoWdgForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QWidget>

void CurvePointInfoWdgForm::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("CurvePointInfoWdg"));
    panel->resize(200, 690);
    panel->setMinimumSize(QSize(200, 50));
    panel->setMaximumSize(QSize(16777215, 16777215));

    // Given the panel as parent, the layout installs itself on it; the browser is also its child,
    // so the form's pointers hold only while the panel lives.
    horizontalLayout = new QHBoxLayout(panel);
    horizontalLayout->setSpacing(1);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(1, 2, 1, 1);

    pCurvePointInfoText = new QTextBrowser(panel);
    pCurvePointInfoText->setObjectName(QStringLiteral("pCurvePointInfoText"));
    pCurvePointInfoText->setMinimumSize(QSize(200, 0));
    horizontalLayout->addWidget(pCurvePointInfoText);

    retranslateUi(panel);
}

void CurvePointInfoWdgForm::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(QCoreApplication::translate("CurvePointInfoWdg", "Form"));
}
