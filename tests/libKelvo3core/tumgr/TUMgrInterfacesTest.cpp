// The tightening-unit manager's interfaces: null while nothing implements them, and an implementation reachable
// through each of its eleven singleton interfaces as its own part.
#include "tumgr/ISubscriptionForTUMgr.h"
#include "tumgr/ITUMgr.h"
#include "tumgr/TUCharacteristics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class FakeTUMgr : public ITUMgr {
public:
    bool isAbortTypeForced(int32_t) override { return false; }
    uint8_t getIdentifierSource(int32_t) override { return 0; }
    bool isIdentifierEnabled(int32_t) override { return false; }
    int32_t getConfigVersion(int32_t) override { return 0; }
    int32_t getAPMode(int32_t) override { return 1; }
    int32_t getPSetSelectionSource(int32_t) override { return 4; }
    void lockTool(int32_t, int32_t, int32_t, int32_t*) override {}
    void unlockTool(int32_t, int32_t, int32_t) override {}
    OMString getSelectedCycleText(int32_t unit) override { return OMString::format("cycle of %d", unit); }
    void selectCycle(int32_t, int32_t, int32_t*, bool) override {}
    TUCharacteristics* getTUCharacteristics(int32_t unit) override { return unit == 1 ? &unitOne : nullptr; }
    uint8_t getPSetSelectionOrigin() override { return 0; }
    bool isPsetNotStoredInConnectAccepted(int32_t, int32_t) override { return false; }
    TUCharacteristics unitOne;
};

template <typename Part>
void expectPart(FakeTUMgr* manager)
{
    Part* expected = manager;
    EXPECT_EQ(Part::GetInstance(), expected);
}

template <typename Part>
void expectNull()
{
    EXPECT_EQ(Part::GetInstance(), nullptr);
}

template <typename... Interfaces>
struct SingletonSet {
    static void present(FakeTUMgr* manager) { (expectPart<Interfaces>(manager), ...); }
    static void absent() { (expectNull<Interfaces>(), ...); }
};

using Singletons = SingletonSet<ITUMgr, ITUMgrToolParam, ITUMgr_IDeviceMgmtForOSKA, ITUMgr_ILEDManager, ITUMgr_IMachine,
                                ITUMgr_ISGCycle, ITUMgr_ITighteningStationToSort, ITUMgr_IToolLockManager,
                                ITUMgr_IIOAccessoryOnTool, ITUMgr_BatteryToolPairing, ITUMgr_TUCharacteristics>;

TEST(ITUMgr, EachOfItsElevenSingletonsAnswersItsOwnPart)
{
    Singletons::absent();
    expectNull<ISubscriptionForTUMgr>();
    {
        auto manager = std::make_unique<FakeTUMgr>();
        Singletons::present(manager.get());
        EXPECT_EQ(ITUMgr_TUCharacteristics::GetInstance()->getTUCharacteristics(1), &manager->unitOne);
        EXPECT_EQ(ITUMgr_TUCharacteristics::GetInstance()->getTUCharacteristics(2), nullptr);
        EXPECT_EQ(std::string(ITUMgr_ISGCycle::GetInstance()->getSelectedCycleText(3).c_str()), "cycle of 3");
        // A second manager is not registered anywhere.
        FakeTUMgr second;
        Singletons::present(manager.get());
    }
    Singletons::absent();
}

} // namespace
