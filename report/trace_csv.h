#pragma once
// Traces as tables: one test's samples (zvarne-cli trace), or every sample
// of a session (export --csv --traces), one line per sample in order, with
// its place in ms from the onset, its raw byte and what its bits say.
// UTF-8, RFC 4180 quoting.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/session_store.h"
#include "files/session_traces.h"

namespace zvarne::report {

inline constexpr const char* kTraceCsvHeader = "ms,sample,start_position,bounce,touch,hit_zone";
inline constexpr const char* kSessionTracesCsvHeader =
    "subject,serie,test,ms,sample,start_position,bounce,touch,hit_zone";

// One test's trace (stored: its result), a line at a time; false as soon as `write` fails.
[[nodiscard]] bool StreamTraceCsv(const files::PackedTrace& trace, const engine::TestRecord& stored,
                                  std::int32_t hitPolarity, const std::function<bool(std::string_view)>& write);
// Every kept sample of the session, serie and test counted from 1; each test
// is unpacked only while its lines are written.
[[nodiscard]] bool StreamSessionTracesCsv(const engine::SessionStore& store, const files::SessionTraces& traces,
                                          const std::function<bool(std::string_view)>& write);

}  // namespace zvarne::report
