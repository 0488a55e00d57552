// Linked into every test program: a process that ends while a test runs
// (a sheet's event loop that ran out of input ends the program the way a
// user's close does, with status 0) would leave that test and every later
// one unrun yet count as passed.  The end is reported as a failure instead.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

const testing::TestInfo* RUNNING_TEST = nullptr;
pid_t TEST_PROCESS = 0;

void Fail_If_A_Test_Was_Running()
{
    // A death test's child ends on purpose.
    if (!RUNNING_TEST || getpid() != TEST_PROCESS || testing::internal::InDeathTestChild()) return;
    std::fprintf(stdout, "the test program ended inside %s.%s before the test was done\n",
                 RUNNING_TEST->test_suite_name(), RUNNING_TEST->name());
    std::fflush(nullptr);
    _exit(1);
}

struct Exit_Guard : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override
    {
        RUNNING_TEST = &info;
        TEST_PROCESS = getpid();
    }
    void OnTestEnd(const testing::TestInfo&) override { RUNNING_TEST = nullptr; }
};

[[maybe_unused]] const bool INSTALLED = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new Exit_Guard);
    std::atexit(Fail_If_A_Test_Was_Running);
    return true;
}();

}  // namespace
