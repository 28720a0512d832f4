/*
 * Each warning goes straight to the asker, owned by the focused widget's box owner.
 */
#include "shell/BerthWarningPresenter.h"

#include "widgets/UserAsker.h"

#include <QApplication>

void BerthWarningPresenter::showWarning(const QString& sTitle, const QString& sText)
{
    m_pAsker->warning(UserAsker::boxOwner(QApplication::focusWidget()), sTitle, sText);
}
