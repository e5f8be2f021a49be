/*
 * Drives a stage with pointer and keyboard calls and checks which object receives them. Most tap
 * tests share a small scene whose listeners log target and current target, so one log shows both
 * what was hit and how the event bubbled. Other tests build their own stage to follow button
 * looks, the hand cursor, text focus and a screen that removes itself inside its own tap handler.
 * A tap needs a press followed by a release, while button looks also depend on earlier moves and,
 * after a change under a still pointer, on the next display step.
 */
#include "runtime/Button.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include "TestShapes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace runtime;
using testing_shapes::box;
using testing_shapes::container;

namespace {

// root
//   backdrop (container): a box over the whole screen
//   panel (container at 100,100)
//     button (container): a 50 by 50 box
//     cover (container): a 20 by 20 box at 60,0, beside the button
struct Scene {
    // The listeners set up in the constructor keep a pointer to this scene, so a scene has to stay
    // where it was built and must not be copied or moved.
    Stage stage;
    ContainerPtr backdrop = container("backdrop");
    ContainerPtr panel = container("panel");
    ContainerPtr button = container("button");
    ContainerPtr cover = container("cover");
    std::vector<std::string> log;

    // Children added later lie on top, so the panel is in front of the backdrop and the cover is
    // in front of the button. The backdrop fills the screen and catches whatever passes through
    // the others.
    Scene()
    {
        backdrop->addChild(box(800, 600));
        stage.root()->addChild(backdrop);
        panel->setPosition(100, 100);
        stage.root()->addChild(panel);
        button->addChild(box(50, 50));
        panel->addChild(button);
        cover->addChild(box(20, 20, 60, 0));
        panel->addChild(cover);
        for (DisplayObject* o : {static_cast<DisplayObject*>(stage.root().get()), static_cast<DisplayObject*>(backdrop.get()),
                                 static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(button.get()),
                                 static_cast<DisplayObject*>(cover.get())}) {
            // An entry such as "button@panel" means that the button was hit and the panel's
            // listener is running. The entries are therefore in the order of the route from the
            // target up to the root.
            o->addListener(events::Tap, HandlerKey{this, "log"}, [this](Event& e) {
                log.push_back(e.target->name() + "@" + e.currentTarget->name());
            });
        }
    }

