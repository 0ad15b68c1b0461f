// What a fuzz target does when a property that must hold does not: say which, and stop the process.
#pragma once

#include <cstdio>
#include <cstdlib>

// An abort is what libFuzzer reports as a finding, with the input kept; the replay driver fails with it too.
inline void Require(bool Holds, const char* What)
{
    if (Holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", What);
    std::abort();
}
