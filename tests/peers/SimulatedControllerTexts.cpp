/*
 * Keeps curve texts handed in by the caller and makes result texts itself on a miss.
 */
#include "SimulatedControllerTexts.h"

#include "SimulatedControllerAnswers.h"

#include "results/Result.h"

#include <utility>

const std::string* SimulatedControllerTexts::curve(const std::string& guid) const
{
    const auto found = itsCurves.find(guid);
    return found == itsCurves.end() ? nullptr : &found->second;
}

const std::string& SimulatedControllerTexts::keepCurve(const std::string& guid, std::string text)
{
    return itsCurves[guid] = std::move(text);
}

// The key is the object's address: unless forget is called before a result is destroyed, a later
// one at that address gets its text.
const std::string& SimulatedControllerTexts::result(const Result& result)
{
    const auto found = itsResults.find(&result);
    if (found != itsResults.end())
        return found->second;
    return itsResults.emplace(&result, SimulatedControllerAnswers::resultMarkup(result)).first->second;
}
