/*
 * Runs drawing challenges from publishing to payout, with their state in the database. publish()
 * spends one of the creator's words of the day and stores the picture; guests get a row by
 * invitation or through joinPublic(), and then pass through start(), guess() and, after the end,
 * collect(). list() and record() write what the client shows as JSON. The changed() methods and
 * the timer that watchEnds() sets tell rooms registered with watch() whose view is out of date.
 * Steps that move money or counters share a transaction with the rows they belong to.
 */
#include "server/rooms/ChallengeBook.h"

#include "protocol/Limits.h"
#include "server/host/Room.h"
#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Counter.h"
#include "server/rules/Picture.h"
#include "server/rules/Text.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace server {
namespace {

// Days are counted on the scheduler's clock, and a player's words last until the next multiple of
// this.
constexpr double SECONDS_PER_DAY = 86'400;
/// A row's time when the player never guessed right; the client shows dashes for it.
constexpr int NO_TIME = 10'000'000;
/// As many friends as the friend selector lets one pick at once.
constexpr std::size_t MOST_INVITES = 50;
// Ids longer than a name may be are refused by isSafeId().
constexpr std::size_t ID_BYTES = protocol::limits::NAME_BYTES;
/// The lobby room whose words challenges are drawn from, and where they count.
constexpr int CHALLENGE_ROOM = 0;

/// The list's kinds of row.
enum ListStatus {
    // These numbers go to the client as "challengeStatusTypeValue", so they cannot be renumbered
    // here alone. They are not the Standing values that the database stores.
    OWN_PRIVATE = 0,
    OWN_PUBLIC = 1,
    INVITED = 2,
    GUESSING = 3,
    FINISHED = 4,
    OWN_ENDED = 5,
    OTHERS_ENDED = 6,
};

bool isIdCharacter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_' || character == '-';
}

/// A name that a client chose and that becomes a key: letters, digits, "_" and "-" only.
bool isSafeId(std::string_view id)
{
    return !id.empty() && id.size() <= ID_BYTES && std::ranges::all_of(id, isIdCharacter);
}

// The digits of a social account without the "fb" that player keys carry in front; callers add or
// strip it.
bool isSocialId(std::string_view id)
{
    return !id.empty() && id.size() <= 32 && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

// Anything but "female", an empty text included, becomes "male", so what a client sends is never
// stored or sent on as it came.
std::string checkedGender(std::string_view gender)
{
    return gender == "female" ? "female" : "male";
}

// Places past the end of the table get its last amount: with 30, 20 and 10, place 5 becomes index
// 2 and pays 10. The table must not be empty, or size() - 1 wraps round.
int byPlace(const std::vector<int>& amounts, std::size_t place)
{
    return amounts[std::min(place, amounts.size() - 1)];
}

// Reads by position, so a query must select the columns in the order of CHALLENGE_COLUMNS. list()
// writes out its own select and has to keep to that order too.
Challenge readChallenge(SQLite::Statement& row)
{
    return {.id = row.getColumn(0).getString(),
            .creator = row.getColumn(1).getString(),
            .creatorName = row.getColumn(2).getString(),
            .word = row.getColumn(3).getString(),
            .hint = row.getColumn(4).getString(),
            .hardness = row.getColumn(5).getInt(),
            .isPublic = row.getColumn(6).getInt() != 0,
            .ends = row.getColumn(7).getDouble(),
            .reported = row.getColumn(8).getInt() != 0,
            .collected = row.getColumn(9).getInt() != 0};
}

constexpr const char* CHALLENGE_COLUMNS =
    "id, creator, creator_name, word, hint, hardness, public, ends, reported, collected";

// Reads by position, in the order of ENTRANT_COLUMNS.
Entrant readEntrant(SQLite::Statement& row)
{
    Entrant entrant{.player = row.getColumn(0).getString(),
                    .name = row.getColumn(1).getString(),
                    .gender = row.getColumn(2).getString(),
                    .standing = static_cast<Standing>(row.getColumn(3).getInt()),
                    .attempts = row.getColumn(4).getInt(),
                    .reported = row.getColumn(7).getInt() != 0,
                    .collected = row.getColumn(8).getInt() != 0};
    // SQLite reads a null as 0, which would pass for a real start or a guess in no time; the
    // optionals stay empty instead.
    if (!row.getColumn(5).isNull())
        entrant.started = row.getColumn(5).getDouble();
    if (!row.getColumn(6).isNull())
        entrant.timeGuess = row.getColumn(6).getInt();
    return entrant;
}

constexpr const char* ENTRANT_COLUMNS =
    "player, name, gender, status, attempts, started, time_guess, reported, collected";

} // namespace

