#pragma once

#include "protocol/messages/Challenges.h"
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/Service.h"
#include "server/host/Room.h"
#include "server/rooms/GoodsDesk.h"
#include "server/rooms/Handlers.h"
#include "server/rooms/Sketch.h"
#include "server/rules/WordList.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <list>

namespace server {

struct LobbyRoom;
struct MatchPay;
struct RoomContext;

/// One match after another in a lobby room: turns of choosing and drawing a word while the others guess it.
class MatchRoom : public Room {
public:
    static constexpr std::string_view TYPE = "Zolvane9";

    /// Whether a message of this type reaches a handler here; any other is dropped.
    static bool handles(std::string_view messageType);

    /// Throws a Refusal for room data that names no lobby room.
    MatchRoom(Setup setup, RoomContext& context);
    ~MatchRoom() override;

    /// Puts a seat out because its player has sat down in a match again.
    void endSession(int memberId);
    /// Reads a seat's goods again, after its player bought some elsewhere.
    void refreshGoods(int memberId);

protected:
    void onJoin(const Member& member) override;
    void onMessage(const Member& member, const protocol::Message& message) override;
    void onLeave(const Member& member) override;

private:
    // The kick reasons that the client knows; any other text only makes it leave.
    static constexpr std::string_view MULTISESSION = "multisession";
    static constexpr std::string_view LOCKED_ROOM = "unlockedroom";
    static constexpr std::string_view NO_TICKETS = "noenoughtickets";
    static constexpr std::string_view OUTDATED = "outdated";
    static constexpr std::string_view MAINTENANCE = "maintenance";
    static constexpr std::string_view GIVEN_AWAY = "Nobody else saw that line: it gives the word away.";

    enum class Phase { Waiting, Choosing, Drawing, AfterTurn, Intermission };
    struct Seat {
        const Member* member = nullptr;
        /// The member's, kept beside it so that finding a seat reads only the first line of each.
        int memberId = 0;
        std::string name;
        std::string userId;
        int avatar = 0;
        /// It answered "init", so it may be sent to.
        bool ready = false;
        /// It plays the running match; otherwise it waits for the next.
        bool playing = false;
        /// The others were told that it waits.
        bool waiting = false;
        /// Put out; it leaves once the running handler is over.
        bool gone = false;
        bool guessed = false;
        int score = 0;
        /// In the running match.
        int wordsGuessed = 0;
        int powerUps = 0;
        std::set<std::string> hints;
        std::set<std::string> goods;

        int id() const { return memberId; }
        /// It may be sent to and counts in the room.
        bool isReady() const { return ready && !gone; }
        /// It counts in the running match.
        bool isPlaying() const { return isReady() && playing; }
    };
    /// One drawer's turn, from the choice of word to the end of the drawing.
    struct Turn {
        int drawer = 0;
        WordOffer offer{};
        const Word* word = nullptr;
        int hardness = 0;
        bool extended = false;
        bool phraseForAll = false;
        /// Everybody guessed, and the clock came down.
        bool clockHidden = false;
        int guesses = 0;
        int lastGuesser = 0;
        std::set<std::uint32_t> colors;
    };
    using SeatHandlers = Handlers<MatchRoom, Seat>;

    static const SeatHandlers& handlers();

    Seat* seat(int memberId);
    Seat* drawer() { return seat(m_turn.drawer); }
    bool isDrawer(const Seat& seat) const { return seat.id() == m_turn.drawer; }
    int count(bool (Seat::*test)() const) const;
    int playersNeeded() const;
    bool matchRuns() const;
    double secondsLeft() const;
    /// The running match's turns, done and still to come, as the offer to join it shows them.
    protocol::match::RoundInfo roundInfo() const { return {m_turnsDone, m_turnsTotal, m_turnsTotal - m_turnsDone}; }
    protocol::match::Player row(const Seat& seat) const;
    std::optional<std::string> refusal(const Member& member) const;
    /// Gives the seat the name and picture that the others see.
    void dress(Seat& seat) const;
    static std::string ownUserId(const Seat& seat);
    void kick(const Member& member, std::string_view reason);

    template <class Layout>
    void tell(const Seat& seat, const Layout& layout) const
    {
        send(*seat.member, protocol::toMessage(layout));
    }
    /// To every seat that may be sent to, but the one given.
    void tellAll(const protocol::Message& message, int exceptId = 0) const;
    template <class Layout>
    void tellAll(const Layout& layout, int exceptId = 0) const
    {
        tellAll(protocol::toMessage(layout), exceptId);
    }

