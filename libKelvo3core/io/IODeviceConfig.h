// IODeviceConfig: one IO device (class name "IOParameter"): its number, kind and network, its logical inputs
// and outputs keyed by bit, its variable outputs keyed by position (all owned) and, optionally, its operator
// panel. Answers the LED bit field, the panel checks and the device's configure message.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMList.h"
#include "framework/OMMultiMap.h"
#include "io/IODeviceHMIConfig.h"
#include "io/LogicalInput.h"
#include "io/LogicalOutput.h"
#include "io/VarOutput.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedPointer.h"

#include <cstdint>

class CheckReport;
class Directory;
class File;
class IODeviceConfigureMsg;

class IODeviceConfig : public SerializableTable<IODeviceConfig, SerializableCompatiblePersistentItem> {
public:
    static constexpr int32_t kUnaffected = 0; // IO_DEVICE_UNAFFECTED
    static constexpr int32_t kNativeCan = 1; // IO_NETWORK_TYPE_NATIVE_CAN
    static constexpr int32_t kSocketTray = 129; // a socket tray has a class of its own
    static constexpr int32_t kInputPairPanel = 132;
    static constexpr int32_t kInputPairPanel2 = 138;

    IODeviceConfig();
    IODeviceConfig(uint8_t devNo, int32_t type, int32_t comType, uint8_t devComConfigID);
    IODeviceConfig(const IODeviceConfig& other);
    ~IODeviceConfig() override;
    IODeviceConfig& operator=(const IODeviceConfig& other);
    // Maps compared entry by entry with the elements' own comparisons (a light colour does not count), the
    // panels, the four attributes and isSpecificIdentical.
    bool operator==(const IODeviceConfig& other) const;
    bool operator!=(const IODeviceConfig& other) const { return !(*this == other); }

    static void declareTable(SerializableClassTable<IODeviceConfig>& table);
    // A valid device kind (IO_DEVICE).
    static bool isValidDeviceKind(int32_t type);

    // Written only for a numbered device or the kinds 2 and 3.
    void serializeAttributes(SerializerForAttributes& s) const override;
    // The two enumerations are checked after reading; an absent attribute keeps its member.
    void unserializeAttributes(UnserializerForAttributes& u) override;
    // Reset before reading: the owned elements go, the attributes stay.
    void resetToDefault() override { clearConfig(); }

    virtual bool isSpecificIdentical(const IODeviceConfig& other) const;
    virtual Directory* getCfgDirectory();
    virtual bool isAccepted(int32_t, int32_t, int32_t, int32_t) const { return true; }
    virtual File* getOrNewItsFile();
    virtual int32_t getIODeviceType() const { return tType; }
    virtual bool isInputEventAssigned(const int32_t& code, int32_t iTighteningUnit, int32_t iSpindle) const;
    virtual bool isOutputEventAssigned(const int32_t& code, int32_t iTighteningUnit, int32_t iSpindle) const;
    // A new message for this device with its 16 IO types 0; the caller owns it.
    virtual IODeviceConfigureMsg* newConfigureMsg() const;
    virtual IODeviceConfigureMsg* newSecondConfigureMsg() const { return newConfigureMsg(); }
    // Deletes every owned element; the attributes and the directory stay.
    virtual void clearConfig();

    void initCfgDirectory() { itsCfgDirectory = getCfgDirectory(); }
    // Stores into the device's file ("IODeviceConfig_<ucDevNo>" of the configuration directory) and hands the
    // file back; without a directory logs and answers 0.
    int32_t writeConfigIntoFile();
    // Clears the configuration, then loads it from the device's file and hands the file back to the directory;
    // -1 when there is no file.
    int32_t readConfigFromFile(Directory* directory);
    // Erases the device's file on disk when there is one.
    void eraseConfigFile();

