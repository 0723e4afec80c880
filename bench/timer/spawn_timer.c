/* Runs a program once and prints its wall time, CPU time and peak resident
 * memory on one line: "WALL_NS CPU_NS MAXRSS_KIB STATUS".
 *
 * scripts/measure_runs.py uses it instead of spawning the program itself:
 * a child spawned by the Python interpreter shares its memory until exec,
 * and the kernel carries that memory's high-water mark over into the
 * child's peak resident memory, so every program would show at least the
 * interpreter's own size (about 13 MiB). This small C program leaves a
 * floor of about 1 MiB.
 *
 *   spawn_timer PROGRAM [ARGS...]   (the program's output goes to /dev/null)
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 2) {
        fputs("usage: spawn_timer PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    int devnull = open("/dev/null", O_RDWR);
    if (devnull < 0) return 2;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, devnull, 1);
    posix_spawn_file_actions_adddup2(&actions, devnull, 2);

    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid;
    if (posix_spawn(&pid, argv[1], &actions, NULL, argv + 1, environ) != 0) {
        perror(argv[1]);
        return 2;
    }
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) < 0) return 2;
    clock_gettime(CLOCK_MONOTONIC, &end);

    const long long wall = (end.tv_sec - start.tv_sec) * 1000000000LL + (end.tv_nsec - start.tv_nsec);
    const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000000LL +
                          (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1000LL;
    printf("%lld %lld %ld %d\n", wall, cpu, usage.ru_maxrss, status);
    return 0;
}
