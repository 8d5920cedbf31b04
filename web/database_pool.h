#pragma once
// The web server's connections to the club database, shared by its request
// threads: a few connections, each lent to one request at a time, opened when
// first needed and opened afresh after the server was away, so that pages
// come back by themselves once the database does.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/result.h"
#include "club/club_database.h"

namespace zvarne::web {

class DatabasePool {
public:
    DatabasePool(std::string url, std::size_t size, std::chrono::milliseconds deadline);

    // One connection for one request; back in the pool when it goes.
    class Lease {
    public:
        Lease(DatabasePool& pool, std::unique_ptr<club::ClubDatabase> database)
            : pool_(&pool), database_(std::move(database)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        [[nodiscard]] club::ClubDatabase& database() { return *database_; }

    private:
        DatabasePool* pool_;
        std::unique_ptr<club::ClubDatabase> database_;
    };

    // A connection that is open, waiting while all are lent; a failure saying
    // why when the database cannot be reached or holds another schema.
    [[nodiscard]] Result<Lease> lease();

private:
    void giveBack(std::unique_ptr<club::ClubDatabase> database);

    const std::string url_;
    const std::chrono::milliseconds deadline_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<club::ClubDatabase>> idle_;
    std::size_t unlent_;  // connections not lent now, open or not
};

}  // namespace zvarne::web
