// zvarne-web --database URL [--read-database URL] [--listen HOST:PORT]: the club's results for
// coaches and athletes in any browser, until SIGTERM or SIGINT, which let the
// requests under way finish.

#include <malloc.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "text/terminal_text.h"
#include "web/web_server.h"

namespace {

constexpr const char* kUsage =
    "Usage: zvarne-web --database URL [--read-database URL] [--listen HOST:PORT]\n"
    "Serves the club database's results to signed-in coaches and athletes (accounts: zvarne-cli club user add).\n"
    "URL is a libpq URL (postgresql://user@host/db, or ?host=/socket/dir&port=N; passwords from ~/.pgpass,\n"
    "PGPASSFILE, PGPASSWORD or a service file); HOST:PORT defaults to 127.0.0.1:8080. With --read-database\n"
    "the results are read from that server (a hot standby), the sign-ins kept in --database.";

int Refuse(const std::string& why) {
    std::cerr << "zvarne-web: " << zvarne::text::TerminalText(why) << '\n' << kUsage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    zvarne::web::WebServerOptions options;
    std::string listen = "127.0.0.1:8080";
    bool database = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--help" || word == "-h") {
            std::cout << kUsage << '\n';
            return 0;
        }
        if (word == "--version") {
            std::cout << "zvarne-web " << ZVARNE_VERSION << '\n';
            return 0;
        }
        if ((word == "--database" || word == "--listen" || word == "--read-database") && i + 1 < arguments.size() &&
            !arguments[i + 1].empty()) {
            (word == "--database" ? options.databaseUrl
             : word == "--listen" ? listen
                                  : options.resultsUrl) = arguments[++i];
            database = database || word == "--database";
            continue;
        }
        return Refuse(word == "--database" || word == "--listen" || word == "--read-database"
                          ? word + " needs a value"
                          : "'" + word + "' is no option of zvarne-web");
    }
    if (!database) return Refuse("--database URL is needed");
    const auto address = zvarne::web::ParseListenAddress(listen);
    if (!address) return Refuse(address.error());
    options.host = address->first;
    options.port = address->second;

    // The signals are waited for on a thread of their own; every other thread has them blocked.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    signal(SIGPIPE, SIG_IGN);  // a browser that leaves mid-answer ends that answer only

    // Pages are made of many small pieces and sent as blocks of tens of kB from hundreds of threads: the
    // allocator keeps what it freed instead of giving it back to the system after every answer.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);

    zvarne::web::WebServer server(options);
    if (const zvarne::Status bound = server.bind(); !bound) {
        std::cerr << "zvarne-web: " << zvarne::text::TerminalText(bound.error()) << '\n';
        return 1;
    }
    const std::string host = options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
    std::cout << "listening on http://" << host << ":" << server.port() << "/" << std::endl;
    std::atomic<bool> ended{false};
    std::thread waiter([&server, &ended, stopping] {
        int signal = 0;
        sigwait(&stopping, &signal);
        // A signal that comes before serving has begun would be lost on a server not yet running:
        // asked again until serving has ended.
        while (!ended.load()) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const bool served = server.serve();
    ended.store(true);
    // Served to its end without a signal (it failed): the waiter is ended by one of its own.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    if (!served) {
        std::cerr << "zvarne-web: serving failed\n";
        return 1;
    }
    std::cout << "stopped" << std::endl;
    return 0;
}
