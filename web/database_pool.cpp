#include "web/database_pool.h"

namespace zvarne::web {

DatabasePool::DatabasePool(std::string url, std::size_t size, std::chrono::milliseconds deadline)
    : url_(std::move(url)), deadline_(deadline), unlent_(size) {}

DatabasePool::Lease::~Lease() {
    if (database_) pool_->giveBack(std::move(database_));
}

Result<DatabasePool::Lease> DatabasePool::lease() {
    std::unique_ptr<club::ClubDatabase> database;
    {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [this] { return unlent_ > 0; });
        --unlent_;
        if (!idle_.empty()) {
            database = std::move(idle_.back());
            idle_.pop_back();
        }
    }
    if (!database) database = std::make_unique<club::ClubDatabase>();
    // Opened outside the lock: a server that does not answer holds up only this request.
    if (!database->isOpen()) {
        database->setDeadline(deadline_);
        if (const Status opened = database->open(url_); !opened) {
            giveBack(nullptr);
            return Fail(opened.error());
        }
    }
    return Lease(*this, std::move(database));
}

void DatabasePool::giveBack(std::unique_ptr<club::ClubDatabase> database) {
    {
        std::lock_guard lock(mutex_);
        // A connection the server dropped is opened afresh by the next request.
        if (database && database->isOpen()) idle_.push_back(std::move(database));
        ++unlent_;
    }
    returned_.notify_one();
}

}  // namespace zvarne::web
