/*
 * Starts programs by fork and exec. Both ways in gather arguments and environment in a Launch,
 * fork, and let the child run Launch::exec, which never returns. runProcess reads both output
 * pipes to their ends before it waits, because a child blocked on a full pipe would never exit;
 * BackgroundProcess sends output to /dev/null and keeps the pid until stop() ends and reaps the
 * child.
 */
#include "support/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace testing_support {

namespace {

// Neither runtime looks for a window when these are unset.
bool isDisplayVariable(const std::string& entry) {
    return entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=");
}

std::string nameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// Everything the child needs, made before the fork: after it, only system calls.
struct Launch {
    Launch(const std::vector<std::string>& argv, const ProcessOptions& options)
        : args(argv), environment(options.environment) {
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            bool replaced = false;
            // Whole names are compared: an option "LANG=C" drops an inherited "LANG=en" but not
            // "LANGUAGE=en". Display variables are dropped only when inherited, so a test can
            // still pass its own.
            for (const std::string& o : options.environment)
                replaced = replaced || nameOf(o) == nameOf(entry);
            if (!replaced && !isDisplayVariable(entry)) environment.push_back(std::move(entry));
        }
        // Pointers are taken only once the strings are all in place, since a growing vector would
        // move them. The null entries mark the ends for execvpe.
        for (std::string& a : args) argp.push_back(a.data());
        argp.push_back(nullptr);
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        workDir = options.workDir;
        if (options.fileSizeLimit) limit = rlimit{*options.fileSizeLimit, *options.fileSizeLimit};
    }

    // In the child: standard input empty, output and error to `out` and `err`, then the program.
    [[noreturn]] void exec(int out, int err) const {
        const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        // The dup2 copies lack close-on-exec, so 0, 1 and 2 survive into the program. A failure in
        // the child shows up in the parent as exit code 127.
        if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        if (!workDir.empty() && ::chdir(workDir.c_str()) != 0) ::_exit(127);
        if (limit && ::setrlimit(RLIMIT_FSIZE, &*limit) != 0) ::_exit(127);
        ::execvpe(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }

    std::vector<std::string> args, environment;
    std::vector<char*> argp, envp;
    std::string workDir;
    std::optional<rlimit> limit;
};

void closePair(int fds[2]) {
    for (int i = 0; i < 2; ++i)
        if (fds[i] >= 0) ::close(fds[i]);
}

// Reads both pipes to their ends together, so that neither fills while the other is read.
void drain(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up is read too: data may still be in the pipe, and only a read of 0 marks its
            // end.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, size_t(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips negative descriptors, so the other pipe can go on alone.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessRun runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    ProcessRun run;
    if (argv.empty()) return run;
    const Launch launch(argv, options);
    int outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        closePair(outPipe);
        closePair(errPipe);
        run.err = "cannot make pipes: " + std::string(std::strerror(errno));
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) launch.exec(outPipe[1], errPipe[1]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // The parent's write ends are closed by now; left open, they would keep drain from ever seeing
    // the end.
    if (pid > 0) drain(outPipe[0], errPipe[0], run.out, run.err);
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    if (pid < 0) {
        run.err = "cannot fork: " + std::string(std::strerror(errno));
        return run;
    }
    run.exitCode = waitFor(pid);
    return run;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv,
                                     const ProcessOptions& options) {
    if (argv.empty()) return;
    const Launch launch(argv, options);
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Returning here, or a failed fork, leaves pid_ at -1, which started() reports as false.
    if (quiet < 0) return;
    pid_ = ::fork();
    if (pid_ == 0) launch.exec(quiet, quiet);
    ::close(quiet);
}

BackgroundProcess::~BackgroundProcess() {
    if (started()) stop();
}

int BackgroundProcess::stop() {
    if (!started()) return -1;
    ::kill(pid_, SIGTERM);
    const int code = waitFor(pid_);
    // Forgetting the pid makes a second stop() return -1 instead of signalling a number the system
    // may have reused.
    pid_ = -1;
    return code;
}

}  // namespace testing_support
