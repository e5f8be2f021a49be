/*
 * Keeps a shared read-only bitmap whose pixel size gives the bounds and hit area, and marks the
 * object changed only when a setter brings a different value.
 */
#include "runtime/PictureObject.h"

namespace runtime {

std::shared_ptr<PictureObject> PictureObject::create(std::shared_ptr<const Bitmap> bitmap, bool smoothing)
{
    // std::make_shared could not reach the protected constructor.
    return std::shared_ptr<PictureObject>(new PictureObject(std::move(bitmap), smoothing));
}

PictureObject::PictureObject(std::shared_ptr<const Bitmap> bitmap, bool smoothing)
    : m_bitmap(std::move(bitmap)), m_smoothing(smoothing)
{
}

void PictureObject::setBitmap(std::shared_ptr<const Bitmap> bitmap)
{
    // Compares pointers, not pixels: another bitmap with identical content still counts as a
    // change.
    if (bitmap == m_bitmap)
        return;
    m_bitmap = std::move(bitmap);
    markChanged();
}

void PictureObject::setSmoothing(bool v)
{
    if (v == m_smoothing)
        return;
    m_smoothing = v;
    markChanged();
}

Rect PictureObject::localBounds() const
{
    if (!m_bitmap || m_bitmap->width <= 0 || m_bitmap->height <= 0)
        return {};
    // A 64 by 32 bitmap gives edges 0, 0, 64, 32.
    return Rect::fromEdges(0, 0, m_bitmap->width, m_bitmap->height);
}

// By the picture's rectangle, not its pixels: a transparent corner is still part of the picture.
bool PictureObject::hitTestLocal(Point local) const { return localBounds().contains(local); }

} // namespace runtime
