// A test program that ends while a test runs fails: the sheet loops of the
// desktop layer end the process with status 0 when their input runs out,
// which must not read as a pass of the test cut short.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Run only by the test below, in a process of its own.
TEST(Exit_Guard, DISABLED_EndsTheProgramWithStatusZero)
{
    std::exit(0);
}

TEST(Exit_Guard, AProgramEndedInsideATestFails)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    const std::string command = std::string("'") + self +
                                "' --gtest_also_run_disabled_tests"
                                " --gtest_filter=Exit_Guard.DISABLED_EndsTheProgramWithStatusZero > /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}
