// The settings of the package service, and the work files in TEMP_DIR.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "record/program_folders.h"
#include "quibwin.h"
#include "store/package_file.h"

namespace {

void Get_Setting(const char* key, char* out, int size)
{
    if (out == nullptr || size <= 0) return;
    out[0] = '\0';
    if (!VKDGetUserString_(key, out, size)) out[0] = '\0';
}

}  // namespace

void Get_Package_Sender_Id(char* out, int size) { Get_Setting("ZoltPackageSenderId", out, size); }
void Get_Package_Sender_Org(char* out, int size) { Get_Setting("ZoltPackageSenderOrg", out, size); }
void Get_Package_Recipient_Name(char* out, int size) { Get_Setting("ZoltPackageRecipientName", out, size); }
void Get_Package_Recipient_Address(char* out, int size)
{
    Get_Setting("ZoltPackageRecipientAddress", out, size);
}

const char* Package_Work_Path(const char* name)
{
    static char path[FOLDER_CAPACITY + 32];
    std::snprintf(path, sizeof path, "%s/%s", TEMP_DIR, name);
    return path;
}
