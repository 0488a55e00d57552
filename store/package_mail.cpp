// Sending a package by e-mail through the user's mail program.
#include <cstdio>
#include <string>

#include "cp437.h"
#include "mail.h"
#include "quibwin.h"
#include "sheetlib/busy_animation.h"
#include "sheetlib/text_utils.h"
#include "store/package_file.h"

int Send_Package_By_Mail(const char* path)
{
    std::string note = PACKAGE_MAIL_NOTE;
    note += "\r\n\r\nBearbeiter:\r\nDurchwahl:\r\n\r\nProblembeschreibung:\r\n\r\n";
    char name[128], address[128];
    Get_Package_Recipient_Name(name, sizeof name);
    Get_Package_Recipient_Address(address, sizeof address);
    const std::string subject = Cp437_To_Utf8(PACKAGE_MAIL_SUBJECT);
    const std::string body = Cp437_To_Utf8(note);
    const std::string to_name = Cp437_To_Utf8(name);
    const std::string to_address = Cp437_To_Utf8(address);

    Start_Busy_Animation(-1, -1);
    const int sent = Mail_Send_With_Attachment(to_name.c_str(), to_address.c_str(), subject.c_str(),
                                               body.c_str(), path);
    Stop_Busy_Animation();
    if (sent) return 1;
    const std::string shown_path = Utf8_To_Cp437(path != nullptr ? path : "");
    Init_Message_();
    Set_Message_Title_("Sorry");
    Fill_Message_("Das E-Mail-Programm kann nicht gestartet werden.");
    Fill_Message_("");
    Fill_Message_("Verschicken Sie die Datei");
    Fill_Message_(shown_path.c_str());
    Fill_Message_("mit Ihrem gewohnten E-Mail-Programm.");
    Draw_Message_();
    return 0;
}
