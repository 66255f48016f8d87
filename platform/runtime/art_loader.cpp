#include "platform/runtime/art_loader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>
#include <thread>
#include <tuple>
#include <unordered_map>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/art_clips.h"
#include "platform/runtime/threads.h"

namespace platform {

std::string ArtError::text() const {
    std::vector<std::string> parts;
    if (!file.empty()) parts.push_back(line > 0 ? file + ":" + std::to_string(line) : file);
    if (!clip.empty()) parts.push_back("clip " + clip);
    if (!field.empty()) parts.push_back("field " + field);
    if (!message.empty()) parts.push_back(message);
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += ": ";
        out += p;
    }
    return out;
}

namespace {

using artclips::didYouMean;
using artclips::element;
using artclips::FileArt;
using artclips::inQuotes;
using artclips::kMaxClipDepth;
using artclips::kMaxFileBytes;
using artclips::kMaxParts;
using artclips::member;
using artclips::readFile;
using artclips::tooLargeError;

// ---------------------------------------------------------------------------------------------
// The library

// A child that is a text field, in the lists of child clips.
constexpr std::size_t kNoClip = std::numeric_limits<std::size_t>::max();
// A child whose clip is defined in another file, until the library finds it.
constexpr std::size_t kElsewhere = kNoClip - 1;

// What the library is put together from, besides the clips: worked out on the thread that read
// the file, while it is at hand there, so that the reader goes over a few lists rather than
// over every clip and child again.
struct FileIndex {
    std::vector<std::size_t> nameHashes;  // beside the clips: Library::hashName of each name
    std::vector<std::size_t> shapes;      // beside the clips: how many shapes each has
    // Clip i's children are at firstChild[i] on: the clip each shows, as its place among the
    // file's clips, or kNoClip, or kElsewhere.
    std::vector<std::size_t> firstChild;
    std::vector<std::size_t> childClip;
    // The children of kElsewhere, in the order of the clips and of their children.
    struct Elsewhere {
        std::size_t clip;   // among the file's clips
        std::size_t child;  // among its children
        std::size_t hash;   // of the symbol
        Placement* placement;
    };
    std::vector<Elsewhere> elsewhere;
};

struct ReadArt {
    FileArt art;
    FileIndex index;
};

// On the thread that read the file: children shown by a clip of the same file are linked (once
// the library holds every name once, it would find the very same clip; a name defined twice is
// refused before any of these is used), the others are listed for the library to find.
FileIndex indexFile(FileArt& f) {
    FileIndex x;
    const std::size_t n = f.clips.size();
    std::unordered_map<std::string_view, std::size_t> own;
    own.reserve(n);
    x.nameHashes.reserve(n);
    x.shapes.reserve(n);
    x.firstChild.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        own.try_emplace(f.clips[i]->name, i);
        x.nameHashes.push_back(Library::hashName(f.clips[i]->name));
        x.shapes.push_back(f.clips[i]->shapes.size());
    }
    for (std::size_t i = 0; i < n; ++i) {
        x.firstChild.push_back(x.childClip.size());
        std::vector<Placement>& children = f.clips[i]->children;
        for (std::size_t k = 0; k < children.size(); ++k) {
            Placement& p = children[k];
            if (p.symbol.empty()) {
                x.childClip.push_back(kNoClip);
                continue;
            }
            const auto at = own.find(p.symbol);
            if (at != own.end()) {
                p.def = f.clips[at->second].get();
                x.childClip.push_back(at->second);
            } else {
                x.childClip.push_back(kElsewhere);
                x.elsewhere.push_back({i, k, Library::hashName(p.symbol), &p});
            }
        }
    }
    x.firstChild.push_back(x.childClip.size());
    return x;
}

// Where a symbol was defined, for messages that come after all files are read.
struct Origin {
    const std::string* file = nullptr;  // the name kept by the file's FileArt
    int line = 0;
};

struct Assembly {
    std::unique_ptr<Library> library = std::make_unique<Library>();
    std::vector<ClipDef*> defs;   // in the library's order
    std::vector<Origin> origins;  // beside defs
    std::vector<std::size_t> fileStart;  // each file's first clip among defs
    // As in FileIndex, for the whole library: places among defs.
    std::vector<std::size_t> shapes;
    std::vector<std::size_t> firstChild;
    std::vector<std::size_t> childClip;
};

