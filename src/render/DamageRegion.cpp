#include "render/DamageRegion.h"

namespace render {

namespace {

// Past this many separate areas, one more pass over the tree costs more than drawing the
// pixels between two of them.
constexpr std::size_t maxRects = 6;

// Two areas are drawn as one when their union wastes less than this many pixels beyond them;
// a pass over the tree costs about as much as this many pixels.
constexpr std::int64_t mergeSlack = 64 * 64;

std::int64_t mergeCost(const PixelRect& a, const PixelRect& b)
{
    return a.united(b).area() - a.area() - b.area() + a.intersected(b).area();
}

} // namespace

DamageRegion::DamageRegion(PixelRect frame) : m_frame(frame) {}

void DamageRegion::add(const runtime::Rect& deviceArea)
{
    if (deviceArea.empty)
        return;
    add(PixelRect::covering(deviceArea.inflated(1)));
}

void DamageRegion::add(const PixelRect& area)
{
    if (m_whole)
        return;
    PixelRect r = area.intersected(m_frame);
    if (r.empty())
        return;
    mergeInto(r);
    if (this->area() * 2 >= m_frame.area()) {
        m_whole = true;
        m_rects.clear();
    }
}

void DamageRegion::mergeInto(PixelRect r)
{
    // Merge with anything it overlaps or nearly touches, repeatedly, since a grown rectangle may
    // reach others.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < m_rects.size(); ++i) {
            if (r.intersects(m_rects[i]) || mergeCost(r, m_rects[i]) <= mergeSlack) {
                r = r.united(m_rects[i]);
                m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    m_rects.push_back(r);
    while (m_rects.size() > maxRects) {
        // Join the cheapest pair.
        std::size_t bi = 0, bj = 1;
        std::int64_t best = -1;
        for (std::size_t i = 0; i < m_rects.size(); ++i)
            for (std::size_t j = i + 1; j < m_rects.size(); ++j) {
                std::int64_t c = mergeCost(m_rects[i], m_rects[j]);
                if (best < 0 || c < best) {
                    best = c;
                    bi = i;
                    bj = j;
                }
            }
        PixelRect joined = m_rects[bi].united(m_rects[bj]);
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bj));
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bi));
        mergeInto(joined);
    }
}

std::vector<PixelRect> DamageRegion::rects() const
{
    if (m_whole)
        return m_frame.empty() ? std::vector<PixelRect>{} : std::vector<PixelRect>{m_frame};
    return m_rects;
}

std::int64_t DamageRegion::area() const
{
    if (m_whole)
        return m_frame.area();
    std::int64_t sum = 0;
    for (const PixelRect& r : m_rects)
        sum += r.area();
    return sum;
}

} // namespace render
