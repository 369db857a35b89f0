#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/util/XmlElement.h"

#include <gmock/gmock.h>

namespace vantorix::wiring {

struct Part : runtime::Object {
    void setChild(std::shared_ptr<runtime::Object> object) { child = std::move(object); }
    void setOther(std::shared_ptr<runtime::Object> object) { other = std::move(object); }
    std::shared_ptr<runtime::Object> child;
    std::shared_ptr<runtime::Object> other;
};

struct Shared : runtime::Object {
    static std::shared_ptr<Shared> instance()
    {
        static auto one = std::make_shared<Shared>();
        return one;
    }
};

namespace {

constexpr auto CONFIGURATION = R"(<data>
  <!-- Comments do not count. -->
  <object interfaceName="Part" className="vantorix.wiring.Part">
    <property name="child" typeName="Leaf"/>
    <property name="other" id="sharedLeaf" typeName="Leaf"/>
  </object>
  <object interfaceName="Leaf" className="vantorix.wiring.Part" id="sharedLeaf"/>
  <object interfaceName="FromOwner" className="vantorix.wiring.Part">
    <property name="child" id="client"/><property name="other" id="client"/>
  </object>
  <object interfaceName="Single" className="vantorix.wiring.Shared" singletonProperty="instance"/>
  <object interfaceName="SoundManager" className="nowhere.Missing"><property name="embedded" typeName="vantorix.wiring.Part"/></object>
  <object interfaceName="Broken" className="nowhere.Missing"/>
</data>)";

struct WiringTest : ::testing::Test {
    WiringTest()
    {
        ioc->classes().add<Part>().property("child", &Part::setChild).property("other", &Part::setOther);
        ioc->classes().add<Shared>().singleton("instance", [] { return Shared::instance(); });
        ioc->initWithXML(XmlElement::parse(CONFIGURATION, "wiring.xml"));
    }

    std::shared_ptr<IOCManager> ioc = std::make_shared<IOCManager>();
};

TEST_F(WiringTest, NewObjectsForEachRequestAndOneForEachId)
{
    const auto first = ioc->instantiateObject<Part>("Part");
    const auto second = ioc->instantiateObject<Part>("Part");
    EXPECT_NE(first, second);
    EXPECT_NE(first->child, second->child);
    EXPECT_EQ(first->other, second->other);
    EXPECT_NE(ioc->instantiateObject("Leaf"), first->other);
    EXPECT_EQ(ioc->instantiateObject("Single"), Shared::instance());
}

TEST_F(WiringTest, ReferencesReadTheOwnersMembers)
{
    const auto client = std::make_shared<Part>();
    const auto owner = std::make_shared<IOCRecord>(IOCRecord::Members{{"client", client}});
    const auto built = ioc->instantiateObject<Part>("FromOwner", owner.get());
    EXPECT_EQ(built->child, client);
    EXPECT_EQ(built->other, client);
    EXPECT_EQ(ioc->instantiateObject<Part>("FromOwner")->child, nullptr);
}

TEST_F(WiringTest, AConstructorMayAskTheWiringForMore)
{
    // The outer request's owner still answers after the inner request has run.
    ioc->classes()
        .add("vantorix.wiring.Outer",
             [this] {
                 auto outer = std::make_shared<Part>();
                 outer->setChild(ioc->instantiateObject("Leaf"));
                 return outer;
             })
        .property("other", &Part::setOther);
    ioc->initWithXML(XmlElement::parse(
        R"(<data><object interfaceName="Outer" className="vantorix.wiring.Outer"><property name="other" id="client"/></object></data>)"));
    const auto client = std::make_shared<Part>();
    const auto owner = std::make_shared<IOCRecord>(IOCRecord::Members{{"client", client}});
    const auto outer = ioc->instantiateObject<Part>("Outer", owner.get());
    EXPECT_NE(outer->child, nullptr);
    EXPECT_EQ(outer->other, client);
}

TEST_F(WiringTest, AbsentNamesGiveNothingAndAbsentClassesAnError)
{
    EXPECT_EQ(ioc->instantiateObject("Nothing"), nullptr);
    EXPECT_EQ(ioc->getInterfaceClass("Nothing"), nullptr);
    EXPECT_EQ(ioc->getInstantiatedProperties("Nothing"), std::nullopt);
    EXPECT_THROW(ioc->instantiateObject("Broken"), std::runtime_error);
    const auto properties = ioc->getInstantiatedProperties("SoundManager");
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->at(0).first, "embedded");
    EXPECT_NE(std::dynamic_pointer_cast<Part>(properties->at(0).second), nullptr);
    EXPECT_NE(ioc->instantiateObject("Part"), nullptr);
}

TEST(ServiceResolverTest, TheLoggerExistsBeforeTheLocatorIsCurrent)
{
    ServiceResolver::initialize(nullptr, nullptr, true);
    EXPECT_EQ(ServiceResolver::current(), nullptr);
    const auto locator = std::make_shared<ServiceResolver>();
    locator->getLogger().info(nullptr, "start", "up");
    EXPECT_THROW(locator->getUIManager(), std::logic_error);
    ServiceResolver::initialize(locator, nullptr, true);
    EXPECT_EQ(&services(), locator.get());
    EXPECT_TRUE(services().isIOS());
    ServiceResolver::initialize(nullptr, nullptr, true);
}

} // namespace
} // namespace vantorix::wiring
