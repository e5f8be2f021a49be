#include "chapters/dressing/ColourField.h"

#include "chapters/dressing/DressingLayout.h"
#include "runtime/Shape.h"
#include "runtime/VectorGeometry.h"

#include <initializer_list>
#include <utility>

namespace chapters {

namespace {

constexpr double side = 100;
constexpr double cornerRadius = 5;

runtime::Rgba opaque(unsigned rgb)
{
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 1.0};
}

// A gradient along the x axis of the square. Its 0 to 255 axis is placed so that the stretch
// from `firstRatio` on lies inside the square and its last stop falls at `lastStopAt`: the
// field shows its colours, not mostly the end colours, and a band of the last colour stays in
// reach at the far edge.
runtime::Fill gradient(std::initializer_list<std::pair<double, unsigned>> stops, double firstRatio, double lastStopAt)
{
    runtime::Fill fill;
    fill.kind = runtime::Fill::Kind::Linear;
    for (const auto& [ratio, rgb] : stops)
        fill.stops.push_back({ratio, opaque(rgb)});
    const double unitsPerRatio = lastStopAt / (255 - firstRatio);
    fill.from = {-firstRatio * unitsPerRatio, 0};
    fill.to = {lastStopAt, 0};
    return fill;
}

const std::shared_ptr<const runtime::VectorGeometry>& hueSquare()
{
    // A little of the white before the red stays in view, so the field offers white and greys.
    static const auto geometry = runtime::VectorGeometry::roundedRectangle(
        runtime::Rect{0, 0, side, side, false}, cornerRadius,
        gradient({{134, 0xFFFFFF}, {145, 0xFF0000}, {156, 0xFFFF00}, {167, 0x88FF00}, {178, 0x00FF00}, {189, 0x00FF88},
                  {200, 0x00FFFF}, {211, 0x0088FF}, {222, 0x0000FF}, {233, 0x8800FF}, {244, 0xFF00FF}, {255, 0xFF0088}},
                 128, side));
    return geometry;
}

const std::shared_ptr<const runtime::VectorGeometry>& brightnessSquare()
{
    static const auto geometry = runtime::VectorGeometry::roundedRectangle(
        runtime::Rect{0, 0, side, side, false}, cornerRadius, gradient({{110, 0xFFFFFF}, {255, 0x000000}}, 100, 94));
    return geometry;
}

std::shared_ptr<runtime::Container> layer(const char* name, const char* shapeName,
                                          const std::shared_ptr<const runtime::VectorGeometry>& geometry)
{
    auto container = runtime::Container::create();
    container->setName(name);
    auto shape = runtime::Shape::create(geometry);
    shape->setName(shapeName);
    container->addChild(shape);
    return container;
}

} // namespace

std::shared_ptr<runtime::Container> ColourField::make()
{
    auto field = runtime::Container::create();
    field->setName("colorPicker");
    field->addChild(layer("colorChannel", "colorGrad", hueSquare()));
    // A quarter turn clockwise runs the brightness axis from top to bottom; moved right by the
    // square's side, it covers the hue layer exactly.
    auto brightness = layer("kChannel", "kGrad", brightnessSquare());
    brightness->setRotation(90);
    brightness->setX(side);
    brightness->setBlendMode(runtime::BlendMode::HardLight);
    field->addChild(brightness);
    field->setWidth(dressing::colourFieldWidth);
    field->setHeight(dressing::colourFieldHeight);
    return field;
}

} // namespace chapters
