#pragma once

#include <memory>
#include <string>

namespace engine {

/// How a web request ended.
struct WebResponse {
  int status = 0;  ///< HTTP status; 0 when no answer came.
  std::string body;
  std::string error;  ///< Why no whole answer came; empty when one did.

  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

/// A GET under way. Dropping it cancels it.
///
///     const auto request = Phone::Get().network->Get(url);
///     while (!request->IsDone()) co_await NextFrame();
class WebRequest {
 public:
  virtual ~WebRequest() = default;

  /// Never blocks. Ask every frame: asking is what moves the transfer on.
  virtual bool IsDone() = 0;
  /// Meaningful once done.
  const WebResponse& response() const { return response_; }

 protected:
  WebResponse response_;
};

/// The device's connection.
class Network {
 public:
  virtual ~Network() = default;

  virtual bool IsReachable() const = 0;
  /// Never null. Anything but an http or https address fails.
  virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;
};

/// Makes real requests. A desktop does not tell whether it is online, so it always counts as reachable.
std::unique_ptr<Network> MakeDesktopNetwork();

/// Lets nothing leave the machine: every request ends at once with `answer`.
class SimulatedNetwork : public Network {
 public:
  explicit SimulatedNetwork(bool reachable = true, WebResponse answer = {.error = "the network is simulated"})
      : reachable_(reachable), answer_(std::move(answer)) {}

  bool IsReachable() const override { return reachable_; }
  std::unique_ptr<WebRequest> Get(const std::string& url) override;

 private:
  bool reachable_;
  WebResponse answer_;
};

}  // namespace engine
