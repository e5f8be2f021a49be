#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace test_support {

// Builders for the art files the fixtures write: instances of shapes and symbols, and the
// clips and containers that hold them. A zero offset or an empty name is left out of the file.
nlohmann::json shapeRef(const std::string& ref, const std::string& name = {}, double x = 0, double y = 0);
nlohmann::json symbolRef(const std::string& ref, const std::string& name = {}, double x = 0, double y = 0);
nlohmann::json onLooks(nlohmann::json instance, int first, int last);
// An instance that lets every tap through to what lies under it.
nlohmann::json deaf(nlohmann::json instance);
nlohmann::json clip(int looks, nlohmann::json instances, const std::string& className = {});
nlohmann::json container(nlohmann::json instances, const std::string& className = {});
// The instances whose names are not among names.
nlohmann::json without(const nlohmann::json& instances, const std::set<std::string>& names);

} // namespace test_support
