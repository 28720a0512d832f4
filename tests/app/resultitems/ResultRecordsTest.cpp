// The records of one stored result's lines: the two-part GUID key (split as the database stores it, ordered
// and hashed as a cache key), the tool texts of a spindle with and without its tool parameters, and the
// values a record starts with.
#include "resultitems/CommonResultDataStruct.h"
#include "resultitems/ControllerDataStruct.h"
#include "resultitems/GUIDData.h"
#include "resultitems/ToolDataStruct.h"

#include "database/StoredForms.h"
#include "results/SpindleParams.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QMap>

namespace resultrecordstest {

TEST(ResultRecordsTest, GuidKeyHalvesAsTheDatabaseStoresThem)
{
    const GUIDData key = GUIDData::fromText(QStringLiteral("0123456789ABCDEFfedcba9876543210"));
    EXPECT_EQ(key.first, 0x0123456789ABCDEFull);
    EXPECT_EQ(key.second, 0xFEDCBA9876543210ull);
    EXPECT_EQ(joinGUID(key.first, key.second), "123456789abcdeffedcba9876543210");

    const GUIDData none = GUIDData::fromText(QString());
    EXPECT_EQ(none.first, 0u);
    EXPECT_EQ(none.second, 0u);
    EXPECT_EQ(none, GUIDData());

    // As a map or hash key both halves count, the first one first.
    const GUIDData a{1, 9};
    const GUIDData b{2, 0};
    const GUIDData c{1, 10};
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a < c);
    EXPECT_FALSE(b < c);
    EXPECT_FALSE(a < a);
    EXPECT_NE(a, c);
    QMap<GUIDData, int> map{{b, 2}, {c, 3}, {a, 1}};
    EXPECT_EQ(map.values(), (QList<int>{1, 3, 2}));
    QHash<GUIDData, int> hash{{a, 1}, {b, 2}, {c, 3}};
    EXPECT_EQ(hash.value(GUIDData{1, 10}), 3);
    EXPECT_EQ(hash.value(GUIDData{10, 1}, -1), -1);
}

TEST(ResultRecordsTest, ToolTextsOfASpindle)
{
    SpindleParams params;
    params.setSSerialNumber("T-1042");
    params.setSUserComment("left nut");
    params.setSCableSerialNumber("C-77");
    params.setSModel("EC 21");
    params.setSCableUserComment("spare cable");
    const ToolDataStruct tool = ToolDataStruct::fromToolParams(params);
    EXPECT_EQ(tool.toolSerialNumber, "T-1042");
    EXPECT_EQ(tool.toolUserComment, "left nut");
    EXPECT_EQ(tool.toolUserComment2, "left nut");
    EXPECT_EQ(tool.cableSerialNumber, "C-77");
    EXPECT_EQ(tool.toolModel, "EC 21");
    EXPECT_EQ(tool.cableUserComment, "spare cable");
    EXPECT_EQ(tool.curveGuidFirstPart, 0u);
    EXPECT_EQ(tool.curveGuidSecondPart, 0u);

    // Without tool parameters: battery tools (types 50 and 51) are known by their controller's serial number.
    const QList<QPair<int, QString>> cases{{50, "BT-9"}, {51, "BT-9"}, {4, "N/A"}, {0, "N/A"}, {52, "N/A"}};
    for (const auto& c : cases) {
        const ToolDataStruct bare = ToolDataStruct::withoutToolParams(QStringLiteral("BT-9"), c.first);
        EXPECT_EQ(bare.toolSerialNumber, c.second) << c.first;
        EXPECT_EQ(bare.cableSerialNumber, "N/A") << c.first;
        EXPECT_TRUE(bare.toolUserComment.isEmpty() && bare.toolUserComment2.isEmpty() && bare.toolModel.isEmpty()
                    && bare.cableUserComment.isEmpty())
            << c.first;
        EXPECT_EQ(bare.secondSensorMode, 0);
        EXPECT_EQ(bare.controlSensor, -1);
    }
}

TEST(ResultRecordsTest, StartingValues)
{
    const ControllerDataStruct controller;
    EXPECT_EQ(controller.selectedUnit, 255);
    EXPECT_EQ(controller.selectedSpindle, -1);
    EXPECT_FALSE(controller.isWorkgroup);

    CommonResultDataStruct common;
    EXPECT_EQ(common.cycleId, -1);
    EXPECT_EQ(common.psCommonPath, nullptr);
    EXPECT_EQ(common.pPset, nullptr);
    EXPECT_EQ(common.rowLayout, CommonResultDataStruct::ROW_LAYOUT_LINES);

    // A copy carries the tools and points at the same controller record, which it does not own.
    common.psCommonPath = &controller;
    common.tightCodes[9] = QStringLiteral("VIN-10");
    common.mapToolData.insert(CommonResultDataStruct::kBatchIncrementSpindle,
                              ToolDataStruct::withoutToolParams(QString(), 4));
    const CommonResultDataStruct copy = common;
    EXPECT_EQ(copy.psCommonPath, &controller);
    EXPECT_EQ(copy.tightCodes[9], "VIN-10");
    EXPECT_EQ(copy.mapToolData.value(-2).toolSerialNumber, "N/A");
}

} // namespace resultrecordstest
