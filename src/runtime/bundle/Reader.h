#pragma once

// Private to the bundle reader.

#include "runtime/bundle/Bundle.h"
#include "runtime/bundle/Library.h"
#include "runtime/display/Timeline.h"

namespace runtime {

class Element;

/// Reads bundle documents into a library: the themes of all of them first, so that any symbol may use any token.
class Reader {
public:
    using Make = std::function<std::shared_ptr<Node>(const Library&)>;

    explicit Reader(Library& library) : m_library(library) {}

    void read(const std::vector<Bundle::Source>& sources);

    /// Reads the frames and the children of a symbol, or of a group inside one, into the definition.
    static void readBody(Element& element, Definition& definition);

private:
    static Part readPart(Element& element, Definition& owner, Timeline::Track& track);
    void readTheme(Element& theme);
    void readSymbol(Element& symbol);

    Library& m_library;
};

} // namespace runtime
