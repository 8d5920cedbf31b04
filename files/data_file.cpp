#include "files/data_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/sample_bits.h"
#include "files/atomic_file.h"
#include "files/byte_stream.h"
#include "files/crc32.h"
#include "files/serie_start_file.h"
#include "files/text_encoding.h"

namespace zvarne::files {
namespace {

// Every count is checked against what a session can hold, and against the
// bytes that remain, before anything is allocated for it.
bool readCount(ByteReader& in, std::int32_t low, std::int32_t high, std::int32_t& count) {
    return in.i32(count) && count >= low && count <= high;
}

}  // namespace

SessionData SessionOf(const engine::SessionStore& store) {
    SessionData session;
    session.setupName = store.setupName;
    session.activeCustomSetup = store.activeCustomSetup;
    session.activeProtocol = store.activeProtocol;
    const std::int32_t last = std::clamp(store.currentSerie.load(), -1, engine::kMaxSeries - 1);
    for (std::int32_t s = 0; s <= last; ++s) {
        const engine::Serie& serie = store.series[static_cast<std::size_t>(s)];
        const std::int32_t count = std::clamp(serie.testCount.load(std::memory_order_acquire), 0, engine::kMaxTests);
        session.series.push_back(
            {serie.assignment, {serie.tests.begin(), serie.tests.begin() + count}, serie.startTime});
    }
    session.subject = store.subject;
    session.subject.libraryValue = 0;
    session.subject.libraryText.clear();
    session.startTime = store.startTime;
    // The steps put in force with the header; a step the session never had is written as zeros.
    const auto steps = static_cast<std::size_t>(std::clamp(store.activeProtocol.stepCount, 0, engine::kMaxTests));
    session.steps.emplace(steps);
    std::copy_n(store.activeSteps.begin(), std::min(steps, store.activeSteps.size()), session.steps->begin());
    return session;
}

namespace {

std::int32_t polarityOf(const std::string& setupName, const engine::CustomSetup& custom,
                        const engine::ProtocolHeader& protocol) {
    const std::int32_t weapon = setupName == "Custom" ? custom.weapon : protocol.weapon;
    return engine::IsFoil(weapon) ? engine::kFoilPolarity : engine::kEpeePolarity;
}

}  // namespace

std::int32_t HitPolarityOf(const SessionData& session) {
    return polarityOf(session.setupName, session.activeCustomSetup, session.activeProtocol);
}

std::int32_t HitPolarityOf(const engine::SessionStore& store) {
    return polarityOf(store.setupName, store.activeCustomSetup, store.activeProtocol);
}

void ApplySession(const SessionData& session, engine::SessionStore& store, const setup::Protocol& protocol) {
    store.setupName = session.setupName;
    store.activeCustomSetup = session.activeCustomSetup;
    store.activeProtocol = session.activeProtocol;
    store.currentSerie = session.currentSerie();
    for (std::size_t s = 0; s < session.series.size(); ++s) {
        engine::Serie& serie = store.series[s];
        serie.assignment = session.series[s].assignment;
        serie.startTime = session.series[s].startTime;
        std::copy(session.series[s].tests.begin(), session.series[s].tests.end(), serie.tests.begin());
        serie.testCount.store(static_cast<std::int32_t>(session.series[s].tests.size()), std::memory_order_release);
    }
    store.subject.sex = session.subject.sex;
    store.subject.age = session.subject.age;
    store.subject.weight = session.subject.weight;
    store.subject.comment1 = session.subject.comment1;
    store.subject.comment2 = session.subject.comment2;
    store.subject.name = session.subject.name;
    store.startTime = session.startTime;
    const auto steps = static_cast<std::size_t>(std::clamp(session.activeProtocol.stepCount, 0, engine::kMaxTests));
    if (session.steps) {
        // The steps travel with the session: a protocol loaded meanwhile is not mixed with them.
        store.activeSteps.assign(steps, engine::ProtocolStep{});
        std::copy_n(session.steps->begin(), std::min(steps, session.steps->size()), store.activeSteps.begin());
    } else {
        // Without steps in the file, the table as it stands holds them (a file may end after the start time).
        store.activeSteps.assign(protocol.steps.begin(), protocol.steps.begin() + static_cast<std::ptrdiff_t>(steps));
    }
    store.headerValid = true;
    store.saved = true;
}

std::vector<std::uint8_t> EncodeDataFile(const SessionData& session) {
    ByteWriter out;
    std::size_t size = 256 + session.setupName.size() + session.subject.name.size();
    for (const SerieData& serie : session.series) size += 16 + serie.assignment.size() + 20 * serie.tests.size();
    out.reserve(size + 8 * (session.steps ? session.steps->size() : 0));
    WriteText(out, kDataFileTag);
    WriteText(out, session.setupName);
    out.block(session.activeCustomSetup);
    out.block(session.activeProtocol);
    out.i32(session.currentSerie());
    for (const SerieData& serie : session.series) WriteText(out, serie.assignment);
    out.i32(session.subject.sex);
    out.i32(session.subject.age);
    out.i32(session.subject.weight);
    WriteText(out, session.subject.comment1);
    WriteText(out, session.subject.comment2);
    WriteText(out, session.subject.name);
    for (const SerieData& serie : session.series) {
        out.i32(static_cast<std::int32_t>(serie.tests.size()));
        for (const engine::TestRecord& test : serie.tests) out.block(test);
    }
    out.i32(session.startTime);
    // Exactly stepCount steps follow the header that announces them.
    const std::size_t steps =
        static_cast<std::size_t>(std::clamp(session.activeProtocol.stepCount, 0, engine::kMaxTests));
    for (std::size_t i = 0; i < steps; ++i)
        out.block(session.steps && i < session.steps->size() ? (*session.steps)[i] : engine::ProtocolStep{});
    return out.take();
}

Result<SessionData> DecodeDataFile(const std::vector<std::uint8_t>& bytes) {
    ByteReader in(bytes);
    const auto tag = ReadText(in);
    if (!tag || *tag != kDataFileTag) {
        return Fail("it is not a Zvarne data file");
    }
    SessionData session;
    auto setupName = ReadText(in);
    std::int32_t last = 0;
    if (!setupName || !in.block(session.activeCustomSetup) || !in.block(session.activeProtocol) || !in.i32(last)) {
        return Fail("it ends inside its setup");
    }
    session.setupName = std::move(*setupName);
    if (last < -1 || last >= engine::kMaxSeries) {
        return Fail("it names serie " + std::to_string(std::int64_t{last} + 1) + "; a session holds 0 to 20 series");
    }
    const std::int32_t stepCount = session.activeProtocol.stepCount;
    if (stepCount < 0 || stepCount > engine::kMaxTests) {
        return Fail("its protocol has " + std::to_string(stepCount) + " steps; a protocol holds 0 to 1200");
    }
    session.series.resize(static_cast<std::size_t>(last + 1));
    for (SerieData& serie : session.series) {
        auto assignment = ReadText(in);
        if (!assignment) {
            return Fail("it ends inside the assignment texts");
        }
        serie.assignment = std::move(*assignment);
    }
    engine::SubjectRecord& subject = session.subject;
    auto comment1 = std::optional<std::string>();
    auto comment2 = std::optional<std::string>();
    auto name = std::optional<std::string>();
    if (!in.i32(subject.sex) || !in.i32(subject.age) || !in.i32(subject.weight) || !(comment1 = ReadText(in)) ||
        !(comment2 = ReadText(in)) || !(name = ReadText(in))) {
        return Fail("it ends inside the subject");
    }
    subject.comment1 = std::move(*comment1);
    subject.comment2 = std::move(*comment2);
    subject.name = std::move(*name);
    for (std::size_t s = 0; s < session.series.size(); ++s) {
        std::int32_t count = 0;
        if (!readCount(in, 0, engine::kMaxTests, count)) {
            return Fail("serie " + std::to_string(s + 1) + " is cut short or holds more than 1200 tests");
        }
        if (in.remaining() / sizeof(engine::TestRecord) < static_cast<std::size_t>(count)) {
            return Fail("it ends inside the tests of serie " + std::to_string(s + 1));
        }
        std::vector<engine::TestRecord>& tests = session.series[s].tests;
        tests.resize(static_cast<std::size_t>(count));
        for (engine::TestRecord& test : tests) in.block(test);
    }
    if (!in.i32(session.startTime)) {
        return Fail("it ends before the start time");
    }
    if (in.remaining() > 0) {
        if (in.remaining() / sizeof(engine::ProtocolStep) < static_cast<std::size_t>(stepCount)) {
            return Fail("it ends inside the protocol's steps");
        }
        session.steps.emplace(static_cast<std::size_t>(stepCount));
        for (engine::ProtocolStep& step : *session.steps) in.block(step);
    }
    return session;
}

std::string CompanionPathOf(const std::string& dataFilePath, const char* extension) {
    std::filesystem::path path(dataFilePath);
    std::string found = path.extension().string();
    std::transform(found.begin(), found.end(), found.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only a data file's own extension gives way: "s.bak" keeps its own, so that it never shares one with "s.vrn".
    if (found == ".vrn") return path.replace_extension(extension).string();
    return dataFilePath + "." + extension;
}

Status WriteDataFile(const std::string& path, const SessionData& session, Existing existing) {
    const std::vector<std::uint8_t> bytes = EncodeDataFile(session);
    const std::string startPath = SerieStartPathOf(path);
    const auto failed = [](const std::string& file, const std::string& why) {
        return Fail("File Save Error\n\n" + file + ": " + why);
    };
    // The starts are whole on disk before the data file is put in place, and
    // take their place after it: a save that fails leaves the earlier file
    // with its own starts, and starts never stand beside bytes they were not written for.
    std::optional<AtomicFile> starts;
    if (KnowsSerieStarts(session)) {
        const std::vector<std::uint8_t> encoded = EncodeSerieStarts(session, Crc32(bytes));
        starts.emplace(startPath, existing);
        if (!starts->open() || !starts->append(encoded.data(), encoded.size()) || !starts->flush())
            return failed(startPath, starts->failure());
    }
    AtomicFile data(path, existing);
    if (!data.open() || !data.append(bytes.data(), bytes.size()) || !data.commit()) return failed(path, data.failure());
    // The data file is saved. Should the starts, whole on disk already, still not take their place (a rename in
    // the folder that just took one), the file reads with the session's start for every serie: nothing measured
    // is lost, and the save is not called failed when its results are in place.
    if (starts) {
        (void)starts->commit();
    } else if (existing == Existing::Replace) {
        std::error_code ignored;  // an older session's; left there, it would still never be taken
        std::filesystem::remove(startPath, ignored);
    }
    return {};
}

Status ReadDataFile(const std::string& path, SessionData& session) {
    const FileRead file = ReadWholeFile(path, kMaxDataFileSize);
    switch (file.problem) {
    case ReadProblem::None: break;
    case ReadProblem::TooLarge:
        return Fail("Incompatible data\n\n" + path + ": it is far larger than a data file can be");
    case ReadProblem::Missing: return Fail("Error opening file\n\n" + path + ": there is no such file");
    case ReadProblem::NotARegularFile: return Fail("Error opening file\n\n" + path + ": it is not a file");
    case ReadProblem::CannotOpen:
    case ReadProblem::ReadFailed: return Fail("Error opening file\n\n" + path + ": it cannot be read");
    }
    auto decoded = DecodeDataFile(file.bytes);
    if (!decoded) return Fail("Incompatible data\n\n" + path + ": " + decoded.error());
    // The starts come with their own file; without it, or with one written for other bytes, they are not known.
    const FileRead starts = ReadWholeFile(SerieStartPathOf(path), 4096);
    if (starts.ok()) ApplySerieStarts(starts.bytes, Crc32(file.bytes), *decoded);
    session = std::move(*decoded);
    return {};
}

}  // namespace zvarne::files
