// ToolConfigSpecificKind<Derived, Code>: what every tool-kind part shares: its kind code set by construction
// and by the reset before reading, and the two queries of its own code and class-name literal.
// Not thread-safe: used with its tool configuration, on one thread at a time.
#pragma once

#include "toolconfig/ToolConfigSpecific.h"

template <typename Derived, TYPE_TOOL Code>
class ToolConfigSpecificKind : public SerializableTable<Derived, ToolConfigSpecific> {
public:
    static constexpr int32_t kKindCode = Code;

    ~ToolConfigSpecificKind() override = default;

    // The reset before reading gives the class's own code back.
    void resetToDefault() override { this->setTTypeTool(kKindCode); }

    void setOwnTypeTool() { this->setTTypeTool(kKindCode); }
    const OMString& getOwnClassName() const { return this->getClassName(); }

protected:
    ToolConfigSpecificKind() { this->setTTypeTool(kKindCode); }
};
