#include "platform/desktop/DesktopPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace solvarra {
namespace {

class Store : public testing::Test {
protected:
    LogRecorder log;
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/data/store.json";

    bool Save(const std::string& value) {
        FileStore store(path);
        store.Set("key", value);
        return store.Flush();
    }
};

TEST_F(Store, KeepsTheOldValueWhenAWriteFails) {
    ASSERT_TRUE(Save("old \"ü\"\n"));
    std::filesystem::create_directory(path + ".new");

    EXPECT_FALSE(Save("new"));
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::Field(&LogRecorder::Entry::level, LogLevel::Error)));
    EXPECT_EQ(FileStore(path).Get("key"), "old \"ü\"\n");
}

TEST_F(Store, SetsADamagedFileAside) {
    ASSERT_TRUE(Save("value"));
    std::ofstream(path) << R"({"key": "val)";

    EXPECT_EQ(FileStore(path).Get("key", "none"), "none");
    EXPECT_EQ(ReadFile(path + ".damaged"), R"({"key": "val)");
    EXPECT_EQ(log.Take().size(), 1U);
}

TEST(DesktopPlatform, NamesTheLanguageOfALocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_CN", "ChineseSimplified"},
        {"de:en", "German"},
        {"kok_IN", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(DateTime, KnowsTheCalendarAndSignedSpans) {
    EXPECT_FALSE(DateTime::From({2025, 2, 29}));
    EXPECT_FALSE(DateTime::From({2025, 257, 1}));
    const DateTime start = DateTime::From({1968, 2, 28, 23, 59, 30}).value();
    const DateTime later = start + TimeSpan{3725};
    EXPECT_EQ(later.ToParts(), (DateTime::Parts{1968, 2, 29, 1, 1, 35}));

    const TimeSpan back = start - later;
    EXPECT_EQ((std::array{back.Hours(), back.Minutes(), back.Seconds()}), (std::array{-1, -2, -5}));
}

}  // namespace
}  // namespace solvarra
