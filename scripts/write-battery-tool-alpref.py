#!/usr/bin/env python3
"""Writes the battery tool's item tables app/resources/tarn/BatteryToolAlpRef_V<n>.xml, one per interface version
that the frame adapter handles (32 to 36, 40 to 62), from the one table below. Run by hand from the top of the
tree after a change of the table (python3 scripts/write-battery-tool-alpref.py); the build never runs it.

Numbers: the items with a number of their own (the status word, the subscribed items, the application version
block) keep it; every other item takes the next free number from 30 on, in the order of the table, once for all
versions (65 stays free: the station's communication mode word). Sizes are in 16-bit words.
"""
import os
import sys

FIRST = 32
LAST = 62
VERSIONS = [v for v in range(FIRST, LAST + 1) if not 37 <= v <= 39]

# Size that changes with the version: a list of (first version, words), the last entry not above the version holds.
def by_version(*steps):
    return list(steps)

# name, fixed number or None, words (int or by_version list), checksum group, access, first version, last version,
# comment.
ITEMS = [
    # The status word, the subscribed items and the application version block.
    ("DeviceStatus", 20, 1, "", "R", FIRST, LAST, "device status word"),
    ("SupervisorStatus", 22, 6, "", "R", FIRST, LAST, "supervisor status: two 32-bit values, then error words"),
    ("StartAcknowledge", 82, 1, "", "RW", FIRST, LAST, "start acknowledge word"),
    ("StartCondition", 83, 1, "", "R", FIRST, LAST, "start condition: source (high byte), data (low byte)"),
    ("Command", 86, 2, "", "RW", FIRST, LAST, "command word and argument; status and progression in the reply"),
    ("ToolLock", 87, 61, "", "RW", FIRST, LAST, "tool locks"),
    ("ResultCount", 158, by_version((FIRST, 2), (33, 4), (46, 6)), "", "R", FIRST, LAST, "result and curve counters"),
    ("APSelect", 161, 9, "", "RW", FIRST, LAST, "selected assembly process"),
    ("PSetSelect", 162, 14, "", "RW", FIRST, LAST, "selected PSet"),
    ("UsrInfo", 164, 27, "", "RW", FIRST, LAST, "user information record"),
    ("LiveResult", 166, 13, "", "R", 42, LAST, "live result of a running tightening"),
    ("ToolEvent", 167, by_version((FIRST, 3), (46, 4)), "", "RW", FIRST, LAST, "tool event counters"),
    ("ReceiveFromScanEngine", 180, 122, "", "R", 35, LAST, "identifier record of the scan engine"),
    ("ApplicationVersion", 201, 8, "", "R", FIRST, LAST,
     "version, revision, build, RC, level and sub-version, CRCs (8 words at device address 201)"),
    # Mailboxes and stored records.
    ("AccessStoredData", None, by_version((FIRST, 16), (40, 45), (48, 49), (49, 58), (54, 67), (58, 69), (62, 71)),
     "", "RW", FIRST, LAST,
     "stored-data selection: kind, index; list GUID, tight code and local program record (exactly its size)"),
    ("DeleteStoredData", None, 2, "", "W", FIRST, LAST, "delete request: kind, mode, index"),
    ("Mode", None, 3, "", "RW", FIRST, LAST, "mode requests and answers; working mode"),
    ("Result", None, 1024, "", "RW", FIRST, LAST, "selected stored result record; result acknowledge"),
    ("Curve", None, 24321, "", "RW", FIRST, LAST, "selected curve record; curve acknowledge"),
    ("PSet", None, 4096, "", "RW", FIRST, LAST, "selected PSet or local program record"),
    ("AP", None, by_version((FIRST, 668), (41, 608)), "", "RW", FIRST, LAST, "selected assembly process record"),
    ("APInRAM", None, 608, "", "W", 53, LAST, "assembly process in RAM"),
    ("APStatus", None, 13, "", "R", 60, LAST, "assembly process status"),
    ("APList", None, 2008, "", "R", FIRST, LAST, "list of assembly processes"),
    ("PSetList", None, 3000, "", "R", FIRST, LAST, "list of PSets"),
    ("BTTUParameter", None, 256, "", "RW", FIRST, LAST, "tightening-unit configuration record"),
    ("ToolContext", None, 3, "", "R", FIRST, LAST, "tool context record"),
    ("RAParameters", None, 47, "", "RW", FIRST, LAST, "removable accessory parameters of the selected accessory"),
    ("CustomProtocol", None, 512, "", "W", 34, LAST, "customized protocol description"),
    ("ToolMutex", None, 1, "", "RW", FIRST, LAST, "tool mutex word"),
    ("ToolOutputs", None, 2, "", "W", 50, LAST, "tool outputs request"),
    ("SAPProtocol", None, 12, "", "RW", 57, LAST, "SAP request and answer"),
    ("BatteryInfos", None, 3, "", "R", 49, LAST, "battery type, version, SOC, SOH"),
    ("PowerSupply", None, 1, "", "R", FIRST, LAST, "supply voltage"),
    ("Torque", None, 2, "", "R", FIRST, LAST, "raw torque and zero point"),
    ("LEDpattern", None, 11, "", "W", FIRST, LAST, "LED pattern words"),
    ("FlashTool", None, 4, "", "W", FIRST, LAST, "flash request words"),
    ("Debug", None, 1, "", "W", FIRST, LAST, "0xBEAF reboots the tool"),
    ("BatchAction", None, 1, "", "W", FIRST, LAST, "batch action word"),
    ("Traces_buff", None, 256, "", "R", FIRST, LAST, "trace buffer"),
    ("Traces_cmd", None, 2, "", "W", FIRST, LAST, "trace command"),
    ("ErrorRegister", None, 2, "", "R", FIRST, LAST, "error register"),
    ("ElectronicsTemp", None, 1, "", "R", FIRST, LAST, "electronics temperature"),
    ("ADCDriver3", None, 8, "", "R", FIRST, LAST, "ADC readings"),
    ("Audio_Driver.Volume", None, 1, "", "RW", FIRST, LAST, "audio volume"),
    ("HTR_Driver.Get()", None, 1, "", "W", FIRST, LAST, "clock driver: read the clock into the image"),
    ("HTR_Driver.Set()", None, 1, "", "W", FIRST, LAST, "clock driver: set the clock from the image"),
    ("HTR_Driver.M41T60", None, 4, "", "RW", FIRST, LAST, "real-time clock register image (BCD)"),
    ("SupervisorExtendedStatus", None, 43, "", "R", FIRST, LAST, "extended status values; 22 the battery level"),
    ("LastShuntCalibration", None, 4, "", "R", FIRST, LAST, "last shunt calibration"),
    # Tool parameters, by checksum group.
    ("ToolType", None, 2, "CS1", "RW", FIRST, LAST, "tool family, type and capabilities"),
    ("Manufacturer", None, 16, "CS1", "RW", FIRST, LAST, "text"),
    ("Model", None, 16, "CS1", "RW", FIRST, LAST, "text"),
    ("ProductionDate", None, 2, "CS1", "RW", FIRST, LAST, "BCD date"),
    ("ToolMaxTorque", None, by_version((FIRST, 2), (40, 4)), "CS1", "RW", FIRST, LAST, "torques in tenths"),
    ("ToolMinTorque", None, 2, "CS1", "RW", 40, LAST, "torques in tenths"),
    ("ToolNominalTorque", None, 2, "CS1", "RW", FIRST, LAST, "torques in tenths"),
    ("ToolMaxSpeed", None, 2, "CS1", "RW", FIRST, LAST, "speeds"),
    ("Tool Max Acceleration", None, by_version((FIRST, 2), (40, 4)), "CS1", "RW", FIRST, LAST, "accelerations"),
    ("GearRatio", None, 8, "CS1", "RW", FIRST, LAST, "gear ratios in ten-thousandths"),
    ("Releases", None, 1, "CS1", "RW", FIRST, LAST, "parameter release"),
    ("MotorType", None, 1, "CS1", "RW", FIRST, LAST, "motor type"),
    ("EEPROMRevision", None, 1, "CS1", "RW", FIRST, LAST, "EEPROM revision"),
    ("TorqueAmplification", None, 6, "CS2", "RW", FIRST, LAST, "amplifier gains and offsets of two transducers"),
    ("CalibrationValue", None, 4, "CS2", "RW", FIRST, LAST, "calibration values in 1/65536"),
    ("InitialCalibrationValue", None, 4, "CS2", "RW", FIRST, LAST, "calibration values in 1/65536"),
    ("SpanReference", None, 4, "CS2", "RW", FIRST, LAST, "span reference and tolerance"),
    ("OffsetReference", None, 4, "CS2", "RW", FIRST, LAST, "offset tolerances"),
    ("TorqueTransducerConfig", None, 2, "CS2", "RW", FIRST, LAST, "transducers present"),
    ("TorqueCurrent", None, 4, "CS2", "RW", FIRST, LAST, "two single floats, low byte first"),
    ("Torque Filter frequency", None, by_version((FIRST, 1), (40, 2)), "CS2", "RW", FIRST, LAST, "filter frequencies"),
    ("TorqueLastCalibrationDate", None, 4, "CS2", "RW", FIRST, LAST, "BCD dates"),
    ("TorqueNextCalibrationDate", None, 4, "CS2", "RW", FIRST, LAST, "BCD dates"),
    ("TightsAtCalibration", None, 4, "CS2", "RW", FIRST, LAST, "tightening counts"),
    ("SerialNumber", None, 16, "CS3", "RW", FIRST, LAST, "text"),
    ("HWSerialNumber", None, 3, "CS3", "RW", FIRST, LAST, "hardware serial number"),
    ("HWVersion", None, 1, "CS3", "R", FIRST, LAST, "hardware type and revision"),
    ("BootSW", None, 3, "CS3", "R", FIRST, LAST, "boot loader version"),
    ("MotorTune", None, 64, "CS4", "RW", FIRST, LAST, "motor tuning block"),
    ("MotorControl", None, by_version((FIRST, 60), (40, 58), (57, 60)), "CS4", "RW", FIRST, LAST, "motor parameters"),
    ("OffsetCMT", None, 4, "CS4", "RW", FIRST, LAST, "sine and cosine offsets"),
    ("PulsesPerRevolution", None, 1, "CS4", "RW", FIRST, LAST, "angle units per revolution"),
    ("MaintenanceDate", None, 24, "CS5", "RW", FIRST, LAST, "BCD dates of the maintenance alarms"),
    ("MaintenanceAlarmText", None, 48, "CS5", "RW", FIRST, LAST, "three texts of 32 bytes"),
    ("MaintenanceAlarmThreshold", None, 12, "CS5", "RW", FIRST, LAST, "alarm thresholds"),
    ("WarrantyDate", None, 2, "CS5", "RW", FIRST, LAST, "BCD date"),
    ("WearParameters", None, 8, "CS5", "RW", FIRST, LAST, "validated lifetimes"),
    ("UpdateCS6", None, 1, "CS6", "W", FIRST, LAST, "names the sixth checksum group"),
    ("AccessoriesConfiguration", None, 4, "CS6", "RW", FIRST, LAST, "accessory and trigger bits"),
    ("AccessoriesParameters", None, 8, "CS6", "RW", FIRST, LAST, "accessory gear, efficiency, torque, speed"),
    ("StartOffThreshold", None, 6, "CS6", "RW", FIRST, LAST, "trigger thresholds"),
    ("OutsignalsConfig", None, 4, "CS6", "RW", FIRST, LAST, "LED ratios"),
    ("TemperatureLimits", None, 3, "CS6", "RW", FIRST, LAST, "temperature limit codes"),
    ("Standby delay", None, 1, "CS6", "RW", FIRST, LAST, "standby delay"),
    ("CommModule", None, 4, "CS6", "RW", FIRST, LAST, "communication module bit fields"),
    ("ToolbusConfiguration", None, 1, "CS6", "R", 57, LAST, "bit 7: gyroscope"),
    ("PulsePrevailingThreshold", None, 1, "CS6", "RW", 57, LAST, "threshold in tenths"),
    ("UserComment", None, 32, "CS7", "RW", FIRST, LAST, "text"),
    ("UserInformation1", None, 16, "CS7", "RW", FIRST, LAST, "text"),
    ("UserInformation2", None, 16, "CS7", "RW", FIRST, LAST, "text"),
    ("ConsumedLifeTime", None, 4, "CS8", "RW", FIRST, LAST, "consumed lifetimes"),
    ("MaintenanceAlarmCounters", None, 12, "CS8", "RW", FIRST, LAST, "partial counters of the alarms"),
    ("TorqueMaxCounter", None, 2, "CS8", "RW", FIRST, LAST, "maximum and nominal torque counters"),
    ("TighteningCounter", None, by_version((FIRST, 2), (40, 4)), "CS9", "RW", FIRST, LAST,
     "tightening and pulse counts"),
    ("HMI Status", None, 8, "CS10", "RW", FIRST, LAST, "display status bytes"),
    ("HMI PSet password", None, 2, "CS10", "RW", FIRST, LAST, "display code, never shown"),
    ("HMI Calib. password", None, 2, "CS10", "RW", FIRST, LAST, "display code, never shown"),
]

