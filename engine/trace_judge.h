#pragma once
// Judges a test again from its kept samples: a fresh response state machine,
// given the test's own schedule (its expected action and generation delay),
// is fed the trace and closes the test as it would have on the day. A change
// of the rules, or of the touch polarity (a session run with the wrong
// weapon), shows as a result other than the stored one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/response_state_machine.h"
#include "engine/run_status.h"
#include "engine/session_store.h"

namespace zvarne::engine {

// Where a stored result lies among its test's kept samples (indices; -1:
// not among them): the onset, the move that the reaction time counts to,
// and the touch that the total time counts to. `onset` counts the `dropped`
// samples before the kept ones too (a cut test); -1: none.
struct TraceMarks {
    std::int32_t onset = -1;
    std::int32_t move = -1;
    std::int32_t touch = -1;
};
[[nodiscard]] TraceMarks MarksOf(std::int32_t onset, std::size_t sampleCount, const TestRecord& stored,
                                 std::int32_t dropped = 0);

class TraceJudge {
public:
    TraceJudge();
    TraceJudge(const TraceJudge&) = delete;
    TraceJudge& operator=(const TraceJudge&) = delete;

    // The result for `samples` (onset: the index of the stimulus's first
    // sample, -1 for none) of a test stored as `stored`, judged with the
    // touch polarity `hitPolarity` (0 epee and sabre, 4 foil). Nothing when
    // the trace cannot be judged: it was cut (its beginning is lost) or its
    // samples do not close a test.
    [[nodiscard]] std::optional<TestRecord> judge(std::span<const std::uint8_t> samples, std::int32_t onset, bool cut,
                                                  const TestRecord& stored, std::int32_t hitPolarity);

    // The generation delay the samples show: from the sample that ended the
    // stillness to the onset. Nothing without an onset or when it cannot be found.
    [[nodiscard]] std::optional<std::int32_t> delayOf(std::span<const std::uint8_t> samples, std::int32_t onset);

    // Where 0 ms lies among the kept samples: the onset (before the first for
    // a cut test whose onset was dropped); without one (a start during the
    // delay) where the onset was due, after the last sample; for a cut trace
    // without one, just after the last sample.
    [[nodiscard]] std::int64_t zeroOf(std::span<const std::uint8_t> samples, std::int32_t onset, bool cut,
                                      const TestRecord& stored, std::int32_t dropped = 0);

private:
    // Feeds the samples to a fresh machine on a one-test schedule; the closed
    // test, and where the delay began (-1: never).
    std::optional<TestRecord> run(std::span<const std::uint8_t> samples, const TestRecord& scheduled,
                                  std::int32_t hitPolarity, std::int32_t& delayBegan);

    std::unique_ptr<SessionStore> store_;
    RunStatus status_;
    std::unique_ptr<ResponseStateMachine> machine_;
};

}  // namespace zvarne::engine
