// IConfigurator: the outside view of a component's settings as binary bytes.
// Thread rule: implementations guard their settings.
#pragma once

class RhpBinary;

class IConfigurator {
public:
    IConfigurator() = default;
    virtual ~IConfigurator() = default;

    // Replaces the settings by those read from the bytes (in any recognised form), saving and announcing them.
    virtual bool setConfigFromBinary(const RhpBinary&) { return false; }
    virtual bool getConfigAsBinary(RhpBinary& out) = 0;
    virtual bool resetConfigToDefaultAndSave() = 0;
    // As setConfigFromBinary, doing nothing when the settings read equal the current ones.
    virtual bool setConfigFromBinaryIfChanged(const RhpBinary& bytes) = 0;
};
