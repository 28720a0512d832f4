#include "io/IODeviceConfig.h"

#include "conditions/CheckMsg_Accessory.h"
#include "conditions/CheckReport.h"
#include "configurator/IFileSystemManagerForOSKA.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"
#include "io/IODeviceConfigureMsg.h"
#include "serialization/SerializerForAttributes.h"
#include "serialization/UnserializerForAttributes.h"

#include <string>

namespace {

const char* const kIODeviceConfigUnit = "IODeviceConfig";
const int32_t kValidKinds[] = {0, 1, 2, 3, 4, 129, 132, 133, 134, 138, 139, 141, 142, 143};
const int32_t kIncoherentInput = 19;
const int32_t kIncoherentOutput = 20;

template <typename T>
T* lookUp(const OMMultiMap<int32_t, T*>& map, int32_t key)
{
    T* element = nullptr;
    map.lookUp(key, element);
    return element;
}

template <typename T>
void deleteEntry(OMMultiMap<int32_t, T*>& map, int32_t key)
{
    if (T* element = lookUp(map, key)) {
        map.remove(key);
        delete element;
    }
}

template <typename T>
void deleteAll(OMMultiMap<int32_t, T*>& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.removeAll();
}

template <typename T>
T* firstByBit(const OMMultiMap<int32_t, T*>& map, int32_t bit)
{
    for (const auto& entry : map) {
        if (entry.second->getIBitInPhysicalDevice() == bit)
            return entry.second;
    }
    return nullptr;
}

template <typename T, typename Equal>
bool sameEntries(const OMMultiMap<int32_t, T*>& a, const OMMultiMap<int32_t, T*>& b, Equal equal)
{
    if (a.getCount() != b.getCount())
        return false;
    for (const auto& entry : a) {
        const T* theirs = lookUp(b, entry.first);
        if (theirs == nullptr || !equal(*entry.second, *theirs))
            return false;
    }
    return true;
}

void addOnce(OMList<uint32_t>& list, uint32_t value)
{
    if (!list.find(value))
        list.add(value);
}

// The one empty event list handed out for a bit that has no logical IO.
const OMList<IOEvent*>& emptyEventList()
{
    static const OMList<IOEvent*>* const empty = new OMList<IOEvent*>();
    return *empty;
}

} // namespace

void IODeviceConfig::declareTable(SerializableClassTable<IODeviceConfig>& table)
{
    typedef IODeviceConfig C;
    table.name("IOParameter")
        .accessor<int32_t>(
            1, "ucDevNo", [](const C& c) { return int32_t(c.ucDevNo); },
            [](C& c, const int32_t& v) { c.ucDevNo = static_cast<uint8_t>(v); }, 0, -1, nullptr,
            [](uint32_t seed) { return int32_t(1 + seed % 200); })
        .accessor<int32_t>(
            0, "tType", [](const C& c) { return c.tType; }, [](C& c, const int32_t& v) { c.tType = v; }, 0, -1, nullptr,
            [](uint32_t seed) { return kValidKinds[seed % (sizeof(kValidKinds) / sizeof(kValidKinds[0]))]; })
        .accessor<int32_t>(
            2, "tComType", [](const C& c) { return c.tComType; }, [](C& c, const int32_t& v) { c.tComType = v; },
            kNativeCan, -1, nullptr, [](uint32_t seed) { return int32_t(seed % 4); })
        .attribute(3, "ucDevComConfigID", &C::ucDevComConfigID, uint8_t(0))
        .compositionMap("itsLogicalInput", &C::itsLogicalInput, &LogicalInput::iBitInPhysicalDevice)
        .compositionMap("itsLogicalOutput", &C::itsLogicalOutput, &LogicalOutput::iBitInPhysicalDevice)
        .compositionMap("itsVarOutput", &C::itsVarOutput, &VarOutput::iElementPosition)
        .composition("itsIODeviceHMIConfig", &C::itsIODeviceHMIConfig);
}

bool IODeviceConfig::isValidDeviceKind(int32_t type)
{
    for (int32_t kind : kValidKinds) {
        if (kind == type)
            return true;
    }
    return false;
}

