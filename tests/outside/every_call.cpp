// Every call of OpenGL 1.1, the 336 that Windows' opengl32 exports, its address taken: the
// program links only where each of them is defined. It opens nothing, and ends with status 0
// when it holds all of them.
#include <windows.h>
#include <GL/gl.h>

// An X-macro: OPENGL_1_1_CALLS(X) expands X once for each OpenGL name in the list. It is used
// once, with ADDRESS, to build CALLS, so the list alone fixes the array's length, and that length
// is what the status compares against 336. Each name must be declared by GL/gl.h or the file does
// not compile. To add or drop a name, edit only this list and keep the count in the return below
// in step with it.
#define OPENGL_1_1_CALLS(X)                                                                        \
    X(glAccum) X(glAlphaFunc) X(glAreTexturesResident) X(glArrayElement) X(glBegin)                \
    X(glBindTexture) X(glBitmap) X(glBlendFunc) X(glCallList) X(glCallLists) X(glClear)            \
    X(glClearAccum) X(glClearColor) X(glClearDepth) X(glClearIndex) X(glClearStencil)              \
    X(glClipPlane) X(glColor3b) X(glColor3bv) X(glColor3d) X(glColor3dv) X(glColor3f)              \
    X(glColor3fv) X(glColor3i) X(glColor3iv) X(glColor3s) X(glColor3sv) X(glColor3ub)              \
    X(glColor3ubv) X(glColor3ui) X(glColor3uiv) X(glColor3us) X(glColor3usv) X(glColor4b)          \
    X(glColor4bv) X(glColor4d) X(glColor4dv) X(glColor4f) X(glColor4fv) X(glColor4i) X(glColor4iv) \
    X(glColor4s) X(glColor4sv) X(glColor4ub) X(glColor4ubv) X(glColor4ui) X(glColor4uiv)           \
    X(glColor4us) X(glColor4usv) X(glColorMask) X(glColorMaterial) X(glColorPointer)               \
    X(glCopyPixels) X(glCopyTexImage1D) X(glCopyTexImage2D) X(glCopyTexSubImage1D)                 \
    X(glCopyTexSubImage2D) X(glCullFace) X(glDeleteLists) X(glDeleteTextures) X(glDepthFunc)       \
    X(glDepthMask) X(glDepthRange) X(glDisable) X(glDisableClientState) X(glDrawArrays)            \
    X(glDrawBuffer) X(glDrawElements) X(glDrawPixels) X(glEdgeFlag) X(glEdgeFlagPointer)           \
    X(glEdgeFlagv) X(glEnable) X(glEnableClientState) X(glEnd) X(glEndList) X(glEvalCoord1d)       \
    X(glEvalCoord1dv) X(glEvalCoord1f) X(glEvalCoord1fv) X(glEvalCoord2d) X(glEvalCoord2dv)        \
    X(glEvalCoord2f) X(glEvalCoord2fv) X(glEvalMesh1) X(glEvalMesh2) X(glEvalPoint1)               \
    X(glEvalPoint2) X(glFeedbackBuffer) X(glFinish) X(glFlush) X(glFogf) X(glFogfv) X(glFogi)      \
    X(glFogiv) X(glFrontFace) X(glFrustum) X(glGenLists) X(glGenTextures) X(glGetBooleanv)         \
    X(glGetClipPlane) X(glGetDoublev) X(glGetError) X(glGetFloatv) X(glGetIntegerv)                \
    X(glGetLightfv) X(glGetLightiv) X(glGetMapdv) X(glGetMapfv) X(glGetMapiv) X(glGetMaterialfv)   \
    X(glGetMaterialiv) X(glGetPixelMapfv) X(glGetPixelMapuiv) X(glGetPixelMapusv) X(glGetPointerv) \
    X(glGetPolygonStipple) X(glGetString) X(glGetTexEnvfv) X(glGetTexEnviv) X(glGetTexGendv)       \
    X(glGetTexGenfv) X(glGetTexGeniv) X(glGetTexImage) X(glGetTexLevelParameterfv)                 \
    X(glGetTexLevelParameteriv) X(glGetTexParameterfv) X(glGetTexParameteriv) X(glHint)            \
    X(glIndexMask) X(glIndexPointer) X(glIndexd) X(glIndexdv) X(glIndexf) X(glIndexfv) X(glIndexi) \
    X(glIndexiv) X(glIndexs) X(glIndexsv) X(glIndexub) X(glIndexubv) X(glInitNames)                \
    X(glInterleavedArrays) X(glIsEnabled) X(glIsList) X(glIsTexture) X(glLightModelf)              \
    X(glLightModelfv) X(glLightModeli) X(glLightModeliv) X(glLightf) X(glLightfv) X(glLighti)      \
    X(glLightiv) X(glLineStipple) X(glLineWidth) X(glListBase) X(glLoadIdentity) X(glLoadMatrixd)  \
    X(glLoadMatrixf) X(glLoadName) X(glLogicOp) X(glMap1d) X(glMap1f) X(glMap2d) X(glMap2f)        \
    X(glMapGrid1d) X(glMapGrid1f) X(glMapGrid2d) X(glMapGrid2f) X(glMaterialf) X(glMaterialfv)     \
    X(glMateriali) X(glMaterialiv) X(glMatrixMode) X(glMultMatrixd) X(glMultMatrixf) X(glNewList)  \
    X(glNormal3b) X(glNormal3bv) X(glNormal3d) X(glNormal3dv) X(glNormal3f) X(glNormal3fv)         \
    X(glNormal3i) X(glNormal3iv) X(glNormal3s) X(glNormal3sv) X(glNormalPointer) X(glOrtho)        \
    X(glPassThrough) X(glPixelMapfv) X(glPixelMapuiv) X(glPixelMapusv) X(glPixelStoref)            \
    X(glPixelStorei) X(glPixelTransferf) X(glPixelTransferi) X(glPixelZoom) X(glPointSize)         \
    X(glPolygonMode) X(glPolygonOffset) X(glPolygonStipple) X(glPopAttrib) X(glPopClientAttrib)    \
    X(glPopMatrix) X(glPopName) X(glPrioritizeTextures) X(glPushAttrib) X(glPushClientAttrib)      \
    X(glPushMatrix) X(glPushName) X(glRasterPos2d) X(glRasterPos2dv) X(glRasterPos2f)              \
    X(glRasterPos2fv) X(glRasterPos2i) X(glRasterPos2iv) X(glRasterPos2s) X(glRasterPos2sv)        \
    X(glRasterPos3d) X(glRasterPos3dv) X(glRasterPos3f) X(glRasterPos3fv) X(glRasterPos3i)         \
    X(glRasterPos3iv) X(glRasterPos3s) X(glRasterPos3sv) X(glRasterPos4d) X(glRasterPos4dv)        \
    X(glRasterPos4f) X(glRasterPos4fv) X(glRasterPos4i) X(glRasterPos4iv) X(glRasterPos4s)         \
    X(glRasterPos4sv) X(glReadBuffer) X(glReadPixels) X(glRectd) X(glRectdv) X(glRectf)            \
    X(glRectfv) X(glRecti) X(glRectiv) X(glRects) X(glRectsv) X(glRenderMode) X(glRotated)         \
    X(glRotatef) X(glScaled) X(glScalef) X(glScissor) X(glSelectBuffer) X(glShadeModel)            \
    X(glStencilFunc) X(glStencilMask) X(glStencilOp) X(glTexCoord1d) X(glTexCoord1dv)              \
    X(glTexCoord1f) X(glTexCoord1fv) X(glTexCoord1i) X(glTexCoord1iv) X(glTexCoord1s)              \
    X(glTexCoord1sv) X(glTexCoord2d) X(glTexCoord2dv) X(glTexCoord2f) X(glTexCoord2fv)             \
    X(glTexCoord2i) X(glTexCoord2iv) X(glTexCoord2s) X(glTexCoord2sv) X(glTexCoord3d)              \
    X(glTexCoord3dv) X(glTexCoord3f) X(glTexCoord3fv) X(glTexCoord3i) X(glTexCoord3iv)             \
    X(glTexCoord3s) X(glTexCoord3sv) X(glTexCoord4d) X(glTexCoord4dv) X(glTexCoord4f)              \
    X(glTexCoord4fv) X(glTexCoord4i) X(glTexCoord4iv) X(glTexCoord4s) X(glTexCoord4sv)             \
    X(glTexCoordPointer) X(glTexEnvf) X(glTexEnvfv) X(glTexEnvi) X(glTexEnviv) X(glTexGend)        \
    X(glTexGendv) X(glTexGenf) X(glTexGenfv) X(glTexGeni) X(glTexGeniv) X(glTexImage1D)            \
    X(glTexImage2D) X(glTexParameterf) X(glTexParameterfv) X(glTexParameteri) X(glTexParameteriv)  \
    X(glTexSubImage1D) X(glTexSubImage2D) X(glTranslated) X(glTranslatef) X(glVertex2d)            \
    X(glVertex2dv) X(glVertex2f) X(glVertex2fv) X(glVertex2i) X(glVertex2iv) X(glVertex2s)         \
    X(glVertex2sv) X(glVertex3d) X(glVertex3dv) X(glVertex3f) X(glVertex3fv) X(glVertex3i)         \
    X(glVertex3iv) X(glVertex3s) X(glVertex3sv) X(glVertex4d) X(glVertex4dv) X(glVertex4f)         \
    X(glVertex4fv) X(glVertex4i) X(glVertex4iv) X(glVertex4s) X(glVertex4sv) X(glVertexPointer)    \
    X(glViewport)

// Each entry is the address of one OpenGL function, cast to the one pointer type void (*)(void) so
// that functions with different signatures fit into a single array. Taking an address makes the
// linker resolve each name, so a call without a definition makes the link fail rather than the
// run. The entries are only compared, never called, so the cast type never has to match a real
// signature. ADDRESS is undefined right after the expansion so that the name does not leak into
// later code.
static void (*const CALLS[])(void) = {
#define ADDRESS(name) reinterpret_cast<void (*)(void)>(&name),
    OPENGL_1_1_CALLS(ADDRESS)
#undef ADDRESS
};

// No window or context is opened and no OpenGL call is made; the only check at run time is
// counting the addresses gathered in CALLS.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    int held = 0;
    // Each address that is not null adds one, so held counts the entries of CALLS that have an
    // address.
    for (void (*call)(void) : CALLS)
        held += call != nullptr;
    // Status 0 only when exactly 336 addresses were counted, otherwise 1. For example, with one
    // name dropped from the macro list, CALLS has 335 entries, held ends at 335 and the program
    // exits with 1; with a name added, held is 337 and it also exits with 1.
    return held == 336 ? 0 : 1;
}
