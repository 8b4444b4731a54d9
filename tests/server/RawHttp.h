/*
 * Sends a batch of raw HTTP requests through one curl multi handle and returns their answers in
 * the order of the requests. SendAtOnce sets up all the transfers, drives them together until none
 * is running, then reads the statuses and frees the handles. SendOne is the same path with a batch
 * of one.
 */
#pragma once
// Requests as a hostile client sends them: any path, any body, many at once. Every transfer
// of one call starts before any answers (curl's multi interface), so concurrent requests
// really meet in the server; each is bounded by its timeout.
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvel_test {

// An empty sessionToken or masterKey leaves its header out altogether.
struct RawRequest {
  std::string method = "POST";
  std::string url;
  std::string body;
  std::string sessionToken;
  std::string masterKey;
};

struct RawAnswer {
  long status = 0;  // 0: no answer within the timeout
  std::string body;
  // A body that is not JSON gives a discarded value instead of an exception; check is_discarded()
  // before reading from it.
  nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
};

inline std::vector<RawAnswer> SendAtOnce(const std::vector<RawRequest>& requests, const std::string& appId,
                                         long timeoutMs = 20000) {
  // Sized once and never grown, because curl keeps a pointer to each answer's body while the
  // transfers run.
  std::vector<RawAnswer> answers(requests.size());
  CURLM* multi = curl_multi_init();
  std::vector<CURL*> handles;
  std::vector<curl_slist*> headerLists;
  // The plus turns the lambda into a plain function pointer, which curl's variadic setopt needs.
  // Returning less than the full size would abort the transfer.
  auto collect = +[](char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
  };
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const RawRequest& r = requests[i];
    CURL* h = curl_easy_init();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("X-Parse-Application-Id: " + appId).c_str());
    headers = curl_slist_append(headers, "Content-Type: application/json");
    if (!r.sessionToken.empty()) headers = curl_slist_append(headers, ("X-Parse-Session-Token: " + r.sessionToken).c_str());
    if (!r.masterKey.empty()) headers = curl_slist_append(headers, ("X-Parse-Master-Key: " + r.masterKey).c_str());
    curl_easy_setopt(h, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    // Keeps sequences such as /../ in the path, which curl would otherwise resolve before sending.
    curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);
    if (r.method != "GET") {
      // curl does not copy this body, so `requests` must stay alive until the transfers end. The
      // explicit size lets a body contain zero bytes.
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, r.body.data());
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &answers[i].body);
    curl_multi_add_handle(multi, h);
    handles.push_back(h);
    headerLists.push_back(headers);
  }
  int running = 0;
  do {
    curl_multi_perform(multi, &running);
    if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  } while (running > 0);
  for (std::size_t i = 0; i < handles.size(); ++i) {
    curl_easy_getinfo(handles[i], CURLINFO_RESPONSE_CODE, &answers[i].status);
    curl_multi_remove_handle(multi, handles[i]);
    curl_easy_cleanup(handles[i]);
    curl_slist_free_all(headerLists[i]);
  }
  curl_multi_cleanup(multi);
  return answers;
}

inline RawAnswer SendOne(const RawRequest& request, const std::string& appId, long timeoutMs = 20000) {
  return SendAtOnce({request}, appId, timeoutMs).front();
}

}  // namespace quorvel_test
