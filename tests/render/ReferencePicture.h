#pragma once

#include "runtime/Bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace rendertest {

// Compares a drawing with the reference picture tests/render/references/<name>.png: every
// channel of every pixel within `tolerance` steps of 255 (premultiplied, as drawn). A missing
// reference fails. GG_UPDATE_REFERENCES=1 in the environment writes the drawing as the new
// reference instead. On a mismatch the drawing and a difference picture (red where pixels differ,
// brighter for larger differences, the reference greyed elsewhere) go to
// <build>/render-test-output/.
::testing::AssertionResult matchesReference(const runtime::Bitmap& actual, const std::string& name, int tolerance = 3);

// The picture in a PNG file, decoded by cairo; an empty bitmap when it cannot be read.
runtime::Bitmap readPng(const std::string& path);
runtime::Bitmap decodePng(const std::vector<std::uint8_t>& bytes);

} // namespace rendertest
