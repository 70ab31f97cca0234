// The pool. Each child writes into two unlinked temporary files rather than pipes: a game can
// print a whole board on a broken rule, and nothing here has to drain pipes while it waits.
#include "tools/pool/process_pool.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

// Runs queued commands as child processes, a limited number at a time, and collects what each
// printed and how it ended. RunChildren keeps a table of live children keyed by process id: it
// fills the free places, blocks until a child ends, then moves that child's output and status into
// its ChildRun and frees the place. The two output files stay open in this process from the
// child's start until its result has been read.
extern char** environ;

namespace jc {

namespace {

// An anonymous file: made, opened and unlinked at once.
int AnonymousFile() {
    char name[] = "/tmp/jewels-child-XXXXXX";
    const int fd = mkstemp(name);
    // The file's storage lasts as long as a descriptor is open on it, so nothing is left in /tmp
    // even if this process dies early.
    if (fd >= 0) unlink(name);
    return fd;
}

std::string ReadAll(int fd) {
    std::string text;
    // The child wrote through a duplicate of this descriptor, which shares its file offset, so the
    // offset now stands at the end of the output and has to be rewound.
    if (lseek(fd, 0, SEEK_SET) < 0) return text;
    char buffer[8192];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    return text;
}

// Holds the open descriptors of one live child until finish closes them; index is the child's
// place in the caller's runs.
struct Running {
    std::size_t index;
    int out, err;
};

}  // namespace

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return 1;
}

std::string SelfExe() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

bool RunChildren(const std::string& exe, std::vector<ChildRun>& runs, int jobs,
                 const std::function<void(const ChildRun&)>& done) {
    bool allStarted = true;
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    const auto finish = [&](pid_t pid, int status) {
        const auto it = running.find(pid);
        // waitpid(-1) reaps any child of this process, so an id that is not in the table is
        // ignored.
        if (it == running.end()) return;
        ChildRun& run = runs[it->second.index];
        run.out = ReadAll(it->second.out);
        run.err = ReadAll(it->second.err);
        close(it->second.out);
        close(it->second.err);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        running.erase(it);
        if (done) done(run);
    };
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
            ChildRun& run = runs[next];
            const int out = AnonymousFile(), err = AnonymousFile();
            const std::string& program = run.exe.empty() ? exe : run.exe;
            // The pointers lead into program and run.args, which must stay unchanged until
            // posix_spawn returns; the list has to end with a null.
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (std::string& a : run.args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
            pid_t pid = 0;
            const bool started =
                out >= 0 && err >= 0 &&
                posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
            posix_spawn_file_actions_destroy(&actions);
            // A command that did not start never enters the table: it is reported at once and
            // keeps ChildRun's exit code of -1.
            if (!started) {
                if (out >= 0) close(out);
                if (err >= 0) close(err);
                run.err = "could not start " + program;
                allStarted = false;
                if (done) done(run);
            } else {
                running[pid] = {next, out, err};
            }
            ++next;
        }
        // Every command started in this pass may have failed, and then there is no child to wait
        // for.
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        finish(pid, status);
    }
    return allStarted;
}

}  // namespace jc
