// GenericSingleton<T>: keeps the first constructed instance of a process-wide interface.
// Thread rule: constructed and destroyed at program start and end; GetInstance may be read from any thread.
#pragma once

#include "base/Loggable.h"

template <typename T>
class GenericSingleton : public virtual Loggable {
public:
    GenericSingleton()
    {
        if (itsInstance == nullptr) {
            itsInstance = static_cast<T*>(this);
        } else {
            KLOG(INFO, "GenericSingleton", "GenericSingleton",
                 "Singleton is instantiated more than once, GetInstance() will return first instance");
        }
    }
    virtual ~GenericSingleton()
    {
        if (itsInstance == static_cast<T*>(this)) {
            itsInstance = nullptr;
            KLOG(INFO, "GenericSingleton", "~GenericSingleton", "destructor set itsInstance to NULL");
        } else {
            KLOG(INFO, "GenericSingleton", "~GenericSingleton", "destructor does NOT set itsInstance to NULL");
        }
    }
    GenericSingleton(const GenericSingleton&) = delete;
    GenericSingleton& operator=(const GenericSingleton&) = delete;

    static T* GetInstance() { return itsInstance; }

private:
    static inline T* itsInstance = nullptr;
};
