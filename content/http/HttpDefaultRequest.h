#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/paths/Error.h"

namespace Kel {

class HttpDataTask;

// The small front for text requests to the maker's server. Every call is made on the main
// thread and returns at once; the handler runs later on the main thread. Each request keeps
// the handler it was started with, so one requester may serve several requests at a time.
class HttpDefaultRequest {
 public:
  using Handler = std::function<void(const std::optional<std::string>& data, const std::shared_ptr<Error>& error)>;
  using BodyDic = std::vector<std::pair<std::string, std::string>>;

  void StartGet(const std::string& url, Handler callback);
  // The pairs become query parameters, in order; no body is sent.
  void StartPost(const std::string& url, const BodyDic& bodyDic, Handler callback);
  // The pairs become the body, one JSON object of text members.
  void StartPostJson(const std::string& url, const BodyDic& bodyDic, Handler callback);
  static bool NetWrokOpen() { return false; }

  // The address as logged: the value of a "gamekey" parameter left out.
  static std::string WithoutGameKey(const std::string& url);

 private:
  static void Run(const std::shared_ptr<class HttpRequest>& request, Handler callback);
  static void HttpMsgCallback(HttpDataTask& task, const std::optional<std::string>& data,
                              const std::shared_ptr<Error>& error, const Handler& handler);
};

}  // namespace Kel
