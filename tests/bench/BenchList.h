// The answer of a benchmark program to --benchmark_list_tests (as google benchmark takes it: the flag alone or
// with a value, the last one given counting): it lists its benchmarks before it makes, copies or opens any file.
#pragma once

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

// True when the arguments ask only for the list of the program's benchmarks.
inline bool benchListOnly(int argc, char** argv)
{
    static const char flag[] = "--benchmark_list_tests";
    const size_t length = sizeof(flag) - 1;
    bool listing = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, length) != 0)
            continue;
        if (argv[i][length] == '\0') {
            listing = true;
        } else if (argv[i][length] == '=') {
            // (false: 0, f, n, any other sign that is not a letter or digit, false, no, off, in any case; anything
            // else, also an empty value, is true)
            std::string value = argv[i] + length + 1;
            for (char& c : value)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            listing = value.size() == 1 ? std::isalnum(static_cast<unsigned char>(value[0])) && value != "0"
                                              && value != "f" && value != "n"
                                        : value != "false" && value != "no" && value != "off";
        }
    }
    return listing;
}

// The list of a program that is one benchmark of its own (no google benchmark registry): its name, from argv[0].
// Returns the exit status.
inline int benchListSelf(const char* program)
{
    const char* name = std::strrchr(program, '/');
    std::printf("%s\n", name ? name + 1 : program);
    return 0;
}

// The list of a program of google benchmark's registered benchmarks. Returns the exit status.
inline int benchListRegistered(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
