/*
 * Checks how objects built from a small art library behave as a clip moves between looks: which
 * children stay, leave or are made anew, in what order they lie, and how masks and listeners fare.
 * Objects are built with instantiate and then moved with gotoLook, gotoPlace or setPointerState.
 * The later tests bind classes to symbols through a ClassRegistry; these classes write to one
 * shared list when they are set up, so that list has to be cleared before a test reads it.
 */
#include "runtime/ArtLoader.h"
#include "runtime/Button.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

using namespace runtime;

namespace {

// Collects diagnostic lines while it is in scope. The sink holds a pointer to this object, so the
// object must not be copied or outlived by the sink, and the destructor clears it. It does not
// restore an earlier sink, so use one capture at a time.
class DiagnosticCapture {
public:
    DiagnosticCapture()
    {
        setDiagnosticSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~DiagnosticCapture() { setDiagnosticSink({}); }
    bool saw(const std::string& piece) const
    {
        for (const std::string& line : lines)
            if (line.find(piece) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A panel of four looks: `back`, `xb` and `top` span every look, `a` lives on look 1 only,
// `b` (a nested clip) on looks 2 and 3, `c` on 3 and 4. `photo` is masked by `window`.
const char* kPanelArt = R"({
  "version": 1,
  "shapes": { "box": { "items": [ { "path": "M0 0 H10 V10 H0 Z", "fill": { "kind": "solid" } } ] } },
  "symbols": {
    "panel": {
      "kind": "clip", "lookCount": 4, "places": { "chapter": 2, "end": 4 },
      "instances": [
        { "name": "back", "ref": "box" },
        { "name": "a", "ref": "box", "lastLook": 1 },
        { "name": "b", "kind": "symbol", "ref": "inner", "firstLook": 2, "lastLook": 3, "x": 7, "look": 2 },
        { "name": "xb", "kind": "symbol", "ref": "closeButton" },
        { "name": "c", "ref": "box", "firstLook": 3 },
        { "name": "window", "ref": "box", "firstLook": 2, "lastLook": 4 },
        { "name": "photo", "ref": "box", "firstLook": 3, "lastLook": 4, "mask": "window" },
        { "name": "top", "kind": "text", "text": { "text": "hello" } }
      ]
    },
    "inner": {
      "kind": "clip", "lookCount": 2,
      "instances": [ { "name": "one", "ref": "box", "lastLook": 1 }, { "name": "two", "ref": "box", "firstLook": 2 } ]
    },
    "closeButton": {
      "kind": "button", "lookCount": 3,
      "instances": [
        { "name": "up", "ref": "box", "lastLook": 1 },
        { "name": "over", "ref": "box", "firstLook": 2, "lastLook": 2 },
        { "name": "down", "ref": "box", "firstLook": 3 }
      ]
    },
    "flatButton": { "kind": "button", "instances": [ { "name": "face", "ref": "box" } ] },
    "group": {
      "className": "Group",
      "instances": [ { "name": "left", "ref": "box" }, { "name": "right", "ref": "box", "x": 20, "mask": "left" } ]
    }
  }
})";

// Parses the art anew on each call, so two calls give separate libraries with geometry of their
// own. A test that compares geometry has to keep hold of one library.
std::shared_ptr<const ArtLibrary> panelLibrary()
{
    auto loaded = loadArtJson(kPanelArt, "panel.json");
    EXPECT_TRUE(loaded) << (loaded.error ? loaded.error->toString() : "");
    return loaded.value;
}

// Gives the names from the bottom child up, so one comparison checks both which children exist and
// how they are stacked.
std::vector<std::string> childNames(const Container& c)
{
    std::vector<std::string> names;
    for (const DisplayObjectPtr& child : c.children())
        names.push_back(child->name());
    return names;
}

using Names = std::vector<std::string>;

// The library pointer is let go here, so the clip itself has to keep what it needs to build
// children on later looks.
ClipPtr makePanel()
{
    auto panel = std::dynamic_pointer_cast<Clip>(instantiate(panelLibrary(), "panel"));
    EXPECT_TRUE(panel);
    return panel;
}

} // namespace

TEST(ClipLooks, PersistentChildrenKeepIdentityAndListenersFreshOnesAreNew)
{
    ClipPtr panel = makePanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->lookCount(), 4);
    EXPECT_EQ(panel->currentLook(), 1);
    EXPECT_EQ(childNames(*panel), (Names{"back", "a", "xb", "top"}));

