// Two sessions of one user on one data folder: two Q7-ZOLT processes,
// started together on a new folder, each driven by its script.  Both have
// read the store before either saves: the test holds the store's lock, so
// that each save waits for it, and lets the two go in the order it wants
// (the second one stopped until the first has ended).  The store file then
// holds what both saved; where both saved the same sheet, the second is
// asked, and its "Abbrechen" writes nothing and leaves it running.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "desktop/cp437.h"
#include "program_run.h"

namespace {

// Window pixels at 548 x 1000: the main buttons, the store manager's first
// sheet and its "öffnen"/"speichern", the field "Projekt" of "Basisdaten".
constexpr const char* CLICK_OPEN = "click 55 20\n";
constexpr const char* CLICK_SAVE = "click 84 20\n";
constexpr const char* CLICK_END = "click 186 20\n";
constexpr const char* MANAGER_FIRST_SHEET = "click 340 397\n";
constexpr const char* MANAGER_OPEN_SAVE = "click 408 671\n";

std::string Type_Project_Title(const std::string& title)
{
    return "click 188 835\ntype " + title + "\nkey Enter\nclick 300 950\n";
}

// A new record with its project title saved as a new sheet of that name,
// then "Ende".
std::string Save_New_Sheet(const std::string& name)
{
    return Type_Project_Title(name) + CLICK_SAVE + "type " + name + "\nkey Enter\n" + MANAGER_OPEN_SAVE + CLICK_END;
}

// The example sheet opened, given a project title and saved into itself;
// the answer to a question that may come; then "Ende" and answers to what
// it asks.
std::string Save_Example(const std::string& title, const std::string& answer, const std::string& at_end)
{
    return std::string(CLICK_OPEN) + MANAGER_FIRST_SHEET + MANAGER_OPEN_SAVE + Type_Project_Title(title) + CLICK_SAVE +
           MANAGER_OPEN_SAVE + answer + "shot after-save.png\n" + CLICK_END + at_end;
}

// Whether the process waits for a lock (a blocked request in /proc/locks).
bool Waits_For_A_Lock(pid_t pid)
{
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos && line.find(" " + std::to_string(pid) + " ") != std::string::npos)
            return true;
    return false;
}

bool Within_Seconds(int seconds, const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

struct Two_Sessions {
    Program_Run first, second;   // in the order they save
    std::string store;           // the store file once the first had ended
};

// Starts both on one new data folder with their scripts (with the store
// file store_at_start there, when given); the first saves, ends, then the
// second.
void Run_Two_Sessions(Two_Sessions* s, const std::string& tag, const std::string& first_script,
                      const std::string& second_script, const std::optional<std::string>& store_at_start = {})
{
    s->first = New_Program_Run(tag + "-first");
    s->second = New_Program_Run(tag + "-second");
    s->second.dram = s->first.dram;
    const std::string store_path = s->first.dram + "/Q7-ZOLT.DAT";
    if (store_at_start) std::ofstream(store_path, std::ios::binary) << *store_at_start;
    const std::string lock_path = s->first.dram + "/Q7-ZOLT.DAT.lock";
    const int lock = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const pid_t first = Start_Program(&s->first, Q7_ZOLT_PATH, first_script);
    const pid_t second = Start_Program(&s->second, Q7_ZOLT_PATH, second_script);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const bool both_wait = Within_Seconds(30, [&] { return Waits_For_A_Lock(first) && Waits_For_A_Lock(second); });
    EXPECT_TRUE(both_wait) << "the saves did not wait for the lock";
    if (store_at_start) EXPECT_EQ(Read_Text_File(store_path), *store_at_start) << "a save did not wait for the lock";
    else EXPECT_FALSE(File_Exists(store_path)) << "a save did not wait for the lock";
    // Stopped, the second has left its wait for the lock (it waits again once
    // it goes on): the lock given back goes to the first.
    kill(second, SIGSTOP);
    int stopped = 0;
    EXPECT_EQ(waitpid(second, &stopped, WUNTRACED), second);
    EXPECT_TRUE(WIFSTOPPED(stopped));
    flock(lock, LOCK_UN);
    close(lock);
    Finish_Program(&s->first, first);
    s->store = Read_Text_File(s->first.dram + "/Q7-ZOLT.DAT");
    kill(second, SIGCONT);
    Finish_Program(&s->second, second);
    EXPECT_EQ(s->first.status, 0) << s->first.output;
    EXPECT_EQ(s->second.status, 0) << s->second.output;
    // Started together on a new data folder: the folder NADS the one makes
    // is no error for the other.
    EXPECT_EQ(s->first.output.find("Safeguard_Proper_Version"), std::string::npos) << s->first.output;
    EXPECT_EQ(s->second.output.find("Safeguard_Proper_Version"), std::string::npos) << s->second.output;
}

// A sheet line of the store file and the project title of a record (texts
// between « and », bytes 0xAE and 0xAF).
std::string Sheet_Line(const std::string& name)
{
    return "\n 1 \xAE" + name + "\xAF\n";
}

std::string Title_Line(const std::string& title)
{
    return "\n     \xAE" + title;
}

constexpr const char* QUESTION_END = "message: Abbrechen: nichts wird gesichert.\n";

// The sheet lines " <folder id> «name»" of the store file, in any folder.
int Sheets_Named(const std::string& store, const std::string& name)
{
    int n = 0;
    const std::string tail = " \xAE" + name + "\xAF\n";
    for (size_t at = store.find(tail); at != std::string::npos; at = store.find(tail, at + 1)) {
        const size_t start = store.rfind('\n', at) + 1;
        const size_t id = store.find_first_not_of(' ', start);
        if (id < at && store.find_first_not_of("0123456789", id) == at) ++n;
    }
    return n;
}

}  // namespace

