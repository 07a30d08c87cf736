/*
 * Reads the graph of package dependencies and answers in which order packages must load. FromJson
 * fills the graph, then checks that the dependencies are known, then that there is no cycle. The
 * recursive walks depend on both checks: they look packages up without testing the result and
 * would not end on a loop.
 */
#include "engine/resources/PackageIndex.h"

#include <algorithm>

#include "engine/resources/AssetPackage.h"

namespace engine {

namespace {

// Unseen must stay first: marks[...] creates missing entries with the value zero, which has to
// mean not visited yet.
enum class Mark { Unseen, Open, Done };

// Depth-first walk; meeting a package that is still open means the graph loops back on itself.
bool FindCycle(const std::map<std::string, std::vector<std::string>, std::less<>>& graph,
               const std::string& at, std::map<std::string, Mark>& marks, std::string& cycleAt) {
    // Open means the package is on the current path of the walk, Done that everything below it was
    // found free of cycles.
    marks[at] = Mark::Open;
    for (const std::string& next : graph.find(at)->second) {
        const Mark mark = marks[next];
        if (mark == Mark::Open || (mark == Mark::Unseen && FindCycle(graph, next, marks, cycleAt))) {
            // Only the deepest call sets the name; the callers above keep it. With a -> b -> c ->
            // b, the walk at c meets b still open and reports b.
            if (cycleAt.empty()) cycleAt = next;
            return true;
        }
    }
    marks[at] = Mark::Done;
    return false;
}

}  // namespace

Result<std::shared_ptr<PackageIndex>> PackageIndex::FromJson(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("packages") || !value["packages"].is_object()) {
        return Failure("the package index has no packages object");
    }
    auto index = std::make_shared<PackageIndex>();
    for (const auto& [name, dependencies] : value["packages"].items()) {
        if (!dependencies.is_array())
            return Failure("the package index lists no dependency array for " + name);
        // Creates the entry even when the array is empty, so a package without dependencies still
        // counts as listed.
        std::vector<std::string>& list = index->direct[name];
        for (const nlohmann::json& dependency : dependencies) {
            if (!dependency.is_string())
                return Failure("the package index has a dependency that is no name in " + name);
            list.push_back(dependency.get<std::string>());
        }
    }
    // Needs the whole list read first, since a package may name one that is listed after it.
    for (const auto& [name, dependencies] : index->direct) {
        for (const std::string& dependency : dependencies) {
            if (!index->direct.contains(dependency)) {
                return Failure("the package index names an unknown dependency " + dependency + " of " + name);
            }
        }
    }
    std::map<std::string, Mark> marks;
    for (const auto& [name, dependencies] : index->direct) {
        std::string cycleAt;
        // A package already reached from an earlier one is Done and is skipped, so each is walked
        // once.
        if (marks[name] == Mark::Unseen && FindCycle(index->direct, name, marks, cycleAt)) {
            return Failure("the package index has a dependency cycle through " + cycleAt);
        }
    }
    return index;
}

Result<std::shared_ptr<PackageIndex>> PackageIndex::FromPackage(const AssetPackage& package) {
    const std::shared_ptr<const nlohmann::json> manifest = package.Asset("AssetBundleManifest");
    if (!manifest) return Failure("the package " + package.Name() + " holds no AssetBundleManifest");
    return FromJson(*manifest);
}

std::vector<std::string> PackageIndex::PackageNames() const {
    std::vector<std::string> names;
    for (const auto& [name, dependencies] : direct) names.push_back(name);
    return names;
}

std::vector<std::string> PackageIndex::DirectDependencies(std::string_view package) const {
    const auto found = direct.find(package);
    return found != direct.end() ? found->second : std::vector<std::string>{};
}

std::vector<std::string> PackageIndex::AllDependencies(std::string_view package) const {
    std::vector<std::string> ordered;
    const auto found = direct.find(package);
    // An unknown package gives an empty list, the same answer as one with no dependencies.
    if (found == direct.end()) return ordered;
    for (const std::string& dependency : found->second) Collect(dependency, ordered);
    return ordered;
}

// Adds a package after its own dependencies. For ui needing common and fonts, where common needs
// fonts, the result is fonts, common; the second visit to fonts stops at the first line.
void PackageIndex::Collect(const std::string& package, std::vector<std::string>& ordered) const {
    if (std::find(ordered.begin(), ordered.end(), package) != ordered.end()) return;
    for (const std::string& dependency : direct.find(package)->second) Collect(dependency, ordered);
    ordered.push_back(package);
}

}  // namespace engine