void addClips(std::vector<ReadArt>& files, Assembly& a) {
    std::size_t count = 0, children = 0;
    for (const ReadArt& f : files) {
        count += f.art.clips.size();
        children += f.index.childClip.size();
    }
    a.library->reserve(count);
    a.defs.reserve(count);
    a.origins.reserve(count);
    a.shapes.reserve(count);
    a.firstChild.reserve(count + 1);
    a.childClip.reserve(children);
    for (ReadArt& f : files) {
        const std::size_t start = a.defs.size();
        a.fileStart.push_back(start);
        for (std::size_t i = 0; i < f.art.clips.size(); ++i) {
            ClipDef& def = *f.art.clips[i];
            const int line = f.art.clipLines[i];
            if (const ClipDef* known = a.library->addUnlessKnown(f.art.clips[i], f.index.nameHashes[i])) {
                const auto at = std::find(a.defs.begin(), a.defs.end(), known) - a.defs.begin();
                const Origin& first = a.origins[static_cast<std::size_t>(at)];
                throw ArtError{f.art.file, line, def.name, "",
                               "is defined again: it is already defined in " + *first.file + ":" +
                                   std::to_string(first.line)};
            }
            a.origins.push_back({&f.art.file, line});
            a.defs.push_back(&def);
            a.shapes.push_back(f.index.shapes[i]);
            a.firstChild.push_back(a.childClip.size() + f.index.firstChild[i]);
        }
        for (const std::size_t c : f.index.childClip) {
            a.childClip.push_back(c == kNoClip || c == kElsewhere ? c : start + c);
        }
    }
    a.firstChild.push_back(a.childClip.size());
}

std::vector<std::string> symbols(const Library& lib) {
    std::vector<std::string> names;
    for (const auto& def : lib.clips()) names.push_back(def->name);
    return names;
}

void setRoot(const std::vector<ReadArt>& files, Assembly& a) {
    const FileArt* owner = nullptr;
    for (const ReadArt& r : files) {
        const FileArt& f = r.art;
        if (!f.root) continue;
        if (owner) {
            throw ArtError{
                f.file, f.rootLine, "", "root",
                "the root is named here and in " + owner->file + ": exactly one file names it"};
        }
        owner = &f;
    }
    if (!owner) {
        throw ArtError{"", 0, "", "root",
                       "no file names the root clip: one file needs \"root\": \"Symbol\""};
    }
    const ClipDef* root = a.library->find(*owner->root);
    if (!root) {
        throw ArtError{owner->file, owner->rootLine, "", "root",
                       "unknown clip " + inQuotes(*owner->root) +
                           didYouMean(*owner->root, symbols(*a.library))};
    }
    a.library->setRoot(root);
}

// The children of clips of other files, in library order: the first unknown is the one
// reported.
void resolveChildren(const std::vector<ReadArt>& files, Assembly& a) {
    const std::size_t none = a.defs.size();
    for (std::size_t f = 0; f < files.size(); ++f) {
        for (const FileIndex::Elsewhere& e : files[f].index.elsewhere) {
            Placement& p = *e.placement;
            const std::size_t target = a.library->indexOf(p.symbol, e.hash);
            const std::size_t clip = a.fileStart[f] + e.clip;
            if (target == none) {
                throw ArtError{*a.origins[clip].file, a.origins[clip].line, a.defs[clip]->name,
                               member(element("children", e.child), "clip"),
                               "unknown clip " + inQuotes(p.symbol) +
                                   didYouMean(p.symbol, symbols(*a.library))};
            }
            p.def = a.defs[target];
            a.childClip[a.firstChild[clip] + e.child] = target;
        }
    }
}

// What a clip brings on stage, found once all its children are known.
struct Reach {
    int depth = 1;           // clips inside clips, itself included
    std::int64_t parts = 1;  // clips, text fields and shapes, itself included
};

// Checks the finished clip against the bounds, given what each of its children brings.
Reach reachOf(const Assembly& a, std::size_t clip, const std::vector<Reach>& reaches) {
    const auto refuse = [&](std::string field, std::string message) {
        throw ArtError{*a.origins[clip].file, a.origins[clip].line, a.defs[clip]->name,
                       std::move(field), std::move(message)};
    };
    const auto tooMany = [] {
        return "brings more than " + std::to_string(kMaxParts) +
               " clips, text fields and shapes on stage (those of all its frames and of its "
               "children counted)";
    };
    Reach r;
    r.parts += static_cast<std::int64_t>(a.shapes[clip]);
    if (r.parts > kMaxParts) refuse("shapes", tooMany());
    const std::size_t first = a.firstChild[clip], count = a.firstChild[clip + 1] - first;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t child = a.childClip[first + k];
        const Reach c = child == kNoClip ? Reach{} : reaches[child];
        // Both stay within their bounds below, so neither sum can overflow.
        r.parts += c.parts;
        if (child != kNoClip) r.depth = std::max(r.depth, c.depth + 1);
        const auto field = [k] { return member(element("children", k), "clip"); };
        if (r.depth > kMaxClipDepth) {
            refuse(field(),
                   "clips inside clips nest more than " + std::to_string(kMaxClipDepth) + " deep");
        }
        if (r.parts > kMaxParts) refuse(field(), tooMany());
    }
    return r;
}