IODeviceConfig::IODeviceConfig() : tComType(kNativeCan), tType(kUnaffected), ucDevComConfigID(0), ucDevNo(0) {}

IODeviceConfig::IODeviceConfig(uint8_t devNo, int32_t type, int32_t comType, uint8_t devComConfigID)
    : tComType(comType), tType(type), ucDevComConfigID(devComConfigID), ucDevNo(devNo)
{
    if (type == kSocketTray)
        KLOG(Loggable::ERROR, kIODeviceConfigUnit, "IODeviceConfig",
             "a socket tray instance should be instanced by the SocketTray class !");
}

IODeviceConfig::IODeviceConfig(const IODeviceConfig& other) : IODeviceConfig()
{
    copyDevice(other);
}

IODeviceConfig::~IODeviceConfig()
{
    clearOwned();
    itsCfgDirectory = nullptr;
}

IODeviceConfig& IODeviceConfig::operator=(const IODeviceConfig& other)
{
    if (&other != this) {
        clearConfig();
        copyDevice(other);
    }
    return *this;
}

// Everything but the directory, the operator panel included (a copy without it would not equal its source).
void IODeviceConfig::copyDevice(const IODeviceConfig& other)
{
    tType = other.tType;
    ucDevNo = other.ucDevNo;
    tComType = other.tComType;
    ucDevComConfigID = other.ucDevComConfigID;
    for (const auto& entry : other.itsLogicalInput)
        addLogicalInputCopy(*entry.second);
    for (const auto& entry : other.itsLogicalOutput)
        addLogicalOutputCopy(*entry.second);
    for (const auto& entry : other.itsVarOutput)
        addVarOutputCopy(*entry.second);
    if (other.itsIODeviceHMIConfig.get() != nullptr)
        itsIODeviceHMIConfig.reset(new IODeviceHMIConfig(*other.itsIODeviceHMIConfig.get()));
}

bool IODeviceConfig::operator==(const IODeviceConfig& other) const
{
    if (&other == this)
        return true;
    if (!sameEntries(itsLogicalInput, other.itsLogicalInput,
                     [](const LogicalInput& a, const LogicalInput& b) { return a == b; })
        || !sameEntries(itsLogicalOutput, other.itsLogicalOutput,
                        [](const LogicalOutput& a, const LogicalOutput& b) { return a == b; })
        || !sameEntries(itsVarOutput, other.itsVarOutput,
                        [](const VarOutput& a, const VarOutput& b) { return a == b; }))
        return false;
    const IODeviceHMIConfig* mine = itsIODeviceHMIConfig.get();
    const IODeviceHMIConfig* theirs = other.itsIODeviceHMIConfig.get();
    if ((mine == nullptr) != (theirs == nullptr) || (mine != nullptr && *mine != *theirs))
        return false;
    return tType == other.tType && ucDevNo == other.ucDevNo && tComType == other.tComType
           && ucDevComConfigID == other.ucDevComConfigID && isSpecificIdentical(other);
}

bool IODeviceConfig::isSpecificIdentical(const IODeviceConfig&) const
{
    return true;
}

void IODeviceConfig::serializeAttributes(SerializerForAttributes& s) const
{
    if (ucDevNo == 0 && tType != 2 && tType != 3)
        return;
    s.serializeAttribute(1, "ucDevNo", ucDevNo);
    s.serializeAttribute(0, "tType", tType);
    s.serializeAttribute(2, "tComType", tComType);
    s.serializeAttribute(3, "ucDevComConfigID", ucDevComConfigID);
}

void IODeviceConfig::unserializeAttributes(UnserializerForAttributes& u)
{
    u.unserializeAttribute(1, "ucDevNo", &ucDevNo);
    u.unserializeAttribute(0, "tType", &tType);
    u.unserializeAttribute(2, "tComType", &tComType);
    u.unserializeAttribute(3, "ucDevComConfigID", &ucDevComConfigID);
    if (!isValidDeviceKind(tType)) {
        tType = kUnaffected;
        KLOG(Loggable::ERROR, kIODeviceConfigUnit, "unserializeAttributes",
             " Reading Error param : tType set to default value : IO_DEVICE_UNAFFECTED");
    }
    if (static_cast<uint32_t>(tComType) >= 4) {
        tComType = kNativeCan;
        KLOG(Loggable::ERROR, kIODeviceConfigUnit, "unserializeAttributes",
             " Reading Error param : tComType set to default value : IO_NETWORK_TYPE_NATIVE_CAN");
    }
}

