#pragma once
// Serie start files (".vrnstart"): when each serie of a session started,
// kept beside its data file under the same name. The data file holds one
// start, the latest serie's, and its bytes stay as they are; a session without
// this file is whole without it, its series' starts not known. In this
// order: the tag "ZVSTART1", the CRC-32 of the data file's bytes the starts
// belong to, the number of series, each serie's start (seconds since 1970
// UTC, 64 bits; 0: not known), then a CRC-32 of all the bytes before it.
// Starts written for other bytes (an older or newer data file) are never
// taken. All values little-endian.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/data_file.h"

namespace zvarne::files {

inline constexpr const char* kSerieStartFileExtension = "vrnstart";
// The latest start a file or a club takes: the end of the year 9999, in seconds since 1970.
inline constexpr std::int64_t kLatestSerieStart = 253402300799;

[[nodiscard]] std::string SerieStartPathOf(const std::string& dataFilePath);

// The series' starts of `session`, for the data file bytes whose CRC-32 is `dataFileCheck`.
[[nodiscard]] std::vector<std::uint8_t> EncodeSerieStarts(const SessionData& session, std::uint32_t dataFileCheck);
// Gives each serie of `session` its start when `bytes` are a whole serie
// start file written for the data file bytes whose CRC-32 is `dataFileCheck`,
// and for as many series; otherwise false, and the session's starts stay as they were.
bool ApplySerieStarts(std::span<const std::uint8_t> bytes, std::uint32_t dataFileCheck, SessionData& session);

// Whether any serie's start is known: a session without one needs no file.
[[nodiscard]] bool KnowsSerieStarts(const SessionData& session);

}  // namespace zvarne::files
