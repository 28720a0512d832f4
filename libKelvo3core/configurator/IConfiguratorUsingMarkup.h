// IConfiguratorUsingMarkup: the outside view of a component's settings as text as well as bytes.
// Thread rule: implementations guard their settings.
#pragma once

#include "configurator/IConfigurator.h"
#include "framework/OMString.h"

class IConfiguratorUsingMarkup : public virtual IConfigurator {
public:
    IConfiguratorUsingMarkup() = default;
    ~IConfiguratorUsingMarkup() override = default;

    // Replaces the settings by those read from the text (in any recognised form), saving and announcing them.
    virtual bool setConfigFromMarkup(const OMString&) { return false; }
    virtual bool getConfigAsMarkup(OMString& out) = 0;
    // As setConfigFromMarkup, doing nothing when the settings read equal the current ones.
    virtual bool setConfigFromMarkupIfChanged(const OMString& text) = 0;
};
