#pragma once
// The session as a tidy table for R, Python or a spreadsheet: a header line,
// then one line per test with its subject, start, serie, assignment, expected
// action, times, hit value, code, outcome and its serie's own start (empty
// where a session's file never kept it). UTF-8, RFC 4180 quoting.

#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "engine/session_store.h"

namespace zvarne::report {

inline constexpr const char* kCsvHeader =
    "subject,start_utc,serie,assignment,test,expected,reaction_ms,total_ms,hit_value,action_code,outcome,"
    "serie_start_utc";

// Hands the table to `write` a line at a time, so that its size never has to
// fit in memory; false as soon as `write` fails.
[[nodiscard]] bool StreamSessionCsv(const engine::SessionStore& store,
                                    const std::function<bool(std::string_view)>& write);
[[nodiscard]] std::string SessionCsv(const engine::SessionStore& store);
// Written whole or not at all; on failure the message says why not.
[[nodiscard]] Status WriteSessionCsv(const engine::SessionStore& store, const std::string& path);

}  // namespace zvarne::report
