/* The framework's one state record: zero at process start, except where its initialisers say. */
#include "qev_state.h"

qev_state_t qev_state;
