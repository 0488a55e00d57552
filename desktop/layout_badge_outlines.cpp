// The layout check's rule for the badges of a drawing with outlines: a
// zone's badge stands in the outline of the wall or plan whose zone it
// names, or beside it with a leader into it; a badge set in the white space
// beside the outlines names nothing there.
#include <cmath>
#include <cstdio>
#include <string>

#include "layout_check.h"

bool Layout_Point_In_Polygon(const std::vector<double>& c, double x, double y)
{
    const std::size_t n = c.size() / 2;
    bool in = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = c[2 * i], yi = c[2 * i + 1], xj = c[2 * j], yj = c[2 * j + 1];
        if ((yi > y) != (yj > y) && x < xj + (y - yj) * (xi - xj) / (yi - yj)) in = !in;
    }
    return in;
}

// The leader of a print badge is the line written right before its ring
// (the circle recorded before the badge): it starts on the ring, within a
// fifth of its radius, and runs away from it, out to one and a half times
// its radius at least.
bool Layout_Badge_Leader(const Layout_Page& page, std::size_t badge, double* x, double* y)
{
    const Layout_Mark& b = page.marks[badge];
    const double cx = (b.box.x1 + b.box.x2) / 2, cy = (b.box.y1 + b.box.y2) / 2, r = (b.box.x2 - b.box.x1) / 2;
    std::size_t k = badge;
    // The zones a plan records with its first ring are no drawn marks.
    while (k > 0 && (page.marks[k - 1].kind == LAYOUT_CIRCLE || page.marks[k - 1].kind == LAYOUT_ZONE)) --k;
    if (k == 0 || page.marks[k - 1].kind != LAYOUT_LINE) return false;
    const Layout_Mark& l = page.marks[k - 1];
    const double da = std::hypot(l.ax - cx, l.ay - cy), db = std::hypot(l.bx - cx, l.by - cy);
    if (std::fabs(da - r) <= 0.2 * r && db >= 1.5 * r) {
        *x = l.bx, *y = l.by;
        return true;
    }
    if (std::fabs(db - r) <= 0.2 * r && da >= 1.5 * r) {
        *x = l.ax, *y = l.ay;
        return true;
    }
    return false;
}

namespace {

std::string Where(const Layout_Box& b)
{
    char s[96];
    std::snprintf(s, sizeof s, "[%.1f %.1f %.1f %.1f]", b.x1, b.y1, b.x2, b.y2);
    return s;
}

bool In_Any(const std::vector<const Layout_Mark*>& outlines, double x, double y)
{
    for (const Layout_Mark* o : outlines)
        if (Layout_Point_In_Polygon(o->zone, x, y)) return true;
    return false;
}

// The badge's letter lies in one of the outlines: the middle and the
// corners of each of its texts, half a unit inward (the ring's middle where
// it has no letter).
bool Letter_In(const Layout_Page& page, std::size_t badge, const std::vector<const Layout_Mark*>& outlines)
{
    std::vector<std::pair<double, double>> points;
    for (std::size_t k = badge + 1; k < page.marks.size() && page.marks[k].badge == static_cast<int>(badge) + 1; ++k) {
        const Layout_Box& t = page.marks[k].box;
        const double x1 = std::min(t.x1 + 0.5, (t.x1 + t.x2) / 2), x2 = std::max(t.x2 - 0.5, (t.x1 + t.x2) / 2);
        const double y1 = std::min(t.y1 + 0.5, (t.y1 + t.y2) / 2), y2 = std::max(t.y2 - 0.5, (t.y1 + t.y2) / 2);
        points.insert(points.end(), {{(x1 + x2) / 2, (y1 + y2) / 2}, {x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}});
    }
    const Layout_Box& b = page.marks[badge].box;
    if (points.empty()) points.push_back({(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2});
    for (const Layout_Mark* o : outlines) {
        bool all = true;
        for (const auto& [x, y] : points) all = all && Layout_Point_In_Polygon(o->zone, x, y);
        if (all) return true;
    }
    return false;
}

}  // namespace

void Add_Badge_Outline_Findings(const Layout_Page& page, std::vector<Layout_Finding>* out)
{
    const std::vector<Layout_Mark>& m = page.marks;
    for (std::size_t i = 0; i < m.size(); ++i) {
        // A badge that knows its zone is judged by it ("badge outside its zone").
        if (m[i].kind != LAYOUT_BADGE || !m[i].zone.empty()) continue;
        std::vector<const Layout_Mark*> outlines;
        for (const Layout_Mark& o : m)
            if (o.kind == LAYOUT_OUTLINE && o.frame == m[i].frame) outlines.push_back(&o);
        if (outlines.empty() || Letter_In(page, i, outlines)) continue;
        double x, y;
        const bool leader = Layout_Badge_Leader(page, i, &x, &y);
        if (leader && In_Any(outlines, x, y)) continue;
        std::string letter;
        for (std::size_t k = i + 1; k < m.size() && m[k].badge == static_cast<int>(i) + 1; ++k) letter += m[k].text;
        out->push_back({page.name, "badge outside its outline",
                        "badge \"" + letter + "\" " + Where(m[i].box) + " in none of the outlines of its drawing" +
                            (leader ? ", its leader ending outside them" : ", with no leader into one")});
    }
}