// A clip that contains itself, directly or through others, would be created without end; one
// nested too deep or bringing too much on stage, at a cost without bound. The walk keeps its own
// stack, whatever the art, and goes over the lists of the assembly only.
void checkClipTree(const Assembly& a) {
    enum class Mark { New, Open, Done };
    const std::size_t n = a.defs.size();
    std::vector<Mark> marks(n, Mark::New);
    std::vector<Reach> reaches(n);
    struct Visit {
        std::size_t clip;
        std::size_t child;  // the next child to look into
    };
    std::vector<Visit> stack;
    for (std::size_t start = 0; start < n; ++start) {
        if (marks[start] != Mark::New) continue;
        stack.assign(1, {start, 0});
        marks[start] = Mark::Open;
        while (!stack.empty()) {
            const Visit at = stack.back();
            const std::size_t first = a.firstChild[at.clip];
            if (at.child == a.firstChild[at.clip + 1] - first) {
                reaches[at.clip] = reachOf(a, at.clip, reaches);
                marks[at.clip] = Mark::Done;
                stack.pop_back();
                continue;
            }
            ++stack.back().child;
            const std::size_t target = a.childClip[first + at.child];
            if (target == kNoClip || marks[target] == Mark::Done) continue;
            if (marks[target] == Mark::New) {
                marks[target] = Mark::Open;
                stack.push_back({target, 0});
                continue;
            }
            std::string chain;
            auto it = std::find_if(stack.begin(), stack.end(),
                                   [&](const Visit& v) { return v.clip == target; });
            for (; it != stack.end(); ++it) chain += a.defs[it->clip]->name + " > ";
            chain += a.defs[target]->name;
            throw ArtError{*a.origins[at.clip].file, a.origins[at.clip].line, a.defs[at.clip]->name,
                           member(element("children", at.child), "clip"),
                           "clips that contain each other would be made without end: " + chain};
        }
    }
}

void readFileText(const std::filesystem::path& path, std::string& text);

// A file's text, or the file to read it from.
struct Source {
    std::string name;
    std::string_view text;
    const std::filesystem::path* path = nullptr;
    std::uintmax_t bytes = 0;  // about how large it is, to start on the large ones first
};

// An art file of a folder, with about how large it is.
struct Listed {
    std::filesystem::path path;
    std::uintmax_t bytes = 0;
};

std::vector<Listed> listArtFiles(const std::filesystem::path& dir);

// Each file is read and checked on its own, so the files are read side by side: the art of every
// level is still checked before anything plays, and starting does not take longer for each level
// added. The fault reported is the one the files would give read one after another: a folder that
// cannot be listed, then a file that cannot be read, then the first fault in file order.
class Reading {
  public:
    explicit Reading(std::vector<Source> sources) : sources_(std::move(sources)) { plan(); }
    // The folder is listed by the first of the reading threads to come to the work: the helpers
    // are started before it is looked at, and listing it overlaps their starting.
    explicit Reading(std::filesystem::path folder, std::function<void()> alongside = {})
        : folder_(std::move(folder)), alongside_(std::move(alongside)), stage_(kUnlisted) {}

