// How many times longer the time-outs that a test sets on the code under test are in a build under the thread
// checker, whose instrumented code runs several times slower: a time-out that the test means to be reached still
// is, one that it means never to be reached is not reached by slowness alone.
#pragma once

#if defined(__SANITIZE_THREAD__)
constexpr int kTestTimeScale = 5;
#else
constexpr int kTestTimeScale = 1;
#endif
