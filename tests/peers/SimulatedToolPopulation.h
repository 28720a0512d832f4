// SimulatedToolPopulation: the battery tools of a simulated docking-station run as the command line gives them,
// one tool per station port, each of an interface version and a seed, and the records each holds, made from its
// seed: results (tightenings, loosenings and batch actions) and curves through the tool side's record writers,
// PSets and assembly processes through the codecs of the tool's version. The same seed gives the same records.
// A tool's misbehaviours (SimulatedToolFaults) are chosen with it.
// Plain value: not thread-safe.
#pragma once

#include "SimulatedBatteryTool.h"
#include "SimulatedToolFaults.h"

#include <cstdint>
#include <string>
#include <vector>

class SimulatedToolPopulation {
public:
    struct Tool {
        int version = 0;
        uint32_t seed = 1;
        int results = 5;
        int curves = 2;
        int psets = 2;
        int assemblyProcesses = 1;
        // Empty: the tool's place on the command line, four digits ("0001" for the first).
        std::string serial;
        // Its name (the tool's model text); empty: "Battery tool".
        std::string model;
        // The tool answers the wireless-mode query with standalone mode.
        bool standalone = false;
        // Newer results after those of the seed: thenResults more, made from thenSeed as a tool of that seed
        // makes its first ones (two tools can so share a run of results).
        uint32_t thenSeed = 0;
        int thenResults = 0;
        // Added to the number of each of its results: another tool of the same seeds and shift 0 gives out the
        // same GUIDs under other numbers.
        uint32_t numberShift = 0;
        // Above 0: the results are numbered from it, oldest first, one after the other (as a tool counts its
        // tightenings), instead of by their seeds.
        uint32_t firstNumber = 0;
        SimulatedToolFaults::Settings faults;
    };

    // The options of the command line that this takes, and what they mean.
    static const char* help();
    // Takes the options from arguments (every one of them must be one of help()'s); false with the reason in
    // error. Every option but --tool applies to the tool given last before it.
    bool parse(const std::vector<std::string>& arguments, std::string& error);
    // Adds a tool, as a --tool option does.
    void add(const Tool& tool);
    const std::vector<Tool>& tools() const { return itsTools; }

    // The serial number of the tool at position (0 for the first).
    std::string serialOf(std::size_t position) const;
    // Gives tool (of toolSetup's version) the records of toolSetup, the serial number and its name.
    static void stock(SimulatedBatteryTool& tool, const Tool& toolSetup, const std::string& serial);
    // The records of toolSetup: results, curves (with whether each is OK), PSets and assembly processes by number.
    struct Records {
        std::vector<std::vector<uint8_t>> results;
        std::vector<std::pair<bool, std::vector<uint8_t>>> curves;
        std::vector<std::pair<int, std::vector<uint8_t>>> psets;
        std::vector<std::pair<int, std::vector<uint8_t>>> assemblyProcesses;
    };
    static Records records(const Tool& toolSetup);

private:
    std::vector<Tool> itsTools;
};
