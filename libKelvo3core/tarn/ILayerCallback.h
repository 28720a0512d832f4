// ILayerCallback: how a layer of the device stack that has ended its termination tells the layer above it.
// Thread rule: called on the terminated layer's thread.
#pragma once

namespace TarnStackImplementationPkg {

class ILayerCallback {
public:
    ILayerCallback() = default;
    ILayerCallback(const ILayerCallback&) = delete;
    ILayerCallback& operator=(const ILayerCallback&) = delete;
    virtual ~ILayerCallback() = default;

    virtual void lowerLayerTerminated() = 0;
};

} // namespace TarnStackImplementationPkg
