// FacadeFixture: a concrete battery-tool facade (the library object's own start-up left out) over a recording
// manager, with every record of the process-wide logger kept and the level at WARNING.
// Not thread-safe: one test thread.
#pragma once

#include "FacadeRecordingManager.h"
#include "LogLevelScope.h"
#include "SessionLogRecords.h"

#include "batterytool/BatteryToolVELU.h"

#include <gtest/gtest.h>

#include <string>

namespace FacadeTestSupport {

class TestFacade : public BatteryToolVELU_Implementation::BatteryToolVELU {
public:
    using BatteryToolVELU::reportTMAStatus;
    bool init(int32_t unit, int32_t tighteningUnit, int32_t) override
    {
        unitIndex = unit;
        tuNumber = tighteningUnit;
        return true;
    }
    bool INIT_Subscription() override { return true; }
    void reportTMAStatus(TarnDeviceManagerSpecificationPkg::Enum_TMAStatus&, RhpPositive,
                         TarnDeviceManagerSpecificationPkg::Enum_TMALoadError&) override
    {
    }
};

class FacadeFixture : public ::testing::Test {
public:
    LogLevelScope level{Loggable::WARNING};
    SessionLogRecords recorded;
    FacadeRecordingManager manager;
    TestFacade facade;

    void withManager() { facade.setItsIBatteryToolManager(&manager); }
};

} // namespace FacadeTestSupport
