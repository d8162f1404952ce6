#pragma once

namespace engine {

// Size of the window in pixels, as the UI lays itself out for it. Headless runs keep the
// default portrait phone size; the window sets the real size when it opens or is resized.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
};

}  // namespace engine
