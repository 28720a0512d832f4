// SimulatedControllerData: what a simulated controller holds, generated from a seed with the model classes:
// its description and general parameters, network settings, workgroup, tightening units with their tools,
// PSets, tightening results (GUIDs, result ids, the PSet and curves they refer to), one curve per result and
// tool (with the controller's and the monitoring's marks on its samples), and assembly-process results. The same
// seed and sizes give the same objects, byte for byte; results added later are derived from the seed, the unit
// and the result id alone, so they do not depend on when they are added. A curve object is some 72 kB of sample
// buffers whatever its samples: of each curve only where it comes from is held (its unit, result and tool), and
// the curve is made anew from the seed when it is asked for. A unit may be set to answer its result packages
// empty (a hole that never fills), or to keep its results in a ring buffer that production overwrites while they
// are read. It keeps the texts its answers carry of its curves and results (SimulatedControllerTexts) and forgets
// them with the objects.
// Not thread-safe: used on the simulated controller's loop thread.
#pragma once

#include "assembly/AssemblyProcess.h"
#include "pset/Cycle.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "sysconfig/Kelvo3EthernetConfig.h"
#include "sysconfig/WorkgroupConfiguration.h"
#include "toolconfig/MachineParam.h"
#include "toolconfig/TUMgrConfig.h"
#include "toolparams/Kelvo3ParamForDll.h"

#include "SimulatedControllerTexts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class SimulatedControllerData {
public:
    struct Sizes {
        uint32_t units = 2;
        uint32_t toolsPerUnit = 2;
        uint32_t resultsPerUnit = 40;
        uint32_t psetsPerUnit = 3;
        uint32_t assemblyProcessResultsPerUnit = 5;
        bool curves = true;
        uint32_t pointsPerCurve = 24;
        // Units are numbered from here on.
        uint32_t firstUnitId = 1;
        // The id of each unit's first result; the ids after it count on past 4294967295 from 0, as a controller's
        // counter wraps.
        uint32_t firstResultId = 1;
        // What the controller says of itself: its software version and its type. A controller of an old
        // software version (below 1.4) has the single unit 0, whatever units and firstUnitId say.
        std::string softwareVersion = "2.4.1.0";
        int32_t controllerType = 2;

        // A controller of tightening results only (with their PSets and curves, no assembly-process results).
        static Sizes resultsOnly(uint32_t units, uint32_t toolsPerUnit, uint32_t resultsPerUnit)
        {
            Sizes sizes;
            sizes.units = units;
            sizes.toolsPerUnit = toolsPerUnit;
            sizes.resultsPerUnit = resultsPerUnit;
            sizes.assemblyProcessResultsPerUnit = 0;
            return sizes;
        }
    };

    // Seed 1 and the default sizes.
    SimulatedControllerData();
    SimulatedControllerData(uint32_t seed, const Sizes& sizes);
    ~SimulatedControllerData();
    SimulatedControllerData(const SimulatedControllerData&) = delete;
    SimulatedControllerData& operator=(const SimulatedControllerData&) = delete;

    uint32_t seed() const { return itsSeed; }
    const Sizes& sizes() const { return itsSizes; }

    const Kelvo3ParamForDll& description() const { return itsDescription; }
    const Kelvo3EthernetConfig& network() const { return itsNetwork; }
    const WorkgroupConfiguration& workgroup() const { return itsWorkgroup; }
    const TUMgrConfig& unitManager() const { return itsUnitManager; }
    // The unit parameters of the older software versions (the same for every unit).
    const MachineParam& machineParameters() const { return itsMachineParameters; }
    // Unit numbers in ascending order; the unit of that number, or null.
    std::vector<uint32_t> unitIds() const;
    const TUConfig* unit(uint32_t unitId) const;
    // Tool numbers of a unit (0 to toolsPerUnit - 1, counted as a controller counts its spindles; the spindle
    // numbers of its results).
    std::vector<uint32_t> toolIds(uint32_t unitId) const;

    // Result ids of a unit run from firstResultId to lastResultId; both 0 when it holds none. When its ids have
    // wrapped past 4294967295, the first (the oldest) is above the last (the newest).
    uint32_t firstResultId(uint32_t unitId) const;
    uint32_t lastResultId(uint32_t unitId) const;
    const Result* result(uint32_t unitId, uint32_t resultId) const;
    // The results of the unit whose ids lie in [first, last], ascending; none while the unit answers holes.
    std::vector<const Result*> results(uint32_t unitId, uint32_t first, uint32_t last) const;
    // Appends count new results to the unit (ids after its last one), with their curves; false for no unit.
    bool addResults(uint32_t unitId, uint32_t count);
    void setEmptyHole(uint32_t unitId, bool empty);
    // A unit in production whose memory is a ring buffer: it keeps at most capacity results, and each read of
    // one of its result packages first adds produced new results, overwriting the oldest beyond capacity (their
    // curves go with them). A capacity of 0 ends the mode.
    void setRingBuffer(uint32_t unitId, uint32_t capacity, uint32_t produced);
    // What happens on the unit before one of its result packages is answered.
    void beforeResultRead(uint32_t unitId);
    bool answersEmptyHole(uint32_t unitId) const { return itsHoles.count(unitId) != 0; }

    // PSets of a unit, numbered 1 to psetsPerUnit; found by number or by GUID text.
    std::vector<const Cycle*> psets(uint32_t unitId) const;
    const Cycle* pset(uint32_t unitId, int32_t number) const;
    const Cycle* psetByGuid(uint32_t unitId, const std::string& guid) const;

    // The GUID texts of the curves a tool of the unit recorded, in result order; a curve by its GUID text, made
    // anew (null when the data holds none of that GUID); the unit of that curve (false when none).
    std::vector<std::string> curveGuids(uint32_t unitId, uint32_t toolId) const;
    std::unique_ptr<Curve> curve(const std::string& guid) const;
    bool curveUnit(const std::string& guid, uint32_t& unitId) const;
    // The markup text of the curve of that GUID text, made at its first use and kept; empty when none is held.
    const std::string& curveText(const std::string& guid) const;

    uint32_t firstAssemblyProcessResultId(uint32_t unitId) const;
    uint32_t lastAssemblyProcessResultId(uint32_t unitId) const;
    std::vector<const AssemblyProcess*> assemblyProcessResults(uint32_t unitId, uint32_t first, uint32_t last) const;

    // The texts the answers carry of its curves and results, each made at its first use; prepareTexts makes them
    // for every curve and result it holds now (a program serving many does it before it serves).
    SimulatedControllerTexts& texts() const { return itsTexts; }
    void prepareTexts() const;

    // The plain GUID text (32 upper-case hexadecimal digits) of an identifier.
    static std::string guidText(const UniqueIdentifier& guid);
    // Whether a controller of that software version is of the old kind: "1.3", "1.2", "1.1", "1.0" or "0" at
    // its start.
    static bool isOldSoftwareVersion(const std::string& version);

