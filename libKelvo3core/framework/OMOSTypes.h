// Plain types shared by the framework and the operating-system layer under it.
// Thread rule: plain typedefs, no state.
#pragma once

#include <cstdint>

// Identifier of an operating-system thread as the framework sees it; 0 stands for no thread.
typedef uint64_t OMOSThreadId;
// Opaque reference to an operating-system thread; released through OMOSFactory::closeHandle
// or a successful OMOSFactory::waitOnThread.
typedef void* OMOSHandle;
typedef void (*OMOSThreadEntry)(void* param);
typedef void (*OMOSThreadEndCallBack)(OMOSHandle handle);
typedef void (*OMOSTimerCallback)(void* param);
