// Mail with an attachment through xdg-email, as an argument vector.
#include "mail.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "vkd_internal.h"

int Mail_Send_With_Attachment(const char* to_name, const char* to_address, const char* subject,
                              const char* body, const char* attachment_path)
{
    (void)to_name;
    const char* address = to_address ? to_address : "";
    // An address that looks like an option would be read as one by the tool.
    if (address[0] == '-') address = "";
    if (Vkd_Shell_Is_Simulated()) {
        std::fprintf(stderr, "mail: %s %s %s\n", address, subject ? subject : "",
                     attachment_path ? attachment_path : "");
        return 1;
    }
    std::vector<const char*> argv = {"xdg-email", "--utf8"};
    if (subject && subject[0]) {
        argv.push_back("--subject");
        argv.push_back(subject);
    }
    if (body && body[0]) {
        argv.push_back("--body");
        argv.push_back(body);
    }
    if (attachment_path && attachment_path[0]) {
        argv.push_back("--attach");
        argv.push_back(attachment_path);
    }
    if (address[0]) argv.push_back(address);
    argv.push_back(nullptr);
    const int pid = Vkd_Start_Process("xdg-email", argv.data(), true);
    if (pid < 0) return 0;
    return Vkd_Wait_Process(pid) == 0 ? 1 : 0;
}
