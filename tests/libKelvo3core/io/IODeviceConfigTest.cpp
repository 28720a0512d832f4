/*
 * Builds device configurations in memory, turns them into markup text, reads them back and
 * compares the results. The small builders at the top put inputs, outputs and panel elements into
 * a configuration, and fullDevice combines them into the sample that the copy, comparison and
 * query tests start from. Log output is captured where a log entry is part of the expected answer.
 * The last two tests go further: one edits the markup by hand, the other works with a file in a
 * temporary folder.
 */
#include "LogCapture.h"
#include "TempDirectory.h"

#include "conditions/CheckMsg_Accessory.h"
#include "conditions/CheckReport.h"
#include "configurator/IFileSystemManagerForOSKA.h"
#include "filesystem/Directory.h"
#include "filesystem/File.h"
#include "io/IODeviceConfig.h"
#include "io/IODeviceConfigConfigurableIOs.h"
#include "io/IODeviceConfigureMsg.h"
#include "io/IOPackage.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkupSerializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

SerializerFactory& configFactory()
{
    static SerializerFactory theFactory;
    return theFactory;
}
// The comma operator runs left to right, so the factory is constructed, on the first call of
// configFactory, before registerIOPackage runs. As a namespace-scope initialiser this happens
// ahead of the tests that read nested elements back.
const bool kConfigReady = (configFactory(), registerIOPackage(), true);

std::string markupOf(const Serializable& object)
{
    RhpString text;
    EXPECT_TRUE(MarkupSerializer().serialize(object, text, OMString()));
    return text.str();
}

// Fills the given object in place and passes on the result of unserialize. True does not mean that
// each value was taken over: a kind outside its range still gives true, with a default in its
// place.
bool readMarkup(const std::string& text, Serializable& object)
{
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    return object.unserialize(RhpString(text.c_str()), type);
}

// The input built here dies at the end of the function, so the configuration must keep a copy of
// its own, events included.
void addInputEvent(IODeviceConfig& config, int32_t bit, int32_t code)
{
    auto input = std::make_unique<LogicalInput>(bit);
    input->newItsIOEvent()->setTIEvent(code);
    config.addLogicalInputCopy(*input);
}

void addOutputEvent(IODeviceConfig& config, int32_t bit, int32_t code, int32_t color = 0)
{
    LogicalOutput output(bit);
    output.setTLightColor(color);
    if (code != 0)
        output.newItsIOEvent()->setTOEvent(code);
    config.addLogicalOutputCopy(output);
}

// Behaviour is set after the type because the setters correct each other's values: on an element
// of type 2, a later behaviour 1 turns the type back to 0.
IOPhysicalElement element(uint32_t position, int32_t type, int32_t behavior = 0)
{
    IOPhysicalElement made(position);
    made.setTElementType(type);
    if (behavior != 0)
        made.setTElementBehavior(behavior);
    return made;
}

std::vector<uint32_t> listOf(const OMList<uint32_t>& list)
{
    return std::vector<uint32_t>(list.begin(), list.end());
}

// A device with inputs, outputs, a variable output and a panel.
IODeviceConfig fullDevice()
{
    // The arguments are device number, kind, network kind and configuration id, in that order.
    // Device number 3 reappears below in the file name IODeviceConfig_3.
    IODeviceConfig config(3, 132, 1, 2);
    addInputEvent(config, 1, 5);
    addInputEvent(config, 4, 12);
    addOutputEvent(config, 2, 7, 1);
    addOutputEvent(config, 3, 8);
    config.newItsVarOutput(2, 42)->setITuId(1);
    config.enableIODeviceHMIConfig(true);
    config.setItsIOPhysicalElement(element(1, 2));
    return config;
}

