#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/game.h"
#include "app/replay/monkey.h"
#include "app/replay/runner.h"
#include "app/replay/script.h"
#include "app/replay/session.h"
#include "platform/runtime/art_loader.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace replay {

namespace {

constexpr const char* kUsage =
    "usage: roomescape-replay [--data-dir DIR] [--ads absent|unserved|empty|filled]\n"
    "                         [--network up|down] [--screenshots DIR] [--art DIR] SCRIPT...\n"
    "       roomescape-replay [--data-dir DIR] [--art DIR] --monkey EVENTS [--seed N] [--level "
    "K]\n"
    "                         [SCRIPT...]\n";

int usageError(const std::string& what) {
    std::cerr << "roomescape-replay: " << what << '\n' << kUsage;
    return 2;
}

bool parseCount(const char* s, long long min, long long* out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s, &end, 10);
    if (errno || end == s || *end != '\0' || v < min) return false;
    *out = v;
    return true;
}

struct Args {
    Options options;
    std::vector<std::string> replayOptions;  // the options that shape a run, to run it again
    std::string artDir;
    std::vector<std::string> scripts;
    long long monkeyEvents = -1;
    long long seed = 1;
    long long level = 0;
};

// Returns 0 when parsed, else the exit status.
int parseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)name;
            return argv[++i];
        };
        if (arg == "--data-dir" || arg == "--ads" || arg == "--network" || arg == "--screenshots" ||
            arg == "--art" || arg == "--monkey" || arg == "--seed" || arg == "--level") {
            const char* v = value(arg.c_str());
            if (!v) return usageError(arg + " needs a value");
            if (arg == "--ads" || arg == "--network" || arg == "--art") {
                a.replayOptions.push_back(arg);
                a.replayOptions.push_back(v);
            }
            if (arg == "--data-dir")
                a.options.dataDir = v;
            else if (arg == "--screenshots")
                a.options.screenshotsDir = v;
            else if (arg == "--art")
                a.artDir = v;
            else if (arg == "--ads") {
                if (!platform::parseAdMode(v, &a.options.ads))
                    return usageError("bad --ads mode: " + std::string(v));
            } else if (arg == "--network") {
                if (std::strcmp(v, "up") != 0 && std::strcmp(v, "down") != 0)
                    return usageError("--network takes up or down");
                a.options.networkUp = std::strcmp(v, "up") == 0;
            } else if (arg == "--monkey") {
                if (!parseCount(v, 0, &a.monkeyEvents)) return usageError("bad --monkey count");
            } else if (arg == "--seed") {
                if (!parseCount(v, 0, &a.seed)) return usageError("bad --seed");
            } else if (arg == "--level") {
                if (!parseCount(v, 1, &a.level) || a.level > 6)
                    return usageError("--level takes 1 to 6");
            }
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return -1;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return usageError("unknown option " + arg);
        } else {
            a.scripts.push_back(arg);
        }
    }
    if (a.monkeyEvents < 0 && a.scripts.empty()) return usageError("no script given");
    if (a.monkeyEvents < 0 && (a.level != 0)) return usageError("--level goes with --monkey");
    return 0;
}

// The slot files of a data folder (NAME.json, and what was kept aside), by file name.
std::map<std::string, std::string> slotFiles(const std::string& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name[0] == '.' || e.path().extension() != ".json") continue;
        if (!e.is_regular_file(ec)) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// What a run leaves for the process to take back as it ends.
struct Kept {
    std::unique_ptr<platform::Library> art;
    std::vector<Script> scripts;
    std::unique_ptr<Session> session;  // after the art it plays, so that it would go first
};

}  // namespace

