#include "SimulatedControllerTexts.h"

#include "SimulatedControllerAnswers.h"

#include "results/Curve.h"
#include "results/Result.h"

const std::string& SimulatedControllerTexts::curve(const Curve& curve)
{
    const auto found = itsCurves.find(&curve);
    if (found != itsCurves.end())
        return found->second;
    return itsCurves.emplace(&curve, SimulatedControllerAnswers::curveMarkup(curve)).first->second;
}

const std::string& SimulatedControllerTexts::result(const Result& result)
{
    const auto found = itsResults.find(&result);
    if (found != itsResults.end())
        return found->second;
    return itsResults.emplace(&result, SimulatedControllerAnswers::resultMarkup(result)).first->second;
}
