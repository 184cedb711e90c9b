/* The C runtime's assertion, as the Windows runtime declares it: _assert reports the failed
   expression with its source file and line and, unlike glibc's report, may return (in a GUI
   program the report is a dialog that offers to go on). Code that cannot go on after a failed
   assertion stops the program itself. Deliberately without an include guard: the header is
   read anew at each inclusion, so NDEBUG decides at each one. */
#undef assert
#ifdef NDEBUG
#define assert(expression) ((void)0)
#else
#ifdef __cplusplus
extern "C"
#endif
void _assert(const char *message, const char *file, unsigned line);
#define assert(expression) ((expression) ? (void)0 : _assert(#expression, __FILE__, __LINE__))
#endif
