#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "vantorix/util/Description.h"

namespace vantorix {

class Feed;
class PersistenceObject;
class SocialMessage;

/// The player or one of their friends, as the social network knows them.
class SocialPlayerHandler : public runtime::Object {
public:
    virtual std::string name() const { return m_name; }
    virtual std::string gender() const { throwUnimplemented(); }
    virtual std::string id() const { throwUnimplemented(); }
    virtual std::string getPictureUrl(const std::string& /*size*/ = {}) const { throwUnimplemented(); }
    virtual void sendMessage(const std::shared_ptr<SocialMessage>& /*message*/) { throwUnimplemented(); }
    virtual void sendFeed(const std::shared_ptr<Feed>& /*feed*/) { throwUnimplemented(); }
    virtual runtime::Value getData(std::string_view /*key*/) const { throwUnimplemented(); }
    virtual std::shared_ptr<PersistenceObject> persistenceObject() const { return nullptr; }
    /// A record in every adapter; the own player's becomes the service room's join data.
    virtual runtime::Value additionalData() const { return {}; }
    virtual void publishScore(int /*score*/) { throwUnimplemented(); }

protected:
    std::string m_name;
    std::string m_pictureUrl;
};

} // namespace vantorix
