#pragma once
// A stretch of a benchmark whose instructions the count guard (tools/instruction-counts.sh)
// reads: under callgrind the counts start afresh where it begins and are written out under
// its name where it ends; outside valgrind it does nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define CAELIX_COUNTED_ZERO() CALLGRIND_ZERO_STATS
#define CAELIX_COUNTED_DUMP(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define CAELIX_COUNTED_ZERO() ((void)0)
#define CAELIX_COUNTED_DUMP(name) ((void)(name))
#endif

class TCountedSection {
public:
    explicit TCountedSection(const char* name) : mName(name) { CAELIX_COUNTED_ZERO(); }
    ~TCountedSection() { CAELIX_COUNTED_DUMP(mName); }
    TCountedSection(const TCountedSection&) = delete;
    TCountedSection& operator=(const TCountedSection&) = delete;

private:
    const char* mName;
};
