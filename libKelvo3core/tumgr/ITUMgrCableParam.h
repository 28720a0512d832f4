// ITUMgrCableParam: the cable parameters of the tightening-unit manager.
// Not thread-safe: an interface; its implementation states its own rule.
#pragma once

class ITUMgrCableParam {
public:
    ITUMgrCableParam() = default;
    virtual ~ITUMgrCableParam() = default;
};
