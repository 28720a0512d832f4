#include "resultwindows/ResultsWindow.h"

#include "controllerstree/ControllerTreePanel.h"
#include "controllerstree/ControllersTree.h"
#include "database/Datas.h"
#include "widgets/AppContext.h"
#include "widgets/DatabaseSizeGate.h"
#include "widgets/UserAsker.h"

#include <QEvent>
#include <QIcon>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

ResultsWindow::ResultsWindow(int windowType, ControllersTree* tree, QWidget* parent)
    : QMainWindow(parent), m_iWindowType(windowType)
{
    auto* splitter = new QSplitter(this);
    auto* side = new QTabWidget(splitter);
    m_pTreePanel = new ControllerTreePanel(side);
    m_pProfilePage = new QWidget(side);
    m_pProfilePage->setObjectName(QStringLiteral("profilePage"));
    m_pProfilePage->setEnabled(false);
    m_pFilterPage = new QWidget(side);
    m_pFilterPage->setObjectName(QStringLiteral("filterPage"));
    m_pFilterPage->setEnabled(false);
    side->setObjectName(QStringLiteral("sideTabs"));
    side->addTab(m_pTreePanel, QIcon(QStringLiteral(":/img/icones/assemblyline.png")), QString());
    side->addTab(m_pProfilePage, QIcon(QStringLiteral(":/img/icones/profile.png")), QString());
    side->addTab(m_pFilterPage, QIcon(QStringLiteral(":/img/icones/filter.png")), QString());
    m_pSideTabs = side;
    retranslateSideTabs();
    m_pResultPage = new QWidget(splitter);
    m_pResultPage->setObjectName(QStringLiteral("resultPage"));
    splitter->addWidget(side);
    splitter->addWidget(m_pResultPage);
    setCentralWidget(splitter);
    statusBar();

    connect(m_pTreePanel, &ControllerTreePanel::scan, this, &ResultsWindow::onSetDiscoveryController);
    connect(m_pTreePanel, &ControllerTreePanel::addControllerManually, this, &ResultsWindow::onSetManualController);
    connect(m_pTreePanel, &ControllerTreePanel::addTamselManually, this, &ResultsWindow::onSetManualTamsel);
    connect(m_pTreePanel, &ControllerTreePanel::addKelvo3DB, this, &ResultsWindow::addKelvo3DB);
    connect(m_pTreePanel, qOverload<QString>(&ControllerTreePanel::itemSelected), this,
            qOverload<QString>(&ResultsWindow::itemSelected));
    connect(m_pTreePanel, &ControllerTreePanel::alphabeticalSorted, this, &ResultsWindow::alphabeticalSorted);
    connect(m_pTreePanel, &ControllerTreePanel::sg_modelChangeFromDeletion, this,
            &ResultsWindow::sg_modelChangeFromDelete);

    // Deleting an item stops the loading of every window: the main window does that.
    if (parent && parent->metaObject()->indexOfSlot("onKillLoadingThread()") >= 0)
        connect(m_pTreePanel, SIGNAL(deleteItem()), parent, SLOT(onKillLoadingThread()));

    if (tree)
        m_pTreePanel->setSourceTree(tree);
    else
        m_pTreePanel->loadModel();
}

ResultsWindow::~ResultsWindow() = default;

ControllersTree* ResultsWindow::getControllersTree() const
{
    return m_pTreePanel->getControllersTree();
}

void ResultsWindow::retranslateSideTabs()
{
    m_pSideTabs->setTabText(0, tr("DCT_MOT_FACTORY"));
    m_pSideTabs->setTabText(1, tr("DCT_MOT_PROFILE"));
    m_pSideTabs->setTabText(2, tr("DCT_MOT_FILTER"));
}

void ResultsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateSideTabs();
    QMainWindow::changeEvent(event);
}

void ResultsWindow::updateTreeModel()
{
    m_pTreePanel->updateModel();
}

void ResultsWindow::applyPendingProfile() {}

void ResultsWindow::setProfilePanelEnabled(const bool& bEnabled)
{
    m_pProfilePage->setEnabled(bEnabled);
}

void ResultsWindow::setFilterPanelEnabled(const bool& bEnabled)
{
    m_pFilterPage->setEnabled(bEnabled);
}

void ResultsWindow::exportCSV() {}

void ResultsWindow::killLoadingThread()
{
    m_iStopRequests.fetchAndAddOrdered(1);
}

void ResultsWindow::resetResultPage()
{
    ++m_iResets;
    m_pResultPage->update();
}

bool ResultsWindow::isCSVExportPossible() const
{
    return false;
}

void ResultsWindow::updateControllerIP(sSelectionItem item, QString ipAddress)
{
    if (ControllersTree* tree = m_pTreePanel->getControllersTree())
        tree->updateControllerIP(item, ipAddress);
}

void ResultsWindow::sortTreeAlphabetically()
{
    m_pTreePanel->onAlphabeticalSortFromOtherTree();
}

void ResultsWindow::onDisplayOK(QString strInfo)
{
    statusBar()->showMessage(strInfo);
}

void ResultsWindow::onModelChangeFromDeletion()
{
    m_pTreePanel->onModelChangeFromDeletion();
}

void ResultsWindow::setCSVEnable(bool bEnabled)
{
    m_bCSVEnabled = bEnabled;
    emit changeCSVState(bEnabled);
}

void ResultsWindow::onSetDiscoveryController(QStringList sPath)
{
    APP_DEBUG("ResultsWindow", QString());
    requestConfiguration(0, sPath);
}

void ResultsWindow::onSetManualController(QStringList sPath)
{
    APP_DEBUG("ResultsWindow", QString());
    requestConfiguration(1, sPath);
}

void ResultsWindow::onSetManualTamsel(QStringList sPath)
{
    APP_DEBUG("ResultsWindow", QString());
    requestConfiguration(2, sPath);
}

void ResultsWindow::requestConfiguration(int page, const QStringList& sPath)
{
    // At or above the size limit the user is offered a backup with purge instead, and nothing is configured.
    if (!DatabaseSizeGate::pass(this, AppContext::userAsker()))
        return;
    emit changeConf(page, sPath);
}