    // Maps.
    const OMMultiMap<int32_t, LogicalInput*>& getItsLogicalInput() const { return itsLogicalInput; }
    const OMMultiMap<int32_t, LogicalOutput*>& getItsLogicalOutput() const { return itsLogicalOutput; }
    const OMMultiMap<int32_t, VarOutput*>& getItsVarOutput() const { return itsVarOutput; }
    LogicalInput* getItsLogicalInput(int32_t key) const;
    LogicalOutput* getItsLogicalOutput(int32_t key) const;
    VarOutput* getItsVarOutput(int32_t key) const;
    int32_t getNbLogicalInput() const { return static_cast<int32_t>(itsLogicalInput.getCount()); }
    int32_t getNbLogicalOutput() const { return static_cast<int32_t>(itsLogicalOutput.getCount()); }
    void addItsVarOutput(int32_t position, VarOutput* output);
    void removeItsLogicalInput(int32_t key) { itsLogicalInput.remove(key); }
    void removeItsLogicalOutput(int32_t key) { itsLogicalOutput.remove(key); }
    void removeItsVarOutput(int32_t key) { itsVarOutput.remove(key); }
    void deleteItsLogicalInput(int32_t key);
    void deleteItsLogicalOutput(int32_t key);
    void deleteItsVarOutput(int32_t key);
    void clearItsLogicalInput() { itsLogicalInput.removeAll(); }
    void clearItsLogicalOutput() { itsLogicalOutput.removeAll(); }
    void clearItsVarOutput() { itsVarOutput.removeAll(); }
    bool addLogicalInputCopy(const LogicalInput& input);
    bool addLogicalOutputCopy(const LogicalOutput& output);
    void addVarOutputCopy(const VarOutput& output);
    VarOutput* newItsVarOutput(int32_t position, const int32_t& dataId);

    // Operator panel.
    IODeviceHMIConfig* getItsIODeviceHMIConfig() const { return itsIODeviceHMIConfig.get(); }
    // Replaces the pointer (taken over; the one held before is not deleted).
    void setItsIODeviceHMIConfig(IODeviceHMIConfig* config);
    void enableIODeviceHMIConfig(bool enabled);
    bool setItsIOPhysicalElement(const IOPhysicalElement& element);
    bool isInputElementAt(uint32_t position) const;

    // Queries on the logical IO.
    LogicalInput* getLogicalInputByBit(int32_t bit) const;
    LogicalOutput* getLogicalOutputByBit(int32_t bit) const;
    const OMList<IOEvent*>& getInputEventList(int32_t bit) const;
    const OMList<IOEvent*>& getOutputEventList(int32_t bit) const;
    int32_t getInputOperation(int32_t bit) const;
    int32_t getOutputOperation(int32_t bit) const;
    bool isInputUsed(int32_t bit) const;
    bool isOutputUsed(int32_t key, bool bVarOutput) const;
    uint32_t getElementPosition(uint32_t number, bool bInput) const;
    uint32_t getBitFieldForLedActivated() const;
    bool checkHMIConfig(CheckReport& report, uint32_t nbPositions) const;
    OMList<uint32_t> getIncoherentPositions(uint32_t nbPositions) const;
    OMList<uint32_t> getPositionsWithoutInputElement(uint32_t mask, uint32_t nbBits) const;

    Directory* getItsCfgDirectory() const { return itsCfgDirectory; }
    void setItsCfgDirectory(Directory* directory) { itsCfgDirectory = directory; }

    MODEL_ATTRIBUTE(int32_t, tComType, TComType)
    MODEL_ATTRIBUTE(int32_t, tType, TType)
    MODEL_ATTRIBUTE(uint8_t, ucDevComConfigID, UcDevComConfigID)
    MODEL_ATTRIBUTE(uint8_t, ucDevNo, UcDevNo)

private:
    void clearOwned();
    void copyDevice(const IODeviceConfig& other);

    Directory* itsCfgDirectory = nullptr;
    SerializableOwnedPointer<IODeviceHMIConfig> itsIODeviceHMIConfig;
    OMMultiMap<int32_t, LogicalInput*> itsLogicalInput;
    OMMultiMap<int32_t, LogicalOutput*> itsLogicalOutput;
    OMMultiMap<int32_t, VarOutput*> itsVarOutput;
};

SERIALIZABLE_TABLE_EXTERN(IODeviceConfig)
