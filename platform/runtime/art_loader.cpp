#include "platform/runtime/art_loader.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <tuple>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/art_clips.h"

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

// Where a symbol was defined, for messages that come after all files are read.
struct Origin {
    const std::string* file = nullptr;  // the name kept by the file's FileArt
    int line = 0;
};

struct Assembly {
    std::unique_ptr<Library> library = std::make_unique<Library>();
    std::vector<ClipDef*> defs;   // in the library's order
    std::vector<Origin> origins;  // beside defs
};

void addClips(std::vector<FileArt>& files, Assembly& a) {
    std::size_t count = 0;
    for (const FileArt& f : files) count += f.clips.size();
    a.library->reserve(count);
    a.defs.reserve(count);
    a.origins.reserve(count);
    for (FileArt& f : files) {
        for (std::size_t i = 0; i < f.clips.size(); ++i) {
            ClipDef& def = *f.clips[i];
            const int line = f.clipLines[i];
            if (const ClipDef* known = a.library->addUnlessKnown(f.clips[i])) {
                const auto at = std::find(a.defs.begin(), a.defs.end(), known) - a.defs.begin();
                const Origin& first = a.origins[static_cast<std::size_t>(at)];
                throw ArtError{f.file, line, def.name, "",
                               "is defined again: it is already defined in " + *first.file + ":" +
                                   std::to_string(first.line)};
            }
            a.origins.push_back({&f.file, line});
            a.defs.push_back(&def);
        }
    }
}

std::vector<std::string> symbols(const Library& lib) {
    std::vector<std::string> names;
    for (const auto& def : lib.clips()) names.push_back(def->name);
    return names;
}