    std::vector<ReadArt> run() {
        // Small files are not worth a thread, and past a few helpers a new process spends more
        // on the memory each thread sets up than the parse gains. A folder not listed yet is
        // taken to be worth them all.
        constexpr std::size_t kBytesPerHelper = 32 << 10;
        constexpr std::size_t kHelpers = 7;
        std::size_t helpers = std::min<std::size_t>(
            kHelpers, std::max(1u, std::thread::hardware_concurrency()) - 1);
        if (stage_.load(std::memory_order_relaxed) == kListed) {
            std::uintmax_t bytes = 0;
            for (const Source& s : sources_) bytes += s.bytes;
            helpers = std::min<std::size_t>(
                {helpers, sources_.empty() ? 0 : sources_.size() - 1, bytes / kBytesPerHelper});
        }
        shareWork(helpers, [this]() noexcept { work(); });
        if (listFault_) std::rethrow_exception(listFault_);
        for (const std::exception_ptr& e : unread_) {
            if (e) std::rethrow_exception(e);
        }
        std::vector<ReadArt> files;
        files.reserve(sources_.size());
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            if (faults_[i]) std::rethrow_exception(faults_[i]);
            files.push_back(std::move(*read_[i]));
        }
        return files;
    }

  private:
    static constexpr int kUnlisted = 0, kListing = 1, kListed = 2, kUnlistable = 3;

    // The largest first, so that no large file is left to start last.
    void plan() {
        const std::size_t n = sources_.size();
        read_.resize(n);
        unread_.resize(n);
        faults_.resize(n);
        order_.resize(n);
        for (std::size_t i = 0; i < n; ++i) order_[i] = i;
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return sources_[a].bytes > sources_[b].bytes;
        });
    }

    // True once there are files to read: the first thread here lists them, the others wait.
    bool listed() noexcept {
        int stage = stage_.load(std::memory_order_acquire);
        if (stage == kUnlisted && stage_.compare_exchange_strong(stage, kListing)) {
            try {
                listed_ = listArtFiles(folder_);
                sources_.reserve(listed_.size());
                for (const Listed& f : listed_) {
                    sources_.push_back({f.path.string(), {}, &f.path, f.bytes});
                }
                plan();
                stage = kListed;
            } catch (...) {
                listFault_ = std::current_exception();
                stage = kUnlistable;
            }
            stage_.store(stage, std::memory_order_release);
        }
        // The next thread here, rather than wait, does the caller's work that goes alongside.
        if (stage == kListing && alongside_ && !alongsideTaken_.exchange(true)) {
            alongside_();
            stage = stage_.load(std::memory_order_acquire);
        }
        while (stage == kListing || stage == kUnlisted) {
            std::this_thread::yield();
            stage = stage_.load(std::memory_order_acquire);
        }
        return stage == kListed;
    }

    void work() noexcept {
        const bool toRead = listed();
        // No other thread came while the folder was listed.
        if (alongside_ && !alongsideTaken_.exchange(true)) alongside_();
        if (!toRead) return;
        artjson::JsonDocument doc;
        std::string text;
        for (std::size_t k; (k = next_++) < sources_.size();) {
            const std::size_t i = order_[k];
            std::string_view view = sources_[i].text;
            if (sources_[i].path) {
                try {
                    readFileText(*sources_[i].path, text);
                    view = text;
                } catch (...) {
                    unread_[i] = std::current_exception();
                    continue;
                }
            }
            try {
                FileArt art = readFile(sources_[i].name, view, doc);
                FileIndex index = indexFile(art);
                read_[i] = ReadArt{std::move(art), std::move(index)};
            } catch (...) {
                faults_[i] = std::current_exception();
            }
        }
    }

    std::filesystem::path folder_;
    std::function<void()> alongside_;
    std::atomic<bool> alongsideTaken_{false};
    std::vector<Listed> listed_;
    std::vector<Source> sources_;
    std::exception_ptr listFault_;
    std::atomic<int> stage_{kListed};
    std::vector<std::size_t> order_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::optional<ReadArt>> read_;
    std::vector<std::exception_ptr> unread_, faults_;
};

std::unique_ptr<Library> assemble(Reading reading) {
    std::vector<ReadArt> files = reading.run();
    Assembly a;
    addClips(files, a);
    setRoot(files, a);
    resolveChildren(files, a);
    checkClipTree(a);
    return std::move(a.library);
}

// Whatever happens inside, the caller gets a library or an error, never an exception.
template <class Load>
ArtLoad guarded(Load load) {
    ArtLoad out;
    try {
        out.library = load();
    } catch (const ArtError& e) {
        out.error = e;
    } catch (const std::exception& e) {
        out.error =
            ArtError{"", 0, "", "", std::string("the art could not be loaded: ") + e.what()};
    } catch (...) {
        out.error = ArtError{"", 0, "", "", "the art could not be loaded"};
    }
    if (out.error) out.library.reset();
    return out;
}

