// FacadeRecordingManager: a battery tool device manager that records each call as "name(arg,arg,...)" (numbers
// in decimal, pointers and referenced objects as "@" and their address) and answers a scripted status: `answer`
// for the int operations, `answerBool` for the bool ones (also the remote-control mark); the result count and the
// list-identifier write have answers of their own. A service list is recorded as its values separated by blanks.
// Not thread-safe: one test thread.
#pragma once

#include "batterytool/IBatteryToolManager.h"
#include "serialization/UniqueIdentifier.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace FacadeTestSupport {

// Turns one argument into text by its type. Because of if constexpr only the matching branch is
// compiled for a given T, so types that cannot be cast to a number still work. A number or enum
// passed by reference is recorded by value unless the caller writes & before it.
template <typename T>
std::string describe(const T& value)
{
    if constexpr (std::is_pointer<T>::value) {
        // Room for the @, a 64-bit address in hexadecimal with its prefix, and the end mark, which
        // is 20 characters where %p prints in that form.
        char text[32];
        // %p needs a void pointer, and the cast also makes the text independent of the pointed-to
        // type. The form is up to the C library; with glibc a null pointer gives @(nil), which the
        // setAP row expects.
        std::snprintf(text, sizeof text, "@%p", static_cast<const void*>(value));
        return text;
    } else if constexpr (std::is_arithmetic<T>::value || std::is_enum<T>::value) {
        // The cast makes small types print as numbers and not as characters: uint8_t 9 gives 9,
        // true gives 1, and an enumerator gives its value. Negative values keep their sign.
        return std::to_string(static_cast<long long>(value));
    } else {
        // Calls itself once with a pointer and so ends in the first branch. Class objects are
        // therefore recorded by identity; describe(x) and describe(&x) give the same text for
        // them, and their content is not looked at.
        return describe(&value);
    }
}
// A plain function wins over the template when both match exactly, so a double lands here. In the
// template 2.5 would be cut to 2; here it becomes 2.500000, with the six decimals of
// std::to_string.
inline std::string describe(double value)
{
    return std::to_string(value);
}

// Builds the argument list in parentheses: {"2","200"} gives (2,200). Operations without arguments
// do not call it, so their record is the bare name without parentheses.
inline std::string join(std::initializer_list<std::string> parts)
{
    std::string text = "(";
    // The text starts as a single bracket, so a length above 1 means that something has been added
    // and a comma is due. An empty first part adds nothing, and the part after it then gets no
    // comma: {"","1","0"} gives (1,0).
    for (const std::string& part : parts)
        text += (text.size() > 1 ? "," : "") + part;
    return text + ")";
}

// Each operation first records its call and then answers from the public fields, which a test sets
// beforehand. Output parameters keep the caller's values, except the result count. Pointers are
// only printed, except in setLocalProgramListGUID, so tests may pass addresses with no object
// behind them to the other pointer operations.
class FacadeRecordingManager : public BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManager {
public:
    // Stays in force until a test assigns another value. The int operations share it, so a test
    // that needs different statuses in a row has to change it between calls.
    int answer = 37;
    bool answerBool = true;
    // Lets the result count fail or succeed apart from the other operations. 0 is an answer of its
    // own, so the fallback mark has to be negative.
    int countAnswer = -1; // below 0: `answer`
    // Handed out by readResultCount as the number of results, whatever status that call answers.
    uint32_t storedResults = 0;
    // Used by setLocalProgramListGUID alone, with the same fallback rule, so that one write can
    // fail while the rest of a sequence goes well.
    int guidAnswer = -1; // below 0: `answer`
    // In call order, and it grows until the test clears it.
    std::vector<std::string> calls;
    // The identifier texts given to setLocalProgramListGUID, one entry per call. Clearing calls
    // does not clear this list.
    std::vector<std::string> sentGUIDs;

    // The one place where calls grows; an operation that skipped it would be invisible to the
    // tests.
    void record(const std::string& call) { calls.push_back(call); }
    // The last call; empty when none.
    std::string last() const { return calls.empty() ? std::string() : calls.back(); }