int replayMain(int argc, char** argv, const GameBuild& build) {
#if defined(__GLIBC__)
    // A run is short and builds most of what it holds at once, the art on several threads:
    // heaps grown in large steps spare it a kernel call for every few pages, and memory freed
    // stays with the process. Each mapping given back while several threads run costs every
    // core they run on a pause: the buffers the art is read with, freed at the end of the
    // reading, held it up by most of a millisecond.
    constexpr int kHeapStep = 16 << 20;
    constexpr int kLargeBlock = 32 << 20;  // the most a block may be and still come from a heap
    mallopt(M_TOP_PAD, kHeapStep);
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
    Args args;
    if (int rc = parseArgs(argc, argv, args); rc != 0) return rc < 0 ? 0 : rc;
    const auto wallStart = std::chrono::steady_clock::now();

    // Scripts are read and parsed before anything runs (standard input aside), and the data
    // folder is made when none is given: on one of the threads that read the art, while it is
    // read. A fault in the art is still the one reported when both are at fault.
    struct Parsed {
        std::vector<Script> scripts;
        std::string fault;
        std::optional<TempDataDir> dataDir;
    };
    const bool ownDataDir = args.options.dataDir.empty();
    std::packaged_task<Parsed()> parse([&paths = args.scripts, ownDataDir] {
        Parsed out;
        if (ownDataDir) {
            out.dataDir.emplace();
            if (out.dataDir->path().empty()) {
                out.fault = "roomescape-replay: cannot make a temporary data folder";
                return out;
            }
        }
        for (const std::string& path : paths) {
            if (path == "-") {
                out.scripts.push_back({});
                continue;
            }
            std::ifstream in(path);
            if (!in) {
                out.fault = path + ": cannot read";
                break;
            }
            Script s = parseScript(in, path);
            if (s.error) {
                out.fault = s.error->text();
                break;
            }
            out.scripts.push_back(std::move(s));
        }
        return out;
    });
    std::future<Parsed> parsing = parse.get_future();
    const std::string artDir = args.artDir.empty() ? build.artDir : args.artDir;
    platform::ArtLoad art = platform::loadArt(artDir, [&parse] { parse(); });
    const auto artMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - wallStart)
                               .count();
    if (!art.library) {
        std::cerr << "roomescape-replay: the art does not load: " << art.error->text() << '\n';
        return 2;
    }
    // Had the loader given up before its readers began, the scripts are parsed now.
    if (parsing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) parse();
    Parsed parsed = parsing.get();
    if (!parsed.fault.empty()) {
        std::cerr << parsed.fault << '\n';
        return 2;
    }
    std::vector<Script>& scripts = parsed.scripts;

    const bool monkey = args.monkeyEvents >= 0;
    MonkeyPlan plan;
    if (monkey) {
        plan.events = static_cast<std::uint64_t>(args.monkeyEvents);
        plan.seed = static_cast<std::uint64_t>(args.seed);
        plan.level = static_cast<int>(args.level);
        // After scripts, random play starts where they leave the game, unless a level is named.
        plan.enter = args.scripts.empty() || args.level > 0;
        plan.program = argv[0];
        plan.options = args.replayOptions;
        plan.ownDataDir = args.options.dataDir.empty();
        if (!plan.ownDataDir) plan.dataFiles = slotFiles(args.options.dataDir);
    }

    auto kept = std::make_unique<Kept>();
    kept->session = std::make_unique<Session>(
        *art.library, args.options, build.factory,
        parsed.dataDir ? parsed.dataDir->release() : std::string());
    Session& session = *kept->session;
    Runner runner(session, std::cout);
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        runner.beginScript();
        if (monkey) plan.prefix.push_back("base /");
        if (args.scripts[i] == "-") {
            std::string text;
            int line = 0;
            while (std::getline(std::cin, text)) {
                std::optional<ParseError> error;
                auto c = parseLine(text, "-", ++line, error);
                if (error) {
                    std::cerr << error->text() << '\n';
                    return 2;
                }
                if (c) {
                    runner.run(*c);
                    if (monkey) plan.prefix.push_back(c->source);
                }
                std::cout.flush();
            }
            continue;
        }
        for (const Command& c : scripts[i].commands) {
            runner.run(c);
            if (monkey) plan.prefix.push_back(c.source);
        }
    }
    int passed = runner.passed(), failed = runner.failed();
    if (monkey) {
        const MonkeyResult r = runMonkey(session, runner, plan, std::cout);
        // The monkey's own way in counts its checks as a script's do.
        passed = runner.passed() + r.passed;
        failed = runner.failed() + r.failed;
    }

    const auto wallMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - wallStart)
                                .count();
    // Tenths of a millisecond, cut down: a short run takes a few milliseconds. What start-up
    // costs is shown beside the rest: the art is read before anything plays.
    const auto ms = [](long long micros) {
        return std::to_string(micros / 1000) + "." + std::to_string(micros / 100 % 10);
    };
    std::cout << "time: virtual " << session.clock().now() / 1000 << " ms, wall " << ms(wallMicros)
              << " ms, art " << ms(artMicros) << " ms\n";
    std::cout << passed << " passed, " << failed << " failed\n";
    // What the run built stays until the process ends, its data folder aside: freeing the
    // thousands of pieces of the art, the game and the scripts one by one took up to a
    // millisecond, and the system takes the memory back at once. Held from a static, so that a
    // leak checker still finds it reachable.
    session.end();
    kept->art = std::move(art.library);
    kept->scripts = std::move(parsed.scripts);
    static const Kept* const keptToTheEnd = kept.release();
    (void)keptToTheEnd;
    return failed == 0 ? 0 : 1;
}

}  // namespace replay
