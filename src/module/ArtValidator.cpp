/*
 * Compares an art library with an inventory of rules and gathers the mismatches as readable
 * failures instead of stopping at the first. validateArt does the work; the host and module entry
 * points differ only in the inventory they pass. It settles per section whether the checks run,
 * then gives each active rule to one Checker, which resolves the rule's path to nodes and tests
 * them one by one. The link button check comes last, because it looks at the whole library and not
 * at one path. The Checker writes straight into the report that validateArt returns.
 */
#include "module/ArtValidator.h"

#include "module/ArtBounds.h"
#include "module/ArtPath.h"
#include "module/ColourTargetRow.h"
#include "runtime/ArtLoader.h"
#include "runtime/Container.h"

#include <cmath>
#include <set>
#include <sstream>
#include <tuple>

namespace frame {

namespace {

using runtime::ArtLibrary;
using runtime::InstanceDef;
using runtime::SymbolDef;

std::string number(double v)
{
    // A stream's default format keeps six significant digits and drops trailing zeros, so 0.5
    // reads "0.5", where std::to_string would give "0.500000".
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string looksText(int n) { return std::to_string(n) + (n == 1 ? " look" : " looks"); }

std::string rectText(const runtime::Rect& r)
{
    // An empty rectangle is reported in words, as its corners would read like a real area.
    if (r.empty)
        return "nothing";
    return "(" + number(r.x) + ", " + number(r.y) + ")-(" + number(r.right()) + ", " + number(r.bottom()) + ")";
}

std::string kindText(ArtKind kind)
{
    switch (kind) {
    case ArtKind::Any:
        return "anything";
    case ArtKind::Button:
        return "a button";
    case ArtKind::Clip:
        return "a clip";
    case ArtKind::Container:
        return "a container";
    case ArtKind::NotButton:
        return "a clip or container (not a button)";
    case ArtKind::EditableText:
        return "an editable text";
    }
    // Reached only by a value that no case names; the message then simply lacks the kind.
    return "";
}

// A node without a symbol, such as a text, fails NotButton as well as Button, so the two are not
// plain opposites. EditableText is the one kind judged by the instance and not by the symbol.
bool isKind(const ArtNode& node, ArtKind kind)
{
    using SK = SymbolDef::Kind;
    switch (kind) {
    case ArtKind::Any:
        return true;
    case ArtKind::Button:
        return node.symbol && node.symbol->kind == SK::Button;
    case ArtKind::Clip:
        return node.symbol && node.symbol->kind == SK::Clip;
    case ArtKind::Container:
        return node.symbol && node.symbol->kind == SK::Container;
    case ArtKind::NotButton:
        return node.symbol && node.symbol->kind != SK::Button;
    case ArtKind::EditableText:
        return node.instance && node.instance->kind == InstanceDef::Kind::Text && node.instance->text.editable;
    }
    return false;
}

// Both ends count: an instance with firstLook 2 and lastLook 4 is there on looks 2, 3 and 4.
bool onLook(const InstanceDef& instance, int look) { return instance.firstLook <= look && look <= instance.lastLook; }

// Null means either that the instance is no symbol or that the library has no entry for its ref;
// callers treat the two alike. The library keeps ownership of the result.
const SymbolDef* symbolOf(const ArtLibrary& art, const InstanceDef& instance)
{
    if (instance.kind != InstanceDef::Kind::Symbol)
        return nullptr;
    auto it = art.symbols.find(instance.ref);
    return it == art.symbols.end() ? nullptr : it->second.get();
}

// The caller must make sure that parent.symbol is set and index is in range, as neither is tested
// here. ancestorsPassTaps is not worked out either, so nodes made here serve for kind tests and
// descriptions, not for the tap rule.
ArtNode childNode(const ArtLibrary& art, const ArtNode& parent, std::size_t index)
{
    const InstanceDef& child = parent.symbol->instances[index];
    ArtNode node;
    // Points into the parent's own list, so the node is good only while the library stays
    // unchanged.
    node.instance = &child;
    node.symbol = symbolOf(art, child);
    node.parent = parent.symbol;
    node.index = index;
    // An unnamed child goes by its index: the third child of "a/b", if it has no name, becomes
    // "a/b/#2".
    node.path = parent.path + "/" + (child.name.empty() ? "#" + std::to_string(index) : child.name);
    return node;
}

// Tests one library and writes into one report, both held by reference, so both must outlive it. A
// single Checker has to serve a whole run, or repeated failures would no longer be recognised
// across rules.
class Checker {
public:
    Checker(const ArtLibrary& art, ArtValidationReport& report) : m_art(art), m_report(report) {}

    // Records a failure once per path, expected and found text. Several rules can run into the
    // same missing parent, and the report would otherwise repeat it for each. The report keeps the
    // order in which failures were first met.
    void fail(const std::string& path, const std::string& expected, const std::string& found)
    {
        if (m_seen.insert({path, expected, found}).second)
            m_report.failures.push_back({m_art.source, path, expected, found});
    }

    void check(const ArtRule& rule)
    {
        ArtPathMatch match = resolveArtPath(m_art, rule.path);
        // For a rule that forbids a child, a path that leads nowhere is the wanted result, so
        // match.problems is ignored and each node found is the failure. The rule's other demands
        // are not looked at.
        if (!rule.required) {
            for (const ArtNode& node : match.nodes)
                fail(node.path, "no such child here", describeArtNode(m_art, node));
            return;
        }
        // Problems do not end the check: nodes that did resolve are still tested below, so one run
        // shows both.
        for (const ArtPathProblem& p : match.problems)
            fail(p.path, p.expected, p.found);
        for (const ArtNode& node : match.nodes)
            checkNode(rule, node);
    }

    void checkLinks(const ArtInventory& inventory)
    {
        if (inventory.linkClasses.empty())
            return;
        std::map<std::string, int> carried;
        std::set<const SymbolDef*> visited;
        auto root = m_art.symbols.find(inventory.rootSymbol);
        // Without the root symbol nothing is counted, and each wanted class is then reported as
        // "none".
        if (root != m_art.symbols.end() && root->second)
            countClasses(*root->second, carried, visited, 0);
        // Link buttons are bound to container symbols, as the frame's link class is a container.
        for (const auto& [name, symbol] : m_art.symbols)
            if (symbol && inventory.linkClasses.count(symbol->className) && symbol->kind != SymbolDef::Kind::Container)
                fail(name, "a container bound to class " + symbol->className,
                     symbol->kind == SymbolDef::Kind::Clip ? "a clip" : "a button");
        // The flag decides which count is wrong. With two buttons of a class carried, a wanted
        // class passes and an unwanted one fails with "2" as found.
        for (const auto& [className, wanted] : inventory.linkClasses) {
            int count = carried.count(className) ? carried[className] : 0;
            if (wanted && count == 0)
                fail(inventory.rootSymbol + " (anywhere)", "a link button bound to class " + className, "none");
            if (!wanted && count > 0)
                fail(inventory.rootSymbol + " (anywhere)", "no link button bound to class " + className,
                     std::to_string(count));
        }
    }

private:
    // Adds up class names over the tree below a symbol. Each placement counts, but a symbol's own
    // children are walked only once: if A is placed twice and holds one B, A counts 2 and B counts
    // 1. That is enough for the caller, which only asks whether a count is zero.
    void countClasses(const SymbolDef& symbol, std::map<std::string, int>& carried, std::set<const SymbolDef*>& visited,
                      int depth)
    {
        // A bound on the recursion, beside the visited set that already ends a loop of symbols
        // holding each other.
        if (depth > 64)
            return;
        for (const InstanceDef& child : symbol.instances) {
            const SymbolDef* s = symbolOf(m_art, child);
            if (!s)
                continue;
            if (!s->className.empty())
                ++carried[s->className];
            if (visited.insert(s).second)
                countClasses(*s, carried, visited, depth + 1);
        }
    }

    // Tests one node against the demands the rule sets; a zero, an empty list or an unset optional
    // means no demand. The tests are independent after the kind has matched, so one node can give
    // several failures.
    void checkNode(const ArtRule& rule, const ArtNode& node)
    {
        const std::string& path = node.path;
        std::string found = describeArtNode(m_art, node);
        const SymbolDef* s = node.symbol;

        if (!isKind(node, rule.kind)) {
            std::string expected = kindText(rule.kind);
            // The look count goes into this message because the return below skips the test that
            // would have reported it.
            if (rule.exactLooks)
                expected += " with " + looksText(rule.exactLooks);
            fail(path, expected, found);
            return; // what follows would only restate the wrong kind
        }
        // A node without a symbol has no looks to count, so it fails any look demand.
        if (rule.exactLooks && (!s || s->lookCount != rule.exactLooks))
            fail(path, "exactly " + looksText(rule.exactLooks), found);
        if (rule.minLooks && (!s || s->lookCount < rule.minLooks))
            fail(path, "at least " + looksText(rule.minLooks), found);
        if (!rule.className.empty() && (!s || s->className != rule.className))
            fail(path, "a symbol bound to class " + rule.className,
                 s && !s->className.empty() ? "class " + s->className : "no class");
        for (const auto& [label, look] : rule.places) {
            std::string expected = "place \"" + label + "\" on look " + std::to_string(look);
            // Without a symbol there is no map to search, so a blank iterator stands in to give
            // both branches one type. It must not be compared or read, which is why the next line
            // tests s first.
            auto it = s ? s->places.find(label) : std::map<std::string, int>::const_iterator{};
            if (!s || it == s->places.end())
                fail(path, expected, "no such place");
            else if (it->second != look)
                fail(path, expected, "look " + std::to_string(it->second));
        }

        const InstanceDef* in = node.instance;
        // A node without an instance was not placed by a parent, so the placement demands pass it
        // over without a failure.
        if (in) {
            if (rule.span && (in->firstLook != rule.span->first || in->lastLook != rule.span->second))
                fail(path, "living on looks " + std::to_string(rule.span->first) + " to " + std::to_string(rule.span->second) +
                               " of its parent",
                     "looks " + std::to_string(in->firstLook) + " to " + std::to_string(in->lastLook));
            if (rule.visible && in->visible != *rule.visible)
                fail(path, *rule.visible ? "placed visible" : "placed hidden", in->visible ? "visible" : "hidden");
            if (rule.look && in->look != *rule.look)
                fail(path, "placed at look " + std::to_string(*rule.look), "look " + std::to_string(in->look));
            // The tolerance absorbs rounding in stored positions. Either coordinate may be
            // demanded alone, so the expected text names just the ones set, while the found text
            // gives both.
            if ((rule.x && std::abs(in->x - *rule.x) > 1e-6) || (rule.y && std::abs(in->y - *rule.y) > 1e-6))
                fail(path, "placed at " + (rule.x ? "x " + number(*rule.x) + (rule.y ? ", " : "") : "") +
                               (rule.y ? "y " + number(*rule.y) : ""),
                     "(" + number(in->x) + ", " + number(in->y) + ")");
            if (rule.tappable && !in->mouseEnabled)
                fail(path, "taking taps", "set to take no pointer input");
            // A node that accepts taps itself still gets none if a parent cuts its children off.
            // Both failures share an expected text but differ in what was found, so fail keeps
            // them both.
            if (rule.tappable && !node.ancestorsPassTaps)
                fail(path, "taking taps", "a parent keeps its children from pointer input");
            if (rule.noPointer && (in->mouseEnabled || in->mouseChildren))
                fail(path, "taking no pointer input, nor its children",
                     in->mouseEnabled ? "takes pointer input" : "its children take pointer input");
            // Both ends are excluded: between 0 and 1, an opacity of exactly 0 or 1 fails. The
            // alphaAtLeast test below does accept its own limit.
            if (rule.alphaBetween && !(in->alpha > rule.alphaBetween->first && in->alpha < rule.alphaBetween->second))
                fail(path, "placed at an opacity between " + number(rule.alphaBetween->first) + " and " +
                               number(rule.alphaBetween->second),
                     "opacity " + number(in->alpha));
            if (rule.alphaAtLeast && in->alpha < *rule.alphaAtLeast)
                fail(path, "placed at an opacity of at least " + number(*rule.alphaAtLeast), "opacity " + number(in->alpha));
            // Children are drawn in index order, so index 0 lies behind all the others.
            if (rule.first && node.index != 0)
                fail(path, "the back-most child of its parent", "child " + std::to_string(node.index));
        }
        // Counts the children of all looks together, not those seen on one look.
        if (rule.childCount && (!s || static_cast<int>(s->instances.size()) != *rule.childCount))
            fail(path, "exactly " + std::to_string(*rule.childCount) + " child" + (*rule.childCount == 1 ? "" : "ren"),
                 std::to_string(s ? s->instances.size() : 0));
        // Stands before the return for a missing symbol because order among siblings matters for
        // texts and shapes too; it needs the parent's symbol, not the node's own.
        if (!rule.aboveClasses.empty() && node.parent)
            checkAbove(rule, node);
        // From here on the tests and their helpers read node.symbol without a null check, so they
        // must stay below this line.
        if (!s)
            return;
        if (rule.firstChildOnEveryLook)
            checkFirstChildren(rule, node);
        // Each child living on that look gives its own failure, under its own path.
        if (rule.emptyOnLook)
            for (std::size_t i = 0; i < s->instances.size(); ++i)
                if (onLook(s->instances[i], *rule.emptyOnLook))
                    fail(childNode(m_art, node, i).path, "nothing on look " + std::to_string(*rule.emptyOnLook),
                         describeArtNode(m_art, childNode(m_art, node, i)));
        if (rule.reachesOnLook) {
            auto [look, rect] = *rule.reachesOnLook;
            // In the parent's units: the reach is about the screen the parent shows.
            runtime::Rect b = symbolBounds(m_art, *s, look);
            // Drawing bounds are in the symbol's own units. A drawing from 0 to 100, placed at x
            // 10 with scale 2, reaches from 10 to 210 in the parent.
            if (in)
                b = instanceMatrix(*in).mapRect(b);
            // The drawing must contain the whole rectangle, and touching edges pass. For (0,
            // 0)-(800, 600), a drawing from x -5 to 805 is wide enough, while one starting at x 1
            // fails.
            if (b.empty || b.x > rect.x || b.y > rect.y || b.right() < rect.right() || b.bottom() < rect.bottom())
                fail(path + "@" + std::to_string(look), "drawing over at least " + rectText(rect), rectText(b));
        }
        // Measured in the symbol's own units, where the origin is (0, 0), so the placement plays
        // no part. With a share of 0.1 and a width of 100 the centre may lie 10 off: a drawing
        // from x -45 has its centre at 5 and passes, one from -35 has it at 15 and fails.
        if (rule.originCentred) {
            runtime::Rect b = symbolBounds(m_art, *s, in ? in->look : 1);
            double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
            double share = *rule.originCentred;
            if (b.empty || std::abs(cx) > share * b.width || std::abs(cy) > share * b.height)
                fail(path, "its origin at the centre of its drawing", "drawing " + rectText(b));
        }
        for (const auto& [substring, allowed] : rule.reservedSubstrings)
            checkReserved(node, substring, allowed);
        if (rule.garmentHolder)
            checkGarments(node);
        if (rule.endPicture)
            checkEndPicture(*rule.endPicture, node);
    }

    // What the figure may show, whatever looks the player gives its layers: each child over all of
    // its looks.
    runtime::Rect reach(const SymbolDef& figure, int look)
    {
        runtime::Rect all;
        for (const InstanceDef& child : figure.instances) {
            // The figure itself stays on one look, so children that do not live on it are left
            // out.
            if (!onLook(child, look))
                continue;
            const SymbolDef* s = symbolOf(m_art, child);
            // A child without a symbol has no looks of its own, so its single placed area is
            // taken.
            if (!s) {
                all = all.united(instanceBounds(m_art, child));
                continue;
            }
            // Looks count from 1. The matrix brings each look's area into the figure's units
            // before it is joined to the rest.
            for (int l = 1; l <= s->lookCount; ++l)
                all = all.united(instanceMatrix(child).mapRect(symbolBounds(m_art, *s, l)));
        }
        return all;
    }

    void checkEndPicture(const ArtRule::EndPicture& end, const ArtNode& node)
    {
        constexpr double maxSide = 32767, maxPixels = 268435456; // the largest picture the drawing layer makes
        const int look = node.instance ? node.instance->look : 1;
        // Two measures are compared below: placed is the drawing as it stands on this look, all is
        // the furthest it can reach when its children change looks.
        runtime::Rect placed = symbolBounds(m_art, *node.symbol, look);
        runtime::Rect all = reach(*node.symbol, look);
        if (all.empty)
            return;
        const double f = end.scaleFactor;
        if (all.x < 0 || all.y < 0)
            fail(node.path, "nothing left of or above its own origin (the end picture starts there)", rectText(all));
        // The allowance grows with the placed size: with a factor of 1.5 and a placed width of
        // 200, the reach may go to x 300.
        if (all.right() > f * placed.width || all.bottom() > f * placed.height)
            fail(node.path,
                 "all of it within " + number(f) + " times its own size from its origin, which the end picture covers",
                 rectText(all) + " for a size of " + number(placed.width) + " x " + number(placed.height));
        // The factor counts twice here: with a factor of 2, a reach to x 300 makes a picture 1200
        // wide.
        double w = f * f * all.right(), h = f * f * all.bottom();
        // The sides and the area are separate limits: 20000 by 20000 keeps within the side limit,
        // but its 400 million pixels are too many.
        if (w > maxSide || h > maxSide || w * h > maxPixels)
            fail(node.path, "an end picture the drawing layer can make", number(w) + " x " + number(h) + " pixels");
        // Tests the scaled right and bottom edges. With poseX 400, a reach to x 500 ends at 765
        // and fits; a reach to 560 ends at 808.8 and does not.
        if (end.poseX + 0.73 * all.right() > 800 || 97 + 0.73 * all.bottom() > 600)
            fail(node.path, "its end pose within the screen",
                 "reaching (" + number(end.poseX + 0.73 * all.right()) + ", " + number(97 + 0.73 * all.bottom()) + ")");
    }

    // The dressing chapter's row test on a garment's colourable part, on the part as built.
    void checkRowTest(const ArtNode& garment, const std::string& partName, const std::string& path)
    {
        // The Checker only borrows the library, while instantiate wants a shared pointer. The
        // empty deleter makes one that owns nothing, so what is built from it must not outlive the
        // library.
        std::shared_ptr<const ArtLibrary> art(&m_art, [](const ArtLibrary*) {});
        auto built = runtime::instantiate(art, garment.symbol->name);
        const runtime::Container* g = built ? runtime::asContainer(built.get()) : nullptr;
        auto part = g ? g->child(partName) : nullptr;
        if (!part)
            return;
        // The answer has three states: unset when there was nothing to test, false when the test
        // ran and failed, true when it passed. The first two get different messages.
        std::optional<bool> passes = passesColourTargetRow(*part);
        if (!passes)
            fail(path, "a colourable part at least one unit wide and high", "nothing to test");
        else if (!*passes)
            fail(path, "a colourable part that passes the row test (two equal neighbours on its test row)", "none");
    }

    void checkAbove(const ArtRule& rule, const ArtNode& node)
    {
        for (std::size_t i = 0; i < node.parent->instances.size(); ++i) {
            const SymbolDef* sibling = symbolOf(m_art, node.parent->instances[i]);
            // A sibling with a lower index is already behind the node. Only a later one of a
            // listed class is wrong: node 3 passes with the screen at 1 and fails with it at 5.
            if (!sibling || i <= node.index)
                continue;
            for (const std::string& c : rule.aboveClasses)
                if (sibling->className == c)
                    fail(node.path, "in front of the " + c + " screen", "behind it (child " + std::to_string(node.index) +
                                                                             ", the screen child " + std::to_string(i) + ")");
        }
    }

    void checkFirstChildren(const ArtRule& rule, const ArtNode& node)
    {
        auto [kind, minLooks] = *rule.firstChildOnEveryLook;
        const SymbolDef& s = *node.symbol;
        for (int look = 1; look <= s.lookCount; ++look) {
            // The look is part of the path, so the same fault on two looks counts as two failures
            // and not as a repeat.
            std::string where = node.path + "@" + std::to_string(look);
            std::string expected = "a first child that is " + kindText(kind) +
                                   (minLooks > 1 ? " with at least " + looksText(minLooks) : "");
            // Finds the lowest index living on this look, which is its back-most child; i ends at
            // the size of the list when the look is empty.
            std::size_t i = 0;
            while (i < s.instances.size() && !onLook(s.instances[i], look))
                ++i;
            if (i == s.instances.size()) {
                fail(where, expected, "no child");
                continue;
            }
            ArtNode first = childNode(m_art, node, i);
            // A minimum of 1 is tested too, though the expected text leaves it out; a minimum of 0
            // asks nothing.
            if (!isKind(first, kind) || (minLooks && (!first.symbol || first.symbol->lookCount < minLooks)))
                fail(where, expected, describeArtNode(m_art, first) + " (\"" + first.instance->name + "\")");
        }
    }

    // The substring counts anywhere in a name, but an exception must match the whole name: with
    // "door" reserved and "door_1" allowed, "door_12" still fails.
    void checkReserved(const ArtNode& node, const std::string& substring, const std::vector<std::string>& allowed)
    {
        for (std::size_t i = 0; i < node.symbol->instances.size(); ++i) {
            const std::string& name = node.symbol->instances[i].name;
            if (name.find(substring) == std::string::npos)
                continue;
            bool ok = false;
            for (const std::string& a : allowed)
                ok = ok || a == name;
            if (ok)
                continue;
            std::string list;
            for (const std::string& a : allowed)
                list += (list.empty() ? "" : ", ") + a;
            fail(node.path + "/" + name,
                 "no \"" + substring + "\" in names here" + (list.empty() ? "" : " but " + list),
                 "\"" + name + "\"");
        }
    }

    // A holder shows a garment on every look but its last: a clip in front of nothing, whose
    // colourable parts ("c" or "c_..." with looks) each have a shape first, to take the tint.
    void checkGarments(const ArtNode& holder)
    {
        const SymbolDef& s = *holder.symbol;
        for (int look = 1; look <= s.lookCount; ++look) {
            std::string where = holder.path + "@" + std::to_string(look);
            std::size_t i = 0;
            while (i < s.instances.size() && !onLook(s.instances[i], look))
                ++i;
            // The last look is handled before the test for a missing child, since here having no
            // child is right. With four looks, 1 to 3 need a garment and 4 must be empty; with a
            // single look, only emptiness is asked.
            if (look == s.lookCount) {
                if (i != s.instances.size())
                    fail(where, "nothing (the last look means nothing worn)",
                         describeArtNode(m_art, childNode(m_art, holder, i)));
                continue;
            }
            if (i == s.instances.size()) {
                fail(where, "a garment clip as the first child", "no child");
                continue;
            }
            ArtNode garment = childNode(m_art, holder, i);
            // Turns "holder/shirt" into "holder@2/shirt". The parts below take their paths from
            // this one, and without the look a garment shared by two looks would have its second
            // failure dropped as a repeat.
            garment.path = where + garment.path.substr(holder.path.size()); // name the look it is worn on
            if (!isKind(garment, ArtKind::Clip)) {
                fail(garment.path, "a garment clip as the first child", describeArtNode(m_art, garment));
                continue;
            }
            int colourable = 0;
            for (std::size_t p = 0; p < garment.symbol->instances.size(); ++p) {
                ArtNode part = childNode(m_art, garment, p);
                const std::string& name = part.instance->name;
                // Compares the name up to its first underscore, or the whole name if it has none:
                // "c" and "c_2" match, "cap" and "cuff_c" do not. A matching name that is not a
                // clip is passed over and not counted.
                if (name.substr(0, name.find('_')) != "c" || !isKind(part, ArtKind::Clip))
                    continue;
                ++colourable;
                const auto& inner = part.symbol->instances;
                // Looks at index 0 of the whole list, whatever look that child lives on.
                if (inner.empty() || inner[0].kind != InstanceDef::Kind::Shape)
                    fail(part.path, "a shape as the first child, to take the colour",
                         inner.empty() ? "no child" : describeArtNode(m_art, childNode(m_art, part, 0)));
                // Runs even if the shape test has just failed, so a part can show both faults at
                // once.
                checkRowTest(garment, name, part.path);
            }
            if (colourable == 0)
                fail(garment.path, "at least one colourable part (a clip named \"c\" or \"c_...\")", "none");
        }
    }

    const ArtLibrary& m_art;
    ArtValidationReport& m_report;
    // The path, expected and found texts already recorded; it lasts as long as the Checker and so
    // covers all its rules.
    std::set<std::tuple<std::string, std::string, std::string>> m_seen;
};

} // namespace

const char* artSectionName(ArtSection section)
{
    switch (section) {
    case ArtSection::Host:
        return "host";
    case ArtSection::Frame:
        return "module frame";
    case ArtSection::ChapterScreen:
        return "chapter screen";
    case ArtSection::Dressing:
        return "dressing screen";
    case ArtSection::Hair:
        return "hair screen";
    case ArtSection::MakeUp:
        return "make-up screen";
    case ArtSection::Wardrobe:
        return "wardrobe";
    }
    return "";
}

// A section missing from the map counts as Required, so a caller that sets a shorter map gets the
// strict mode for the rest.
SectionMode ArtValidationOptions::mode(ArtSection section) const
{
    auto it = modes.find(section);
    return it == modes.end() ? SectionMode::Required : it->second;
}

// Reads like "lib: root/bodyMc: expected a clip, found a button".
std::string ArtFailure::toString() const
{
    return library + ": " + path + ": expected " + expected + ", found " + found;
}

// Leaves the notes out, so the text is empty when there are no failures, even if sections were
// skipped.
std::string ArtValidationReport::toString() const
{
    std::string out;
    for (const ArtFailure& f : failures)
        out += f.toString() + "\n";
    return out;
}

ArtValidationReport validateArt(const ArtLibrary& art, const ArtInventory& inventory, const ArtValidationOptions& options)
{
    ArtValidationReport report;
    Checker checker(art, report);

    // Each section is decided once and remembered. Otherwise a skipped section would search for
    // its anchor, and add its note, again for each of its rules.
    std::map<ArtSection, bool> active;
    auto isActive = [&](ArtSection section) {
        auto known = active.find(section);
        if (known != active.end())
            return known->second;
        bool on = true;
        SectionMode mode = options.mode(section);
        if (mode == SectionMode::Off) {
            on = false;
        } else if (mode == SectionMode::IfPresent) {
            auto anchor = inventory.anchors.find(section);
            // IfPresent turns a section off only if it has an anchor and that path finds no node;
            // a section without an anchor stays on.
            if (anchor != inventory.anchors.end() && resolveArtPath(art, anchor->second).nodes.empty()) {
                on = false;
                report.notes.push_back(art.source + ": no " + artSectionName(section) + " art yet (" + anchor->second +
                                       "), its checks are skipped");
            }
        }
        active[section] = on;
        return on;
    };

    // A rule that leans on a second section runs only if both are active. The second is asked only
    // when the first is on, so its note does not appear for rules that are skipped anyway.
    for (const ArtRule& rule : inventory.rules)
        if (isActive(rule.section) && (!rule.alsoNeeds || isActive(*rule.alsoNeeds)))
            checker.check(rule);
    // The link buttons belong to the Frame section and follow its mode.
    if (isActive(ArtSection::Frame))
        checker.checkLinks(inventory);
    return report;
}

ArtValidationReport validateHostArt(const ArtLibrary& art, const ArtValidationOptions& options)
{
    return validateArt(art, hostArtInventory(), options);
}

ArtValidationReport validateModuleArt(const ArtLibrary& art, const ModuleSettings& settings,
                                      const ArtValidationOptions& options)
{
    // The inventory depends on the module's settings, so the same library can pass with one set of
    // settings and fail with another.
    return validateArt(art, moduleArtInventory(settings), options);
}

} // namespace frame
