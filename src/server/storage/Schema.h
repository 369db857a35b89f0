#pragma once

#include <array>

namespace server {

/// The database's history, oldest first: append to it, and never edit a step that has been released.
inline constexpr std::array MIGRATIONS = {
    R"(CREATE TABLE players (
           id TEXT PRIMARY KEY,
           device_hash TEXT UNIQUE,
           name TEXT NOT NULL DEFAULT '',
           gender TEXT NOT NULL DEFAULT '',
           avatar INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE vault (
           order_id TEXT PRIMARY KEY,
           player TEXT NOT NULL REFERENCES players,
           product TEXT NOT NULL,
           consumed INTEGER NOT NULL DEFAULT 0);
       CREATE INDEX vault_by_player ON vault (player, consumed);
       CREATE TABLE secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);)",
    R"(CREATE TABLE sandbox_tokens (
           hash TEXT PRIMARY KEY,
           account TEXT NOT NULL);
       CREATE TABLE sandbox_posts (
           id INTEGER PRIMARY KEY,
           account TEXT NOT NULL,
           path TEXT NOT NULL,
           parameters TEXT NOT NULL);)",
    // What a player has and has chosen. A day counts from the Unix epoch, in UTC.
    R"(CREATE TABLE player_state (
           player TEXT PRIMARY KEY,
           gold INTEGER NOT NULL CHECK (gold >= 0),
           xp INTEGER NOT NULL DEFAULT 0,
           tickets INTEGER NOT NULL CHECK (tickets >= 0),
           music INTEGER NOT NULL DEFAULT 1,
           sounds INTEGER NOT NULL DEFAULT 1,
           tutorial INTEGER NOT NULL DEFAULT 0,
           store_visited INTEGER NOT NULL DEFAULT 0,
           matches INTEGER NOT NULL DEFAULT 0,
           daily_day INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE goods (
           player TEXT NOT NULL,
           item TEXT NOT NULL,
           PRIMARY KEY (player, item)) WITHOUT ROWID;)",
    // Progress towards achievements. A counter's room is -1 for its total over all rooms. `level_paid` is the highest
    // level whose reward was paid, and `store_tour` the step of the shop's tour, past its end at 4.
    R"(ALTER TABLE player_state ADD COLUMN clock INTEGER NOT NULL DEFAULT 0;
       ALTER TABLE player_state ADD COLUMN level_paid INTEGER NOT NULL DEFAULT 1;
       ALTER TABLE player_state ADD COLUMN store_tour INTEGER NOT NULL DEFAULT 0;
       CREATE TABLE counters (
           player TEXT NOT NULL,
           name TEXT NOT NULL,
           room INTEGER NOT NULL,
           value INTEGER NOT NULL,
           PRIMARY KEY (player, name, room)) WITHOUT ROWID;
       CREATE TABLE goals_met (
           player TEXT NOT NULL,
           goal TEXT NOT NULL,
           PRIMARY KEY (player, goal)) WITHOUT ROWID;
       CREATE TABLE achievements_won (
           player TEXT NOT NULL,
           achievement TEXT NOT NULL,
           gold INTEGER NOT NULL,
           xp INTEGER NOT NULL,
           collected INTEGER NOT NULL DEFAULT 0,
           PRIMARY KEY (player, achievement)) WITHOUT ROWID;)",
    // Challenges, with their pictures. Times are seconds of the server's clock; a status is invited 0, guessing 1,
    // won 2, out of attempts 3. A word's marks hold "_" for a word still to draw.
    R"(CREATE TABLE challenges (
           id TEXT PRIMARY KEY,
           creator TEXT NOT NULL,
           creator_name TEXT NOT NULL,
           word TEXT NOT NULL,
           hint TEXT NOT NULL,
           hardness INTEGER NOT NULL,
           public INTEGER NOT NULL,
           picture BLOB NOT NULL,
           created REAL NOT NULL,
           ends REAL NOT NULL,
           reported INTEGER NOT NULL DEFAULT 0,
           collected INTEGER NOT NULL DEFAULT 0);
       CREATE INDEX challenges_by_creator ON challenges (creator);
       CREATE INDEX challenges_open_to_all ON challenges (public, ends);
       CREATE TABLE challenge_players (
           challenge TEXT NOT NULL REFERENCES challenges,
           player TEXT NOT NULL,
           name TEXT NOT NULL DEFAULT '',
           gender TEXT NOT NULL DEFAULT 'male',
           status INTEGER NOT NULL DEFAULT 0,
           attempts INTEGER NOT NULL DEFAULT 0,
           started REAL,
           time_guess INTEGER,
           reported INTEGER NOT NULL DEFAULT 0,
           collected INTEGER NOT NULL DEFAULT 0,
           PRIMARY KEY (challenge, player)) WITHOUT ROWID;
       CREATE INDEX challenge_players_by_player ON challenge_players (player);
       CREATE TABLE challenge_words (
           player TEXT PRIMARY KEY,
           day INTEGER NOT NULL,
           easy TEXT NOT NULL,
           medium TEXT NOT NULL,
           hard TEXT NOT NULL,
           marks TEXT NOT NULL);)",
    // Friends and reports. A week counts from the Sunday of 1970-01-04, in UTC; `last_seen` is seconds of the
    // server's clock. A request is stored once for each recipient, and a gift or an ask is open until answered.
    R"(ALTER TABLE players ADD COLUMN last_seen REAL;
       CREATE TABLE player_weeks (
           player TEXT NOT NULL,
           week INTEGER NOT NULL,
           PRIMARY KEY (player, week)) WITHOUT ROWID;
       CREATE TABLE team_bonus_paid (
           player TEXT NOT NULL,
           week INTEGER NOT NULL,
           friends INTEGER NOT NULL,
           gold INTEGER NOT NULL,
           shown INTEGER NOT NULL DEFAULT 0,
           PRIMARY KEY (player, week)) WITHOUT ROWID;
       CREATE TABLE social_requests (
           request TEXT NOT NULL,
           sender TEXT NOT NULL,
           recipient TEXT NOT NULL,
           kind TEXT NOT NULL,
           day INTEGER NOT NULL,
           open INTEGER NOT NULL DEFAULT 1,
           PRIMARY KEY (request, recipient, kind));
       CREATE UNIQUE INDEX social_requests_once_a_day ON social_requests (sender, recipient, kind, day);
       CREATE INDEX social_requests_by_recipient ON social_requests (recipient, open);
       CREATE TABLE reports (
           reporter TEXT NOT NULL,
           accused TEXT NOT NULL,
           picture BLOB NOT NULL,
           made REAL NOT NULL,
           warning INTEGER);
       CREATE INDEX reports_pending ON reports (accused, warning);
       CREATE TABLE warnings (
           id INTEGER PRIMARY KEY,
           player TEXT NOT NULL,
           picture BLOB NOT NULL,
           made REAL NOT NULL,
           seen INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE bans (
           player TEXT PRIMARY KEY,
           until REAL NOT NULL);
       CREATE TABLE report_outcomes (
           id INTEGER PRIMARY KEY,
           reporter TEXT NOT NULL,
           kind TEXT NOT NULL,
           name TEXT NOT NULL,
           seen INTEGER NOT NULL DEFAULT 0);)",
    // The stand-in social network's app requests, a row for each recipient, with the launch parameters that the
    // game's page hands the game when the recipient follows the request.
    R"(CREATE TABLE sandbox_requests (
           id TEXT NOT NULL,
           sender TEXT NOT NULL,
           recipient TEXT NOT NULL,
           title TEXT NOT NULL,
           message TEXT NOT NULL,
           data TEXT NOT NULL,
           launch TEXT NOT NULL,
           UNIQUE (id, recipient));
       CREATE INDEX sandbox_requests_by_recipient ON sandbox_requests (recipient);)",
};

} // namespace server
