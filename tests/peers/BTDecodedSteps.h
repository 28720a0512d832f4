// BTDecodedSteps: the entries of a decoded tightening that the record tests look at: the spindle's result of every
// step, in the order of the steps, and the tightening's first spindle entry. Plain functions: thread-safe.
#pragma once

#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"

#include <vector>

class BTDecodedSteps {
public:
    BTDecodedSteps() = delete;

    static std::vector<const TighteningStepResultBySpindle*> stepResults(const TighteningResult& tightening)
    {
        std::vector<const TighteningStepResultBySpindle*> all;
        for (const TighteningResultByStep* step : tightening.getItsTighteningResultByStep())
            all.push_back(step->getItsTighteningStepResultBySpindle().getFirst());
        return all;
    }
    static const TighteningResultBySpindle& firstSpindle(const TighteningResult& tightening)
    {
        return *tightening.getItsTighteningResultBySpindle().getFirst();
    }
};