    const DisplayObjectPtr back = panel->child("back");
    const DisplayObjectPtr xb = panel->child("xb");
    // Held weakly, since a shared pointer here would keep the child alive and the check that it is
    // destroyed could not pass.
    const std::weak_ptr<DisplayObject> a = panel->child("a");
    int taps = 0;
    // The key, an address and a word, identifies the handler. Two lambdas cannot be compared, so
    // an equal key is how the second attempt further down is recognised as a repeat.
    ASSERT_TRUE(xb->addListener(events::Tap, HandlerKey{&taps, "close"}, [&taps](Event&) { ++taps; }));

    // a ends with look 1, while b and window begin on look 2. The new ones go to their places in
    // the symbol's order, b under xb and window over it, and are not appended at the end.
    panel->gotoLook(2);
    EXPECT_EQ(childNames(*panel), (Names{"back", "b", "xb", "window", "top"}));
    EXPECT_EQ(panel->child("back"), back);
    EXPECT_EQ(panel->child("xb"), xb);
    EXPECT_TRUE(a.expired()) << "a child that leaves its looks is destroyed";

    // `b` stays from look 2 to 3 with whatever code did to it; leaving and coming back makes a new one.
    auto b = panel->childAs<Clip>("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x(), 7);
    EXPECT_EQ(b->currentLook(), 2) << "a nested clip starts on the look its instance gives";
    // Both values now differ from the art's x of 7 and look 2, so a rebuilt or reset b would show
    // at the next look.
    b->setX(99);
    b->gotoLook(1);
    panel->gotoLook(3);
    EXPECT_EQ(panel->child("b"), b);
    EXPECT_EQ(b->x(), 99);
    EXPECT_EQ(b->currentLook(), 1);
    EXPECT_EQ(childNames(*panel), (Names{"back", "b", "xb", "c", "window", "photo", "top"}));

    panel->gotoLook(4);
    EXPECT_EQ(childNames(*panel), (Names{"back", "xb", "c", "window", "photo", "top"}));
    // The span of b is 2 to 3, so look 4 dropped it and this makes another. The test still holds
    // the old b, so the new one cannot reuse its address and the inequality below means what it
    // says.
    panel->gotoLook(2);
    auto freshB = panel->childAs<Clip>("b");
    ASSERT_TRUE(freshB);
    EXPECT_NE(freshB, b);
    EXPECT_EQ(freshB->x(), 7);
    EXPECT_EQ(freshB->currentLook(), 2);

    panel->gotoLook(1);
    EXPECT_EQ(childNames(*panel), (Names{"back", "a", "xb", "top"}));
    EXPECT_NE(panel->child("a"), nullptr);
    EXPECT_EQ(panel->child("xb"), xb);
    // Screens wire their panel again on every look they show; the same handler adds nothing.
    EXPECT_FALSE(xb->addListener(events::Tap, HandlerKey{&taps, "close"}, [&taps](Event&) { ++taps; }));
    Event tap(events::Tap, true);
    xb->dispatchEvent(tap);
    EXPECT_EQ(taps, 1) << "the listener attached once is still there, once";
}

TEST(ClipLooks, ChildrenAddedByCodeStayInTheirPlaces)
{
    ClipPtr panel = makePanel();
    auto onTop = Container::create();
    onTop->setName("onTop");
    auto between = Container::create();
    between->setName("between");
    panel->addChild(onTop);
    // Before this call the children are back 0, a 1, xb 2, top 3 and onTop 4, so index 2 pushes xb
    // up.
    panel->addChildAt(between, 2); // above `a`, below `xb`
    EXPECT_EQ(childNames(*panel), (Names{"back", "a", "between", "xb", "top", "onTop"}));

    // b takes the spot a had, below between, while c, window and photo go in above xb and below
    // top. Art children are thus placed relative to other art children, and onTop stays last.
    panel->gotoLook(3);
    EXPECT_EQ(childNames(*panel), (Names{"back", "b", "between", "xb", "c", "window", "photo", "top", "onTop"}));
    panel->gotoLook(1);
    EXPECT_EQ(childNames(*panel), (Names{"back", "a", "between", "xb", "top", "onTop"}));

    // An art child that code removed is not brought back while its span goes on, and the clip
    // forgets it, so code may reuse it elsewhere.
    DisplayObjectPtr back = panel->child("back");
    panel->removeChild(back.get());
    // The art has back on looks 1 to 4, so a clip that simply compared its children with the look
    // would make it again here.
    panel->gotoLook(2);
    EXPECT_EQ(panel->child("back"), nullptr);
    auto elsewhere = Container::create();
    elsewhere->addChild(back);
    panel->gotoLook(1);
    EXPECT_EQ(back->parent(), elsewhere.get());
}

TEST(ClipLooks, ZeroChangesNothingAndOutOfRangeClamps)
{
    DiagnosticCapture diagnostics;
    ClipPtr panel = makePanel();
    panel->gotoLook(2);
    const auto before = panel->children();
    // 0 is a silent request for no change, unlike other numbers outside 1 to 4: below, 9 is moved
    // to 4 with a diagnostic and -3 is moved to 1.
    panel->gotoLook(0);
    EXPECT_EQ(panel->currentLook(), 2);
    EXPECT_EQ(panel->children(), before);
    panel->gotoLook(2);
    EXPECT_EQ(panel->children(), before);
    EXPECT_TRUE(diagnostics.lines.empty());

    panel->gotoLook(9);
    EXPECT_EQ(panel->currentLook(), 4);
    EXPECT_TRUE(diagnostics.saw("look 9 is outside its looks 1..4"));
    panel->gotoLook(-3);
    EXPECT_EQ(panel->currentLook(), 1);
    EXPECT_EQ(childNames(*panel), (Names{"back", "a", "xb", "top"}));
}

TEST(ClipLooks, NamedPlaces)
{
    DiagnosticCapture diagnostics;
    ClipPtr panel = makePanel();
    EXPECT_EQ(panel->placeLook("chapter"), 2);
    EXPECT_TRUE(panel->gotoPlace("end"));
    EXPECT_EQ(panel->currentLook(), 4);
    EXPECT_FALSE(panel->gotoPlace("Chapter")) << "labels are case-sensitive";
    EXPECT_EQ(panel->currentLook(), 4);
    EXPECT_TRUE(diagnostics.saw("no place \"Chapter\""));
    EXPECT_FALSE(Clip::create(3)->gotoPlace("chapter"));
}

TEST(ClipLooks, MasksAreWiredBetweenSiblings)
{
    ClipPtr panel = makePanel();
    panel->gotoLook(3);
    DisplayObjectPtr window = panel->child("window");
    EXPECT_EQ(panel->child("photo")->mask(), window);
    EXPECT_TRUE(window->isMask());
    panel->gotoLook(2); // photo leaves, its mask stays
    EXPECT_FALSE(window->isMask());
    // photo left on look 2 and is built again here, so its mask has to be set again; window has
    // stayed since look 3 and is still the same object.
    panel->gotoLook(4);
    EXPECT_EQ(panel->child("photo")->mask(), window);

    auto group = instantiate(panelLibrary(), "group");
    auto container = std::dynamic_pointer_cast<Container>(group);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->child("right")->mask(), container->child("left"));
}

TEST(ClipLooks, ShapesShareTheLibraryGeometry)
{
    const auto lib = panelLibrary();
    auto panel = std::dynamic_pointer_cast<Clip>(instantiate(lib, "panel"));
    auto back = panel->childAs<Shape>("back");
    auto a = panel->childAs<Shape>("a");
    ASSERT_TRUE(back && a);
    EXPECT_EQ(back->geometry(), lib->shapes.at("box"));
    EXPECT_EQ(a->geometry(), back->geometry());
    EXPECT_EQ(panel->childAs<TextField>("top")->text(), "hello");
}

TEST(ButtonLooks, FollowThePointerAndFallBackToUp)
{
    auto button = std::dynamic_pointer_cast<Button>(instantiate(panelLibrary(), "closeButton"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isButton());
    EXPECT_FALSE(button->isClip()) << "code tells a button from a clip";
    EXPECT_TRUE(button->handCursor());
    EXPECT_EQ(childNames(*button), (Names{"up"}));
    button->setPointerState(Button::State::Over);
    EXPECT_EQ(childNames(*button), (Names{"over"}));
    button->setPointerState(Button::State::Down);
    EXPECT_EQ(childNames(*button), (Names{"down"}));
    button->setPointerState(Button::State::Up);
    EXPECT_EQ(childNames(*button), (Names{"up"}));

    // Without lookCount the button has one look, so over and down have nothing of their own, and
    // every state stays on look 1 with the same face.
    auto flat = std::dynamic_pointer_cast<Button>(instantiate(panelLibrary(), "flatButton"));
    ASSERT_TRUE(flat);
    DisplayObjectPtr face = flat->child("face");
    for (auto state : {Button::State::Over, Button::State::Down, Button::State::Up}) {
        flat->setPointerState(state);
        EXPECT_EQ(flat->currentLook(), 1);
        EXPECT_EQ(flat->child("face"), face);
    }
}

namespace {

// Records what its set-up saw.
class PanelClass : public Clip {
public:
    PanelClass() = default;
    void onCreated() override
    {
        createdWithChildren = numChildren();
        createdOrder().push_back("panel");
    }
    // -1 stands for a set-up that did not run, which 0 could not tell from a run without children.
    int createdWithChildren = -1;
    // A static inside a function, shared by the three bound classes and by every test in the
    // program. It keeps growing until it is cleared.
    static std::vector<std::string>& createdOrder()
    {
        static std::vector<std::string> order;
        return order;
    }
};

// The name is read during set-up, so it must be given to the object before onCreated is called.
class ButtonClass : public Button {
public:
    ButtonClass() = default;
    void onCreated() override { PanelClass::createdOrder().push_back("button:" + name()); }
};

class GroupClass : public Container {
public:
    GroupClass() = default;
    void onCreated() override { PanelClass::createdOrder().push_back("group"); }
};

} // namespace

TEST(ClassBinding, BoundClassesAreBuiltAndSetUpAfterTheirChildren)
{
    const char* art = R"({"version":1,"shapes":{"s":{}},"symbols":{
        "panel":{"kind":"clip","lookCount":2,"className":"Panel","instances":[
            {"name":"x1","kind":"symbol","ref":"close"},{"ref":"s"},{"name":"x2","kind":"symbol","ref":"close","firstLook":2}]},
        "close":{"kind":"button","className":"Close"},
        "group":{"className":"Group","instances":[{"kind":"symbol","ref":"panel","name":"p"}]}}})";
    auto lib = loadArtJson(art, "bound.json").value;
    ASSERT_TRUE(lib);
    auto classes = std::make_shared<ClassRegistry>();
    classes->add("Panel", makeFactory<PanelClass>());
    classes->add("Close", makeFactory<ButtonClass>());
    classes->add("Group", makeFactory<GroupClass>());
    PanelClass::createdOrder().clear();

    // Building group builds panel, which builds x1, and set-up then runs from the inside out. On
    // look 1 panel has x1 and the unnamed shape, hence 2 children, while x2 waits for look 2.
    auto group = std::dynamic_pointer_cast<GroupClass>(instantiate(lib, "group", classes));
    ASSERT_TRUE(group);
    auto panel = group->childAs<PanelClass>("p");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->lookCount(), 2) << "the bound class takes the symbol's looks";
    EXPECT_EQ(panel->createdWithChildren, 2);
    EXPECT_TRUE(panel->childAs<ButtonClass>("x1"));
    EXPECT_EQ(PanelClass::createdOrder(), (std::vector<std::string>{"button:x1", "panel", "group"}));

    panel->gotoLook(2);
    EXPECT_TRUE(panel->childAs<ButtonClass>("x2"));
    EXPECT_EQ(PanelClass::createdOrder().back(), "button:x2") << "children fresh on a look are set up too";
}

