/*
 * Follows a path such as "a/b@2/<C>" through the art library, one level at a time. Each part after
 * the root is parsed into a step, and `stepInto` turns every node reached so far into the matching
 * children, which are the nodes for the next step. Problems from all branches collect in one list,
 * and the walk stops early only when a whole level reaches nothing. The nodes point into the
 * library, so it must outlive them and stay unchanged.
 */
#include "module/ArtPath.h"

#include <charconv>
#include <sstream>

namespace frame {

namespace {

// One parsed part of a path. A non-empty `className` makes the step match by class; otherwise it
// matches by `name`.
struct Step {
    std::string text;
    std::string head;      // the text without its look range
    std::string name;      // instance name, or
    std::string className; // the class the child's symbol is bound to
    int firstLook = 0;     // 0: any look
    int lastLook = 0;
};

// An empty path gives no parts, and a slash at the end adds none: "a/b/" gives two. An empty part
// in the middle is kept.
std::vector<std::string> split(const std::string& path)
{
    std::vector<std::string> parts;
    std::stringstream in(path);
    std::string part;
    while (std::getline(in, part, '/'))
        parts.push_back(part);
    return parts;
}

Step parseStep(const std::string& text)
{
    Step step;
    step.text = text;
    std::string head = text;
    if (auto at = text.find('@'); at != std::string::npos) {
        head = text.substr(0, at);
        const char* p = text.data() + at + 1;
        const char* end = text.data() + text.size();
        // "b@2-4" gives looks 2 to 4 and "b@3" gives 3 to 3. `from_chars` leaves its target alone
        // when it finds no number, so "b@x" keeps 0, any look, and "b@2-x" stays at 2 to 2.
        auto first = std::from_chars(p, end, step.firstLook);
        step.lastLook = step.firstLook;
        if (first.ptr != end && *first.ptr == '-')
            std::from_chars(first.ptr + 1, end, step.lastLook);
    }
    step.head = head;
    // The brackets need something between them; "<>" is taken as a plain name.
    if (head.size() > 2 && head.front() == '<' && head.back() == '>')
        step.className = head.substr(1, head.size() - 2);
    else
        step.name = head;
    return step;
}

const runtime::SymbolDef* symbolOf(const runtime::ArtLibrary& art, const runtime::InstanceDef& instance)
{
    if (instance.kind != runtime::InstanceDef::Kind::Symbol)
        return nullptr;
    auto it = art.symbols.find(instance.ref);
    return it == art.symbols.end() ? nullptr : it->second.get();
}

bool matches(const runtime::ArtLibrary& art, const runtime::InstanceDef& instance, const Step& step)
{
    // A class step ignores the instance name, and can match only symbols that the library knows.
    if (!step.className.empty()) {
        const runtime::SymbolDef* symbol = symbolOf(art, instance);
        return symbol && symbol->className == step.className;
    }
    return instance.name == step.name;
}

bool spans(const runtime::InstanceDef& instance, int look) { return instance.firstLook <= look && look <= instance.lastLook; }

std::string what(const Step& step)
{
    return step.className.empty() ? "a child named \"" + step.name + "\"" : "a child bound to class " + step.className;
}

std::string spanText(const runtime::InstanceDef& instance)
{
    if (instance.firstLook == instance.lastLook)
        return "@" + std::to_string(instance.firstLook);
    return "@" + std::to_string(instance.firstLook) + "-" + std::to_string(instance.lastLook);
}

// The children of one node that a step reaches, with the problems of that step.
void stepInto(const runtime::ArtLibrary& art, const ArtNode& parent, const Step& step, std::vector<ArtNode>& out,
              std::vector<ArtPathProblem>& problems)
{
    // Never null here, as `resolveArtPath` reports a node without a symbol instead of stepping
    // into it.
    const runtime::SymbolDef& symbol = *parent.symbol;
    std::string base = parent.path + "/" + step.text;
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < symbol.instances.size(); ++i) {
        const runtime::InstanceDef& child = symbol.instances[i];
        if (!matches(art, child, step))
            continue;
        // Sharing one look with the range is enough: for "@2-4" a child on looks 1 to 2 is kept
        // and one on look 1 alone is not.
        if (step.firstLook && (child.lastLook < step.firstLook || child.firstLook > step.lastLook))
            continue;
        found.push_back(i);
    }

    // With a range, each look in it needs some child, and each look without one is a problem of
    // its own. If "b@2-4" finds children on looks 1-2 and 4, only look 3 is reported, under a path
    // ending in "b@3".
    if (step.firstLook) {
        for (int look = step.firstLook; look <= step.lastLook; ++look) {
            bool any = false;
            for (std::size_t i : found)
                any = any || spans(symbol.instances[i], look);
            if (!any)
                problems.push_back({parent.path + "/" + step.head + "@" + std::to_string(look),
                                    what(step) + " on look " + std::to_string(look) + " of " + parent.path,
                                    "none"});
        }
    } else if (found.empty()) {
        problems.push_back({base, what(step), "none"});
    }