void setRoot(const std::vector<FileArt>& files, Assembly& a) {
    const FileArt* owner = nullptr;
    for (const FileArt& f : files) {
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

// On the thread that read the file: children shown by a clip of the same file. Once the library
// holds every name once, the library would find the very same clip, so the main thread has only
// the children of other files left to look up; a name defined twice is refused before any of
// these is used.
void resolveWithinFile(FileArt& f) {
    std::unordered_map<std::string_view, const ClipDef*> own;
    own.reserve(f.clips.size());
    for (const auto& def : f.clips) own.try_emplace(def->name, def.get());
    for (const auto& def : f.clips) {
        for (Placement& p : def->children) {
            if (p.symbol.empty()) continue;
            const auto at = own.find(p.symbol);
            if (at != own.end()) p.def = at->second;
        }
    }
}

void resolveChildren(Assembly& a) {
    for (std::size_t i = 0; i < a.defs.size(); ++i) {
        std::vector<Placement>& children = a.defs[i]->children;
        for (std::size_t k = 0; k < children.size(); ++k) {
            Placement& p = children[k];
            if (p.symbol.empty() || p.def) continue;
            p.def = a.library->find(p.symbol);
            if (p.def) continue;
            throw ArtError{
                *a.origins[i].file, a.origins[i].line, a.defs[i]->name,
                member(element("children", k), "clip"),
                "unknown clip " + inQuotes(p.symbol) + didYouMean(p.symbol, symbols(*a.library))};
        }
    }
}

// A child that is a text field, in the lists of child indices.
constexpr std::size_t kNoClip = std::numeric_limits<std::size_t>::max();

// What a clip brings on stage, found once all its children are known.
struct Reach {
    int depth = 1;           // clips inside clips, itself included
    std::int64_t parts = 1;  // clips, text fields and shapes, itself included
};

// Checks the finished clip against the bounds, given what each of its children brings.
Reach reachOf(const Assembly& a, std::size_t clip, const std::size_t* childAt,
              const std::vector<Reach>& reaches) {
    const ClipDef& def = *a.defs[clip];
    const auto refuse = [&](std::string field, std::string message) {
        throw ArtError{*a.origins[clip].file, a.origins[clip].line, def.name, std::move(field),
                       std::move(message)};
    };
    const auto tooMany = [] {
        return "brings more than " + std::to_string(kMaxParts) +
               " clips, text fields and shapes on stage (those of all its frames and of its "
               "children counted)";
    };
    Reach r;
    r.parts += static_cast<std::int64_t>(def.shapes.size());
    if (r.parts > kMaxParts) refuse("shapes", tooMany());
    for (std::size_t k = 0; k < def.children.size(); ++k) {
        const std::size_t child = childAt[k];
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
// stack, whatever the art.
void checkClipTree(const Assembly& a) {
    std::unordered_map<const ClipDef*, std::size_t> indexOf;
    indexOf.reserve(a.defs.size());
    for (std::size_t i = 0; i < a.defs.size(); ++i) indexOf[a.defs[i]] = i;
    // Each child's clip looked up once, for the walk and for the bounds alike: clip i's children
    // are at firstChild[i] on.
    std::vector<std::size_t> firstChild(a.defs.size() + 1, 0);
    for (std::size_t i = 0; i < a.defs.size(); ++i) {
        firstChild[i + 1] = firstChild[i] + a.defs[i]->children.size();
    }
    std::vector<std::size_t> childAt(firstChild.back(), kNoClip);
    for (std::size_t i = 0; i < a.defs.size(); ++i) {
        const std::vector<Placement>& children = a.defs[i]->children;
        for (std::size_t k = 0; k < children.size(); ++k) {
            const auto target = indexOf.find(children[k].def);
            if (target != indexOf.end()) childAt[firstChild[i] + k] = target->second;
        }
    }
    enum class Mark { New, Open, Done };
    std::vector<Mark> marks(a.defs.size(), Mark::New);
    std::vector<Reach> reaches(a.defs.size());
    struct Visit {
        std::size_t clip;
        std::size_t child;  // the next child to look into
    };
    for (std::size_t start = 0; start < a.defs.size(); ++start) {
        if (marks[start] != Mark::New) continue;
        std::vector<Visit> stack{{start, 0}};
        marks[start] = Mark::Open;
        while (!stack.empty()) {
            const Visit at = stack.back();
            const std::vector<Placement>& children = a.defs[at.clip]->children;
            if (at.child == children.size()) {
                reaches[at.clip] =
                    reachOf(a, at.clip, childAt.data() + firstChild[at.clip], reaches);
                marks[at.clip] = Mark::Done;
                stack.pop_back();
                continue;
            }
            ++stack.back().child;
            const std::size_t target = childAt[firstChild[at.clip] + at.child];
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

// The threads that help read the files. A thread takes a while to end once its work is done, so
// the reader waits for the work only, and the threads are joined once the library is put
// together.
struct Helpers {
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<std::size_t> done{0};  // the threads whose work is done

    // The helpers end their work at about the time the reader ends its own, so it looks for
    // that a while before it sleeps: waking a sleeping thread took up to most of a millisecond.
    void awaitWork() {
        constexpr auto kLookFor = std::chrono::milliseconds(3);
        const auto until = std::chrono::steady_clock::now() + kLookFor;
        while (done.load(std::memory_order_acquire) != threads.size()) {
            if (std::chrono::steady_clock::now() > until) {
                std::unique_lock<std::mutex> lock(mutex);
                finished.wait(lock, [&] { return done.load() == threads.size(); });
                return;
            }
            std::this_thread::yield();
        }
    }

    Helpers() = default;
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;
    ~Helpers() {
        for (std::thread& t : threads) t.join();
    }
};

// Each file is read and checked on its own, so the files are read side by side: the art of every
// level is still checked before anything plays, and starting does not take longer for each level
// added. The fault reported is the one the files would give read one after another: a file that
// cannot be read first, then the first fault in file order.
std::vector<FileArt> readFiles(const std::vector<Source>& sources, Helpers& helping) {
    const std::size_t n = sources.size();
    std::vector<std::optional<FileArt>> read(n);
    std::vector<std::exception_ptr> unread(n), faults(n);
    // The largest first, so that no large file is left to start last.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sources[a].bytes > sources[b].bytes;
    });
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        artjson::JsonDocument doc;
        std::string text;
        for (std::size_t k; (k = next++) < n;) {
            const std::size_t i = order[k];
            std::string_view view = sources[i].text;
            if (sources[i].path) {
                try {
                    readFileText(*sources[i].path, text);
                    view = text;
                } catch (...) {
                    unread[i] = std::current_exception();
                    continue;
                }
            }
            try {
                read[i] = readFile(sources[i].name, view, doc);
                resolveWithinFile(*read[i]);
            } catch (...) {
                faults[i] = std::current_exception();
            }
        }
    };
    // Small files are not worth a thread, and past a few helpers a new process spends more on
    // the memory each thread sets up than the parse gains.
    constexpr std::size_t kBytesPerHelper = 32 << 10;
    constexpr std::size_t kMostHelpers = 7;
    std::uintmax_t bytes = 0;
    for (const Source& s : sources) bytes += s.bytes;
    const std::size_t helpers = std::min<std::size_t>(
        {n > 0 ? n - 1 : 0, bytes / kBytesPerHelper, kMostHelpers,
         std::max(1u, std::thread::hardware_concurrency()) - 1});
    // Past its work a helper touches nothing of this call's: only `helping`, which outlives it.
    const auto help = [&work, &helping] {
        work();
        {
            const std::lock_guard<std::mutex> lock(helping.mutex);
            helping.done.fetch_add(1, std::memory_order_release);
        }
        helping.finished.notify_one();
    };
    {
        // However this block is left, the helpers' work is done before what they use is gone.
        struct AwaitWork {
            Helpers& helping;
            ~AwaitWork() { helping.awaitWork(); }
        } await{helping};
        helping.threads.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i) {
            try {
                helping.threads.emplace_back(help);
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the ones there are do the rest
            }
        }
        work();
    }
    for (const std::exception_ptr& e : unread) {
        if (e) std::rethrow_exception(e);
    }
    std::vector<FileArt> files;
    files.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (faults[i]) std::rethrow_exception(faults[i]);
        files.push_back(std::move(*read[i]));
    }
    return files;
}

std::unique_ptr<Library> assemble(const std::vector<Source>& sources) {
    Helpers helping;  // joined last, once all else is done
    std::vector<FileArt> files = readFiles(sources, helping);
    Assembly a;
    addClips(files, a);
    setRoot(files, a);
    resolveChildren(a);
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

std::vector<std::filesystem::path> listArtFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->path().extension() == ".json" && it->is_regular_file(typeEc)) {
            files.push_back(it->path());
        }
    }
    if (ec) throw ArtError{dir.string(), 0, "", "", "cannot list the folder: " + ec.message()};
    if (files.empty()) throw ArtError{dir.string(), 0, "", "", "holds no .json art files"};
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

std::unique_ptr<Library> loadFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<Source> sources;
    sources.reserve(files.size());
    for (const auto& path : files) {
        std::error_code ec;
        const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
        sources.push_back({path.string(), {}, &path, ec ? 0 : bytes});
    }
    return assemble(sources);
}

// Texts already in memory, as if they were files.
std::vector<Source> textSources(const std::vector<std::pair<std::string, std::string_view>>& texts) {
    std::vector<Source> sources;
    sources.reserve(texts.size());
    for (const auto& [name, text] : texts) sources.push_back({name, text, nullptr, text.size()});
    return sources;
}

}  // namespace

ArtLoad loadArt(const std::filesystem::path& dir) {
    return guarded([&] { return loadFiles(listArtFiles(dir)); });
}

ArtLoad loadArtFiles(const std::vector<std::filesystem::path>& files) {
    return guarded([&] { return loadFiles(files); });
}

ArtLoad parseArt(std::string_view text, const std::string& fileName) {
    return guarded([&] { return assemble(textSources({{fileName, text}})); });
}

ArtLoad parseArtTexts(const std::vector<std::pair<std::string, std::string>>& files) {
    return guarded([&] {
        std::vector<Source> sources =
            textSources(std::vector<std::pair<std::string, std::string_view>>(files.begin(), files.end()));
        std::stable_sort(sources.begin(), sources.end(),
                         [](const Source& a, const Source& b) { return a.name < b.name; });
        return assemble(sources);
    });
}

}  // namespace platform
