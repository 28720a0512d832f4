// The local program records of the local-program target's seed corpus (see make_fuzz_corpus.cpp): a torque- and
// an angle-controlled program of every version, as the analyzer writes them to a tool.
#include "../libKelvo3core/toolframes/LocalProgramFixture.h"
#include "CorpusWriter.h"

#include "toolframes/BTFrameLocalProgramV40.h"
#include "toolframes/BTFrameLocalProgramV48.h"
#include "toolframes/BTFrameLocalProgramV49.h"
#include "toolframes/BTFrameLocalProgramV54.h"
#include "toolframes/BTFrameLocalProgramV58.h"
#include "toolframes/BTFrameLocalProgramV62.h"

#include <string>

// Six codecs times two kinds give twelve files, from v40_torque.bin to v62_angle.bin, when every
// build succeeds.
void localProgramCorpus()
{
    BTFrameLocalProgramV40 v40;
    BTFrameLocalProgramV48 v48;
    BTFrameLocalProgramV49 v49;
    BTFrameLocalProgramV54 v54;
    BTFrameLocalProgramV58 v58;
    BTFrameLocalProgramV62 v62;
    // The table holds pointers to the codecs above, which must live until the loop is done.
    const std::pair<const char*, BTLocalProgramCodec*> codecs[] = {{"v40", &v40}, {"v48", &v48}, {"v49", &v49},
                                                                   {"v54", &v54}, {"v58", &v58}, {"v62", &v62}};
    for (const auto& codec : codecs) {
        // Kind 0 is the torque-controlled program and kind 1 the angle-controlled one; the file
        // name below is chosen by the same test.
        for (int32_t kind : {0, 1}) {
            // A fixture of its own for each record keeps anything a build may change in the
            // program, tool or report out of the next one.
            LocalProgramFixture program(kind);
            RhpBinary record;
            if (!codec.second->build(record, *program.program, program.tool, LocalProgramFixture::kSpindle,
                                     program.report, program.runReverse)) {
                // build returns false on failure. The pair then gets no file, the failure is
                // counted, and the remaining pairs are still written.
                ++corpus::failures;
                continue;
            }
            corpus::writeFile("local_program", std::string(codec.first) + (kind == 0 ? "_torque.bin" : "_angle.bin"),
                              reinterpret_cast<const char*>(record.getData()), record.getLength());
        }
    }
}
