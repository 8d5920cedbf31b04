#pragma once
// Where a running serie stands, in the words the live display and the status
// bar show: "Test 7 of 10" (the test under way; the last one once all are done).

#include <string>

#include "base/translation.h"
#include "engine/run_status.h"
#include "engine/session_store.h"

namespace zvarne::report {

// Empty when no serie with tests runs in the store.
[[nodiscard]] std::string SerieProgress(const engine::SessionStore& store, const engine::RunStatus& serie,
                                        const TextTranslator& translate = KeepEnglish);

}  // namespace zvarne::report
