#include "batterytool/BTSessionParameterReader.h"

#include "batterytool/BTSessionBytes.h"
#include "batterytool/BatteryToolManagerTarnSession.h"
#include "base/RhpBinary.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/ToolContextBT.h"
#include "toolconfig/TUConfig.h"

namespace BatteryToolTarnDeviceManagerImplementationPkg {

BTSessionParameterReader::BTSessionParameterReader(BatteryToolManagerTarnSession& session) : itsSession(session) {}

BTSessionParameterRows BTSessionParameterReader::makeParameterRows(BatteryToolAPIAdapter* adapter)
{
    return BTSessionParameterRows(
        itsSession.getToolParameters(), adapter,
        [this](const OMString& name, OctetData& data, uint16_t byteOffset, uint32_t byteCount) {
            return itsSession.readAlpReference(name, data, byteOffset, byteCount);
        },
        [this](uint16_t flags) { itsSession.setTriggerFlags(flags); });
}

int BTSessionParameterReader::readAllParametersFromBT()
{
    return readAllParametersBody();
}

int BTSessionParameterReader::readAllParametersBody()
{
    if (itsSession.getItsIAlpRefHandlerTool() == nullptr)
        itsSession.logError("readAllParametersFromBT", "itsIAlpRefHandlerTool set to NULL ! ");
    itsSession.getToolParameters().clear();
    if (readStaticParametersFromBT() != 0) {
        itsSession.logError("readAllParametersFromBT", "error with readStaticParametersFromBT");
        return 1;
    }
    if (readDynamicParametersFromBT() != 0) {
        itsSession.logError("readAllParametersFromBT", "error with readDynamicParametersFromBT");
        return 1;
    }
    itsSession.setBParametersToRead(false);
    return 0;
}

int BTSessionParameterReader::readStaticParametersFromBT()
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("readStaticParametersFromBT");
    if (adapter == nullptr)
        return 1;
    uint8_t level = itsSession.getMApplicationVersionLevel();
    const int result = makeParameterRows(adapter.get()).readStatic(level);
    itsSession.setMApplicationVersionLevel(level);
    return result;
}

int BTSessionParameterReader::readDynamicParametersFromBT()
{
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.checkedAdapter("readDynamicParametersFromBT");
    if (adapter == nullptr)
        return 1;
    return makeParameterRows(adapter.get()).readDynamic();
}

int BTSessionParameterReader::readDynamicToolParameters(OMString& parameters)
{
    const int result = readDynamicParametersFromBT();
    itsSession.getToolParameters().readToolParameters(parameters);
    return result;
}

int BTSessionParameterReader::loadToolParameters(const OMString& parameters)
{
    itsSession.getToolParameters().clear();
    if (itsSession.getToolParameters().writeToolParameters(parameters) != 0) {
        itsSession.logError("loadToolParameters", " load error");
        return 1;
    }
    return 0;
}

int BTSessionParameterReader::readToolParameter(Enum_DeviceParameterId id, OMString& value)
{
    if (itsSession.getItsIAlpRefHandlerTool() == nullptr)
        itsSession.logError("readToolParameter", "itsIAlpRefHandlerTool set to NULL ! ");
    const std::shared_ptr<BatteryToolAPIAdapter> adapter = itsSession.getItsBatteryToolAPIAdapter();
    if (adapter == nullptr && BTSessionParameterRows::dependsOnVersion(static_cast<int32_t>(id))) {
        value.clear();
        itsSession.logError("readToolParameter", "itsBatteryToolAPIAdapter is NULL");
        return 1;
    }
    return makeParameterRows(adapter.get()).readParameter(static_cast<int32_t>(id), value);
}

int BTSessionParameterReader::readParameter(int id, OMString& value)
{
    return itsSession.readToolParameter(static_cast<Enum_DeviceParameterId>(id), value);
}

int BTSessionParameterReader::readToolSignature(OMString& signature)
{
    OctetData data;
    if (!itsSession.readAlpReference("EEPROMRevision", data, 0, 0))
        return 1;
    signature = data.dump();
    itsSession.logError("readToolSignature", " Tool signature:" + signature);
    return 0;
}

int BTSessionParameterReader::readTUParameter(TUConfig& config)
{
    if (itsSession.checkedAdapter("readTUParameter") == nullptr)
        return 1;
    OctetData data;
    if (!itsSession.readAlpReference("BTTUParameter", data, 0, 0)) {
        itsSession.logError("readTUParameter", "readAlpReference returned false");
        return 1;
    }
    RhpBinary record;
    record.append(data.getData(), data.getLength());
    return itsSession.getItsBatteryToolAPIAdapter()->extractFrameTUConfig(record, config);
}

int BTSessionParameterReader::readToolContext(ToolContextBT& context)
{
    if (itsSession.checkedAdapter("readToolContext") == nullptr)
        return 1;
    OctetData data;
    if (!itsSession.readAlpReference("ToolContext", data, 0, 0)) {
        itsSession.logError("readToolContext", "readAlpReference returned false");
        return 1;
    }
    RhpBinary record;
    record.append(data.getData(), data.getLength());
    const int result = itsSession.getItsBatteryToolAPIAdapter()->extractFrameToolContext(context, record);
    if (result != 0)
        itsSession.logError("readToolContext", OMString::format("extractFrameToolContext returned tReturn=%d", result));
    return result;
}

int BTSessionParameterReader::readToolTighteningCounter(uint32_t& counter)
{
    OctetData data;
    if (!itsSession.readAlpReference("TighteningCounter", data, 0, 0))
        return 1;
    const uint8_t* d = data.getData();
    counter = data.getLength() < 4 ? 0
                                   : (static_cast<uint32_t>(d[0]) << 24) | (static_cast<uint32_t>(d[1]) << 16)
                                         | (static_cast<uint32_t>(d[2]) << 8) | d[3];
    return 0;
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