// With just the easy word used this is "x|_|_". words() reads the marks back from positions 0, 2
// and 4, so the separators must stay one character wide.
std::string WordSlots::marks() const
{
    return fmt::format("{}|{}|{}", used[0] ? "x" : "_", used[1] ? "x" : "_", used[2] ? "x" : "_");
}

ChallengeBook::ChallengeBook(RoomContext& context, Scheduler& scheduler) : m_context(context), m_scheduler(scheduler)
{
    // Ends are announced from this moment on. A challenge that ended before the book was made gets
    // no push, though list() still shows it as ended.
    m_lastEnd = m_scheduler.now().count();
    watchEnds();
}

// A count of whole days, rounded down: 172,900 seconds is day 2.
std::int64_t ChallengeBook::today() const
{
    return static_cast<std::int64_t>(m_scheduler.now().count() / SECONDS_PER_DAY);
}

// The seconds to the start of the next day: at 172,900 that is 3 * 86,400 - 172,900 = 86,300.
double ChallengeBook::untilNextWords() const
{
    return static_cast<double>(today() + 1) * SECONDS_PER_DAY - m_scheduler.now().count();
}

// Draws new words and stores them over the player's old ones, with no slot used. The catalogue
// must hold CHALLENGE_ROOM, as the pointer is used unchecked.
WordSlots ChallengeBook::deal(const std::string& player)
{
    const LobbyRoom* room = m_context.catalogue().room(CHALLENGE_ROOM);
    std::set<const Word*> dealt;
    const auto offer = room->words.deal(m_context.services.random, dealt);
    WordSlots slots;
    for (int hardness = 0; hardness < HARDNESSES; ++hardness)
        slots.words[hardness] = offer[hardness]->text;
    storeWords(player, slots);
    return slots;
}

// A player has a single row, which each deal or publish overwrites. It is stamped with the current
// day, which is what words() goes by.
void ChallengeBook::storeWords(const std::string& player, const WordSlots& slots)
{
    m_context.services.database.run(
        "INSERT INTO challenge_words (player, day, easy, medium, hard, marks) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (player) DO UPDATE SET day = excluded.day, easy = excluded.easy, medium = excluded.medium, "
        "hard = excluded.hard, marks = excluded.marks",
        player, static_cast<std::int64_t>(today()), slots.words[0], slots.words[1], slots.words[2], slots.marks());
}

// Deals on the first call of a day and reads the stored words after that, so asking again brings
// the same words and marks.
WordSlots ChallengeBook::words(const std::string& player)
{
    auto row = m_context.services.database.query(
        "SELECT day, easy, medium, hard, marks FROM challenge_words WHERE player = ?", player);
    // A missing row and one from an earlier day are alike: both lead to a new deal.
    if (!row.executeStep() || row.getColumn(0).getInt64() < today())
        return deal(player);
    WordSlots slots;
    const std::string marks = row.getColumn(4).getString();
    for (int hardness = 0; hardness < HARDNESSES; ++hardness) {
        slots.words[hardness] = row.getColumn(1 + hardness).getString();
        // Marks that are too short for a slot leave it unused, and any character but "_" at its
        // place means used.
        slots.used[hardness] = marks.size() > std::size_t(hardness) * 2 && marks[hardness * 2] != '_';
    }
    return slots;
}

