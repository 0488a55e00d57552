// The desktop host's shared-memory block made first by someone else: it is
// not used, and the console line names the object.  A host takes over only
// a block whose host no longer runs, and its end removes only its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstring>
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

namespace {

// A block under name as a host with process id `host` left it.
void Plant_Block(const std::string& name, pid_t host)
{
    const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, sizeof(Public_Area_Block)), 0);
    void* p = mmap(nullptr, sizeof(Public_Area_Block), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    ASSERT_NE(p, MAP_FAILED);
    std::memcpy(static_cast<Public_Area_Block*>(p)->host, &host, sizeof host);
    munmap(p, sizeof(Public_Area_Block));
}

bool Block_Exists(const std::string& name)
{
    const int fd = shm_open(name.c_str(), O_RDONLY, 0);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

// The process id of a process that has ended.
pid_t Ended_Process()
{
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST(Host_Area, A_Running_Hosts_Block_Is_Not_Taken_Over_A_Stale_One_Is)
{
    const std::string name = "/zolt-host-live-" + std::to_string(getpid());
    Scoped_Env area("VKD_HOST_AREA", name.c_str());
    // A process of this program that runs: the host of another session.
    const pid_t other_host = fork();
    if (other_host == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(other_host, 0);
    Plant_Block(name, other_host);
    int error = 0;
    EXPECT_EQ(Host_Create_Public_Area(&error), nullptr);
    EXPECT_EQ(error, 4);
    Host_Remove_Public_Area();      // this process made no block: nothing is removed
    EXPECT_TRUE(Block_Exists(name));
    kill(other_host, SIGKILL);
    waitpid(other_host, nullptr, 0);
    shm_unlink(name.c_str());

    // The host ended, and its process id went to another program (here: the
    // test's parent): the block is stale.
    Plant_Block(name, getppid());
    Public_Area_Block* taken = Host_Create_Public_Area(&error);
    ASSERT_NE(taken, nullptr);
    munmap(taken, sizeof *taken);
    Host_Remove_Public_Area();

    Plant_Block(name, Ended_Process());
    Public_Area_Block* block = Host_Create_Public_Area(&error);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(error, 0);
    pid_t host = 0;
    std::memcpy(&host, block->host, sizeof host);
    EXPECT_EQ(host, getpid());
    munmap(block, sizeof *block);
    Host_Remove_Public_Area();
    EXPECT_FALSE(Block_Exists(name));
}

// The block under the host's name is no longer the one it made (another
// host made a new one there): the host's end leaves it.
TEST(Host_Area, A_Host_That_Ends_Removes_Only_Its_Own_Block)
{
    const std::string name = "/zolt-host-own-" + std::to_string(getpid());
    Scoped_Env area("VKD_HOST_AREA", name.c_str());
    Public_Area_Block* block = Host_Create_Public_Area();
    ASSERT_NE(block, nullptr);
    munmap(block, sizeof *block);
    shm_unlink(name.c_str());
    Plant_Block(name, getpid() + 1);
    Host_Remove_Public_Area();
    EXPECT_TRUE(Block_Exists(name));
    shm_unlink(name.c_str());
}
