/*
 * Runs one set of tests against both the in-memory and the file storage, then checks the record
 * text and the handling of the data folder separately. A test typically writes through a Slot,
 * restarts its Backing, and compares what a fresh storage reads with what was there before.
 * Backing reaches the stored text without going through Storage, so tests can plant broken records
 * and look for leftovers. restart() destroys the earlier storage, so slots are opened again after
 * it and text or keys still needed are copied beforehand. The fsync watch, the file size limit and
 * the log sink affect the whole process and have to be put back after use.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>

#include "platform/runtime/diagnostics.h"
#include "platform/services/storage.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// Sees every fsync of this program while set, so that a test can tell what was synced and when.
std::function<void(int)> fsyncWatch;
}  // namespace

// With C linkage and the library's signature, this definition takes the place of the C library's
// fsync for calls that resolve to the program's own symbol. It goes to the kernel by system call
// number, because calling fsync by name would come back here without end.
extern "C" int fsync(int fd) {
    // Runs ahead of the real sync, so the watch sees the files as they stand when the sync is
    // asked for.
    if (fsyncWatch) fsyncWatch(fd);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using Record = std::map<std::string, Value, std::less<>>;
using List = Value::List;

// Equal and of the same kind all the way down: Value's own == takes 2 and 2.0 as equal.
::testing::AssertionResult sameValue(const Value& a, const Value& b) {
    // Comparing kinds at this level is not enough: List{2} and List{2.0} are both lists and
    // compare equal. The loop below goes into the elements, where the kinds differ.
    if (a.kind() != b.kind() || !(a == b)) {
        return ::testing::AssertionFailure()
               << a.describe() << " vs " << b.describe() << " (kinds " << static_cast<int>(a.kind())
               << ", " << static_cast<int>(b.kind()) << ")";
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (auto r = sameValue(a[i], b[i]); !r) return r;
    }
    return ::testing::AssertionSuccess();
}

// Shaped like a level's save: 1-based tables with "" at index 0, rows of rows, clip references
// (null), the 32-bit score at its top, and a few edge values besides.
Record levelRecord() {
    // Big is the largest signed 64-bit integer, far above 2^53, up to which a double holds every
    // whole number, so a detour through floating point would alter it. WholeReal must not return
    // as the integer 2. Text covers quotes, a backslash, control characters and a two-byte UTF-8
    // letter.
    return {
        {"CFRAME", 3},
        {"GME_TOPCOUNT", 0},
        {"GME_ID", 7},
        {"TIMECNT", 480},
        {"Score", 2147483647},
        {"Big", std::int64_t{9'223'372'036'854'775'807}},
        {"Negative", std::int64_t{-2'147'483'648}},
        {"GameComplete", false},
        {"Flag", true},
        {"Half", 0.5},
        {"WholeReal", 2.0},
        {"HIT_CLIP", nullptr},
        {"ARROW_BTN_ARRAY", List{nullptr, nullptr, nullptr, nullptr}},
        {"HIT_ARR", List{"", 0, 1, 0, 1}},
        {"OBJECTTAKE_ARR", List{"", List{"", 0}, List{"", 1}}},
        {"Btn_Nav_Array", List{"", List{"a2", 0, "", 0}, List{0, 0, 0, 0}}},
        {"GME_IN_WIN_OBJ_ARR", List{"", List{List{1, 2}, List{nullptr, nullptr}}}},
        {"ZOOM_COMPLETE_ARR1", List{"", List{"", 0, 0}, List{"", 0}}},
        {"GAME_Arr", List{}},
        {"OBJ_HIT_ARR", List{""}},
        {"Text", "a \"quoted\" back\\slash, a tab\t, a line\n and \xc3\xa9"},
    };
}

// What a backend keeps between two runs of the game, seen from outside the storage.
class Backing {
  public:
    virtual ~Backing() = default;
    // The storage of the present run.
    virtual Storage& storage() = 0;
    // A new run on what the last one stored: every slot is opened afresh.
    virtual Storage& restart() = 0;
    // Nothing stored gives nullopt, which is different from a record that is stored but empty.
    virtual std::optional<std::string> stored(const std::string& slot) = 0;
    // The n-th record of the slot kept aside.
    virtual std::optional<std::string> keptAside(const std::string& slot, int n = 1) = 0;
    // Bypasses Storage, so the text may be anything. The tests restart afterwards, so that the
    // slot is read from what was planted.
    virtual void plant(const std::string& slot, const std::string& text) = 0;
    // Every name the backend holds, slots and anything else (temporary files included).
    virtual std::vector<std::string> contents() = 0;
    // While on, every write fails from the backend's side.
    virtual void breakWrites(bool on) = 0;
};

class MemoryBacking final : public Backing {
  public:
    MemoryBacking() : storage_(std::make_unique<MemoryStorage>()) {}
    Storage& storage() override { return *storage_; }
    Storage& restart() override {
        auto next = std::make_unique<MemoryStorage>();
        // Copied before the move below, which destroys the old storage. The files alone are
        // carried over, so values set but never flushed are lost, as they would be between two
        // runs.
        next->files = storage_->files;
        storage_ = std::move(next);
        return *storage_;
    }
    std::optional<std::string> stored(const std::string& slot) override { return find(slot); }
    std::optional<std::string> keptAside(const std::string& slot, int n) override {
        // The first record kept aside has no number: n = 1 gives "LEVEL5.bad", n = 2 gives
        // "LEVEL5.bad-2".
        return find(slot + (n == 1 ? ".bad" : ".bad-" + std::to_string(n)));
    }
    void plant(const std::string& slot, const std::string& text) override {
        storage_->files[slot] = text;
    }
    std::vector<std::string> contents() override {
        std::vector<std::string> out;
        for (const auto& kv : storage_->files) out.push_back(kv.first);
        return out;
    }
    void breakWrites(bool on) override { storage_->failWrites = on; }

  private:
    std::optional<std::string> find(const std::string& name) {
        // Uses find, because operator[] would add an empty entry that contents() would then
        // report.
        auto it = storage_->files.find(name);
        if (it == storage_->files.end()) return std::nullopt;
        return it->second;
    }
    std::unique_ptr<MemoryStorage> storage_;
};

std::string makeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "storage-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and pattern
    // then holds the real path. The folder is new for each call, which keeps tests apart.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

std::optional<std::string> readFile(const fs::path& p) {
    // A missing file and a folder both give nullopt, while an empty file gives an empty string.
    if (!fs::is_regular_file(p)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& text) {
    // The stream closes at the end of the function, so the text is in the file before a caller
    // opens it. Binary mode keeps the bytes as given.
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Files larger than the limit cannot be written while it holds: a full disk, as far as the
// storage can tell. Nothing may be printed meanwhile, since output to a file would be cut too.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. Once it is ignored, the oversized write returns an
        // error instead, which is what the storage has to cope with.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit alone. The hard limit stays, so the destructor can raise the soft
        // one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so that no write meets the low limit with
        // the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit on its own destruction while the original still counted on
    // it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

class FileBacking final : public Backing {
  public:
    // Members are initialised in the order they are declared, so dir_ has to stay above storage_,
    // which is built from it.
    FileBacking() : dir_(makeTempDir()), storage_(std::make_unique<FileStorage>(dir_)) {}
    ~FileBacking() override {
        // Lifts any limit still in force before cleaning up. The error_code form of remove_all
        // reports failure without throwing, which a destructor must not do.
        limit_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Storage& storage() override { return *storage_; }
    Storage& restart() override {
        // The new storage is built while the old one still exists; the old one then goes, along
        // with whatever was not flushed.
        storage_ = std::make_unique<FileStorage>(dir_);
        return *storage_;
    }
    std::optional<std::string> stored(const std::string& slot) override {
        return readFile(fs::path(dir_) / (slot + ".json"));
    }
    std::optional<std::string> keptAside(const std::string& slot, int n) override {
        // The suffix sits before the extension, giving LEVEL5.bad.json and LEVEL5.bad-2.json.
        const std::string bad = n == 1 ? ".bad" : ".bad-" + std::to_string(n);
        return readFile(fs::path(dir_) / (slot + bad + ".json"));
    }
    void plant(const std::string& slot, const std::string& text) override {
        writeFile(fs::path(dir_) / (slot + ".json"), text);
    }
    std::vector<std::string> contents() override {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
        // Directory iteration has no fixed order, so the names are sorted to make two listings
        // comparable. Names that begin with a dot are listed as well, which is how leftover
        // temporary files are noticed.
        std::sort(out.begin(), out.end());
        return out;
    }
    // A write of more than a few bytes now fails part way, as on a full disk.
    void breakWrites(bool on) override {
        // Any earlier limit is lifted first. Otherwise a second breakWrites(true) would save the
        // lowered limit as the one to go back to.
        limit_.reset();
        if (on) limit_ = std::make_unique<FileSizeLimit>(16);
    }
    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
    std::unique_ptr<FileStorage> storage_;
    std::unique_ptr<FileSizeLimit> limit_;
};

// Captures the diagnostic log; every test starts with a clean count.
class LogCapture {
  public:
    LogCapture() {
        Diagnostics::reset();
        // setLogSink returns the sink it replaces. The new one captures this object, so it has to
        // be taken out again before lines is destroyed; the destructor's body runs early enough
        // for that.
        old_ = setLogSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { setLogSink(std::move(old_)); }
    std::vector<std::string> lines;

  private:
    LogSink old_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& l : lines) out << l << '\n';
    return out.str();
}

// ---------------------------------------------------------------------------------------------
// Both backends

using MakeBacking = std::unique_ptr<Backing> (*)();

class StorageTest : public ::testing::TestWithParam<MakeBacking> {
  protected:
    void SetUp() override { backing = GetParam()(); }
    // Declared before backing, and therefore destroyed after it, so that the sink is still in
    // place while the backing is taken down.
    LogCapture log;
    std::unique_ptr<Backing> backing;
};

TEST_P(StorageTest, RecordSurvivesARestartWithEveryKindIntact) {
    const Record record = levelRecord();
    Slot& slot = backing->storage().open("LEVEL1");
    for (const auto& [key, value] : record) slot.set(key, value);
    ASSERT_TRUE(slot.flush());
    // The slot's size is the length in bytes of its record as stored, which the next line
    // compares.
    const std::size_t size = slot.size();
    EXPECT_EQ(size, backing->stored("LEVEL1")->size());
    // Copied now, because the restart below destroys the storage that this slot came from.
    const std::vector<std::string> keys = slot.keys();

    Slot& again = backing->restart().open("LEVEL1");
    EXPECT_EQ(again.size(), size);
    ASSERT_EQ(again.keys(), keys);
    for (const auto& [key, value] : record) {
        SCOPED_TRACE(key);
        ASSERT_NE(again.get(key), nullptr);
        EXPECT_TRUE(sameValue(*again.get(key), value));
    }
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_P(StorageTest, OnlyAFlushReachesStorage) {
    Storage& storage = backing->storage();
    Slot& slot = storage.open("LEVEL2");
    // Opening a name again returns the same slot and not a second copy, so two users of it cannot
    // drift apart.
    EXPECT_EQ(&storage.open("LEVEL2"), &slot);
    EXPECT_EQ(slot.size(), 0u);
    EXPECT_TRUE(backing->contents().empty()) << "opening wrote something";

    slot.set("CFRAME", 2);
    // The size follows the values in memory, although nothing has been stored yet.
    EXPECT_GT(slot.size(), 0u);
    EXPECT_FALSE(backing->stored("LEVEL2"));
    EXPECT_EQ(backing->restart().open("LEVEL2").size(), 0u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_P(StorageTest, FlushReplacesTheRecordWhole) {
    Slot& slot = backing->storage().open("LEVEL3");
    slot.set("CFRAME", 2);
    slot.set("HIT_ARR", List{"", 1});
    ASSERT_TRUE(slot.flush());
    Slot& next = backing->restart().open("LEVEL3");
    // The stored record had CFRAME and HIT_ARR. After this and the next flush TIMECNT must be the
    // only key, so nothing of the old record is merged in.
    next.clear();
    next.set("TIMECNT", 100);
    ASSERT_TRUE(next.flush());

    Slot& last = backing->restart().open("LEVEL3");
    EXPECT_EQ(last.keys(), std::vector<std::string>{"TIMECNT"});
    EXPECT_EQ(backing->contents().size(), 1u) << "a temporary file was left behind";
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// Unlike set(), clear() reaches storage without a flush. Clearing again with nothing stored is no
// error and logs nothing.
TEST_P(StorageTest, ClearEmptiesMemoryAndStorageAtOnce) {
    Slot& slot = backing->storage().open("LEVEL4");
    slot.set("Score", 10);
    ASSERT_TRUE(slot.flush());
    slot.clear();
    EXPECT_EQ(slot.size(), 0u);
    EXPECT_FALSE(backing->stored("LEVEL4"));
    slot.clear();
    EXPECT_EQ(backing->restart().open("LEVEL4").size(), 0u);
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_P(StorageTest, UnusableTextGivesAnEmptySlotAndIsKeptAside) {
    // Well-formed JSON, but nested 100 lists deep inside the record: it is refused for its depth,
    // not its syntax.
    const std::string deep = "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}";
    // The texts with a zero byte are given explicit lengths, since a string made from the bare
    // literal would stop at that byte: 7 + 1 + 7 = 15 for the first. In the last text the wrapping
    // adds 8 bytes to a filler that alone has the maximum size, so it is 8 over.
    const std::vector<std::string> texts = {
        "",
        "{\"CFRAME\":3,\"HIT_ARR\":[\"\",0,",  // torn mid-write
        "not a record",
        "[\"\",1,2]",
        "42",
        "null",
        "{\"CFRAME\":{\"frame\":3}}",
        "{\"a\":1} trailing",
        std::string("{\"a\":1}\0{\"b\":2}", 15),
        std::string("{\"a\":1}\0", 8),
        std::string("{\"a\":\"x\0y\"}", 11),
        deep,
        "{\"a\":\"" + std::string(Storage::kMaxRecordBytes, 'x') + "\"}",
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        SCOPED_TRACE(text.substr(0, 64));
        log.lines.clear();
        // Overwrites the good record that the previous round flushed, so each round begins with
        // one unusable text under the slot's name.
        backing->plant("LEVEL5", text);
        Storage& storage = backing->restart();
        Slot& slot = storage.open("LEVEL5");
        EXPECT_EQ(slot.size(), 0u);
        EXPECT_TRUE(slot.keys().empty());
        EXPECT_FALSE(backing->stored("LEVEL5"));
        // Each under a name of its own: none replaces one kept aside before it.
        EXPECT_EQ(backing->keptAside("LEVEL5", static_cast<int>(i + 1)), text);
        ASSERT_EQ(log.lines.size(), 1u) << joined(log.lines);
        EXPECT_NE(log.lines[0].find("LEVEL5"), std::string::npos) << log.lines[0];

        // The slot works as a new one from then on.
        slot.set("CFRAME", 1);
        EXPECT_TRUE(slot.flush());
        EXPECT_EQ(backing->restart().open("LEVEL5").keys(), std::vector<std::string>{"CFRAME"});
    }
    // The texts kept aside, plus the one good record flushed in the last round: 13 + 1 = 14.
    // Unusable records are logged but do not add to the diagnostic count.
    EXPECT_EQ(backing->contents().size(), texts.size() + 1);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_P(StorageTest, ARecordOfOneMegabyteIsStillRead) {
    // The wrapping is 6 bytes in front and 2 behind, so a filler 8 short of the maximum lands
    // exactly on it. The limit is inclusive.
    const std::string text = "{\"a\":\"" + std::string(Storage::kMaxRecordBytes - 8, 'x') + "\"}";
    ASSERT_EQ(text.size(), Storage::kMaxRecordBytes);
    backing->plant("LEVEL5", text);
    EXPECT_EQ(backing->restart().open("LEVEL5").size(), text.size());
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
}

TEST_P(StorageTest, GameCanSetARecordAside) {
    Slot& slot = backing->storage().open("LEVEL6");
    slot.set("CFRAME", 99);
    ASSERT_TRUE(slot.flush());
    const std::string text = *backing->stored("LEVEL6");

    Slot& loaded = backing->restart().open("LEVEL6");
    // A record can be well-formed and still make no sense to the game. Setting it aside moves the
    // stored text unchanged, empties the slot without a flush, and logs the slot's name with the
    // given reason.
    loaded.setAside("CFRAME 99 is not a scene");
    EXPECT_EQ(loaded.size(), 0u);
    EXPECT_FALSE(backing->stored("LEVEL6"));
    EXPECT_EQ(backing->keptAside("LEVEL6"), text);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("LEVEL6"), std::string::npos);
    EXPECT_NE(log.lines[0].find("CFRAME 99 is not a scene"), std::string::npos);
    EXPECT_EQ(backing->restart().open("LEVEL6").size(), 0u);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_P(StorageTest, FailedWritesKeepTheOldRecordAndAreReportedOnce) {
    Slot& slot = backing->storage().open("LEVEL1");
    slot.set("a", 1);
    ASSERT_TRUE(slot.flush());
    const std::vector<std::string> before = backing->contents();
    const std::string old = *backing->stored("LEVEL1");

    // Both slots get 200 characters, well over the 16 bytes that FileBacking allows while writes
    // are broken.
    slot.set("b", List{"", std::string(200, 'x')});
    Slot& other = backing->storage().open("LEVEL2");
    other.set("c", std::string(200, 'y'));
    backing->breakWrites(true);
    // The results are kept and checked after writing is restored, because a failing expectation
    // would print while output to a file could be cut short too.
    const bool first = slot.flush();
    const bool second = slot.flush();
    const bool third = other.flush();
    backing->breakWrites(false);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
    EXPECT_EQ(backing->stored("LEVEL1"), old);
    EXPECT_EQ(backing->contents(), before) << "a temporary file was left behind";
    // Three failed flushes over two slots give a single line, naming the slot that failed first. A
    // full disk would otherwise fill the log on every save.
    ASSERT_EQ(log.lines.size(), 1u) << joined(log.lines);
    EXPECT_NE(log.lines[0].find("LEVEL1"), std::string::npos);
    ASSERT_NE(slot.get("b"), nullptr) << "the values stay in memory";

    // Once writing works again the record in memory goes through whole.
    EXPECT_TRUE(slot.flush());
    // Both keys are there after the restart: the failed flushes had left "b" in memory, and the
    // later one wrote the whole record.
    EXPECT_EQ(backing->restart().open("LEVEL1").keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Diagnostics::count(), 0u);
}

// The names include path separators, dots, a space and a non-ASCII letter, any of which could lead
// outside the folder or clash with names the storage makes itself, such as LEVEL1.bad. These slots
// work in memory, but a flush returns false and nothing is stored.
TEST_P(StorageTest, NamesThatAreNotPlainLiveInMemoryOnly) {
    const std::vector<std::string> names = {
        "",  "../LEVEL1", "a/b",         "/etc/passwd", "LEVEL 1",
        ".", "..",        "LEVEL1.json", "LEVEL1.bad",  "caf\xc3\xa9",
    };
    Storage& storage = backing->storage();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto before = Diagnostics::count();
        Slot& slot = storage.open(name);
        EXPECT_EQ(Diagnostics::count(), before + 1);
        // The second open finds the slot made by the first and adds no diagnostic: the total at
        // the end is one for each name.
        EXPECT_EQ(&storage.open(name), &slot);
        slot.set("CFRAME", 1);
        EXPECT_EQ(slot.get("CFRAME")->asInt(), 1);
        EXPECT_FALSE(slot.flush());
        slot.setAside("test");
        slot.clear();
    }
    EXPECT_TRUE(backing->contents().empty());
    EXPECT_EQ(Diagnostics::count(), names.size());
}

// The unary plus turns each captureless lambda into the plain function pointer that MakeBacking
// asks for. The test names go by position, so the order of the two values must match "Memory" and
// "File".
INSTANTIATE_TEST_SUITE_P(
    Backends, StorageTest,
    ::testing::Values(
        +[]() -> std::unique_ptr<Backing> { return std::make_unique<MemoryBacking>(); },
        +[]() -> std::unique_ptr<Backing> { return std::make_unique<FileBacking>(); }),
    [](const auto& p) { return std::string(p.index == 0 ? "Memory" : "File"); });

// ---------------------------------------------------------------------------------------------
// The record text

TEST(RecordText, KeepsNumbersWholeOrReal) {
    // Keys come out in the map's order, not the order written here. The real 2.0 keeps its ".0" in
    // the text, and that is what makes it read back as Real while 2 reads back as an integer.
    const Record record = {{"i", 2}, {"r", 2.0}, {"n", -3}, {"h", 0.1}};
    const std::string text = Storage::serialise(record);
    EXPECT_EQ(text, "{\"h\":0.1,\"i\":2,\"n\":-3,\"r\":2.0}");
    const auto back = Storage::parse(text, nullptr);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->at("i").isInt());
    EXPECT_EQ(back->at("r").kind(), Value::Kind::Real);
    EXPECT_EQ(back->at("h").asReal(), 0.1);
}

TEST(RecordText, SaysWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(Storage::parse("{\"OBJECTTAKE_ARR\":[\"\",{\"x\":1}]}", &error));
    // An object inside a list is valid JSON but not a valid value here. The message names the key
    // it was found under, so the broken entry can be located.
    EXPECT_NE(error.find("OBJECTTAKE_ARR"), std::string::npos) << error;
    EXPECT_FALSE(Storage::parse("{\"a\":", &error));
    // For text that breaks off, the message has to say something, but without the "[json" marking.
    EXPECT_EQ(error.find("[json"), std::string::npos) << error;
    EXPECT_FALSE(error.empty());
}

// ---------------------------------------------------------------------------------------------
// The data folder

class DataFolder : public ::testing::Test {
  protected:
    void SetUp() override { root = makeTempDir(); }
    void TearDown() override {
        // With an error_code the clean-up cannot throw out of TearDown when something in the
        // folder resists removal.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    LogCapture log;
    std::string root;
};

TEST_F(DataFolder, IsMadeOnTheFirstWriteForTheOwnerOnly) {
    // Neither share nor roomescape exists yet, so the first flush has to create both levels.
    const std::string dir = root + "/share/roomescape";
    FileStorage storage(dir);
    Slot& slot = storage.open("LEVEL1");
    EXPECT_FALSE(fs::exists(dir)) << "opening made the folder";
    slot.set("CFRAME", 1);
    ASSERT_TRUE(slot.flush());

    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: 0700 for the
    // folder, 0600 for the record, so group and others get nothing.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((dir + "/LEVEL1.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(DataFolder, OpeningASlotRemovesTheTemporaryFilesOfItsCutOffWrites) {
    writeFile(root + "/LEVEL1.json", "{\"CFRAME\":2}");
    writeFile(root + "/.LEVEL1.json.tmp-a1B2c3", "{\"CFRAME\":3,\"HI");
    writeFile(root + "/.LEVEL1.json.tmp-zzzzzz", "");
    writeFile(root + "/.LEVEL10.json.tmp-a1B2c3", "{");  // another slot's
    FileStorage storage(root);
    // The value is 2, from the finished record; the 3 in the cut-off temporary file is dropped,
    // not recovered.
    EXPECT_EQ(*storage.open("LEVEL1").get("CFRAME"), Value(2));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    // The slot's name is matched up to its extension, so opening LEVEL1 does not touch the file of
    // LEVEL10, although one name begins with the other.
    EXPECT_EQ(left, (std::vector<std::string>{".LEVEL10.json.tmp-a1B2c3", "LEVEL1.json"}));

    storage.open("LEVEL10");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 1);
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
}

// Without the folder synced after the file is gone, a power cut can bring the old record back.
TEST_F(DataFolder, ClearingASlotSyncsItsFolderOnceTheRecordIsGone) {
    FileStorage storage(root);
    Slot& slot = storage.open("LEVEL1");
    slot.set("CFRAME", 1);
    ASSERT_TRUE(slot.flush());
    // A file descriptor carries no path, so the watch recognises the folder by its device and
    // inode numbers.
    struct stat folder {};
    ASSERT_EQ(stat(root.c_str(), &folder), 0);
    bool synced = false;
    // Set after the flush, so that syncs made while saving the record are not mistaken for those
    // made by clear().
    fsyncWatch = [&](int fd) {
        struct stat st {};
        // Both must hold in the same call: it is this folder that is being synced, and the record
        // is already gone. A sync before the removal would not make the removal durable.
        if (fstat(fd, &st) == 0 && st.st_dev == folder.st_dev && st.st_ino == folder.st_ino &&
            !fs::exists(root + "/LEVEL1.json")) {
            synced = true;
        }
    };
    slot.clear();
    // The watch refers to local variables of this test, so it has to be taken out before they go.
    fsyncWatch = nullptr;
    EXPECT_TRUE(synced);
    EXPECT_TRUE(log.lines.empty()) << joined(log.lines);
}

TEST_F(DataFolder, UnderARegularFileTheGameGoesOnInMemory) {
    writeFile(root + "/file", "x");
    // The path runs through a regular file, so the folder can be neither read nor created.
    FileStorage storage(root + "/file/data");
    Slot& slot = storage.open("LEVEL1");
    EXPECT_EQ(slot.size(), 0u);
    ASSERT_EQ(log.lines.size(), 1u) << "the folder cannot be read";

    slot.set("CFRAME", 2);
    EXPECT_FALSE(slot.flush());
    EXPECT_FALSE(slot.flush());
    EXPECT_FALSE(storage.open("LEVEL2").flush());
    slot.clear();
    // The first open logs one line and the first failed flush another. The repeated flush, the
    // second slot and the clear add none.
    EXPECT_EQ(log.lines.size(), 2u) << "one more for the failed writes\n" << joined(log.lines);
    EXPECT_EQ(*readFile(root + "/file"), "x");
    EXPECT_EQ(Diagnostics::count(), 0u);
}

TEST_F(DataFolder, AFolderWhereTheRecordShouldBeIsAnEmptySlot) {
    // The inner folder keeps LEVEL1.json from being empty, so it can be neither replaced by a file
    // nor removed with a plain delete.
    fs::create_directories(root + "/LEVEL1.json/inside");
    FileStorage storage(root);
    Slot& slot = storage.open("LEVEL1");
    EXPECT_EQ(slot.size(), 0u);
    ASSERT_EQ(log.lines.size(), 1u) << joined(log.lines);
    EXPECT_NE(log.lines[0].find("LEVEL1"), std::string::npos);

    slot.set("CFRAME", 2);
    EXPECT_FALSE(slot.flush());
    EXPECT_FALSE(slot.flush());
    slot.clear();
    // One line for the unreadable record and one for the first failed flush; the second flush and
    // the clear stay quiet.
    EXPECT_EQ(log.lines.size(), 2u) << joined(log.lines);
    EXPECT_TRUE(fs::is_directory(root + "/LEVEL1.json/inside"));
    // The folder itself is the one entry expected, so a failed flush must also remove the
    // temporary file it wrote.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 1) << "temporary file left";
    EXPECT_EQ(Diagnostics::count(), 0u);
}

}  // namespace
