/*
 * Lists what a module's code needs to find in its art, as rules for the validator. One function
 * for the frame and one for each of the four chapters append to the same rule vector, each under
 * its own section, and moduleArtInventory runs them and adds the anchors and link classes. The
 * settings decide which optional panels and buttons are expected and how many hair colours and
 * styles there are. Paths are built by joining names, so a name changed here must change in the
 * art too.
 */
#include "module/ArtValidator.h"
#include "module/FigureInventory.h"

namespace frame {

namespace {

using Rules = std::vector<ArtRule>;

// Both constants are built at program start, so moduleArtInventory must not be called from another
// file's static initialiser, which may run before them.
const std::string game = "GirlGameRoot/game";
const std::vector<std::string> screenClasses = {"ChapterScreen", "DressingEngine", "HairEngine", "MakeUp"};

// Joins each name to the parent with a slash: parent "GirlGameRoot/game/soundButton" and name
// "playit" give "GirlGameRoot/game/soundButton/playit".
void addButtons(Rules& r, ArtSection section, const std::string& parent, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        r.push_back(ArtRule(parent + "/" + name, section).button());
}

// The panel gets a rule even when it is not expected, carrying that flag, but its buttons get
// rules only when it is.
void addPanel(Rules& r, ArtSection section, const std::string& panel, bool present,
              std::initializer_list<const char*> buttons)
{
    r.push_back(ArtRule(panel, section).is(ArtKind::NotButton).present(present));
    if (present)
        addButtons(r, section, panel, buttons);
}

void addFrame(Rules& r)
{
    constexpr ArtSection F = ArtSection::Frame;
    // The frame's classes are bound to container symbols.
    r.push_back(ArtRule("GirlGameRoot", F).boundTo("GirlGameRoot").is(ArtKind::Container).children(1));
    // The five looks match the five numbered places, and the label "chapter" on look 2 matches
    // places::ChapterLabel and places::Chapter.
    r.push_back(ArtRule(game, F).clip(5).boundTo("GirlGame").place("chapter", 2));
    // One transition for the module's life, in front of every screen; at rest it shows nothing and
    // takes no taps, and its covering step hides a screen of any shape.
    r.push_back(ArtRule(game + "/transition", F)
                    .clip()
                    .atLeastLooks(29)
                    .boundTo("trans")
                    .onlyOnLooks(1, 5)
                    .emptyOn(1)
                    .reachesOn(29, runtime::Rect{-800, -600, 2400, 1800, false})
                    .above(screenClasses));
    // Like the transition it is ranked against the screens; neither rule ranks these two against
    // each other.
    r.push_back(ArtRule(game + "/soundButton", F)
                    .is(ArtKind::Container)
                    .boundTo("playPauseButton")
                    .onlyOnLooks(1, 5)
                    .above(screenClasses));
    addButtons(r, F, game + "/soundButton", {"playit", "pauseit"});
    r.push_back(ArtRule(game + "/saveTemplate", F).ignoresPointer());
    // Look 1 is places::Start.
    r.push_back(ArtRule(game + "/TitleScreenMc@1", F));
}

void addChapterScreen(Rules& r, const ModuleSettings& settings)
{
    constexpr ArtSection C = ArtSection::ChapterScreen;
    // The names in angle brackets are those in screenClasses, and the number after @ is the
    // screen's place, here places::Chapter. The anchors below use the same bracketed name without
    // the number.
    const std::string screen = game + "/<ChapterScreen>@2";
    r.push_back(ArtRule(screen, C).is(ArtKind::Container).onlyOnLooks(2, 2));
    for (const char* door : {"door_1", "door_2", "door_3"})
        r.push_back(ArtRule(screen + "/" + door, C).clip(3).takesTaps());
    addFigureRules(r, C, screen + "/bodyMc", FigureKind::ChapterScreen, settings.hairColorCount());
    r.push_back(ArtRule(screen + "/initialBody", C).placedVisible(true));
    // Only modules whose settings ask for a locked-door panel are expected to have this one; the
    // info panel is expected in every module.
    addPanel(r, C, screen + "/doorPannel", settings.chapterScreen.lockedDoorPanel, {"xb"});
    addPanel(r, C, screen + "/infoPannel", true, {"xb"});
    addButtons(r, C, screen, {"infoButton", "homeButton"});
}

// Covers the figure, the garment strip with its three tabs, and the panels. The strip has one look
// for each tab, so a garment button is looked for only on its own tab's look.
void addDressing(Rules& r, const ModuleSettings& settings)
{
    constexpr ArtSection D = ArtSection::Dressing;
    const std::string screen = game + "/<DressingEngine>@3";
    r.push_back(ArtRule(screen, D).onlyOnLooks(3, 3));
    addFigureRules(r, D, screen, FigureKind::Dressing, settings.hairColorCount());
    addButtons(r, D, screen, {"nextButton", "nextB", "prevB", "infoButton", "homeButton"});

    r.push_back(ArtRule(screen + "/cat_buttons", D).clip(3));
    // The order matters: position plus one is both the look of the strip and the number in the tab
    // button's name.
    const char* categories[] = {"bodice", "bottom", "sleeves"};
    for (int tab = 1; tab <= 3; ++tab) {
        std::string category = categories[tab - 1];
        // For tab 2 and n 3 this asks for "cat_buttons/bottom_3@2". The tab's own button, added
        // after the loop, is "bottom_2" on the screen itself. In all that is 24 garment buttons
        // and 3 tab buttons.
        for (int n = 1; n <= 8; ++n)
            r.push_back(ArtRule(screen + "/cat_buttons/" + category + "_" + std::to_string(n) + "@" + std::to_string(tab), D)
                            .takesTaps());
        r.push_back(ArtRule(screen + "/" + category + "_" + std::to_string(tab), D).clip(2).takesTaps());
    }
    r.push_back(ArtRule(screen + "/scrollButton", D));
    r.push_back(ArtRule(screen + "/maskMc", D));
    r.push_back(ArtRule(screen + "/logoBtn", D));

    // The panels start where the code's slides expect them.
    r.push_back(ArtRule(screen + "/overlay_Mc", D).is(ArtKind::NotButton).placedAtY(610));
    addButtons(r, D, screen + "/overlay_Mc", {"b1", "b2", "b3", "b4", "b5", "b6"});
    r.push_back(ArtRule(screen + "/pickerMc", D).is(ArtKind::NotButton).placedAt(-336, 396.25));
    addButtons(r, D, screen + "/pickerMc", {"closeP"});
    r.push_back(ArtRule(screen + "/pickerMc/cp", D).is(ArtKind::NotButton).takesTaps());

    addPanel(r, D, screen + "/infoPannel", true, {"xb"});
    // Expected only when the home button opens a panel; with another home action neither the panel
    // nor its two buttons are needed.
    addPanel(r, D, screen + "/homePannel", settings.dressing.home == HomeButtonAction::Panel, {"yes", "no"});
}

void addHair(Rules& r, const ModuleSettings& settings)
{
    constexpr ArtSection H = ArtSection::Hair;
    const std::string screen = game + "/<HairEngine>@4";
    // Numbering starts at 2 to match looks 2 to 4 of the style panel, so no style button is asked
    // for on look 1. The same list feeds the reserved "but_" names and the button rules below,
    // which keeps the two in step.
    std::vector<std::string> categories = {"but_2", "but_3", "but_4"};
    r.push_back(ArtRule(screen, H).onlyOnLooks(4, 4).reserve("but_", categories));
    addFigureRules(r, H, screen + "/bodyMc", FigureKind::Hair, settings.hairColorCount());

    // Look n of the style panel holds the style buttons of category n, every one on every look.
    r.push_back(ArtRule(screen + "/buttons", H).clip(4));
    // Rows are fixed at six and columns come from the settings. With 3 columns this makes 18
    // rules, from b1_1 to b6_3, each covering looks 2 to 4.
    for (int row = 1; row <= 6; ++row)
        for (int column = 1; column <= settings.hairStyleColumns(); ++column)
            r.push_back(ArtRule(screen + "/buttons/b" + std::to_string(row) + "_" + std::to_string(column) + "@2-4", H)
                            .button());
    for (const std::string& category : categories)
        r.push_back(ArtRule(screen + "/" + category, H).clip(2).takesTaps());
    // The hair chapter never shows these again, so they must be placed visible.
    for (const char* name : {"nextButton", "infoButton", "homeButton"})
        r.push_back(ArtRule(screen + "/" + name, H).button().placedVisible(true));
    addPanel(r, H, screen + "/infoPannel", true, {"xb"});
    addPanel(r, H, screen + "/homePannel", settings.hair.home == HomeButtonAction::Panel, {"yes", "no"});
    // The seven colour buttons are a fixed list and do not follow hairColorCount(), so a change to
    // the number of colours has to be checked against it.
    addPanel(r, H, screen + "/colorPannel", settings.hair.layout == HairLayout::ColorPanel,
             {"c_1", "c_2", "c_3", "c_4", "c_5", "c_6", "c_7"});
}

// Covers the last chapter together with its end screen. This figure's rules also take the end
// picture's scale and pose, which the other chapters do not pass.
void addMakeUp(Rules& r, const ModuleSettings& settings)
{
    constexpr ArtSection M = ArtSection::MakeUp;
    const std::string screen = game + "/makeup@5";
    // The six categories stand for looks 2 to 7 of the option panel. A category added here also
    // needs the looks counted in clip(7) and the "@2-7" ranges below to grow.
    std::vector<std::string> categories = {"but_2", "but_3", "but_4", "but_5", "but_6", "but_7"};
    r.push_back(ArtRule(screen, M).boundTo("MakeUp").onlyOnLooks(5, 5).reserve("but_", categories));
    addFigureRules(r, M, screen + "/bodyMc", FigureKind::MakeUp, settings.hairColorCount(),
                   settings.endPicture.scaleFactor, settings.endPicture.poseX);

    for (const std::string& category : categories)
        r.push_back(ArtRule(screen + "/" + category, M).button());
    // The option panel: six shades on each category's look, and one close button for all looks
    // that keeps its handler.
    r.push_back(ArtRule(screen + "/buttons", M).clip(7));
    // Six rules cover 36 places, each shade being looked for on all six category looks.
    for (int shade = 1; shade <= 6; ++shade)
        r.push_back(ArtRule(screen + "/buttons/b" + std::to_string(shade) + "@2-7", M).button());
    r.push_back(ArtRule(screen + "/buttons/xb", M).button().onlyOnLooks(1, 7));
    r.push_back(ArtRule(screen + "/mouseCursor", M).clip(7));
    // The inner clip has six looks, as many as there are shades.
    r.push_back(ArtRule(screen + "/mouseCursor/m@2-7", M).clip(6));

    addButtons(r, M, screen, {"doneButton", "infoButton", "moreButton", "saveButton", "replayButton", "printButton"});
    // Built as a local first, because one of its demands depends on the settings and must be added
    // before the rule is stored.
    ArtRule home(screen + "/homeButton", M);
    home.button();
    // Where code never switches it, it is the end screen's only way back: it must be seen.
    if (settings.makeUp.homeOnEndScreen == EndScreenHome::Untouched)
        home.placedVisible(true);
    r.push_back(home);
    r.push_back(ArtRule(screen + "/homeButton2", M).present(settings.makeUp.homeButton2 != HomeButton2::Absent));
    // back() is the rule pushed just above, so nothing may be pushed in between. The button demand
    // is added only where the button is expected; end3 below works the same way.
    if (settings.makeUp.homeButton2 != HomeButton2::Absent)
        r.back().button();
    addPanel(r, M, screen + "/infoPannel", true, {"xb"});
    addPanel(r, M, screen + "/homePannel", settings.makeUp.home == HomeButtonAction::Panel, {"yes", "no"});

    r.push_back(ArtRule(screen + "/end1", M).clip());
    r.push_back(ArtRule(screen + "/end2", M).clip());
    // The end picture goes in front of the placeholder, which is what toDraw holds first.
    r.push_back(ArtRule(screen + "/end2/toDraw", M).is(ArtKind::NotButton).firstChildIs(ArtKind::Any, 0));
    r.push_back(ArtRule(screen + "/end3", M).present(settings.makeUp.end3));
    if (settings.makeUp.end3)
        r.back().clip();
    r.push_back(ArtRule(screen + "/frame", M).clip());
    r.push_back(ArtRule(screen + "/facebookButton", M).clip());
}

} // namespace

// Starts from an empty inventory, so the result depends only on the settings given. The frame gets
// no anchor, since it does not arrive as a chapter.
ArtInventory moduleArtInventory(const ModuleSettings& settings)
{
    ArtInventory inv;
    inv.rootSymbol = "GirlGameRoot";
    addFrame(inv.rules);
    addChapterScreen(inv.rules, settings);
    addDressing(inv.rules, settings);
    addHair(inv.rules, settings);
    addMakeUp(inv.rules, settings);
    inv.anchors[ArtSection::ChapterScreen] = game + "/<ChapterScreen>";
    // A screen stands in for its chapter before the chapter's art lands; its figure or garment
    // strip shows that the art is there.
    inv.anchors[ArtSection::Dressing] = game + "/<DressingEngine>/cat_buttons";
    inv.anchors[ArtSection::Hair] = game + "/<HairEngine>/bodyMc";
    // The make-up rules reach this screen by its name "makeup" and tie it to the class MakeUp; the
    // anchor goes by the class instead.
    inv.anchors[ArtSection::MakeUp] = game + "/<MakeUp>/bodyMc";
    // Each kind gets an entry, true or false, so the inventory also records the link classes this
    // module does not carry.
    for (LinkKind kind : allLinkKinds)
        inv.linkClasses[linkKindClassName(kind)] = settings.carries(kind);
    return inv;
}

} // namespace frame
