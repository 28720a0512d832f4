// The curves of the seed corpus of the curve reader's fuzz target (see make_fuzz_corpus.cpp).
#include "../libKelvo3core/results/CurveTestSupport.h"
#include "CorpusWriter.h"

#include "results/Curve.h"

// Each curve goes out under its own file prefix: the filled example and the ramp in the binary
// forms and then as markup, the ramp getting its fields first and its 400 from addRamp after them.
void curveCorpus()
{
    using corpus::Form;
    Curve example;
    curvetest::fillExample(example);
    corpus::writeForms("curve_reader", "curve", example, corpus::kBinaryForms);
    corpus::writeForms("curve_reader", "curve", example, {Form{SERIALIZATION_MARKUP, "markup"}});
    Curve ramp;
    curvetest::fillFields(ramp);
    curvetest::addRamp(ramp, 400);
    corpus::writeForms("curve_reader", "curve_ramp", ramp, corpus::kBinaryForms);
    corpus::writeForms("curve_reader", "curve_ramp", ramp, {Form{SERIALIZATION_MARKUP, "markup"}});
    // A curve left as constructed, written as markup only.
    Curve empty;
    corpus::writeForms("curve_reader", "curve_empty", empty, {Form{SERIALIZATION_MARKUP, "markup"}});
}
