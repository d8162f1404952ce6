#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int s_Width = Screen::kDefaultWidth;
int s_Height = Screen::kDefaultHeight;
}  // namespace

int Screen::Width() {
    return s_Width;
}
int Screen::Height() {
    return s_Height;
}

void Screen::SetSize(int width, int height) {
    // A minimised window reports zero; layout divides by the size.
    s_Width = std::max(width, 1);
    s_Height = std::max(height, 1);
}

}  // namespace engine
