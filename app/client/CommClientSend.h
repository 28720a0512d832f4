// The two helpers that every request operation of CommClient runs through: fill the payload of a fresh frame
// and send it, or write the critical line when the frame has no payload object. Included by the source files
// of the request operations only.
// Loop thread only, like the client.
#pragma once

#include "client/CommClient.h"

#include "protocol/RequestForKelvo3.h"
#include "utils/AppLog.h"

// function is the operation's __PRETTY_FUNCTION__: the critical line begins with its short name.
template <class Data, class Fill>
bool CommClient::sendRequest(const char* function, int iFrameId, const char* errorText, Fill fill)
{
    RequestForKelvo3* request = createRequest(iFrameId);
    auto* data = dynamic_cast<Data*>(request->getPayload());
    if (data) {
        fill(*data);
        sendData(request);
    } else {
        KLOG_STATIC(Loggable::CRITICAL, "CommClient", getShortFunctionName(function), errorText);
    }
    delete request;
    return data != nullptr;
}

template <class Data>
void CommClient::sendCodeAndText(const char* function, int iFrameId, const char* errorText, EnumRequest eRequest,
                                 const RhpString& sText)
{
    sendRequest<Data>(function, iFrameId, errorText, [&](Data& d) {
        d.setTOrderType(eRequest);
        d.setData(sText);
    });
}
