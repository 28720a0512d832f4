// The stored form of a PSet as the results database keeps it (markup text in a persistence buffer): golden
// files of a new PSet and of a populated one, their data-over-XML metadata lines, a populated PSet read back
// whole (shared step objects, NOK groups linked to the reader's own tool groups), stored step numbers
// replaced by positions, and compositions the PSet does not know skipped (in the stored and the plain markup
// form alike).
#include "PsetSample.h"
#include "PsetTestSupport.h"

#include "pset/Cycle.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cyclestoredformtest {

using namespace psettest;

namespace {

// Set KELVO_WRITE_GOLDEN=1 to write a missing golden file from the current output (then check it by eye).
std::string golden(const std::string& name, const std::string& current)
{
    const std::string path = std::string(KELVO_TEST_SOURCE_DIR) + "/golden/" + name;
    if (std::getenv("KELVO_WRITE_GOLDEN") != nullptr && !std::ifstream(path).good())
        std::ofstream(path, std::ios::binary) << current;
    const std::string text = goldenText(name);
    EXPECT_FALSE(text.empty()) << path;
    return text;
}

std::string storedText(Cycle& pset)
{
    MarkUpPSBuffer buffer("ParameterSet");
    EXPECT_EQ(pset.Store(&buffer), 0);
    return buffer.getBuffer().str();
}

// Read as the results database's storage reads a received PSet.
bool loadStored(const std::string& text, Cycle& pset)
{
    MarkUpPSBuffer buffer;
    buffer.setBuffer(text.c_str());
    return pset.Load(&buffer, 0) == 0;
}

std::string metadataOf(const Cycle& pset)
{
    OMString text;
    pset.serializeTypeSpecificMetadata(text);
    return text.str();
}

// The metadata lines are exactly lines, and the data-over-XML form carries them in its envelope.
void expectMetadata(const Cycle& pset, const std::string& lines)
{
    EXPECT_EQ(metadataOf(pset), lines);
    RhpString dataOverXml;
    ASSERT_TRUE(pset.serialize(dataOverXml, SERIALIZATION_DATAOVERXML));
    EXPECT_NE(dataOverXml.str().find("\t<type_specific_metadata>\n" + lines + "\t</type_specific_metadata>"),
              std::string::npos)
        << dataOverXml.str().substr(0, 600);
}

// The two forms a PSet is read from: the stored form (persistence buffer) and the plain markup form.
struct Form {
    const char* name;
    std::string (*write)(Cycle&);
    bool (*read)(const std::string&, Cycle&);
};
std::string plainMarkup(Cycle& pset)
{
    return markupOf(pset);
}
bool readPlainMarkup(const std::string& text, Cycle& pset)
{
    return readMarkup(text, pset);
}
const Form kForms[] = {{"stored", &storedText, &loadStored}, {"markup", &plainMarkup, &readPlainMarkup}};

// Reads text in form, with what it logged.
bool readLogged(const Form& form, const std::string& text, Cycle& pset, std::string& log)
{
    bool loaded = false;
    {
        LogCapture capture;
        loaded = form.read(text, pset);
        log = capture.text();
    }
    return loaded;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(CycleStoredForm, NewPsetMatchesTheGolden)
{
    registerPackages();
    SerializerFactoryScope factory;
    Cycle pset;
    const std::string text = storedText(pset);
    EXPECT_EQ(text, golden("Cycle.default.stored.txt", text));
    expectMetadata(pset, "\t\t<PsetID>0</PsetID>\n\t\t<GUID></GUID>\n\t\t<description> </description>\n"
                         "\t\t<last_change_date>0</last_change_date>\n");
    Cycle read;
    read.setIId(9); // the reset before reading puts the default back
    ASSERT_TRUE(loadStored(text, read));
    EXPECT_EQ(read.getIId(), 0);
    EXPECT_TRUE(read == pset);

    // The metadata lines of other values: the number keeps its sign, the date is written without one, the
    // GUID in capitals.
    struct Case {
        int32_t id;
        const char* guid;
        const char* description;
        int32_t date;
        const char* lines;
    };
    const Case cases[] = {
        {12, "", "Pset 12", 600,
         "\t\t<PsetID>12</PsetID>\n\t\t<GUID></GUID>\n\t\t<description>Pset 12</description>\n"
         "\t\t<last_change_date>600</last_change_date>\n"},
        {-3, "0123456789abcdef0123456789ABCDEF", " ", -1,
         "\t\t<PsetID>-3</PsetID>\n\t\t<GUID>0123456789ABCDEF0123456789ABCDEF</GUID>\n"
         "\t\t<description> </description>\n\t\t<last_change_date>4294967295</last_change_date>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Cycle other;
        other.setIId(c.id);
        other.getItsUniqueId().setFromHexString(c.guid);
        other.setSDescription(c.description);
        other.setTLastChangeDate(TimeValue(c.date));
        expectMetadata(other, c.lines);
    }
}

TEST(CycleStoredForm, PopulatedPsetMatchesTheGoldenAndReadsBackWhole)
{
    registerPackages();
    SerializerFactoryScope factory; // made before the capture: making it logs
    const std::unique_ptr<Cycle> pset = psetsample::populatedPset();
    const std::string text = storedText(*pset);
    EXPECT_EQ(text, golden("Cycle.populated.stored.txt", text));
    const std::string metadata = metadataOf(*pset);
    expectMetadata(*pset, golden("Cycle.populated.metadata.txt", metadata));

    Cycle read;
    std::string log;
    ASSERT_TRUE(readLogged(kForms[0], text, read, log));
    EXPECT_EQ(log, "");
    EXPECT_TRUE(read == *pset);
    EXPECT_TRUE(read.isIdentical(*pset));
    EXPECT_EQ(storedText(read), text);
    // The rotation step's two spindles still share one step object.
    const auto* first = dynamic_cast<const RotationMacStep*>(read.getMacStep(0));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getItsSpindleAction().getCount(), 1u);
    EXPECT_EQ(first->getSpindleActionOfSpindle(1), first->getSpindleActionOfSpindle(2));
    // The NOK groups link the reader's own tool groups.
    const auto* nok = dynamic_cast<const ActionOnNOKMacStep*>(read.getMacStep(2));
    ASSERT_NE(nok, nullptr);
    const OMList<ANOKGroup*>& groups = nok->getItsANOKGroupList()->getItsANOKGroup();
    ASSERT_EQ(groups.getCount(), 2u);
    EXPECT_EQ(groups.getFirst()->getItsGroupOfTools().getFirst(), read.getItsGroupOfTools().getFirst());
    EXPECT_EQ(groups.getLast()->getItsGroupOfTools().getFirst(), read.getItsGroupOfTools().getLast());
    ASSERT_NE(read.getCycleParameterPerSpindle(1)->getItsReindexTubenutParam(), nullptr);
    EXPECT_EQ(read.getCycleParameterPerSpindle(2)->getItsReindexTubenutParam(), nullptr);

    // The plain markup form reads the same PSet.
    Cycle fromMarkup;
    ASSERT_TRUE(readMarkup(markupOf(*pset), fromMarkup));
    EXPECT_TRUE(fromMarkup == *pset);
}

TEST(CycleStoredForm, StoredStepNumbersAreReplacedByPositions)
{
    registerPackages();
    SerializerFactoryScope factory;
    const std::unique_ptr<Cycle> pset = psetsample::populatedPset();
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        std::string text = form.write(*pset);
        // Every macro step stored with the number 105 + 2 * position.
        for (uint32_t key = 0; key < pset->updateNbMacStep(); ++key) {
            const std::string number = "\nNumOfTheStep : ";
            text = replaced(text, number + std::to_string(key) + "\n", number + std::to_string(105 + 2 * key) + "\n");
        }
        ASSERT_EQ(text.find("\nNumOfTheStep : 0\n"), std::string::npos);
        ASSERT_NE(text.find("\nNumOfTheStep : 105\n"), std::string::npos);
        Cycle read;
        read.setIId(77);
        std::string log;
        ASSERT_TRUE(readLogged(form, text, read, log));
        EXPECT_EQ(log, "");
        ASSERT_EQ(read.updateNbMacStep(), pset->updateNbMacStep());
        EXPECT_EQ(read.getNbMacStep(), pset->getNbMacStep());
        for (uint32_t key = 0; key < read.updateNbMacStep(); ++key) {
            SCOPED_TRACE(key);
            ASSERT_NE(read.getMacStep(key), nullptr);
            EXPECT_EQ(read.getMacStep(key)->getNumOfTheStep(), key);
            if (const auto* rotation = dynamic_cast<const RotationMacStep*>(read.getMacStep(key))) {
                for (const SpindleAction* action : rotation->getItsSpindleAction())
                    EXPECT_EQ(action->getUiNumOfTheStep(), key);
            }
        }
        EXPECT_TRUE(read == *pset);
    }
}

TEST(CycleStoredForm, UnknownCompositionsAreSkipped)
{
    registerPackages();
    SerializerFactoryScope factory;
    const std::unique_ptr<Cycle> pset = psetsample::populatedPset();
    // A block of a later version, a known class under a composition name the PSet does not have, and a macro
    // step of an unknown class (the steps after it take its place).
    const std::string future = "<itsFutureBlock>\n__Ident : 900\n<FutureBlock>\nrValue : 1.5\n</FutureBlock>\n"
                               "</itsFutureBlock>\n";
    const std::string elsewhere = "<itsSomethingElse>\n__Ident : 902\n<Cycle>\niId : 5\n</Cycle>\n"
                                  "</itsSomethingElse>\n";
    const std::string unknownStep = "__Ident : 901\n<LaserMacStep>\nsComment : laser\n</LaserMacStep>\n";
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        const std::string changed = replaced(form.write(*pset), "<itsMacStep>\n",
                                             future + elsewhere + "<itsMacStep>\n" + unknownStep);
        Cycle read;
        std::string log;
        ASSERT_TRUE(readLogged(form, changed, read, log)) << log;
        EXPECT_TRUE(read == *pset) << "nothing read before or after the skipped objects is lost";
        EXPECT_EQ(read.getNbMacStep(), pset->getNbMacStep());
        EXPECT_EQ(read.getMacStep(0)->getNumOfTheStep(), 0u);
        for (const char* refused : {"FutureBlock", "Cycle", "LaserMacStep"}) {
            EXPECT_NE(
                log.find("Refused object of type " + std::string(refused) + " while unserialize into class Cycle"),
                std::string::npos)
                << refused << "\n"
                << log;
        }
    }
}

} // namespace cyclestoredformtest
