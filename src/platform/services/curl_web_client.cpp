/*
 * Fetches a page within a background job: `Fetch` creates the libcurl request, `Prepare` sets its
 * limits, and `Perform` drives it until it ends, fails or is abandoned. `Append` gathers the body
 * in a string that belongs to `Fetch` and must outlive the transfer. A failed start, a failed
 * transfer and a status outside 200 to 299 all come back as the reply's error.
 */
#include "platform/services/curl_web_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/log.h"

namespace tumbrelin {
namespace {

constexpr long kMostRedirections = 3;

std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than were offered makes libcurl stop with `CURLE_WRITE_ERROR`, which
  // `Fetch` words as too long a reply. The check comes before the append, so the body never grows
  // past the limit; one of exactly 262144 bytes still passes.
  if (body.size() + count > CurlWebClient::kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

void Prepare(CURL* request, const std::string& url, std::chrono::milliseconds timeout, const std::string& trusted,
             std::string& body) {
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirections);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trusted.empty()) curl_easy_setopt(request, CURLOPT_CAINFO, trusted.c_str());
  curl_easy_setopt(request, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  // To libcurl, zero means for ever.
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));
  // Requests run on threads of their own, where libcurl must not use signals for its time-outs.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Or a time-out would wait for a stuck name lookup.
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// What `curl_easy_perform` does, but it notices at once when it is abandoned.
CURLcode Perform(CURL* request, const BackgroundJobs::IsAbandoned& isAbandoned) {
  CURLM* driver = curl_multi_init();
  curl_multi_add_handle(driver, request);
  int running = 1;
  // `running` falls to 0 when the transfer has ended, well or badly. The poll returns after 10 ms
  // at the latest, so an abandoned request is noticed even while the server is silent.
  while (!isAbandoned() && curl_multi_perform(driver, &running) == CURLM_OK && running > 0) {
    curl_multi_poll(driver, nullptr, 0, BackgroundJobs::kLookUpEveryMs, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(driver, &unread);
  // There is no message when the loop was left before the transfer ended.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(driver, request);
  curl_multi_cleanup(driver);
  return result;
}

WebReply Fetch(const std::string& url, std::chrono::milliseconds timeout, const std::string& trusted,
               const BackgroundJobs::IsAbandoned& isAbandoned) {
  // A static is initialized once even when several jobs arrive together, and the result is kept:
  // after a failed start, later requests fail too.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURL, void (*)(CURL*)> request(started == CURLE_OK ? curl_easy_init() : nullptr,
                                                       curl_easy_cleanup);
  if (!request) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

  std::string body;
  Prepare(request.get(), url, timeout, trusted, body);
  const CURLcode result = Perform(request.get(), isAbandoned);
  if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too long"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  // Integer division keeps the first digit: 204 gives 2 and passes, 304 gives 3 and is an error.
  if (status / 100 != 2) return {.error = fmt::format("HTTP status {}", status)};
  return {.body = std::move(body)};
}

}  // namespace

Pending<WebReply> CurlWebClient::Get(const std::string& url, std::chrono::milliseconds timeout) {
  return jobs_.Request([url, timeout, trusted = trusted_](const auto& isAbandoned) {
    WebReply reply = Fetch(url, timeout, trusted, isAbandoned);
    // Nobody waits for an abandoned request, so its end is not worth a warning.
    if (!reply.Ok() && !isAbandoned()) Log::Warning("Cannot fetch {}: {}", url, reply.error);
    return reply;
  });
}

}  // namespace tumbrelin
