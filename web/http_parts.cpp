/*
 * Picks one cookie out of a request header, composes the value that sets one, and works out a
 * request's address and scheme. Forwarded headers count only when the peer is a loopback address,
 * since a client connecting directly could write them itself.
 */
#include "web/http_parts.h"

namespace zvarne::web {
namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

bool FromThisMachine(const std::string& peer) {
    return peer == "127.0.0.1" || peer == "::1" || peer == "::ffff:127.0.0.1";
}

}  // namespace

std::optional<std::string> CookieValue(const std::string& header, const std::string& name) {
    std::size_t at = 0;
    // Each pass takes one piece up to the next semicolon: in "a=1; b=2" the pieces start at 0 and
    // 4, and at = 9 ends the loop.
    while (at <= header.size()) {
        const std::size_t end = std::min(header.find(';', at), header.size());
        const std::string pair = Trimmed(header.substr(at, end - at));
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == name) return pair.substr(equals + 1);
        at = end + 1;
    }
    return std::nullopt;
}

std::string SetCookie(const std::string& name, const std::string& value, long maxAgeSeconds, bool secure) {
    return name + "=" + value + "; Path=/; Max-Age=" + std::to_string(maxAgeSeconds) + "; HttpOnly; SameSite=Strict" +
           (secure ? "; Secure" : "");
}

std::string ClientAddress(const std::string& peer, const std::string& forwardedFor) {
    if (!FromThisMachine(peer) || forwardedFor.empty()) return peer;
    // A proxy appends the address it saw, so entries before the last comma may be the client's own
    // words.
    const std::size_t comma = forwardedFor.rfind(',');
    const std::string last = Trimmed(comma == std::string::npos ? forwardedFor : forwardedFor.substr(comma + 1));
    return last.empty() || last.size() > 64 ? peer : last;
}

bool CameOverHttps(const std::string& peer, const std::string& forwardedProto) {
    return FromThisMachine(peer) && forwardedProto == "https";
}

}  // namespace zvarne::web
