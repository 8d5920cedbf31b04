#pragma once
// The session as a tidy table for R, Python or a spreadsheet: a header line,
// then one line per test with its subject, start, serie, assignment, expected
// action, times, hit value, code and outcome. UTF-8, RFC 4180 quoting.

#include <string>

#include "engine/session_store.h"

namespace zvarne::control {

inline constexpr const char* kCsvHeader =
    "subject,start_utc,serie,assignment,test,expected,reaction_ms,total_ms,hit_value,action_code,outcome";

[[nodiscard]] std::string SessionCsv(const engine::SessionStore& store);
// Written whole or not at all; empty on success, otherwise why not.
[[nodiscard]] std::string WriteSessionCsv(const engine::SessionStore& store, const std::string& path);

}  // namespace zvarne::control
