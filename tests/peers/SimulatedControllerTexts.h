// SimulatedControllerTexts: the markup texts that the simulated controller's answers carry, each made once from
// its object and kept while the object is held: a curve's by its GUID text (what a curve reply carries) and a
// result's (its part of a result package). The texts are kept in zlib's form (at its fastest level, a third or
// less of their bytes) and inflated for each answer, which so waits for no serialisation. Its owner never
// changes an object it holds, so a kept text is the text the object would give again; the owner forgets an
// object's text when it drops the object.
// Not thread-safe: used on the simulated controller's loop thread.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

class Result;

class SimulatedControllerTexts {
public:
    // The kept text of the curve of that GUID text into text; false when none is kept.
    bool curve(const std::string& guid, std::string& text) const;
    void keepCurve(const std::string& guid, const std::string& text) { itsCurves[guid] = pack(text); }
    // The text of the result, made and kept at its first use.
    std::string result(const Result& result);
    // Appends the result's text to text (a result package is the texts of its results one after another).
    void appendResult(const Result& result, std::string& text);
    void forgetCurve(const std::string& guid) { itsCurves.erase(guid); }
    void forget(const Result* result) { itsResults.erase(result); }
    // How many texts are kept, and the bytes they take as kept and as texts.
    std::size_t count() const { return itsCurves.size() + itsResults.size(); }
    std::size_t keptBytes() const;
    std::size_t textBytes() const;

private:
    // A text in zlib's form (or as it is, raw, when it could not be compressed) and its length as a text.
    struct Kept {
        std::string packed;
        std::size_t size = 0;
        bool raw = false;
    };

    static Kept pack(const std::string& text);
    static void unpack(const Kept& kept, std::string& text);

    std::unordered_map<std::string, Kept> itsCurves;
    std::unordered_map<const Result*, Kept> itsResults;
};
