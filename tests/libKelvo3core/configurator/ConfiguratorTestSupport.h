// Stand-ins for the process-wide services a configurator looks up, and an access manager that records
// what it is told.
#pragma once

#include "access/AccessManager.h"
#include "configurator/IFileSystemManagerForOSKA.h"
#include "configurator/ISubscriptionForInitialisation.h"
#include "filesystem/Directory.h"
#include "framework/OMResourceGuard.h"

#include <algorithm>
#include <mutex>
#include <vector>

// Registers itself as the process-wide file-system manager for its lifetime.
class TestFileSystemManager : public IFileSystemManagerForOSKA {
public:
    explicit TestFileSystemManager(Directory* directory) : m_directory(directory) {}
    Directory* getCfgDirectory() override { return m_directory; }

private:
    Directory* m_directory;
};

// Registers itself as the process-wide initialisation publisher for its lifetime.
class TestInitialisationPublisher : public ISubscriptionForInitialisation {
public:
    OMString getName() const override { return "TestInitialisationPublisher"; }
    void publish()
    {
        lockPublisher();
        for (ListenerOnInitialisation* listener : getItsSubscribers())
            listener->sendINITSubscriptionDone();
        unlockPublisher();
    }
};

class RecordingAccessManager : public AccessManager {
public:
    struct Change {
        AccessManagerParam oldConfig;
        AccessManagerParam newConfig;
    };

    void onConfigChanged(const AccessManagerParam& oldConfig, const AccessManagerParam& newConfig) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        changes.push_back({oldConfig, newConfig});
    }
    bool checkConfig(AccessManagerParam& candidate) override { return candidate.ucAccessLevel != refusedLevel; }

    AccessManagerParam current()
    {
        OMResourceGuard<OMProtected> guard(&configLock);
        return config;
    }
    std::size_t changeCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return changes.size();
    }

    std::vector<Change> changes;
    uint8_t refusedLevel = 255;

private:
    std::mutex m_mutex;
};
