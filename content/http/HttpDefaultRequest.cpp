#include "content/http/HttpDefaultRequest.h"

#include <nlohmann/json.hpp>

#include "content/http/HttpDataTask.h"
#include "content/http/HttpRequest.h"
#include "core/log/Log.h"

namespace Kel {

std::string HttpDefaultRequest::WithoutGameKey(const std::string& url) {
  const size_t query = url.find('?');
  if (query == std::string::npos) return url;
  std::string out = url;
  size_t at = query + 1;
  while (at < out.size()) {
    size_t end = out.find('&', at);
    if (end == std::string::npos) end = out.size();
    if (out.compare(at, 8, "gamekey=") == 0 && end - at >= 8) {
      out.erase(at + 8, end - at - 8);
      end = at + 8;
    }
    at = end + 1;
  }
  return out;
}

void HttpDefaultRequest::Run(const std::shared_ptr<HttpRequest>& request, Handler callback) {
  auto task = HttpDataTask::Create();
  task->SetOnTaskFinishCallback(
      [handler = std::move(callback)](HttpDataTask& t, const std::optional<std::string>& data,
                                      const std::shared_ptr<Error>& error) { HttpMsgCallback(t, data, error, handler); });
  task->Start(request);
}

void HttpDefaultRequest::StartGet(const std::string& url, Handler callback) {
  Run(std::make_shared<HttpRequest>(url), std::move(callback));
  Log::QZ("http req get: " + WithoutGameKey(url));
}

void HttpDefaultRequest::StartPost(const std::string& url, const BodyDic& bodyDic, Handler callback) {
  auto request = std::make_shared<HttpRequest>(url);
  request->SetPostMethod();
  for (const auto& [key, value] : bodyDic) request->AddParam(key, value);
  Run(request, std::move(callback));
}

void HttpDefaultRequest::StartPostJson(const std::string& url, const BodyDic& bodyDic, Handler callback) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  for (const auto& [key, value] : bodyDic) body[key] = value;
  const std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  auto request = std::make_shared<HttpRequest>(url);
  request->SetHttpBody(text);
  Run(request, std::move(callback));
  Log::QZ("body:" + text);
}

void HttpDefaultRequest::HttpMsgCallback(HttpDataTask& /*task*/, const std::optional<std::string>& data,
                                         const std::shared_ptr<Error>& error, const Handler& handler) {
  if (error) Log::QZ("http recv: " + data.value_or(""));
  if (handler) handler(data, error);
}

}  // namespace Kel