// "Eins" in one session, "Zwei" in the other, each saved after both had
// read the store, in both orders: the store file holds both, and the
// example sheet once; nobody was asked anything.
TEST(Two_Sessions, BothSavingInEitherOrderKeepBothSheets)
{
    for (const bool eins_first : {true, false}) {
        SCOPED_TRACE(eins_first ? "Eins first" : "Zwei first");
        Two_Sessions s;
        const std::string eins = Save_New_Sheet("Eins"), zwei = Save_New_Sheet("Zwei");
        Run_Two_Sessions(&s, eins_first ? "eins-zwei" : "zwei-eins", eins_first ? eins : zwei,
                         eins_first ? zwei : eins);
        EXPECT_EQ(Count_Of(s.store, Sheet_Line(eins_first ? "Eins" : "Zwei")), 1) << s.store;
        EXPECT_EQ(Count_Of(s.store, Sheet_Line(eins_first ? "Zwei" : "Eins")), 0) << s.store;
        const std::string store = Read_Text_File(s.first.dram + "/Q7-ZOLT.DAT");
        EXPECT_EQ(Count_Of(store, Sheet_Line("Schule in Bielefeld")), 1) << store;
        EXPECT_EQ(Count_Of(store, Sheet_Line("Eins")), 1) << store;
        EXPECT_EQ(Count_Of(store, Sheet_Line("Zwei")), 1) << store;
        EXPECT_EQ(Count_Of(store, Title_Line("Eins")), 1) << store;
        EXPECT_EQ(Count_Of(store, Title_Line("Zwei")), 1) << store;
        EXPECT_EQ(s.first.output.find(QUESTION_END), std::string::npos) << s.first.output;
        EXPECT_EQ(s.second.output.find(QUESTION_END), std::string::npos) << s.second.output;
    }
}

