#pragma once
// The pages made lately, kept while the club's results stay as they were
// (club::ReadResultsVersion): the same ranking asked for by every coach at a
// tournament is read and made once. Bounded in bytes; the least recently
// used page goes first. Nothing in it outlives a change of the results.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zvarne::web {

struct Reply;

class PageCache {
public:
    explicit PageCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    // The reply kept for `key` at `version`; none when there is none or it was made at another version.
    [[nodiscard]] std::shared_ptr<const Reply> find(const std::string& key, std::int64_t version);
    void keep(const std::string& key, std::int64_t version, std::shared_ptr<const Reply> reply);

private:
    struct Entry {
        std::string key;
        std::int64_t version;
        std::shared_ptr<const Reply> reply;
        std::size_t bytes;
    };
    const std::size_t maxBytes_;
    std::mutex mutex_;
    std::list<Entry> recent_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
    std::size_t bytes_ = 0;
};

}  // namespace zvarne::web
