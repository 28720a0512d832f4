// SimulatedControllerTexts: the markup texts that the simulated controller's answers carry, each made once from
// its object and kept while the object is held: a curve's by its GUID text (what a curve reply carries) and a
// result's (its part of a result package). Its owner never changes an object it holds, so a kept text is the text
// the object would give again; the owner forgets an object's text when it drops the object.
// Not thread-safe: used on the simulated controller's loop thread.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

class Result;

class SimulatedControllerTexts {
public:
    // The kept text of the curve of that GUID text, or null when none is kept; keepCurve keeps one and gives it.
    const std::string* curve(const std::string& guid) const;
    const std::string& keepCurve(const std::string& guid, std::string text);
    // The text of the result, made at its first use.
    const std::string& result(const Result& result);
    void forgetCurve(const std::string& guid) { itsCurves.erase(guid); }
    void forget(const Result* result) { itsResults.erase(result); }
    // How many texts are kept.
    std::size_t count() const { return itsCurves.size() + itsResults.size(); }

private:
    std::unordered_map<std::string, std::string> itsCurves;
    std::unordered_map<const Result*, std::string> itsResults;
};
