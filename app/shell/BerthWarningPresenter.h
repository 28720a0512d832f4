// BerthWarningPresenter: shows the docking-station link's warnings (a missing device description folder) as the
// analyzer's message boxes, through the user's asker, over the widget that has the focus.
// Thread rule: GUI thread, as the link calls it.
#pragma once

#include "berth/IBerthWarningPresenter.h"

class UserAsker;

class BerthWarningPresenter : public IBerthWarningPresenter {
public:
    explicit BerthWarningPresenter(UserAsker* pAsker) : m_pAsker(pAsker) {}

    void showWarning(const QString& sTitle, const QString& sText) override;

private:
    UserAsker* m_pAsker;
};
