/*
 * Checks the delivery of messages by receiver key and the reading of comma-separated fields. Send
 * is given no bus, yet reaches the living MessageManager; it joins its values into one text, here
 * "3,-0.5", for the listener attached under the key.
 */
#include "framework/MessageManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace solvarra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener final : IMessageable, Tracked {
    void OnMessage(eMessageType, std::string_view msgValue) override { heard += msgValue; }

    std::string heard;
};

TEST(MessageManager, DeliversToTheFirstListenerForAsLongAsItLives) {
    LogRecorder log;
    MessageManager bus;
    const auto send = [] { Send(eMessageReceiver::UICook, eMessageType::Refresh, 3, -0.5F); };
    send();
    {
        Listener first;
        Listener second;
        bus.AttachListener(eMessageReceiver::UICook, &first);
        bus.AttachListener(eMessageReceiver::UICook, &second);
        send();
        EXPECT_EQ(first.heard, "3,-0.5");
        EXPECT_EQ(second.heard, "");
    }
    // Both listeners died with the block, so this send may only log that the object is null. The
    // first send, before anything was attached, logs a list count of 0 instead.
    send();
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("key: UICook, list count: 0"), HasSubstr("Already Contains"),
                                             HasSubstr("obj is null")));
}

TEST(MessageManager, ReadsFieldsOnlyWhenAllAreThere) {
    LogRecorder log;
    // A field too many is ignored.
    EXPECT_EQ((ReadFields<int, 2>("4,-7,9")), (std::array{4, -7}));
    EXPECT_EQ(ReadField<float>("1.5"), 1.5F);
    // Too few fields give no result and no log line, while a field that is no number, as in "4,x"
    // below, also logs one.
    EXPECT_FALSE((ReadFields<int, 2>("4")));
    EXPECT_FALSE(ReadField(""));
    EXPECT_EQ(log.Take().size(), 0U);
    EXPECT_FALSE((ReadFields<int, 2>("4,x")));
    EXPECT_EQ(log.Take().size(), 1U);
}

}  // namespace
}  // namespace solvarra
