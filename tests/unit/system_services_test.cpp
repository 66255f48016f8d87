#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/diagnostics.h"
#include "platform/runtime/scheduler.h"
#include "platform/services/storage.h"
#include "platform/system/data_dir.h"
#include "platform/system/sdl_sound.h"
#include "platform/system/system_links.h"
#include "platform/system/system_network.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Sets an environment variable (nullopt: unsets it) and puts the old value back at the end.
class ScopedEnv {
  public:
    // Only the pointer to the name is kept, so the name must outlive the object; the callers here
    // pass string literals.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, because the memory getenv points to may be
        // altered by setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

// Resets the diagnostics and keeps every log line the test causes.
class ServiceTest : public ::testing::Test {
  protected:
    // The sink writes into this fixture's own lines, so TearDown has to put the old sink back
    // before the fixture is destroyed. A derived SetUp must call this one, or nothing is caught.
    void SetUp() override {
        Diagnostics::reset();
        oldSink_ = setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { setLogSink(std::move(oldSink_)); }
    Lines lines;

  private:
    LogSink oldSink_;
};

// A fresh folder for one test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::path(::testing::TempDir()) / "roomescape-sys-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, hence the writable string; path_
        // then takes its own copy of the result.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code, remove_all reports a failed removal without throwing, which must not
        // happen in a destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Bounded wait for something another process does; false when it never happened.
bool eventually(const std::function<bool()>& done) {
    // 2000 looks with 5 ms between them give about ten seconds. The look after the loop catches
    // something that happened during the last sleep.
    for (int i = 0; i < 2000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// A file that can't be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---------------------------------------------------------------------------------------------
// Sound

struct SoundShape {
    const char* name;
    int millis;
};

class SynthesisTest : public ::testing::TestWithParam<int> {};

TEST_P(SynthesisTest, EachSoundIsAudibleUnclippedAndAsLongAsPromised) {
    const int rate = GetParam();
    for (const SoundShape& s : {SoundShape{"Button", kClickMillis}, {"bgSound", kMusicMillis}}) {
        SCOPED_TRACE(s.name);
        const std::vector<std::int16_t> pcm = synthesiseSound(s.name, rate);
        // One value per sample, multiplied before dividing so that only the final fraction is
        // dropped: 50 ms at 22050 Hz would be 1102500 / 1000 = 1102 samples.
        EXPECT_EQ(pcm.size(), static_cast<std::size_t>(rate) * s.millis / 1000);
        int peak = 0;
        double energy = 0.0;
        for (std::int16_t v : pcm) {
            // Widening to int first matters for -32768, whose absolute value doesn't fit in 16
            // bits.
            peak = std::max(peak, std::abs(int{v}));
            energy += static_cast<double>(v) * v;
        }
        // No samples at all would make this 0/0, which is not a number, and the check for loudness
        // would then fail as it should.
        const double rms = std::sqrt(energy / static_cast<double>(pcm.size()));
        EXPECT_GT(rms, 300.0) << "silent";
        // A peak below 16000 leaves room for mixing: two sounds at 15999 add up to 31998, still
        // within the 32767 a 16-bit sample can hold.
        EXPECT_LT(peak, 16000) << "too loud, or clipped";
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, SynthesisTest, ::testing::Values(22050, 44100, 48000));

// Largest jump between neighbouring samples, or 0 when there are fewer than two. The subtraction
// is done in int, so even a jump from -32768 to 32767 doesn't overflow.
int biggestStep(const std::vector<std::int16_t>& pcm) {
    int step = 0;
    for (std::size_t i = 1; i < pcm.size(); ++i) {
        step = std::max(step, std::abs(pcm[i] - pcm[i - 1]));
    }
    return step;
}

TEST(SynthesisEdges, ClickStartsAndEndsInSilenceAndTheMusicLoopHasNoSeam) {
    const std::vector<std::int16_t> click = synthesiseSound("Button", 44100);
    // Stops the test here, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(click.empty());
    EXPECT_LE(std::abs(int{click.front()}), 50);
    EXPECT_LE(std::abs(int{click.back()}), 50);

    // Repeating the music joins its end to its start: that join must be no rougher than any
    // step inside the music, or every repeat clicks.
    const std::vector<std::int16_t> music = synthesiseSound("bgSound", 44100);
    ASSERT_FALSE(music.empty());
    EXPECT_LE(std::abs(music.front() - music.back()), biggestStep(music));

    EXPECT_LT(*std::max_element(music.begin(), music.end()),
              *std::max_element(click.begin(), click.end()))
        << "the click must be heard over the music";
    // A name without a sound yields no samples; SdlSound's handling of such a name is tested
    // separately below.
    EXPECT_TRUE(synthesiseSound("Door", 44100).empty());
}

class SdlSoundTest : public ServiceTest {
  protected:
    // Set while the fixture is built, so it is in force before a test body creates its SdlSound.
    // The dummy driver needs no sound hardware.
    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlSoundTest, SoundsMixAndStopAllSilencesThemAll) {
    SdlSound sound;
    ASSERT_TRUE(sound.audible());
    sound.play("bgSound", INT_MAX);
    sound.play("bgSound");
    sound.play("Button");
    // Both music plays must count, so a second play of the same name adds to the first and doesn't
    // replace it.
    EXPECT_GE(sound.playing(), 2);  // the click may be over already
    sound.stopAll();
    EXPECT_EQ(sound.playing(), 0);
    sound.play("Button");
    // Neither a play after stopAll nor a negative repeat count may cause a log line or a
    // diagnostic.
    sound.play("bgSound", -1);  // not "forever": at least once
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The sounds are made on a thread of their own: music asked for at once is most likely not made
// yet. Either way it must play exactly once, or not at all when stopped before it is made.
TEST_F(SdlSoundTest, MusicAskedForEarlyStartsWhenMadeUnlessStoppedFirst) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "not stopped");
        SdlSound sound;
        sound.play("bgSound", INT_MAX);
        if (stopped) sound.stopAll();
        // Without this wait the count would depend on how far the sound-making thread had got.
        // Once it returns, a play cancelled by stopAll must not have come back to life.
        sound.waitUntilReady();
        EXPECT_EQ(sound.playing(), stopped ? 0 : 1);
    }
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(SdlSoundTest, UnknownNameIsOneDiagnosticAndPlaysNothing) {
    SdlSound sound;
    sound.play("Door");
    EXPECT_EQ(sound.playing(), 0);
    EXPECT_EQ(Diagnostics::count(), 1u);
    EXPECT_NE(Diagnostics::last().find("Door"), std::string::npos);
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceTheGameRunsSilentAndSaysSoOnce) {
    // Overrides the fixture's "dummy" for this test only; its destructor puts "dummy" back before
    // the fixture restores the value from outside.
    ScopedEnv none("SDL_AUDIODRIVER", "no-such-audio-driver");
    SdlSound sound;
    EXPECT_FALSE(sound.audible());
    sound.play("bgSound", INT_MAX);
    sound.play("Button");
    sound.stopAll();
    // Creating the object and three calls on it produce a single line between them, and that line
    // is a notice, not a diagnostic.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
    EXPECT_EQ(Diagnostics::count(), 0u);
    // Names are checked even when there is no device, so a misspelt sound still shows up on a
    // silent machine.
    sound.play("Door");
    EXPECT_EQ(Diagnostics::count(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Links

// PATH leads to a stand-in opener that appends its argument count and arguments to a file.
class LinksTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        fs::create_directory(bin());
        const fs::path opener = bin() / "xdg-open";
        // printf repeats its format for each argument, so one link gives "1" and the link on
        // separate lines. Appending keeps the output of every run. The temporary stream closes at
        // the end of the statement, so the script is complete before it can be run.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << opened().string()
                              << "'\n";
        // The owner's execute permission is needed for the script to be started as a program.
        fs::permissions(opener, fs::perms::owner_all);
    }
    fs::path bin() const { return folder_.path() / "bin"; }
    fs::path opened() const { return folder_.path() / "opened"; }
    // Waits for the opener to write and every opener started to finish, then reads what it got.
    std::string openerSaw(SystemLinks& links) {
        // The shell creates the file before printf writes to it, so its existence alone doesn't
        // mean the text is there. Waiting for the running count to reach 0 covers the rest.
        EXPECT_TRUE(eventually([&] { return fs::exists(opened()); })) << "the opener never ran";
        EXPECT_TRUE(eventually([&] { return links.running() == 0; })) << "openers left behind";
        return readFile(opened());
    }
    TempFolder folder_;
    ScopedEnv path_{"PATH",
                    bin().string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")};
};

TEST_F(LinksTest, ListedHttpsLinkIsHandedToTheOpenerAsItsOnlyArgument) {
    const std::string url = "https://example.invalid/page/privacy-policy.html";
    SystemLinks links({url});
    links.open(url);
    EXPECT_EQ(openerSaw(links), "1\n" + url + "\n");
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(LinksTest, ShellMetacharactersInALinkRunNothing) {
    const std::string pwned = (folder_.path() / "pwned").string();
    const std::string url = "https://x.invalid/a;touch " + pwned + " && touch " + pwned +
                            "|`touch " + pwned + "`$(touch " + pwned + ")'\"\n>" + pwned;
    SystemLinks links({url});
    links.open(url);
    EXPECT_EQ(openerSaw(links), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(pwned));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(LinksTest, RefusedLinksOpenNothing) {
    const std::string good = "https://example.invalid/walkthrough/level1";
    // These are all put on the allowed list, so only their form can be the reason for refusing
    // them.
    const std::vector<std::string> listedButNotHttps = {
        "http://example.invalid/", "file:///etc/passwd", " https://example.invalid/",
        "-https://example.invalid/", "javascript:alert(1)"};
    std::vector<std::string> allowed = listedButNotHttps;
    allowed.push_back(good);
    SystemLinks links(allowed);

    // Near misses of the good link: another level, a trailing space, and an empty string. The
    // match has to be exact.
    const std::vector<std::string> unlisted = {"https://example.invalid/walkthrough/level2",
                                               good + " ", ""};
    std::uint64_t expected = 0;
    for (const auto* list : {&listedButNotHttps, &unlisted}) {
        for (const std::string& url : *list) {
            links.open(url);
            // The running total ties one diagnostic to each refusal, 5 + 3 = 8 by the end.
            EXPECT_EQ(Diagnostics::count(), ++expected) << url;
        }
    }
    // Had any refused link started the opener, it would be in the file once all have finished.
    links.open(good);
    EXPECT_EQ(openerSaw(links), "1\n" + good + "\n");
    // Eight refusals, eight lines: the accepted link adds none.
    EXPECT_EQ(lines.size(), expected);
}

TEST_F(LinksTest, NoOpenerOnPathIsReportedOnce) {
    // Replaces PATH completely with a folder that is never created, so the fixture's opener can't
    // be found either.
    ScopedEnv emptyPath("PATH", (folder_.path() / "empty").string());
    const std::string url = "https://example.invalid/";
    SystemLinks links({url});
    links.open(url);
    links.open(url);
    // Two attempts share one line, and a missing opener is logged without counting as a
    // diagnostic.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("xdg-open"), std::string::npos);
    EXPECT_EQ(links.running(), 0u);
    EXPECT_FALSE(fs::exists(opened()));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Network

using Listing = std::vector<NetworkInterface>;

class NetworkTest : public ServiceTest {
  protected:
    // Sets what the next look sees, moves the clock on by one poll, and returns how many change
    // events came.
    int lookAfter(const Listing& next) {
        listing = next;
        const int before = changes;
        // The listing is in place and the clock moved before runDue, so the poll that falls due
        // sees the new state.
        clock.set(clock.now() + 1'000'000);
        scheduler.runDue();
        return changes - before;
    }
    Listing listing = {{"eth0", true}};
    int changes = 0;
    VirtualClock clock;
    Scheduler scheduler{clock};
    // Built after the clock and scheduler and before the counter, whose initialiser uses it. The
    // function reads the listing anew at each call, so a test changes the network by assigning to
    // it.
    std::unique_ptr<SystemNetwork> network =
        std::make_unique<SystemNetwork>([this] { return listing; });
    HandlerKey counting = network->changed.add([this] { ++changes; });
};

TEST_F(NetworkTest, EachChangeIsDeliveredOnceAndNothingElse) {
    network->startPolling(scheduler);
    struct Step {
        Listing seen;
        int changes;
    };
    // Starts with the listing already in force, which must not count as a change. Replacing wlan0
    // by wlan1 is one event, not a loss plus a gain, and losing the last interface is one event
    // with silence after it.
    const std::vector<Step> steps = {
        {{{"eth0", true}}, 0},
        {{{"eth0", false}}, 1},
        {{{"eth0", false}}, 0},
        {{{"eth0", false}, {"wlan0", true}}, 1},
        {{{"wlan0", true}}, 1},
        {{{"wlan1", true}}, 1},
        {{}, 1},
        {{}, 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(lookAfter(steps[i].seen), steps[i].changes) << "step " << i;
    }
    // The last listing was empty, which is a valid answer and not a failure to list.
    EXPECT_TRUE(network->canList());
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(NetworkTest, OnlyTheStateAtEachLookCounts) {
    network->startPolling(scheduler);
    // The clock stands still here, and lookAfter overwrites this state before the next poll, so
    // the network never sees it.
    listing = {{"eth0", false}};
    EXPECT_EQ(lookAfter({{"eth0", true}}), 0) << "went down and up between two looks";
    listing = {{"eth0", false}};
    EXPECT_EQ(lookAfter({{"wlan0", true}}), 1) << "two changes between two looks";
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(NetworkTest, PollingEndsWithItsLifetimeTheNetworkOrARestart) {
    Scope level;
    network->startPolling(scheduler, level.lifetime());
    network->startPolling(scheduler);
    EXPECT_EQ(lookAfter({{"eth0", false}}), 1) << "a restart polls once, not twice";
    // The restart without a lifetime has replaced the polling tied to this scope, so ending the
    // scope must leave it running.
    level.end();
    EXPECT_EQ(lookAfter({{"eth0", true}}), 1);

    Scope other;
    network->startPolling(scheduler, other.lifetime());
    other.end();
    // Zero shows two things: the polling ended with its scope, and the earlier one without a
    // lifetime had been replaced, or it would have reported eth0 going down.
    EXPECT_EQ(lookAfter({{"eth0", false}}), 0);

    network->startPolling(scheduler);
    network.reset();  // the scheduler must not call into a network that is gone
    listing = {};
    clock.set(clock.now() + 1'000'000);
    scheduler.runDue();
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST(SystemInterfaces, ListingLeavesOutLoopbackAndNamesEachInterfaceOnce) {
    // Reads the real machine, so the checks hold for whatever is found, including nothing.
    const Listing real = listSystemInterfaces();
    std::vector<std::string> names;
    for (const NetworkInterface& i : real) names.push_back(i.name);
    EXPECT_TRUE(std::find(names.begin(), names.end(), "lo") == names.end());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Comparing neighbours is enough to find duplicates because the names are sorted.
    EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end());
}

// ---------------------------------------------------------------------------------------------
// Data folder

struct DataDirCase {
    // nullopt leaves the variable unset and "" sets it to nothing; the cases expect the same
    // folder for both.
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;  // empty: the current folder's .roomescape
};

class DataDirTest : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(DataDirTest, FollowsTheEnvironment) {
    const DataDirCase& c = GetParam();
    // Both variables are set or unset in every case, so the result doesn't depend on who runs the
    // test.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    const std::string expected =
        c.expected.empty() ? (fs::current_path() / ".roomescape").string() : c.expected;
    EXPECT_EQ(defaultDataDir(), expected);
}

const std::string kHomeData = "/home/player/.local/share/roomescape";

// Trailing slashes are dropped, yet "/" still works as a root. An unset, empty or relative
// XDG_DATA_HOME falls back to HOME, and if that is no better, to the current folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirTest,
    ::testing::Values(DataDirCase{"/data/xdg", "/home/player", "/data/xdg/roomescape"},
                      DataDirCase{"/data/xdg//", "/home/player", "/data/xdg/roomescape"},
                      DataDirCase{"/", "/home/player", "/roomescape"},
                      DataDirCase{std::nullopt, "/home/player", kHomeData},
                      DataDirCase{"", "/home/player", kHomeData},
                      DataDirCase{"data/xdg", "/home/player", kHomeData},
                      DataDirCase{std::nullopt, "/home/player/", kHomeData},
                      DataDirCase{std::nullopt, std::nullopt, ""}, DataDirCase{"", "", ""},
                      DataDirCase{"relative", "relative", ""}));

TEST(DataDirStorage, TheSavesFolderIsMadePrivateOnTheFirstSave) {
    TempFolder folder;
    // The "share" folder doesn't exist yet, so the first save has to create it as well as the
    // folder inside it.
    ScopedEnv xdg("XDG_DATA_HOME", (folder.path() / "share").string());
    // This test has no fixture to clear what earlier tests left in the count.
    Diagnostics::reset();
    FileStorage storage(defaultDataDir());
    Slot& slot = storage.open("LEVEL1");
    slot.set("num", Value(std::int64_t{3}));
    ASSERT_TRUE(slot.flush());
    struct stat st {};
    ASSERT_EQ(::stat(defaultDataDir().c_str(), &st), 0);
    // The mask strips the file type bits and leaves the permissions: full access for the owner,
    // none for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
