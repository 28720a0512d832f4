// GenericConfigurator<T>: keeps a component's settings, one serialisable parameter object T, in a file of
// the configuration directory named after T's class name. The file is read in any recognised form and
// written in the XML markup form with the main name "ConfigFile"; the settings can be exported and replaced
// as text or bytes, and every effective replacement is saved, then announced through onConfigChanged.
// T offers a default constructor, copy assignment, operator!= ("differs") and Serializable's operations.
// Thread-safe: the settings are guarded by a re-entrant lock; onConfigChanged runs without it.
#pragma once

#include "configurator/IConfiguratorUsingMarkup.h"
#include "configurator/IFileSystemManagerForOSKA.h"
#include "configurator/ISubscriptionForInitialisation.h"
#include "configurator/ListenerOnInitialisation.h"
#include "filesystem/APIMSFile.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"
#include "framework/OMProtected.h"
#include "framework/OMResourceGuard.h"
#include "base/RhpBinary.h"

// Main-object name of every configuration file.
inline constexpr char kConfigFileMainName[] = "ConfigFile";

template <typename T>
class GenericConfigurator : public ListenerOnInitialisation,
                            public virtual IConfiguratorUsingMarkup,
                            public virtual Loggable {
public:
    GenericConfigurator() = default;
    ~GenericConfigurator() override = default;
    GenericConfigurator(const GenericConfigurator&) = delete;
    GenericConfigurator& operator=(const GenericConfigurator&) = delete;

    // Reads the file (defaults written when it is unusable) and subscribes for the end of initialisation;
    // false when the file-system manager or the initialisation publisher is missing.
    bool INIT_Subscription() override
    {
        bool result = false;
        itsIFileSystemManagerForOSKA = IFileSystemManagerForOSKA::GetInstance();
        if (itsIFileSystemManagerForOSKA != nullptr) {
            readConfigFromFile(true);
            result = true;
        } else {
            KLOG(ERROR, "GenericConfigurator", "INIT_Subscription",
                 "itsIFileSystemManagerForOSKA is NULL; relation not set");
        }
        ISubscriptionForInitialisation* publisher = ISubscriptionForInitialisation::GetInstance();
        if (publisher == nullptr) {
            KLOG(ERROR, "GenericConfigurator", "INIT_Subscription", "ISubscriptionForInitialisation is NULL!");
            return false;
        }
        publisher->subscribe(this);
        return result;
    }

    void RESET_Subscription() override
    {
        ISubscriptionForInitialisation* publisher = ISubscriptionForInitialisation::GetInstance();
        if (publisher == nullptr) {
            KLOG(ERROR, "GenericConfigurator", "RESET_Subscription", "ISubscriptionForInitialisation is NULL!");
            return;
        }
        publisher->unsubscribe(this);
    }

    void initialisationNotice() override {}
    // Tells the component its current settings (a copy: another thread may replace them meanwhile).
    void sendINITSubscriptionDone() override
    {
        T current;
        {
            OMResourceGuard<OMProtected> guard(&configLock);
            current = config;
        }
        onConfigChanged(current, current);
    }

    // Accepts every setting unless a component says otherwise.
    virtual bool checkConfig(T&) { return true; }

    bool setConfigFromMarkup(const OMString& text) override { return applyRead(bytesOf(text), true); }
    bool setConfigFromBinary(const RhpBinary& bytes) override { return applyRead(bytes, true); }
    bool setConfigFromBinaryIfChanged(const RhpBinary& bytes) override { return applyRead(bytes, false); }
    bool setConfigFromMarkupIfChanged(const OMString& text) override { return applyRead(bytesOf(text), false); }

    // The file's name: the class name of the settings.
    virtual OMString getConfigFileName() { return config.getClassName(); }

    bool getConfigAsBinary(RhpBinary& out) override
    {
        OMResourceGuard<OMProtected> guard(&configLock);
        return config.serialize(out, SERIALIZATION_BINARY);
    }

    bool getConfigAsMarkup(OMString& out) override
    {
        OMResourceGuard<OMProtected> guard(&configLock);
        return config.serialize(out, SERIALIZATION_MARKUP);
    }

    bool resetConfigToDefaultAndSave() override
    {
        OMResourceGuard<OMProtected> guard(&configLock);
        config = T();
        return writeConfigToFile();
    }

    // The directory that holds the file; null when there is none.
    virtual Directory* getCfgDirectory() = 0;
    // The component's reaction to effective new settings.
    virtual void onConfigChanged(const T& oldConfig, const T& newConfig) = 0;

    // Reads the settings from the directory's file of that name (it must be listed there), then drops the
    // File object. A missing or unreadable content leaves the settings as they were, unless fillDefaults is
    // set: then the defaults are taken and written. True when the file was read.
    virtual bool readConfigFromFile(bool fillDefaults)
    {
        const OMString name = getConfigFileName();
        Directory* directory = getCfgDirectory();
        if (directory == nullptr) {
            KLOG(ERROR, "GenericConfigurator", "readConfigFromFile", "pCfgDirectory is NULL (" + name + ")");
            return false;
        }
        File* file = directory->getItsFile(name);
        if (file == nullptr) {
            KLOG(ERROR, "GenericConfigurator", "readConfigFromFile", "pFile is NULL (" + name + ")");
            return false;
        }
        bool read = false;
        int32_t mode = APIMSFile::MODE_READ;
        if (!file->open(mode)) {
            KLOG(ERROR, "GenericConfigurator", "readConfigFromFile", "Error when opening " + name);
        } else {
            const int32_t size = file->getSize();
            if (size > 0) {
                const RhpBinary bytes = file->readRhpBinary(size);
                T fromFile;
                Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
                OMResourceGuard<OMProtected> guard(&configLock);
                read = fromFile.unserialize(bytes, type);
                if (read)
                    config = fromFile;
                else
                    KLOG(ERROR, "GenericConfigurator", "readConfigFromFile",
                         "Error while loading " + name + " config file");
            }
            file->close();
        }
        directory->deleteFile(file);
        if (!read && fillDefaults) {
            resetConfigToDefault();
            writeConfigToFile();
            KLOG(ERROR, "GenericConfigurator", "readConfigFromFile", "File " + name + " filled with default config");
        }
        return read;
    }

    // Back to the defaults; nothing saved, nothing announced.
    virtual void resetConfigToDefault()
    {
        OMResourceGuard<OMProtected> guard(&configLock);
        config.resetToDefault();
    }

    // Takes the new settings when they differ (or always with force): saved, then announced. False only
    // when checkConfig refuses them.
    virtual bool applyConfig(T& newConfig, bool force)
    {
        if (!checkConfig(newConfig))
            return false;
        bool changed = false;
        T oldConfig;
        // What was taken, copied under the lock: the announcement runs without it, while another thread may
        // already replace the settings.
        T takenConfig;
        {
            OMResourceGuard<OMProtected> guard(&configLock);
            if (config != newConfig || force) {
                oldConfig = config;
                config = newConfig;
                takenConfig = config;
                writeConfigToFile();
                changed = true;
            }
        }
        if (changed)
            onConfigChanged(oldConfig, takenConfig);
        return true;
    }

    // Writes the settings in the XML markup form into the directory's file of that name (made when
    // missing), then drops the File object. The file is left untouched when the settings cannot be written
    // out; true when every byte was written.
    virtual bool writeConfigToFile()
    {
        const OMString name = getConfigFileName();
        Directory* directory = getCfgDirectory();
        if (directory == nullptr) {
            KLOG(ERROR, "GenericConfigurator", "writeConfigToFile", "pCfgDirectory is NULL (" + name + ")");
            return false;
        }
        File* file = directory->getOrNewItsFile(name);
        if (file == nullptr) {
            KLOG(ERROR, "GenericConfigurator", "writeConfigToFile", "pFile (" + name + ") is NULL");
            return false;
        }
        RhpString text;
        bool written;
        {
            OMResourceGuard<OMProtected> guard(&configLock);
            written = config.serialize(text, SERIALIZATION_XMLMARKUP, OMString(kConfigFileMainName));
        }
        int32_t mode = APIMSFile::MODE_REWRITE;
        if (!written) {
            KLOG(ERROR, "GenericConfigurator", "writeConfigToFile", "Error while serializing " + name + " config file");
        } else if (!file->open(mode)) {
            KLOG(ERROR, "GenericConfigurator", "writeConfigToFile", "Error when opening " + name);
            written = false;
        } else {
            written = file->write(text) == static_cast<int32_t>(text.length());
            file->close();
        }
        directory->deleteFile(file);
        return written;
    }

protected:
    IFileSystemManagerForOSKA* getItsIFileSystemManagerForOSKA() const { return itsIFileSystemManagerForOSKA; }

    OMProtected configLock;
    T config;

private:
    static RhpBinary bytesOf(const OMString& text)
    {
        RhpBinary bytes;
        bytes.append(text.data(), static_cast<uint32_t>(text.length()));
        return bytes;
    }

    // Reads settings from the bytes in any recognised form and applies them; false when they cannot be read.
    bool applyRead(const RhpBinary& bytes, bool force)
    {
        T newConfig;
        Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
        if (!newConfig.unserialize(bytes, type))
            return false;
        return applyConfig(newConfig, force);
    }

    IFileSystemManagerForOSKA* itsIFileSystemManagerForOSKA = nullptr;
};
