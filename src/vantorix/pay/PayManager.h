#pragma once

#include "vantorix/Callbacks.h"
#include "vantorix/ioc/IOCValue.h"
#include "vantorix/pay/Item.h"
#include "vantorix/util/Description.h"

namespace vantorix {

/// The port to the device's store.
class PayManager : public runtime::Object {
public:
    /// The parameters hold the logged-in backend client as "client".
    virtual void initialize(IOCOwner& /*params*/) { throwUnimplemented(); }
    /// A purchase that the player cancels calls neither callback.
    virtual void buy(const std::shared_ptr<Item>& /*item*/, DoneCallback /*onOk*/, DoneCallback /*onErr*/)
    {
        throwUnimplemented();
    }
    virtual std::shared_ptr<Item> createItem(const std::string& /*type*/, runtime::Record /*data*/)
    {
        throwUnimplemented();
    }
};

} // namespace vantorix
