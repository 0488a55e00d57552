// Keeping a store file that could not be read whole aside, as a copy
// beside it, before anything is saved into the store.  The copy is named
// "Q7-ZOLT-beschaedigt.DAT", "Q7-ZOLT-beschaedigt-2.DAT", ...; a copy of
// the same bytes there already (kept by another session, or at an earlier
// start) is that copy.
#include "store/store_kept_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "store/store_base.h"
#include "work_files.h"

namespace {

constexpr int MOST_COPIES = 99;

std::string Copy_Name(const std::string& store_path, int n)
{
    const size_t slash = store_path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : store_path.substr(0, slash);
    std::string name = folder + "/Q7-ZOLT-beschaedigt";
    if (n > 1) name += "-" + std::to_string(n);
    return name + ".DAT";
}

// Whether a regular file (not through a link) at path holds exactly bytes.
bool Holds(const std::string& path, const std::string& bytes)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (info.st_size != static_cast<off_t>(bytes.size())) return false;
    std::string text;
    Store_File_Mark mark;
    return Read_Store_File(path.c_str(), &text, &mark) && text == bytes;
}

// Written whole under a name of its own first, then linked to its name, so
// that no other session finds it half written: where another session's
// copy got there first, that one is the copy when it holds the same bytes.
bool Write_Copy(const std::string& path, const std::string& bytes)
{
    const std::string part = path + ".part-" + std::to_string(getpid());
    unlink(part.c_str());   // a leftover of an interrupted session of the same number
    const int fd = Create_Private_File(part.c_str());
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    ok = fsync(fd) == 0 && ok;
    if (close(fd) != 0) ok = false;
    if (ok && link(part.c_str(), path.c_str()) != 0) ok = errno == EEXIST && Holds(path, bytes);
    unlink(part.c_str());
    return ok;
}

}  // namespace

std::string Kept_Copy_Name(const std::string& store_path, const std::string& bytes)
{
    for (int n = 1; n <= MOST_COPIES; ++n) {
        const std::string name = Copy_Name(store_path, n);
        struct stat info {};
        if (lstat(name.c_str(), &info) != 0 || Holds(name, bytes)) return name;
    }
    return Copy_Name(store_path, MOST_COPIES + 1);
}

bool Keep_Copy(const std::string& copy_path, const std::string& bytes)
{
    return Holds(copy_path, bytes) || Write_Copy(copy_path, bytes);
}
