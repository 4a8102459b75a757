// SPDX-License-Identifier: GPL-3.0-or-later
// bench_run PROBE [ARGS...]
// Starts one start-up probe and prints "<milliseconds from process start to first paint>
// <peak resident set size in KiB>". The start is taken just before the process is spawned,
// with the clock the probe prints at its first paint; the peak RSS is the child's own, from
// wait4. A probe that fails, prints no time or runs longer than a minute is an error.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern char** environ;

namespace {

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

int fail(const char* what) {
    std::fprintf(stderr, "bench_run: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return fail("usage: bench_run PROBE [ARGS...]");
    }
    int out[2];
    if (pipe(out) != 0) {
        return fail(std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    pid_t child = 0;
    const long long start = monotonic_ns();
    const int spawned = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        return fail(std::strerror(spawned));
    }

    std::string text;
    const long long deadline = start + 60LL * 1000000000LL;
    for (;;) {
        const long long left_ms = (deadline - monotonic_ns()) / 1000000;
        if (left_ms <= 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return fail("the probe ran longer than a minute");
        }
        pollfd fd{out[0], POLLIN, 0};
        const int ready = poll(&fd, 1, static_cast<int>(left_ms));
        if (ready < 0 && errno != EINTR) {
            return fail(std::strerror(errno));
        }
        if (ready <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got > 0) {
            text.append(buffer, static_cast<size_t>(got));
        } else if (errno != EINTR && errno != EAGAIN) {
            return fail(std::strerror(errno));
        }
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        return fail(std::strerror(errno));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return fail("the probe did not end with status 0");
    }
    char* end = nullptr;
    const long long painted = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || painted < start) {
        return fail("the probe printed no time of its first paint");
    }
    std::printf("%.3f %ld\n", static_cast<double>(painted - start) / 1e6, usage.ru_maxrss);
    return 0;
}
