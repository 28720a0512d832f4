// The controllers tree model of the controllers layer: its moves and renames reach the results database through
// Datas. The program links the controllers layer only (and what it stands on).
#include "DatasFixture.h"

#include "controllerstree/ControllersTree.h"

#include <QSignalSpy>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace controllerstreetest {

namespace {

using Datas_ = DatasFixture;

TEST_F(Datas_, TreeModelsRelayTheirMovesAndRenamesThroughDatas)
{
    Datas* datas = loaded();
    ControllersTree tree;
    QSignalSpy moved(datas, &Datas::controllerTreeItemMoved);
    QSignalSpy renamed(datas, &Datas::controllerTreeItemNameChange);
    emit tree.itemMoved(2, QVariantList{QStringLiteral("F")}, QVariantList{QStringLiteral("G")}, &tree);
    emit tree.itemNameChange(1, QVariantList{QStringLiteral("F")}, QStringLiteral("H"), &tree);
    ASSERT_EQ(moved.count(), 1);
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 2);
    EXPECT_EQ(renamed.at(0).at(2).toString(), QStringLiteral("H"));
}

} // namespace

} // namespace controllerstreetest
