/*
 * Opens EGL's surfaceless platform and creates a GL ES 3 context on it. Display, config and
 * context are set up once, on the first request, and a failure is stored as text. Each request
 * then binds that one context to the calling thread, or logs the stored reason and gives false.
 */
#include "engine/gl/OffscreenContext.h"

#include <epoxy/egl.h>

#include "engine/core/Log.h"
#include "engine/platform/LoadedLibraries.h"

namespace engine {

namespace {

class EglContext {
public:
    // An early return leaves m_Context at EGL_NO_CONTEXT, which is how MakeCurrent learns that the
    // setup failed.
    EglContext() {
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            m_Error = "EGL has no surfaceless platform";
            return;
        }
        m_Display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0;
        EGLint minor = 0;
        if (m_Display == EGL_NO_DISPLAY || !eglInitialize(m_Display, &major, &minor)) {
            m_Error = "cannot open the surfaceless EGL display";
            return;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        eglChooseConfig(m_Display, configAttributes, &config, 1, &count);
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                            EGL_NONE};
        // When no config matched, count is 0 and the context is requested without a config.
        m_Context = eglCreateContext(m_Display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                     contextAttributes);
        if (m_Context == EGL_NO_CONTEXT) m_Error = "cannot create a GL ES 3 context";
        LoadedLibraries::KeepGlDriversLoaded();
    }

    bool MakeCurrent() {
        // No surface is bound, so drawing needs a framebuffer object such as OffscreenTarget's.
        if (m_Context != EGL_NO_CONTEXT &&
            eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context))
            return true;
        // A reason from the constructor is more exact and is kept; this text covers a failed
        // eglMakeCurrent.
        if (m_Error.empty()) m_Error = "cannot make the off-screen context current";
        Log::Error("No off-screen GL: {}", m_Error);
        return false;
    }

private:
    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLContext m_Context = EGL_NO_CONTEXT;
    std::string m_Error;
};

}  // namespace

bool OffscreenContext::MakeCurrent() {
    // Kept to the end of the process: the driver keeps allocations for its whole life anyway,
    // and an unloaded driver would leave the leak checker with nameless frames.
    static EglContext* const context = new EglContext();
    return context->MakeCurrent();
}

}  // namespace engine