// Into `text`, whose room is kept from file to file: one open, one status and, for a file that
// does not grow meanwhile, one read.
void readFileText(const std::filesystem::path& path, std::string& text) {
    const auto notAFile = [&] {
        return ArtError{path.string(), 0, "", "", "is not a file that can be read"};
    };
    const auto unreadable = [&] { return ArtError{path.string(), 0, "", "", "cannot be read"}; };
    // Not blocking: a pipe or a device named like art is refused, not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // The fault as the checks give it in their order: what it is, its size, then the open.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) throw notAFile();
        const auto bytes = std::filesystem::file_size(path, ec);
        if (!ec && bytes > kMaxFileBytes) throw tooLargeError(path.string(), bytes);
        throw unreadable();
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) throw notAFile();
    // Refused unread: a huge file would cost its size in memory before any check.
    const auto bytes = static_cast<std::uintmax_t>(status.st_size);
    if (bytes > kMaxFileBytes) throw tooLargeError(path.string(), bytes);
    // The size is a guess that saves copies: a file that grows meanwhile is still read whole, up
    // to one byte past the bound so that the check after sees it.
    text.resize(static_cast<std::size_t>(bytes) + 1);
    std::size_t got = 0;
    for (;;) {
        const std::size_t asked = text.size() - got;
        const ssize_t n = ::read(fd, text.data() + got, asked);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw unreadable();
        }
        got += static_cast<std::size_t>(n);
        // A regular file gives less than asked only at its end.
        if (static_cast<std::size_t>(n) < asked || got > kMaxFileBytes) break;
        text.resize(std::min<std::size_t>(text.size() * 2, kMaxFileBytes + 1));
    }
    text.resize(got);
}

// The .json files of the folder (those that are, or lead to, regular files), in name order. Each
// is looked at once, by its name in the folder: its kind and its size in one call.
std::vector<Listed> listArtFiles(const std::filesystem::path& dir) {
    const auto cannotList = [&](int error) {
        return ArtError{dir.string(), 0, "", "",
                        "cannot list the folder: " +
                            std::error_code(error, std::system_category()).message()};
    };
    DIR* const folder = ::opendir(dir.c_str());
    if (!folder) throw cannotList(errno);
    struct Closer {
        DIR* folder;
        ~Closer() { ::closedir(folder); }
    } closer{folder};
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(folder);
        if (!e) {
            if (errno != 0) throw cannotList(errno);
            break;
        }
        // "x.json", not ".json" alone: a dot file has no extension.
        const std::string_view name = e->d_name;
        if (name.size() > 5 && name.ends_with(".json")) names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<Listed> files;
    files.reserve(names.size());
    for (const std::string& name : names) {
        struct stat status {};
        if (::fstatat(::dirfd(folder), name.c_str(), &status, 0) != 0) continue;
        if (!S_ISREG(status.st_mode)) continue;
        files.push_back({dir / name, static_cast<std::uintmax_t>(status.st_size)});
    }
    if (files.empty()) throw ArtError{dir.string(), 0, "", "", "holds no .json art files"};
    return files;
}

std::unique_ptr<Library> loadFiles(const std::vector<std::filesystem::path>& paths) {
    std::vector<Source> sources;
    sources.reserve(paths.size());
    for (const auto& path : paths) {
        std::error_code ec;
        const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
        sources.push_back({path.string(), {}, &path, ec ? 0 : bytes});
    }
    return assemble(Reading(std::move(sources)));
}

// Texts already in memory, as if they were files.
std::vector<Source> textSources(const std::vector<std::pair<std::string, std::string_view>>& texts) {
    std::vector<Source> sources;
    sources.reserve(texts.size());
    for (const auto& [name, text] : texts) sources.push_back({name, text, nullptr, text.size()});
    return sources;
}

}  // namespace

ArtLoad loadArt(const std::filesystem::path& dir, const std::function<void()>& alongside) {
    return guarded([&] { return assemble(Reading(dir, alongside)); });
}

ArtLoad loadArtFiles(const std::vector<std::filesystem::path>& files) {
    return guarded([&] { return loadFiles(files); });
}

ArtLoad parseArt(std::string_view text, const std::string& fileName) {
    return guarded([&] { return assemble(Reading(textSources({{fileName, text}}))); });
}

ArtLoad parseArtTexts(const std::vector<std::pair<std::string, std::string>>& files) {
    return guarded([&] {
        std::vector<Source> sources =
            textSources(std::vector<std::pair<std::string, std::string_view>>(files.begin(), files.end()));
        std::stable_sort(sources.begin(), sources.end(),
                         [](const Source& a, const Source& b) { return a.name < b.name; });
        return assemble(Reading(std::move(sources)));
    });
}

}  // namespace platform