Directory* IODeviceConfig::getCfgDirectory()
{
    IFileSystemManagerForOSKA* manager = IFileSystemManagerForOSKA::GetInstance();
    if (manager == nullptr) {
        KLOG(Loggable::ERROR, kIODeviceConfigUnit, "getCfgDirectory",
             "IFileSystemManagerForOSKA::GetInstance() is NULL");
        return nullptr;
    }
    return manager->getCfgDirectory();
}

File* IODeviceConfig::getOrNewItsFile()
{
    if (itsCfgDirectory == nullptr) {
        KLOG(Loggable::ERROR, kIODeviceConfigUnit, "getOrNewItsFile", "itsCfgDirectory is null");
        return nullptr;
    }
    return itsCfgDirectory->getOrNewItsFile(OMString("IODeviceConfig_") + OMString(std::to_string(ucDevNo).c_str()));
}

int32_t IODeviceConfig::writeConfigIntoFile()
{
    itsCfgDirectory = getCfgDirectory();
    if (itsCfgDirectory == nullptr) {
        KLOG(Loggable::ERROR, kIODeviceConfigUnit, "writeConfigIntoFile", "itsCfgDirectory is null");
        return 0;
    }
    File* file = getOrNewItsFile();
    if (file == nullptr)
        return -1;
    const int32_t result = Store(file);
    itsCfgDirectory->deleteFile(file);
    return result;
}

int32_t IODeviceConfig::readConfigFromFile(Directory* directory)
{
    clearConfig();
    File* file = getOrNewItsFile();
    if (file == nullptr)
        return -1;
    const int32_t result = Load(file, 0);
    // Handed back to the directory it came from, whatever directory the caller names.
    (void)directory;
    itsCfgDirectory->deleteFile(file);
    return result;
}

void IODeviceConfig::eraseConfigFile()
{
    if (File* file = getOrNewItsFile()) {
        file->Erase();
        itsCfgDirectory->deleteFile(file);
    }
}

bool IODeviceConfig::isInputEventAssigned(const int32_t& code, int32_t iTighteningUnit, int32_t iSpindle) const
{
    for (const auto& entry : itsLogicalInput) {
        if (entry.second->isEventAssigned(code, iTighteningUnit, iSpindle))
            return true;
    }
    return false;
}

bool IODeviceConfig::isOutputEventAssigned(const int32_t& code, int32_t iTighteningUnit, int32_t iSpindle) const
{
    for (const auto& entry : itsLogicalOutput) {
        if (entry.second->isEventAssigned(code, iTighteningUnit, iSpindle))
            return true;
    }
    return false;
}

IODeviceConfigureMsg* IODeviceConfig::newConfigureMsg() const
{
    auto* message = new IODeviceConfigureMsg(ucDevNo);
    for (uint32_t i = 0; i < IODeviceConfigureMsg::kIOs; ++i)
        message->setAIOTypeArray(i, 0);
    return message;
}

void IODeviceConfig::clearOwned()
{
    deleteAll(itsLogicalOutput);
    deleteAll(itsLogicalInput);
    deleteAll(itsVarOutput);
    itsIODeviceHMIConfig.reset();
}

void IODeviceConfig::clearConfig()
{
    clearOwned();
}

LogicalInput* IODeviceConfig::getItsLogicalInput(int32_t key) const
{
    return lookUp(itsLogicalInput, key);
}
LogicalOutput* IODeviceConfig::getItsLogicalOutput(int32_t key) const
{
    return lookUp(itsLogicalOutput, key);
}
VarOutput* IODeviceConfig::getItsVarOutput(int32_t key) const
{
    return lookUp(itsVarOutput, key);
}

void IODeviceConfig::addItsVarOutput(int32_t position, VarOutput* output)
{
    if (output != nullptr)
        itsVarOutput.add(position, output);
}

