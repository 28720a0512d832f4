// SimulatedControllerTexts: the markup texts that the simulated controller's answers carry, each made once from
// its object and kept while the object is held: a curve's (what a curve reply carries) and a result's (its part
// of a result package). Its owner never changes an object it holds, so a kept text is the text the object would
// give again; the owner forgets an object's text when it drops the object.
// Not thread-safe: used on the simulated controller's loop thread.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

class Curve;
class Result;

class SimulatedControllerTexts {
public:
    // The text of the object, made at its first use.
    const std::string& curve(const Curve& curve);
    const std::string& result(const Result& result);
    void forget(const Curve* curve) { itsCurves.erase(curve); }
    void forget(const Result* result) { itsResults.erase(result); }
    // How many texts are kept.
    std::size_t count() const { return itsCurves.size() + itsResults.size(); }

private:
    std::unordered_map<const Curve*, std::string> itsCurves;
    std::unordered_map<const Result*, std::string> itsResults;
};
