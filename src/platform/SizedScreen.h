#pragma once

#include "platform/Screen.h"

namespace platform {

// A screen whose size the backend (or a test) reports.
class SizedScreen : public Screen {
public:
    SizedScreen(int width = 800, int height = 600) : m_width(width), m_height(height) {}

    int width() const override { return m_width; }
    int height() const override { return m_height; }

    void resize(int width, int height)
    {
        if (width == m_width && height == m_height)
            return;
        m_width = width;
        m_height = height;
        sizeChanged().notify(width, height);
    }

private:
    int m_width;
    int m_height;
};

} // namespace platform
