/*
 * Lists the attached trainers, captures their raw samples into a file, and prints the sensor
 * fields as they change. The capture and the monitor each build a Session, start its link in check
 * mode, poll until the time is up, the interrupt flag is set or the link has failed, and stop the
 * link before they report. Samples reach the main thread in two ways: the capture drains a locked
 * buffer that the link's tap fills, while the monitor reads just the latest sample from the shared
 * status.
 */
#include "cli/trainer_commands.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/output_checks.h"
#include "engine/bridge_factory.h"
#include "engine/check_fields.h"
#include "engine/device_link.h"
#include "engine/response_state_machine.h"
#include "files/atomic_file.h"
#include "text/terminal_text.h"

namespace zvarne::cli {
namespace {

const std::string kRecordUsage = UsageOf("record");
const std::string kMonitorUsage = UsageOf("monitor");

// What the commands need to talk to the trainer.
struct Session {
    // MakeBridge gets the address of the store's hitPolarity, not its value; the monitor sets that
    // field only after this constructor has run.
    explicit Session(bool simulate)
        : bridge(engine::MakeBridge({simulate, engine::SimulationClock::RealTime, {}}, &store->hitPolarity)) {}

    // The order of these fields matters, since members are built as declared: the store comes
    // before the machine that refers to it and the bridge that is given an address inside it, and
    // the link comes after both. Destruction runs the other way, so the link goes before what it
    // refers to.
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    engine::ResponseStateMachine machine{*store};
    std::unique_ptr<engine::Bridge> bridge;
    engine::DeviceLink link{*bridge, machine};
    engine::RunStatus status;

    // The link in check mode: the state machine keeps the last meaningful sample.
    bool startChecking(const std::string& command, std::ostream& err) {
        // The mode is set and the status armed before startLink, so that the link starts with a
        // status that is ready.
        status.checkMode = 1;
        status.arm();
        if (link.startLink(status)) return true;
        err << "zvarne-cli " << command << ": "
            << (link.lastError().empty() ? std::string("no trainer found") : text::TerminalText(link.lastError()))
            << '\n';
        return false;
    }
};

// Hands the reader thread's chunks to the main thread, which writes them out:
// only what arrives between two takes is held in memory.
class ChunkTap final : public engine::SampleTap {
public:
    // Copies the bytes while holding the lock, so the caller may reuse its buffer once this
    // returns.
    void onSamples(const std::uint8_t* bytes, int count) override {
        std::lock_guard lock(mutex_);
        pending_.insert(pending_.end(), bytes, bytes + count);
    }
    // Swaps the pending bytes into `chunk` (emptied first), keeping both buffers' capacity.
    void take(std::vector<std::uint8_t>& chunk) {
        // Without this the swap would put bytes already written back into pending_, and they would
        // be written twice. It needs no lock, as the chunk belongs to the caller; the lock then
        // covers only a swap, which costs the same however much is pending.
        chunk.clear();
        std::lock_guard lock(mutex_);
        pending_.swap(chunk);
    }

private:
    std::mutex mutex_;
    std::vector<std::uint8_t> pending_;
};

}  // namespace

int RunDevicesCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("devices", arguments, err);
    if (!line) return kBadUsage;
    if (!line->positional().empty()) return line->refuse("takes no FILE");
    Session session(line->has("--simulate"));
    engine::Bridge& bridge = *session.bridge;
    const int count = bridge.deviceCount();
    // Listed from what the system knows: no port is opened, so none is disturbed.
    if (count == 0) {
        err << "zvarne-cli devices: no trainer is attached\n";
        return kTrainerProblem;
    }
    for (int index = 0; index < count; ++index)
        out << index << '\t' << text::TerminalText(bridge.description(index)) << '\t'
            << text::TerminalText(bridge.location(index)) << '\n';
    return 0;
}

int RunRecordCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted, std::ostream& out,
                     std::ostream& err) {
    const auto line = ParseCommand("record", arguments, err);
    if (!line) return kBadUsage;
    std::optional<std::int32_t> seconds;
    if (!line->readInteger("--seconds", 1, INT32_MAX, seconds)) return kBadUsage;
    // A second, tighter limit than the one above: 86400 is accepted, while 86401 passes
    // readInteger and is refused here.
    if (seconds && *seconds > kLongestRecordSeconds)
        return line->refuse("--seconds is at most " + std::to_string(kLongestRecordSeconds) + " (24 hours)");
    if (!seconds || line->positional().size() != 1) {
        err << kRecordUsage << '\n';
        return kBadUsage;
    }
    const std::string& path = line->positional()[0];
    if (path == "-") return line->refuse("the samples go to a file: give one, not standard output");
    // Refused before the capture starts: nothing measured is ever thrown away for a bad target.
    if (const auto conflict = OutputConflict(path, {}, DataFolderOf(*line))) return line->refuse(*conflict);
    files::AtomicFile file(path);
    if (!file.open()) return line->refuse("cannot write '" + path + "': " + file.failure());
    ChunkTap tap;  // outlives the link that feeds it
    Session session(line->has("--simulate"));
    // Set before the link starts, so that the first chunk is not missed.
    session.link.setTap(&tap);
    if (!session.startChecking("record", err)) return kTrainerProblem;

    // The steady clock keeps the length right even when the system time is changed during the
    // capture.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(*seconds);
    std::vector<std::uint8_t> chunk;
    bool written = true;
    while (written && !interrupted.load() && std::chrono::steady_clock::now() < end && !session.link.hasFailed()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        tap.take(chunk);
        written = file.append(chunk.data(), chunk.size());
    }
    // Asked before stopLink, so that the answer is about the capture and not about the stopping.
    const bool failed = session.link.hasFailed();
    session.link.stopLink();
    tap.take(chunk);  // what arrived after the last take
    // After a failed append the rest is skipped, so a file with a gap is never committed.
    written = written && file.append(chunk.data(), chunk.size()) && file.commit();
    if (!written) {
        // What reached the disk stays, under the name the message gives.
        const auto kept = file.keepUnfinished();
        std::string text = "cannot write '" + path + "': " + file.failure();
        if (kept) text += "; the " + std::to_string(file.size()) + " samples written are kept in '" + *kept + "'";
        return line->refuse(text);
    }
    out << "recorded " << file.size() << " samples to " << path << '\n';
    // The file is already committed here, so losing the trainer keeps what came before. This
    // status wins over kInterrupted when both apply.
    if (failed) {
        err << "zvarne-cli record: the trainer stopped answering (unplugged?)\n";
        return kTrainerProblem;
    }
    return interrupted.load() ? kInterrupted : 0;
}

int RunMonitorCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted,
                      std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("monitor", arguments, err);
    if (!line) return kBadUsage;
    std::optional<std::int32_t> seconds;
    if (!line->readInteger("--seconds", 1, INT32_MAX, seconds)) return kBadUsage;
    if (!line->positional().empty()) {
        err << kMonitorUsage << '\n';
        return kBadUsage;
    }
    Session session(line->has("--simulate"));
    const std::int32_t polarity = line->has("--foil") ? 4 : 0;
    // Set before the link starts; the same value goes to ComputeCheckFields below, so the store
    // and the printed fields agree.
    session.store->hitPolarity = polarity;
    if (!session.startChecking("monitor", err)) return kTrainerProblem;

    // Without --seconds the end is the latest time the clock can hold, so the loop runs until an
    // interrupt or a failed link.
    const auto end = seconds ? std::chrono::steady_clock::now() + std::chrono::seconds(*seconds)
                             : std::chrono::steady_clock::time_point::max();
    // Empty at first and so unequal to any fields: the first pass always prints a line, later ones
    // only after a change.
    std::optional<engine::CheckFields> shown;
    while (!interrupted.load() && std::chrono::steady_clock::now() < end && !session.link.hasFailed()) {
        // Only the newest sample is looked at, so a change that comes and goes between two polls
        // is not printed.
        const engine::CheckFields fields = engine::ComputeCheckFields(session.status.lastSample.load(), polarity);
        if (fields != shown) {
            // The line ends with std::endl, whose flush makes each change visible at once, also
            // through a pipe.
            out << "Start: " << fields.start << "\tBounce: " << fields.bounce << "\tTarget: " << fields.target
                << "\tValue: " << fields.value << std::endl;
            shown = fields;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const bool failed = session.link.hasFailed();
    session.link.stopLink();
    if (failed) {
        err << "zvarne-cli monitor: the trainer stopped answering (unplugged?)\n";
        return kTrainerProblem;
    }
    // An interrupt is a normal way to end the monitor, so unlike in the capture it gives 0.
    return 0;
}

}  // namespace zvarne::cli
