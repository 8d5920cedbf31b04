/*
 * Finished replies sit in a list ordered by use, with a map from key to list node, both guarded by
 * one mutex. Replies are shared, so one handed out by find stays valid after its entry is dropped.
 */
#include "web/page_cache.h"

#include "web/web_routes.h"

namespace zvarne::web {
namespace {

std::size_t BytesOf(const std::string& key, const Reply& reply) {
    return key.size() + reply.title.size() + reply.body.size() + reply.content.size() + 256;
}

}  // namespace

std::shared_ptr<const Reply> PageCache::find(const std::string& key, std::int64_t version) {
    std::lock_guard lock(mutex_);
    const auto found = byKey_.find(key);
    if (found == byKey_.end() || found->second->version != version) return nullptr;
    // Splicing moves the node without copying it, so the iterator held in byKey_ stays valid.
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->reply;
}

void PageCache::keep(const std::string& key, std::int64_t version, std::shared_ptr<const Reply> reply) {
    const std::size_t bytes = BytesOf(key, *reply);
    if (bytes > maxBytes_ / 4) return;  // one page never crowds out the others
    std::lock_guard lock(mutex_);
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        bytes_ -= found->second->bytes;
        recent_.erase(found->second);
        byKey_.erase(found);
    }
    recent_.push_front({key, version, std::move(reply), bytes});
    byKey_[key] = recent_.begin();
    bytes_ += bytes;
    while (bytes_ > maxBytes_ && !recent_.empty()) {
        // The size and the key are read from the last node, so it must be popped last.
        bytes_ -= recent_.back().bytes;
        byKey_.erase(recent_.back().key);
        recent_.pop_back();
    }
}

}  // namespace zvarne::web
