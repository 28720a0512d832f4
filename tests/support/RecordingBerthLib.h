// RecordingBerthLib: a docking station's library object as the desktop program completes it, for the tests: it
// takes the firmware-load reports (status, progress, error, in order) that the program would turn into signals,
// and hands every other report to the recorder set as its report receiver.
// Thread rule: thread-safe; the load reports arrive on the image loader's and the manager's threads.
#pragma once

#include "batterytool/berthLib.h"

#include <mutex>
#include <tuple>
#include <vector>

class RecordingBerthLib : public berthLib_ImplementationPkg::berthLib {
public:
    using TMAReport = std::tuple<int, unsigned, int>;
    using berthLib::reportTMAStatus;

    ~RecordingBerthLib() override = default;

    void reportTMAStatus(TarnDeviceManagerSpecificationPkg::Enum_TMAStatus& status, RhpPositive progress,
                         TarnDeviceManagerSpecificationPkg::Enum_TMALoadError& error) override
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsTMAReports.emplace_back(static_cast<int>(status), static_cast<unsigned>(progress), static_cast<int>(error));
    }
    std::vector<TMAReport> tmaReports() const
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsTMAReports;
    }

private:
    mutable std::mutex itsMutex;
    std::vector<TMAReport> itsTMAReports;
};
