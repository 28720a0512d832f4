// The frame and frame-header bases: the frame's link to a header it does not own and its default encodings.
#include "toolframes/Frame.h"
#include "toolframes/FrameHeader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace framebasetest {

class IdHeader : public FrameHeader {
public:
    explicit IdHeader(int32_t id) : itsId(id) {}
    int32_t decode(const RhpBinary&) override { return 0; }
    RhpString encode(int32_t) const override { return RhpString(); }
    int32_t getPayloadLength() const override { return 0; }
    int32_t getFrameId() const override { return itsId; }
    int32_t getHeaderLength() const override { return 0; }

private:
    int32_t itsId;
};

class TextFrame : public Frame {
public:
    explicit TextFrame(const std::string& text) : itsText(text) {}
    int32_t decode(const RhpBinary&) override { return 0; }
    RhpString encodeText() const override { return RhpString(itsText); }

private:
    std::string itsText;
};

class BareFrame : public Frame {
public:
    int32_t decode(const RhpBinary&) override { return 0; }
};

// Without a header the frame id is -1; with one it is the header's; destroying the frame leaves the header.
TEST(FrameBaseTest, HeaderLinkIsNotOwned)
{
    IdHeader header(243);
    auto frame = std::make_unique<BareFrame>();
    EXPECT_EQ(frame->getItsFrameHeader(), nullptr);
    EXPECT_EQ(frame->getFrameId(), -1);
    frame->setItsFrameHeader(&header);
    EXPECT_EQ(frame->getItsFrameHeader(), &header);
    EXPECT_EQ(frame->getFrameId(), 243);
    frame.reset();
    EXPECT_EQ(header.getFrameId(), 243);
}

// The binary form is exactly the bytes of the text form (no terminating zero); the defaults are empty.
TEST(FrameBaseTest, BinaryFormIsTheTextsBytes)
{
    for (const std::string& text :
         {std::string(), std::string("00000000000000000000000000123ab"), std::string("a\0b", 3)}) {
        TextFrame frame(text);
        const RhpBinary bytes = frame.encodeBinary();
        ASSERT_EQ(bytes.getLength(), text.size());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength()), text);
    }
    BareFrame bare;
    EXPECT_EQ(bare.encodeText().length(), 0u);
    EXPECT_EQ(bare.encodeBinary().getLength(), 0u);
}

} // namespace framebasetest
