#include "providers/social/AppRequests.h"

#include "support/TemporaryProfile.h"

namespace providers::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AppRequests, ReadsRecipientsInEveryFormTheyCome)
{
    EXPECT_THAT(AppRequests::recipientsIn("[100001,100002]"), ElementsAre("100001", "100002"));
    EXPECT_THAT(AppRequests::recipientsIn(R"([ "100001" , 100002 ])"), ElementsAre("100001", "100002"));
    EXPECT_THAT(AppRequests::recipientsIn("100003"), ElementsAre("100003"));
    EXPECT_THAT(AppRequests::recipientsIn(""), IsEmpty());
    EXPECT_THAT(AppRequests::recipientsIn("[]"), IsEmpty());
}

/// Sends to whom it is told, or cancels, and keeps the request it was shown.
struct Dialog : AppRequestDialog {
    void show(const AppRequest& request, std::function<void(const std::vector<std::string>&)> onSent,
              std::function<void()> onCancelled) override
    {
        shown = request;
        sent = std::move(onSent);
        cancelled = std::move(onCancelled);
    }

    AppRequest shown;
    std::function<void(const std::vector<std::string>&)> sent;
    std::function<void()> cancelled;
};

struct Requests : support::TemporaryProfile, runtime::Object {
    std::shared_ptr<Dialog> dialog = std::make_shared<Dialog>();
    AppRequests requests{dialog};
    std::vector<std::string> answers;

    AppRequests::Handlers handlers()
    {
        return {.onFinished = [this](const runtime::Value& data) { answers.push_back(data.toJson()); },
                .onCancelled = [this] { answers.push_back("cancelled"); },
                .onFailed = [this](const std::string& error) { answers.push_back(error); }};
    }
};

TEST_F(Requests, AnswerOnceWithAUniqueIdAndTheRecipientsByIndex)
{
    requests.show("Join me", "Invite", "redirectRoomID=r1&redirectGameRoomID=2", "[100002,100003]", handlers());
    EXPECT_EQ(dialog->shown.data, "redirectRoomID=r1&redirectGameRoomID=2");
    EXPECT_THAT(dialog->shown.recipients, ElementsAre("100002", "100003"));
    dialog->sent({"100002", "100003"});
    dialog->cancelled();
    ASSERT_EQ(answers.size(), 1u);
    const auto data = runtime::Value::fromJson(answers[0]);
    EXPECT_EQ((*data)["to[0]"].toText(), "100002");
    EXPECT_EQ((*data)["to[1]"].toText(), "100003");
    EXPECT_FALSE((*data)["request"].toText().empty());

    // A dialog left open by an earlier request answers nobody.
    auto stale = dialog->cancelled;
    requests.show("Gift", "Gift", "", "", handlers());
    stale();
    dialog->sent({});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[1], answers[0]);
    EXPECT_EQ(runtime::Value::fromJson(answers[1])->record().size(), 1u);
}

} // namespace
} // namespace providers::social
