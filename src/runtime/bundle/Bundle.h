#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Clip;
class Library;

/// A fault in a bundle, or a name that it lacks; the text names the file, the line and the symbol.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A set of named symbols in the format of docs/art.md; copies share one parsed set.
class Bundle {
public:
    /// One XML document, with the name that errors call it by.
    struct Source {
        std::string file;
        std::string text;
    };

    explicit Bundle(const std::vector<Source>& sources);

    /// Every symbol that ships with the program, read on first use.
    static const Bundle& embedded();
    /// Reads the given files, and every .xml file below the given folders, into one name space.
    static Bundle load(const std::vector<std::string>& paths);
    /// Reads one document, which may use the theme and the symbols of embedded().
    static Bundle parse(const std::string& text, const std::string& file);
    /// Reads files and folders as `load` does, which may use the theme and the symbols of embedded().
    static Bundle extending(const std::vector<std::string>& paths);

    bool contains(std::string_view symbol) const;
    std::vector<std::string> symbolNames() const;
    /// A new clip on its first frame; throws BundleError for an unknown or malformed symbol.
    std::shared_ptr<Clip> instantiate(std::string_view symbol) const;

    /// The parsed definitions, for the art tools.
    Library& library() const { return *m_library; }

private:
    Bundle(const std::vector<Source>& sources, std::shared_ptr<const Library> base, std::string origin);
    static std::vector<Source> read(const std::vector<std::string>& paths);

    std::shared_ptr<Library> m_library;
};

} // namespace runtime
