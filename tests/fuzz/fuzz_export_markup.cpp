// libFuzzer target: arbitrary bytes as the Markup column of a controller's database export: the stored form is
// told, the value decoded by the export's rule and read as a tightening result and as a curve, as the export's
// readers do. Built with clang and -fsanitize=fuzzer,address; every crash, leak, huge allocation or read
// outside the input is a finding.
#include "FuzzInput.h"

#include "results/Curve.h"
#include "results/Result.h"
#include "serialization/factory/SerializerFactory.h"
#include "storage/ExportMarkup.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SerializerFactory factory;
    if (!FuzzInput::accepted(size))
        return 0;
    const QByteArray stored(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const EExportMarkupForm form = exportMarkupForm(stored);
    const QByteArray decoded = decodeExportMarkup(stored);

    // The plain form is the value itself; a compressed form never expands beyond what zlib can give.
    if (form == EXPORT_MARKUP_PLAIN && decoded != stored)
        std::abort();
    if (form == EXPORT_MARKUP_EMPTY && !decoded.isEmpty())
        std::abort();
    if (static_cast<quint64>(decoded.size()) > static_cast<quint64>(size) * 1032u + 64u)
        std::abort();

    if (!decoded.isEmpty()) {
        Result result;
        Enum_SerializationType type = SERIALIZATION_AUTODETECTION;
        (void)result.unserialize(decoded.constData(), decoded.size(), type);
        Curve curve;
        type = SERIALIZATION_AUTODETECTION;
        (void)curve.unserialize(decoded.constData(), decoded.size(), type);
    }
    return 0;
}
