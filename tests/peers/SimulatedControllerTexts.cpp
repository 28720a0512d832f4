#include "SimulatedControllerTexts.h"

#include "SimulatedControllerAnswers.h"

#include "results/Result.h"

#include <zlib.h>

#include <stdexcept>

SimulatedControllerTexts::Kept SimulatedControllerTexts::pack(const std::string& text)
{
    Kept kept;
    kept.size = text.size();
    uLongf length = compressBound(static_cast<uLong>(text.size()));
    kept.packed.resize(length);
    if (compress2(reinterpret_cast<Bytef*>(&kept.packed[0]), &length, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_BEST_SPEED)
        != Z_OK) {
        // (only when zlib has no memory for its state: the text is kept as it is)
        kept.packed = text;
        kept.raw = true;
        return kept;
    }
    kept.packed.resize(length);
    kept.packed.shrink_to_fit();
    return kept;
}

void SimulatedControllerTexts::unpack(const Kept& kept, std::string& text)
{
    if (kept.raw) {
        text += kept.packed;
        return;
    }
    const std::size_t start = text.size();
    text.resize(start + kept.size);
    uLongf length = static_cast<uLongf>(kept.size);
    // (a text of no bytes is kept as zlib's empty stream, which inflates to nothing)
    if (uncompress(reinterpret_cast<Bytef*>(&text[0] + start), &length,
                   reinterpret_cast<const Bytef*>(kept.packed.data()), static_cast<uLong>(kept.packed.size()))
            != Z_OK
        || length != kept.size)
        throw std::runtime_error("simulated controller: a kept text could not be inflated");
}

bool SimulatedControllerTexts::curve(const std::string& guid, std::string& text) const
{
    const auto found = itsCurves.find(guid);
    if (found == itsCurves.end())
        return false;
    unpack(found->second, text);
    return true;
}

void SimulatedControllerTexts::appendResult(const Result& result, std::string& text)
{
    auto found = itsResults.find(&result);
    if (found == itsResults.end())
        found = itsResults.emplace(&result, pack(SimulatedControllerAnswers::resultMarkup(result))).first;
    unpack(found->second, text);
}

std::string SimulatedControllerTexts::result(const Result& result)
{
    std::string text;
    appendResult(result, text);
    return text;
}

std::size_t SimulatedControllerTexts::keptBytes() const
{
    std::size_t bytes = 0;
    for (const auto& kept : itsCurves)
        bytes += kept.second.packed.size();
    for (const auto& kept : itsResults)
        bytes += kept.second.packed.size();
    return bytes;
}

std::size_t SimulatedControllerTexts::textBytes() const
{
    std::size_t bytes = 0;
    for (const auto& kept : itsCurves)
        bytes += kept.second.size;
    for (const auto& kept : itsResults)
        bytes += kept.second.size;
    return bytes;
}
