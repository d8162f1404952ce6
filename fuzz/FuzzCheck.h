#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace armory::fuzz {

// A broken invariant is a finding: say which and stop, so libFuzzer keeps the input.
inline void Check(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

}  // namespace armory::fuzz
