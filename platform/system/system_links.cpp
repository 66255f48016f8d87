#include "platform/system/system_links.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/runtime/diagnostics.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kOpener = "xdg-open";

// Closes what it holds at the end of the call, whatever path the spawn took.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

void quietStreams(posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
}

// The browser should not inherit what the game blocked or ignored, nor die with the game when
// the terminal's Ctrl-C reaches the game's process group.
void freshSignals(posix_spawnattr_t& attributes) {
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes,
        static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP));
}

}  // namespace

SystemLinks::SystemLinks(std::vector<std::string> allowed) : allowed_(std::move(allowed)) {}

SystemLinks::~SystemLinks() {
    // Openers still running are left to finish on their own; waiting here would hold up the quit.
    reap();
}

bool SystemLinks::allowed(std::string_view url) const {
    return std::find(allowed_.begin(), allowed_.end(), url) != allowed_.end();
}

void SystemLinks::open(std::string_view url, std::string_view) {
    reap();
    if (!allowed(url)) {
        Diagnostics::report("links: \"" + std::string(url) + "\" is not one of the game's links");
        return;
    }
    if (!url.starts_with("https://")) {
        Diagnostics::report("links: \"" + std::string(url) + "\" is not an https link");
        return;
    }
    spawn(std::string(url));
}

void SystemLinks::spawn(const std::string& url) {
    SpawnSetup setup;
    quietStreams(setup.actions);
    freshSignals(setup.attributes);
    std::string program = kOpener;
    // The link is one argument of its own: nothing in it is ever read as a command.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, kOpener, &setup.actions, &setup.attributes, argv, environ);
    if (error == 0) {
        children_.push_back(pid);
        return;
    }
    if (reportedFailure_) return;
    reportedFailure_ = true;
    if (error == ENOENT) {
        log("links: no xdg-open on PATH, so links cannot be opened in a browser");
    } else {
        log(std::string("links: cannot start xdg-open: ") + std::strerror(error));
    }
}

void SystemLinks::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // ECHILD: someone else collected it already (SIGCHLD ignored, say); it is gone either way.
        return done == pid || (done < 0 && errno != EINTR);
    });
}

std::size_t SystemLinks::running() {
    reap();
    return children_.size();
}

}  // namespace platform
