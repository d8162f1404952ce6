#include "game/core/SingletonRegistry.h"

#include <vector>

namespace armory {

namespace {

// Also runs the resets when the process ends, so singletons go down newest first then as well.
class LiveSingletons {
public:
    ~LiveSingletons() { ResetAll(); }

    void Add(SingletonRegistry::Reset reset) { m_Resets.push_back(reset); }

    void ResetAll() {
        while (!m_Resets.empty()) {
            const SingletonRegistry::Reset reset = m_Resets.back();
            m_Resets.pop_back();
            reset();
        }
    }

private:
    std::vector<SingletonRegistry::Reset> m_Resets;
};

LiveSingletons& Live() {
    static LiveSingletons live;
    return live;
}

}  // namespace

void SingletonRegistry::Register(Reset reset) { Live().Add(reset); }

void SingletonRegistry::ResetAll() { Live().ResetAll(); }

}  // namespace armory
