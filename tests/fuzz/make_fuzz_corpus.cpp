// Writes the seed corpora of the fuzz targets: real documents written through the library, in each form that
// each target reads: tightening results with steps and links, curves, trees of the test classes with links,
// persistence-buffer texts and packed motor records. Run by hand after a change of the forms or of the test
// classes, from the build tree: make_fuzz_corpus <source>/tests/fuzz; the files it writes are kept in the
// repository.
#include "../libKelvo3core/assembly/AssemblyProcessSample.h"
#include "../libKelvo3core/pset/PsetSample.h"
#include "../libKelvo3core/results/ResultsTestSupport.h"
#include "../libKelvo3core/serialization/MarkupTestTree.h"
#include "../libKelvo3core/serialization/PersistTestItems.h"
#include "../libKelvo3core/toolconfig/TUMgrConfigSample.h"
#include "CorpusWriter.h"
#include "SerializationTestClasses.h"

#include "base/Loggable.h"
#include "conditions/ConditionsPackage.h"
#include "conditions/ControlTorque.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringTime.h"
#include "pset/LooseningStrategy.h"
#include "pset/PsetPackage.h"
#include "pset/TighteningStrategy.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "results/TightCode.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "serialization/xml/XMLMarkUpPSBuffer.h"
#include "toolconfig/ToolConfigPackage.h"
#include "toolparams/InfoItem.h"
#include "toolparams/ToolParameters.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

using corpus::Form;
using corpus::kBinaryForms;
using corpus::kTextForms;
using corpus::writeFile;
using corpus::writeForms;

namespace {

// A tightening of spindles x steps whose last executed steps and reference steps are linked.
std::unique_ptr<Result> manySteps(int spindles, int steps)
{
    auto result = std::make_unique<Result>();
    resultstest::fillResult(*result);
    TighteningResult* tightening = result->newItsTighteningResult();
    for (int spindle = 1; spindle <= spindles; ++spindle) {
        TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
        bySpindle->setUiSpindleID(static_cast<uint32_t>(spindle));
        // Every third spindle gets report 2 and the others 1: with four spindles, spindle 3 has 2
        // while 1, 2 and 4 have 1.
        bySpindle->setTReport(spindle % 3 == 0 ? 2 : 1);
    }
    for (int stepId = 0; stepId < steps; ++stepId) {
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(stepId, 0);
        for (int spindle = 1; spindle <= spindles; ++spindle) {
            TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(spindle);
            // The fill number differs for each pair of step and spindle up to ten spindles: step
            // 2, spindle 3 gives 23. An eleventh spindle of step 0 would share 11 with spindle 1
            // of step 1.
            resultstest::fillValues(stepResult->getItsSpindleActionResult(), stepId * 10 + spindle);
            tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), stepResult);
        }
    }
    // Needs the finished step loop: the lookup by spindle id reads the links registered there, and
    // the reference step becomes the same object as the last executed one.
    for (TighteningResultBySpindle* bySpindle : tightening->getItsTighteningResultBySpindle())
        bySpindle->setItsRefStepResult(tightening->findItsLastExecutedStepResultBySpindle(bySpindle->getUiSpindleID()));
    return result;
}

void resultCorpus()
{
    Result full;
    resultstest::fillResult(full);
    writeForms("result_reader", "full_result", full, kBinaryForms);
    writeForms("result_reader", "full_result", full, {Form{SERIALIZATION_MARKUP, "markup"}});
    // Twelve steps of four spindles give 48 step results, filled with numbers from 1 (step 0,
    // spindle 1) to 114 (step 11, spindle 4).
    const auto wide = manySteps(4, 12);
    writeForms("result_reader", "four_spindles_twelve_steps", *wide, kBinaryForms);
    writeForms("result_reader", "four_spindles_twelve_steps", *wide, {Form{SERIALIZATION_MARKUP, "markup"}});
}

