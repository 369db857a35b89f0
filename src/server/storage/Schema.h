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
};

} // namespace server
