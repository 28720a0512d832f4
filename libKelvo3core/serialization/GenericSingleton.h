// GenericSingleton<T>: keeps the first constructed instance of a process-wide interface T (T derives from
// GenericSingleton<T>); GetInstance answers it, or null before it exists and after it is gone. A later
// instance is not registered, and destroying the registered one promotes no other.
// Thread rule: constructed and destroyed by the owner before and after every other use; GetInstance may be
// read from any thread (no lock).
#pragma once

#include "base/Loggable.h"

template <typename T>
class GenericSingleton : public virtual Loggable {
public:
    GenericSingleton()
    {
        if (itsInstance == nullptr) {
            itsInstance = this;
        } else if (Loggable::getLogLevel() > INFO - 1) {
            log(INFO, kSourceName, 45, true, "GenericSingleton",
                OMString("Singleton is instantiated more than once, GetInstance() will return first instance"));
        }
    }
    virtual ~GenericSingleton()
    {
        const bool registered = itsInstance == this;
        if (registered)
            itsInstance = nullptr;
        if (Loggable::getLogLevel() > INFO - 1) {
            if (registered)
                log(INFO, kSourceName, 61, true, "~GenericSingleton", OMString("destructor set itsInstance to NULL"));
            else
                log(INFO, kSourceName, 65, true, "~GenericSingleton",
                    OMString("destructor does NOT set itsInstance to NULL"));
        }
    }
    GenericSingleton(const GenericSingleton&) = delete;
    GenericSingleton& operator=(const GenericSingleton&) = delete;

    // The registered object as a T; the conversion is made here, once the object is whole.
    static T* GetInstance() { return static_cast<T*>(itsInstance); }

private:
    static constexpr const char* kSourceName = "GenericSingleton.h";
    static inline GenericSingleton* itsInstance = nullptr;
};