// Empty when the tickets could not be taken. The payment and the new words share a transaction,
// and the deal clears the used marks, so all slots can be drawn again the same day.
std::optional<WordSlots> ChallengeBook::buyWords(const std::string& player)
{
    std::optional<WordSlots> slots;
    m_context.services.database.transaction([&] {
        if (m_context.wallet.takeTickets(player, m_context.rules().challenges.wordsTickets))
            slots = deal(player);
    });
    return slots;
}

// "1,2" gives "1" and "2", and an empty text gives nothing. A trailing comma adds no part, but
// ",1" begins with an empty one, which isSocialId() then refuses.
std::vector<std::string> ChallengeBook::idsOf(std::string_view text)
{
    std::vector<std::string> parts;
    while (!text.empty()) {
        const auto comma = text.find(',');
        parts.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

// No value means that the draft is refused; an empty list is fine, and is what a public challenge
// gets. The recipients come as bare social ids and leave as player keys with "fb" in front.
std::optional<std::vector<std::string>> ChallengeBook::invitedBy(const std::string& player, const Draft& draft)
{
    std::vector<std::string> invited;
    if (draft.requestId.empty())
        return invited;
    if (!isSafeId(draft.requestId))
        return std::nullopt;
    const auto ids = idsOf(draft.recipients);
    // One bad id, or the creator's own, refuses the whole draft, whereas somebody who is no friend
    // is merely left out below.
    if (ids.size() > MOST_INVITES ||
        !std::ranges::all_of(ids, [&](const std::string& id) { return isSocialId(id) && "fb" + id != player; }))
        return std::nullopt;
    // A challenge reaches only the creator's friends; any other id is the client's word alone.
    for (const auto& id : m_context.friends.among(player, ids))
        invited.push_back("fb" + id);
    return invited;
}

// A private challenge takes its request id as key and gets nothing if that is taken; a public one
// draws until the id is free. The request id is not checked here, so publish() calls invitedBy()
// first, which does that.
std::optional<std::string> ChallengeBook::newId(const Draft& draft)
{
    if (!draft.requestId.empty())
        return find(draft.requestId) ? std::nullopt : std::optional(draft.requestId);
    std::string id;
    do
        id = fmt::format("public_{}_{}", static_cast<std::int64_t>(m_scheduler.now().count() * 1000),
                         m_context.services.random(1'000'000));
    while (find(id));
    return id;
}

// Everything that can refuse the draft comes before the transaction, so a refusal leaves no trace
// beyond a deal of the day's words.
std::optional<std::string> ChallengeBook::publish(const std::string& player, const Draft& draft)
{
    const auto& rules = m_context.rules().challenges;
    if (draft.hardness < 0 || draft.hardness >= HARDNESSES || !draft.picture ||
        !isJpegOf(*draft.picture, rules.picture))
        return std::nullopt;
    const bool isPublic = draft.requestId.empty();
    const auto invited = invitedBy(player, draft);
    if (!invited)
        return std::nullopt;
    auto slots = words(player);
    if (slots.used[draft.hardness])
        return std::nullopt;
    // The row keeps just the word's text, so the hint comes from the catalogue. A stored word that
    // the catalogue no longer has refuses the draft.
    const Word* word = m_context.catalogue().room(CHALLENGE_ROOM)->words.find(slots.words[draft.hardness]);
    if (!word)
        return std::nullopt;
    const auto newChallenge = newId(draft);
    if (!newChallenge)
        return std::nullopt;

    auto& database = m_context.services.database;
    const std::string& id = *newChallenge;
    const double now = m_scheduler.now().count();
    // The challenge, its guests, the used slot, the gold and the counters are written as one, so
    // no reward is paid for a challenge that is not stored.
    database.transaction([&] {
        auto insert = database.query("INSERT INTO challenges (id, creator, creator_name, word, hint, hardness, public, "
                                     "created, ends, picture) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                     id, player, singleLine(draft.senderName, protocol::limits::NAME_BYTES), word->text,
                                     word->hint, draft.hardness, isPublic ? 1 : 0, now, now + rules.duration);
        // The picture is the tenth parameter; the nine before it were bound by the call above.
        insert.bind(10, draft.picture->data(), static_cast<int>(draft.picture->size()));
        insert.exec();
        for (const auto& guest : *invited)
            database.run("INSERT INTO challenge_players (challenge, player) VALUES (?, ?)", id, guest);
        slots.used[draft.hardness] = true;
        storeWords(player, slots);
        m_context.wallet.credit(player, rules.publishGold, 0);
        m_context.progress.count(player, counters::DRAWINGS, 1);
        if (draft.hardness == HARD)
            m_context.progress.count(player, counters::HARD_WORDS, 1);
    });
    // Judged after the transaction, as in guess(), when the new counts are in place.
    m_context.progress.judge(player);
    // The new challenge may be the next to end, or the only one, in which case no timer is set
    // yet.
    watchEnds();
    return id;
}

// Finds the open public challenge with the fewest entrants and, among equals, the newest: of three
// with 2, 0 and 0 entrants it is the later of the last two. The player's own challenges and those
// where they have a row already do not count.
std::variant<ChallengeBook::Joined, ChallengeBook::JoinFailure>
ChallengeBook::joinPublic(const std::string& player, std::string_view name, std::string_view gender)
{
    auto& database = m_context.services.database;
    auto row =
        database.query("SELECT id FROM challenges c WHERE public = 1 AND ends > ? AND creator != ? AND NOT EXISTS "
                       "(SELECT 1 FROM challenge_players p WHERE p.challenge = c.id AND p.player = ?) "
                       "ORDER BY (SELECT COUNT(*) FROM challenge_players p WHERE p.challenge = c.id), created DESC "
                       "LIMIT 1",
                       m_scheduler.now().count(), player, player);
    if (!row.executeStep())
        return JoinFailure::NoneOpen;
    Joined joined{row.getColumn(0).getString()};
    std::optional<int> gold;
    // The price and the row go together: without enough gold no row is written, and the caller
    // hears NoMoney.
    database.transaction([&] {
        gold = m_context.wallet.spend(player, m_context.rules().challenges.publicPrice);
        if (gold)
            database.run("INSERT INTO challenge_players (challenge, player, name, gender) VALUES (?, ?, ?, ?)",
                         joined.id, player, singleLine(name, protocol::limits::NAME_BYTES), checkedGender(gender));
    });
    if (!gold)
        return JoinFailure::NoMoney;
    joined.gold = *gold;
    return joined;
}

// Adds guests to a challenge that exists already; only its creator may. Unlike a draft's
// recipients, these ids come with the "fb", which is cut off for the look-up among friends and put
// back after it. Ids of people who are not friends are dropped, and the answer is still true.
bool ChallengeBook::invite(const std::string& player, const std::string& id, std::string_view players)
{
    const auto challenge = find(id);
    if (!challenge || challenge->creator != player)
        return false;
    const auto ids = idsOf(players);
    if (ids.size() > MOST_INVITES || !std::ranges::all_of(ids, [&](const std::string& guest) {
            return guest.starts_with("fb") && isSocialId(std::string_view(guest).substr(2)) && guest != player;
        }))
        return false;
    std::vector<std::string> socialIds;
    socialIds.reserve(ids.size());
    for (const auto& guest : ids)
        socialIds.push_back(guest.substr(2));
    std::vector<std::string> guests;
    for (const auto& id : m_context.friends.among(player, socialIds))
        guests.push_back("fb" + id);
    auto& database = m_context.services.database;
    database.transaction([&] {
        // Somebody invited before keeps their row with its standing and attempts, as a second
        // insert is ignored.
        for (const auto& guest : guests)
            database.run("INSERT OR IGNORE INTO challenge_players (challenge, player) VALUES (?, ?)", id, guest);
    });
    // The creator's row counts the invited.
    pushTo(player);
    for (const auto& guest : guests)
        pushTo(guest);
    return true;
}

std::optional<Challenge> ChallengeBook::find(const std::string& id)
{
    auto row = m_context.services.database.query(
        fmt::format("SELECT {} FROM challenges WHERE id = ?", CHALLENGE_COLUMNS).c_str(), id);
    if (!row.executeStep())
        return std::nullopt;
    return readChallenge(row);
}

std::optional<Entrant> ChallengeBook::entrant(const std::string& id, const std::string& player)
{
    auto row = m_context.services.database.query(
        fmt::format("SELECT {} FROM challenge_players WHERE challenge = ? AND player = ?", ENTRANT_COLUMNS).c_str(), id,
        player);
    if (!row.executeStep())
        return std::nullopt;
    return readEntrant(row);
}

// The picture has a query of its own and is not among CHALLENGE_COLUMNS, so reading a list does
// not load the drawings.
std::optional<protocol::Bytes> ChallengeBook::picture(const std::string& id)
{
    auto row = m_context.services.database.query("SELECT picture FROM challenges WHERE id = ?", id);
    if (!row.executeStep())
        return std::nullopt;
    const auto column = row.getColumn(0);
    const auto* bytes = static_cast<const std::uint8_t*>(column.getBlob());
    // SQLite owns the blob only as long as the statement stays on this row, so the bytes are
    // copied out.
    return protocol::Bytes(bytes, bytes + column.getBytes());
}

// The moment of the end counts as ended, which matches joinPublic(), where a challenge is open
// only while its end is greater than now.
bool ChallengeBook::hasEnded(const Challenge& challenge) const
{
    return m_scheduler.now().count() >= challenge.ends;
}

// Whole seconds, rounded down and never negative: 90.7 gives 90. It can be 0 for the last part of
// a second before hasEnded() is true.
double ChallengeBook::timeLeft(const Challenge& challenge) const
{
    return std::max(0.0, std::floor(challenge.ends - m_scheduler.now().count()));
}

// Moves only an invited player on, so a repeated call neither restarts the clock nor brings a
// finished player back into the game.
void ChallengeBook::start(const std::string& id, const std::string& player)
{
    m_context.services.database.run(
        "UPDATE challenge_players SET status = ?, started = COALESCE(started, ?) WHERE challenge = ? AND player = ? "
        "AND status = ?",
        static_cast<int>(Standing::Guessing), m_scheduler.now().count(), id, player,
        static_cast<int>(Standing::Invited));
}

// Counts one attempt and stores what it leads to. The player must have a row already, since the
// result of entrant() is dereferenced at once.
Entrant ChallengeBook::guess(const Challenge& challenge, const std::string& player, bool right)
{
    auto entry = *entrant(challenge.id, player);
    ++entry.attempts;
    // A right guess is looked at first, so one on the last attempt wins.
    if (right) {
        entry.standing = Standing::Won;
        const double taken = m_scheduler.now().count() - entry.started.value_or(m_scheduler.now().count());
        // Tenths of a second: 12.34 seconds become 123. The cap keeps even the slowest win one
        // below NO_TIME, which would show as dashes.
        entry.timeGuess = static_cast<int>(std::min(std::round(taken * 10), double(NO_TIME - 1)));
    } else if (entry.attempts >= m_context.rules().challenges.attempts) {
        entry.standing = Standing::OutOfAttempts;
    }
    auto& database = m_context.services.database;
    database.transaction([&] {
        auto update = database.query(
            "UPDATE challenge_players SET status = ?, attempts = ?, time_guess = ? WHERE challenge = ? AND player = ?",
            static_cast<int>(entry.standing), entry.attempts, entry.timeGuess.value_or(0), challenge.id, player);
        // Binding the third parameter without a value makes it null, in place of the 0 bound
        // above, so readEntrant() finds no time for a player who has not won.
        if (!entry.timeGuess)
            update.bind(3);
        update.exec();
        // This leaves the lambda alone; a wrong guess with attempts to spare stores its count and
        // touches no counter.
        if (!entry.hasFinished())
            return;
        // A challenge counts as a game played, won or lost, as a match does.
        auto& progress = m_context.progress;
        progress.count(player, counters::PLAYS, 1, CHALLENGE_ROOM);
        progress.count(player, right ? counters::WINS : counters::LOSSES, 1);
        if (right) {
            progress.count(player, counters::WORDS_GUESSED, 1, CHALLENGE_ROOM);
            // The creator earns progress from each winner too, and is therefore judged below along
            // with the player.
            progress.count(challenge.creator, counters::PEOPLE_WHO_GUESSED, 1);
        }
    });
    if (entry.hasFinished()) {
        m_context.progress.judge(player);
        if (right)
            m_context.progress.judge(challenge.creator);
    }
    return entry;
}

// Sets two flags: the one on the player's row is what list() shows that player, and the one on the
// challenge is what record() shows to each viewer.
void ChallengeBook::report(const std::string& id, const std::string& player)
{
    auto& database = m_context.services.database;
    database.transaction([&] {
        database.run("UPDATE challenge_players SET reported = 1 WHERE challenge = ? AND player = ?", id, player);
        database.run("UPDATE challenges SET reported = 1 WHERE id = ?", id);
    });
}

// The finished players in order of rank. Statuses 2 and 3 must match the stored values of Standing
// for won and out of attempts, and the winners must sort first, as rewardOf() takes a place below
// their number for a win. The player's key settles equal times, so the order is the same at each
// call.
std::vector<Entrant> ChallengeBook::board(const std::string& id)
{
    std::vector<Entrant> rows;
    auto row = m_context.services.database.query(
        fmt::format("SELECT {} FROM challenge_players WHERE challenge = ? AND status IN (2, 3) "
                    "ORDER BY status, time_guess, player",
                    ENTRANT_COLUMNS)
            .c_str(),
        id);
    while (row.executeStep())
        rows.push_back(readEntrant(row));
    return rows;
}

// The creator is paid for each winner, so 3 winners bring three times creatorGold. A winner is
// paid by place times the word's hardness: were the gold 30, 20 and 10 and the factor 2, second
// place would get 40.
Reward ChallengeBook::rewardOf(const Challenge& challenge, const std::string& player)
{
    const auto& rules = m_context.rules().challenges;
    const auto rows = board(challenge.id);
    const auto winners = std::ranges::count(rows, Standing::Won, &Entrant::standing);
    if (player == challenge.creator)
        return {static_cast<int>(winners) * rules.creatorGold, static_cast<int>(winners) * rules.creatorXp};
    // A player who is not on the board gets the place after the last row, which is never below the
    // number of winners, so they get nothing.
    const auto place = std::ranges::find(rows, player, &Entrant::player) - rows.begin();
    if (place >= winners)
        return {};
    const int factor = rules.hardness[challenge.hardness];
    return {byPlace(rules.gold, place) * factor, byPlace(rules.xp, place) * factor};
}

// Empty when the challenge still runs or the player has no uncollected row. A Reward of zero is a
// different answer: the claim went through, but there was nothing to win.
std::optional<Reward> ChallengeBook::collect(const Challenge& challenge, const std::string& player)
{
    if (!hasEnded(challenge))
        return std::nullopt;
    auto& database = m_context.services.database;
    std::optional<Reward> paid;
    database.transaction([&] {
        // The update is the claim: it changes a row only while collected is 0, so a second call
        // finds none and pays nothing. The credit is in the same transaction, so a claim and its
        // payment stand together.
        const int claimed =
            player == challenge.creator
                ? database.run("UPDATE challenges SET collected = 1 WHERE id = ? AND collected = 0", challenge.id)
                : database.run("UPDATE challenge_players SET collected = 1 WHERE challenge = ? AND player = ? AND "
                               "collected = 0",
                               challenge.id, player);
        if (claimed == 0)
            return;
        paid = rewardOf(challenge, player);
        m_context.wallet.credit(player, paid->gold, paid->xp);
    });
    return paid;
}

// The player's own challenges come first, then those they entered, each by end. A row stays until
// its reward is collected, even when that reward is zero.
std::string ChallengeBook::list(const std::string& player)
{
    auto& database = m_context.services.database;
    auto list = nlohmann::json::array();
    // Adds one row. The count takes in everybody with a row in challenge_players, so it includes
    // those who joined a public challenge by themselves.
    const auto add = [&](const Challenge& challenge, int status, bool showWord) {
        auto invites = database.query("SELECT COUNT(*) FROM challenge_players WHERE challenge = ?", challenge.id);
        invites.executeStep();
        list.push_back({{"challengeID", challenge.id},
                        {"creatorName", challenge.creatorName},
                        {"word", showWord ? challenge.word : ""},
                        {"invitesCount", invites.getColumn(0).getInt()},
                        {"challengeStatusTypeValue", status},
                        {"notify", status == OWN_ENDED || status == OTHERS_ENDED},
                        {"reported", challenge.reported},
                        {"createdByMe", challenge.creator == player},
                        {"timeLeft", timeLeft(challenge)}});
    };

    // The rows are gathered first, so that this query is done before add() runs one of its own for
    // each.
    std::vector<Challenge> own;
    {
        auto rows =
            database.query(fmt::format("SELECT {} FROM challenges WHERE creator = ? AND collected = 0 ORDER BY ends",
                                       CHALLENGE_COLUMNS)
                               .c_str(),
                           player);
        while (rows.executeStep())
            own.push_back(readChallenge(rows));
    }
    // "reported" tells a player that they reported the drawing, which then leaves their list. Everybody else keeps
    // their row, so the creator and the guessers can still collect what the challenge pays.
    for (auto& challenge : own) {
        challenge.reported = false;
        // The end outweighs the rest: an ended challenge is OWN_ENDED whether it was public or
        // not.
        add(challenge, hasEnded(challenge) ? OWN_ENDED : challenge.isPublic ? OWN_PUBLIC : OWN_PRIVATE, true);
    }

    std::vector<std::pair<Challenge, Standing>> entered;
    {
        // The columns stand where readChallenge() expects them, but the ninth is the player's own
        // reported flag in place of the challenge's. The standing follows as column 10.
        auto rows = database.query("SELECT c.id, c.creator, c.creator_name, c.word, c.hint, c.hardness, c.public, "
                                   "c.ends, p.reported, c.collected, p.status FROM challenges c JOIN challenge_players "
                                   "p ON p.challenge = c.id WHERE p.player = ? AND p.collected = 0 ORDER BY c.ends",
                                   player);
        while (rows.executeStep())
            entered.emplace_back(readChallenge(rows), static_cast<Standing>(rows.getColumn(10).getInt()));
    }
    for (const auto& [challenge, standing] : entered) {
        // The word is shown only to those who are done guessing; one who never finished does not
        // learn it here even after the end.
        const bool finished = standing == Standing::Won || standing == Standing::OutOfAttempts;
        if (hasEnded(challenge))
            add(challenge, OTHERS_ENDED, finished);
        else if (finished)
            add(challenge, FINISHED, true);
        else
            add(challenge, standing == Standing::Invited ? INVITED : GUESSING, false);
    }
    return nlohmann::json{{"challenges", list}}.dump();
}

// One challenge as `viewer` may see it, with the board of finished players. `paid` is what
// collect() returned, if the caller has just collected.
std::string ChallengeBook::record(const Challenge& challenge, const Member& viewer, const std::optional<Reward>& paid)
{
    const bool isCreator = challenge.creator == viewer.player;
    const auto own = entrant(challenge.id, viewer.player);
    // The word goes to the creator and to players who have finished; anybody else gets an empty
    // text.
    const bool mayKnow = isCreator || (own && own->hasFinished());
    const bool ended = hasEnded(challenge);
    // Rewards stay at zero until the end, because another winner would still change the creator's
    // sum and a faster one the places.
    const auto reward = ended ? rewardOf(challenge, viewer.player) : Reward{};

    auto players = nlohmann::json::array();
    const auto rows = board(challenge.id);
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const auto& row = rows[place];
        const bool won = row.standing == Standing::Won;
        std::string name = row.name;
        // An invitation stores no name with the row, so the one in the players table stands in.
        if (name.empty()) {
            auto stored = m_context.services.database.query("SELECT name FROM players WHERE id = ?", row.player);
            if (stored.executeStep())
                name = stored.getColumn(0).getString();
        }
        const auto rowReward = ended ? rewardOf(challenge, row.player) : Reward{};
        // The viewer's own row goes out under their login id rather than the player key. Positions
        // count from 0, and a player who lost gets NO_TIME.
        players.push_back({{"playerID", row.player == viewer.player ? viewer.loginId : row.player},
                           {"position", static_cast<int>(place)},
                           {"timeGuess", won ? row.timeGuess.value_or(NO_TIME) : NO_TIME},
                           {"coinsReward", rowReward.gold},
                           {"playerName", name},
                           {"playerGender", checkedGender(row.gender)}});
    }
    // "rewardCollected" tells whether this call was handed a payment, not whether the stored flag
    // is set.
    return nlohmann::json{{"ID", challenge.id},
                          {"word", mayKnow ? challenge.word : ""},
                          {"timeLeft", timeLeft(challenge)},
                          {"isCreatedByMe", isCreator},
                          {"challengeReported", challenge.reported},
                          {"isRewardCalculated", ended},
                          {"rewardCollected", paid.has_value()},
                          {"coinsReward", reward.gold},
                          {"xpReward", reward.xp},
                          {"challengePlayers", players}}
        .dump();
}

// The room's address is the key, so watching again replaces the earlier function. It is called for
// any player whose view changed, and a room must be unwatched before it goes away, or its function
// would still be called.
void ChallengeBook::watch(Room& room, std::function<void(const std::string&)> push)
{
    m_watchers[&room] = std::move(push);
}

void ChallengeBook::unwatch(Room& room)
{
    m_watchers.erase(&room);
}

void ChallengeBook::pushTo(const std::string& player)
{
    // A push may end a room, so go over a copy.
    const auto watchers = m_watchers;
    for (const auto& [room, push] : watchers)
        push(player);
}

// For a change that one player made, such as a guess: the creator and that player are told, and a
// creator who is that player just once.
void ChallengeBook::changed(const std::string& id, const std::string& player)
{
    if (const auto challenge = find(id)) {
        pushTo(challenge->creator);
        if (player != challenge->creator)
            pushTo(player);
    }
}

// Tells the creator and everybody with a row. The players are gathered before the first of them is
// pushed to, as a push runs the rooms' code.
void ChallengeBook::changed(const std::string& id)
{
    const auto challenge = find(id);
    if (!challenge)
        return;
    pushTo(challenge->creator);
    std::vector<std::string> players;
    auto rows = m_context.services.database.query("SELECT player FROM challenge_players WHERE challenge = ?", id);
    while (rows.executeStep())
        players.push_back(rows.getColumn(0).getString());
    for (const auto& player : players)
        pushTo(player);
}

// Keeps one timer, for the earliest end after m_lastEnd. With m_lastEnd at 100 and ends at 130,
// 130 and 150, it fires at 130, announces both that end then, and sets itself again for 150.
void ChallengeBook::watchEnds()
{
    // Asks from m_lastEnd and not from now, so an end that passed while the timer was late is
    // still found; the wait is then 0.
    auto next = m_context.services.database.query("SELECT MIN(ends) FROM challenges WHERE ends > ?", m_lastEnd);
    if (!next.executeStep() || next.getColumn(0).isNull()) {
        // Nothing is left to wait for; publish() calls this again when there is.
        m_nextEnd = nullptr;
        return;
    }
    const double ends = next.getColumn(0).getDouble();
    m_nextEnd = m_scheduler.after(Seconds(std::max(0.0, ends - m_scheduler.now().count())), [this, ends] {
        std::vector<std::string> ended;
        auto rows = m_context.services.database.query("SELECT id FROM challenges WHERE ends > ? AND ends <= ?",
                                                      m_lastEnd, ends);
        while (rows.executeStep())
            ended.push_back(rows.getColumn(0).getString());
        // Moved on before the pushes, so that a call of watchEnds() from within one does not pick
        // the same end again.
        m_lastEnd = ends;
        for (const auto& id : ended)
            changed(id);
        // Comes last, as it replaces m_nextEnd while the function set there is still running.
        watchEnds();
    });
}

} // namespace server
