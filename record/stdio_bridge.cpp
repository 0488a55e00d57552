#include "record/stdio_bridge.h"

#include <cstdio>

namespace {
template <typename F>
void* As_Pointer(F* fn)
{
    return reinterpret_cast<void*>(fn);
}
}  // namespace

// open, close, read, write, error, formatted read, formatted write, seek,
// tell, set position, get position, read line, read character, write string,
// write character, push back, string scan, string print.
Stdio_Fct_Table STDIO_FCT_TABLE = {
    18,
    {As_Pointer(&std::fopen), As_Pointer(&std::fclose), As_Pointer(&std::fread),
     As_Pointer(&std::fwrite), As_Pointer(&std::ferror), As_Pointer(&std::fscanf),
     As_Pointer(&std::fprintf), As_Pointer(&std::fseek), As_Pointer(&std::ftell),
     As_Pointer(&std::fsetpos), As_Pointer(&std::fgetpos), As_Pointer(&std::fgets),
     As_Pointer(&std::fgetc), As_Pointer(&std::fputs), As_Pointer(&std::fputc),
     As_Pointer(&std::ungetc), As_Pointer(&std::sscanf), As_Pointer(&std::sprintf)}};

void Register_Stdio_Table()
{
    VKDSetStdioFctPtr_(&STDIO_FCT_TABLE);
}

void Init_Stdio_Bridge()
{
    Register_Stdio_Table();
    Set_MouseWheel_Activity_(1);
}
