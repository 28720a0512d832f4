// TarnConfiguration: the stack's connection configuration: the ConfigurationEth that every connection is
// wired with and one ConfigurationRs485.
// Thread rule: not thread-safe; the domain administrator serialises every use.
#pragma once

#include "tarn/ConfigurationEth.h"
#include "tarn/ConfigurationRs485.h"

namespace TarnStackImplementationPkg {

class TarnConfiguration {
public:
    TarnConfiguration() = default;
    TarnConfiguration(const TarnConfiguration&) = delete;
    TarnConfiguration& operator=(const TarnConfiguration&) = delete;

    ConfigurationEth& getEth() { return itsConfigurationEth; }
    ConfigurationRs485& getRs485() { return itsConfigurationRs485; }

private:
    ConfigurationEth itsConfigurationEth;
    ConfigurationRs485 itsConfigurationRs485;
};

} // namespace TarnStackImplementationPkg
