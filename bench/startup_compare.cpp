// Measures two window programs against each other, alternating them in one
// run so that both see the same machine state: for each start, the time from
// the spawn to the window's first paint (read from the line
// "first-paint-ns <n>" the program prints), the time to the process's exit,
// and its peak resident memory.
//
//   startup_compare <rounds> <program> <yardstick>
//
// Prints the median of each figure for both programs and the program's
// medians as multiples of the yardstick's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Start {
    double paint_ms = 0;
    double exit_ms = 0;
    double peak_mib = 0;
};

long long SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Run(const char* program, Start& start) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    const long long spawned = SteadyNs();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(failed));
        return false;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long exited = SteadyNs();

    const auto at = text.find("first-paint-ns ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s did not paint and exit cleanly (status %d)\n", program, status);
        return false;
    }
    const long long painted = std::atoll(text.c_str() + at + std::strlen("first-paint-ns "));
    start.paint_ms = static_cast<double>(painted - spawned) / 1e6;
    start.exit_ms = static_cast<double>(exited - spawned) / 1e6;
    start.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double paint_ms, exit_ms, peak_mib;
};

Medians MediansOf(const std::vector<Start>& starts) {
    std::vector<double> paint, exit, peak;
    for (const auto& s : starts) {
        paint.push_back(s.paint_ms);
        exit.push_back(s.exit_ms);
        peak.push_back(s.peak_mib);
    }
    return {Median(paint), Median(exit), Median(peak)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <rounds> <program> <yardstick>\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const char* programs[2] = {argv[2], argv[3]};
    std::vector<Start> starts[2];

    Start warm_up;  // fills the file cache for both; not counted
    if (!Run(programs[0], warm_up) || !Run(programs[1], warm_up)) return 1;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which one goes first, so neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;
            Start start;
            if (!Run(programs[which], start)) return 1;
            starts[which].push_back(start);
        }
    }

    const Medians program = MediansOf(starts[0]);
    const Medians yardstick = MediansOf(starts[1]);
    std::printf("%d starts each, medians\n", rounds);
    std::printf("%-12s %16s %16s %14s\n", "", "first paint ms", "paint+exit ms", "peak RSS MiB");
    std::printf("%-12s %16.1f %16.1f %14.1f\n", "program", program.paint_ms, program.exit_ms,
                program.peak_mib);
    std::printf("%-12s %16.1f %16.1f %14.1f\n", "yardstick", yardstick.paint_ms, yardstick.exit_ms,
                yardstick.peak_mib);
    std::printf("%-12s %15.2fx %15.2fx %13.2fx\n", "ratio", program.paint_ms / yardstick.paint_ms,
                program.exit_ms / yardstick.exit_ms, program.peak_mib / yardstick.peak_mib);
    return 0;
}
