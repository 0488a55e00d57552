// The staged installation holds every picture, print drawing and print mask
// the program can ask for, and the font files of the screen.  The names are
// collected from the program's own sources (every text literal naming a
// ".bmp", ".ocm" or ".nuv" file, and the ".ttf" files of the fonts), so a
// picture added later is checked without touching this test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of the programs' code (tests, tools and benchmarks aside).
const char* const CODE_FOLDERS[] = {"frame", "sheetlib", "store", "nad", "basedata", "building",
                                    "snow", "structures", "zonedb", "desktop"};

// Files the program writes itself rather than reads from the installation.
const char* const WRITTEN_FILES[] = {"Q7-ZOLT.NUV"};

std::string Source_Dir()
{
    const char* dir = std::getenv("ZOLT_SOURCE_DIR");
    return dir ? dir : "";
}

std::string Read_File(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The file names with one of the extensions inside the string literals of
// the sources (escapes of the literal read as C++ reads them, line ends as
// blanks); the drawing folder's prefix "%FONT%\" (or "%%FONT%%\") is
// dropped.
std::set<std::string> Names_In_Sources(const std::string& extensions)
{
    std::set<std::string> names;
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    const std::regex name("([^\\s\"«»]*\\.(?:" + extensions + "))(?![A-Za-z0-9])", std::regex::icase);
    for (const char* folder : CODE_FOLDERS) {
        const fs::path top = fs::path(Source_Dir()) / folder;
        if (!fs::is_directory(top)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = Read_File(e.path());
            for (auto l = std::sregex_iterator(text.begin(), text.end(), literal); l != std::sregex_iterator(); ++l) {
                std::string body;
                const std::string raw = (*l)[1].str();
                for (std::size_t i = 0; i < raw.size(); ++i) {
                    if (raw[i] != '\\' || i + 1 == raw.size()) {
                        body.push_back(raw[i]);
                        continue;
                    }
                    const char e = raw[++i];
                    body.push_back(e == 'n' || e == 't' || e == 'r' ? ' ' : e);
                }
                for (auto n = std::sregex_iterator(body.begin(), body.end(), name); n != std::sregex_iterator(); ++n) {
                    std::string found = (*n)[1].str();
                    for (const char* prefix : {"%%FONT%%\\", "%FONT%\\"})
                        if (found.rfind(prefix, 0) == 0) found.erase(0, std::string(prefix).size());
                    names.insert(found);
                }
            }
        }
    }
    return names;
}

// A name the test can look up: no "%s" (a name put together elsewhere), a
// base name before the extension, not one the program writes.
bool Is_Installation_Name(const std::string& name)
{
    if (name.find("%s") != std::string::npos || name.find("%S") != std::string::npos) return false;
    if (name.empty() || name[0] == '.' || name[0] == '/') return false;
    for (const char* written : WRITTEN_FILES)
        if (Lower(name) == Lower(written)) return false;
    return true;
}

// Whether folder holds the relative path (with '\' or '/'), whatever the
// case of each part; a "%d" in the last part stands for a number.
bool Holds(const fs::path& folder, std::string relative)
{
    for (char& c : relative)
        if (c == '\\') c = '/';
    fs::path at = folder;
    std::stringstream parts(relative);
    std::vector<std::string> steps;
    for (std::string part; std::getline(parts, part, '/');)
        if (!part.empty()) steps.push_back(part);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!fs::is_directory(at)) return false;
        std::string pattern = Lower(steps[i]);
        std::string expr;
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            if (pattern.compare(k, 2, "%d") == 0) {
                expr += "[0-9]+";
                ++k;
            } else if (std::string_view(".^$|()[]{}*+?\\").find(pattern[k]) != std::string_view::npos) {
                expr += std::string("\\") + pattern[k];
            } else {
                expr += pattern[k];
            }
        }
        const std::regex match(expr);
        bool found = false;
        for (const fs::directory_entry& e : fs::directory_iterator(at)) {
            if (std::regex_match(Lower(e.path().filename().string()), match)) {
                at = e.path();
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return fs::is_regular_file(at) && fs::file_size(at) > 0;
}

TEST(Installation, CollectsTheNamesFromTheSources)
{
    ASSERT_FALSE(Source_Dir().empty()) << "ZOLT_SOURCE_DIR is not set";
    const std::set<std::string> pictures = Names_In_Sources("bmp");
    const std::set<std::string> drawings = Names_In_Sources("ocm|nuv");
    // A few names every build asks for: the collection itself works.
    EXPECT_TRUE(pictures.count("Basics.bmp"));
    EXPECT_TRUE(pictures.count("NAD\\Buttons.bmp"));
    EXPECT_TRUE(drawings.count("Windrichtung.ocm"));
    EXPECT_TRUE(drawings.count("W_Formeln%d.ocm"));
    EXPECT_TRUE(drawings.count("MASKEN.NUV"));
}

// Pictures are looked up in the program's data folder (Q7-ZOLT/DATA), the
// annex pictures in the shared DATA folder.
TEST(Installation, HoldsEveryPictureTheProgramAsksFor)
{
    const fs::path stage = ZOLT_STAGE_DIR;
    const std::set<std::string> names = Names_In_Sources("bmp");
    ASSERT_FALSE(names.empty()) << "no names found below ZOLT_SOURCE_DIR";
    for (const std::string& name : names) {
        if (!Is_Installation_Name(name)) continue;
        EXPECT_TRUE(Holds(stage / "Q7-ZOLT" / "DATA", name) || Holds(stage / "DATA", name))
            << name << " is missing from " << stage;
    }
}

// Print drawings and masks are found in the drawing folder FONT.
TEST(Installation, HoldsEveryDrawingAndMaskThePrintListNames)
{
    const fs::path fonts = fs::path(ZOLT_STAGE_DIR) / "FONT";
    const std::set<std::string> names = Names_In_Sources("ocm|nuv");
    ASSERT_FALSE(names.empty()) << "no names found below ZOLT_SOURCE_DIR";
    for (const std::string& name : names) {
        if (!Is_Installation_Name(name)) continue;
        EXPECT_TRUE(Holds(fonts, name)) << name << " is missing from " << fonts;
    }
}

TEST(Installation, HoldsTheFontFilesOfTheScreen)
{
    const std::set<std::string> fonts = Names_In_Sources("ttf");
    EXPECT_FALSE(fonts.empty());
    for (const std::string& name : fonts) EXPECT_TRUE(Holds(VKD_FONT_DIR, name)) << name;
}

}  // namespace
