/*
 * Carries a post's type and data from `initialize` to the `publish` of a subclass, while `destroy`
 * only sets a flag that nothing in this class checks.
 */
#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "vantorix/util/Description.h"

namespace vantorix {

// Declared only, which is enough for the reference that `publish` takes.
class SocialPlayerHandler;

/// A post for a player's feed on the social network.
class Feed : public runtime::Object {
public:
    virtual void initialize(std::string type, runtime::Record data)
    {
        m_type = std::move(type);
        m_data = std::move(data);
    }

    const std::string& type() const { return m_type; }
    bool disposed() const { return m_disposed; }
    virtual void publish(SocialPlayerHandler& /*player*/) { throwUnimplemented("Must be override this method"); }
    virtual void destroy() { m_disposed = true; }

protected:
    runtime::Record m_data;

private:
    std::string m_type;
    bool m_disposed = false;
};

} // namespace vantorix