// The test classes' trees, with links inside them.
void testClassTrees(const std::function<void(const std::string&, const Serializable&)>& write)
{
    using namespace SerializationTestPkg;
    // The seed is part of the name, so the two trees land in separate files, all_kinds_3 and
    // all_kinds_12. Each object lives for one pass only: the callback has to write it before
    // returning and must not keep the reference.
    for (uint32_t seed : {3u, 12u}) {
        TestAllKinds kinds;
        kinds.fillWithGeneratedValues(seed);
        // Links to objects that the tree already holds: the favourite is the last element of its
        // own list, and the node, where there is one, is its own peer, the shortest possible
        // cycle.
        kinds.itsFavourite = kinds.itsItems.getLast();
        if (kinds.itsNode != nullptr)
            kinds.itsNode->itsPeer = kinds.itsNode;
        write("all_kinds_" + std::to_string(seed), kinds);
    }
    TestNode chain;
    TestNode* last = &chain;
    // Each round hangs two children under the current node, makes the second the peer of the first
    // and goes down into the first. Six rounds add 12 nodes below the root. Only the first child
    // of each pair gets its depth, 1 to 6; the second keeps the value it was built with.
    for (uint32_t depth = 1; depth <= 6; ++depth) {
        last->itsChildren.push_back(new TestNode());
        last->itsChildren.push_back(new TestNode());
        last->itsChildren.front()->itsPeer = last->itsChildren.back();
        last = last->itsChildren.front();
        last->uiDepth = depth;
    }
    // Replaces the sibling link that the last round gave the deepest node, so that one link runs
    // from depth 6 back up to the root.
    last->itsPeer = &chain;
    write("node_tree", chain);
    TestNodeMap map;
    map.fillWithGeneratedValues(7);
    for (const auto& entry : map.itsNodes)
        map.itsWatched.add(entry.second);
    write("node_map_watched", map);
}

void binaryReaderCorpus()
{
    testClassTrees([](const std::string& name, const Serializable& object) {
        writeForms("binary_reader", name, object, kBinaryForms);
        writeForms("binary_reader", name, object, kTextForms);
    });
}

void jsonReaderCorpus()
{
    testClassTrees([](const std::string& name, const Serializable& object) {
        writeForms("json_reader", name, object, {Form{SERIALIZATION_JSON, "json"}});
    });
    Result full;
    resultstest::fillResult(full);
    writeForms("json_reader", "full_result", full, {Form{SERIALIZATION_JSON, "json"}});
}

// The markup test classes: the sample tree, the holder example and a filled AllKinds.
void markupTrees(const std::function<void(const std::string&, const Serializable&)>& write)
{
    markuptest::Node tree;
    markuptest::fillSampleTree(tree, "keyed");
    write("sample_tree", tree);
    write("holder", *markuptest::Holder::example());
    markuptest::AllKinds kinds;
    // Values that strain a text form: a negative number, one that needs more than 32 bits
    // (1234567890123 exceeds 4294967295), a small double, and a string with angle brackets, an
    // ampersand, quotes and a line feed.
    kinds.b = true;
    kinds.i32 = -123456;
    kinds.u64 = 1234567890123ull;
    kinds.d = 3.5e-7;
    kinds.s = "text with <markup> & \"quotes\"\nand a line feed";
    kinds.ai32[1] = 7;
    kinds.lb.add(true);
    kinds.li64.add(-5);
    write("all_kinds", kinds);
}

// Stores the item into a fresh buffer and returns its text. A nonzero status from Store is counted
// but does not stop the run: whatever the buffer holds is still returned and written, and main's
// exit code reports the failure.
template <typename Buffer>
std::string persisted(PersistentItem& item)
{
    Buffer buffer;
    if (item.Store(&buffer) != 0)
        ++corpus::failures;
    return buffer.getBuffer().str();
}

