// Two controllers tree panels on one results database, as two result windows hold them in the main window's
// tabs: a transfer that stored a new controller rebuilds the panel in front once both halves of its end are
// reported; the panel behind rebuilds when its tab comes to the front, once; a deletion reaches both the same way.
#include "ControllersTreeBuildFixture.h"
#include "TransferSingletons.h"

#include "controllerstree/ControllerTreePanel.h"

#include <QSignalSpy>
#include <QTabWidget>

namespace controllerstreetest {

namespace {

class MirroredPanels : public MadeDatabase {
protected:
    void SetUp() override
    {
        MadeDatabase::SetUp();
        m_tabs = std::make_unique<QTabWidget>();
        for (int i = 0; i < 2; ++i) {
            m_panels[i] = new ControllerTreePanel();
            m_tabs->addTab(m_panels[i], QStringLiteral("window %1").arg(i));
        }
        // The main window's way: the result window coming to the front updates its panel.
        QObject::connect(m_tabs.get(), &QTabWidget::currentChanged,
                         [this](int index) { m_panels[index]->updateModel(); });
        m_tabs->show();
        for (ControllerTreePanel* panel : m_panels) {
            QSignalSpy stopped(panel, &ControllerTreePanel::stopLoadingWheel);
            panel->loadModel();
            ASSERT_TRUE(stopped.wait(20000));
        }
        ASSERT_TRUE(m_panels[0]->isVisible());
        ASSERT_FALSE(m_panels[1]->isVisible());
    }
    void TearDown() override
    {
        m_tabs.reset();
        apptest::deleteTransferSingletons();
        MadeDatabase::TearDown();
    }

    // Whether the panel's tree shows the controller with that identifier.
    static bool shows(ControllerTreePanel* panel, int controllerId)
    {
        ControllersTree* tree = panel->getControllersTree();
        if (!tree)
            return false;
        QList<FilteredTreeItem*> items;
        collect(tree->rootItem(), items);
        for (const FilteredTreeItem* item : items)
            if (ControllersTree::getItemType(item) == ItemController
                && item->data(QStringLiteral("Controller_Identifier")).toInt() == controllerId)
                return true;
        return false;
    }

    std::unique_ptr<QTabWidget> m_tabs;
    ControllerTreePanel* m_panels[2] = {nullptr, nullptr};
};

TEST_F(MirroredPanels, ATransferRebuildsThePanelInFrontAndTheOneBehindWhenItComesToTheFront)
{
    QSignalSpy started0(m_panels[0], &ControllerTreePanel::startLoadingWheel);
    QSignalSpy started1(m_panels[1], &ControllerTreePanel::startLoadingWheel);
    QSignalSpy stopped0(m_panels[0], &ControllerTreePanel::stopLoadingWheel);
    QSignalSpy stopped1(m_panels[1], &ControllerTreePanel::stopLoadingWheel);
    // The transfer stored controller 77 in Area 2, and its end is reported twice.
    sqlOnFile({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine, "
                              "ctrl_workingArea, ctrl_name, ctrl_type, ctrl_displayOrder) VALUES "
                              "(77, 'Factory', 'Line 2', 'Area 2', 'C77', 2, 9)"),
               QStringLiteral("INSERT INTO TighteningUnits_table VALUES (77, 1, 'U1')")});
    emit MetaTransferManager::getInstance()->sg_retrieveFinished();
    EXPECT_EQ(started0.count(), 0);
    LoadInfoDialog::getInstance()->accept();
    ASSERT_EQ(started0.count(), 1);
    ASSERT_TRUE(stopped0.wait(20000));
    EXPECT_TRUE(shows(m_panels[0], 77));
    // Behind: nothing yet.
    EXPECT_EQ(started1.count(), 0);
    EXPECT_FALSE(shows(m_panels[1], 77));

    m_tabs->setCurrentIndex(1);
    ASSERT_EQ(started1.count(), 1);
    ASSERT_TRUE(stopped1.wait(20000));
    EXPECT_TRUE(shows(m_panels[1], 77));
    // Back and forth: nothing waits any more.
    m_tabs->setCurrentIndex(0);
    m_tabs->setCurrentIndex(1);
    EXPECT_EQ(started0.count(), 1);
    EXPECT_EQ(started1.count(), 1);

    // A deletion reaches both panels (the main window passes it to every result window).
    sqlOnFile({QStringLiteral("DELETE FROM Controllers_table WHERE ctrl_uniqueIdentifier=77")});
    for (ControllerTreePanel* panel : m_panels)
        panel->onModelChangeFromDeletion();
    ASSERT_EQ(started1.count(), 2);
    ASSERT_TRUE(stopped1.wait(20000));
    EXPECT_FALSE(shows(m_panels[1], 77));
    EXPECT_TRUE(shows(m_panels[0], 77));
    m_tabs->setCurrentIndex(0);
    ASSERT_EQ(started0.count(), 2);
    ASSERT_TRUE(stopped0.wait(20000));
    EXPECT_FALSE(shows(m_panels[0], 77));
}

} // namespace

} // namespace controllerstreetest
