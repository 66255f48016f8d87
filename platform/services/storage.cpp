#include "platform/services/storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/runtime/diagnostics.h"

namespace platform {

namespace {

using Json = nlohmann::json;
using Record = std::map<std::string, Value, std::less<>>;

// Far deeper than any save table (rows of rows); it keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;

bool isSlotName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

Json toJson(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return v.asBool();
        case Value::Kind::Int:
            return v.asInt();
        case Value::Kind::Real:
            return v.asReal();
        case Value::Kind::Text:
            return v.asText();
        case Value::Kind::List: {
            Json list = Json::array();
            for (const Value& e : v.asList()) list.push_back(toJson(e));
            return list;
        }
    }
    return nullptr;
}

std::optional<Value> fromJson(const Json& j, int depth, std::string& error);

std::optional<Value> listFromJson(const Json& j, int depth, std::string& error) {
    if (depth >= kMaxDepth) {
        error = "lists nested too deep";
        return std::nullopt;
    }
    Value::List list;
    list.reserve(j.size());
    for (const Json& e : j) {
        std::optional<Value> v = fromJson(e, depth + 1, error);
        if (!v) return std::nullopt;
        list.push_back(std::move(*v));
    }
    return Value(std::move(list));
}

std::optional<Value> fromJson(const Json& j, int depth, std::string& error) {
    switch (j.type()) {
        case Json::value_t::null:
            return Value();
        case Json::value_t::boolean:
            return Value(j.get<bool>());
        case Json::value_t::number_integer:
            return Value(j.get<std::int64_t>());
        case Json::value_t::number_unsigned: {
            // Past the 64-bit signed range a whole number is read as a real, as the JSON
            // reader itself does for numbers too large for any integer.
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(INT64_MAX)) return Value(static_cast<double>(u));
            return Value(static_cast<std::int64_t>(u));
        }
        case Json::value_t::number_float:
            return Value(j.get<double>());
        case Json::value_t::string:
            return Value(j.get<std::string>());
        case Json::value_t::array:
            return listFromJson(j, depth, error);
        default:
            error = "an object is not a value";
            return std::nullopt;
    }
}

// The JSON reader takes a NUL byte for the end of its input and would ignore whatever follows;
// no JSON text holds one, so any NUL is refused before the reader sees the text.
bool holdsNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

// The name a record kept aside takes: the first is NAME.bad, later ones NAME.bad-2, NAME.bad-3...
// so that no record kept aside replaces another, up to a bound past which the newest takes the
// last name.
constexpr int kMaxKeptAside = 100;
std::string keptAsideName(const std::string& name, int n) {
    return n == 1 ? name + ".bad" : name + ".bad-" + std::to_string(n);
}

// The reader's message without its "[json.exception...] " tag.
std::string readerMessage(const std::exception& e) {
    std::string what = e.what();
    const auto tagEnd = what.find("] ");
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

}  // namespace

std::optional<Value> Storage::parseValue(std::string_view text, std::string* error) {
    std::string why;
    if (holdsNul(text)) {
        if (error) *error = "a NUL byte in the text";
        return std::nullopt;
    }
    try {
        const Json j = Json::parse(text.begin(), text.end());
        std::optional<Value> v = fromJson(j, 0, why);
        if (!v && error) *error = why;
        return v;
    } catch (const std::exception& e) {
        if (error) *error = readerMessage(e);
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------------------------
// Slot

std::size_t Slot::size() const {
    return values_.empty() ? 0 : Storage::serialise(values_).size();
}

const Value* Slot::get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Slot::set(std::string_view key, Value v) {
    values_.insert_or_assign(std::string(key), std::move(v));
}

std::vector<std::string> Slot::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& kv : values_) out.push_back(kv.first);
    return out;
}

bool Slot::flush() {
    if (!storable_) return false;
    const bool ok = owner_->write(name_, Storage::serialise(values_));
    if (!ok) owner_->reportWriteFailure(name_);
    return ok;
}

void Slot::clear() {
    values_.clear();
    if (storable_) owner_->erase(name_);
}

void Slot::setAside(std::string_view reason) {
    if (storable_) owner_->keepAside(name_);
    values_.clear();
    Diagnostics::reportSetAside("storage: slot " + name_ + " set aside, it starts empty: " +
                                std::string(reason));
}

