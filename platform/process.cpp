#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>

#include "support/system_reason.h"

extern char** environ;

namespace platform {

namespace {

StartFailure start_failure(const std::filesystem::path& program, int error) {
    return {"Nie można uruchomić programu " + program.string() + " (" + support::system_reason(error) + ")"};
}

// The file actions of a hidden start: no terminal input, output and errors discarded.
class QuietStreams {
public:
    QuietStreams() {
        ok_ = posix_spawn_file_actions_init(&actions_) == 0;
        if (!ok_) return;
        ok_ = posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
              posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
              posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0) == 0;
    }
    ~QuietStreams() { posix_spawn_file_actions_destroy(&actions_); }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

    bool ok() const { return ok_; }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

}  // namespace

std::variant<long, StartFailure> start_program(const std::filesystem::path& program,
                                               const std::vector<std::string>& args) {
    if (!program.is_absolute()) return start_failure(program, ENOENT);
    // Checked here as well, so a missing program is reported whatever the C library's spawn
    // does after the fork.
    if (::access(program.c_str(), X_OK) != 0) return start_failure(program, errno);

    QuietStreams streams;
    if (!streams.ok()) return start_failure(program, ENOMEM);

    const std::string path = program.string();
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.push_back(path);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), streams.get(), nullptr, argv.data(), environ);
    if (error != 0) return start_failure(program, error);
    return static_cast<long>(pid);
}

int wait_for_process(long pid, long time_ms) {
    // 0 and negative ids would wait for any child or a process group: never ours to wait on.
    if (pid <= 0 || pid > INT_MAX) return 0;
    const auto id = static_cast<pid_t>(pid);
    int status = 0;

    if (time_ms < 0) {
        for (;;) {
            const pid_t r = ::waitpid(id, &status, 0);
            if (r == id) return -1;
            if (r < 0 && errno == EINTR) continue;
            return 0;
        }
    }

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(time_ms);
    for (;;) {
        const pid_t r = ::waitpid(id, &status, WNOHANG);
        if (r == id) return -1;
        if (r < 0) {
            if (errno == EINTR) continue;
            return 0;
        }
        const auto now = Clock::now();
        if (now >= deadline) return -1;  // time ran out; the process goes on
        std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(2), deadline - now));
    }
}

std::optional<ProcessEnd> wait_for_end(long pid) {
    if (pid <= 0 || pid > INT_MAX) return std::nullopt;
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(static_cast<pid_t>(pid), &status, 0);
        if (r == static_cast<pid_t>(pid)) break;
        if (r < 0 && errno == EINTR) continue;
        return std::nullopt;
    }
    if (WIFSIGNALED(status)) return ProcessEnd{true, WTERMSIG(status)};
    return ProcessEnd{false, WIFEXITED(status) ? WEXITSTATUS(status) : 0};
}

bool stop_process(long pid) {
    if (pid <= 0 || pid > INT_MAX) return false;
    const auto id = static_cast<pid_t>(pid);
    int status = 0;
    // Only a child not yet collected is ours to stop: an id collected before may name another
    // process by now.
    pid_t r = 0;
    do {
        r = ::waitpid(id, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == id) return true;  // it had ended meanwhile
    if (r < 0) return false;
    if (::kill(id, SIGKILL) != 0) return false;
    do {
        r = ::waitpid(id, &status, 0);
    } while (r < 0 && errno == EINTR);
    return r == id;
}

}  // namespace platform