    void forceDisconnectTool() override { record(std::string("forceDisconnectTool")); }
    void forceToolDisconnectConnect() override { record(std::string("forceToolDisconnectConnect")); }
    int readAllDeviceParameters(Enum_DeviceType deviceType, OMString& parameters, bool useHeldValues) override
    {
        // Mixes the three forms: the device type as its number, the parameters as the address of
        // the string, and the flag as 0 or 1. The string is left as the caller had it.
        record(std::string("readAllDeviceParameters")
               + join({describe(deviceType), describe(parameters), describe(useHeldValues)}));
        return answer;
    }
    int readDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id, OMString& value) override
    {
        // The id comes by const reference but is an enum, so its number is recorded; the OMString
        // beside it is recorded by address.
        record(std::string("readDeviceParameter") + join({describe(deviceType), describe(id), describe(value)}));
        return answer;
    }
    void reconnectTool() override { record(std::string("reconnectTool")); }
    int writeAllDeviceParameters(Enum_DeviceType deviceType, const OMString& parameters) override
    {
        // Only the address of the string is kept. A test that cares about the text has to look at
        // its own object.
        record(std::string("writeAllDeviceParameters") + join({describe(deviceType), describe(parameters)}));
        return answer;
    }
    int writeDeviceParameter(Enum_DeviceType deviceType, const Enum_DeviceParameterId& id,
                             const OMString& value) override
    {
        record(std::string("writeDeviceParameter") + join({describe(deviceType), describe(id), describe(value)}));
        return answer;
    }
    void flashTool(int selector, double frequency, int first, int second, int third) override
    {
        // Only the frequency takes the double overload, so a call with 1, 2.5, 3, 4, 5 reads
        // flashTool(1,2.500000,3,4,5).
        record(std::string("flashTool")
               + join({describe(selector), describe(frequency), describe(first), describe(second), describe(third)}));
    }
    bool isToolParametersRead() override
    {
        record(std::string("isToolParametersRead"));
        return answerBool;
    }
    int isTighteningRunning(bool& running) override
    {
        // The & matters: without it the flag's current value would be recorded as 0 or 1 and not
        // which variable was passed. The flag itself is not set, so the caller sees its own value
        // again.
        record(std::string("isTighteningRunning") + join({describe(&running)}));
        return static_cast<int>(answer);
    }
    int isToolRunning(bool& running) override
    {
        record(std::string("isToolRunning") + join({describe(&running)}));
        return static_cast<int>(answer);
    }
    int getDeviceManagerValue() override
    {
        record(std::string("getDeviceManagerValue"));
        return static_cast<int>(answer);
    }
    int readToolTighteningCounter(uint32_t& tighteningCounter, uint32_t& partialCounter) override
    {
        // Two outputs of the same type; their separate addresses show whether the caller passed
        // them in the right order.
        record(std::string("readToolTighteningCounter")
               + join({describe(&tighteningCounter), describe(&partialCounter)}));
        return static_cast<int>(answer);
    }
    void setLed(int first, int second, int third, int fourth) override
    {
        // There is no status to script here, so the record is the only trace of the call.
        record(std::string("setLed") + join({describe(first), describe(second), describe(third), describe(fourth)}));
    }
    // Shares its recorded name with the RhpBinary overload further down. The address is then the
    // only thing in the record that differs.
    void setMultipleLeds(AllLedsStatus* leds) override
    {
        record(std::string("setMultipleLeds") + join({describe(leds)}));
    }
    int setTorqueCheck(int first, int second, int third, int fourth) override
    {
        record(std::string("setTorqueCheck")
               + join({describe(first), describe(second), describe(third), describe(fourth)}));
        return static_cast<int>(answer);
    }
    int checkTask(uint8_t address, uint8_t task) override
    {
        // Both bytes are printed in decimal, so address 2 with task 200 reads checkTask(2,200).
        record(std::string("checkTask") + join({describe(address), describe(task)}));
        return static_cast<int>(answer);
    }
    int checkToolProtection() override
    {
        record(std::string("checkToolProtection"));
        return static_cast<int>(answer);
    }
    int deleteAP(RhpPositive apNumber) override
    {
        record(std::string("deleteAP") + join({describe(apNumber)}));
        return static_cast<int>(answer);
    }
    int deleteAllTightCode() override
    {
        record(std::string("deleteAllTightCode"));
        return static_cast<int>(answer);
    }
    int deleteCurves(uint8_t subKind, bool kindFlag, uint16_t count) override
    {
        // The flag sits between two numbers as 0 or 1; a call with 2, true and 300 reads
        // deleteCurves(2,1,300).
        record(std::string("deleteCurves") + join({describe(subKind), describe(kindFlag), describe(count)}));
        return static_cast<int>(answer);
    }
    int deleteLocalProgram(RhpPositive programNumber) override
    {
        record(std::string("deleteLocalProgram") + join({describe(programNumber)}));
        return static_cast<int>(answer);
    }
    int deletePSet(RhpPositive psetNumber) override
    {
        record(std::string("deletePSet") + join({describe(psetNumber)}));
        return static_cast<int>(answer);
    }
    int deleteRemovableAccessory(RhpPositive accessoryNumber) override
    {
        record(std::string("deleteRemovableAccessory") + join({describe(accessoryNumber)}));
        return static_cast<int>(answer);
    }
    int deleteTightCode(OMList<uint32_t>& tightCodes) override
    {
        // The codes in the list are not recorded, only which list was passed.
        record(std::string("deleteTightCode") + join({describe(&tightCodes)}));
        return static_cast<int>(answer);
    }
    int flushAllCurve(uint16_t count) override
    {
        record(std::string("flushAllCurve") + join({describe(count)}));
        return static_cast<int>(answer);
    }
    int flushAllResult(uint16_t count) override
    {
        record(std::string("flushAllResult") + join({describe(count)}));
        return static_cast<int>(answer);
    }
    // The list is not touched beyond taking its address, so it comes back as the caller left it
    // even when the answer is 0.
    int getAPList(APListBT& list) override
    {
        record(std::string("getAPList") + join({describe(&list)}));
        return static_cast<int>(answer);
    }
    int getAPListGUID(UniqueIdentifier& identifier) override
    {
        record(std::string("getAPListGUID") + join({describe(&identifier)}));
        return static_cast<int>(answer);
    }
    int getBankInfo(uint8_t address, uint32_t& info) override
    {
        // The first value is a board address and is recorded as a number; the second is an output
        // and needs the & to be recorded by location.
        record(std::string("getBankInfo") + join({describe(address), describe(&info)}));
        return static_cast<int>(answer);
    }
    int getBatteryLevel(uint32_t& level) override
    {
        record(std::string("getBatteryLevel") + join({describe(&level)}));
        return static_cast<int>(answer);
    }
    // The scripted value is returned as the session number itself, so a test that sets answer for
    // a status also sets this number.
    int32_t getSessionNumber() override
    {
        record(std::string("getSessionNumber"));
        return static_cast<int32_t>(answer);
    }
    int getCurrentGicLength(uint32_t& length) override
    {
        record(std::string("getCurrentGicLength") + join({describe(&length)}));
        return static_cast<int>(answer);
    }
    int getIdentifier(OMString& identifier) override
    {
        record(std::string("getIdentifier") + join({describe(&identifier)}));
        return static_cast<int>(answer);
    }
    int getLocalProgramListGUID(UniqueIdentifier& identifier) override
    {
        record(std::string("getLocalProgramListGUID") + join({describe(&identifier)}));
        return static_cast<int>(answer);
    }
    int getMaxGicLength(uint32_t& length) override
    {
        record(std::string("getMaxGicLength") + join({describe(&length)}));
        return static_cast<int>(answer);
    }
    bool getMbMaintenanceMode() override
    {
        record(std::string("getMbMaintenanceMode"));
        return answerBool;
    }
    // Answers from answerBool and leaves the four numbers alone. A caller that reads them after
    // true gets what it put in, so a test has to preset them.
    bool getMinimumAPIForFunctions(int& tightCodeVersion, int& liveResultVersion, int& tightCodeCount,
                                   int& gyroVersion) override
    {
        record(std::string("getMinimumAPIForFunctions")
               + join({describe(&tightCodeVersion), describe(&liveResultVersion), describe(&tightCodeCount),
                       describe(&gyroVersion)}));
        return answerBool;
    }
    int getModelVariant(uint8_t address, uint16_t& model, uint16_t& variant, uint8_t parameter) override
    {
        // The two outputs lie between two bytes recorded by value, which gives the pattern
        // getModelVariant(10,@...,@...,9).
        record(std::string("getModelVariant")
               + join({describe(address), describe(&model), describe(&variant), describe(parameter)}));
        return static_cast<int>(answer);
    }
    int getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program, ToolParameters& tool,
                                 RunReverseParam*& runReverse) override
    {
        // program and runReverse are references to pointers, so the & gives the address of the
        // caller's pointer variable. Without it the pointer's value would be recorded, which is
        // the same text for any two null pointers. Neither pointer is assigned.
        record(std::string("getPSetFromLunetAdvanced")
               + join({describe(programNumber), describe(&program), describe(&tool), describe(&runReverse)}));
        return static_cast<int>(answer);
    }
    // The shorter overload records the same name as the one above; two arguments instead of four
    // tell them apart.
    int getPSetFromLunetAdvanced(RhpPositive programNumber, Cycle*& program) override
    {
        record(std::string("getPSetFromLunetAdvanced") + join({describe(programNumber), describe(&program)}));
        return static_cast<int>(answer);
    }
    int getPSetList(PSetListBT& list) override
    {
        record(std::string("getPSetList") + join({describe(&list)}));
        return static_cast<int>(answer);
    }
    int getPSetListForCalibration(PSetBTForCalibrationList& list) override
    {
        record(std::string("getPSetListForCalibration") + join({describe(&list)}));
        return static_cast<int>(answer);
    }
    int getPSetListGUID(UniqueIdentifier& identifier) override
    {
        record(std::string("getPSetListGUID") + join({describe(&identifier)}));
        return static_cast<int>(answer);
    }
    int getRAListGUID(UniqueIdentifier& identifier) override
    {
        record(std::string("getRAListGUID") + join({describe(&identifier)}));
        return static_cast<int>(answer);
    }
    int getSelectedPset(PSetSelectBT& selection) override
    {
        record(std::string("getSelectedPset") + join({describe(&selection)}));
        return static_cast<int>(answer);
    }
    int getSync(uint8_t address) override
    {
        // The parameter is a uint8_t, so the board enumerators arrive as plain numbers such as 2
        // or 10.
        record(std::string("getSync") + join({describe(address)}));
        return static_cast<int>(answer);
    }
    int getToolContext(ToolContextBT& context) override
    {
        record(std::string("getToolContext") + join({describe(&context)}));
        return static_cast<int>(answer);
    }
    int getToolLock(ToolLocksBT& locks) override
    {
        record(std::string("getToolLock") + join({describe(&locks)}));
        return static_cast<int>(answer);
    }
    int getToolMutex(uint32_t& mutex) override
    {
        record(std::string("getToolMutex") + join({describe(&mutex)}));
        return static_cast<int>(answer);
    }
    int getUsrInfo(UsrInfoBT& info) override
    {
        record(std::string("getUsrInfo") + join({describe(&info)}));
        return static_cast<int>(answer);
    }
    bool isFormatNANDneeded() override
    {
        record(std::string("isFormatNANDneeded"));
        return answerBool;
    }
    int readAPIVersion(OMString& apiVersionText, OMString& versionByteText) override
    {
        // Both texts are OMString objects, so their addresses are what shows an exchange of the
        // two.
        record(std::string("readAPIVersion") + join({describe(&apiVersionText), describe(&versionByteText)}));
        return static_cast<int>(answer);
    }
    int readAPStatus(uint16_t& value1, UniqueIdentifier& identifier, uint16_t& value2, uint16_t& value3,
                     uint16_t& value4, uint16_t& value5) override
    {
        // The five values share one type and the identifier stands second; the addresses fix the
        // position of all six.
        record(std::string("readAPStatus")
               + join({describe(&value1), describe(&identifier), describe(&value2), describe(&value3),
                       describe(&value4), describe(&value5)}));
        return static_cast<int>(answer);
    }
    int readBank(uint8_t address, uint8_t bank, uint32_t bankAddress, uint8_t count, uint8_t* out) override
    {
        // The bank address prints in decimal, so 0x1000 reads 4096. out is a byte pointer and is
        // printed as an address, not as text, and nothing is written through it.
        record(std::string("readBank")
               + join({describe(address), describe(bank), describe(bankAddress), describe(count), describe(out)}));
        return static_cast<int>(answer);
    }
    int readCommInfo(uint8_t address, uint8_t type, uint8_t* out) override
    {
        record(std::string("readCommInfo") + join({describe(address), describe(type), describe(out)}));
        return static_cast<int>(answer);
    }
    int readCurve(bool kindFlag, Curve& curve, uint32_t value) override
    {
        record(std::string("readCurve") + join({describe(kindFlag), describe(&curve), describe(value)}));
        return static_cast<int>(answer);
    }
    int readCurveCorrupted(bool kindFlag, bool acknowledge) override
    {
        // acknowledge is a bool, so any nonzero number given by a caller has already become 1 when
        // it is recorded.
        record(std::string("readCurveCorrupted") + join({describe(kindFlag), describe(acknowledge)}));
        return static_cast<int>(answer);
    }
    int readResult(Result& result, uint32_t& corrupted, uint32_t index) override
    {
        // corrupted is an output and is recorded by address, while index is an input and is
        // recorded by value.
        record(std::string("readResult") + join({describe(&result), describe(&corrupted), describe(index)}));
        return static_cast<int>(answer);
    }
    int readResultCorrupted(uint32_t resultNumber) override
    {
        record(std::string("readResultCorrupted") + join({describe(resultNumber)}));
        return static_cast<int>(answer);
    }
    // Unlike the other reads this one records the values its outputs hold on entry, because the
    // arguments are described without &.
    int readResultCount(uint32_t& uiNbResult, uint32_t& uiNbCurveOK, uint32_t& uiNbCurveKO, bool& bCurveByType,
                        uint32_t& uiNbTotalResult) override
    {
        record(std::string("readResultCount")
               + join({describe(uiNbResult), describe(uiNbCurveOK), describe(uiNbCurveKO), describe(bCurveByType),
                       describe(uiNbTotalResult)}));
        // Written after the record is made, so the recorded first number is the caller's and not
        // the scripted count. The other four outputs stay unchanged.
        uiNbResult = storedResults;
        // With countAnswer at -1 and answer at 37 this gives 37; with countAnswer at 0 it gives 0
        // although answer is still 37.
        return countAnswer < 0 ? answer : countAnswer;
    }
    int readSupervisorStatus(uint32_t& value1, uint32_t& value2) override
    {
        record(std::string("readSupervisorStatus") + join({describe(&value1), describe(&value2)}));
        return static_cast<int>(answer);
    }
    int readTUParameter(TUConfig& config) override
    {
        record(std::string("readTUParameter") + join({describe(&config)}));
        return static_cast<int>(answer);
    }
    int readToolEvent(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                      uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter) override
    {
        // Two lists, three counters and a flag, all by address. A caller may pass one variable for
        // two counters, and the record then shows the same address twice.
        record(std::string("readToolEvent")
               + join({describe(&first), describe(&second), describe(&counter1), describe(&counter2),
                       describe(&counter3), describe(&hasThirdCounter)}));
        return static_cast<int>(answer);
    }
    int selectAP(APSelectBT* selection) override
    {
        record(std::string("selectAP") + join({describe(selection)}));
        return static_cast<int>(answer);
    }
    int selectPSet(PSetSelectBT* selection) override
    {
        record(std::string("selectPSet") + join({describe(selection)}));
        return static_cast<int>(answer);
    }
    int selectScreenTestImage(uint32_t image) override
    {
        record(std::string("selectScreenTestImage") + join({describe(image)}));
        return static_cast<int>(answer);
    }
    int sendCustomizedProtocol(uint16_t protocolWord, UniqueIdentifier* guid, RhpBinary* content) override
    {
        // The word is printed in decimal, so 0x55 reads 85; the two pointers are printed without
        // being followed.
        record(std::string("sendCustomizedProtocol")
               + join({describe(protocolWord), describe(guid), describe(content)}));
        return static_cast<int>(answer);
    }
    int sendRemovableAcccessoryParameters(RemovableAccessoryForBT* accessory) override
    {
        record(std::string("sendRemovableAcccessoryParameters") + join({describe(accessory)}));
        return static_cast<int>(answer);
    }
    int sendUsrInfo(UsrInfoBT* info) override
    {
        record(std::string("sendUsrInfo") + join({describe(info)}));
        return static_cast<int>(answer);
    }
    int setAP(AssemblyProcess* process, bool inRam) override
    {
        // A null process is accepted and recorded as a null pointer, for instance setAP(@(nil),1)
        // with glibc.
        record(std::string("setAP") + join({describe(process), describe(inRam)}));
        return static_cast<int>(answer);
    }
    int setAPListGUID(UniqueIdentifier* identifier) override
    {
        record(std::string("setAPListGUID") + join({describe(identifier)}));
        return static_cast<int>(answer);
    }
    int setBatchAction(uint16_t action, uint16_t value) override
    {
        record(std::string("setBatchAction") + join({describe(action), describe(value)}));
        return static_cast<int>(answer);
    }

    void setBatteryToolManagerCallBack(
        BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack* callback) override
    {
        // The callback is recorded but not kept, so this manager makes no calls back. A test that
        // needs one must call its callback object itself.
        record(std::string("setBatteryToolManagerCallBack") + join({describe(callback)}));
    }
    int setClearTighteningCounter(uint16_t value) override
    {
        record(std::string("setClearTighteningCounter") + join({describe(value)}));
        return static_cast<int>(answer);
    }
    int setCommSpeed(uint8_t address, uint32_t speed) override
    {
        // The speed is a uint32_t and holds values such as 115200, which would not fit the smaller
        // integer types used for most other settings.
        record(std::string("setCommSpeed") + join({describe(address), describe(speed)}));
        return static_cast<int>(answer);
    }
    int setCurveAck(UniqueIdentifier* identifier) override
    {
        record(std::string("setCurveAck") + join({describe(identifier)}));
        return static_cast<int>(answer);
    }
    int setCurveAckByIndex(int32_t curveIndex) override
    {
        // The index is signed and keeps its sign in the record: -2 reads setCurveAckByIndex(-2).
        record(std::string("setCurveAckByIndex") + join({describe(curveIndex)}));
        return static_cast<int>(answer);
    }
    int setFormatNAND(uint16_t value) override
    {
        record(std::string("setFormatNAND") + join({describe(value)}));
        return static_cast<int>(answer);
    }
    int setLastCurveAck(UniqueIdentifier* identifier, bool curveFlagSet) override
    {
        // Tells a last-curve acknowledge with the flag from one without it by the trailing 1 or 0.
        record(std::string("setLastCurveAck") + join({describe(identifier), describe(curveFlagSet)}));
        return static_cast<int>(answer);
    }
    // The one operation that follows its pointer, so the identifier must be null or a real object;
    // an invented address will not do here.
    int setLocalProgramListGUID(UniqueIdentifier* identifier) override
    {
        record(std::string("setLocalProgramListGUID") + join({describe(identifier)}));
        // Kept as text, because the address in calls says nothing about the content and the
        // caller's object may change later. A null identifier adds an empty string, so the entries
        // still match the calls one to one.
        sentGUIDs.push_back(identifier ? identifier->getUUIDString().str() : std::string());
        // Chosen after both lists have been filled, so an attempt that is scripted to fail is
        // still recorded.
        return guidAnswer < 0 ? answer : guidAnswer;
    }
    int setMaxGicLength(uint16_t length) override
    {
        record(std::string("setMaxGicLength") + join({describe(length)}));
        return static_cast<int>(answer);
    }
    int setNewTightCode(IdentifierInfo& info) override
    {
        record(std::string("setNewTightCode") + join({describe(&info)}));
        return static_cast<int>(answer);
    }
    int setPSet(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                RemovableAccessoryForBT* accessory) override
    {
        // The pointers are listed in parameter order, and an absent one is printed as a null
        // pointer instead of being left out, so the record has four parts in each case.
        record(std::string("setPSet")
               + join({describe(pset), describe(runReverse), describe(toolParameters), describe(accessory)}));
        return static_cast<int>(answer);
    }
    int setPSetForLunetAdvanced(Cycle* pset, RunReverseParam* runReverse, ToolParameters* toolParameters,
                                RemovableAccessoryForBT* accessory, CheckReport* report) override
    {
        // Has the four parts of setPSet with the report as a fifth, under a name of its own. The
        // report is not filled.
        record(std::string("setPSetForLunetAdvanced")
               + join({describe(pset), describe(runReverse), describe(toolParameters), describe(accessory),
                       describe(report)}));
        return static_cast<int>(answer);
    }
    int setPSetListGUID(UniqueIdentifier* identifier) override
    {
        record(std::string("setPSetListGUID") + join({describe(identifier)}));
        return static_cast<int>(answer);
    }
    int setPlayMsg(uint16_t value) override
    {
        record(std::string("setPlayMsg") + join({describe(value)}));
        return static_cast<int>(answer);
    }
    int setPlaySound(uint16_t value) override
    {
        record(std::string("setPlaySound") + join({describe(value)}));
        return static_cast<int>(answer);
    }
    int setRAListGUID(UniqueIdentifier* identifier) override
    {
        record(std::string("setRAListGUID") + join({describe(identifier)}));
        return static_cast<int>(answer);
    }
    int setResetFactory(uint16_t value) override
    {
        record(std::string("setResetFactory") + join({describe(value)}));
        return static_cast<int>(answer);
    }
    int setResultAck(UniqueIdentifier* identifier) override
    {
        record(std::string("setResultAck") + join({describe(identifier)}));
        return static_cast<int>(answer);
    }
    int setStartAcknowledge(uint16_t first, uint16_t second) override
    {
        record(std::string("setStartAcknowledge") + join({describe(first), describe(second)}));
        return static_cast<int>(answer);
    }
    int setStartStopMotorTuning(bool start) override
    {
        // The flag is what separates start from stop: the forwarding rows expect 1 for
        // sendMotorCalibration and 0 for sendSetStartStopMotorTuning(false).
        record(std::string("setStartStopMotorTuning") + join({describe(start)}));
        return static_cast<int>(answer);
    }
    int setTUParameter(TUConfig* config) override
    {
        record(std::string("setTUParameter") + join({describe(config)}));
        return static_cast<int>(answer);
    }
    int setToolEepromErase(uint16_t value) override
    {
        record(std::string("setToolEepromErase") + join({describe(value)}));
        return static_cast<int>(answer);
    }
    int setToolEvent(const OMList<Enum_BTToolEvent>& first, const OMList<Enum_BTToolEvent>& second) override
    {
        // The lists are const here, which describe accepts because it prints through a const void
        // pointer.
        record(std::string("setToolEvent") + join({describe(&first), describe(&second)}));
        return static_cast<int>(answer);
    }
    int setToolLock(ToolLocksBT* locks) override
    {
        record(std::string("setToolLock") + join({describe(locks)}));
        return static_cast<int>(answer);
    }
    int setToolMutex(uint16_t value) override
    {
        record(std::string("setToolMutex") + join({describe(value)}));
        return static_cast<int>(answer);
    }
    int setToolProtection() override
    {
        record(std::string("setToolProtection"));
        return static_cast<int>(answer);
    }
    int setToolReboot() override
    {
        record(std::string("setToolReboot"));
        return static_cast<int>(answer);
    }
    int setTorqueCalibration() override
    {
        record(std::string("setTorqueCalibration"));
        return static_cast<int>(answer);
    }
    int setWirelessMode(bool standalone) override
    {
        record(std::string("setWirelessMode") + join({describe(standalone)}));
        return static_cast<int>(answer);
    }
    int setXmlBTFolder(OMString& folder) override
    {
        // The folder comes by non-const reference, but it is neither changed nor remembered for
        // later calls.
        record(std::string("setXmlBTFolder") + join({describe(&folder)}));
        return static_cast<int>(answer);
    }
    void setupSystemCLI(int unused) override { record(std::string("setupSystemCLI") + join({describe(unused)})); }
    // Changes no state: calls made after a shutdown are still recorded and answered as before.
    void shutdown(bool unused) override { record(std::string("shutdown") + join({describe(unused)})); }
    int spareOperation1(int32_t unused) override
    {
        // The parameter name says unused, yet its value is recorded, so a test can see what was
        // passed.
        record(std::string("spareOperation1") + join({describe(unused)}));
        return static_cast<int>(answer);
    }
    int startGyroCalibration() override
    {
        record(std::string("startGyroCalibration"));
        return static_cast<int>(answer);
    }
    int spareOperation2(int32_t unused) override
    {
        record(std::string("spareOperation2") + join({describe(unused)}));
        return static_cast<int>(answer);
    }
    // No subscription state is kept, so starting twice, or stopping without a start, answers the
    // same scripted status.
    int startSubscription() override
    {
        record(std::string("startSubscription"));
        return static_cast<int>(answer);
    }
    int stopSubscription() override
    {
        record(std::string("stopSubscription"));
        return static_cast<int>(answer);
    }
    int updateAllChecksum() override
    {
        record(std::string("updateAllChecksum"));
        return static_cast<int>(answer);
    }
    int updateTime() override
    {
        record(std::string("updateTime"));
        return static_cast<int>(answer);
    }
    int writeBank(uint32_t first, uint32_t bank, bool flag, const uint8_t* data) override
    {
        // flag is a bool, so the uint8_t 1 of the forwarding row reads 1, and a larger count would
        // read 1 too. The data is recorded by address, without its bytes.
        record(std::string("writeBank") + join({describe(first), describe(bank), describe(flag), describe(data)}));
        return static_cast<int>(answer);
    }
    // The operations of the modes, reads, remote-control, diagnostics and set-up sections.
    int activateLegacyMode(bool legacy) override
    {
        record(std::string("activateLegacyMode") + join({describe(legacy)}));
        return static_cast<int>(answer);
    }
    // Writes out the services instead of the list's address, so a test can compare them even when
    // the caller builds a new list for this call.
    int enterMaintenanceMode(const OMList<uint32_t>& services, bool withLiveResult, bool fullMaintenance) override
    {
        std::string list;
        // Puts a blank before each value but the first: services 2 and 11 give "2 11". An empty
        // list leaves the text empty.
        for (uint32_t service : services)
            list += (list.empty() ? "" : " ") + std::to_string(service);
        // list is already text and goes into join as one part, so blanks separate the services and
        // commas the arguments: (2 11,1,0). With no services join adds no comma after the empty
        // part, and the record reads (1,0) for the same flags.
        record(std::string("enterMaintenanceMode") + join({list, describe(withLiveResult), describe(fullMaintenance)}));
        return static_cast<int>(answer);
    }
    int exitMaintenanceMode() override
    {
        record(std::string("exitMaintenanceMode"));
        return static_cast<int>(answer);
    }
    int goToAppMode(uint8_t address) override
    {
        record(std::string("goToAppMode") + join({describe(address)}));
        return static_cast<int>(answer);
    }
    int goToBootMode(uint8_t address) override
    {
        record(std::string("goToBootMode") + join({describe(address)}));
        return static_cast<int>(answer);
    }
    bool isAPIHandled(int apiVersion) override
    {
        // The parameter is an int, so a version enumerator converted by the caller is recorded as
        // its number.
        record(std::string("isAPIHandled") + join({describe(apiVersion)}));
        return answerBool;
    }
    bool isCalibrationRunning() override
    {
        record(std::string("isCalibrationRunning"));
        return answerBool;
    }
    bool isInMaintenanceMode() override
    {
        record(std::string("isInMaintenanceMode"));
        return answerBool;
    }
    int LoadPsetInCalibrationMode(RhpPositive psetNumber) override
    {
        // The name starts with a capital L here, unlike loadPSet below, and an expected text has
        // to match that exactly.
        record(std::string("LoadPsetInCalibrationMode") + join({describe(psetNumber)}));
        return static_cast<int>(answer);
    }
    int loadPSet(RhpPositive psetNumber, uint8_t readBackFlag) override
    {
        // The second number shows which use the caller had in mind: the maintenance-mode row
        // expects loadPSet(7,1) for a selection of PSet 7.
        record(std::string("loadPSet") + join({describe(psetNumber), describe(readBackFlag)}));
        return static_cast<int>(answer);
    }
    int loadTMAFile(const OMString& path, uint8_t address) override
    {
        // The path is recorded by the address of the string received. A caller that passes a copy
        // therefore leaves an address other than that of its own argument, which the forwarding
        // test makes use of.
        record(std::string("loadTMAFile") + join({describe(path), describe(address)}));
        return static_cast<int>(answer);
    }
    int readStaticOrDynamicToolParameters(OMString& parametersText) override
    {
        record(std::string("readStaticOrDynamicToolParameters") + join({describe(parametersText)}));
        return static_cast<int>(answer);
    }
    int readToolStatus() override
    {
        record(std::string("readToolStatus"));
        return static_cast<int>(answer);
    }
    int remoteControlPressTrigger() override
    {
        record(std::string("remoteControlPressTrigger"));
        return static_cast<int>(answer);
    }
    int remoteControlPressTriggerFixture() override
    {
        // Has a name of its own beside remoteControlPressTrigger, so a caller that picks the wrong
        // one of the two is noticed.
        record(std::string("remoteControlPressTriggerFixture"));
        return static_cast<int>(answer);
    }
    int remoteControlSelectMode(uint32_t mode) override
    {
        record(std::string("remoteControlSelectMode") + join({describe(mode)}));
        return static_cast<int>(answer);
    }
    int remoteControlSelectModeFixture(uint32_t mode) override
    {
        // The mode is already a plain number here, so a caller's enumerator shows as its value,
        // for instance 1.
        record(std::string("remoteControlSelectModeFixture") + join({describe(mode)}));
        return static_cast<int>(answer);
    }
    int remoteControlUnpressTrigger() override
    {
        record(std::string("remoteControlUnpressTrigger"));
        return static_cast<int>(answer);
    }
    int remoteControlUnpressTriggerFixture() override
    {
        record(std::string("remoteControlUnpressTriggerFixture"));
        return static_cast<int>(answer);
    }
    int setBootOptions(uint8_t option, uint32_t value) override
    {
        // option is a number and not a bool, so a caller's true arrives as 1: setBootOptions(1,7).
        record(std::string("setBootOptions") + join({describe(option), describe(value)}));
        return static_cast<int>(answer);
    }
    void setInitialModeForRemoteControl() override { record(std::string("setInitialModeForRemoteControl")); }
    void setMultipleLeds(RhpBinary& pattern) override
    {
        // The pattern is an object, so describe takes its address by itself; its bytes are not
        // recorded.
        record(std::string("setMultipleLeds") + join({describe(pattern)}));
    }
    int setToolOutputsControl(uint32_t outputs) override
    {
        record(std::string("setToolOutputsControl") + join({describe(outputs)}));
        return static_cast<int>(answer);
    }
    int startTask(uint32_t channel, uint8_t task) override
    {
        // channel is 32 bits wide, while the other task operation takes a uint8_t address; the
        // decimal text hides that difference, and board 10 with task 3 reads startTask(10,3).
        record(std::string("startTask") + join({describe(channel), describe(task)}));
        return static_cast<int>(answer);
    }
    int flushAllTraceAndLog() override
    {
        record(std::string("flushAllTraceAndLog"));
        return static_cast<int>(answer);
    }
    int flushAllUsrInfo() override
    {
        record(std::string("flushAllUsrInfo"));
        return static_cast<int>(answer);
    }
    int getBatteryVoltage(RhpPositive& voltage) override
    {
        record(std::string("getBatteryVoltage") + join({describe(&voltage)}));
        return static_cast<int>(answer);
    }
    int getGyroCalibrationStatus(RhpPositive& status, RhpPositive& progression) override
    {
        record(std::string("getGyroCalibrationStatus") + join({describe(&status), describe(&progression)}));
        return static_cast<int>(answer);
    }
    int getLogsAfterMotorTuning(RhpBoolean erase, OMString& text) override
    {
        // erase is recorded by value, and text by address although no & is written, because it is
        // an object. The text stays as it was.
        record(std::string("getLogsAfterMotorTuning") + join({describe(erase), describe(text)}));
        return static_cast<int>(answer);
    }
    int getStatusAfterMotorTuning(OMString& text) override
    {
        record(std::string("getStatusAfterMotorTuning") + join({describe(text)}));
        return static_cast<int>(answer);
    }
    int getTuningStatus(RhpPositive& status, RhpPositive& progression) override
    {
        // Both the tuning and the factory-reset status of the facade are expected here, so the
        // name alone does not tell which one was called. The order of the two addresses shows
        // whether status and progression were exchanged.
        record(std::string("getTuningStatus") + join({describe(&status), describe(&progression)}));
        return static_cast<int>(answer);
    }
    int getWirelessMode(bool& standalone) override
    {
        record(std::string("getWirelessMode") + join({describe(&standalone)}));
        return static_cast<int>(answer);
    }
    int readADCDriver3(ADCDriver3BT& readings) override
    {
        // The readings object is only identified, not filled, so a caller that goes on to use it
        // sees the values it had before.
        record(std::string("readADCDriver3") + join({describe(readings)}));
        return static_cast<int>(answer);
    }
    int readBatteryInfos(RhpPositive& type, RhpPositive& version, RhpPositive& soc, RhpPositive& soh) override
    {
        // Four outputs of one type, where the compiler would accept any order; the addresses make
        // the order visible.
        record(std::string("readBatteryInfos")
               + join({describe(&type), describe(&version), describe(&soc), describe(&soh)}));
        return static_cast<int>(answer);
    }
    int readBatterySerialNumber(OMString& serial) override
    {
        record(std::string("readBatterySerialNumber") + join({describe(serial)}));
        return static_cast<int>(answer);
    }
    int readCustomizedProtocol(UniqueIdentifier& identifier) override
    {
        record(std::string("readCustomizedProtocol") + join({describe(identifier)}));
        return static_cast<int>(answer);
    }
    int readDisplayButtonsStatus(bool& button1, bool& button2, bool& button3, bool& button4, bool& button5,
                                 bool& button6, bool& button7) override
    {
        // All seven need the &, since as plain bools they would be recorded as 0 or 1 and an
        // exchange of two equal ones would not show.
        record(std::string("readDisplayButtonsStatus")
               + join({describe(&button1), describe(&button2), describe(&button3), describe(&button4),
                       describe(&button5), describe(&button6), describe(&button7)}));
        return static_cast<int>(answer);
    }
    int readRemovableAcccessoryParameters(uint16_t number, RemovableAccessory& accessory) override
    {
        // Only the address of the accessory is taken and no member is read.
        record(std::string("readRemovableAcccessoryParameters") + join({describe(number), describe(accessory)}));
        return static_cast<int>(answer);
    }
    int readTraces(OMString* text) override
    {
        // text is a pointer here and not a reference as in the neighbouring reads, but the record
        // looks the same; a null pointer would be recorded too.
        record(std::string("readTraces") + join({describe(text)}));
        return static_cast<int>(answer);
    }
    int readTransducerTorque(RhpPositive& raw, RhpPositive& zeroPoint) override
    {
        // Neither value is written, so a test that needs a torque reading has to preset the
        // variables it passes.
        record(std::string("readTransducerTorque") + join({describe(&raw), describe(&zeroPoint)}));
        return static_cast<int>(answer);
    }
};

} // namespace FacadeTestSupport
