#include "shell/BerthWarningPresenter.h"

#include "widgets/UserAsker.h"

#include <QApplication>

void BerthWarningPresenter::showWarning(const QString& sTitle, const QString& sText)
{
    m_pAsker->warning(QApplication::focusWidget(), sTitle, sText);
}
