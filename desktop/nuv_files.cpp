// The files the renderer reads: the print list, the page mask and the
// drawings.  A print list names its mask and drawings itself, so a name from
// a list is opened only when it is a regular file below the drawing folder
// or the work folder (TEMP); every file is read up to a bounded size.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "nuv_internal.h"
#include "nuv_render.h"
#include "quibwin.h"
#include "vkd_internal.h"

namespace {

// The real path of a folder or file, "" when it does not exist.
std::string Real_Path(const std::string& path)
{
    if (path.empty()) return "";
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

bool Lies_Below(const std::string& path, const std::string& folder)
{
    if (folder.empty() || path.size() <= folder.size()) return false;
    if (path.compare(0, folder.size(), folder) != 0) return false;
    return folder == "/" || path[folder.size()] == '/';
}

}  // namespace

bool Nuv_Read_Bounded_File(const std::string& path, std::string* out)
{
    out->clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > NUV_FILE_SIZE_LIMIT) {
        close(fd);
        return false;
    }
    out->resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < out->size()) {
        const ssize_t n = read(fd, out->data() + got, out->size() - got);
        if (n < 0) {
            close(fd);
            out->clear();
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out->resize(got);
    close(fd);
    return true;
}

bool Nuv_Is_Readable_Name(const std::string& path)
{
    const std::string real = Real_Path(path);
    if (real.empty()) return false;
    if (Lies_Below(real, Real_Path(Nuv_Font_Folder()))) return true;
    const char* temp = VKDGetEnv_("TEMP");
    return temp != nullptr && temp[0] != '\0' && Lies_Below(real, Real_Path(Vkd_Path_From_Windows(temp)));
}

bool Nuv_Read_Named_File(std::string_view name, std::string* out)
{
    out->clear();
    const std::string path = Nuv_Resolve_Name(name);
    return Nuv_Is_Readable_Name(path) && Nuv_Read_Bounded_File(path, out);
}
