#pragma once

namespace engine {

// A GL ES 3 context without a display or a window (EGL's surfaceless platform, Mesa's software
// rasteriser on machines without a GPU), for screenshots and tests. One per process, made on
// first use and kept until the end.
class OffscreenContext {
public:
    // Makes the context current on this thread; false (with the reason in the log) when there is
    // no such context on this machine.
    static bool MakeCurrent();
};

}  // namespace engine