void IODeviceConfig::deleteItsLogicalInput(int32_t key)
{
    deleteEntry(itsLogicalInput, key);
}
void IODeviceConfig::deleteItsLogicalOutput(int32_t key)
{
    deleteEntry(itsLogicalOutput, key);
}
void IODeviceConfig::deleteItsVarOutput(int32_t key)
{
    deleteEntry(itsVarOutput, key);
}

bool IODeviceConfig::addLogicalInputCopy(const LogicalInput& input)
{
    auto* copy = new LogicalInput(input.getIBitInPhysicalDevice());
    *copy = input;
    deleteItsLogicalInput(copy->getIBitInPhysicalDevice());
    itsLogicalInput.add(copy->getIBitInPhysicalDevice(), copy);
    return true;
}

bool IODeviceConfig::addLogicalOutputCopy(const LogicalOutput& output)
{
    auto* copy = new LogicalOutput(output.getIBitInPhysicalDevice());
    *copy = output;
    deleteItsLogicalOutput(copy->getIBitInPhysicalDevice());
    itsLogicalOutput.add(copy->getIBitInPhysicalDevice(), copy);
    return true;
}

void IODeviceConfig::addVarOutputCopy(const VarOutput& output)
{
    deleteItsVarOutput(output.getIElementPosition());
    addItsVarOutput(output.getIElementPosition(), new VarOutput(output));
}

VarOutput* IODeviceConfig::newItsVarOutput(int32_t position, const int32_t& dataId)
{
    deleteItsVarOutput(position);
    auto* output = new VarOutput(position, dataId, 0, 0.0, 0);
    addItsVarOutput(position, output);
    return output;
}

void IODeviceConfig::setItsIODeviceHMIConfig(IODeviceHMIConfig* config)
{
    itsIODeviceHMIConfig.release();
    itsIODeviceHMIConfig.reset(config);
}

void IODeviceConfig::enableIODeviceHMIConfig(bool enabled)
{
    if (!enabled)
        itsIODeviceHMIConfig.reset();
    else if (itsIODeviceHMIConfig.get() == nullptr)
        itsIODeviceHMIConfig.reset(new IODeviceHMIConfig());
}

bool IODeviceConfig::setItsIOPhysicalElement(const IOPhysicalElement& element)
{
    if (itsIODeviceHMIConfig.get() == nullptr)
        return false;
    itsIODeviceHMIConfig.get()->setItsIOPhysicalElement(element);
    return true;
}

bool IODeviceConfig::isInputElementAt(uint32_t position) const
{
    return itsIODeviceHMIConfig.get() == nullptr || itsIODeviceHMIConfig.get()->isInputElement(position);
}

LogicalInput* IODeviceConfig::getLogicalInputByBit(int32_t bit) const
{
    return firstByBit(itsLogicalInput, bit);
}
LogicalOutput* IODeviceConfig::getLogicalOutputByBit(int32_t bit) const
{
    return firstByBit(itsLogicalOutput, bit);
}

const OMList<IOEvent*>& IODeviceConfig::getInputEventList(int32_t bit) const
{
    if (const LogicalInput* input = getLogicalInputByBit(bit))
        return input->getItsIOEvent();
    KLOG(Loggable::WARNING, kIODeviceConfigUnit, "getInputEventList", " Corresponding event not found");
    return emptyEventList();
}

const OMList<IOEvent*>& IODeviceConfig::getOutputEventList(int32_t bit) const
{
    if (const LogicalOutput* output = getLogicalOutputByBit(bit))
        return output->getItsIOEvent();
    KLOG(Loggable::WARNING, kIODeviceConfigUnit, "getOutputEventList", " Corresponding event not found");
    return emptyEventList();
}

int32_t IODeviceConfig::getInputOperation(int32_t bit) const
{
    if (const LogicalInput* input = getLogicalInputByBit(bit))
        return input->getTOperation();
    KLOG(Loggable::WARNING, kIODeviceConfigUnit, "getInputOperation", " Corresponding Input not found");
    return 0;
}

int32_t IODeviceConfig::getOutputOperation(int32_t bit) const
{
    if (const LogicalOutput* output = getLogicalOutputByBit(bit))
        return output->getTOperation();
    KLOG(Loggable::WARNING, kIODeviceConfigUnit, "getOutputOperation", " Corresponding Output not found");
    return 0;
}

