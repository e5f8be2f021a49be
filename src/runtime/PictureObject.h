#pragma once

#include "runtime/Bitmap.h"
#include "runtime/DisplayObject.h"

namespace runtime {

// Shows a picture, smoothed or not, with its top-left corner at the object's origin, one pixel
// per own unit (scale the object to show it larger or smaller). Like a shape, it is a drawing: a
// hit on it goes to its container.
class PictureObject : public DisplayObject {
public:
    static std::shared_ptr<PictureObject> create(std::shared_ptr<const Bitmap> bitmap, bool smoothing = true);
    ObjectKind kind() const override { return ObjectKind::Picture; }

    const std::shared_ptr<const Bitmap>& bitmap() const { return m_bitmap; }
    void setBitmap(std::shared_ptr<const Bitmap> bitmap);
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool v);

    Rect localBounds() const override;
    bool hitTestLocal(Point local) const override;

protected:
    PictureObject(std::shared_ptr<const Bitmap> bitmap, bool smoothing);

private:
    std::shared_ptr<const Bitmap> m_bitmap;
    bool m_smoothing = true;
};

} // namespace runtime
