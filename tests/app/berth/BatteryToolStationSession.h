// The battery tool session of the tool behind the simulated docking station, made as the session tests make it,
// over the real stack session of a BatteryToolStation: identified and given its adapter and item table in the
// manager's order, told of the stack's disconnection as the manager tells it.
#pragma once

#include "../../libKelvo3core/batterytool/SessionFixture.h"
#include "BatteryToolStation.h"

#include "batterytool/BatteryToolSessionTimings.h"

#include <gtest/gtest.h>

#include <memory>

namespace berthtest {

// The session as the session tests make it.
using StationSession = SessionFixtureDetail::Session;

// A session of one tool behind the station, identified and given its adapter and item table in the manager's
// order.
class SessionOnStation {
public:
    explicit SessionOnStation(BatteryToolStation& station)
        : itsStation(station),
          itsSession(new StationSession(&itsLog, &itsManagerLog, &itsCallBack, station.session(),
                                        static_cast<int>(BatteryToolTarnDeviceManagerImplementationPkg::
                                                             BatteryToolSessionTimings::checksumPollPeriodMs()),
                                        batteryToolTables(), nullptr))
    {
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
        itsStation.onDisconnecting(nullptr);
        itsStation.onDisconnected(nullptr);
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
    StationSession& operator*() { return *itsSession; }
    FakeBatteryToolCallBack& callBack() { return itsCallBack; }
    StationSession* operator->() { return itsSession.get(); }

private:
    BatteryToolStation& itsStation;
    EventLogStub itsLog;
    FakeManagerLogger itsManagerLog;
    FakeBatteryToolCallBack itsCallBack;
    std::unique_ptr<StationSession> itsSession;
};

} // namespace berthtest
