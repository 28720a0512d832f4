#include "tarn/TarnStack.h"

#include "tarn/GenericDomainAdministrator.h"
#include "tarn/GenericTarnLog.h"

#include <iostream>

namespace TarnStackImplementationPkg {

TarnStack::TarnStack(int port, IOxfActive* thread) : TarnStack(thread)
{
    logPort = port;
}

TarnStack::TarnStack(IOxfActive* thread) : OMReactive(thread)
{
    itsGenericDomainAdministrator = new GenericDomainAdministrator();
    itsGenericDomainAdministrator->setItsTarnLog(new GenericTarnLog());
}

TarnStack::~TarnStack()
{
    GenericDomainAdministrator* administrator = itsGenericDomainAdministrator;
    itsGenericDomainAdministrator = nullptr;
    if (!administrator)
        return;
    GenericTarnLog* trace = administrator->getItsTarnLog();
    administrator->setItsTarnLog(nullptr);
    delete trace;
    administrator->terminate();
}

bool TarnStack::areAllConnectionsDeleted()
{
    return itsGenericDomainAdministrator->areAllConnectionsDeleted();
}

void TarnStack::createConnection(uint16_t deviceType)
{
    std::cout << "[TarnStack::createConnection()] registerEthConnection  deviceType = " << deviceType << std::endl;
    itsGenericDomainAdministrator->createConnection(deviceType);
}

void TarnStack::deleteAllConnection()
{
    itsGenericDomainAdministrator->deleteAllConnection();
}

void TarnStack::endAllConnections()
{
    itsGenericDomainAdministrator->endAllConnections();
}

void TarnStack::unusedWord(uint16_t) {}

void TarnStack::clearRs485Flag()
{
    itsGenericDomainAdministrator->clearRs485Flag();
}

void TarnStack::setRs485Flag()
{
    itsGenericDomainAdministrator->setRs485Flag();
}

TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* TarnStack::registerEthOverRs232Connection(
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection, uint8_t mode, uint16_t deviceType)
{
    return itsGenericDomainAdministrator->registerEthOverRs232Connection(connection, mode, deviceType);
}

int TarnStack::unusedQuery(int)
{
    return 0;
}

void TarnStack::setTimeouts(int resetTimer, int linkTimeout)
{
    itsGenericDomainAdministrator->setTimeouts(resetTimer, linkTimeout);
}

void TarnStack::setStackCallback(TarnStackSpecificationPkg::ITarnStackCallback* callback)
{
    itsGenericDomainAdministrator->setItsTarnStackCallback(callback);
}

bool TarnStack::configureFirstConnection(uint8_t mode, uint16_t deviceType, uint8_t address)
{
    return itsGenericDomainAdministrator->configureFirstConnection(mode, deviceType, address);
}

void TarnStack::deleteConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection)
{
    itsGenericDomainAdministrator->deleteConnection(connection);
}

void TarnStack::releaseConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection)
{
    itsGenericDomainAdministrator->releaseConnection(connection);
}

void TarnStack::unusedSetting(int) {}

bool TarnStack::start()
{
    return itsGenericDomainAdministrator->startBehavior();
}

void TarnStack::setMaxRetries(int maxRetries)
{
    itsGenericDomainAdministrator->setMaxRetries(maxRetries);
}

void TarnStack::setServer1(bool enabled, int port)
{
    itsGenericDomainAdministrator->setServer1(enabled, port);
}

void TarnStack::setServer2(bool enabled, int port)
{
    itsGenericDomainAdministrator->setServer2(enabled, port);
}

void TarnStack::setServer1() {}

void TarnStack::setEventLog(IEventLog* eventLog, int)
{
    itsGenericDomainAdministrator->setEventLog(eventLog);
}

void TarnStack::stopDataStreamServer()
{
    itsGenericDomainAdministrator->stopDataStreamServer();
}

int TarnStack::checkReady(uint8_t)
{
    return 0;
}

void TarnStack::setLogPort(int port)
{
    logPort = port;
    itsGenericDomainAdministrator->setLogPort(port);
}

int TarnStack::getLogPort() const
{
    return logPort;
}

void TarnStack::setRs485Byte(uint8_t value)
{
    itsGenericDomainAdministrator->setRs485Byte(value);
}

int TarnStack::getResetTimer() const
{
    return itsGenericDomainAdministrator->getResetTimer();
}

GenericDomainAdministrator* TarnStack::getItsGenericDomainAdministrator() const
{
    return itsGenericDomainAdministrator;
}

} // namespace TarnStackImplementationPkg
