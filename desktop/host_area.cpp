// The desktop host's job block as a per-user POSIX shared-memory object.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host.h"

namespace {

// The block this process made, so that its end removes that one only.
bool CREATED = false;
dev_t CREATED_DEVICE = 0;
ino_t CREATED_INODE = 0;

// The process id of the host that made a block: the first bytes of the
// host's part.
pid_t Block_Host(const Public_Area_Block* block)
{
    pid_t host = 0;
    std::memcpy(&host, block->host, sizeof host);
    return host;
}

// The name a process runs under ("" when it cannot be read).
std::string Program_Name(const std::string& pid)
{
    char name[64] = {};
    const int fd = open(("/proc/" + pid + "/comm").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    const ssize_t n = read(fd, name, sizeof name - 1);
    close(fd);
    return n > 0 ? std::string(name, static_cast<std::size_t>(n)) : "";
}

// Whether the running process pid is a host like this one, and not another
// program that took the process id of a host that ended.  Where the names
// cannot be read, a running process counts as a host.
bool Runs_This_Program(pid_t pid)
{
    const std::string self = Program_Name("self"), other = Program_Name(std::to_string(pid));
    return self.empty() || other.empty() || self == other;
}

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

Public_Area_Block* Host_Create_Public_Area(int* error)
{
    int ignored = 0;
    if (!error) error = &ignored;
    *error = 0;
    const std::string name = Host_Public_Area_Name();
    bool taken_over = false;
    int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // A block left by an earlier host of this user is taken over; anyone
        // else's is not.
        fd = shm_open(name.c_str(), O_RDWR | O_NOFOLLOW, 0);
        if (fd < 0 || !Is_Own_Block(fd)) {
            if (fd >= 0) close(fd);
            *error = fd >= 0 || errno == EACCES ? 3 : 1;
            return nullptr;
        }
        taken_over = true;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        close(fd);
        *error = 1;
        return nullptr;
    }
    if (taken_over && st.st_size >= static_cast<off_t>(sizeof(Public_Area_Block))) {
        // ... unless a host that still runs serves it.
        Public_Area_Block* other = Map_Block(dup(fd));
        const pid_t host = other ? Block_Host(other) : 0;
        if (other) munmap(other, sizeof *other);
        if (host > 0 && host != getpid() && (kill(host, 0) == 0 || errno == EPERM) && Runs_This_Program(host)) {
            close(fd);
            *error = 4;
            return nullptr;
        }
    }
    if (ftruncate(fd, sizeof(Public_Area_Block)) != 0) {
        close(fd);
        *error = 1;
        return nullptr;
    }
    Public_Area_Block* block = Map_Block(fd);
    if (!block) {
        *error = 2;
        return nullptr;
    }
    std::memset(block, 0, sizeof *block);
    const pid_t self = getpid();
    std::memcpy(block->host, &self, sizeof self);
    CREATED_DEVICE = st.st_dev;
    CREATED_INODE = st.st_ino;
    CREATED = true;
    return block;
}

void Host_Remove_Public_Area()
{
    if (!CREATED) return;
    const std::string name = Host_Public_Area_Name();
    const int fd = shm_open(name.c_str(), O_RDONLY | O_NOFOLLOW, 0);
    if (fd < 0) return;
    struct stat st;
    const bool own = fstat(fd, &st) == 0 && st.st_dev == CREATED_DEVICE && st.st_ino == CREATED_INODE;
    close(fd);
    if (own) shm_unlink(name.c_str());
    CREATED = false;
}

void Host_Flush_Public_Area(Public_Area_Block* block, int bytes)
{
    if (!block) return;
    if (bytes > static_cast<int>(sizeof *block)) bytes = sizeof *block;
    msync(block, static_cast<std::size_t>(bytes), MS_SYNC);
}
