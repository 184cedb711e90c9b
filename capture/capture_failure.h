/* The capture's one way out when it cannot go on: its message on standard error, after the
   tool's name ("orvalune-capture: ", from the program's facts), and exit status 2.

       if (!write_file(path, png))
           exit_with_error("%s: cannot write the image", path.c_str());

   Safe on any thread, even while another is inside Mesa: no exit handlers run. */
#ifndef CAPTURE_FAILURE_H
#define CAPTURE_FAILURE_H

[[noreturn]] void exit_with_error(const char *format, ...) __attribute__((format(printf, 1, 2)));

#endif
