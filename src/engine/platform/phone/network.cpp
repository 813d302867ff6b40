/*
 * Turns an address into a `WebRequest` that the caller polls. A refused address or a simulated
 * request is a `FinishedRequest` from the start. A real one is a `CurlRequest`: each `IsDone` lets
 * curl do what it can without waiting, `Receive` gathers the body, and `Finish` records the end
 * once.
 */
#include "engine/platform/phone/network.h"

#include <curl/curl.h>

#include "engine/platform/phone/browser.h"

namespace engine {
namespace {

constexpr long kTimeoutSeconds = 15;
// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr size_t kLargestBody = 4 << 20;

/// A request whose end is known from the start.
class FinishedRequest : public WebRequest {
 public:
  explicit FinishedRequest(WebResponse response) { response_ = std::move(response); }
  bool IsDone() override { return true; }
};

std::unique_ptr<WebRequest> Failure(std::string error) {
  return std::make_unique<FinishedRequest>(WebResponse{.error = std::move(error)});
}

/// A transfer that advances whenever it is polled, so that no thread of ours is needed.
class CurlRequest : public WebRequest {
 public:
  explicit CurlRequest(const std::string& url) {
    curl_easy_setopt(transfer_, CURLOPT_URL, url.c_str());
    // Holds for redirects too, so none can lead to another scheme.
    curl_easy_setopt(transfer_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(transfer_, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(transfer_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer_, CURLOPT_QUICK_EXIT, 1L);  // Or cancelling would wait for a name lookup.
    curl_easy_setopt(transfer_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(transfer_, CURLOPT_WRITEDATA, &response_.body);
    // On failure the request is done before its first poll, and the caller learns of it in the
    // usual way.
    if (const CURLMcode code = curl_multi_add_handle(driver_, transfer_)) Finish(curl_multi_strerror(code));
  }
  // curl keeps the address of `response_.body`, so the object has to stay where it was built.
  CurlRequest(const CurlRequest&) = delete;
  CurlRequest& operator=(const CurlRequest&) = delete;

  ~CurlRequest() override {
    // The transfer has to leave the driver before either is cleaned up.
    curl_multi_remove_handle(driver_, transfer_);
    curl_easy_cleanup(transfer_);
    curl_multi_cleanup(driver_);
  }

  bool IsDone() override {
    if (done_) return true;
    int count = 0;
    // The driver holds a single transfer, so the first message is its end. Until that comes,
    // `curl_multi_info_read` gives null and the request stays open.
    if (const CURLMcode code = curl_multi_perform(driver_, &count)) {
      Finish(curl_multi_strerror(code));
    } else if (const CURLMsg* end = curl_multi_info_read(driver_, &count)) {
      Finish(end->data.result == CURLE_OK ? "" : curl_easy_strerror(end->data.result));
    }
    return done_;
  }

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Checked before appending, so the body never exceeds the limit. Any other return value than
    // the bytes received makes curl end the transfer with an error.
    if (body.size() + size * count > kLargestBody) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, size * count);
    return size * count;
  }

  // A 404 arrives here with an empty `error`, since for curl the transfer itself went well; only
  // `status` tells.
  void Finish(const char* error) {
    long status = 0;
    curl_easy_getinfo(transfer_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    response_.error = error;
    done_ = true;
  }

  CURL* transfer_ = curl_easy_init();
  CURLM* driver_ = curl_multi_init();
  bool done_ = false;
};

/// Requests through libcurl.
class DesktopNetwork : public Network {
 public:
  bool IsReachable() const override { return true; }
  std::unique_ptr<WebRequest> Get(const std::string& url) override {
    return IsWebAddress(url) ? std::make_unique<CurlRequest>(url) : Failure("not a web address");
  }
};

}  // namespace

std::unique_ptr<Network> MakeDesktopNetwork() { return std::make_unique<DesktopNetwork>(); }

std::unique_ptr<WebRequest> SimulatedNetwork::Get(const std::string& url) {
  // Comes before the test of `reachable_`, so a bad address gives the same error online and
  // offline.
  if (!IsWebAddress(url)) return Failure("not a web address");
  return reachable_ ? std::make_unique<FinishedRequest>(answer_) : Failure("the device is offline");
}

}  // namespace engine
