/*
 * Checks how a RecordJudge decides whether the game that left a record in a folder still holds it,
 * and which texts a Holder can be read from. The judge gets its own Holder, the uptime and two
 * callbacks, one for the record's age and one for a process, so the table in the first test sets
 * its inputs without a real clock or disk. The second test gives it real child processes instead.
 * The last one turns a Holder into text and back, and reads the older form, which the judge must
 * still understand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/desktop/GameLock.h"
#include "support/Child.h"

namespace solvarra {
namespace {

using std::chrono::minutes;
using std::chrono::nanoseconds;
using std::chrono::seconds;
using Verdict = RecordJudge::Verdict;

// The table walks down the order of evidence. A record of the same boot and the same process
// numbering is judged by its process. Any other that isn't the game's own is judged by age against
// Holder::kFresh, and one of this host's name but another boot also against the uptime.
TEST(RecordJudge, JudgesAnotherGamesRecordByItsProcessOnlyWhereItsNumberMeansTheSameAndElseByItsAgeInTheFoldersClock) {
    const Holder self{"kitchen", "boot-of-now", {3, 4026531836}, 500, 12345, {2049, 77}, 1'800'000'000};
    // Starts from a record that is nearly this game's but has process 600, started at 900, so it
    // counts as another game on the same boot. The change runs last and can therefore replace
    // those two as well.
    const auto with = [&](const std::function<void(Holder&)>& change) {
        Holder record = self;
        record.process = 600;
        record.started = 900;
        change(record);
        return record;
    };
    // Host, boot and process numbering all differ from this game's, so process 600 here says
    // nothing about process 600 there. The folder stays the same.
    const auto fromLaptop = [&](const std::function<void(Holder&)>& change) {
        return with([&](Holder& record) {
            record.host = "laptop";
            record.boot = "boot-of-the-laptop";
            record.processes = {3, 4026531999};
            change(record);
        });
    };
    const auto same = [](Holder&) {};
    // Its start matches the 900 that the records carry, so it is the very process that wrote them.
    // With 901 the number has passed to a later process, and with state Z the process has ended
    // although its number is still taken.
    const ProcessSeen runs{'S', 900};
    const struct {
        const char* name;
        Holder record;
        /// In the folder's clock; none where it cannot be told.
        std::optional<nanoseconds> age;
        // Tells an earlier start of this computer from another computer of the same name. A record
        // 2 minutes old at 1 minute of uptime was written before this start, so its game has
        // ended, however fresh it is. One 4 minutes old at 60 minutes of uptime was written since,
        // under another boot, so another computer must have written it and its age decides.
        nanoseconds uptime;
        /// What the system says of the record's process number here.
        std::optional<ProcessSeen> process;
        // Unknown is expected where the age is needed and can't be told: the judge must not take a
        // missing age for a fresh or a stale one.
        Verdict verdict;
    } cases[] = {
        {"this very game", self, minutes(9), minutes(60), std::nullopt, Verdict::Own},
        {"this very game, on a computer given another name since", with([&](Holder& record) {
             // Undoes the 600 and 900 that were set before, so that the host is the one difference
             // left. The name of the computer must not decide whether a record is the game's own.
             record = self;
             record.host = "renamed";
         }),
         minutes(9), minutes(60), std::nullopt, Verdict::Own},
        {"a game of this boot whose process runs, whatever its age", with(same), minutes(60), minutes(60), runs,
         Verdict::Running},
        {"a game of this boot whose process has ended", with(same), seconds(1), minutes(60), std::nullopt,
         Verdict::Ended},
        {"a game of this boot whose process has ended and is not yet waited for", with(same), seconds(1), minutes(60),
         ProcessSeen{'Z', 900}, Verdict::Ended},
        {"a game of this boot whose number is given to a later process", with(same), seconds(1), minutes(60),
         ProcessSeen{'S', 901}, Verdict::Ended},
        {"a game of this boot that holds another folder on the same disk, of which this is a copy",
         with([](Holder& record) { ++record.folder.number; }), seconds(1), minutes(60), runs, Verdict::Ended},
        {"a game of this boot that holds this folder through a view, another disk to the system",
         with([](Holder& record) { ++record.folder.device; }), seconds(1), minutes(60), runs, Verdict::Running},
        {"a game in another container of this boot, refreshed within its time, where no process has its number",
         with([](Holder& record) { ++record.processes.number; }), minutes(4), minutes(60), std::nullopt,
         Verdict::Running},
        {"a game in another container of this boot, not refreshed within its time, where its number runs here",
         with([](Holder& record) { ++record.processes.number; }), minutes(6), minutes(60), runs, Verdict::Ended},
        {"a game in a container whose process 2 is the system's own thread here", with([](Holder& record) {
             // Number and start both match a process that runs here, so a judge that compared just
             // those two would say Running. The differing process numbering has to be looked at
             // first, and then 10 minutes without a refresh end it.
             ++record.processes.number;
             record.process = 2;
             record.started = 0;
         }),
         minutes(10), minutes(60), ProcessSeen{'S', 0}, Verdict::Ended},
        {"an older game's record of this boot, which names no processes, whose process runs",
         with([](Holder& record) { record.processes = {}; }), minutes(60), minutes(60), runs, Verdict::Running},
        {"an older game's record of this boot whose process has ended",
         with([](Holder& record) { record.processes = {}; }), seconds(1), minutes(60), std::nullopt, Verdict::Ended},
        {"this computer before its last start", with([](Holder& record) { record.boot = "an-earlier-boot"; }),
         minutes(61), minutes(60), runs, Verdict::Ended},
        {"this computer before a start a minute ago, written within five minutes",
         with([](Holder& record) { record.boot = "an-earlier-boot"; }), minutes(2), minutes(1), std::nullopt,
         Verdict::Ended},
        {"another computer of this one's name, refreshed within its time",
         with([](Holder& record) { record.boot = "boot-of-a-clone"; }), minutes(4), minutes(60), std::nullopt,
         Verdict::Running},
        {"another computer of this one's name, not refreshed within its time",
         with([](Holder& record) { record.boot = "boot-of-a-clone"; }), minutes(6), minutes(60), runs, Verdict::Ended},
        {"another computer's, refreshed within its time", fromLaptop(same), Holder::kFresh - seconds(1), minutes(60),
         std::nullopt, Verdict::Running},
        {"another computer's, not refreshed within its time", fromLaptop(same), Holder::kFresh + seconds(1),
         minutes(60), runs, Verdict::Ended},
        {"another computer's whose clock is days ahead of this one's, refreshed just now",
         fromLaptop([](Holder& record) { record.written += 3 * 24 * 3600; }), seconds(1), minutes(60), std::nullopt,
         Verdict::Running},
        {"another computer's whose clock is days behind, refreshed just now",
         fromLaptop([](Holder& record) { record.written -= 3 * 24 * 3600; }), seconds(1), minutes(60), std::nullopt,
         Verdict::Running},
        {"another computer's, stamped a moment after the folder's now", fromLaptop(same), seconds(-2), minutes(60),
         std::nullopt, Verdict::Running},
        {"another computer's, stamped well after the folder's now", fromLaptop(same), -Holder::kFresh - seconds(1),
         minutes(60), std::nullopt, Verdict::Ended},
        {"another computer's, whose age the folder cannot tell", fromLaptop(same), std::nullopt, minutes(60),
         std::nullopt, Verdict::Unknown},
        {"an older game's record of another computer, refreshed within its time",
         fromLaptop([](Holder& record) { record.processes = {}; }), minutes(4), minutes(60), std::nullopt,
         Verdict::Running},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        int ages = 0;
        // The process callback answers for the record's own number alone. A judge that asked for
        // another, such as this game's 500, would get none and fail the cases that expect a
        // running process.
        const RecordJudge judge{
            self, each.uptime,
            [&] {
                ++ages;
                return each.age;
            },
            [&](pid_t process) { return process == each.record.process ? each.process : std::nullopt; }};
        EXPECT_EQ(judge.Judge(each.record), each.verdict);
        // Its age costs a file written in the folder: a record told by its process never asks it.
        const bool byProcess = each.record.boot == self.boot &&
                               (each.record.processes == FileIdentity{} || each.record.processes == self.processes);
        // Where the age is needed it must be asked exactly once, even if the folder can't tell it.
        // Records that name no processes count as told by their process, as long as the boot is
        // the same.
        EXPECT_EQ(ages, byProcess || each.verdict == Verdict::Own ? 0 : 1);
    }
}

// The same rule as 900 against 901 in the table, but with starts that the system itself gives.
TEST(RecordJudge, TellsAGameThatHasEndedFromALaterProcessGivenItsNumber) {
    const std::optional<Holder> self = Holder::Self({});
    ASSERT_TRUE(self);
    std::optional<Holder> ended;
    {
        const Child gone = WaitingChild();
        // Made inside the block, while the child is still there to be asked about. The record
        // outlives the child.
        ended = Holder::Of(gone.Process(), {});
        ASSERT_TRUE(ended);
    }
    // The system counts starts in ticks of a hundredth of a second: the later one starts in another.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Child later = WaitingChild();
    const std::optional<Holder> running = Holder::Of(later.Process(), {});
    ASSERT_TRUE(running);
    // The age can't be told here, so a record judged by age would come out Unknown. Running and
    // Ended below can come only from the process.
    const RecordJudge judge{*self, minutes(60), [] { return std::optional<nanoseconds>(); }, ProcessSeen::Of};
    EXPECT_EQ(judge.Judge(*running), Verdict::Running);

    // The system can't be made to hand out a number again on demand, so the old record gets the
    // later child's number. Its start stays that of the first child, and this mismatch is what
    // ends it.
    Holder reused = *ended;
    reused.process = later.Process();
    EXPECT_EQ(judge.Judge(reused), Verdict::Ended)
        << "the record is of the process that ended, whatever now has its number";
}

TEST(HolderRecord, ReadsBothFormsAndNothingElse) {
    const Holder record{"kitchen", "boot-of-now", {3, 4026531836}, 500, 12345, {2049, 77}, 1'800'000'000};
    const std::string text = record.Text();
    const std::optional<Holder> again = Holder::Read(text);
    ASSERT_TRUE(again);
    // Comparing the texts covers whatever Text writes, without naming each field.
    EXPECT_EQ(again->Text(), text);
    const std::optional<Holder> older = Holder::Read(
        "solvarra folder holder 1\nhost kitchen\nboot boot-of-now\nprocess 500\nstarted 12345\nfolder 2049 77\n"
        "written 1800000000\n");
    ASSERT_TRUE(older);
    // The older form has no line for processes. It must read as the empty identity, since that is
    // how the judge knows to go by boot and process alone.
    EXPECT_EQ(older->processes, FileIdentity{});
    EXPECT_EQ(older->process, 500);
    EXPECT_EQ(older->folder, (FileIdentity{2049, 77}));
    // Each header allows just its own set of lines. The first text puts the newer lines under the
    // older header, the second drops the processes line from the newer form; the third has one
    // line break too many, and the last is no record at all.
    for (const std::string& none : {std::string("solvarra folder holder 1\n") + text.substr(text.find('\n') + 1),
                                    text.substr(0, text.find("processes")) + text.substr(text.find("process 500")),
                                    text + "\n", std::string(2000, 'x')}) {
        EXPECT_FALSE(Holder::Read(none)) << none;
    }
}

}  // namespace
}  // namespace solvarra
