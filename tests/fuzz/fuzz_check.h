// A rule a fuzz target holds a reader to. A broken one stops the process with the rule's
// words, which libFuzzer reports as a crash and keeps the input; asserts may be compiled out,
// this never is.
#pragma once

#include <cstdio>
#include <cstdlib>

#define JC_FUZZ_CHECK(condition, rule)                                                           \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "broken rule: %s\n  (%s, %s:%d)\n", rule, #condition, __FILE__, \
                         __LINE__);                                                              \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)