    // Joining and leaving (MatchRoom.cpp).
    void onInit(Seat& seat, const protocol::match::request::Init&);
    void welcome(Seat& seat);
    void onChangeAvatar(Seat& seat, const protocol::match::request::ChangeAvatar& request);
    void onPlayerReport(Seat& seat, const protocol::challenges::request::PlayerReport& report);
    void warnAbout(const std::string& player);
    void schedule(Seconds delay, void (MatchRoom::*step)());

    // The turns (MatchRoomTurns.cpp).
    /// Takes the entry tickets from those who play the coming match; false when it cannot begin.
    bool seatPlayers();
    void startMatch();
    /// The order of the match's turns: each player's, round after round.
    void dealTurns();
    /// Takes the match off every screen, for want of players.
    void tellNoMatch() const;
    void nextTurn();
    void passTurn();
    void onChooseWord(Seat& seat, const protocol::match::request::ChooseWord& choice);
    void startDrawing(int hardness);
    void endTurn();
    void onSkipRound(Seat& seat, const protocol::match::request::SkipRound&);
    void onInRoundPlay(Seat& seat, const protocol::match::request::InRoundPlay&);
    void onPlayAgain(Seat& seat, const protocol::match::request::PlayAgain&);
    void onGuess(Seat& seat, const protocol::match::request::Guess& guess);
    void onDrawing(Seat& seat, const protocol::Message& message);
    bool accept(Seat& seat, const protocol::Message& message);
    void afterLeaving(bool wasPlaying, bool wasDrawer);
    void endIfAllGuessed();
    void stopMatch();

    // The points and the pay (MatchRoomScoring.cpp).
    void correct(Seat& guesser);
    /// Those who play the match, the highest score first; equal scores keep their seats' order.
    std::vector<const Seat*> ranking() const;
    /// What the match pays for a place, counted from 0, when anybody scored; the first also gets the winner's tickets.
    MatchPay payFor(int place, bool first) const;
    void finishMatch();
    /// Counts what the match was for one of those who played it to the end.
    void countMatch(const Seat& seat, int place, bool scored, int players, int gold);
    /// Pays the levels that the player has reached since their reward was last paid.
    std::optional<protocol::match::LevelUp> payLevels(const std::string& player);
    void onGetRewardId(Seat& seat, const protocol::goods::request::GetRewardId&);

    // What a seat buys (MatchRoomPurchases.cpp).
    void onAddTime(Seat& seat, const protocol::match::request::AddTime&);
    void onHint(Seat& seat, const protocol::goods::request::Hint& hint);
    void sellHint(Seat& seat, const std::string& kind, const std::optional<std::string>& vowel);
    void sellPhraseForAll(Seat& drawer);
    void onGetProducts(Seat& seat, const protocol::goods::request::GetProducts& request);
    void onGetColors(Seat& seat, const protocol::goods::request::GetColors&);
    void onBuy(Seat& seat, const protocol::goods::request::Buy& request);
    void onGetUserData(Seat& seat, const protocol::service::request::GetUserData&);
    void onCheckStoreAchievements(Seat& seat, const protocol::service::request::CheckStoreAchievements&);

    RoomContext& m_context;
    const LobbyRoom& m_room;
    GoodsDesk m_goods;
    std::list<Seat> m_seats;
    Phase m_phase = Phase::Waiting;
    Seconds m_phaseEnds{};
    Timer m_timer;
    Timer m_advice;

    std::deque<int> m_order;
    int m_turnsDone = 0;
    int m_turnsTotal = 0;
    bool m_firstTurn = true;
    std::set<const Word*> m_dealt;
    Turn m_turn;
    /// Whose drawing is on screen: the last player whose turn got to drawing, who may have left since.
    std::string m_shownArtist;
    Sketch m_sketch;
    std::string m_lastWord;
    int m_lastToDraw = 0;
    std::string m_winner;
    std::string m_rewardId;
    /// Changes whenever a seat comes, goes, becomes ready or is put out: what tellAll's receivers depend on.
    std::uint64_t m_seatsChanged = 0;
    /// Whom tellAll last sent to, kept while the seats stay as they were and the same seat is left out, as for
    /// every line of a drawing.
    mutable std::vector<Link*> m_receivers;
    mutable int m_receiversLeaveOut = 0;
    mutable std::uint64_t m_receiversAt = std::numeric_limits<std::uint64_t>::max();
};

} // namespace server
