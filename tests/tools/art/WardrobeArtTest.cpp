#include "artgen/ArtBounds.h"
#include "artgen/FigureForms.h"
#include "artgen/GirlParams.h"
#include "artgen/ModuleArt.h"
#include "artgen/ScreenVariant.h"
#include "render/Picture.h"
#include "runtime/ArtLoader.h"
#include "runtime/Container.h"
#include "runtime/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace artgen {
namespace {

using runtime::InstanceDef;
using runtime::SymbolDef;

std::shared_ptr<const runtime::ArtLibrary> moduleArt(const std::string& key)
{
    static std::map<std::string, std::shared_ptr<const runtime::ArtLibrary>> built;
    auto& lib = built[key];
    if (!lib) {
        auto params = readGirlParams(GG_SOURCE_DIR "/games", key);
        EXPECT_TRUE(params.params) << params.error;
        TextOutliner text;
        lib = std::make_shared<runtime::ArtLibrary>(buildModuleArt(*params.params, text));
    }
    return lib;
}

const SymbolDef& symbol(const runtime::ArtLibrary& lib, const std::string& name) { return *lib.symbols.at(name); }

const char* const kSlots[] = {"bottom", "bodice", "sleeves"};

class WardrobeArtTest : public ::testing::TestWithParam<std::string> {};

// The end picture covers her own coordinates from 0 up, and the zooms frame her head from y 0:
// no style of any hair part may reach left of or above her origin.
TEST_P(WardrobeArtTest, EveryHairStyleStaysWithinHerOwnCoordinates)
{
    auto lib = moduleArt(GetParam());
    const SymbolDef& figure = symbol(*lib, GetParam() + "/figure/makeUpForm");
    for (const char* part : {"front", "mid", "back"}) {
        const InstanceDef* i = findInstance(figure, part);
        ASSERT_TRUE(i) << part;
        for (int look = 1; look <= 7; ++look) {
            runtime::Rect b = symbolBounds(*lib, i->ref, look);
            double top = i->y + i->scaleY * b.y, left = i->x + i->scaleX * b.x;
            EXPECT_GE(top, 0) << part << " look " << look;
            EXPECT_GE(left, 0) << part << " look " << look;
        }
    }
    runtime::Rect whole = symbolBounds(*lib, GetParam() + "/figure/makeUpForm");
    EXPECT_NEAR(whole.x, 0, 1e-9) << "her bounds start at her origin";
    EXPECT_NEAR(whole.y, 0, 1e-9);
    ScreenVariant v = screenVariant(GetParam());
    EXPECT_LE(v.endPoseX + 0.73 * whole.right(), 800) << "her end pose stays on the screen";
    EXPECT_LE(97 + 0.73 * whole.bottom(), 600);
}

// The code's row test on every colourable part of every garment: the part drawn alone from its
// origin into a white picture of its size, read along row 25 (or half its height), must have two
// equal neighbours, or the picker would never come.
TEST_P(WardrobeArtTest, EveryGarmentsClothPassesTheColourTargetRowTest)
{
    auto lib = moduleArt(GetParam());
    for (const char* slot : kSlots)
        for (int n = 1; n <= 8; ++n) {
            std::string name = GetParam() + "/wardrobe/" + slot + "/" + std::to_string(n);
            SCOPED_TRACE(name);
            auto garment = runtime::instantiate(lib, name);
            auto* g = garment ? runtime::asContainer(garment.get()) : nullptr;
            ASSERT_TRUE(g);
            auto part = g->child("c");
            ASSERT_TRUE(part);
            auto* p = runtime::asContainer(part.get());
            ASSERT_TRUE(p && p->childAt(0));
            EXPECT_TRUE(std::dynamic_pointer_cast<runtime::Shape>(p->childAt(0))) << "the tint goes on a shape";
            double w = part->width(), h = part->height();
            ASSERT_GE(w, 2);
            ASSERT_GE(h, 1);
            auto picture = render::Picture::create(static_cast<int>(w), static_cast<int>(h), render::PictureFill::OpaqueWhite);
            ASSERT_TRUE(picture.picture);
            ASSERT_TRUE(picture.picture->drawObject(*part));
            int row = h < 25 ? static_cast<int>(h / 2) : 25;
            bool passes = false;
            for (int x = 1; x < static_cast<int>(w) && !passes; ++x) {
                runtime::Rgb a = picture.picture->pixel(x - 1, row), b = picture.picture->pixel(x, row);
                passes = a.r == b.r && a.g == b.g && a.b == b.b;
            }
            EXPECT_TRUE(passes);
        }
}

// A pattern must reach every garment of its slot: each mask lies inside the slot's pattern picture.
TEST_P(WardrobeArtTest, PatternsCoverEveryGarment)
{
    auto lib = moduleArt(GetParam());
    for (const char* slot : kSlots)
        for (int p = 1; p <= 6; ++p) {
            runtime::Rect pattern = symbolBounds(*lib, GetParam() + "/wardrobe/" + slot + "_overlay", p);
            for (int n = 1; n <= 8; ++n) {
                runtime::Rect m = symbolBounds(*lib, GetParam() + "/wardrobe/" + slot + "_mask", n);
                EXPECT_FALSE(m.empty) << slot << " " << n;
                EXPECT_LE(pattern.x, m.x) << slot << " " << n;
                EXPECT_LE(pattern.y, m.y) << slot << " " << n;
                EXPECT_GE(pattern.right(), m.right()) << slot << " " << n;
                EXPECT_GE(pattern.bottom(), m.bottom()) << slot << " " << n;
            }
    }
}

// A first tap on the make-up figure steps a layer by 0.2: from a start strictly between 0 and 1
// it shows the shade more; elsewhere stored shades show at a clearly visible opacity.
TEST_P(WardrobeArtTest, MakeUpLayersStartWhereTapsDeepenThem)
{
    auto lib = moduleArt(GetParam());
    const SymbolDef& makeUp = symbol(*lib, GetParam() + "/figure/makeUpForm");
    const SymbolDef& face = symbol(*lib, GetParam() + "/figure/face");
    for (int k = 2; k <= 7; ++k) {
        std::string name = "cat_" + std::to_string(k);
        const InstanceDef* layer = findInstance(makeUp, name);
        ASSERT_TRUE(layer) << name;
        EXPECT_GT(layer->alpha, 0) << name;
        EXPECT_LT(layer->alpha, 1) << name;
        const InstanceDef* shown = findInstance(face, name);
        ASSERT_TRUE(shown) << name;
        EXPECT_GE(shown->alpha, 0.5) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(TwelveModules, WardrobeArtTest, ::testing::ValuesIn(moduleKeys()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace artgen
