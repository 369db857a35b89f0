/*
 * Gathers bundle documents from files and folders and has them parsed into a library that copies
 * of the bundle share. Every way of making a bundle ends in the private constructor, which names
 * the library's origin for error texts and gives it a base or none. `parse` and `extending` build
 * on the embedded bundle; `load` stands alone.
 */
#include "runtime/bundle/Bundle.h"

#include "runtime/bundle/Library.h"
#include "runtime/bundle/Reader.h"
#include "runtime/core/Installation.h"
#include "runtime/display/Clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace runtime {
namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Asks the file's stream, not the text's: an empty file marks only the latter as failed, and
    // so reads as an empty string.
    if (!file)
        throw BundleError(fmt::format("{}: the bundle cannot be read", path.string()));
    return text.str();
}

std::string describe(const std::vector<Bundle::Source>& sources)
{
    return sources.size() == 1 ? sources.front().file : fmt::format("{} bundle files", sources.size());
}

std::string describe(const std::vector<std::string>& paths)
{
    std::string joined;
    for (const auto& path : paths)
        joined += (joined.empty() ? "" : ", ") + path;
    return joined;
}

} // namespace

Bundle::Bundle(const std::vector<Source>& sources) : Bundle(sources, nullptr, describe(sources)) {}

Bundle::Bundle(const std::vector<Source>& sources, std::shared_ptr<const Library> base, std::string origin)
    : m_library(std::make_shared<Library>(std::move(origin), std::move(base)))
{
    Reader(*m_library).read(sources);
}

const Bundle& Bundle::embedded()
{
    // Made by `load`, since `extending` would call back into this function during its first run.
    // If loading throws, the next call tries again.
    static const Bundle bundle = load({installedPath("bundles")});
    return bundle;
}

Bundle Bundle::load(const std::vector<std::string>& paths)
{
    return Bundle(read(paths), nullptr, describe(paths));
}

Bundle Bundle::extending(const std::vector<std::string>& paths)
{
    return Bundle(read(paths), embedded().m_library, describe(paths));
}

std::vector<Bundle::Source> Bundle::read(const std::vector<std::string>& paths)
{
    std::vector<Source> sources;
    for (const auto& path : paths) {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file() && entry.path().extension() == ".xml")
                    files.push_back(entry.path());
            // One order on every machine, so that a name taken twice is always reported the same way.
            std::ranges::sort(files);
        } else {
            // A file named outright is taken whatever its extension. A path that does not exist
            // lands here too, and `readFile` throws for it.
            files.emplace_back(path);
        }
        // Sorting is within one folder; the given paths themselves keep their order.
        for (const auto& file : files)
            sources.push_back({file.string(), readFile(file)});
    }
    return sources;
}

Bundle Bundle::parse(const std::string& text, const std::string& file)
{
    return Bundle({{file, text}}, embedded().m_library, file);
}

bool Bundle::contains(std::string_view symbol) const
{
    return m_library->find(symbol) != nullptr;
}

std::vector<std::string> Bundle::symbolNames() const
{
    return m_library->names();
}

std::shared_ptr<Clip> Bundle::instantiate(std::string_view symbol) const
{
    const auto* definition = m_library->find(symbol);
    if (!definition)
        throw BundleError(fmt::format(R"({}: symbol "{}": there is no such symbol)", m_library->origin(), symbol));
    return m_library->instantiate(*definition);
}

} // namespace runtime
