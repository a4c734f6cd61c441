/*
 * Tests whether a host answers by letting curl open a connection and then dropping it, with no
 * transfer.
 */
#include "platform/net/InternetCheck.h"

#include <curl/curl.h>
#include <mutex>

namespace vorlu {

namespace {
void initCurlOnce()
{
    // curl_global_init has to run before other curl calls and not in two threads at once, so
    // call_once guards it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
} // namespace

bool canConnect(const QString& url, int connectTimeoutSeconds)
{
    initCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    const QByteArray address = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    // curl reads this variadic argument as a long, so the int needs the cast.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A direct connection: proxies from the environment are not used.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result == CURLE_OK;
}

} // namespace vorlu
