#pragma once
// The in-memory home of one session's results: up to 20 series of up to 1200
// tests. One store exists per process (held by the application context) and is
// shared without a lock between the user-interface thread and the device
// reader thread. The values the reader touches are 32-bit atomics; a record is
// written completely before `testCount` is advanced with release ordering, and
// readers load `testCount` with acquire and read only records below it.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/setup_blocks.h"
#include "engine/subject_record.h"

namespace zvarne::engine {

inline constexpr int kMaxSeries = 20;
inline constexpr int kMaxTests = 1200;

enum class ActionType : std::int32_t { NoReaction = 0, Lunge = 1, BounceAndLunge = 2 };
enum class WeaponType : std::int32_t { EpeeSabre = 0, Foil = 1 };
enum class SetupKind : std::int32_t { Custom = 0, Protocol = 1 };

// One stimulus and its measured answer; field order is the data file's.
// Before the test runs, `hitValue` holds the generation delay (ms) and
// `actionCode` the expected ActionType.
struct TestRecord {
    std::int32_t reactionTime = 0;
    std::int32_t totalTime = 0;
    std::int32_t hitValue = 0;
    std::int32_t actionCode = 0;
    std::int32_t reserved = 0;

    bool operator==(const TestRecord&) const = default;
};
static_assert(sizeof(TestRecord) == 20);

struct Serie {
    // Finished tests; while the serie runs also the index of the test in progress.
    std::atomic<std::int32_t> testCount{0};
    std::array<TestRecord, kMaxTests> tests{};
    std::string assignment;
    // Seconds since 1970-01-01 UTC when this serie started; 0: not known (a
    // session from a file written before each serie's start was kept).
    std::int64_t startTime = 0;
};

struct SessionStore {
    std::array<Serie, kMaxSeries> series{};
    std::atomic<std::int32_t> currentSerie{-1};  // -1: no serie yet
    std::int32_t shownSerie = 0;
    SetupKind setupKind = SetupKind::Custom;
    std::int32_t stimuliToFollow = 0;
    std::string setupName;
    CustomSetup activeCustomSetup{};
    ProtocolHeader activeProtocol{};
    // The steps of activeProtocol as it was put in force: a protocol read or
    // edited later must not change what the session's file will carry.
    std::vector<ProtocolStep> activeSteps;
    std::int32_t startTime = 0;  // seconds since 1970-01-01 UTC of the latest serie start
    SubjectRecord subject;
    bool saved = true;
    bool sessionActive = false;
    bool headerValid = false;
    std::atomic<std::int32_t> hitPolarity{0};  // 0 (Epee, Sabre) or 4 (Foil)
};

}  // namespace zvarne::engine