RESERVED = {65}


def numbers():
    taken = {number for (_, number, *_rest) in ITEMS if number is not None} | RESERVED
    result = {}
    following = 30
    for name, number, *_rest in ITEMS:
        if number is None:
            while following in taken:
                following += 1
            number = following
            taken.add(number)
        if number > 255:
            sys.exit("item numbers are one byte: " + name)
        result[name] = number
    return result


def words_at(size, version):
    if isinstance(size, int):
        return size
    words = None
    for first, count in size:
        if first <= version:
            words = count
    return words


def escape(text):
    return text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;").replace(">", "&gt;")


def table(version, assigned):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Data items of a battery tool of interface version %d, read and written by name by the battery"
             " tool session." % version,
             "     Written by scripts/write-battery-tool-alpref.py from its one table; change the table and run it"
             " again.",
             "     Numbers: 20 the status word, 22, 82, 83, 86, 87, 158, 161, 162, 164, 166, 167 and 180 the"
             " subscribed items, 201 the",
             "     application version block; every other number is this table's own choice, the same in every"
             " version (65 is not",
             "     used). Sizes are in 16-bit words; CS1 to CS10 are the checksum groups. -->",
             "<Device>"]
    for name, _number, size, group, access, first, last, comment in ITEMS:
        if not first <= version <= last:
            continue
        lines.append('  <Item Number="%d" Name="%s" Class="" Size="%d" ChecksumGroup="%s" Access="%s" Comment="%s"'
                     ' Options=""/>' % (assigned[name], escape(name), words_at(size, version), group, access,
                                        escape(comment)))
    lines.append("</Device>")
    return "\n".join(lines) + "\n"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "resources", "tarn")
    assigned = numbers()
    for version in VERSIONS:
        with open(os.path.join(root, "BatteryToolAlpRef_V%d.xml" % version), "w", encoding="utf-8") as out:
            out.write(table(version, assigned))


if __name__ == "__main__":
    main()