// The buffer type decides the syntax of the text while the suffix only names the file, so the
// caller must pass a matching pair, such as XMLMarkUpPSBuffer with xml.
template <typename Buffer>
void persistedItems(const std::string& corpus, const char* suffix)
{
    const auto holder = persisttest::PHolder::example();
    std::string text = persisted<Buffer>(*holder);
    writeFile(corpus, std::string("pers_holder.") + suffix, text.data(), text.size());
    persisttest::PList list;
    list.sName = "list of eight";
    for (int32_t code = 0; code < 8; ++code)
        list.add(code * 11);
    // Links every odd item to the one before it: 1 to 0, 3 to 2, 5 to 4 and 7 to 6. Starting at 1
    // keeps i - 1 in range, even for an empty list.
    for (std::size_t i = 1; i < list.itsItems.size(); i += 2)
        list.itsItems[i]->itsPeer = list.itsItems[i - 1].get();
    text = persisted<Buffer>(list);
    writeFile(corpus, std::string("pers_list.") + suffix, text.data(), text.size());
}

void markupReaderCorpus()
{
    markupTrees([](const std::string& name, const Serializable& object) {
        writeForms("markup_reader", name, object, {Form{SERIALIZATION_MARKUP, "markup"}});
    });
    persistedItems<MarkUpPSBuffer>("markup_reader", "markup");
}

// Both kinds of text belong in this folder because the XML target feeds each input to the object
// reader and to the persistence buffer alike.
void xmlMarkupReaderCorpus()
{
    markupTrees([](const std::string& name, const Serializable& object) {
        writeForms("xml_markup_reader", name, object, {Form{SERIALIZATION_XMLMARKUP, "xml"}});
    });
    persistedItems<XMLMarkUpPSBuffer>("xml_markup_reader", "xml");
}

// Object trees only, without persistent items. The file ending is xml as for xml_markup_reader, so
// the folder alone tells the two forms apart.
void dataOverXmlReaderCorpus()
{
    markupTrees([](const std::string& name, const Serializable& object) {
        writeForms("dataoverxml_reader", name, object, {Form{SERIALIZATION_DATAOVERXML, "xml"}});
    });
}

// The markup load with form detection: small model objects of both persistence interfaces in every form it
// reads (host-order binary included), the persistent item's own markup texts, and a tool's parameters as the
// tool-parameter files hold them.
void markupLoadCorpus()
{
    TightCode code(7);
    code.setSCode("C-07");
    code.setSComment("torque reduced");
    code.setSName("Low torque");
    InfoItem info;
    info.setTUsrInfo(412);
    info.setIDuration(30);
    info.setBLockTool(true);
    info.setSDescriptionDicoValue("DCT_USR_INFO_412");
    const ToolParameters tool;
    const std::pair<const char*, const Serializable*> objects[] = {{"tight_code", &code}, {"info_item", &info}};
    for (const auto& [name, object] : objects) {
        writeForms("markup_load", name, *object, kTextForms);
        RhpBinary binary;
        // The host-order bytes are written directly under the plain ending .bin. A refused
        // serialize is counted and leaves no file.
        if (object->serialize(binary, SERIALIZATION_BINARY))
            writeFile("markup_load", std::string(name) + ".bin", reinterpret_cast<const char*>(binary.getData()),
                      binary.getLength());
        else
            ++corpus::failures;
    }
    writeForms("markup_load", "ToolParam_default", tool, {Form{SERIALIZATION_MARKUP, "txt"}});
    MarkUpPSBuffer markup;
    XMLMarkUpPSBuffer xml;
    // The same object now goes through its Store interface. The second Store runs only when the
    // first returned 0, so the pair adds at most one failure.
    if (code.Store(&markup) != 0 || code.Store(&xml) != 0)
        ++corpus::failures;
    const OMString markupText = markup.getBuffer();
    const OMString xmlText = xml.getBuffer();
    writeFile("markup_load", "tight_code_item.markup", markupText.c_str(), markupText.length());
    writeFile("markup_load", "tight_code_item.xml", xmlText.c_str(), xmlText.length());
}

// Assembly processes: one of every kind of node, and a wide one.
void assemblyProcessCorpus()
{
    const std::unique_ptr<AssemblyProcess> full = assemblysample::fullProcess();
    writeForms("assembly_process_reader", "full_process", *full, kBinaryForms);
    writeForms("assembly_process_reader", "full_process", *full, {Form{SERIALIZATION_MARKUP, "markup"}});
    const std::unique_ptr<AssemblyProcess> wide = assemblysample::processWithOperations(12);
    writeForms("assembly_process_reader", "twelve_operations", *wide, kBinaryForms);
    writeForms("assembly_process_reader", "twelve_operations", *wide, {Form{SERIALIZATION_MARKUP, "markup"}});
}

} // namespace

