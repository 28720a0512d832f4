// The program records of the program-info target's seed corpus (see make_fuzz_corpus.cpp): a program with a
// tightening and a loosening step built with every layout, as the analyzer writes them to a tool.
#include "../libKelvo3core/toolframes/PSetFixture.h"
#include "CorpusWriter.h"

#include "toolframes/BTFramePSetV32.h"
#include "toolframes/BTFramePSetV40.h"
#include "toolframes/BTFramePSetV41.h"
#include "toolframes/BTFramePSetV42.h"
#include "toolframes/BTFramePSetV43.h"
#include "toolframes/BTFramePSetV47.h"
#include "toolframes/BTFramePSetV53.h"
#include "toolframes/BTFramePSetV56.h"
#include "toolframes/BTFramePSetV62.h"
#include "toolframes/BTFramePsetV57.h"

#include <string>
#include <utility>

// One file per layout, named after its version, such as v32.bin. All codecs are used through the
// common base BTFramePSet, so a new layout needs a local object and an entry in the table, nothing
// in the loop.
void programInfoCorpus()
{
    BTFramePSetV32 v32;
    BTFramePSetV40 v40;
    BTFramePSetV41 v41;
    BTFramePSetV42 v42;
    BTFramePSetV43 v43;
    BTFramePSetV47 v47;
    BTFramePSetV53 v53;
    BTFramePSetV56 v56;
    BTFramePsetV57 v57;
    BTFramePSetV62 v62;
    // Only pointers are kept here; the codecs stay owned by the locals above.
    const std::pair<const char*, BTFramePSet*> codecs[] = {{"v32", &v32}, {"v40", &v40}, {"v41", &v41}, {"v42", &v42},
                                                           {"v43", &v43}, {"v47", &v47}, {"v53", &v53}, {"v56", &v56},
                                                           {"v57", &v57}, {"v62", &v62}};
    for (const auto& codec : codecs) {
        // The fixture is set up anew for each layout, so every codec gets the same two steps and
        // none sees what an earlier build left behind.
        PSetFixture fixture;
        fixture.tightening(0);
        fixture.loosening(0);
        RhpBinary record;
        // Here 0 means success, so any other result counts as a failure and skips the file, while
        // the loop goes on to the next layout.
        if (codec.second->build(record, fixture.program, fixture.runReverse, fixture.spindle, fixture.tool) != 0) {
            ++corpus::failures;
            continue;
        }
        corpus::writeFile("program_info", std::string(codec.first) + ".bin",
                          reinterpret_cast<const char*>(record.getData()), record.getLength());
    }
}
