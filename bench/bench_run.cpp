// SPDX-License-Identifier: GPL-3.0-or-later
// bench_run PROBE [ARGS...]
// Starts one probe and prints "<milliseconds> <peak resident set size in KiB>". The probe
// prints the time of the end of what it measures (CLOCK_MONOTONIC, nanoseconds) on a line of
// its own, and may print "from <time>" before it when the measure begins later than its start
// (a command given in a window already shown); otherwise the begin is taken just before the
// process is spawned, with the same clock. Its output is read to the end, so a process the
// probe starts that keeps the output (the viewer unsold starts) may print the end. The peak
// RSS is the probe's own, from wait4. A probe that fails, prints no end or runs longer than
// two minutes is an error.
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
    const long long deadline = start + 120LL * 1000000000LL;
    for (;;) {
        const long long left_ms = (deadline - monotonic_ns()) / 1000000;
        if (left_ms <= 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return fail("the probe ran longer than two minutes");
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
    long long begin = start;
    long long painted = -1;
    for (const char* line = text.c_str(); *line != '\0';) {
        const bool is_begin = std::strncmp(line, "from ", 5) == 0;
        const char* number = is_begin ? line + 5 : line;
        char* end = nullptr;
        const long long value = std::strtoll(number, &end, 10);
        if (end != number && (*end == '\n' || *end == '\0')) {
            (is_begin ? begin : painted) = value;
        }
        const char* next = std::strchr(line, '\n');
        line = next != nullptr ? next + 1 : line + std::strlen(line);
    }
    if (begin < start || painted < begin) {
        return fail("the probe printed no time of the end of its measure");
    }
    std::printf("%.3f %ld\n", static_cast<double>(painted - begin) / 1e6, usage.ru_maxrss);
    return 0;
}