// Strategies holding a torque control with embedded and additional monitoring conditions.
void strategyReaderCorpus()
{
    // psetReaderCorpus calls both registrations again in the same run, so they have to bear being
    // repeated.
    registerConditionsPackage();
    registerPsetPackage();
    const Form forms[] = {{SERIALIZATION_BINARY_BIGENDIAN, "be.bin"},
                          {SERIALIZATION_BINARY_LITTLEENDIAN, "le.bin"},
                          {SERIALIZATION_MARKUP, "markup"}};
    TighteningStrategy tightening(0);
    auto* torque = new ControlTorque();
    torque->setItsStrategy(&tightening);
    // The three limits are kept in rising order: target 10, monitoring maximum 11, abort 12.
    torque->setRTargetTorque(10.0);
    torque->setRAbortTorque(12.0);
    torque->getItsMonitoringTorque()->setRMaxTorque(11.0);
    torque->addItsAdditionalMonitoringCondition(new MonitoringCurrent());
    torque->addItsAdditionalMonitoringCondition(new MonitoringTime());
    torque->addItsAdditionalMonitoringCondition(new MonitoringPulses());
    writeForms("strategy_reader", "tightening", tightening, forms);
    LooseningStrategy loosening;
    loosening.setItsStopCondition(new ControlTorque());
    writeForms("strategy_reader", "loosening", loosening, forms);
}

// A new PSet and a populated one (every step kind, shared step objects, NOK groups, every spindle block).
void psetReaderCorpus()
{
    registerConditionsPackage();
    registerPsetPackage();
    const Form forms[] = {{SERIALIZATION_BINARY_BIGENDIAN, "be.bin"},
                          {SERIALIZATION_BINARY_LITTLEENDIAN, "le.bin"},
                          {SERIALIZATION_MARKUP, "markup"}};
    const Cycle fresh;
    writeForms("pset_reader", "default", fresh, forms);
    writeForms("pset_reader", "populated", *psetsample::populatedPset(), forms);
}

// A tightening-unit configuration with a unit of each kind, and an empty one.
void tuMgrConfigCorpus()
{
    registerToolConfigPackage();
    const Form forms[] = {{SERIALIZATION_BINARY_BIGENDIAN, "be.bin"},
                          {SERIALIZATION_BINARY_LITTLEENDIAN, "le.bin"},
                          {SERIALIZATION_MARKUP, "markup"}};
    writeForms("tumgr_config_reader", "three_units", *tumgrsample::threeUnits(), forms);
    writeForms("tumgr_config_reader", "empty", TUMgrConfig(), forms);
}

// Seeds of the controller export targets (make_fuzz_corpus_exports.cpp).
void exportCorpus();

// Runs the corpus writers in turn and returns 2 for a wrong command line, 1 if a failure was
// counted and 0 otherwise. A counted failure does not end the run, so the later corpora are still
// written.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <tests/fuzz folder>\n", argv[0]);
        return 2;
    }
    // Set before the first writer runs, because the writers pass only a folder and a file name and
    // leave the root to corpus.
    corpus::root = argv[1];
    Loggable::state().setOn(false);
    SerializerFactory factory;
    resultCorpus();
    curveCorpus();
    binaryReaderCorpus();
    jsonReaderCorpus();
    markupReaderCorpus();
    xmlMarkupReaderCorpus();
    dataOverXmlReaderCorpus();
    assemblyProcessCorpus();
    strategyReaderCorpus();
    psetReaderCorpus();
    tuMgrConfigCorpus();
    packedMotorRecordsCorpus();
    localProgramCorpus();
    programInfoCorpus();
    exportCorpus();
    markupLoadCorpus();
    btAdapterCorpus();
    return corpus::failures == 0 ? 0 : 1;
}
