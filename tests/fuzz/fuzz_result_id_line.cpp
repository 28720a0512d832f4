// libFuzzer target: the line-by-line reading of a result's id from its markup text (the retriever's road that
// does not load the result) against the markup reader's load of the same text. Wherever the light reading gives
// an id, the reader must load the text as a result of that id; a decline is always allowed. The input is a text
// of its own (first byte 0) or an edit of a written result: bytes put in (1), written over (2) or the text cut (3)
// at the place its next two bytes give, so that the fuzzer works near texts the light reading takes.
#include "FuzzInput.h"

#include "results/Result.h"
#include "results/SpindleParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/factory/SerializerFactory.h"
#include "serialization/markup/MarkUpPSBuffer.h"
#include "storage/RetrieverMarkup.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The markup text of a result of two spindles, as a controller writes it.
QByteArray writtenResult()
{
    Result result;
    result.setUiIdRes(4000000000u);
    result.setUiVersion(1);
    result.setTenumGeneralStatus(1);
    TighteningResult* tightening = result.newItsTighteningResult();
    tightening->setUiCycleId(5);
    for (int spindle : {1, 2}) {
        tightening->newItsTighteningResultBySpindle()->setUiSpindleID(static_cast<uint32_t>(spindle));
        TighteningResultByStep* step = tightening->newItsTighteningResultByStep(spindle * 10, 0);
        TighteningStepResultBySpindle* stepResult = step->newItsTighteningStepResultBySpindle(spindle);
        stepResult->getItsSpindleActionResult().setRTorque(10.5f);
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), stepResult);
        result.newItsSpindleParams()->setISpindleID(spindle);
    }
    MarkUpPSBuffer buffer{OMString("Result")};
    if (result.Store(&buffer) != 0)
        std::abort();
    const OMString text = buffer.getBuffer();
    return QByteArray(text.GetBuffer(), static_cast<int>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SerializerFactory factory;
    static const QByteArray written = writtenResult();
    if (!FuzzInput::accepted(size) || size == 0)
        return 0;
    QByteArray text;
    const char* rest = reinterpret_cast<const char*>(data) + 1;
    const int restSize = static_cast<int>(size) - 1;
    const int mode = data[0] % 4;
    if (mode == 0 || restSize < 2) {
        text = QByteArray(rest, restSize);
    } else {
        const int at = ((data[1] << 8) | data[2]) % (written.size() + 1);
        const QByteArray piece(rest + 2, restSize - 2);
        text = written;
        if (mode == 1)
            text.insert(at, piece);
        else if (mode == 2)
            text.replace(at, piece.size(), piece);
        else
            text.truncate(at);
    }
    const QString markup = QString::fromUtf8(text);
    quint32 id = 0;
    if (!mainIdOf(markup, QStringLiteral("Result"), QStringLiteral("uiIdRes"), id))
        return 0;
    Result loaded;
    if (!loadFromMarkup(markup, loaded) || loaded.getUiIdRes() != id)
        std::abort();
    return 0;
}
