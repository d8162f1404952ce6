#pragma once

namespace armory {

// What the game ships and cannot do without, checked when it starts: every table, and every
// view template and scene of the boot and home screens. Broken data stops start-up with one
// message naming the file (exit code 2) before the player sees anything, instead of seconds
// later or halfway through a screen. Battle content is checked when a level loads it.
class ShippedContent {
public:
    ShippedContent() = delete;

    static void CheckAtBoot();
};

}  // namespace armory
