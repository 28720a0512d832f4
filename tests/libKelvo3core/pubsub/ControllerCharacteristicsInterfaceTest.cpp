// The controller characteristics interface: registration as a singleton, three publishers with their own
// subscriber lists, the bound of the step count and the limits of tightening units computed from the unit
// counts (including a limit of -1, none given, which never wins).
#include "FakeControllerCharacteristics.h"
#include "PubSubTestSupport.h"
#include "pubsub/IUsrInfoHandler.h"
#include "pubsub/ISubscriptionForUSBManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace pubsubtest;

// Its listener type selects the publisher: subscribe() puts it on the list for curve count changes
// only.
class CurvesListener : public ListenerOnCurvesCountChange {
public:
    OMString getName() const override { return "CurvesListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onCurvesCountChange() override {}
};

// The counterpart for the second publisher; the callback takes its argument by reference, so a
// listener could change the publisher's value.
class EventsListener : public ListenerOnControllerCharacteristics {
public:
    OMString getName() const override { return "EventsListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onControllerCharacteristicsEvent(int32_t&) override {}
};

// Creating the service registers it and destroying it removes it again, so the test needs a start
// without any instance.
TEST(IControllerCharacteristics, RegistersAndKeepsThreeSeparatePublishers)
{
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
    EXPECT_EQ(IUsrInfoHandler::GetInstance(), nullptr);
    EXPECT_EQ(ISubscriptionForUSBManager::GetInstance(), nullptr);
    CurvesListener curves;
    EventsListener events;
    {
        // Lives in an inner block and so goes before the two listeners, whose publisher lists must
        // then be empty.
        FakeControllerCharacteristics service;
        IControllerCharacteristics* expected = &service;
        ASSERT_EQ(IControllerCharacteristics::GetInstance(), expected);
        IControllerCharacteristics* cc = IControllerCharacteristics::GetInstance();
        cc->subscribe(&curves);
        cc->subscribe(&events);
        // Each cast picks one of the three publisher parts, because each part counts its own
        // subscribers. The third stays at 0, which shows that neither subscribe() call reached a
        // wrong list.
        EXPECT_EQ(static_cast<ISubscriptionForCurvesCountChange*>(cc)->getSubscriberCount(), 1);
        EXPECT_EQ(static_cast<ISubscriptionForControllerCharacteristics*>(cc)->getSubscriberCount(), 1);
        EXPECT_EQ(
            static_cast<ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange*>(cc)->getSubscriberCount(), 0);
        EXPECT_EQ(texts(curves.getPublisherNames()), (std::vector<std::string>{"ControllerCharacteristics"}));
    }
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
    EXPECT_EQ(curves.getPublisherCount(), 0);
    EXPECT_EQ(events.getPublisherCount(), 0);
}

// Values up to the bound pass unchanged, 15 and 40 for instance; 41 and 255 are both answered with
// 40.
TEST(IControllerCharacteristics, StepCountNeverAbove40)
{
    FakeControllerCharacteristics service;
    struct Case {
        int32_t declared;
        int32_t answered;
    } cases[] = {{15, 15}, {40, 40}, {41, 40}, {255, 40}};
    for (const Case& c : cases) {
        service.nbMaxStep = c.declared;
        EXPECT_EQ(service.getUiNbMaxStep(), c.answered) << c.declared;
    }
}

// Each row gives the declared limits and the units in use, then the three answers. In type 4,
// three battery units exceed the mixed limit of 2, so no cabled unit is left and the total is 6 +
// 0.
TEST(IControllerCharacteristics, UnitLimitsFromTheUnitsInUse)
{
    struct Limits {
        // Declared limits in the order in which the rows list them; the loop below copies them
        // into the service.
        int32_t type, bttu, mixed, internalAP, total, tu;
    };
    struct Case {
        const char* name;
        Limits limits;
        int32_t cabled, battery;
        bool internalAP;
        // Expected answers. In type 3, a total of 8 with 3 cabled units leaves 5 battery units,
        // below the limit of 6; a total of 20 with 1 cabled unit would leave 19, so 6 holds.
        int32_t maxBTTU, maxTU, maxTotal;
    } cases[] = {
        {"type 4, no cabled unit: the battery-tool limit", {4, 6, 2, 3, 10, 4}, 0, 2, false, 6, 4, 6 + 4},
        {"type 4, internal access point", {4, 6, 2, 3, 10, 4}, 0, 2, true, 3, 4, 6 + 4},
        {"type 6, cabled units: the mixed-station limit", {6, 6, 2, 3, 10, 4}, 2, 2, false, 2, 4, 2 + 4},
        {"type 4, more battery units than the mixed station takes", {4, 6, 2, 3, 10, 4}, 0, 3, false, 6, 0, 6},
        {"type 3: total minus cabled units, at most the battery-tool limit", {3, 6, 2, 3, 8, 4}, 3, 2, false, 5, 4, 8},
        {"type 3: the battery-tool limit wins", {3, 6, 2, 3, 20, 9}, 1, 7, false, 6, 9, 20},
        {"type 4, no internal access point limit (-1): the other limit counts",
         {4, 6, 2, -1, 10, 4},
         0,
         0,
         true,
         -1,
         4,
         6 + 4},
        {"type 4, neither battery-tool limit given", {4, -1, 2, -1, 10, 4}, 0, 0, false, -1, 4, 0 + 4},
    };
    for (const Case& c : cases) {
        // A new service for each row, gone before the next one registers, so there is one instance
        // at a time.
        FakeControllerCharacteristics service;
        service.controllerType = c.limits.type;
        service.nbMaxBTTU = c.limits.bttu;
        service.nbMaxBTTUStationMixed = c.limits.mixed;
        service.nbMaxBTTUInternalAP = c.limits.internalAP;
        service.nbMaxTotalTU = c.limits.total;
        service.nbMaxTU = c.limits.tu;
        EXPECT_EQ(service.getUiNbMaxBTTU(c.cabled, c.internalAP), c.maxBTTU) << c.name;
        EXPECT_EQ(service.getUiNbMaxTU(c.battery), c.maxTU) << c.name;
        // Takes no access point flag, so the total stays 6 + 4 where the internal access point
        // lowers the battery limit to 3. If the battery limit is -1, it adds 0: 0 + 4.
        EXPECT_EQ(service.getUiNbMaxTotalTU(c.cabled, c.battery), c.maxTotal) << c.name;
    }
}

} // namespace
