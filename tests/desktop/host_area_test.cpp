// The desktop host's shared-memory block made first by someone else: it is
// not used, and the console line names the object.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host.h"
#include "services_temp.h"

TEST(Host_Area, A_Block_Made_By_Another_User_Is_Refused_And_Named)
{
    const std::string name = "/zolt-host-test-" + std::to_string(getpid());
    Scoped_Env area("VKD_HOST_AREA", name.c_str());
    // Made first, open to everybody: as another local user would leave it.
    const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    fchmod(fd, 0666);
    ASSERT_EQ(ftruncate(fd, sizeof(Public_Area_Block)), 0);
    if (geteuid() == 0) {
        // Run as root: the block really belongs to another user.
        ASSERT_EQ(fchown(fd, 65534, 65534), 0);
    }
    close(fd);

    int error = 0;
    EXPECT_EQ(Host_Open_Public_Area(&error), nullptr);
    EXPECT_EQ(error, 3);
    const std::string message = Host_Foreign_Area_Message();
    EXPECT_NE(message.find("Can't access MapFile"), std::string::npos);
    EXPECT_NE(message.find(name), std::string::npos);
    EXPECT_EQ(Host_Create_Public_Area(), nullptr);   // the host does not take it over either
    shm_unlink(name.c_str());
}
