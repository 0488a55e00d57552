// make_pictures INSTALL-FOLDER: draws every registered picture and writes it
// below the installation folder.  make_pictures --check-texts only draws
// them.  Either way a picture text whose code-page-437 bytes are UTF-8 (a
// literal without its conversion) is named and fails the run.
// make_pictures --check-cells draws them and names every text or line that
// runs over the edge of a registered cell (the program shows it cut); any
// such mark fails the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cp437.h"
#include "layout_check.h"
#include "pictures/picture_registry.h"
#include "quibwin.h"
#include "vkd_internal.h"

namespace {

struct Picture_Entry {
    const char* path;
    int width;
    int height;
    Picture_Draw_Fn draw;
};

std::vector<Picture_Entry>& Picture_List()
{
    static std::vector<Picture_Entry> list;
    return list;
}

std::map<std::string, std::vector<Picture_Cell>>& Cell_Lists()
{
    static std::map<std::string, std::vector<Picture_Cell>> cells;
    return cells;
}

// The marks of the drawing that meet a cell without lying wholly inside it.
int Report_Cut_Marks(const std::string& path, const std::vector<Layout_Mark>& marks)
{
    auto it = Cell_Lists().find(path);
    if (it == Cell_Lists().end()) return 0;
    int cut = 0;
    for (const Picture_Cell& c : it->second) {
        const double x1 = c.x, y1 = c.y, x2 = c.x + c.width, y2 = c.y + c.height;
        for (const Layout_Mark& m : marks) {
            const Layout_Box& b = m.box;
            const bool meets = std::min(b.x2, x2) - std::max(b.x1, x1) > 0.5 && std::min(b.y2, y2) - std::max(b.y1, y1) > 0.5;
            const bool inside = b.x1 >= x1 - 0.5 && b.x2 <= x2 + 0.5 && b.y1 >= y1 - 0.5 && b.y2 <= y2 + 0.5;
            if (!meets || inside) continue;
            std::fprintf(stderr, "make_pictures: %s: %s [%.0f %.0f %.0f %.0f] runs over the edge of cell (%d, %d, %d x %d)\n",
                         path.c_str(), m.kind == LAYOUT_TEXT ? ("text \"" + m.text + "\"").c_str() : "a line", b.x1,
                         b.y1, b.x2, b.y2, c.x, c.y, c.width, c.height);
            ++cut;
        }
    }
    return cut;
}

void Put_Le(std::vector<unsigned char>* out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// The framebuffer's top-left width x height pixels as a bottom-up 24-bit BMP.
bool Write_Bmp(const std::string& path, int width, int height)
{
    const int row_bytes = (width * 3 + 3) & ~3;
    const uint32_t image_bytes = static_cast<uint32_t>(row_bytes) * height;
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    Put_Le(&out, 54 + image_bytes, 4);
    Put_Le(&out, 0, 4);
    Put_Le(&out, 54, 4);
    Put_Le(&out, 40, 4);
    Put_Le(&out, static_cast<uint32_t>(width), 4);
    Put_Le(&out, static_cast<uint32_t>(height), 4);
    Put_Le(&out, 1, 2);
    Put_Le(&out, 24, 2);
    Put_Le(&out, 0, 4);
    Put_Le(&out, image_bytes, 4);
    Put_Le(&out, 2835, 4);
    Put_Le(&out, 2835, 4);
    Put_Le(&out, 0, 4);
    Put_Le(&out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = VKD_FRAME[y * VKD_FRAME_W + x];
            out.push_back(static_cast<unsigned char>(rgb & 0xFF));
            out.push_back(static_cast<unsigned char>((rgb >> 8) & 0xFF));
            out.push_back(static_cast<unsigned char>((rgb >> 16) & 0xFF));
        }
        for (int p = width * 3; p < row_bytes; ++p) out.push_back(0);
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int Register_Picture(const char* path, int width, int height, Picture_Draw_Fn draw)
{
    Picture_List().push_back({path, width, height, draw});
    return 1;
}

int Register_Picture_Cells(const char* path, const std::vector<Picture_Cell>& cells)
{
    std::vector<Picture_Cell>& list = Cell_Lists()[path];
    list.insert(list.end(), cells.begin(), cells.end());
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures INSTALL-FOLDER | --check-texts | --check-cells\n");
        return 2;
    }
    setenv("VKD_BACKEND", "headless", 1);
    const bool check_cells = std::string(argv[1]) == "--check-cells";
    const bool write = std::string(argv[1]) != "--check-texts" && !check_cells;
    Init_RFont_();
    Layout_Record(true);
    int unconverted = 0, cut = 0;
    for (const Picture_Entry& p : Picture_List()) {
        Vkd_Resize_Frame(p.width, p.height);
        pxView_(0, 0, p.width - 1, p.height - 1);
        pxFgc_(Nearest_RGB_Color_(255, 255, 255));
        pxRect_(0, 0, p.width - 1, p.height - 1);
        Layout_Forget_Pages();
        Layout_Begin_Page(p.path, {0, 0, double(p.width), double(p.height)});
        p.draw(p.width, p.height);
        Layout_End_Page();
        for (const Layout_Page& page : Layout_Pages())
            for (const Layout_Mark& m : page.marks)
                if (m.utf8_bytes) {
                    std::fprintf(stderr, "make_pictures: %s: text \"%s\" holds UTF-8 read as code page 437\n", p.path,
                                 m.text.c_str());
                    ++unconverted;
                }
        if (check_cells)
            for (const Layout_Page& page : Layout_Pages()) cut += Report_Cut_Marks(p.path, page.marks);
        if (!write) continue;
        const std::string out = std::string(argv[1]) + "/" + p.path;
        if (!Write_Bmp(out, p.width, p.height)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    return unconverted > 0 || cut > 0 ? 1 : 0;
}
