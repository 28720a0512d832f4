#include "sysconfig/SysconfigPackage.h"

#include "sysconfig/GeneralEthParam.h"
#include "sysconfig/Kelvo3EthernetConfig.h"
#include "sysconfig/SpecificEthParam.h"
#include "sysconfig/SpecificEthParamIPoverUSB.h"
#include "sysconfig/SpecificEthParamWifi.h"
#include "sysconfig/SynchronousWorkgroupConfigByTU.h"
#include "sysconfig/SynchronousWorkgroupConfiguration.h"
#include "sysconfig/WorkgroupConfiguration.h"

void registerSysconfigPackage()
{
    static const bool registered = registerTableClasses<
        GeneralEthParam, Kelvo3EthernetConfig, SpecificEthParam, SpecificEthParamIPoverUSB, SpecificEthParamWifi,
        SynchronousWorkgroupConfigByTU, SynchronousWorkgroupConfiguration, WorkgroupConfiguration>();
    (void)registered;
}
