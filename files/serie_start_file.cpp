/*
 * Packs the series' start times into a small checksummed block and puts them back into a session.
 * The block carries the CRC of the data file it was made for, so reading takes starts only when
 * checksum, tag, that CRC and the number of series all agree.
 */
#include "files/serie_start_file.h"

#include <algorithm>
#include <cstring>

#include "files/byte_stream.h"
#include "files/crc32.h"

namespace zvarne::files {
namespace {

constexpr char kTag[8] = {'Z', 'V', 'S', 'T', 'A', 'R', 'T', '1'};

}  // namespace

std::string SerieStartPathOf(const std::string& dataFilePath) {
    return CompanionPathOf(dataFilePath, kSerieStartFileExtension);
}

std::vector<std::uint8_t> EncodeSerieStarts(const SessionData& session, std::uint32_t dataFileCheck) {
    ByteWriter out;
    out.bytes(kTag, sizeof kTag);
    out.u32(dataFileCheck);
    out.u32(static_cast<std::uint32_t>(session.series.size()));
    for (const SerieData& serie : session.series) out.i64(serie.startTime);
    out.u32(Crc32(out.data()));
    return out.take();
}

bool ApplySerieStarts(std::span<const std::uint8_t> bytes, std::uint32_t dataFileCheck, SessionData& session) {
    std::uint32_t check = 0;
    // The size comes first because last(4) needs four bytes to be there. The least is 20: the
    // tag's 8, then 4 each for data file CRC, count and closing CRC.
    if (bytes.size() < sizeof kTag + 12 || !ByteReader(bytes.last(4)).u32(check) ||
        check != Crc32(bytes.first(bytes.size() - 4)))
        return false;
    ByteReader in(bytes.first(bytes.size() - 4));
    char tag[sizeof kTag];
    std::uint32_t belongsTo = 0;
    std::uint32_t count = 0;
    // The count must match the bytes left exactly, 3 series needing 24; it is widened first so
    // that the product cannot wrap at 32 bits.
    if (!in.bytes(tag, sizeof tag) || std::memcmp(tag, kTag, sizeof tag) != 0 || !in.u32(belongsTo) ||
        belongsTo != dataFileCheck || !in.u32(count) || count != session.series.size() ||
        in.remaining() != std::size_t{count} * 8)
        return false;
    // Collected apart, so that a bad value in the last place leaves the session untouched.
    std::vector<std::int64_t> starts(count);
    for (std::int64_t& start : starts)
        if (!in.i64(start) || start < 0 || start > kLatestSerieStart) return false;
    for (std::size_t s = 0; s < starts.size(); ++s) session.series[s].startTime = starts[s];
    return true;
}

bool KnowsSerieStarts(const SessionData& session) {
    return std::any_of(session.series.begin(), session.series.end(),
                       [](const SerieData& serie) { return serie.startTime != 0; });
}

}  // namespace zvarne::files