// Both open the example sheet, give it a project title and save it.  The
// second is asked, once; "Ja" keeps its own, "Nein" both (its own beside
// the other's), and "Abbrechen" (Esc) writes nothing: the session goes on,
// and "Ende" then asks about the unsaved state.
TEST(Two_Sessions, BothSavingTheSameSheetAskTheSecondAndEachAnswerHolds)
{
    struct Answer_Case {
        const char* what;
        const char* answer;
        const char* at_end;          // answers to what "Ende" asks
        bool first_kept, second_kept;
        const char* second_name;     // the sheet the second's title is in
    };
    const Answer_Case cases[] = {
        {"Ja", "type j\n", "", false, true, "Schule in Bielefeld"},
        {"Nein", "type n\n", "", true, true, "Schule in Bielefeld (2)"},
        {"Abbrechen", "key Esc\n", "type n\ntype n\n", true, false, nullptr},
    };
    for (const Answer_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Two_Sessions s;
        Run_Two_Sessions(&s, std::string("same-sheet-") + c.what, Save_Example("Erste", "", ""),
                         Save_Example("Zweite", c.answer, c.at_end));
        const std::string store = Read_Text_File(s.first.dram + "/Q7-ZOLT.DAT");
        EXPECT_EQ(s.first.output.find(QUESTION_END), std::string::npos) << s.first.output;
        EXPECT_EQ(Count_Of(s.second.output, "message: Schule in Bielefeld\nmessage: Im Ordner \"Beispielordner\" hat "
                                         "eine andere Sitzung\nmessage: dieses Datenblatt inzwischen auch gesichert.\n"),
                  1)
            << s.second.output;
        EXPECT_EQ(Count_Of(s.second.output, QUESTION_END), 1) << s.second.output;
        EXPECT_EQ(Count_Of(store, Title_Line("Erste")), c.first_kept ? 1 : 0) << store;
        EXPECT_EQ(Count_Of(store, Title_Line("Zweite")), c.second_kept ? 1 : 0) << store;
        if (c.second_name != nullptr) {
            const size_t sheet = store.find(Sheet_Line(c.second_name));
            ASSERT_NE(sheet, std::string::npos) << store;
            EXPECT_NE(store.find(Title_Line("Zweite"), sheet), std::string::npos) << store;
        } else {
            // Nothing written: the file as the first left it.  The session
            // went on: "Ende" asked whether to save the project state.
            EXPECT_EQ(store, s.store);
            EXPECT_NE(s.second.output.find("message: Soll der aktuelle Datenzustand gesichert werden?\n"),
                      std::string::npos)
                << s.second.output;
        }
    }
}

// Both sessions started on a store that cannot be read whole (its « » and
// umlauts rewritten in UTF-8, cut short in its second sheet, or random
// bytes), each saving a sheet of its own after both had read it: each is
// told at its start, the first save keeps the file aside, and the store
// then holds what could be read of the old one and both new sheets, each
// once; the copy holds the file as it was.
TEST(Two_Sessions, BothStartingOnADamagedStoreAreToldAndKeepWhatWasReadAndBothSheets)
{
    const std::string whole = Read_Text_File(std::string(ZOLT_SOURCE_TOP) + "/tests/e2e/files/two-folders.DAT");
    ASSERT_FALSE(whole.empty());
    std::mt19937 random(1055);
    std::string noise(3000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Damage_Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> old_sheets;   // read from it, kept by both saves
    };
    const Damage_Case cases[] = {
        {"utf8", Cp437_To_Utf8(whole), {"Schule in Bielefeld", "Halle 7"}},
        {"cut", whole.substr(0, whole.find("\xAEHalle 7\xAF") + 200), {"Schule in Bielefeld", "Halle 7"}},
        {"random", noise, {}},
    };
    for (const Damage_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Two_Sessions s;
        // The message at start taken note of, then a new sheet saved.
        Run_Two_Sessions(&s, std::string("damaged-") + c.what, "key Enter\n" + Save_New_Sheet("Eins"),
                         "key Enter\n" + Save_New_Sheet("Zwei"), c.bytes);
        const std::string store = Read_Text_File(s.first.dram + "/Q7-ZOLT.DAT");
        const std::string copy = s.first.dram + "/Q7-ZOLT-beschaedigt.DAT";
        for (const Program_Run* run : {&s.first, &s.second}) {
            const std::string said = Message_Text(run->output);
            EXPECT_EQ(Count_Of(said, "Die Datei der gespeicherten Datenblätter" + s.first.dram + "/Q7-ZOLT.DAT"), 1)
                << run->output;
            EXPECT_EQ(Count_Of(said, "Sie bleibt unverändert erhalten als" + copy), 1) << run->output;
            EXPECT_EQ(run->output.find(QUESTION_END), std::string::npos) << run->output;
        }
        EXPECT_EQ(Read_Text_File(copy), c.bytes);
        for (const std::string& name : c.old_sheets) EXPECT_EQ(Sheets_Named(store, name), 1) << name << "\n" << store;
        EXPECT_EQ(Sheets_Named(store, "Eins"), 1) << store;
        EXPECT_EQ(Sheets_Named(store, "Zwei"), 1) << store;
        EXPECT_EQ(Count_Of(store, Title_Line("Eins")), 1) << store;
        EXPECT_EQ(Count_Of(store, Title_Line("Zwei")), 1) << store;
    }
}