TEST(ClassBinding, WrongKindOrUnknownClassGivesAPlainObject)
{
    const char* art = R"({"version":1,"symbols":{
        "clipAsContainer":{"kind":"clip","lookCount":3,"className":"Group"},
        "containerAsClip":{"className":"Panel"},
        "buttonAsClip":{"kind":"button","className":"Panel"},
        "unknown":{"kind":"clip","className":"Nobody"}}})";
    auto lib = loadArtJson(art, "wrong.json").value;
    ASSERT_TRUE(lib);
    auto classes = std::make_shared<ClassRegistry>();
    classes->add("Panel", makeFactory<PanelClass>());
    classes->add("Group", makeFactory<GroupClass>());
    DiagnosticCapture diagnostics;

    auto clip = instantiate(lib, "clipAsContainer", classes);
    EXPECT_EQ(clip->kind(), ObjectKind::Clip);
    EXPECT_FALSE(std::dynamic_pointer_cast<GroupClass>(clip));
    EXPECT_EQ(std::dynamic_pointer_cast<Clip>(clip)->lookCount(), 3);
    EXPECT_TRUE(diagnostics.saw("class \"Group\" does not make a clip"));

    // PanelClass is a Clip and a Clip is also a Container, yet it is refused for a container
    // symbol: the kinds have to match, and being convertible is not enough.
    auto container = instantiate(lib, "containerAsClip", classes);
    EXPECT_EQ(container->kind(), ObjectKind::Container);
    EXPECT_FALSE(std::dynamic_pointer_cast<PanelClass>(container));

    auto button = instantiate(lib, "buttonAsClip", classes);
    EXPECT_EQ(button->kind(), ObjectKind::Button);
    EXPECT_FALSE(std::dynamic_pointer_cast<PanelClass>(button));

    auto unknown = instantiate(lib, "unknown", classes);
    EXPECT_EQ(unknown->kind(), ObjectKind::Clip);
    EXPECT_TRUE(diagnostics.saw("no class \"Nobody\" is registered"));

    // An unknown class still gives a plain object, but an unknown symbol leaves nothing to build.
    EXPECT_EQ(instantiate(lib, "ghost", classes), nullptr);
    EXPECT_TRUE(diagnostics.saw("no symbol \"ghost\""));
}