// ---------------------------------------------------------------------------------------------
// Storage

Storage::~Storage() = default;

Slot& Storage::open(std::string_view name) {
    if (auto it = slots_.find(name); it != slots_.end()) return *it->second;
    std::unique_ptr<Slot> slot(new Slot(this, std::string(name)));
    if (isSlotName(name)) {
        load(*slot);
    } else {
        // Only plain names reach the backend, so no name can point outside the data folder.
        slot->storable_ = false;
        Diagnostics::report(
            "storage: slot name \"" + std::string(name) +
            "\" is not letters, digits, '_' and '-'; the slot lives in memory only");
    }
    return *slots_.emplace(std::string(name), std::move(slot)).first->second;
}

void Storage::load(Slot& slot) {
    const std::optional<std::string> text = read(slot.name_);
    if (!text) return;
    std::string error;
    std::optional<Record> record = parse(*text, &error);
    if (!record) {
        slot.setAside(error);
        return;
    }
    slot.values_ = std::move(*record);
}

void Storage::reportWriteFailure(const std::string& slot) {
    if (reportedWriteFailure_) return;
    reportedWriteFailure_ = true;
    std::string line = "storage: slot " + slot + " could not be saved";
    if (!writeFailure_.empty()) line += " (" + writeFailure_ + ")";
    line += "; the stored record is unchanged, play goes on, and later failures are not reported";
    log(line);
}

std::string Storage::serialise(const Record& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[key] = toJson(value);
    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Record> Storage::parse(std::string_view text, std::string* error) {
    std::string problem;
    std::optional<Record> record;
    if (text.empty()) {
        problem = "the stored text is empty";
    } else if (text.size() > kMaxRecordBytes) {
        // Far beyond any record the game writes, and costly to read: refused unread.
        problem = "the stored text is over " + std::to_string(kMaxRecordBytes) + " bytes";
    } else if (holdsNul(text)) {
        problem = "the stored text holds a NUL byte";
    } else {
        try {
            const Json j = Json::parse(text.begin(), text.end());
            if (!j.is_object()) {
                problem = "the stored text is not an object of values";
            } else {
                record.emplace();
                for (const auto& [key, value] : j.items()) {
                    std::optional<Value> v = fromJson(value, 0, problem);
                    if (!v) {
                        problem = "key " + key + ": " + problem;
                        record.reset();
                        break;
                    }
                    record->emplace(key, std::move(*v));
                }
            }
        } catch (const Json::exception& e) {
            problem = readerMessage(e);
        }
    }
    if (!record && error) *error = problem;
    return record;
}

// ---------------------------------------------------------------------------------------------
// MemoryStorage

std::optional<std::string> MemoryStorage::read(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

bool MemoryStorage::write(const std::string& name, const std::string& text) {
    if (failWrites) {
        noteWriteFailure("writes are failing");
        return false;
    }
    files[name] = text;
    return true;
}

void MemoryStorage::erase(const std::string& name) {
    files.erase(name);
}

void MemoryStorage::keepAside(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return;
    int n = 1;
    while (n < kMaxKeptAside && files.count(keptAsideName(name, n))) ++n;
    files[keptAsideName(name, n)] = std::move(it->second);
    files.erase(name);
}

// ---------------------------------------------------------------------------------------------
// FileStorage

namespace {

std::string failed(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

std::string normalisedDir(std::string dir) {
    if (dir.empty()) return ".";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string fileOf(const std::string& dir, const std::string& name, const char* suffix) {
    return dir + "/" + name + suffix;
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, for callers that must know whether the close succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Makes the folder and its missing parents; returns what went wrong, empty when it is there.
std::string makeFolder(const std::string& dir) {
    for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        const std::string part = dir.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return failed("cannot create folder " + part);
        }
        if (slash == std::string::npos) break;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return failed("cannot reach folder " + dir);
    if (!S_ISDIR(st.st_mode)) return dir + " is not a folder";
    return {};
}

std::string writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed("cannot write");
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return failed("cannot sync");
    return {};
}

std::string syncFolder(const std::string& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return failed("cannot open folder " + dir);
    // Some file systems cannot sync a folder at all; the rename is then as safe as they allow.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return failed("cannot sync folder " + dir);
    return {};
}

// The temporary files of slot NAME: DIR/.NAME.json.tmp-XXXXXX.
std::string temporaryPrefix(const std::string& name) {
    return "." + name + ".json.tmp-";
}

// A temporary file is left only by a write cut off before its rename, so the record it was to
// replace is still whole and the file is of no use. Removing one may fail (a read-only folder):
// it then stays, harmless, as it was.
void removeTemporaries(const std::string& dir, const std::string& name) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        ::close(fd);
        return;
    }
    const std::string prefix = temporaryPrefix(name);
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(folder)) {
        const std::string_view entry(e->d_name);
        if (entry.size() > prefix.size() && entry.substr(0, prefix.size()) == prefix) {
            stale.emplace_back(entry);
        }
    }
    // Not a folder of that name: unlinkat without AT_REMOVEDIR refuses one.
    for (const std::string& entry : stale) ::unlinkat(::dirfd(folder), entry.c_str(), 0);
    ::closedir(folder);
}

// Writes DIR/NAME.json whole through a synced temporary file; returns what went wrong.
std::string replaceFile(const std::string& dir, const std::string& name, const std::string& text) {
    if (std::string problem = makeFolder(dir); !problem.empty()) return problem;
    std::string temp = dir + "/" + temporaryPrefix(name) + "XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));  // made with mode 0600
    if (fd.get() < 0) return failed("cannot create a file in " + dir);
    std::string problem = writeAll(fd.get(), text);
    if (!fd.close() && problem.empty()) problem = failed("cannot close " + temp);
    const std::string target = fileOf(dir, name, ".json");
    if (problem.empty() && ::rename(temp.c_str(), target.c_str()) != 0) {
        problem = failed("cannot replace " + target);
    }
    if (!problem.empty()) {
        ::unlink(temp.c_str());
        return problem;
    }
    return syncFolder(dir);
}

}  // namespace

