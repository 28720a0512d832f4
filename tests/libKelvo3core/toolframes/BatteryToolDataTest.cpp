// The plain data classes of the battery-tool side: ADC readings, assembly-process status and program information as
// constructed, and the owning list of the programs offered for calibration (keys, lookup, deletion, clearing,
// duplicate numbers).
#include "toolframes/ADCDriver3BT.h"
#include "toolframes/APStatusBT.h"
#include "toolframes/PSetBTForCalibrationList.h"
#include "toolframes/PSetBTInfos.h"

#include <gtest/gtest.h>

TEST(BatteryToolData, NewReadingsAndStatusHoldTheirUnsetValues)
{
    const ADCDriver3BT adc;
    for (int32_t v : {adc.getIAdcValue1(), adc.getIAdcValue2(), adc.getIAdcValue3(), adc.getIAdcValue4(),
                      adc.getIAdcValue5(), adc.getIAdcValue6(), adc.getIAdcValue7(), adc.getIAdcValue8()})
        EXPECT_EQ(v, -1);
    const APStatusBT status;
    EXPECT_TRUE(status.getItsUniqueIdentifier().isNull());
    // A program's information starts without a description, number or identifier: what a record's head does not
    // give stays unset.
    const PSetBTInfos infos;
    EXPECT_TRUE(infos.getDescription().empty());
    EXPECT_EQ(infos.getNumber(), 0);
    EXPECT_TRUE(infos.getItsUniqueIdentifier().isNull());
}

TEST(BatteryToolData, CalibrationListOwnsItsEntriesByNumber)
{
    PSetBTForCalibrationList list;
    PSetBTForCalibration* three = list.newItsPSetBTForCalibration(3);
    EXPECT_EQ(three->getUiId(), 3u);
    EXPECT_EQ(three->getDescription(), OMString(""));
    EXPECT_EQ(list.getItsPSetBTForCalibration(3), three);
    EXPECT_EQ(list.getItsPSetBTForCalibration(4), nullptr);
    list.deleteItsPSetBTForCalibration(4u);
    EXPECT_EQ(list.getNbPSetBTForCalibration(), 1u);
    for (uint32_t key : {9u, 1u, 5u, 3u, 7u})
        list.newItsPSetBTForCalibration(key)->setDescription("P");
    // Six entries in ascending order, the number 3 twice.
    std::vector<uint32_t> keys;
    for (const auto& item : list)
        keys.push_back(item.second->getUiId());
    EXPECT_EQ(keys, (std::vector<uint32_t>{1, 3, 3, 5, 7, 9}));
    list.deleteItsPSetBTForCalibration(three);
    EXPECT_EQ(list.getNbPSetBTForCalibration(), 5u);
    EXPECT_EQ(list.getItsPSetBTForCalibration(3)->getDescription(), OMString("P"));
    list.clear();
    EXPECT_EQ(list.getNbPSetBTForCalibration(), 0u);
}