private:
    struct UnitData {
        std::vector<std::unique_ptr<Cycle>> psets;
        std::map<uint32_t, std::unique_ptr<Result>> results;
        std::map<uint32_t, std::unique_ptr<AssemblyProcess>> assemblyProcessResults;
    };

    void makeController();
    void makeUnit(uint32_t unitId);
    void makeResult(uint32_t unitId, uint32_t resultId);
    std::unique_ptr<Curve> madeCurve(Result& result, uint32_t toolId, const UniqueIdentifier& guid) const;
    void makeAssemblyProcessResult(uint32_t unitId, uint32_t resultId);
    UnitData* unitData(uint32_t unitId);
    const UnitData* unitData(uint32_t unitId) const;

    uint32_t itsSeed;
    Sizes itsSizes;
    Kelvo3ParamForDll itsDescription;
    Kelvo3EthernetConfig itsNetwork;
    WorkgroupConfiguration itsWorkgroup;
    TUMgrConfig itsUnitManager;
    MachineParam itsMachineParameters;
    std::map<uint32_t, UnitData> itsUnits;
    // Where each curve comes from, by its GUID text (looked up for each curve read).
    struct CurveOrigin {
        uint32_t unitId;
        uint32_t resultId;
        uint32_t toolId;
    };
    std::unordered_map<std::string, CurveOrigin> itsCurves;
    std::set<uint32_t> itsHoles;
    // Per unit in ring-buffer mode: its capacity and the results made before each package read.
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> itsRings;
    mutable SimulatedControllerTexts itsTexts;
};
