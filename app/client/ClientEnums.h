// Enumerations of the controller client's interface: the values travel as integers in the request payloads
// and in the client's signals; the client names the few values it acts on and passes every other value on
// unchanged.
// Thread-safe: constants only.
#pragma once

#include "tumgr/Enum_DeviceParameterId.h"
#include "tumgr/Enum_DeviceType.h"

#include <QMetaType>

#include <cstdint>

// Frame id of a controller event, for the subscriptions of frames 9 and 10.
enum EnumRequestId : int32_t {};
// Event type of the subscriptions of frames 11, 12, 19 and 20 and of the subscription event.
enum Enum_SubscribeEventType : int32_t {};
// Parameter of a tool or device, and the kind of device (single-parameter reads): Enum_DeviceParameterId and
// Enum_DeviceType, shared with the device managers.
// Customised protocol of a controller.
enum Enum_CustomizedProtocol : int32_t {};
// Action of a monitor asking for the available tightening units; -1 asks for none.
enum Enum_KelvoMonitor_Action : int32_t {};
// Command of a ping run by the controller.
enum PingCommand : int32_t {};
// Port of a USB key.
enum Enum_UsbPorts : int32_t {};
// Type of a tightening unit.
enum Enum_TypeTU : int32_t {};
// Result of the check of the virtual-cable learning mode.
enum Enum_LocatingSystem_LearningModeCheckStatus : int32_t {};
// Values of the configuration writes, commands and tool requests: each belongs to the controller and travels
// as its number.
enum Enum_WritingRequestAction : int32_t {};
enum Enum_IOPhysicalDevice : int32_t {};
enum Enum_AccessControlMode : int32_t {};
enum Enum_FieldbusForcingType : int32_t {};
enum Enum_APAction : int32_t {};
enum Enum_CycleAPSource : int32_t {};
enum EnumTighteningCounterId : int32_t {};
enum Enum_LedMode : int32_t {};
enum Enum_LedStatus : int32_t {};
enum Enum_ToolCalibrationMode : int32_t {};
enum Enum_RotationCommand : int32_t {};
enum Enum_RotationCommandType : int32_t {};
enum Enum_InputEvent : int32_t {};
enum Enum_PairingSource : int32_t {};
enum Enum_LocatingSystemVirtualCableAreaDefinition : int32_t {};
enum Enum_LocatingSystem_LearningModeAccess : int32_t {};
enum Enum_LocatingSystem_LearningModeRecStop : int32_t {};
enum Enum_GeoLockLearningMode : int32_t {};
enum Enum_NetworkTypeId : int32_t {};
enum Enum_RuvexCommands : int32_t {};

Q_DECLARE_METATYPE(Enum_UsbPorts)
Q_DECLARE_METATYPE(Enum_TypeTU)
Q_DECLARE_METATYPE(Enum_LocatingSystem_LearningModeCheckStatus)
Q_DECLARE_METATYPE(Enum_AccessControlMode)
