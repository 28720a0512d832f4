#include "batterytool/BatteryToolManagerTarnSession.h"

// ==== core includes
// ==== end core includes
// ==== reads includes
// ==== end reads includes
// ==== paramread includes
// ==== end paramread includes
// ==== paramwrite includes
// ==== end paramwrite includes
// ==== programs includes
// ==== end programs includes
// ==== commands includes
// ==== end commands includes
// ==== events includes
// ==== end events includes

namespace BatteryToolTarnDeviceManagerImplementationPkg {

// ==== core: construction, attributes, interface version and frame adapter, named references and the read pattern, reference word order, the write channel and simple commands

// ==== end core

// ==== reads: device and supervisor status, result count and result reads, curve reads and deletes, unreadable records

// ==== end reads

// ==== paramread: reading the tool's parameters, single parameter, signature, tightening-unit parameter and tool context

// ==== end paramread

// ==== paramwrite: whole and single tool-parameter writes, checksum groups, reference file and tool clock

// ==== end paramwrite

// ==== programs: PSet and AP lists, selections, PSet load, stored-data reads, calibration-mode PSets, deletes, list GUIDs and acknowledgements

// ==== end programs

// ==== commands: command frames (selections, modes, tool controls), downloads, program conversion and analysis

// ==== end commands

// ==== events: tool events, locks, mutex, user information, protection, identifiers, start acknowledge and condition, subscriptions and event dispatch, LED patterns and flashing, the statechart

// ==== end events

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