    // Code finds a child by name on the look its parent shows: two of one name there are a fault.
    if (step.className.empty()) {
        // Class steps are left out of this check, so several children of one class may share a
        // look.
        for (int look = 1; look <= symbol.lookCount; ++look) {
            int count = 0;
            for (std::size_t i : found)
                count += spans(symbol.instances[i], look) ? 1 : 0;
            if (count > 1) {
                problems.push_back({base, "one child named \"" + step.name + "\" on look " + std::to_string(look),
                                    std::to_string(count)});
                // The first crowded look is enough: two children sharing looks 1 to 5 give one
                // problem, not five.
                break;
            }
        }
    }

    bool several = found.size() > 1;
    for (std::size_t i : found) {
        const runtime::InstanceDef& child = symbol.instances[i];
        ArtNode node;
        node.instance = &child;
        node.symbol = symbolOf(art, child);
        node.parent = &symbol;
        node.index = i;
        // Without a range, several matches would all carry the same path, so each gets its own
        // span: "b" found on look 1 and on looks 2 to 3 gives "b@1" and "b@2-3". A step with a
        // range keeps its text as written.
        node.path = parent.path + "/" + (step.firstLook || !several ? step.text : step.text + spanText(child));
        // Covers only what lies above the child, not the child's own `mouseChildren`. The root has
        // no instance and so blocks nothing.
        node.ancestorsPassTaps = parent.ancestorsPassTaps && (!parent.instance || parent.instance->mouseChildren);
        out.push_back(node);
    }
}

} // namespace

ArtPathMatch resolveArtPath(const runtime::ArtLibrary& art, const std::string& path)
{
    ArtPathMatch match;
    std::vector<std::string> parts = split(path);
    // An empty path comes back with no nodes, no problems and `complete` false.
    if (parts.empty())
        return match;

    auto root = art.symbols.find(parts[0]);
    if (root == art.symbols.end() || !root->second) {
        match.problems.push_back({parts[0], "a symbol named \"" + parts[0] + "\"", "none"});
        match.complete = parts.size() == 1;
        return match;
    }
    // The root is not placed anywhere, so its `instance` and `parent` stay null, which later steps
    // must allow for.
    ArtNode start;
    start.symbol = root->second.get();
    start.path = parts[0];
    std::vector<ArtNode> current = {start};

    for (std::size_t s = 1; s < parts.size(); ++s) {
        Step step = parseStep(parts[s]);
        std::vector<ArtNode> next;
        for (const ArtNode& node : current) {
            // A shape, a text or an unknown symbol cannot be stepped into; that branch ends with a
            // problem while the others go on.
            if (!node.symbol) {
                match.problems.push_back({node.path, "a symbol that holds " + what(step),
                                          describeArtNode(art, node)});
                continue;
            }
            stepInto(art, node, step, next, match.problems);
        }
        if (next.empty()) {
            // Still complete when only the last step found nothing, which lets a caller tell an
            // absent child from a path that broke earlier. In "a/b/c" a missing c has s = 2 of 3
            // parts and is complete; a missing b has s = 1 and is not.
            match.complete = s + 1 == parts.size();
            return match;
        }
        current = std::move(next);
    }
    match.complete = true;
    // There is at least one node here, but problems may have been noted on the way, so nodes alone
    // do not mean that the path is without fault.
    match.nodes = std::move(current);
    return match;
}

std::string describeArtNode(const runtime::ArtLibrary& art, const ArtNode& node)
{
    using Kind = runtime::InstanceDef::Kind;
    // Shapes and texts come first because they have no symbol and would otherwise be described as
    // unknown symbols.
    if (node.instance && node.instance->kind == Kind::Shape)
        return "a shape";
    if (node.instance && node.instance->kind == Kind::Text)
        return node.instance->text.editable ? "an editable text" : "a text that cannot be edited";
    if (!node.symbol)
        return "an instance of the unknown symbol \"" + (node.instance ? node.instance->ref : std::string()) + "\"";
    (void)art;
    const runtime::SymbolDef& s = *node.symbol;
    auto looks = [&] { return std::to_string(s.lookCount) + (s.lookCount == 1 ? " look" : " looks"); };
    switch (s.kind) {
    case runtime::SymbolDef::Kind::Button:
        return "a button";
    case runtime::SymbolDef::Kind::Clip:
        return "a clip with " + looks();
    case runtime::SymbolDef::Kind::Container:
        return "a container";
    }
    return "a symbol";
}

} // namespace frame
