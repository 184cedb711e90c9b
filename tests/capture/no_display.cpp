/* Preloaded into the capture, EGL makes no context: the display set-up fails as it does on a
   machine whose driver has none to give. */
#include <EGL/egl.h>

extern "C" EGLContext eglCreateContext(EGLDisplay, EGLConfig, EGLContext, const EGLint *)
{
    return EGL_NO_CONTEXT;
}