bool IODeviceConfig::isInputUsed(int32_t bit) const
{
    const LogicalInput* input = getItsLogicalInput(bit);
    return input != nullptr && input->hasItsIOEvent();
}

bool IODeviceConfig::isOutputUsed(int32_t key, bool bVarOutput) const
{
    if (bVarOutput)
        return getItsVarOutput(key) != nullptr;
    const LogicalOutput* output = getItsLogicalOutput(key);
    return output != nullptr && output->hasItsIOEvent();
}

uint32_t IODeviceConfig::getElementPosition(uint32_t number, bool bInput) const
{
    if (bInput && (tType == kInputPairPanel || tType == kInputPairPanel2))
        return (number + 1) / 2;
    return number;
}

uint32_t IODeviceConfig::getBitFieldForLedActivated() const
{
    uint32_t field = 0;
    for (const auto& entry : itsLogicalOutput) {
        const LogicalOutput* output = entry.second;
        if (!output->hasItsIOEvent())
            continue;
        const int32_t bit = output->getIBitInPhysicalDevice();
        if (bit == 2)
            field |= 0x01u;
        else if (bit == 3)
            field |= 0x20u;
        else
            KLOG(Loggable::WARNING, kIODeviceConfigUnit, "getBitFieldForLedActivated",
                 OMString::format("iBitInPhysicalDevice: %d  not managed", static_cast<int>(bit)));
    }
    return field;
}

bool IODeviceConfig::checkHMIConfig(CheckReport& report, uint32_t nbPositions) const
{
    const IODeviceHMIConfig* panel = itsIODeviceHMIConfig.get();
    if (panel == nullptr)
        return true;
    bool coherent = true;
    for (uint32_t c = 1; c <= 2 * nbPositions; ++c) {
        const uint32_t p = (c + 1) / 2;
        const IOPhysicalElement* element = panel->getItsIOPhysicalElement(p);
        if (element == nullptr)
            continue;
        if (isInputUsed(static_cast<int32_t>(c))) {
            const int32_t type = element->getTElementType();
            const bool takesIt = element->isInputElement()
                                 && (type == 2 || type == 4 || ((type == 1 || type == 3 || type == 5) && c % 2 == 1));
            if (!takesIt) {
                report.addMsg(CheckMsg_Accessory(c, kIncoherentInput));
                coherent = false;
            }
        }
        if (c % 2 == 1
            && ((!element->acceptsOutput(false) && isOutputUsed(static_cast<int32_t>(p), false))
                || (!element->acceptsOutput(true) && isOutputUsed(static_cast<int32_t>(p), true)))) {
            report.addMsg(CheckMsg_Accessory(p, kIncoherentOutput));
            coherent = false;
        }
    }
    return coherent;
}

OMList<uint32_t> IODeviceConfig::getIncoherentPositions(uint32_t nbPositions) const
{
    OMList<uint32_t> positions;
    if (tType != kInputPairPanel)
        return positions;
    CheckReport report;
    if (checkHMIConfig(report, nbPositions))
        return positions;
    for (int32_t i = 0; const CheckMsgBase* msg = report.getMsg(i); ++i) {
        if (const auto* accessory = dynamic_cast<const CheckMsg_Accessory*>(msg))
            addOnce(positions,
                    getElementPosition(accessory->getUiBitNumber(), accessory->getECheckInfo() == kIncoherentInput));
    }
    return positions;
}

OMList<uint32_t> IODeviceConfig::getPositionsWithoutInputElement(uint32_t mask, uint32_t nbBits) const
{
    OMList<uint32_t> positions;
    const IODeviceHMIConfig* panel = itsIODeviceHMIConfig.get();
    if (panel == nullptr || tType != kInputPairPanel || nbBits == 0)
        return positions;
    for (uint32_t i = 0; i < nbBits; ++i) {
        if ((mask & (1u << (i % 32))) == 0)
            continue;
        const uint32_t p = getElementPosition(i, true);
        if (!panel->isInputElement(p))
            addOnce(positions, p);
    }
    return positions;
}

SERIALIZABLE_TABLE_INSTANCE(IODeviceConfig)
