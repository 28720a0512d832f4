// ControllerTreePanel: rebuilding the tree after transfers, deletions and database changes.
#include "controllerstree/ControllerTreePanel.h"

#include <QItemSelectionModel>

void ControllerTreePanel::onChangeDataBase()
{
    reportModelChange(3);
}

void ControllerTreePanel::onModelChangeFromDeletion()
{
    reportModelChange(2);
}

void ControllerTreePanel::onModelChangeFromAdd_Accept()
{
    reportModelChange(1);
}

void ControllerTreePanel::onModelChangeFromAdd_Reject()
{
    reportModelChange(1);
}

void ControllerTreePanel::onModelChangeFromAdd_MetaTransferMng()
{
    reportModelChange(1);
}

void ControllerTreePanel::onModelChangeFromAdd_TrfMngKelvo3DB()
{
    reportModelChange(1);
}

void ControllerTreePanel::updateModel()
{
    m_eModelChange = 0;
    rebuildModel();
}

void ControllerTreePanel::onRefreshModel() {}

void ControllerTreePanel::updateModelFromAdd() {}

void ControllerTreePanel::updateModelFromDeletion() {}

void ControllerTreePanel::updateFomDataBaseChange() {}

QItemSelectionModel* ControllerTreePanel::selectionForCurrentItem()
{
    return nullptr;
}

bool ControllerTreePanel::needItemRecalculate(QList<sLoadInfo>) const
{
    return false;
}

void ControllerTreePanel::reportModelChange(int change)
{
    m_eModelChange = change;
    if (isVisible())
        updateModel();
}

void ControllerTreePanel::selectNothingAfterRebuild() {}

void ControllerTreePanel::takeRestoredSelection(QItemSelectionModel*, bool) {}
