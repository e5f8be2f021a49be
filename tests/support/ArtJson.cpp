/*
 * Builds the JSON for art instances and symbols in pieces that nest: shapeRef or symbolRef makes
 * an instance, onLooks and deaf add fields to it, and clip or container wraps an array of them.
 * The functions that add fields take the instance by value, so the caller's object stays as it
 * was.
 */
#include "support/ArtJson.h"

using nlohmann::json;

namespace test_support {

json shapeRef(const std::string& ref, const std::string& name, double x, double y)
{
    json i = {{"ref", ref}};
    if (!name.empty())
        i["name"] = name;
    if (x != 0)
        i["x"] = x;
    if (y != 0)
        i["y"] = y;
    return i;
}

json symbolRef(const std::string& ref, const std::string& name, double x, double y)
{
    json i = shapeRef(ref, name, x, y);
    i["kind"] = "symbol";
    return i;
}

json onLooks(json instance, int first, int last)
{
    instance["firstLook"] = first;
    instance["lastLook"] = last;
    return instance;
}

json deaf(json instance)
{
    instance["mouseEnabled"] = false;
    instance["mouseChildren"] = false;
    return instance;
}

json clip(int looks, json instances, const std::string& className)
{
    json s = {{"kind", "clip"}, {"lookCount", looks}, {"instances", std::move(instances)}};
    if (!className.empty())
        s["className"] = className;
    return s;
}

json container(json instances, const std::string& className)
{
    json s = {{"instances", std::move(instances)}};
    if (!className.empty())
        s["className"] = className;
    return s;
}

json without(const json& instances, const std::set<std::string>& names)
{
    // Starting from an array makes the result [] and not null when nothing is kept. Instances
    // without a name stay.
    json kept = json::array();
    for (const json& i : instances)
        if (!i.contains("name") || !names.count(i["name"].get<std::string>()))
            kept.push_back(i);
    return kept;
}

} // namespace test_support
