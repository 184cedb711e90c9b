/* Each test starts from a new process's framework state on a new recording platform. */
#ifndef QEV_FIXTURE_H
#define QEV_FIXTURE_H

#include <gtest/gtest.h>

#include "qev.h"
#include "qev_state.h"
#include "recording.h"

class QevTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        recording::reset();
        qev_state = qev_state_t();
    }
};

/* Runs code that is expected to end the process, and returns the exit status. */
template <typename F> int exit_status_of(F code)
{
    try {
        code();
    } catch (const recording::process_exit &exit) {
        return (int)exit.status;
    }
    ADD_FAILURE() << "the process did not end";
    return -1;
}

#endif
