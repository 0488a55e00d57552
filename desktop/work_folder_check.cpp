// The check of the private work folder.
#include "work_files.h"

#include <sys/stat.h>
#include <unistd.h>

bool Is_Private_Work_Folder(const char* path)
{
    if (path == nullptr || path[0] == '\0') return false;
    struct stat st {};
    if (lstat(path, &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return false;   // a link is refused here too
    if (st.st_uid != geteuid()) return false;
    return (st.st_mode & 077) == 0;
}
