#include <gmock/gmock.h>

#include <filesystem>
#include <numeric>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/render/ImageFile.h"
#include "engine/widgets/RawImage.h"
#include "framework/PopupManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "popups/records/ReportDetailPopup.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace solvarra {
namespace {

using testing::HasSubstr;

/// The real game on the real desktop, with a data folder of its own.
class DesktopGame : public GameScenario {
protected:
    DesktopGame() { ReadFolder(); }

    ManualClock& Clock() override { return clock; }
    /// As a new process does.
    void ReadFolder() { desktop.emplace(DesktopSettings{folder.Path(), 1, "English", &clock}); }

    TemporaryFolder folder;
    ManualClock clock;
    std::optional<DesktopPlatform> desktop;
};

double ShareOfEqualPixels(const Bitmap& a, const Bitmap& b) {
    if (a.pixels.size() != b.pixels.size()) return 0;
    return std::inner_product(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), 0.0, std::plus(), std::equal_to()) /
           static_cast<double>(a.pixels.size());
}

TEST_F(DesktopGame, ATruncatedSaveIsRecoveredFromTheOfferedBackup) {
    StartInRestaurant([](GameManager& game) { game.savedGame().gold = 4321; });
    PluginManager::Instance().SaveDataAtServer();
    TearDown();
    const std::string save = folder.Path() + "/store.json";
    std::filesystem::resize_file(save, std::filesystem::file_size(save) / 2);
    {
        LogRecorder log;
        ReadFolder();
        EXPECT_THAT(log.TakeLines(), testing::ElementsAre(HasSubstr("damaged")));
    }

    Start();
    WaitFor("LoadDataPopup");
    Wait(1);
    Shot("BackupOffered");
    EXPECT_EQ(GameManager::Instance().dayCount(), 1);
    Tap("BtnApply");
    Tap("BtnConfirm");
    EnterRestaurant();
    EXPECT_EQ(GameManager::Instance().gold(), 4321);

    TearDown();
    ReadFolder();
    Start();
    EnterRestaurant();
    EXPECT_EQ(GameManager::Instance().gold(), 4321);
    EXPECT_EQ(GameManager::Instance().dayCount(), 2);
}

TEST_F(DesktopGame, SharingWritesAJpegOfTheGameWithoutTheSharePopup) {
    StartInRestaurant();
    PopupManager::Instance().Show<ReportDetailPopup>();
    Wait(1);
    const Bitmap game = driver->Screenshot();
    Tap("BtnShare");
    Wait(1);
    Shot("ScreenShot");
    const Bitmap picture = *WaitFor("Frame/Picture").Get<RawImage>()->GetBitmap();
    EXPECT_GT(ShareOfEqualPixels(picture, game), 0.9);
    EXPECT_LT(ShareOfEqualPixels(picture, driver->Screenshot()), 0.5);

    Tap("BtnEtc");
    WaitUntilGone("ScreenShotPopup");
    WaitUntilGone("LoadingPopup", 1);
    Shot("PictureSaved");
    const std::string message = TextOf("Message/Desc");
    const std::string path = message.substr(message.find('\n') + 1);
    EXPECT_THAT(path, testing::StartsWith(folder.Path()));
    EXPECT_TRUE(ReadFile(path) == EncodeJpeg(picture, 90));
}

}  // namespace
}  // namespace solvarra
