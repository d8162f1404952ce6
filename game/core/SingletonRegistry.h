#pragma once

namespace armory {

// Every game singleton alive in this process, in creation order. The program can relaunch the game
// without leaving the process, so each relaunch must start from fresh singletons, not from the last
// session's state.
class SingletonRegistry {
public:
    using Reset = void (*)();

    SingletonRegistry() = delete;

    // Called by a singleton when it is created; reset destroys it and empties its slot.
    static void Register(Reset reset);
    // Destroys every live singleton, newest first (later ones may depend on earlier ones); the next
    // Instance() of each creates a new one. Singletons created while this runs are reset too.
    static void ResetAll();
};

}  // namespace armory
