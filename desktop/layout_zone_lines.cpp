// The layout check's rule on marks standing on the lines of a plan's zones:
// a badge's white disc or a value's white ground hides the border of a zone
// under it, so that the mark reads as set on the line between two zones.
// Each badge and text is found once.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "layout_check.h"
#include "layout_zone_geometry.h"

namespace {

std::string Where(const Layout_Box& b)
{
    char s[96];
    std::snprintf(s, sizeof s, "[%.1f %.1f %.1f %.1f]", b.x1, b.y1, b.x2, b.y2);
    return s;
}

std::string Line_Named(double ax, double ay, double bx, double by)
{
    char s[96];
    std::snprintf(s, sizeof s, "the zone line (%.1f %.1f)-(%.1f %.1f)", ax, ay, bx, by);
    return s;
}

// The segment crosses the badge's disc, the ellipse in its box (a circle,
// or the wider badge of a letter with an index), deeper than the overlap
// tolerance: its rim may touch the line.
bool Crosses_Disc(const Layout_Box& b, double ax, double ay, double bx, double by)
{
    const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
    const double rx = (b.x2 - b.x1) / 2, ry = (b.y2 - b.y1) / 2;
    if (rx <= LAYOUT_OVERLAP || ry <= LAYOUT_OVERLAP) return false;
    // Scaled so that the disc is a circle of radius rx.
    const double k = rx / ry;
    return Segment_Point_Distance(ax, cy + (ay - cy) * k, bx, cy + (by - cy) * k, cx, cy) < rx - LAYOUT_OVERLAP;
}

// The segment passes through the text's ink, its edges within the overlap
// tolerance left out.
bool Crosses_Text(const Layout_Box& ink, double ax, double ay, double bx, double by)
{
    const Layout_Box b{ink.x1 + LAYOUT_OVERLAP, ink.y1 + LAYOUT_OVERLAP, ink.x2 - LAYOUT_OVERLAP, ink.y2 - LAYOUT_OVERLAP};
    if (b.x1 >= b.x2 || b.y1 >= b.y2) return false;
    return Segment_Meets_Box(ax, ay, bx, by, b);
}

}  // namespace

void Add_Zone_Line_Findings(const Layout_Page& page, std::vector<Layout_Finding>* out)
{
    const std::vector<const Layout_Mark*> zones = Page_Zones(page);
    if (zones.empty()) return;
    for (const Layout_Mark& m : page.marks) {
        const bool badge = m.kind == LAYOUT_BADGE;
        if (!badge && (m.kind != LAYOUT_TEXT || m.badge != 0 || m.text.empty())) continue;
        // Only the lines of another zone count: of a zone that the mark
        // neither names nor stands in (its middle inside), so that a mark
        // reaching over its own zone's edge where the plan ends, and no
        // zone lies beyond, is none.
        const double cx = (m.box.x1 + m.box.x2) / 2, cy = (m.box.y1 + m.box.y2) / 2;
        for (const Layout_Mark* z : zones) {
            if (In_Zone(z->zone, cx, cy) || (badge && Same_Zone(z->zone, m.zone))) continue;
            const std::vector<double>& c = z->zone;
            const std::size_t n = c.size() / 2;
            bool found = false;
            for (std::size_t i = 0, j = n - 1; i < n && !found; j = i++) {
                const double ax = c[2 * j], ay = c[2 * j + 1], bx = c[2 * i], by = c[2 * i + 1];
                if (!(badge ? Crosses_Disc(m.box, ax, ay, bx, by) : Crosses_Text(m.box, ax, ay, bx, by))) continue;
                out->push_back({page.name, "mark on a zone's line",
                                (badge ? "badge " + Where(m.box) : "\"" + m.text + "\" " + Where(m.box)) + " on " +
                                    Line_Named(ax, ay, bx, by)});
                found = true;
            }
            if (found) break;
        }
    }
}
