#include "controllerstree/ControllerTreePanel.h"

#include <QTreeView>
#include <QVBoxLayout>

ControllerTreePanel::ControllerTreePanel(ControllersTree* model, QWidget* parent)
    : QWidget(parent), m_pModel(model), m_pView(new QTreeView(this))
{
    setObjectName(QStringLiteral("ControllerTreePanel"));
    m_pView->setHeaderHidden(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pView);
}

void ControllerTreePanel::updateModel()
{
    m_pView->viewport()->update();
}

void ControllerTreePanel::sortAlphabetically()
{
    m_pView->sortByColumn(0, Qt::AscendingOrder);
}

void ControllerTreePanel::updateControllerIP(const sSelectionItem&, const QString&)
{
    updateModel();
}

void ControllerTreePanel::onModelChangeFromDeletion()
{
    updateModel();
}
