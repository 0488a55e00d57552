// The layout check's rule for the marks on a drawing's white cover: the
// white a drawing paints over itself above a sloped or triangular wall top
// hides the wall's colour there, so that the wall ends at its outline; a
// mark in that white, above the outline, reads as outside the wall.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "layout_check.h"

namespace {

std::string Where(const Layout_Box& b)
{
    char s[96];
    std::snprintf(s, sizeof s, "[%.1f %.1f %.1f %.1f]", b.x1, b.y1, b.x2, b.y2);
    return s;
}

// An outline lies under the point: the line down from it (y grows
// downward) meets one of the outline's edges.
bool Outline_Below(const Layout_Mark& o, double x, double y)
{
    const std::vector<double>& c = o.zone;
    const std::size_t n = c.size() / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = c[2 * i], yi = c[2 * i + 1], xj = c[2 * j], yj = c[2 * j + 1];
        if ((xi > x) == (xj > x)) continue;
        if (yj + (x - xj) * (yi - yj) / (xi - xj) > y) return true;
    }
    return false;
}

// The points of a mark that must not stand on the cover: a text's ink box,
// the overlap tolerance inward (its corners, the middles of its sides and
// its middle); a badge's ring (its middle and four points at 0.7 of its
// radius).
std::vector<std::pair<double, double>> Points_Of(const Layout_Mark& a)
{
    const Layout_Box& b = a.box;
    const double mx = (b.x1 + b.x2) / 2, my = (b.y1 + b.y2) / 2;
    if (a.kind == LAYOUT_BADGE) {
        const double r = 0.7 * (b.x2 - b.x1) / 2;
        return {{mx, my}, {mx - r, my}, {mx + r, my}, {mx, my - r}, {mx, my + r}};
    }
    const double x1 = std::min(b.x1 + LAYOUT_OVERLAP, mx), x2 = std::max(b.x2 - LAYOUT_OVERLAP, mx);
    const double y1 = std::min(b.y1 + LAYOUT_OVERLAP, my), y2 = std::max(b.y2 - LAYOUT_OVERLAP, my);
    std::vector<std::pair<double, double>> p;
    for (const double y : {y1, my, y2})
        for (const double x : {x1, mx, x2}) p.push_back({x, y});
    return p;
}

// The marks set beside their zone by design: each badge with a leader, its
// letter and the texts on a ground of their own written right after it (its
// values).
std::set<std::size_t> Marks_With_Leaders(const Layout_Page& page)
{
    std::set<std::size_t> out;
    const std::vector<Layout_Mark>& m = page.marks;
    for (std::size_t i = 0; i < m.size(); ++i) {
        double x, y;
        if (m[i].kind != LAYOUT_BADGE || !Layout_Badge_Leader(page, i, &x, &y)) continue;
        out.insert(i);
        for (std::size_t k = i + 1;
             k < m.size() && m[k].kind == LAYOUT_TEXT && (m[k].badge == static_cast<int>(i) + 1 || m[k].own_fill); ++k)
            out.insert(k);
    }
    return out;
}

}  // namespace

void Add_White_Cover_Findings(const Layout_Page& page, std::vector<Layout_Finding>* out)
{
    const std::vector<Layout_Mark>& m = page.marks;
    if (std::none_of(m.begin(), m.end(), [](const Layout_Mark& k) { return k.kind == LAYOUT_COVER; })) return;
    const std::set<std::size_t> beside = Marks_With_Leaders(page);
    for (std::size_t i = 0; i < m.size(); ++i) {
        const Layout_Mark& a = m[i];
        // A badge's letter goes with its badge.
        if (a.kind == LAYOUT_TEXT ? a.text.empty() || a.badge : a.kind != LAYOUT_BADGE) continue;
        if (beside.count(i)) continue;
        std::vector<const Layout_Mark*> outlines;
        for (const Layout_Mark& o : m)
            if (o.kind == LAYOUT_OUTLINE && o.frame == a.frame) outlines.push_back(&o);
        for (std::size_t c = 0; c < i; ++c) {
            if (m[c].kind != LAYOUT_COVER || m[c].frame != a.frame) continue;
            bool on = false;
            for (const auto& [x, y] : Points_Of(a)) {
                if (!Layout_Point_In_Polygon(m[c].zone, x, y)) continue;
                bool inside = false, above = false;
                for (const Layout_Mark* o : outlines) {
                    inside = inside || Layout_Point_In_Polygon(o->zone, x, y);
                    above = above || Outline_Below(*o, x, y);
                }
                on = on || (!inside && above);
            }
            if (!on) continue;
            const std::string what = a.kind == LAYOUT_BADGE ? "badge " + Where(a.box) : "\"" + a.text + "\" " + Where(a.box);
            out->push_back({page.name, "mark on the white cover", what + " on the cover " + Where(m[c].box) +
                                                                      " above an outline, outside the wall"});
            break;
        }
    }
}
