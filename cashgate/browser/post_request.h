#pragma once
// The request that opens a bank page with form data: a form post whose body
// is exactly the data, or a plain request when there is none.
#include <QByteArray>
#include <QUrl>
#include <QWebEngineHttpRequest>

namespace cashgate {

QWebEngineHttpRequest PostPageRequest(const QUrl& url, const QByteArray& formData);

}  // namespace cashgate