FileStorage::FileStorage(std::string dir) : dir_(normalisedDir(std::move(dir))) {}

void FileStorage::reportOnce(const std::string& what) {
    if (reported_) return;
    reported_ = true;
    log("storage: " + what + "; play goes on with what is in memory");
}

std::optional<std::string> FileStorage::read(const std::string& name) {
    removeTemporaries(dir_, name);
    const std::string path = fileOf(dir_, name, ".json");
    // Non-blocking, so that something other than a file in its place cannot hang the game.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        // No file (or no folder yet) is simply an empty slot.
        if (errno != ENOENT) reportOnce(failed("cannot read " + path));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        reportOnce(path + " is not a file, the slot starts empty");
        return std::nullopt;
    }
    std::string text;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reportOnce(failed("cannot read " + path));
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // One byte past the bound is enough for the record to be refused; the rest is not read.
        if (text.size() > kMaxRecordBytes) break;
    }
    return text;
}

bool FileStorage::write(const std::string& name, const std::string& text) {
    const std::string problem = replaceFile(dir_, name, text);
    if (problem.empty()) return true;
    noteWriteFailure(problem);
    return false;
}

void FileStorage::erase(const std::string& name) {
    const std::string path = fileOf(dir_, name, ".json");
    if (::unlink(path.c_str()) != 0) {
        if (errno != ENOENT) reportOnce(failed("cannot remove " + path));
        return;
    }
    // Until the folder is synced, a power cut can bring the removed record back.
    if (std::string problem = syncFolder(dir_); !problem.empty()) reportOnce(problem);
}

void FileStorage::keepAside(const std::string& name) {
    const std::string from = fileOf(dir_, name, ".json");
    auto moveAside = [&](const std::string& to) {
        if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
            reportOnce(failed("cannot keep " + from + " aside as " + to));
        }
    };
    for (int n = 1; n < kMaxKeptAside; ++n) {
        const std::string to = fileOf(dir_, keptAsideName(name, n), ".json");
        // A hard link never replaces what is there, whoever else keeps a record aside now.
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) != 0) reportOnce(failed("cannot remove " + from));
            return;
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return;  // nothing stored
        // A folder without hard links: the first free name is taken by a rename.
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) continue;
        moveAside(to);
        return;
    }
    moveAside(fileOf(dir_, keptAsideName(name, kMaxKeptAside), ".json"));
}

}  // namespace platform
