// The OpenGL calls of window pixels that drawing.h wraps, under the names by which its wrappers
// reach OpenGL. NOTE: the linker gives a __real_ name the program's own call only when the
// program makes that call; a program that does not leaves the name to this library, where it
// stands for the browser's call as well.
mergeInto(LibraryManager.library, {
  __real_glViewport: 'glViewport',
  __real_glScissor: 'glScissor',
  __real_glGetIntegerv: 'glGetIntegerv',
  __real_glGetFloatv: 'glGetFloatv',
  __real_glGetBooleanv: 'glGetBooleanv',
  __real_glReadPixels: 'glReadPixels',
  __real_glCopyTexImage2D: 'glCopyTexImage2D',
  __real_glCopyTexSubImage2D: 'glCopyTexSubImage2D',
});
