// The battery tool session of the tool behind the simulated docking station, made as the session tests make it,
// over the real stack session of a BatteryToolStation (or over another stack session of the station, for a
// second docked tool): identified and given its adapter and item table in the manager's order, told of the
// stack's disconnection as the manager tells it, and its operations called as the manager calls them.
#pragma once

#include "../../libKelvo3core/batterytool/SessionFixture.h"
#include "BatteryToolStation.h"

#include "batterytool/BatteryToolSessionTimings.h"
#include "tarn/ITarnSession.h"
#include "tarn/OctetData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace berthtest {

// The session as the session tests make it.
using StationSession = SessionFixtureDetail::Session;

// A session of one tool behind the station, identified and given its adapter and item table in the manager's
// order.
class SessionOnStation {
public:
    explicit SessionOnStation(BatteryToolStation& station) : SessionOnStation(station, station.session()) {}
    // Over the stack session stack; only the station's own session is told of the stack's disconnection.
    SessionOnStation(BatteryToolStation& station, TarnStackSpecificationPkg::ITarnSession* stack)
        : itsStation(station),
          itsSession(new StationSession(
              &itsLog, &itsManagerLog, &itsCallBack, stack,
              static_cast<int>(
                  BatteryToolTarnDeviceManagerImplementationPkg::BatteryToolSessionTimings::checksumPollPeriodMs()),
              batteryToolTables(), nullptr)),
          itsWatchesStation(stack == station.session())
    {
        if (!itsWatchesStation)
            return;
        StationSession* session = itsSession.get();
        station.onDisconnecting([session](bool disconnecting) { session->setBDisconnecting(disconnecting); });
        // As the manager does: the session is told, and keeps no stack session that is about to end.
        station.onDisconnected([session]() {
            session->setBDisconnecting(true);
            session->setItsITarnSession(nullptr);
        });
    }
    ~SessionOnStation()
    {
        if (itsWatchesStation) {
            itsStation.onDisconnecting(nullptr);
            itsStation.onDisconnected(nullptr);
        }
        testing::internal::CaptureStdout();
        itsSession.reset();
        testing::internal::GetCapturedStdout();
    }
    // readAPIVersion, then (for a version with codecs) the adapter, the item table's name and the item handler.
    int identify(int& version, OMString& subVersion)
    {
        const int status = itsStation.managerCall([&]() { return itsSession->readAPIVersion(version, subVersion); });
        if (status == 0 && version != 0) {
            itsSession->instanciateBatteryToolAPIAdapter(version);
            itsSession->updateAlpRefXMLFile(version);
            testing::internal::CaptureStdout();
            itsSession->init();
            testing::internal::GetCapturedStdout();
        }
        return status;
    }
    // identify, for a tool of a version with codecs.
    bool identified()
    {
        int version = 0;
        OMString subVersion;
        return identify(version, subVersion) == 0 && version != 0;
    }
    // One operation of the session, called as the manager calls it.
    template <typename Call>
    auto call(Call operation) -> decltype(operation(std::declval<StationSession&>()))
    {
        StationSession& session = *itsSession;
        return itsStation.managerCall([&]() { return operation(session); });
    }
    uint16_t deviceStatus()
    {
        uint16_t status = 0;
        EXPECT_EQ(0, call([&](StationSession& s) { return s.readDeviceStatus(status); }));
        return status;
    }
    std::string serial()
    {
        OctetData data;
        EXPECT_TRUE(call([&](StationSession& s) { return s.readAlpReference("SerialNumber", data, 0, 0); }));
        return std::string(reinterpret_cast<const char*>(data.getData()),
                           strnlen(reinterpret_cast<const char*>(data.getData()), data.getLength()));
    }
    uint32_t resultCount()
    {
        uint32_t results = 0, curvesOk = 0, curvesNok = 0, total = 0;
        bool byType = false;
        EXPECT_EQ(
            0, call([&](StationSession& s) { return s.readResultCount(results, curvesOk, curvesNok, byType, total); }));
        return results;
    }
    StationSession& operator*() { return *itsSession; }
    FakeBatteryToolCallBack& callBack() { return itsCallBack; }
    StationSession* operator->() { return itsSession.get(); }

private:
    BatteryToolStation& itsStation;
    EventLogStub itsLog;
    FakeManagerLogger itsManagerLog;
    FakeBatteryToolCallBack itsCallBack;
    std::unique_ptr<StationSession> itsSession;
    bool itsWatchesStation;
};

} // namespace berthtest
