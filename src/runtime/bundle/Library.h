#pragma once

#include "runtime/bundle/Theme.h"
#include "runtime/geometry/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

class Clip;
class Library;
class Node;
struct Timeline;

/// How one authored child of a symbol is made, and where it stands on the frames without keys.
struct Part {
    std::function<std::shared_ptr<Node>(const Library&)> make;
    std::string name;
    Point position;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
};

/// A symbol as read: its timeline and one part for each of its tracks.
struct Definition {
    /// Empty for the clips inside a symbol, such as a kit piece.
    std::string name;
    std::string file;
    int line = 0;
    std::shared_ptr<Timeline> timeline;
    std::vector<Part> parts;
    std::optional<Rect> sliceGrid;
    /// The picture that a baker makes of it, when authored.
    std::optional<Point> size;
    /// Frames 2 to 9 spring the symbol in around its centre; frame 1 is its rest.
    bool springs = false;
    /// The spring's keys are laid when the symbol is first made, since its centre takes its pictures' sizes, and the
    /// build bakes some pictures from documents that read the very bundles showing them.
    mutable bool sprung = false;
    /// The other symbols that it shows, each with the line that names it.
    std::vector<std::pair<std::string, int>> uses;
};

/// The symbols and the theme of one bundle, which may stand on another whose symbols and theme it can use.
class Library {
public:
    /// `origin` names the files in errors that no line can be given for.
    explicit Library(std::string origin, std::shared_ptr<const Library> base = nullptr);

    const std::string& origin() const { return m_origin; }
    Theme& theme() { return m_theme; }
    const Theme& theme() const { return m_theme; }

    /// Throws BundleError when the name is taken.
    void add(Definition definition);
    /// Its own symbols first, then those of the base; null when neither has it.
    const Definition* find(std::string_view name) const;
    /// Its own symbols, in name order.
    std::vector<std::string> names() const;
    /// Called once all symbols are in. Throws BundleError for a symbol that uses one that does not exist, or that ends
    /// up showing itself.
    void finish();

    std::shared_ptr<Clip> instantiate(const Definition& definition) const;

private:
    void checkUses(const Definition& definition, std::vector<const Definition*>& path) const;
    void addSpring(const Definition& definition) const;

    std::string m_origin;
    std::shared_ptr<const Library> m_base;
    Theme m_theme;
    std::map<std::string, std::shared_ptr<Definition>, std::less<>> m_definitions;
};

} // namespace runtime
