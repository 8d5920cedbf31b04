#pragma once
// The small pieces of HTTP the web view reads and writes itself: a cookie of
// a request, the cookies it sets, the headers every answer carries, and the
// address a request comes from (also behind a proxy on the same machine).

#include <optional>
#include <string>

namespace zvarne::web {

// The sign-in's cookie and the sign-in form's own token.
inline constexpr const char* kSessionCookie = "zvarne_session";
inline constexpr const char* kFormCookie = "zvarne_form";

// The value of the cookie `name` in a Cookie header; none when it is not there.
[[nodiscard]] std::optional<std::string> CookieValue(const std::string& header, const std::string& name);

// A Set-Cookie value: HttpOnly, SameSite=Strict, for the whole site, Secure
// behind HTTPS; `maxAgeSeconds` 0 removes the cookie.
[[nodiscard]] std::string SetCookie(const std::string& name, const std::string& value, long maxAgeSeconds, bool secure);

// The headers every answer carries, as name and value.
struct Header {
    const char* name;
    const char* value;
};
inline constexpr Header kSecurityHeaders[] = {
    // Pages run no script at all; styles and pictures come only from the site itself.
    {"Content-Security-Policy",
     "default-src 'none'; style-src 'self'; img-src 'self' data:; form-action 'self'; frame-ancestors 'none'; "
     "base-uri 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"X-Frame-Options", "DENY"},
    // Results of minors: never kept by a shared cache or the browser's history.
    {"Cache-Control", "no-store"},
};

// The address a request comes from: the proxy's X-Forwarded-For (its last
// entry) when the request comes from this machine, otherwise the peer's.
[[nodiscard]] std::string ClientAddress(const std::string& peer, const std::string& forwardedFor);

// Whether a request reached the proxy in front over HTTPS; believed, as the address is, only from this machine.
[[nodiscard]] bool CameOverHttps(const std::string& peer, const std::string& forwardedProto);

}  // namespace zvarne::web
