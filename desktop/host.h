// The desktop host's job block: a shared-memory object through which a
// program asks the host to do something on the desktop (create a new object
// in the open project).  The host creates the block; programs open it and
// post a job under the lock word; the host writes the reply.
//
// The block is a POSIX shared-memory object private to the user (mode 0600),
// named "/Windows_Global_Data_Storage-<uid>", or by VKD_HOST_AREA when it is
// set: tools/start.sh names one block for each session (the user id and the
// session's process id), so that the program and the host it starts meet in
// their own block, whatever other sessions of the user do.  Opening refuses a block that
// another user owns or that others may write.  All integers are 32-bit
// little-endian, texts NUL-terminated code page 437; the offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int PUBLIC_AREA_TEXT_SIZE = 256;
inline constexpr int PUBLIC_AREA_FLUSH_SIZE = 2620;   // the bytes a program flushes after a change

// Job codes and replies.
enum : int32_t { JOB_CREATE_OBJECT = 3 };
enum : int32_t {
    REPLY_NONE = 0,
    REPLY_WORKING = 1,
    REPLY_SUCCESS = 2,
    REPLY_ERROR = 3,
    REPLY_BUSY = 4
};

struct Public_Area_Job {
    int32_t idata[40];                                  // [0]: the type of the object to create
    char cdata[4][PUBLIC_AREA_TEXT_SIZE];               // [0] parent + "/????" / reply path, [1] name,
                                                        // [2] mask file, [3] comment
};

struct Public_Area_Block {
    unsigned char host[0x490];   // the host's; programs leave it alone
    int32_t lock;                // 0 free, else the frame handle of the program whose job runs
    int32_t job_code;
    int32_t reply;               // written by the host only
    Public_Area_Job xjob;
    unsigned char reserved[PUBLIC_AREA_FLUSH_SIZE - 0x93C];
};

static_assert(offsetof(Public_Area_Block, lock) == 0x490);
static_assert(offsetof(Public_Area_Block, job_code) == 0x494);
static_assert(offsetof(Public_Area_Block, reply) == 0x498);
static_assert(offsetof(Public_Area_Block, xjob.idata) == 0x49C);
static_assert(offsetof(Public_Area_Block, xjob.cdata[0]) == 0x53C);
static_assert(offsetof(Public_Area_Block, xjob.cdata[1]) == 0x63C);
static_assert(offsetof(Public_Area_Block, xjob.cdata[2]) == 0x73C);
static_assert(offsetof(Public_Area_Block, xjob.cdata[3]) == 0x83C);
static_assert(sizeof(Public_Area_Block) == PUBLIC_AREA_FLUSH_SIZE);

// The name of the block ("/..." as shm_open takes it).
std::string Host_Public_Area_Name();

// A program's side: maps the block the host made.  nullptr on failure, with
// *error 1 when it cannot be opened (missing, too small), 2 when it cannot
// be mapped and 3 when the object is another user's or open to others.
// Host_Foreign_Area_Message is the console line for 3: it names the object.
Public_Area_Block* Host_Open_Public_Area(int* error);
std::string Host_Foreign_Area_Message();

// The host's side: creates (or takes over its own stale) block, zeroed, mode
// 0600, and notes this process as its host in the host's part; nullptr on
// failure, with *error (when given) 1 when it cannot be made, 2 when it
// cannot be mapped, 3 when the object is another user's and 4 when a host
// that still runs serves it.  Host_Remove_Public_Area unlinks the name only
// while it still names the block this process made: a host that ends never
// takes away another's block.
Public_Area_Block* Host_Create_Public_Area(int* error = nullptr);
void Host_Remove_Public_Area();

// Writes the first `bytes` bytes of the mapped block through.
void Host_Flush_Public_Area(Public_Area_Block* block, int bytes);
