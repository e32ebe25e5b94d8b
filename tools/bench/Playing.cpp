// The figures of the game at play: its steps, its popups, its save and the robot's days.

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/Figures.h"
#include "bench/StagedGame.h"
#include "bench/Timing.h"
#include "engine/core/FatalError.h"
#include "engine/scene/Templates.h"
#include "framework/PopupManager.h"
#include "popups/common/RewardEffectPopup.h"
#include "state/GameManager.h"
#include "support/Staging.h"

namespace solvarra {
namespace {

/// The most that the process has held in memory, drawing included.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives the peak in units of 1024 bytes, after the label and some blanks that
        // stod skips: 204800 kB is 200 MiB. It covers the whole life of the process, so earlier
        // measurements in the same run count too.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw FatalError("cannot read the memory that the bench holds");
}

// Throws, so that no figure is printed for a game that is not in the state to be measured.
void Abort(Driver& driver, std::string_view what) {
    throw FatalError(std::string(what) + " at " + driver.GetRobot().Whereabouts());
}

}  // namespace

void MeasureBusyRestaurant(BenchPace pace) {
    // A large gift of gold bursts into the most coins.
    constexpr int kBurstGold = 5432;
    // Both intervals include step 0, so a full run of 600 steps has 7 bursts and 20 calls, and a
    // quick one of 30 steps has one of each.
    constexpr int kStepsBetweenBursts = 90;
    constexpr int kStepsBetweenCalls = 30;

    StagedGame staged([](GameManager& game) {
        StageLateGame(game);
        Staging::SetSpecialDay(eSpecialDayType::CheearingUp);
    });
    staged.EnterRestaurant();
    staged.Open();
    staged.CallGuests(pace.quick ? 2 : 6);
    Driver& driver = staged.GetDriver();
    GameManager& game = GameManager::Instance();
    // Checked again after the loop, since samples from a restaurant without the fever would
    // measure a lighter load.
    if (!game.myCharacterFeverTime()) Abort(driver, "the fever has not started");

    // Drawn outside the samples, so that the cost of a first frame does not count.
    driver.DrawFrame();
    Samples steps;
    Samples frames;
    for (int step = 0; step < pace.Count(600, 30); ++step) {
        if (step % kStepsBetweenBursts == 0) {
            if (auto* burst = PopupManager::Instance().Show<RewardEffectPopup>())
                burst->Init(eRewardType::Gold, kBurstGold);
        }
        if (step % kStepsBetweenCalls == 0) driver.Tap("BtnCall");
        // The burst and the tap are made before the clock starts; what they cause in the step and
        // the drawing is measured. A frame's time includes its step.
        const BenchClock::time_point start = BenchClock::now();
        steps.Time([&] { driver.Step(); });
        driver.DrawFrame();
        frames.Add(MillisecondsSince(start));
    }
    if (!game.myCharacterFeverTime()) Abort(driver, "the fever ended too soon");
    std::fprintf(stderr, "solvarra-bench: the busy frames take %.2f ms in the middle and %.2f ms at most\n",
                 frames.Median(), frames.Quantile(1));
    PrintFigure("busy_step_p99_ms", steps.Quantile(0.99));
    PrintFigure("busy_frame_p99_ms", frames.Quantile(0.99));
    // Read after the loop, so that the peak includes the busy frames.
    PrintFigure("peak_rss_mib", PeakResidentMiB());
}

void MeasurePopups(BenchPace pace) {
    // The wait after each popup, so that its closing does not fall into the next sample.
    constexpr float kClosing = 1;

    StagedGame staged(StageLateGame);
    staged.EnterRestaurant();
    Driver& driver = staged.GetDriver();
    driver.DrawFrame();

    // The part that all popup templates' paths begin with; what follows it is the name that Show
    // takes.
    const std::string prefix = PopupManager::TemplatePath("");
    double slowest = 0;
    std::string slowestName;
    int opened = 0;
    for (const std::string& path : Templates::Paths()) {
        // A quick run skips everything after its third popup.
        if (!path.starts_with(prefix) || (pace.quick && opened == 3)) continue;
        const std::string name = path.substr(prefix.size());
        const BenchClock::time_point start = BenchClock::now();
        PopupBase* popup = PopupManager::Instance().Show(name);
        driver.Step();
        driver.DrawFrame();
        const double milliseconds = MillisecondsSince(start);
        // The check comes after the clock is read but before the time can count, so a popup that
        // fails to open ends the bench instead of passing as a fast one.
        if (!popup) throw FatalError("the bench cannot open " + name);
        ++opened;
        if (milliseconds > slowest) {
            slowest = milliseconds;
            slowestName = name;
        }
        popup->CloseConfirm();
        driver.Wait(kClosing);
    }
    std::fprintf(stderr, "solvarra-bench: of %d popups, %s is the slowest to open\n", opened, slowestName.c_str());
    PrintFigure("popup_open_max_ms", slowest);
}

void MeasureSave(BenchPace pace) {
    StagedGame staged(StageLateGame);
    GameManager& game = GameManager::Instance();
    Samples samples;
    std::size_t length = 0;
    // The time covers GetSaveData alone; the length of the last text is kept for the message
    // below.
    for (int i = pace.Count(50, 3); i > 0; --i) samples.Time([&] { length = game.GetSaveData().size(); });
    std::fprintf(stderr, "solvarra-bench: the save text has %zu characters\n", length);
    PrintFigure("save_ms", samples.Median());
}

void MeasureDays(BenchPace pace) {
    StagedGame staged;
    Driver& driver = staged.GetDriver();
    // The first day, with the tutorial, is played before the clock starts and is not counted.
    if (!driver.GetRobot().PlayDay()) Abort(driver, "the robot is stuck in the tutorial");
    const int days = pace.Count(20, 1);
    const BenchClock::time_point start = BenchClock::now();
    for (int day = 0; day < days; ++day) {
        if (!driver.GetRobot().PlayDay()) Abort(driver, "the robot is stuck");
    }
    // Twenty days in 40,000 ms make 30 a minute.
    PrintFigure("days_per_minute", days * 60'000.0 / MillisecondsSince(start));
}

}  // namespace solvarra
