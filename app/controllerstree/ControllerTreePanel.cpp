#include "controllerstree/ControllerTreePanel.h"

#include "utils/AppLog.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

struct PanelAction {
    const char* name;
    const char* text;
    const char* icon;
    const char* shortcut;
    void (ControllerTreePanel::*slot)();
};

// The panel's requests for new controllers, in their toolbar order.
const PanelAction kActions[] = {
    {"actionScan", QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_SCAN"), ":/img/icones/scan.png", "Ctrl+I",
     &ControllerTreePanel::onScan},
    {"actionAddController", QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_ADD_SYSTEM"),
     ":/img/icones/AddController.png", "Ctrl+U", &ControllerTreePanel::onAddControllerManually},
    {"actionAddTamsel", QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_ADD_TAMSEL"),
     ":/img/icones/BatterieTool+.png", nullptr, &ControllerTreePanel::onAddTamselManually},
    {"actionControllerFromKelvo3DB", QT_TRANSLATE_NOOP("ControllerTreePanel", "DCT_MOT_RESULTS_FROM_DATABASE"),
     ":/img/icones/loadKelvo3DataBase.png", "Ctrl+G", &ControllerTreePanel::onAddKelvo3DB},
};

} // namespace

ControllerTreePanel::ControllerTreePanel(ControllersTree* model, QWidget* parent)
    : QWidget(parent), m_pModel(model), m_pView(new QTreeView(this))
{
    setObjectName(QStringLiteral("ControllerTreePanel"));
    m_pView->setHeaderHidden(true);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    // The texts stand beside the icons, so an action without its icon can still be found.
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const PanelAction& row : kActions) {
        QAction* action = new QAction(QIcon(QLatin1String(row.icon)), QString(), this);
        action->setObjectName(QLatin1String(row.name));
        if (row.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        connect(action, &QAction::triggered, this, row.slot);
        toolBar->addAction(action);
    }
    retranslate();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(m_pView);
}

void ControllerTreePanel::retranslate()
{
    for (const PanelAction& row : kActions)
        if (QAction* action = findChild<QAction*>(QLatin1String(row.name)))
            action->setText(tr(row.text));
}

void ControllerTreePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QStringList ControllerTreePanel::getLocationPath() const
{
    return QStringList();
}

void ControllerTreePanel::onScan()
{
    APP_DEBUG("ControllerTreePanel", QString());
    emit scan(getLocationPath());
}

void ControllerTreePanel::onAddControllerManually()
{
    APP_DEBUG("ControllerTreePanel", QString());
    emit addControllerManually(getLocationPath());
}

void ControllerTreePanel::onAddTamselManually()
{
    APP_DEBUG("ControllerTreePanel", QString());
    emit addTamselManually(getLocationPath());
}

void ControllerTreePanel::onAddKelvo3DB()
{
    APP_DEBUG("ControllerTreePanel", QString());
    emit addKelvo3DB(getLocationPath());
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
