// The OpenGL calls that drawing_scale.h wraps (glViewport, glScissor), under the names by which
// its wrappers reach OpenGL. NOTE: the linker gives __real_glViewport the program's own
// glViewport only when the program calls it; a program that does not leaves the name to this
// library, where it stands for the browser's call as well.
mergeInto(LibraryManager.library, {
  __real_glViewport: 'glViewport',
  __real_glScissor: 'glScissor',
});
