/*
 * Asks the window system how old the back buffer's content is, through EGL if an EGL context is
 * current and through GLX otherwise. A missing extension or a failed query counts as age 0, and
 * then the renderer's name decides between 1 and 0.
 */
#include "engine/gl/WindowBufferAge.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <string_view>

namespace engine {

namespace {

int ReportedAge() {
    // The window's context is EGL's (Wayland, phones) or else GLX's (X11).
    if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) {
        EGLDisplay display = eglGetCurrentDisplay();
        EGLint age = 0;
        if (!epoxy_has_egl_extension(display, "EGL_EXT_buffer_age") ||
            !eglQuerySurface(display, eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age))
            return 0;
        return age;
    }
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable ||
        !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_EXT_buffer_age"))
        return 0;
    // Stays 0 if the query writes nothing, which reads as unknown.
    unsigned int age = 0;
    glXQueryDrawable(display, drawable, GLX_BACK_BUFFER_AGE_EXT, &age);
    return static_cast<int>(age);
}

bool SoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

}  // namespace

int WindowBufferAge::Query() {
    const int age = ReportedAge();
    if (age > 0) return age;
    // Looked up at the first unknown age and kept for the whole process, so later calls skip the
    // string search.
    static const bool software = SoftwareRasteriser();
    return software ? 1 : 0;
}

}  // namespace engine
