// The desktop host's job block as a per-user POSIX shared-memory object.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host.h"

namespace {

bool Is_Valid_Area_Name(const std::string& name)
{
    if (name.size() < 2 || name.size() > 200 || name[0] != '/') return false;
    return name.find('/', 1) == std::string::npos;
}

Public_Area_Block* Map_Block(int fd)
{
    void* p = mmap(nullptr, sizeof(Public_Area_Block), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return p == MAP_FAILED ? nullptr : static_cast<Public_Area_Block*>(p);
}

// The block must be the user's own and writable by nobody else.
bool Is_Private_Block(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    if (st.st_uid != geteuid()) return false;
    if (st.st_mode & (S_IRWXG | S_IRWXO)) return false;
    return st.st_size >= static_cast<off_t>(sizeof(Public_Area_Block));
}

// The block belongs to this user and nobody else may touch it.
bool Is_Own_Block(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    return st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

std::string Host_Foreign_Area_Message()
{
    return "Can't access MapFile: the shared-memory object " + Host_Public_Area_Name() +
           " (/dev/shm) belongs to another user or is open to others; it is not used. "
           "Remove it, or name another object in VKD_HOST_AREA.";
}

std::string Host_Public_Area_Name()
{
    const char* named = std::getenv("VKD_HOST_AREA");
    if (named && named[0]) {
        std::string name = named[0] == '/' ? named : std::string("/") + named;
        if (Is_Valid_Area_Name(name)) return name;
    }
    return "/Windows_Global_Data_Storage-" + std::to_string(static_cast<unsigned long>(geteuid()));
}

Public_Area_Block* Host_Open_Public_Area(int* error)
{
    *error = 0;
    const int fd = shm_open(Host_Public_Area_Name().c_str(), O_RDWR | O_NOFOLLOW, 0);
    if (fd < 0 && errno == EACCES) {
        // There, but not open to this user: someone else made it first.
        *error = 3;
        return nullptr;
    }
    if (fd < 0 || !Is_Private_Block(fd)) {
        *error = fd >= 0 && !Is_Own_Block(fd) ? 3 : 1;
        if (fd >= 0) close(fd);
        return nullptr;
    }
    Public_Area_Block* block = Map_Block(fd);
    if (!block) *error = 2;
    return block;
}

Public_Area_Block* Host_Create_Public_Area()
{
    const std::string name = Host_Public_Area_Name();
    int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // A block left by an earlier host of this user is taken over; anyone
        // else's is not.
        fd = shm_open(name.c_str(), O_RDWR | O_NOFOLLOW, 0);
        if (fd < 0) return nullptr;
        if (!Is_Own_Block(fd)) {
            close(fd);
            return nullptr;
        }
    }
    if (ftruncate(fd, sizeof(Public_Area_Block)) != 0) {
        close(fd);
        return nullptr;
    }
    Public_Area_Block* block = Map_Block(fd);
    if (block) std::memset(block, 0, sizeof *block);
    return block;
}

void Host_Remove_Public_Area() { shm_unlink(Host_Public_Area_Name().c_str()); }

void Host_Flush_Public_Area(Public_Area_Block* block, int bytes)
{
    if (!block) return;
    if (bytes > static_cast<int>(sizeof *block)) bytes = sizeof *block;
    msync(block, static_cast<std::size_t>(bytes), MS_SYNC);
}