    void tap(Point p)
    {
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
};

} // namespace

TEST(PointerHits, TapGoesToTheDeepestObjectThatTakesIt)
{
    struct Case {
        const char* what;
        // Changes a fresh scene before the tap, so no case sees what another one has altered.
        std::function<void(Scene&)> setUp;
        Point at;
        std::string target; // "" when nothing is tapped
    };
    // Points are on the stage while the boxes are local to the panel at 100, 100. A tap at 110,
    // 110 is 10, 10 in the panel and on the button; 155, 110 is 55, 10 and falls in the gap
    // between the button, which ends at 50, and the cover, which starts at 60.
    const Case cases[] = {
        {"on the button", [](Scene&) {}, {110, 110}, "button"},
        {"beside everything in the panel", [](Scene&) {}, {155, 110}, "backdrop"},
        {"hidden objects let taps pass", [](Scene& s) { s.button->setVisible(false); }, {110, 110}, "backdrop"},
        {"an object at scale 0 takes none", [](Scene& s) { s.button->setScaleX(0); }, {110, 110}, "backdrop"},
        {"a parent at scale 0 takes none for its children", [](Scene& s) { s.panel->setScale(0); }, {110, 110}, "backdrop"},
        {"no pointer input: taps pass", [](Scene& s) { s.button->setMouseEnabled(false); }, {110, 110}, "backdrop"},
        {"no pointer input on the parent covers its children", [](Scene& s) { s.panel->setMouseEnabled(false); }, {110, 110}, "backdrop"},
        {"nothing takes it", [](Scene& s) { s.backdrop->setMouseEnabled(false); }, {5, 5}, ""},
        {"children kept from the pointer: the container is the target", [](Scene& s) { s.panel->setMouseChildren(false); }, {110, 110}, "panel"},
        {"children kept from the pointer, hit only where a child is", [](Scene& s) { s.panel->setMouseChildren(false); }, {155, 110}, "backdrop"},
        {"the topmost of two overlapping children", [](Scene& s) { s.cover->setX(-60); }, {110, 110}, "cover"},
        {"a transparent fill on top still takes taps",
         [](Scene& s) {
             Fill clear;
             clear.kind = Fill::Kind::Solid;
             // Hits are decided by the outline of the filled shape and not by how opaque it is.
             // The new rectangle also spans 0..50, so unlike the old box it lies over the button.
             clear.color.alpha = 0;
             s.cover->removeAllChildren();
             s.cover->addChild(Shape::create(VectorGeometry::rectangle(Rect::fromEdges(0, 0, 50, 50), clear)));
         },
         {110, 110}, "cover"},
        {"a text that is not editable is a drawing of its container",
         [](Scene& s) {
             TextDef def;
             def.width = 50;
             def.height = 50;
             s.button->addChild(TextField::create(def));
         },
         {110, 110}, "button"},
        {"coordinates are made local at each level",
         [](Scene& s) {
             s.panel->setScale(2);
             // The tap at 50, 150 is 50 left of and 50 below the panel's origin. Turned back and
             // halved, that is 25, 25 in the panel, the middle of the button.
             s.panel->setRotation(90); // the button now covers x 0..100 to the left of 100, y 100..200
         },
         {50, 150}, "button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        c.setUp(s);
        s.tap(c.at);
        // When nothing is hit, even the root's listener stays silent, because no event is sent at
        // all.
        if (c.target.empty()) {
            EXPECT_TRUE(s.log.empty());
        } else {
            ASSERT_FALSE(s.log.empty());
            EXPECT_EQ(s.log.front(), c.target + "@" + c.target);
            EXPECT_EQ(s.log.back(), c.target + "@root") << "bubbles up to the root";
        }
    }
}

TEST(PointerHits, MaskedObjectTakesTapsOnlyUnderItsMask)
{
    struct Case {
        Point at;
        std::string target;
    };
    // The mask covers the button's left half; it lies on top of everything yet takes nothing.
    const Case cases[] = {{{110, 110}, "button"}, {{140, 110}, "backdrop"}, {{115, 145}, "button"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        Scene s;
        auto mask = container("mask");
        // The mask spans x 100..125 and y 100..150 on the stage. The point 140, 110 is on the
        // button but outside that span, so the tap falls through to the backdrop.
        mask->addChild(box(25, 50));
        mask->setPosition(100, 100);
        s.stage.root()->addChild(mask);
        // The mask hangs under the root and the button under the panel, so the point has to be
        // tested in each one's own space.
        s.button->setMask(mask);
        EXPECT_TRUE(mask->isMask());
        s.tap(c.at);
        ASSERT_FALSE(s.log.empty());
        EXPECT_EQ(s.log.front(), c.target + "@" + c.target);
    }
}

TEST(PointerHits, BubblingVisitsEachAncestorWithTargetAndCurrentTarget)
{
    Scene s;
    s.tap({110, 110});
    EXPECT_EQ(s.log, (std::vector<std::string>{"button@button", "button@panel", "button@root"}));

    Scene stopped;
    // The scene's own listener on the panel was added first, so the panel still logs the tap; the
    // root, next on the route, does not.
    stopped.panel->addListener(events::Tap, HandlerKey{nullptr, "stop"}, [](Event& e) { e.stopPropagation(); });
    stopped.tap({110, 110});
    EXPECT_EQ(stopped.log, (std::vector<std::string>{"button@button", "button@panel"}));
}

TEST(PointerHits, ATapIsAPressAndAReleaseOnTheSameObject)
{
    struct Case {
        const char* what;
        std::function<void(Scene&)> gesture;
        std::vector<std::string> taps;
    };
    // In the first case the release at 165, 105 is 65, 5 in the panel, which is on the cover, so
    // press and release find different objects and no tap results.
    const Case cases[] = {
        {"pressed on one, released on another", [](Scene& s) { s.stage.pointerDown({110, 110}); s.stage.pointerUp({165, 105}); }, {}},
        {"moved away and back before release",
         [](Scene& s) {
             s.stage.pointerDown({110, 110});
             s.stage.pointerMove({300, 300});
             s.stage.pointerMove({120, 120});
             s.stage.pointerUp({120, 120});
         },
         {"button"}},
        {"a drag that starts cancels the tap",
         [](Scene& s) {
             s.stage.pointerDown({110, 110});
             s.stage.cancelTap();
             s.stage.pointerUp({110, 110});
         },
         {}},
        {"the pressed object hidden before release", [](Scene& s) { s.stage.pointerDown({110, 110}); s.button->setVisible(false); s.stage.pointerUp({110, 110}); }, {}},
        {"the pressed object removed before release",
         [](Scene& s) {
             s.stage.pointerDown({110, 110});
             // The scene still holds the button, so it is its removal from the tree that prevents
             // the tap, not its destruction.
             s.panel->removeChild(s.button.get());
             s.stage.pointerUp({110, 110});
         },
         {}},
        {"press and release on two drawings of one container",
         [](Scene& s) {
             // The second box covers x 50..100, and the release at 190, 140 is 90, 40 in the
             // panel. Both points resolve to the button as their container, which is what a tap
             // compares.
             s.button->addChild(box(50, 50, 50, 0));
             s.stage.pointerDown({110, 110});
             s.stage.pointerUp({190, 140});
         },
         {"button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        c.gesture(s);
        std::vector<std::string> targets;
        // One tap leaves an entry for each object on its route. Counting only the root's entry,
        // the last one, gives one target per tap.
        for (const auto& entry : s.log)
            if (entry.ends_with("@root"))
                targets.push_back(entry.substr(0, entry.find('@')));
        EXPECT_EQ(targets, c.taps);
    }
}

TEST(PointerHits, AHandlerMayRemoveItsOwnScreen)
{
    // Run under the address sanitizer: the screen is freed only once the dispatch is done.
    Stage stage;
    std::weak_ptr<Container> screenAlive;
    int rootTaps = 0, secondHandler = 0;
    {
        // The local pointers end with this block, which leaves the stage's tree as the only owner
        // of the screen.
        auto screen = container("screen");
        auto button = container("button");
        button->addChild(box(50, 50));
        screen->addChild(button);
        stage.root()->addChild(screen);
        screenAlive = screen;
        // The handler captures the stage alone. Holding the button or the screen by a shared
        // pointer would keep them alive and defeat the expiry check below.
        button->addListener(events::Tap, HandlerKey{nullptr, "close"}, [&stage](Event& e) {
            // This drops the tree's hold on the screen while one of its button's handlers is still
            // running, so the dispatch itself has to keep the objects on its route alive until it
            // ends.
            stage.root()->removeAllChildren();
            e.currentTarget->removeAllListeners();
        });
        button->addListener(events::Tap, HandlerKey{nullptr, "after"}, [&](Event&) { ++secondHandler; });
        screen->addListener(events::Tap, HandlerKey{nullptr, "bubble"}, [&](Event& e) {
            EXPECT_EQ(e.target->name(), "button");
            EXPECT_EQ(e.currentTarget->name(), "screen");
        });
    }
    stage.root()->addListener(events::Tap, HandlerKey{nullptr, "root"}, [&](Event&) { ++rootTaps; });
    stage.pointerDown({10, 10});
    stage.pointerUp({10, 10});
    EXPECT_TRUE(screenAlive.expired()) << "nothing else holds the screen once the dispatch ends";
    EXPECT_EQ(secondHandler, 0) << "a listener removed during the dispatch does not run";
    EXPECT_EQ(rootTaps, 1) << "the route was fixed when the tap began";
    stage.pointerDown({10, 10});
    stage.pointerUp({10, 10});
    // The second tap finds an empty stage, so the count stays where the first tap left it.
    EXPECT_EQ(rootTaps, 1);
}

TEST(PointerHits, PointerMovesReachEveryListenerWhereverThePointerIs)
{
    Stage stage;
    auto far = container("far");
    far->setPosition(500, 400);
    far->setScale(2);
    far->addChild(box(10, 10));
    stage.root()->addChild(far);
    // Never added to the stage, so its listener must not hear the moves.
    auto offStage = container("off");
    std::vector<Point> seen;
    int offCalls = 0;
    far->addListener(events::PointerMove, HandlerKey{nullptr, "move"}, [&](Event& e) {
        seen.push_back(*e.currentTarget->globalToLocal(e.stagePoint));
    });
    offStage->addListener(events::PointerMove, HandlerKey{nullptr, "move"}, [&](Event&) { ++offCalls; });
    stage.pointerMove({100, 200});
    ASSERT_EQ(seen.size(), 1u);
    // The offset from 500, 400 to 100, 200 is -400, -200, which the scale of 2 halves. The point
    // lies far outside the object's box, yet the listener is called.
    EXPECT_EQ(seen[0], (Point{-200, -100}));
    EXPECT_EQ(offCalls, 0);
}

TEST(PointerHits, ButtonsFollowThePointerAndShowTheHand)
{
    Stage stage;
    auto button = Button::create();
    button->setName("ok");
    button->addChild(box(50, 50));
    stage.root()->addChild(button);
    auto plain = container("plain");
    plain->setPosition(100, 0);
    plain->addChild(box(50, 50));
    stage.root()->addChild(plain);
    auto linkLike = container("link");
    linkLike->setPosition(200, 0);
    linkLike->setHandCursor(true);
    // Has no hand cursor of its own; the hand shown over it comes from the container around it.
    auto inside = container("inside");
    inside->addChild(box(50, 50));
    linkLike->addChild(inside);
    stage.root()->addChild(linkLike);

    struct Step {
        const char* what;
        std::function<void()> act;
        Button::State state;
        bool hand;
    };
    // The steps build on each other: each one starts with the pointer position and the held press
    // that the previous one left. The button covers x 0..50, the plain container 100..150 and the
    // link 200..250. In the last step the press began on the plain container, so the button does
    // not react, although the hand cursor still shows.
    const Step steps[] = {
        {"pointer over the button", [&] { stage.pointerMove({10, 10}); }, Button::State::Over, true},
        {"pressed", [&] { stage.pointerDown({10, 10}); }, Button::State::Down, true},
        {"dragged off while held", [&] { stage.pointerMove({120, 10}); }, Button::State::Up, false},
        {"back on while held", [&] { stage.pointerMove({20, 10}); }, Button::State::Down, true},
        {"released", [&] { stage.pointerUp({20, 10}); }, Button::State::Over, true},
        {"over a child of a hand-cursor container", [&] { stage.pointerMove({210, 10}); }, Button::State::Up, true},
        {"over empty space", [&] { stage.pointerMove({400, 400}); }, Button::State::Up, false},
        {"pressed elsewhere and moved over", [&] { stage.pointerDown({120, 10}); stage.pointerMove({10, 10}); }, Button::State::Up, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(button->state(), s.state);
        EXPECT_EQ(stage.handCursor(), s.hand);
    }
    stage.setPointerHidden(true);
    EXPECT_TRUE(stage.pointerHidden());
}

// A tap that swaps one button for another under a pointer that stays put, as a music switch
// does: the next display step gives the new button its over look and the old one its up look,
// whether or not someone asked in between what lies under the pointer (the desktop asks every
// frame, for the cursor's shape).
TEST(PointerHits, AButtonThatComesUnderAStillPointerTakesItsOverLookAtTheNextStep)
{
    for (bool askedBetween : {false, true}) {
        SCOPED_TRACE(askedBetween ? "the hand cursor asked for before the step" : "nothing asked before the step");
        Stage stage;
        auto play = Button::create();
        play->addChild(box(50, 50));
        auto pause = Button::create();
        pause->addChild(box(50, 50));
        // Hidden but in the same place as the other button, so making it visible puts it under the
        // pointer without any move.
        pause->setVisible(false);
        stage.root()->addChild(play);
        stage.root()->addChild(pause);
        play->addListener(events::Tap, HandlerKey{&stage, "swap"}, [&](Event&) {
            play->setVisible(false);
            pause->setVisible(true);
        });

        stage.pointerMove({10, 10});
        stage.runStep();
        ASSERT_EQ(play->state(), Button::State::Over);
        stage.pointerDown({10, 10});
        // The release completes the tap, and the swap happens inside this call. No further pointer
        // event follows, so only the display step can bring the looks up to date.
        stage.pointerUp({10, 10});
        ASSERT_TRUE(pause->visible());
        if (askedBetween) {
            // The query already sees the new button. It must not use up the change, or the step
            // after it would find nothing new and leave both looks as they were.
            EXPECT_TRUE(stage.handCursor());
        }
        stage.runStep();
        EXPECT_EQ(pause->state(), Button::State::Over);
        EXPECT_EQ(play->state(), Button::State::Up);
    }
}

TEST(PointerHits, EditableTextTakesFocusAndKeyboardInput)
{
    Stage stage;
    TextDef def;
    def.editable = true;
    def.width = 100;
    def.height = 20;
    def.text = "h";
    auto field = TextField::create(def);
    stage.root()->addChild(field);
    auto fixed = TextField::create(TextDef{});
    fixed->setPosition(0, 100);
    stage.root()->addChild(fixed);

    stage.textInput("x");
    EXPECT_EQ(field->text(), "h") << "no focus yet";
    stage.pointerDown({5, 5});
    stage.pointerUp({5, 5});
    EXPECT_TRUE(field->hasFocus());
    // The line break is dropped while the rest of the same input is kept.
    stage.textInput("\xC3\xA9t\xC3\xA9\n"); // "été" and a stray line break
    EXPECT_EQ(field->text(), "h\xC3\xA9t\xC3\xA9");
    // The text is UTF-8 and holds six bytes here; removing the last character takes two of them
    // and leaves four.
    stage.keyBackspace();
    EXPECT_EQ(field->text(), "h\xC3\xA9t") << "a whole two-byte character goes";
    stage.keyEnter();
    EXPECT_EQ(field->text(), "h\xC3\xA9t") << "a single-line field takes no line break";
    // A press without a release is enough to move the focus, so no tap is needed here.
    stage.pointerDown({5, 105});
    EXPECT_FALSE(field->hasFocus()) << "a press elsewhere takes the focus away";
    // With no field in focus the input is discarded: neither the field that lost the focus nor the
    // fixed text changes.
    stage.textInput("y");
    EXPECT_EQ(fixed->text(), "");
    EXPECT_EQ(field->text(), "h\xC3\xA9t");
}
