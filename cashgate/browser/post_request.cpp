/*
 * Emptiness alone picks the method: zero bytes return the GET default, so no content type is set
 * without a body.
 */
#include "cashgate/browser/post_request.h"

namespace cashgate {

QWebEngineHttpRequest PostPageRequest(const QUrl& url, const QByteArray& formData) {
  if (formData.isEmpty()) return QWebEngineHttpRequest(url);
  QWebEngineHttpRequest request(url, QWebEngineHttpRequest::Post);
  request.setHeader("Content-Type", "application/x-www-form-urlencoded");
  request.setPostData(formData);
  return request;
}

}  // namespace cashgate