// Device number 4 is enough to get the attributes written, even with kind 0. With device number 0
// the kind decides: 0 and 1 write nothing, 2 and 3 write.
TEST(IODeviceConfig, AttributesAreWrittenOnlyForANumberedDeviceOrKindsTwoAndThree)
{
    const struct {
        uint8_t devNo;
        int32_t type;
        bool written;
    } cases[] = {{0, 0, false}, {0, 1, false}, {0, 2, true}, {0, 3, true}, {4, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        IODeviceConfig config(c.devNo, c.type, 2, 9);
        const std::string text = markupOf(config);
        EXPECT_EQ(text.find("ucDevComConfigID") != std::string::npos, c.written) << text;
        IODeviceConfig read;
        ASSERT_TRUE(readMarkup(text, read));
        // When nothing was written the reader keeps its own defaults, network kind 1 and id 0,
        // although the source held 2 and 9.
        EXPECT_EQ(read.getTComType(), c.written ? 2 : 1);
        EXPECT_EQ(read.getUcDevComConfigID(), c.written ? 9 : 0);
    }
    // The configurable IOs are written in every case.
    IODeviceConfigConfigurableIOs accessory;
    accessory.setAConfigurableIOsTypeArray(2, 6);
    IODeviceConfigConfigurableIOs readAccessory;
    ASSERT_TRUE(readMarkup(markupOf(accessory), readAccessory));
    EXPECT_EQ(readAccessory.getAConfigurableIOsTypeArray(2), 6);
    EXPECT_TRUE(readAccessory == accessory);
}

// An unknown kind is read as 0 and an unknown network kind as 1, each with a log entry, while the
// read as a whole still succeeds. The rows sit at the limits: 128 is refused and 129 taken, 143
// taken and 144 refused, network kind 3 taken and 4 refused.
TEST(IODeviceConfig, ReadingChecksTheDeviceAndNetworkKinds)
{
    const struct {
        const char* attribute;
        int32_t written, read;
        bool logged;
    } cases[] = {{"tType", 5, 0, true},      {"tType", 128, 0, true},    {"tType", 144, 0, true},
                 {"tType", 4, 4, false},     {"tType", 129, 129, false}, {"tType", 141, 141, false},
                 {"tType", 143, 143, false}, {"tComType", 4, 1, true},   {"tComType", -1, 1, true},
                 {"tComType", 3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + " " + std::to_string(c.written));
        IODeviceConfig source(1, 2, 0, 0);
        // The setters let out-of-range values through into the text, so the check exercised here
        // is the one made on reading.
        if (std::string(c.attribute) == "tType")
            source.setTType(c.written);
        else
            source.setTComType(c.written);
        IODeviceConfig read;
        LogCapture log;
        ASSERT_TRUE(readMarkup(markupOf(source), read));
        EXPECT_EQ(std::string(c.attribute) == "tType" ? read.getTType() : read.getTComType(), c.read);
        EXPECT_EQ(log.contains(std::string(" Reading Error param : ") + c.attribute), c.logged) << log.text();
    }
}

TEST(IODeviceConfig, AWholeDeviceRoundTripsAndCopiesWithItsPanel)
{
    const IODeviceConfig source = fullDevice();
    IODeviceConfig read;
    ASSERT_TRUE(readMarkup(markupOf(source), read));
    EXPECT_TRUE(read == source);
    ASSERT_NE(read.getItsIODeviceHMIConfig(), nullptr);

    // The copy is deep and keeps the operator panel (a copy without it would not equal its source).
    IODeviceConfig copy;
    copy = source;
    EXPECT_TRUE(copy == source);
    ASSERT_NE(copy.getItsIODeviceHMIConfig(), nullptr);
    // Equal contents at different addresses show that panel, inputs and variable outputs were
    // duplicated. With shared objects a change to the copy would reach the source.
    EXPECT_NE(copy.getItsIODeviceHMIConfig(), source.getItsIODeviceHMIConfig());
    EXPECT_NE(copy.getItsLogicalInput(1), source.getItsLogicalInput(1));
    EXPECT_NE(copy.getItsVarOutput(2), source.getItsVarOutput(2));
    // Self-assignment has to leave the contents alone; an assignment that cleared its target
    // before reading the source would end up empty here.
    copy = copy;
    EXPECT_TRUE(copy == source);
    const IODeviceConfig constructed(source);
    EXPECT_TRUE(constructed == source);

    // A copy replaces what the target held.
    IODeviceConfig target(9, 1, 0, 0);
    addInputEvent(target, 7, 3);
    target = source;
    EXPECT_EQ(target.getItsLogicalInput(7), nullptr);
    EXPECT_EQ(target.getNbLogicalInput(), 2);
}

TEST(IODeviceConfig, ComparisonSeesEveryPartButTheLightColour)
{
    const IODeviceConfig source = fullDevice();
    IODeviceConfig colour = source;
    colour.getItsLogicalOutput(2)->setTLightColor(4);
    EXPECT_TRUE(colour == source);

    // The lambdas capture nothing, which lets them convert to plain function pointers. Each one
    // alters a single part of a new copy, so a failing row names the part that the comparison
    // passed over.
    std::vector<std::pair<const char*, void (*)(IODeviceConfig&)>> changes = {
        {"device number", [](IODeviceConfig& c) { c.setUcDevNo(4); }},
        {"kind", [](IODeviceConfig& c) { c.setTType(133); }},
        {"network", [](IODeviceConfig& c) { c.setTComType(2); }},
        {"configuration id", [](IODeviceConfig& c) { c.setUcDevComConfigID(7); }},
        {"input event", [](IODeviceConfig& c) { c.getItsLogicalInput(1)->newItsIOEvent(); }},
        {"input removed", [](IODeviceConfig& c) { c.deleteItsLogicalInput(4); }},
        {"output behaviour", [](IODeviceConfig& c) { c.getItsLogicalOutput(3)->setTBehaviour(2); }},
        {"variable output", [](IODeviceConfig& c) { c.getItsVarOutput(2)->setITuId(5); }},
        {"variable output added", [](IODeviceConfig& c) { c.newItsVarOutput(6, 1); }},
        {"panel element", [](IODeviceConfig& c) { c.setItsIOPhysicalElement(element(2, 1)); }},
        {"no panel", [](IODeviceConfig& c) { c.enableIODeviceHMIConfig(false); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        IODeviceConfig changed = source;
        change.second(changed);
        // Both operators and both operand orders are tried, so that a part present on one side
        // alone, such as the added variable output, is noticed from either side.
        EXPECT_TRUE(changed != source);
        EXPECT_FALSE(source == changed);
    }
    IODeviceConfigConfigurableIOs a, b;
    b.setAConfigurableIOsTypeArray(3, 1);
    EXPECT_TRUE(a != b);
    // Indices 4 and -1 stand for values outside the array, and reading 4 answers 0. clearConfig
    // then undoes the entry at index 3, which makes b equal to a fresh object again.
    b.setAConfigurableIOsTypeArray(4, 1);
    b.setAConfigurableIOsTypeArray(-1, 1);
    EXPECT_EQ(b.getAConfigurableIOsTypeArray(4), 0);
    b.clearConfig();
    EXPECT_TRUE(a == b);
}

// Each managed output with an event adds its own LED bit: physical bit 2 gives 0x01 and physical
// bit 3 gives 0x20, so both together give 0x21. An output without events adds nothing. Physical
// bit 7 is logged and skipped; the 0x01 in its row comes from bit 2.
TEST(IODeviceConfig, LedBitFieldFromTheOutputsWithEvents)
{
    const struct {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> outputs; // bit, event code (0: none)
        uint32_t field;
        bool warned;
    } cases[] = {{"bits 2 and 3", {{2, 1}, {3, 1}}, 0x21u, false},
                 {"bit 2 without events", {{2, 0}}, 0u, false},
                 {"bit 3 alone", {{3, 4}}, 0x20u, false},
                 {"bit 7", {{7, 1}, {2, 1}}, 0x01u, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IODeviceConfig config;
        for (const auto& output : c.outputs)
            addOutputEvent(config, output.first, output.second);
        LogCapture log;
        EXPECT_EQ(config.getBitFieldForLedActivated(), c.field);
        EXPECT_EQ(log.contains("iBitInPhysicalDevice: 7  not managed"), c.warned) << log.text();
    }
}

// Inputs 1 and 2 share panel position 1 here. An element of type 1 takes the first input of the
// pair, so input 2 is reported with code 19, while type 2 accepts it. Code 20 reports a logical
// output on an element that does not take one. An input finding carries the input number, 2, and
// not the position, 1; the output finding comes first when both occur.
TEST(IODeviceConfig, PanelChecksReportIncoherentInputsAndOutputs)
{
    // Without a panel nothing is checked.
    IODeviceConfig bare;
    addInputEvent(bare, 2, 1);
    CheckReport empty;
    EXPECT_TRUE(bare.checkHMIConfig(empty, 4));
    EXPECT_EQ(empty.getMsg(0), nullptr);

    const struct {
        const char* name;
        int32_t elementType, behavior, inputBit, outputKey;
        std::vector<std::pair<uint32_t, int32_t>> findings; // number, code
    } cases[] = {{"one-input element, first bit", 1, 0, 1, 0, {}},
                 {"one-input element, second bit", 1, 0, 2, 0, {{2, 19}}},
                 {"two-input element, second bit", 2, 0, 2, 0, {}},
                 {"variable-output element driven by a logical output", 0, 3, 0, 1, {{1, 20}}},
                 {"both faults", 3, 0, 2, 1, {{1, 20}, {2, 19}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IODeviceConfig config(1, IODeviceConfig::kInputPairPanel, 1, 0);
        config.enableIODeviceHMIConfig(true);
        config.setItsIOPhysicalElement(element(1, c.elementType, c.behavior));
        if (c.inputBit != 0)
            addInputEvent(config, c.inputBit, 1);
        if (c.outputKey != 0)
            addOutputEvent(config, c.outputKey, 1);
        CheckReport report;
        EXPECT_EQ(config.checkHMIConfig(report, 2), c.findings.empty());
        // Runs one step past the expected findings so that a surplus message is noticed. With no
        // findings expected, the message check is passed over and the result of checkHMIConfig
        // above stands for it.
        for (std::size_t i = 0; i <= c.findings.size(); ++i) {
            const auto* msg = dynamic_cast<const CheckMsg_Accessory*>(report.getMsg(static_cast<int32_t>(i)));
            if (i == c.findings.size()) {
                EXPECT_TRUE(i == 0 || report.getMsg(static_cast<int32_t>(i)) == nullptr);
                break;
            }
            ASSERT_NE(msg, nullptr);
            EXPECT_EQ(msg->getUiBitNumber(), c.findings[i].first);
            EXPECT_EQ(msg->getECheckInfo(), c.findings[i].second);
        }
        if (std::string(c.name) == "both faults") {
            // Position 1 is listed once for both findings; other kinds list nothing.
            EXPECT_EQ(listOf(config.getIncoherentPositions(2)), std::vector<uint32_t>({1}));
            config.setTType(138);
            EXPECT_TRUE(config.getIncoherentPositions(2).isEmpty());
            EXPECT_EQ(report.display().str().find("CheckMsg_Accessory::display() message:incoherent"), 0u);
        }
    }
}

// For kinds 132 and 138 two inputs share a position, which is the number plus one, halved and
// rounded down: 3 and 4 give 2, 5 gives 3, and 0 stays 0. With the flag false, or with kind 133,
// the number comes back unchanged.
TEST(IODeviceConfig, PanelPositionsOfInputNumbers)
{
    IODeviceConfig pairs(1, 132, 1, 0), pairs2(1, 138, 1, 0), single(1, 133, 1, 0);
    const struct {
        uint32_t number;
        uint32_t paired;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(pairs.getElementPosition(c.number, true), c.paired);
        EXPECT_EQ(pairs2.getElementPosition(c.number, true), c.paired);
        EXPECT_EQ(pairs.getElementPosition(c.number, false), c.number);
        EXPECT_EQ(single.getElementPosition(c.number, true), c.number);
    }
    // Set bits 1, 2 and 5 of the mask: positions 1 and 3; position 1 holds an input element.
    pairs.enableIODeviceHMIConfig(true);
    // 0x26 is 2 + 4 + 32. Inputs 1 and 2 both fall on position 1, which this element of type 2
    // covers, so position 3, from input 5, is left.
    pairs.setItsIOPhysicalElement(element(1, 2));
    EXPECT_EQ(listOf(pairs.getPositionsWithoutInputElement(0x26u, 8)), std::vector<uint32_t>({3}));
    EXPECT_TRUE(pairs.getPositionsWithoutInputElement(0x26u, 0).isEmpty());
    EXPECT_TRUE(single.getPositionsWithoutInputElement(0x26u, 8).isEmpty());
}

TEST(IODeviceConfig, MapsQueriesAndConfigureMessage)
{
    IODeviceConfig config = fullDevice();
    // Code 12 sits on input 4 of the sample. Its event was given nothing but the code, so the two
    // further values match at 0, and a 1 in the second place finds nothing.
    EXPECT_TRUE(config.isInputEventAssigned(12, 0, 0));
    EXPECT_FALSE(config.isInputEventAssigned(12, 1, 0));
    EXPECT_TRUE(config.isOutputEventAssigned(8, 0, 0));
    EXPECT_TRUE(config.isInputUsed(1));
    EXPECT_FALSE(config.isInputUsed(2));
    EXPECT_TRUE(config.isOutputUsed(2, true));
    EXPECT_FALSE(config.isOutputUsed(5, true));
    EXPECT_EQ(config.getInputEventList(4).getCount(), 1u);
    {
        LogCapture log;
        EXPECT_EQ(config.getInputEventList(9).getCount(), 0u);
        // For an unknown bit both lookups refer to one shared empty list, the same for inputs and
        // outputs. A caller must not add to it, or the entry would show up in later misses.
        EXPECT_EQ(&config.getOutputEventList(9), &config.getInputEventList(9));
        EXPECT_EQ(config.getInputOperation(9), 0);
        EXPECT_TRUE(log.contains(" Corresponding event not found")) << log.text();
        EXPECT_TRUE(log.contains(" Corresponding Input not found")) << log.text();
    }
    // A copy added under a taken bit replaces the element stored there.
    LogicalInput replacement(1);
    replacement.setTOperation(6);
    EXPECT_TRUE(config.addLogicalInputCopy(replacement));
    EXPECT_EQ(config.getNbLogicalInput(), 2);
    EXPECT_EQ(config.getInputOperation(1), 6);

    // The caller owns the returned message. The configuration is a temporary that is gone after
    // this statement, so the message must not refer back to it.
    std::unique_ptr<IODeviceConfigureMsg> message(IODeviceConfig(7, 1, 1, 0).newConfigureMsg());
    EXPECT_EQ(message->getIDevNo(), 7);
    for (uint32_t i = 0; i < 16; ++i)
        EXPECT_EQ(message->getAIOTypeArray(i), 0);

    // No file-system manager: no directory and nothing written.
    LogCapture log;
    // A missing directory is answered with 0 and not with an error number, so the two log entries
    // are what tells this case apart.
    EXPECT_EQ(config.writeConfigIntoFile(), 0);
    EXPECT_TRUE(log.contains("IFileSystemManagerForOSKA::GetInstance() is NULL")) << log.text();
    EXPECT_TRUE(log.contains("itsCfgDirectory is null")) << log.text();

    IODeviceConfig reread = fullDevice();
    // The configuration is emptied even though the call fails: without a directory it answers -1,
    // and the inputs are gone all the same.
    EXPECT_EQ(reread.readConfigFromFile(nullptr), -1);
    EXPECT_EQ(reread.getNbLogicalInput(), 0);

    // Create by name answers only the pairs of its compositions; the panel is in place at once.
    bool toBeFilled = true;
    EXPECT_EQ(config.unserializeGetCompositionPointer("itsLogicalInput", "LogicalOutput", 0, toBeFilled), nullptr);
    IODeviceConfig bare;
    Serializable* panel = bare.unserializeGetCompositionPointer("itsIODeviceHMIConfig", "IODeviceHMIConfig", 0,
                                                                toBeFilled);
    EXPECT_NE(panel, nullptr);
    EXPECT_EQ(panel, bare.getItsIODeviceHMIConfig());

    config.clearConfig();
    EXPECT_EQ(config.getNbLogicalInput(), 0);
    EXPECT_EQ(config.getItsIODeviceHMIConfig(), nullptr);
    EXPECT_EQ(config.getUcDevNo(), 3);
}

} // namespace

namespace {

// Stored data may hold two logical inputs (or outputs) on one bit: both are kept, the one read last first; a
// copy added on that bit takes the place of one of them, so an assigned configuration holds one.
TEST(IODeviceConfig, TwoElementsOnOneBitAreBothKept)
{
    // Adding a copy on a taken bit would replace the element there, so the doubles have to be made
    // in the text. The four bits differ, which lets each edit find the element it means.
    IODeviceConfig source(3, 1, 1, 0);
    addInputEvent(source, 1, 5);
    addInputEvent(source, 4, 12);
    addOutputEvent(source, 2, 7);
    addOutputEvent(source, 6, 8);
    std::string text = markupOf(source);
    // The second input and the second output moved onto the bit of the first.
    for (const auto& edit :
         {std::make_pair(std::string("iBitInPhysicalDevice : 4\n"), std::string("iBitInPhysicalDevice : 1\n")),
          std::make_pair(std::string("iBitInPhysicalDevice : 6\n"), std::string("iBitInPhysicalDevice : 2\n"))}) {
        const std::size_t at = text.find(edit.first);
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, edit.first.size(), edit.second);
    }

    IODeviceConfig read;
    ASSERT_TRUE(readMarkup(text, read));
    EXPECT_EQ(read.getNbLogicalInput(), 2);
    EXPECT_EQ(read.getNbLogicalOutput(), 2);
    std::vector<int32_t> events;
    for (const auto& entry : read.getItsLogicalInput()) {
        EXPECT_EQ(entry.first, 1);
        events.push_back(entry.second->getItsIOEvent().getFirst()->getTIEvent());
    }
    // Code 12 belongs to the input read second, code 5 to the one read first. A lookup by bit
    // takes the front one, hence 12 again below.
    EXPECT_EQ(events, (std::vector<int32_t>{12, 5}));
    EXPECT_EQ(read.getInputEventList(1).getFirst()->getTIEvent(), 12);
    // Written back, both are there.
    IODeviceConfig again;
    ASSERT_TRUE(readMarkup(markupOf(read), again));
    EXPECT_EQ(again.getNbLogicalInput(), 2);
    EXPECT_EQ(again.getNbLogicalOutput(), 2);

    IODeviceConfig assigned;
    assigned = read;
    EXPECT_EQ(assigned.getNbLogicalInput(), 1);
    EXPECT_FALSE(assigned == read);

    // Deleting by bit removes one element per call; the other one on bit 1 remains and is found by
    // the next lookup.
    read.deleteItsLogicalInput(1);
    EXPECT_EQ(read.getNbLogicalInput(), 1);
    EXPECT_EQ(read.getInputOperation(1), read.getItsLogicalInput(1)->getTOperation());
    LogicalInput replacement(1);
    replacement.setTOperation(6);
    EXPECT_TRUE(again.addLogicalInputCopy(replacement));
    EXPECT_EQ(again.getNbLogicalInput(), 2);
}

// A file-system manager over a temporary folder, as a build that provides one would install it.
class FolderManager : public IFileSystemManagerForOSKA {
public:
    explicit FolderManager(const std::string& path) : m_directory(OMString(path.c_str())) {}
    // The pointer refers to a member, so the directory lives exactly as long as the manager and
    // must not be deleted by the receiver.
    Directory* getCfgDirectory() override { return &m_directory; }
    Directory m_directory;
};

// With a configuration directory the device's file is asked for by name, used and handed back each time;
// erasing removes it from the disk.
TEST(IODeviceConfig, ConfigurationFileInTheConfigurationDirectory)
{
    TempDirectory tmp;
    // The manager is not handed to the configuration: creating it is enough for the configuration
    // to find its directory, as a check below shows. Being declared first, it also outlives the
    // configuration that keeps a pointer to that directory.
    FolderManager manager(tmp.path());
    IODeviceConfig config = fullDevice();
    std::string logged;
    int32_t written = -1;
    {
        LogCapture log;
        written = config.writeConfigIntoFile();
        logged = log.text();
    }
    // A plain file is no support the configuration stores into: the store's refusal is the answer.
    EXPECT_EQ(written, -3);
    // No null message in the log means that the directory was found, so the -3 comes from the
    // store itself.
    EXPECT_EQ(logged.find("is null"), std::string::npos) << logged;
    EXPECT_EQ(config.getItsCfgDirectory(), &manager.m_directory);
    EXPECT_EQ(manager.m_directory.getNumberOfFiles(), 0);

    File* file = config.getOrNewItsFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getName().str(), "IODeviceConfig_3");
    int32_t mode = 769; // rewrite, made when missing
    ASSERT_TRUE(file->open(mode));
    file->close();
    // deleteFile drops the file object from the directory, while the file on the disk stays. The
    // next line checks this, and the reading below needs it.
    manager.m_directory.deleteFile(file);
    EXPECT_TRUE(std::ifstream(tmp.file("IODeviceConfig_3")).good());

    // Reading clears the configuration first and hands the file back to the directory it came from, whatever
    // directory the caller names.
    Directory other(OMString(tmp.path().c_str()));
    int32_t read = 0;
    {
        LogCapture log;
        read = config.readConfigFromFile(&other);
        logged = log.text();
    }
    // The file exists but nothing was written into it, so the load fails with -2, unlike the -1
    // for a null directory.
    EXPECT_EQ(read, -2);
    EXPECT_NE(logged.find("not possible to Load class IOParameter"), std::string::npos) << logged;
    EXPECT_EQ(config.getNbLogicalInput(), 0);
    EXPECT_EQ(manager.m_directory.getNumberOfFiles(), 0);
    EXPECT_EQ(other.getNumberOfFiles(), 0);

    config.eraseConfigFile();
    EXPECT_FALSE(std::ifstream(tmp.file("IODeviceConfig_3")).good());
    EXPECT_EQ(manager.m_directory.getNumberOfFiles(), 0);
}

} // namespace
