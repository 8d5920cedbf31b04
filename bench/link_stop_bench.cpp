// How long stopping the link takes while the trainer sends nothing: the
// reader must notice the stop request although no data wakes it.

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "engine/device_link.h"

namespace {

using namespace zvarne::engine;

// One bridge that is found and opened but never sends a byte.
class SilentBridge final : public Bridge {
public:
    int deviceCount() override { return 1; }
    BridgeHandle open(int) override { return 1; }
    std::string description(int) override { return DeviceLink::kDeviceDescription; }
    void setBaudRate(BridgeHandle, int) override {}
    void setDataCharacteristics8N1(BridgeHandle) override {}
    void requestLowLatency(BridgeHandle) override {}
    void purge(BridgeHandle) override {}
    WaitResult waitForData(BridgeHandle, std::chrono::milliseconds timeout) override {
        std::this_thread::sleep_for(timeout);
        return WaitResult::TimedOut;
    }
    int queueStatus(BridgeHandle) override { return 0; }
    int read(BridgeHandle, std::uint8_t*, int) override { return 0; }
    void setDtr(BridgeHandle) override {}
    void clearDtr(BridgeHandle) override {}
    void setRts(BridgeHandle) override {}
    void clearRts(BridgeHandle) override {}
    void close(BridgeHandle) override {}
};

void BM_StopLinkWithSilentTrainer(benchmark::State& state) {
    auto store = std::make_unique<SessionStore>();
    ResponseStateMachine machine(*store);
    SilentBridge bridge;
    DeviceLink link(bridge, machine);
    RunStatus status;
    for (auto _ : state) {
        state.PauseTiming();
        if (!link.startLink(status)) state.SkipWithError("link did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(3));  // the reader is waiting now
        state.ResumeTiming();
        link.stopLink();
    }
}
BENCHMARK(BM_StopLinkWithSilentTrainer)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

}  // namespace
