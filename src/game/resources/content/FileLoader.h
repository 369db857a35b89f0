#pragma once

#include "vantorix/content/assets/ContentAsset.h"

#include <functional>

namespace game {

/// One file of a batch: fetches its address and turns what arrives into content, or says why it could not.
class FileLoader : public runtime::Object {
public:
    using Content = vantorix::ContentAsset::Content;
    using Loaded = std::function<void(Content)>;
    using Failed = std::function<void(const std::string& error)>;
    /// Turns a file's bytes into content; it may answer later, and answers exactly once.
    using Decoder = std::function<void(std::string bytes, const std::string& url, Loaded onLoaded, Failed onFailed)>;

    FileLoader(std::string url, Decoder decoder);

    const std::string& url() const { return m_url; }
    /// The file's name: the text between the address's last "/" and its last ".".
    std::string name() const { return nameOf(m_url); }
    static std::string nameOf(const std::string& url);

    /// Answers once, never inside the call; nothing after the owner has gone.
    void load(Loaded onLoaded, Failed onFailed);

private:
    std::string m_url;
    Decoder m_decoder;
};

} // namespace game
